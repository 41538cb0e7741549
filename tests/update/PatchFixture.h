// Content trees on disk, patches made by the generator and a patcher driven frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "host/web/WebLog.h"
#include "support/TempDir.h"
#include "update/PatchMaker.h"
#include "update/PathConst.h"
#include "update/Sha1.h"
#include "update/patcher.h"

namespace kvltest {

using Tree = std::map<std::string, std::string>;

inline void WriteTree(const std::filesystem::path& root, const Tree& files) {
  for (const auto& [name, bytes] : files) {
    auto p = root / name;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
  }
}

// Every regular file below root, by relative name.
inline Tree ReadTree(const std::filesystem::path& root) {
  Tree out;
  std::error_code ec;
  if (!std::filesystem::exists(root, ec)) return out;
  for (auto& e : std::filesystem::recursive_directory_iterator(root)) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    out[e.path().lexically_relative(root).generic_string()] = ss.str();
  }
  return out;
}

inline std::vector<uint8_t> Bytes(const std::string& s) {
  return {s.begin(), s.end()};
}

class PatchFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    host::weblog::SetSink(
        [this](host::weblog::Level, const std::string& line) { m_log.push_back(line); });
    PathConst::InitRoots((m_dir / "pkg/").string(), (m_dir / "rw/").string());
    std::filesystem::create_directories(m_dir / "pkg");
    std::filesystem::create_directories(m_dir / "rw");
  }
  void TearDown() override {
    vdb::patcher::set_interrupt_hook({});
    host::weblog::SetSink({});
  }

  std::filesystem::path Pkg() const { return m_dir / "pkg"; }
  std::filesystem::path Rw() const { return m_dir / "rw"; }

  // Content as readers see it: the read-write copy, else the packaged one.
  Tree Live() const {
    Tree t = ReadTree(Pkg());
    for (auto& [k, v] : ReadTree(Rw())) t[k] = v;
    return t;
  }

  // Makes the patch old -> neu with the generator and places patch.dat where apply reads it.
  vdb::PatchMaker::Result Make(const Tree& old, const Tree& neu) {
    std::filesystem::remove_all(m_dir / "old");
    std::filesystem::remove_all(m_dir / "new");
    std::filesystem::create_directories(m_dir / "old");
    std::filesystem::create_directories(m_dir / "new");
    WriteTree(m_dir / "old", old);
    WriteTree(m_dir / "new", neu);
    vdb::PatchMaker::Result r;
    std::string error;
    EXPECT_TRUE(vdb::PatchMaker::Make(m_dir / "old", m_dir / "new", m_dir / "out", &r, &error))
        << error;
    std::filesystem::copy_file(m_dir / "out/patch.dat", PathConst::patchfile(),
                               std::filesystem::copy_options::overwrite_existing);
    return r;
  }

  // The fingerprint the generator gives a tree, as installed content carries it.
  static std::string FingerOf(const Tree& t) {
    std::vector<vdb::Fingerprint::Entry> e;
    for (const auto& [k, v] : t)
      if (k != "_fingerprint") e.push_back({k, vdb::Sha1::Of(v)});
    return vdb::Fingerprint::Format(e);
  }
  static Tree WithFinger(Tree t) {
    t["_fingerprint"] = FingerOf(t);
    return t;
  }

  // Runs apply to its end; -100 when it never ends.
  static int Apply(vdb::patcher& p, const std::string& hash, const vdb::patcher::infor& info,
                   int* frames = nullptr) {
    int status = -100;
    p.apply(hash, info, [&](int32_t s) { status = s; });
    int n = 0;
    while (status == -100 && n < 100000) {
      p.update();
      ++n;
    }
    if (frames) *frames = n;
    return status;
  }

  static vdb::patcher::infor Info(const vdb::PatchMaker::Result& r) {
    vdb::patcher::infor i;
    i.add = r.add, i.dff = r.dff, i.cpy = r.cpy, i.del = r.del, i.size = int64_t(r.size),
    i.hash = r.hash;
    return i;
  }

  // verifyall over the given fingerprint; the names it reports.
  static std::vector<std::string> VerifyAll(vdb::patcher& p, const std::string& finger,
                                            int* steps = nullptr) {
    p.set_fingerprint(Bytes(finger));
    bool done = false;
    std::vector<std::string> names;
    p.verifyall([&](const std::vector<std::string>& n) {
      names = n;
      done = true;
    });
    int n = 0;
    while (!done && n < 100000) {
      p.update();
      ++n;
    }
    if (steps) *steps = n;
    EXPECT_TRUE(done);
    return names;
  }

  TempDir m_dir;
  std::vector<std::string> m_log;
};

}  // namespace kvltest
