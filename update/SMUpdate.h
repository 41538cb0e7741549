// The hot-update state machine: brings the read-write content to the newest version, one step
// per frame, then starts the loader's catalogue and the scripts.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "update/Downloader.h"
#include "update/VersionInfo.h"
#include "update/patcher.h"

class SMUpdate {
 public:
  enum class error { OK = 0, NET = 1, PATCH_BROKEN = 2, FILE_NONEXIST = 3 };
  enum class SM {
    INVALID = 0,
    VERSION = 1,
    CHECKCONTINUE = 2,
    PATCHDOWN = 3,
    PATCHAPPLY = 4,
    FULLFINGER = 5,
    FULLVERIFY = 6,
    FULLDOWN = 7,
    VERIFY = 8,
    FINISH = 9,
    FORCEUPDATE = 10,
    OVER = 11
  };

  // What the machine reaches outside the update layer. An empty hook is skipped, except
  // initStart, which falls back to the process's script component.
  struct Hooks {
    std::function<void()> setResourceModeReLogin;  // ResourceComponent.SetResourceMode
    std::function<void()> sdkStart;                // SDKProxy.Game_SDK_Start
    std::function<void()> addCrashReportLog;       // GameMain.CrashReportLog as log receiver
    std::function<void()> updateFinish;            // SDKProxy.Game_UpdateFinish
    std::function<void()> initStart;               // LuaComponent.InitStart
    std::function<void()> startNotice;             // NoticeInfo.SetNoticedes
    static Hooks& Current();
  };

  // The root object's facts for one run.
  bool UseUpdata = true;
  std::string appInfoURL;

  // `errno` is a C macro, hence the trailing underscore.
  error errno_ = error::OK;
  int32_t total = 100;
  int32_t current = 0;
  int32_t step = 0;
  bool skipupdate = false;
  std::vector<std::string> fails;
  vdb::patcher::infor patchinfo;
  Downloader downloader;

  SMUpdate();
  SMUpdate(const SMUpdate&) = delete;
  SMUpdate& operator=(const SMUpdate&) = delete;

  void start();
  void update();
  void retry();
  static std::string errorstr(error e);
  static const char* statename(SM s);
  SM state() const { return m_state; }

  // GameMain.VERSION: the application's record when wired, else one owned by the machine.
  VersionInfo& Version();

  // Receivers added to the engine log over the life of the process (tests read it).
  static int CrashReportAdds();

 private:
  void Switch(SM s);
  void Fail(error e, const std::string& why);
  void StepVersion();
  void OnVersion(int64_t status, const std::vector<uint8_t>* body);
  void StepCheckContinue();
  void StepPatchDown();
  void OnPatchJson(int64_t status, const std::vector<uint8_t>* body);
  void OnPatchDat(int64_t status, const std::vector<uint8_t>* body, const std::string* digest);
  void StepPatchApply();
  void StepFullFinger();
  void StepFullVerify();
  void StepFullDown();
  void StepFinish();
  void OnLoaderStarted();
  void SaveFingerprintOrFail();
  void LogProgress();
  std::string ResUrl() const;

  SM m_state = SM::VERSION;
  std::shared_ptr<int> m_alive = std::make_shared<int>(0);
  size_t m_failPos = 0;
  bool m_downloading = false;  // a step's request or patcher job is out
  vdb::Fingerprint m_newFingerprint;
  VersionInfo m_ownVersion;
  int m_lastPercent = -1;
  SM m_lastLogged = SM::INVALID;
};
