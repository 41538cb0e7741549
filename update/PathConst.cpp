// Content roots, staging folder and patch file names.
#include "update/PathConst.h"

#include "update/UpdateEnv.h"

namespace {

struct Paths {
  bool set = false;
  std::string r, rw, tmp, file;
};

Paths& State() {
  static Paths p;
  if (!p.set) {
    p.set = true;
    const UpdateEnv& env = UpdateEnv::Get();
    PathConst::Init(env.packagedDataPath, env.persistentDataPath);
  }
  return p;
}

}  // namespace

const std::string& PathConst::patchdir_r() {
  return State().r;
}
const std::string& PathConst::patchdir_rw() {
  return State().rw;
}
const std::string& PathConst::patchtmp() {
  return State().tmp;
}
const std::string& PathConst::patchfile() {
  return State().file;
}

void PathConst::Init(const std::string& packagedDataPath, const std::string& persistentDataPath) {
  InitRoots(packagedDataPath + "/android/", persistentDataPath + "/android/");
}

void PathConst::InitRoots(const std::string& readOnlyRoot, const std::string& readWriteRoot) {
  Paths& s = State();
  s.r = readOnlyRoot;
  s.rw = readWriteRoot;
  // The doubled separator is how the staging folder has always been named.
  s.tmp = readWriteRoot + "/_temp";
  s.file = join(readWriteRoot, "patch.dat");
}

void PathConst::SetPatchFile(const std::string& path) {
  State().file = path;
}

std::string PathConst::join(const std::string& a, const std::string& b) {
  if (b.empty()) return a;
  if (a.empty() || b.front() == '/') return b;
  if (a.back() == '/') return a + b;
  return a + "/" + b;
}
