// Device helper stand-in and the bspatch bridge.
#include "update/AppInfo.h"

#include "host/web/WebLog.h"
#include "update/BsPatch.h"

// Answers device calls from an optional record that notes each one, and patches files through a
// function pointer. Without the record the id is empty and an install does nothing.
AppInfo& AppInfo::Instance() {
  static AppInfo info;
  return info;
}

AppInfo::AppInfo() : nativePatch(&com_quarn_bsdiff_bspatch) {}

std::string AppInfo::Imei() {
  if (!appInfoHelpClass) return {};
  appInfoHelpClass->calls.push_back("getImei");
  return appInfoHelpClass->imei;
}

void AppInfo::InstallApk(const std::string& apkPath) {
  if (!appInfoHelpClass) return;
  appInfoHelpClass->calls.push_back("installAPK " + apkPath);
}

int AppInfo::bspatch(const std::string& oldPath, const std::string& newPath,
                     const std::string& patchPath) {
  if (!nativePatch) {
    host::weblog::Error(
        "bspatch: the native library \"bspatch\" has no entry point com_quarn_bsdiff_bspatch");
    return -1;
  }
  // The routine's result goes back unchanged; 0 means success, so the -1 above reads as a failure.
  return nativePatch(oldPath.c_str(), newPath.c_str(), patchPath.c_str());
}
