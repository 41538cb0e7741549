/*
 * Checks the reader of bsdiff patches from two sides: patches made by the bsdiff tool and applied
 * to files through AppInfo::bspatch, and small hand-built ones applied in memory through
 * vdb::BsPatch::Apply. Bz, Off and Patch assemble a BSDIFF40 image from control triples, diff
 * bytes and extra bytes, so a row can break one field and keep the rest well formed. The file
 * tests also check that a failed patch leaves the target alone. AppInfo's recorded device calls
 * are covered at the end.
 */
#include "update/BsPatch.h"

#include <bzlib.h>
#include <gtest/gtest.h>

#include "support/ChildProcess.h"
#include "support/TempDir.h"
#include "update/AppInfo.h"

namespace {

// Repeatable pseudo-random bytes: the same seed gives the same string on each run. The top byte of
// the state is taken because the low bits of such a generator repeat after short periods.
std::string Noise(size_t n, uint32_t seed) {
  std::string s(n, '\0');
  for (auto& c : s) c = char((seed = seed * 1664525u + 1013904223u) >> 24);
  return s;
}

// Edits of every kind: overwrites, inserts and deletes.
std::string Edit(std::string s, uint32_t seed) {
  for (int i = 0; i < 40; ++i) {
    seed = seed * 1664525u + 1013904223u;
    // The margin of 200 keeps each edit inside the string and the divisor above zero. The input
    // must therefore stay longer than 200 bytes through all 40 edits.
    size_t at = (seed >> 8) % (s.size() - 200);
    switch (i % 3) {
      case 0:
        s.replace(at, 17, Noise(17, seed));
        break;
      case 1:
        s.insert(at, Noise(31, seed));
        break;
      case 2:
        s.erase(at, 23);
        break;
    }
  }
  return s;
}

std::string Bz(const std::string& raw) {
  // bzip2 asks for room of the input size plus one percent plus 600 bytes, so even incompressible
  // or empty input fits. The call then sets len to the size really used.
  std::string out(raw.size() + raw.size() / 100 + 700, '\0');
  unsigned int len = unsigned(out.size());
  EXPECT_EQ(BZ2_bzBuffToBuffCompress(out.data(), &len, const_cast<char*>(raw.data()),
                                     unsigned(raw.size()), 9, 0, 0),
            BZ_OK);
  out.resize(len);
  return out;
}

// Writes the format's integers: eight bytes, low byte first, with the sign in the top bit of the
// last byte instead of two's complement. -1 becomes 01, six zero bytes and 80.
std::string Off(int64_t v) {
  uint64_t m = v < 0 ? uint64_t(-v) : uint64_t(v);
  std::string s(8, '\0');
  for (int i = 0; i < 8; ++i) s[i] = char(m >> (8 * i));
  if (v < 0) s[7] = char(s[7] | 0x80);
  return s;
}

// One control entry: add x diff bytes to old bytes, copy y extra bytes, then move the old position
// by z.
struct Triple {
  int64_t x, y, z;
};

// The header takes 32 bytes: magic at 0, packed control length at 8, packed diff length at 16 and
// new size at 24. The extra block has no length field, as it runs to the end. Nothing checks that
// the arguments agree, which lets rows build inconsistent patches.
std::string Patch(int64_t newSize, const std::vector<Triple>& ctrl, const std::string& diff,
                  const std::string& extra) {
  std::string c;
  for (const auto& t : ctrl) c += Off(t.x) + Off(t.y) + Off(t.z);
  std::string bc = Bz(c), bd = Bz(diff), be = Bz(extra);
  return "BSDIFF40" + Off(int64_t(bc.size())) + Off(int64_t(bd.size())) + Off(newSize) + bc + bd +
         be;
}

bool ApplyMem(const std::string& old, const std::string& patch, std::string& out,
              std::string* error = nullptr) {
  vdb::MemorySource o(old.data(), old.size()), p(patch.data(), patch.size());
  vdb::MemoryOutput sink(1 << 30);
  bool ok = vdb::BsPatch::Apply(o, p, sink, 1 << 30, error);
  // The bytes are copied out on failure too, so out may then hold a partial result.
  out.assign(sink.Bytes().begin(), sink.Bytes().end());
  return ok;
}

// 2c 01 reads as 44 + 1 * 256 = 300. The last check ties the Off helper to the same encoding as
// the reader.
TEST(BsPatch, SignMagnitudeIntegers) {
  EXPECT_EQ(vdb::BsPatch::offtin(reinterpret_cast<const uint8_t*>("\x01\0\0\0\0\0\0\x80")), -1);
  EXPECT_EQ(vdb::BsPatch::offtin(reinterpret_cast<const uint8_t*>("\x2c\x01\0\0\0\0\0\0")), 300);
  EXPECT_EQ(Off(-1), std::string("\x01\0\0\0\0\0\0\x80", 8));
}

TEST(BsPatch, AppliesPatchesMadeByTheBsdiffToolByteForByte) {
  kvltest::TempDir dir;
  // One old file is noise and the other regular text, giving the tool very different material to
  // match. Each gets its own edit seed. This test needs the tool at /usr/bin/bsdiff.
  const std::string olds[] = {Noise(300000, 3), [] {
                                std::string s;
                                for (int i = 0; i < 20000; ++i)
                                  s += "record " + std::to_string(i * 7) + ";\n";
                                return s;
                              }()};
  int n = 0;
  for (const auto& old : olds) {
    std::string neu = Edit(old, 77 + n++);
    dir.Write("old", old);
    dir.Write("new", neu);
    ASSERT_EQ(kvltest::ChildProcess::Run({"/usr/bin/bsdiff", (dir / "old").string(),
                                          (dir / "new").string(), (dir / "patch").string()}),
              0);
    ASSERT_EQ(AppInfo::Instance().bspatch((dir / "old").string(), (dir / "out").string(),
                                          (dir / "patch").string()),
              0);
    EXPECT_EQ(dir.Read("out"), neu);
    // Output goes through a .part file, which must be gone once the patch has succeeded.
    EXPECT_FALSE(std::filesystem::exists(dir / "out.part"));
  }
}

// The diff bytes are added to the old ones, so zeros mean a plain copy. A seek of -3 after three
// bytes returns to 0 and yields 012 twice. A seek to 102 lies outside the ten old bytes, where
// diff bytes pass unchanged, hence 01AB.
TEST(BsPatch, AcceptsTheEdgesTheFormatAllows) {
  const std::string old = "0123456789";
  struct Row {
    const char* what;
    std::string patch;
    std::string expect;
  } rows[] = {
      {"plain copy", Patch(10, {{10, 0, 0}}, std::string(10, '\0'), ""), old},
      {"extra only", Patch(3, {{0, 3, 0}}, "", "abc"), "abc"},
      {"empty new file", Patch(0, {}, "", ""), ""},
      {"negative seek", Patch(6, {{3, 0, -3}, {3, 0, 0}}, std::string(6, '\0'), ""), "012012"},
      {"seek past the old end", Patch(4, {{2, 0, 100}, {2, 0, 0}}, std::string("\0\0AB", 4), ""),
       std::string("01AB")},
  };
  for (const auto& r : rows) {
    std::string out, error;
    EXPECT_TRUE(ApplyMem(old, r.patch, out, &error)) << r.what << ": " << error;
    EXPECT_EQ(out, r.expect) << r.what;
  }
}

TEST(BsPatch, RefusesBrokenAndHostilePatches) {
  const std::string old = "0123456789";
  std::string good = Patch(10, {{10, 0, 0}}, std::string(10, '\0'), "");
  std::string badLen = good;
  // Offsets 8 and 24 are the control length and the new size in the header, so these two patches
  // differ from the good one in a single field.
  badLen.replace(8, 8, Off(1 << 20));
  std::string hugeNew = good;
  hugeNew.replace(24, 8, Off(int64_t(1) << 40));
  // Each row must fail and also give an error text. The negative x row has x + y = 5, equal to the
  // new size, so checking the sum alone would accept it. In the overflow row the first seek adds
  // INT64_MAX to position 1, which no longer fits in 64 bits.
  struct Row {
    const char* what;
    std::string patch;
  } rows[] = {
      {"bad magic", "BSDIFF41" + good.substr(8)},
      {"truncated in the header lengths", good.substr(0, 40)},
      {"truncated in the extra stream",
       [] {
         std::string p = Patch(6, {{0, 6, 0}}, "", "abcdef");
         return p.substr(0, p.size() - Bz("abcdef").size() / 2);
       }()},
      {"header only", good.substr(0, 20)},
      {"control length past the file", badLen},
      {"negative new size", "BSDIFF40" + good.substr(8, 16) + Off(-5) + good.substr(32)},
      {"new size above the cap", hugeNew},
      {"x past the new size", Patch(5, {{6, 0, 0}}, std::string(6, '\0'), "")},
      {"y past the new size", Patch(5, {{0, 6, 0}}, "", "abcdef")},
      {"negative x", Patch(5, {{-1, 6, 0}}, "", "abcdef")},
      {"negative y", Patch(5, {{5, -1, 0}}, std::string(5, '\0'), "")},
      {"diff stream shorter than x", Patch(8, {{8, 0, 0}}, std::string(3, '\0'), "")},
      {"extra stream shorter than y", Patch(8, {{0, 8, 0}}, "", "abc")},
      {"control ends early", Patch(8, {{4, 0, 0}}, std::string(4, '\0'), "")},
      {"old position overflows",
       Patch(3, {{1, 0, INT64_MAX}, {1, 0, INT64_MAX}, {1, 0, 0}}, std::string(3, '\0'), "")},
      {"not bzip2", "BSDIFF40" + Off(4) + Off(4) + Off(4) + "abcdefghijkl"},
  };
  for (const auto& r : rows) {
    std::string out, error;
    EXPECT_FALSE(ApplyMem(old, r.patch, out, &error)) << r.what;
    EXPECT_FALSE(error.empty()) << r.what;
  }
}

// The control entry wants 8 diff bytes but the stream has 3, so the failure comes after work has
// begun. The old target must survive and the .part file must be removed. An unreadable old file is
// an error too.
TEST(BsPatch, FailureLeavesTheTargetAsItWas) {
  kvltest::TempDir dir;
  dir.Write("old", "0123456789");
  dir.Write("new", "previous");
  dir.Write("patch", Patch(8, {{8, 0, 0}}, std::string(3, '\0'), ""));
  EXPECT_NE(AppInfo::Instance().bspatch((dir / "old").string(), (dir / "new").string(),
                                        (dir / "patch").string()),
            0);
  EXPECT_EQ(dir.Read("new"), "previous");
  EXPECT_FALSE(std::filesystem::exists(dir / "new.part"));
  EXPECT_NE(AppInfo::Instance().bspatch((dir / "missing").string(), (dir / "new").string(),
                                        (dir / "patch").string()),
            0);
}

TEST(AppInfo, DeviceCallsAreRecordedAndAMissingLibraryFails) {
  AppInfo info;
  info.appInfoHelpClass->imei = "860000000000001";
  EXPECT_EQ(info.Imei(), "860000000000001");
  info.InstallApk("/data/kvl/1.2.apk");
  EXPECT_EQ(info.appInfoHelpClass->calls,
            (std::vector<std::string>{"getImei", "installAPK /data/kvl/1.2.apk"}));
  EXPECT_EQ(info.Idfa(), "");
  EXPECT_EQ(info.Idfv(), "");
  // Without the helper object the identifier is empty and the install call does nothing. Without a
  // native patch function bspatch returns -1.
  info.appInfoHelpClass.reset();
  EXPECT_EQ(info.Imei(), "");
  info.InstallApk("x");
  info.nativePatch = nullptr;
  EXPECT_EQ(info.bspatch("a", "b", "c"), -1);
}

}  // namespace
