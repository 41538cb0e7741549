// The process-wide facts of the procedure start path: versions, content addresses and the
// update offer from the application-information server, and the start-up texts.
#pragma once

#include <string>
#include <vector>

#include "app/StartupLocalization.h"
#include "host/web/WebForm.h"

namespace KVL::Startup {

class UpdateManager {
 public:
  enum class UpdateState {
    None = 0,
    Init = 1,
    ResList = 2,
    Check = 3,
    UpdateRes = 4,
    UpdateApp = 5,
    Finish = 6
  };
  enum class AppType { INCLUDE_RES = 1, NOTINCLUDE_RES = 2 };

  // Created on first use; lives for the whole process.
  static UpdateManager& Instance();

  void ParseURIConfig(const std::string& url);
  host::WebForm GetAppInitPostData() const;
  // Reads the server's "Info" reply. A reply that lacks a field, holds a bad number or a
  // version that cannot name a file changes nothing and answers false (logged).
  bool ParseGameInitInfo(const std::string& xml);
  // Whether the server's version is newer: parts compare as numbers (text when not numeric),
  // the first differing part decides and missing parts count as 0.
  bool IsAppNeedUpdate() const;
  // The resource module's version-list check for newResVersion; 0 when nothing is to update.
  int CheckVersionList();
  void UpdateVersionList() {}
  void CheckResources() {}
  void UpdateResources() {}

  // Whether this platform takes part in the update (Android, iPhone, Windows player) or the
  // root object asks for a test of it.
  static bool UpdatesThisPlatform(bool testUpdate);

  std::string AppInfo_URL;
  std::string curAppVersion = "0.0.0";
  std::string newAppVersion;
  int curResVersion = 0;
  int newResVersion = 0;
  int newResLength = 0;
  int newResHashCode = 0;
  int newResZipLength = 0;
  int newResZipHashCode = 0;
  int newApkPatchHashCode = 0;
  int newApkPatchLength = 1;
  int newApkHashCode = 0;
  int newApkLength = 0;
  bool NeedUpdateApp = false;
  bool ForceUpdateApp = false;
  bool IsFullApk = false;
  bool GotoTheURL = false;
  std::string ServerListURL;
  std::string communityurl;
  std::string ResURL;
  std::string AppURL;
  std::string UpdateImgURL;
  std::string NoticeURL;
  std::string RecordUserInfoURL;
  std::string PayCreateOrderURL;
  std::string PayVerifyOrderURL;
  std::string UpdateDesc;
  std::vector<std::string> UpdateImages;
  AppType appType = AppType::INCLUDE_RES;
  UpdateState updateState = UpdateState::Init;
  Localization localization;
};

}  // namespace KVL::Startup
