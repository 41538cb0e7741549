// Content roots, staging folder and patch file names.
#include "update/PathConst.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/web/WebLog.h"
#include "update/UpdateEnv.h"

namespace {

// Keeps the content roots, staging folder and patch file path in one process-wide record, filled
// from UpdateEnv on first access. Init, InitRoots and SetPatchFile overwrite it, and the getters
// return references into it. The build marker below the read-write root is read and rewritten here
// too, the latter after the root has been emptied.
struct Paths {
  bool set = false;
  std::string r, rw, tmp, file;
};

Paths& State() {
  static Paths p;
  if (!p.set) {
    // Set before Init, which comes back into State through InitRoots and would otherwise recurse
    // without end.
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
  // join adds a separator only where none is there: "/data/android/" gives
  // "/data/android/patch.dat".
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

std::string PathConst::guidfile() {
  return patchdir_rw() + "/GUID";
}

std::string PathConst::read_guid() {
  std::ifstream in(guidfile(), std::ios::binary);
  if (!in) return {};
  std::stringstream ss;
  // Taken byte for byte, so a trailing line break in the marker would make it differ from the
  // build id.
  ss << in.rdbuf();
  return ss.str();
}

bool PathConst::clear_rw(const std::string& buildId) {
  namespace fs = std::filesystem;
  // Normalized first so that ".." cannot add depth: "/a/../android/" becomes "/android/", one
  // level, and is refused.
  fs::path root = fs::path(patchdir_rw()).lexically_normal();
  int depth = 0;
  // A trailing separator yields an empty last part, which must not count as a level.
  for (const auto& part : root.relative_path())
    if (!part.empty()) ++depth;
  if (!root.is_absolute() || depth < 2) {
    host::weblog::Error("SMUpdate tryclear: refusing to empty the read-write root '" +
                        patchdir_rw() + "'");
    return false;
  }
  std::error_code ec;
  fs::remove_all(root, ec);
  // remove_all deletes the root itself too, so it has to exist again before the marker can be
  // written.
  fs::create_directories(root, ec);
  std::ofstream out(guidfile(), std::ios::binary | std::ios::trunc);
  out << buildId;
  if (!out) {
    host::weblog::Info("SMUpdate tryclear: cannot write " + guidfile());
    return false;
  }
  return true;
}
