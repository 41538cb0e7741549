// The content roots and patch paths of the hot update.
#pragma once

#include <string>

class PathConst {
 public:
  // Set from the application's data folders on first use, unless set before.
  static const std::string& patchdir_r();   // packaged folder + "/android/"
  static const std::string& patchdir_rw();  // persistent folder + "/android/"
  static const std::string& patchtmp();     // patchdir_rw + "/_temp"
  static const std::string& patchfile();    // patchdir_rw joined with "patch.dat"

  static void Init(const std::string& packagedDataPath, const std::string& persistentDataPath);
  // The two content roots as they are (tools working on plain folders).
  static void InitRoots(const std::string& readOnlyRoot, const std::string& readWriteRoot);
  static void SetPatchFile(const std::string& path);

  // Joins like a path combine: b as it is when absolute or a is empty, one "/" between.
  static std::string join(const std::string& a, const std::string& b);
};
