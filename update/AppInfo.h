// The device helper: device id, package installation and the native bsdiff patch routine.
#pragma once

#include <optional>
#include <string>
#include <vector>

// On this host the device side is a recorded stand-in: the device class answers getImei with
// a settable text and records every call; bspatch is the project's own native routine.
class AppInfo {
 public:
  // The stand-in of the device class "com.quarn.tools.AppInfoHelp".
  struct DeviceClass {
    std::string name = "com.quarn.tools.AppInfoHelp";
    std::string imei;                // what getImei answers
    std::vector<std::string> calls;  // "getImei", "installAPK <path>"
  };
  using NativePatch = int (*)(const char* oldPath, const char* newPath, const char* patchPath);

  static AppInfo& Instance();

  std::string gameActivity = "GameActivity";
  // Absent when the application package has no device class.
  std::optional<DeviceClass> appInfoHelpClass = DeviceClass{};
  // The entry point of the native library "bspatch"; null when the library is missing.
  NativePatch nativePatch;

  std::string Imei();
  std::string Idfa() const { return {}; }
  std::string Idfv() const { return {}; }
  void InstallApk(const std::string& apkPath);
  // 0 when newPath was written from oldPath and the patch; anything else is a failure.
  int bspatch(const std::string& oldPath, const std::string& newPath, const std::string& patchPath);

  AppInfo();
};
