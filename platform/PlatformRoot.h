// What the platform services take from the root object, installed by it at start-up; an
// empty entry is skipped.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class VersionInfo;
class WebURLWnd;

namespace KVL::Platform {

struct PlatformRoot {
  // GameMain.SetReStartGame.
  std::function<void(bool)> setReStartGame;
  // GameMain.LoginSuccessCallBack (account id, server time, token, nickname).
  std::function<void(const std::string&, int64_t, const std::string&, const std::string&)>
      loginSuccessCallBack;
  // GameMain.weburlwnd; null when the scene has none.
  std::function<WebURLWnd*()> weburlwnd;
  // GameMain.AppUpdater1 and GameMain.CloseApp.
  std::function<void()> appUpdater1;
  std::function<void()> closeApp;

  // LocalizationManCompProxy.InitCurLocalization with a language number.
  std::function<void(int)> initCurLocalization;

  static PlatformRoot& Current();
};

// Identifiers of the game's accounts with outside services and the addresses of its pages.
struct PlatformSettings {
  std::string crashReportAppId;
  bool crashReportDebug = true;
  std::string wxloginurl;
  std::string qqloginurl;
  std::string wxappid;
  std::string qqappid;
  std::string wxlogincburl;
  std::string userAgreementUrl;  // the site's /yhfw.html
  std::string privacyPolicyUrl;  // the site's /privacy.html
  std::string translateUrl;      // scheme and host of the translation service
  int translateTimeoutSeconds = 8;

  static PlatformSettings& Current();
};

// GameMain.VERSION: the parsed version file; null before the hot update has read one.
VersionInfo* CurrentVersion();

}  // namespace KVL::Platform
