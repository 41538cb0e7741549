// kvl-patch: makes, applies and checks content patches, and applies bsdiff patches.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/web/WebClient.h"
#include "host/web/WebLog.h"
#include "update/BsPatch.h"
#include "update/PatchJob.h"
#include "update/PatchMaker.h"
#include "update/PathConst.h"
#include "update/Sha1.h"
#include "update/patcher.h"

namespace fs = std::filesystem;

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: kvl-patch make OLD_TREE NEW_TREE OUT_DIR\n"
               "       kvl-patch apply ROOT PATCH_DIR\n"
               "       kvl-patch bspatch OLD NEW PATCH\n"
               "       kvl-patch fingerprint TREE   (writes TREE/_fingerprint)\n");
  return 2;
}

// False means the file could not be opened, and out is then unchanged. An empty file is a success
// with empty text.
bool ReadFile(const fs::path& p, std::string& out) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return false;
  std::stringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}

int Make(const fs::path& oldTree, const fs::path& newTree, const fs::path& out) {
  vdb::PatchMaker::Result r;
  std::string error;
  if (!vdb::PatchMaker::Make(oldTree, newTree, out, &r, &error)) {
    std::fprintf(stderr, "kvl-patch make: %s\n", error.c_str());
    return 1;
  }
  // The casts make each argument match its format whatever integer type the result field has.
  std::printf("from %s\nto   %s\nadd %lld dff %lld cpy %lld del %lld, %llu bytes, hash %s\n",
              r.oldVersion.c_str(), r.newVersion.c_str(), (long long)r.add, (long long)r.dff,
              (long long)r.cpy, (long long)r.del, (unsigned long long)r.size, r.hash.c_str());
  return 0;
}

// Writes the fingerprint of every file below the tree into TREE/_fingerprint.
int Fingerprint(const fs::path& tree) {
  std::vector<vdb::Fingerprint::Entry> entries;
  std::string error;
  // The scan finishes before the output is opened, so a tree that cannot be scanned leaves an
  // existing _fingerprint as it was.
  if (!vdb::PatchMaker::ScanTree(tree, entries, &error)) {
    std::fprintf(stderr, "kvl-patch fingerprint: %s\n", error.c_str());
    return 1;
  }
  std::string text = vdb::Fingerprint::Format(entries);
  std::ofstream out(tree / "_fingerprint", std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) {
    std::fprintf(stderr, "kvl-patch fingerprint: cannot write %s\n",
                 (tree / "_fingerprint").c_str());
    return 1;
  }
  // This digest is the tree's version: Apply derives its version the same way, from the text of
  // _fingerprint.
  std::printf("%s %zu files\n", vdb::Sha1::Of(text).c_str(), entries.size());
  return 0;
}

// Applies PATCH_DIR (patch.dat, patch.json, _fingerprint) to the content in ROOT with the
// patcher, then verifies every file the new fingerprint lists.
int Apply(const fs::path& root, const fs::path& patchDir) {
  std::string json, finger;
  if (!ReadFile(patchDir / "patch.json", json) || !ReadFile(patchDir / "_fingerprint", finger)) {
    std::fprintf(stderr, "kvl-patch apply: %s needs patch.json and _fingerprint\n",
                 patchDir.string().c_str());
    return 1;
  }
  vdb::patcher::infor info;
  std::string error;
  if (!vdb::patcher::infor::parse(json, info, &error)) {
    std::fprintf(stderr, "kvl-patch apply: %s\n", error.c_str());
    return 1;
  }
  auto src = vdb::FileSource::Open(patchDir / "patch.dat", &error);
  vdb::HashJob hash(std::move(src));
  // Source() is tested before each Step because there may be nothing to read when the open failed;
  // the check after the loop reports that case together with a wrong digest. Nothing in ROOT has
  // been handed to the patcher by then.
  while (hash.Source() && hash.Step(uint64_t{1} << 30) == vdb::PatchJob::Result::More) {
  }
  if (!hash.Source() || hash.Digest() != info.hash) {
    std::fprintf(stderr, "kvl-patch apply: patch.dat is missing or does not match patch.json\n");
    return 1;
  }
  // The patcher is given no paths of its own in apply, so the roots and the patch file must be set
  // before it starts. Both are made absolute, which frees them from the working directory.
  PathConst::InitRoots("", fs::absolute(root).string());
  PathConst::SetPatchFile(fs::absolute(patchDir / "patch.dat").string());
  std::string version = vdb::Sha1::Of(finger);

  vdb::patcher p;
  // 99 stands for "no result yet". The callback overwrites it and the update loop ends on that, so
  // the patcher has to be driven from here until it reports.
  int status = 99;
  p.apply(version, info, [&](int32_t s) { status = s; });
  while (status == 99) p.update();
  if (status != 0) {
    std::fprintf(stderr, "kvl-patch apply: the patch did not apply\n");
    return 1;
  }
  // An empty list of names is the good outcome, so it cannot also signal the end; done does that.
  // Both callbacks write to locals by reference, which is why each loop waits for its callback
  // before Apply can return.
  bool done = false;
  std::vector<std::string> bad;
  // The fingerprint must be in place before verifyall, which checks the files against it.
  p.set_fingerprint({finger.begin(), finger.end()});
  p.verifyall([&](const std::vector<std::string>& names) {
    bad = names;
    done = true;
  });
  while (!done) p.update();
  // Every failing name is printed before the exit status is decided, so one run shows the whole
  // damage.
  for (const auto& n : bad)
    std::fprintf(stderr, "kvl-patch apply: %s does not verify\n", n.c_str());
  if (!bad.empty()) return 1;
  std::printf("applied and verified %s\n", version.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Set before any command runs. Info lines are dropped and the rest go to stderr, which leaves
  // stdout to the results the commands print.
  host::weblog::SetSink([](host::weblog::Level level, const std::string& line) {
    if (level != host::weblog::Level::Info) std::fprintf(stderr, "%s\n", line.c_str());
  });
  if (argc < 2) return Usage();
  std::string cmd = argv[1];
  // argc counts the program and the command too, so 5 means three operands. A known command with
  // the wrong number of operands matches no branch and ends in Usage.
  if (cmd == "make" && argc == 5) return Make(argv[2], argv[3], argv[4]);
  if (cmd == "apply" && argc == 4) return Apply(argv[2], argv[3]);
  if (cmd == "fingerprint" && argc == 3) return Fingerprint(argv[2]);
  if (cmd == "bspatch" && argc == 5) {
    std::string error;
    // The result code doubles as the exit status, with 0 for success.
    int rc = vdb::BsPatch::ApplyFiles(argv[2], argv[3], argv[4], &error);
    if (rc != 0) std::fprintf(stderr, "kvl-patch bspatch: %s\n", error.c_str());
    return rc;
  }
  return Usage();
}
