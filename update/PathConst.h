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

  // The build marker: patchdir_rw + "/GUID", holding the build id of the content below it.
  static std::string guidfile();
  // Its text; empty when missing or unreadable.
  static std::string read_guid();
  // Empties the read-write root and writes buildId into a new marker. Refused (false, logged)
  // when the root is not an absolute folder at least two levels below "/", so a data path
  // that came out empty or relative can never turn this into a wipe of "/android/".
  static bool clear_rw(const std::string& buildId);

  // Joins like a path combine: b as it is when absolute or a is empty, one "/" between.
  static std::string join(const std::string& a, const std::string& b);
};
