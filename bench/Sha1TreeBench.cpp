// Verification of a 200 MB content tree by the patcher, beside raw EVP SHA-1 over the same files.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include "host/web/WebLog.h"
#include "update/PathConst.h"
#include "update/Sha1.h"
#include "update/patcher.h"

namespace sha1_tree_bench_local {
namespace {

namespace fs = std::filesystem;

// 100 files of 2 MB, written once per run into a scratch folder.
struct Tree {
  fs::path root;
  std::vector<fs::path> files;
  std::string fingerprint;
  uint64_t bytes = 0;

  Tree() {
    root = fs::temp_directory_path() / ("kvl-bench-sha1-" + std::to_string(::getpid()));
    fs::create_directories(root);
    // A fixed seed produces the same file contents, and so the same hashes, on every run.
    std::mt19937_64 rng(7);
    std::vector<vdb::Fingerprint::Entry> entries;
    // 2 << 20 is 2,097,152 bytes, a multiple of 8, so the 8-byte copies below fill the buffer
    // exactly without passing its end.
    std::string data(2 << 20, '\0');
    for (int i = 0; i < 100; ++i) {
      for (size_t j = 0; j < data.size(); j += 8) {
        uint64_t v = rng();
        std::memcpy(&data[j], &v, 8);
      }
      // The fingerprint lists this path relative to the root, such as bundle/7.ab, while files
      // keeps the full path for the floor.
      std::string name = "bundle/" + std::to_string(i) + ".ab";
      fs::create_directories((root / name).parent_path());
      std::ofstream(root / name, std::ios::binary) << data;
      files.push_back(root / name);
      // The hash comes from the buffer in memory, so the expected value does not depend on reading
      // the file back.
      entries.push_back({name, vdb::Sha1::Of(data)});
      bytes += data.size();
    }
    fingerprint = vdb::Fingerprint::Format(entries);
  }
  ~Tree() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(root, ec);
  }
};

Tree& TheTree() {
  // Shared by both benchmarks, so the tree is written once; the scratch folder is removed when the
  // static is destroyed at exit.
  static Tree tree;
  return tree;
}

void Floor_Sha1Tree(benchmark::State& state) {
  Tree& t = TheTree();
  std::vector<unsigned char> buf(1 << 20);
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  for (auto _ : state) {
    for (const auto& f : t.files) {
      int fd = ::open(f.c_str(), O_RDONLY);
      // Starting the digest again resets the context, which lets one allocation serve all the
      // files.
      EVP_DigestInit_ex(ctx, EVP_sha1(), nullptr);
      ssize_t n;
      while ((n = ::read(fd, buf.data(), buf.size())) > 0)
        EVP_DigestUpdate(ctx, buf.data(), size_t(n));
      unsigned char md[20];
      unsigned int len = 0;
      EVP_DigestFinal_ex(ctx, md, &len);
      benchmark::DoNotOptimize(md);
      ::close(fd);
    }
  }
  EVP_MD_CTX_free(ctx);
  state.SetBytesProcessed(int64_t(state.iterations() * t.bytes));
}

void Ours_Sha1Tree(benchmark::State& state) {
  Tree& t = TheTree();
  host::weblog::SetSink([](host::weblog::Level, const std::string&) {});
  PathConst::InitRoots("", t.root.string());
  int64_t frames = 0;
  for (auto _ : state) {
    vdb::patcher p;
    // The expected hashes are handed over before verification is requested.
    p.set_fingerprint({t.fingerprint.begin(), t.fingerprint.end()});
    bool done = false;
    // The callback writes to locals by reference, which holds because the loop below does not
    // leave the iteration until it has run.
    p.verifyall([&](const std::vector<std::string>& fails) {
      if (!fails.empty()) state.SkipWithError("tree does not verify");
      done = true;
    });
    // The work is driven by calling update() until the callback reports completion. Each call
    // counts as one frame.
    while (!done) {
      p.update();
      ++frames;
    }
  }
  state.SetBytesProcessed(int64_t(state.iterations() * t.bytes));
  // kAvgIterations divides the total by the iteration count, so 500 updates over 5 iterations
  // would show as 100 frames.
  state.counters["frames"] = benchmark::Counter(double(frames), benchmark::Counter::kAvgIterations);
  host::weblog::SetSink({});
}

BENCHMARK(Floor_Sha1Tree)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Ours_Sha1Tree)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace sha1_tree_bench_local
