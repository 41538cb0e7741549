/*
 * Drives vdb::FileOutput with generated bytes and checks what it reports against what lands on
 * disk. Three of the four tests go through one helper, which creates an output, writes in chosen
 * piece sizes, closes it, then compares size, SHA-1 digest and file content with the source bytes.
 * They vary the piece sizes, run several outputs in parallel threads and write from a forked
 * child. The fourth pushes one byte past the size cap.
 */
#include "update/Output.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "support/TempDir.h"

namespace {

// Each byte is the top eight bits of a 32-bit generator state that wraps on overflow, so one seed
// gives the same bytes on every run.
std::string OutputNoise(size_t n, uint32_t seed) {
  std::string s(n, '\0');
  for (auto& c : s) c = char((seed = seed * 1664525u + 1013904223u) >> 24);
  return s;
}

// Writes `bytes` in pieces of the given sizes, repeated until all is written; true when the file
// and the digest both match the bytes.
testing::AssertionResult WriteInPieces(const std::filesystem::path& path, const std::string& bytes,
                                       const std::vector<size_t>& pieces) {
  std::string error;
  auto out = vdb::FileOutput::Create(path, bytes.size(), &error);
  if (!out) return testing::AssertionFailure() << error;
  const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
  // `i` cycles through the sizes and the last piece is cut to what remains: 10 bytes in pieces {4,
  // 3} go out as 4, 3, 3. A list of zeros would never end the loop.
  for (size_t done = 0, i = 0; done < bytes.size(); ++i) {
    const size_t n = std::min(pieces[i % pieces.size()], bytes.size() - done);
    if (!out->Write(p + done, n)) return testing::AssertionFailure() << out->Error();
    done += n;
  }
  // Closing comes first, since bytes may still sit in the output's buffer until then; the checks
  // below need the finished file.
  if (!out->Close()) return testing::AssertionFailure() << out->Error();
  if (out->Size() != bytes.size()) return testing::AssertionFailure() << "size " << out->Size();
  if (out->Digest() != vdb::Sha1::Of(bytes))
    return testing::AssertionFailure() << "digest " << out->Digest();
  std::ifstream in(path, std::ios::binary);
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (written != bytes) return testing::AssertionFailure() << "file differs";
  return testing::AssertionSuccess();
}

TEST(FileOutput, DigestAndFileMatchWhateverThePiecesAre) {
  kvltest::TempDir dir;
  const std::string bytes = OutputNoise((3u << 20) + 12345, 7);
  const std::vector<std::vector<size_t>> cases = {
      {1},                       // everything buffered
      {4096, 17},                // buffered, flushed at the buffer's size
      {(64u << 10) - 1},         // just under the hand-over size
      {64u << 10},               // exactly the hand-over size
      {256u << 10},              // straight to the file
      {1u << 20, 5, 300000, 3},  // large and small mixed, as a diff writes
      {8u << 20},                // one call for the whole
  };
  for (size_t i = 0; i < cases.size(); ++i)
    EXPECT_TRUE(WriteInPieces(dir / ("f" + std::to_string(i)), bytes, cases[i])) << "case " << i;
  // The helper's loop never runs, so this covers Create and Close with a cap of 0 and the digest
  // of no bytes.
  EXPECT_TRUE(WriteInPieces(dir / "empty", "", {1}));
}

TEST(FileOutput, OutputsWrittenFromSeveralThreadsAtOnceKeepTheirOwnDigests) {
  kvltest::TempDir dir;
  std::vector<std::string> contents;
  for (uint32_t t = 0; t < 4; ++t) contents.push_back(OutputNoise((2u << 20) + t * 999, 100 + t));
  // int rather than bool: each thread writes its own element, and std::vector<bool> packs
  // neighbours into shared words, which would be a data race.
  std::vector<int> ok(contents.size(), 0);
  std::vector<std::thread> threads;
  for (size_t t = 0; t < contents.size(); ++t)
    threads.emplace_back([&, t] {
      ok[t] = WriteInPieces(dir / ("t" + std::to_string(t)), contents[t], {300000, 11}) ? 1 : 0;
    });
  for (auto& th : threads) th.join();
  for (size_t t = 0; t < contents.size(); ++t) EXPECT_EQ(ok[t], 1) << "thread " << t;
}

#if defined(__SANITIZE_THREAD__)
#define KVL_NO_FORK_WITH_THREADS 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define KVL_NO_FORK_WITH_THREADS 1
#endif
#endif

TEST(FileOutput, AForkedChildWritesLargeBlocksToo) {
#ifdef KVL_NO_FORK_WITH_THREADS
  GTEST_SKIP() << "the thread checker cannot start threads in a forked child";
#endif
  kvltest::TempDir dir;
  const std::string bytes = OutputNoise(2u << 20, 3);
  // The parent's helper thread exists before the fork and is absent in the child.
  ASSERT_TRUE(WriteInPieces(dir / "parent", bytes, {1u << 20}));
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // _exit ends the child here, so it neither runs the remaining tests nor flushes stdio buffers
  // copied from the parent.
  if (child == 0) _exit(WriteInPieces(dir / "child", bytes, {1u << 20}) ? 0 : 1);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(FileOutput, TheCapRefusesTheBlockThatPassesIt) {
  kvltest::TempDir dir;
  std::string error;
  auto out = vdb::FileOutput::Create(dir / "capped", 100u << 10, &error);
  ASSERT_TRUE(out) << error;
  const std::string bytes = OutputNoise(100u << 10, 9);
  const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
  EXPECT_TRUE(out->Write(p, bytes.size()));
  // The cap of 102400 bytes is already filled exactly, so a single byte more is refused. That byte
  // must not enter the digest, and Close still succeeds.
  EXPECT_FALSE(out->Write(p, 1));
  EXPECT_NE(out->Error().find("size cap"), std::string::npos);
  EXPECT_TRUE(out->Close());
  EXPECT_EQ(out->Digest(), vdb::Sha1::Of(bytes));
}

}  // namespace
