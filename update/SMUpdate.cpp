// The hot-update state machine: the version request, the decision and each update path.
#include "update/SMUpdate.h"

#include <cmath>
#include <exception>
#include <filesystem>

#include "content/IRL.h"
#include "content/RL.h"
#include "content/RStack.h"
#include "host/web/WebLog.h"
#include "script/LuaComponent.h"
#include "update/NoticeInfo.h"
#include "update/PathConst.h"
#include "update/SafeName.h"
#include "update/UpdateEnv.h"

namespace fs = std::filesystem;

namespace {

// Drives the content update as a state machine polled through update(), which advances the
// downloader and the patcher and then runs one step of the current state. The version file leads
// to a forced update, straight to the finish, or to a patch or full download; a patch that is not
// available or does not apply falls back to checking and fetching whole files. Callbacks move on
// with Switch or stop with Fail, and after an error nothing runs until retry() restarts the same
// state.
int g_crashReportAdds = 0;

// Maps a fraction to a count within 0 and total: 0.5 of 300 gives 150.
int32_t ProgressOf(float progress, int32_t total) {
  double v = static_cast<double>(progress) * total;
  if (!(v > 0)) return 0;  // NaN and negatives
  // Clamped before the cast, because converting a double outside the int32_t range is undefined.
  if (v >= static_cast<double>(total)) return total;
  return static_cast<int32_t>(v);
}

std::string Text(const std::vector<uint8_t>* body) {
  return body ? std::string(body->begin(), body->end()) : std::string();
}

}  // namespace

SMUpdate::Hooks& SMUpdate::Hooks::Current() {
  static Hooks hooks;
  return hooks;
}

int SMUpdate::CrashReportAdds() {
  return g_crashReportAdds;
}

SMUpdate::SMUpdate() {
  downloader.max_memory_body = uint64_t{64} << 20;
}

// The environment's record wins when its callback is set and returns one; otherwise the machine's
// own is used. The choice is made anew on each call.
VersionInfo& SMUpdate::Version() {
  auto& env = UpdateEnv::Get();
  if (env.version)
    if (VersionInfo* v = env.version()) return *v;
  return m_ownVersion;
}

void SMUpdate::start() {
  // OnVersion looks at this only after parsing the version file, so a skipped update still needs a
  // usable one.
  skipupdate = !UseUpdata;
  vdb::patcher::start();
}

std::string SMUpdate::errorstr(error e) {
  switch (e) {
    case error::NET:
      return "AppUpdater016";
    case error::PATCH_BROKEN:
      return "AppUpdater017";
    case error::FILE_NONEXIST:
      return "AppUpdater018";
    default:
      return "AppUpdater016";
  }
}

const char* SMUpdate::statename(SM s) {
  static const char* const kNames[] = {"INVALID",    "VERSION",    "CHECKCONTINUE", "PATCHDOWN",
                                       "PATCHAPPLY", "FULLFINGER", "FULLVERIFY",    "FULLDOWN",
                                       "VERIFY",     "FINISH",     "FORCEUPDATE",   "OVER"};
  // The enum value is the index, so the names must stay in the order of SM. Values outside the
  // table give "?".
  auto i = static_cast<size_t>(s);
  return i < std::size(kNames) ? kNames[i] : "?";
}

// Step 0 makes the new state's method do its start-up work on the next poll. The 0 of 100 stands
// until that method sets its own numbers.
void SMUpdate::Switch(SM s) {
  m_state = s;
  step = 0;
  total = 100;
  current = 0;
  m_downloading = false;
}

// The state is left as it is, so the log names the place of the failure and retry() can resume
// there.
void SMUpdate::Fail(error e, const std::string& why) {
  errno_ = e;
  m_downloading = false;
  host::weblog::Error(std::string("SMUpdate ") + statename(m_state) + " error " +
                      std::to_string(static_cast<int>(e)) + ": " + why);
}

// Keeps m_state and resets step, so the failed state begins again from its start-up part.
void SMUpdate::retry() {
  errno_ = error::OK;
  total = 100;
  current = 0;
  step = 0;
  m_downloading = false;
}

std::string SMUpdate::ResUrl() const {
  // Version() is not const because it hands out a mutable record; here it is only read.
  return const_cast<SMUpdate*>(this)->Version().res_url;
}

void SMUpdate::update() {
  if (errno_ != error::OK) return;
  downloader.update();
  if (auto* p = vdb::patcher::instance()) p->update();
  // Callbacks run by the two updates above may have failed. They may also have switched the state,
  // in which case the new state's step runs in this same call.
  if (errno_ != error::OK) return;
  switch (m_state) {
    case SM::VERSION:
      StepVersion();
      break;
    case SM::CHECKCONTINUE:
      StepCheckContinue();
      break;
    case SM::PATCHDOWN:
      StepPatchDown();
      break;
    case SM::PATCHAPPLY:
      StepPatchApply();
      break;
    case SM::FULLFINGER:
      StepFullFinger();
      break;
    case SM::FULLVERIFY:
      StepFullVerify();
      break;
    case SM::FULLDOWN:
      StepFullDown();
      break;
    case SM::FINISH:
      StepFinish();
      break;
    // FORCEUPDATE and OVER have no step, so the machine rests in them.
    default:
      break;
  }
  LogProgress();
}

// Headless runs have no window: one line per state and per whole percent of progress.
void SMUpdate::LogProgress() {
  // Widened first, since current * 100 leaves the int32_t range above 21474836. A total of 0
  // counts as 0 percent.
  int percent = total > 0 ? static_cast<int>(int64_t{current} * 100 / total) : 0;
  if (m_state == m_lastLogged && percent == m_lastPercent) return;
  m_lastLogged = m_state;
  m_lastPercent = percent;
  host::weblog::Info(std::string("SMUpdate progress ") + statename(m_state) + " " +
                     std::to_string(current) + "/" + std::to_string(total));
}

void SMUpdate::StepVersion() {
  if (step != 0) return;
  step = 1;
  try {
    const std::string& buildId = UpdateEnv::Get().buildId;
    // Comes before the digest request, so content of another build is cleared by then. A missing
    // marker reads as empty text and therefore also differs from a non-empty build id.
    if (PathConst::read_guid() != buildId) PathConst::clear_rw(buildId);
  } catch (const std::exception& e) {
    host::weblog::Info(std::string("SMUpdate tryclear:") + e.what());
  }
  Version().versionnow = UpdateEnv::Get().appVersion;
  auto* p = vdb::patcher::instance();
  if (!p) {
    Fail(error::NET, "no patcher");
    return;
  }
  p->hash_of_finger([this](const std::string* digest) {
    // An answer that arrives after the machine has moved on or failed must not start the version
    // request.
    if (m_state != SM::VERSION || errno_ != error::OK) return;
    // No digest is kept as an unset value, which OnVersion later turns into a full download.
    Version().oldfinger = digest ? std::optional<std::string>(*digest) : std::nullopt;
    downloader.start(appInfoURL, nullptr, false,
                     [this](int64_t status, const std::vector<uint8_t>* body, const std::string*) {
                       OnVersion(status, body);
                     });
  });
}

void SMUpdate::OnVersion(int64_t status, const std::vector<uint8_t>* body) {
  if (status != Downloader::kStatusOk)
    return Fail(error::NET, "version file status " + std::to_string(status));
  VersionInfo& v = Version();
  std::string why;
  if (!v.parse(Text(body), &why)) return Fail(error::NET, "version file unusable: " + why);
  // The notice is only shown later; its fetch failing must never hold the update up.
  try {
    auto& hooks = Hooks::Current();
    if (hooks.startNotice)
      hooks.startNotice();
    else
      NoticeInfo::GetInstance().SetNoticedes();
  } catch (const std::exception& e) {
    host::weblog::Warning(std::string("notice fetch not started: ") + e.what());
  }
  if (skipupdate) return Switch(SM::FINISH);
  auto check = VersionInfo::check_app(v.versionnow, v.versionlowest, v.versionhighest);
  // Unset when the versions cannot be compared. The second try passes the lowest version as both
  // bounds, which keeps an unreadable highest one out of it.
  if (!check) {
    // An application below a readable lowest version must update whatever the highest says.
    if (VersionInfo::check_app(v.versionnow, v.versionlowest, v.versionlowest) ==
        VersionInfo::AppCheck::TooOld)
      return Switch(SM::FORCEUPDATE);
    return Fail(error::NET, "version not comparable: application '" + v.versionnow + "', lowest '" +
                                v.versionlowest + "', highest '" + v.versionhighest + "'");
  }
  if (check == VersionInfo::AppCheck::TooOld) return Switch(SM::FORCEUPDATE);
  if (check == VersionInfo::AppCheck::NewerThanContent) return Switch(SM::FINISH);
  // Tested before the comparison below, which dereferences the value.
  if (!v.oldfinger) return Switch(SM::FULLFINGER);
  if (*v.oldfinger == v.newfinger) return Switch(SM::FINISH);
  Switch(SM::CHECKCONTINUE);
}

void SMUpdate::StepCheckContinue() {
  if (step != 0) return;
  step = 1;
  vdb::patcher::instance()->checkcontinue(Version().newfinger, [this](int32_t status) {
    if (status == 0)
      Switch(SM::PATCHDOWN);
    else if (status == 1)
      Switch(SM::FINISH);
    else
      Switch(SM::FULLFINGER);
  });
}

void SMUpdate::StepPatchDown() {
  if (step == 0) {
    step = 1;
    std::error_code ec;
    // Clears away a patch left by an earlier run; a file that is not there is no error.
    fs::remove(PathConst::patchfile(), ec);
    // The folder is named by the digest of the old fingerprint: "ab12" asks for res_url followed
    // by "ab12/patch.json".
    downloader.start(ResUrl() + Version().oldfinger.value_or("") + "/patch.json", nullptr, false,
                     [this](int64_t status, const std::vector<uint8_t>* body, const std::string*) {
                       OnPatchJson(status, body);
                     });
    return;
  }
  if (step == 2) current = ProgressOf(downloader.progress, total);
}

void SMUpdate::OnPatchJson(int64_t status, const std::vector<uint8_t>* body) {
  // Without an answer the full download would hardly fare better, so this stops and waits for a
  // retry. An answer with another status means there is no patch to use.
  if (status == Downloader::kStatusNoAnswer) return Fail(error::NET, "patch.json: no answer");
  if (status != Downloader::kStatusOk) {
    // Quietly taking the long way would hide a patch address that is wrong.
    host::weblog::Warning("patch.json status " + std::to_string(status) + " at " + ResUrl() +
                          Version().oldfinger.value_or("") +
                          "/patch.json: downloading the whole content");
    return Switch(SM::FULLFINGER);
  }
  std::string why;
  vdb::patcher::infor info;
  if (!vdb::patcher::infor::parse(Text(body), info, &why))
    return Fail(error::NET, "patch.json unusable: " + why);
  patchinfo = info;
  // Set before the download starts, so that a Switch made by its callback could not be
  // overwritten.
  step = 2;
  // total is an int32_t: a size of 3000000000 is shown as 2147483647 and a negative one as 0.
  total = patchinfo.size > INT32_MAX ? INT32_MAX : patchinfo.size < 0 ? 0 : int32_t(patchinfo.size);
  const std::string& file = PathConst::patchfile();
  downloader.start(
      ResUrl() + Version().oldfinger.value_or("") + "/patch.dat", &file, true,
      [this](int64_t s, const std::vector<uint8_t>* b, const std::string* d) {
        OnPatchDat(s, b, d);
      },
      patchinfo.hash);
}

void SMUpdate::OnPatchDat(int64_t status, const std::vector<uint8_t>* body,
                          const std::string* digest) {
  // A failed download takes the full path, while a completed one with a wrong digest is an error.
  // Its retry begins again with patch.json.
  if (status != Downloader::kStatusOk || !body) return Switch(SM::FULLFINGER);
  std::string got = digest ? *digest : std::string();
  if (got == patchinfo.hash) return Switch(SM::PATCHAPPLY);
  host::weblog::Info("Error!!! hash = " + got);
  host::weblog::Info("Error!!! patchinfo.hash = " + patchinfo.hash);
  Fail(error::PATCH_BROKEN, "patch.dat digest differs");
}

void SMUpdate::StepPatchApply() {
  auto* p = vdb::patcher::instance();
  if (step == 0) {
    step = 1;
    p->apply(Version().newfinger, patchinfo, [this](int32_t status) {
      std::error_code ec;
      // Removed whatever the outcome, as a failed apply goes on to the full check and does not use
      // the patch again.
      fs::remove(PathConst::patchfile(), ec);
      Switch(status == 0 ? SM::FINISH : SM::FULLFINGER);
    });
    total = p->total;
    return;
  }
  total = p->total;
  current = p->current;
}

void SMUpdate::StepFullFinger() {
  if (step == 0) {
    step = 1;
    downloader.start(
        ResUrl() + "/latest/_fingerprint", nullptr, true,
        [this](int64_t status, const std::vector<uint8_t>* body, const std::string* digest) {
          if (status != Downloader::kStatusOk || !body)
            return Fail(error::NET, "fingerprint status " + std::to_string(status));
          // Compared before parsing, because the names and digests in this list decide what the
          // full path fetches and accepts.
          if (!digest || *digest != Version().newfinger)
            return Fail(error::PATCH_BROKEN, "fingerprint digest differs from the version file");
          // The parsed copy serves the digest lookups of StepFullDown; the patcher gets the raw
          // bytes, which are installed at the end.
          m_newFingerprint = vdb::patcher::finger_parse(*body);
          vdb::patcher::instance()->set_fingerprint(*body);
          Switch(SM::FULLVERIFY);
        });
    return;
  }
  current = ProgressOf(downloader.progress, 100);
}

// Called only when no file is left to fetch, so an interrupted download never leaves the new
// fingerprint beside incomplete content.
void SMUpdate::SaveFingerprintOrFail() {
  if (vdb::patcher::instance()->save_fingerprint())
    Switch(SM::FINISH);
  else
    Fail(error::PATCH_BROKEN, "the new fingerprint cannot be installed");
}

void SMUpdate::StepFullVerify() {
  auto* p = vdb::patcher::instance();
  if (step == 0) {
    step = 1;
    p->verifyall([this](const std::vector<std::string>& names) {
      // An empty list means the content already matches, and only the fingerprint is left to
      // install.
      if (names.empty()) return SaveFingerprintOrFail();
      fails = names;
      Switch(SM::FULLDOWN);
    });
    total = p->total;
    return;
  }
  total = p->total;
  current = p->current;
}

// Fetches one file at a time. Step 1 picks the next name, step 2 waits for its download, and the
// callback returns to step 1 so that the next poll picks another.
void SMUpdate::StepFullDown() {
  if (step == 0) {
    // A retry comes through here as well, so it fetches the list from its beginning, files already
    // done included.
    m_failPos = 0;
    current = 0;
    total = static_cast<int32_t>(fails.size());
    step = 1;
  }
  if (step != 1) return;
  while (m_failPos < fails.size() && fails[m_failPos] == "_fingerprint") ++m_failPos;
  // The loop above passes over "_fingerprint", which is installed last, once the other files are
  // in place.
  if (m_failPos >= fails.size()) return SaveFingerprintOrFail();
  const std::string name = fails[m_failPos++];
  const std::string* expect = m_newFingerprint.Find(name);
  std::string why;
  auto target = vdb::SafeName::Resolve(PathConst::patchdir_rw(), name, &why);
  // The name becomes both a local path and part of an address. It must have a digest in the new
  // fingerprint, resolve below the read-write root and not be reserved.
  if (!expect || !target || vdb::SafeName::IsReserved(name))
    return Fail(error::PATCH_BROKEN, "refused content name '" + name + "' " + why);
  step = 2;
  std::error_code ec;
  fs::create_directories(target->parent_path(), ec);
  const std::string path = target->string();
  const std::string uri = ResUrl() + "/latest/" + name;
  const std::string want = *expect;
  // The callback runs after this method's locals may be gone, so it captures its strings by value.
  downloader.start(
      uri, &path, true,
      [this, uri, path, want](int64_t status, const std::vector<uint8_t>*, const std::string* d) {
        std::string digest = d ? *d : std::string();
        host::weblog::Info("SMUpdata uri = " + uri + "path = " + path +
                           "status = " + std::to_string(status) + "hash = " + digest);
        if (status == Downloader::kStatusNoAnswer) return Fail(error::NET, uri);
        if (status != Downloader::kStatusOk) return Fail(error::FILE_NONEXIST, uri);
        // This and the two failures above leave step at 2, so no further file is started until
        // retry() resets it.
        if (digest != want) return Fail(error::PATCH_BROKEN, uri + " digest differs");
        step = 1;
        ++current;
      },
      want);
}

// The first call does the closing work; later polls show the loader's counters as progress until
// OnLoaderStarted ends the state.
void SMUpdate::StepFinish() {
  if (step != 0) {
    current = ResLoadSign::Now;
    total = ResLoadSign::Max;
    return;
  }
  step = 1;
  auto& hooks = Hooks::Current();
  vdb::patcher::instance()->hash_of_finger([this](const std::string* digest) {
    if (m_state != SM::FINISH) return;
    // Asked for again because the update may have installed a new fingerprint since StepVersion.
    Version().oldfinger = digest ? std::optional<std::string>(*digest) : std::nullopt;
    auto& h = Hooks::Current();
    if (h.setResourceModeReLogin) h.setResourceModeReLogin();
    if (h.sdkStart) h.sdkStart();
    // A restart runs a new machine; a second receiver would send every line twice.
    if (g_crashReportAdds == 0) {
      if (h.addCrashReportLog) h.addCrashReportLog();
      ++g_crashReportAdds;
    }
    // The loader may outlive this machine (a window closed early): the callback checks.
    std::weak_ptr<int> alive = m_alive;
    // Without a loader nothing would call back, so the machine goes on at once.
    if (auto* loader = RL::Instance())
      loader->start([this, alive] {
        if (alive.lock()) OnLoaderStarted();
      });
    else
      OnLoaderStarted();
  });
  // Does not wait for the loader, so it can run while the state is still FINISH.
  if (hooks.updateFinish) hooks.updateFinish();
}

void SMUpdate::OnLoaderStarted() {
  try {
    auto& h = Hooks::Current();
    if (h.initStart)
      h.initStart();
    else if (auto* lua = HostQuarnFramework::Runtime::LuaComponent::Current())
      lua->InitStart();
  } catch (const std::exception& e) {
    // A script that fails to start is logged, and the machine still reaches OVER.
    host::weblog::Error(e.what());
  }
  Switch(SM::OVER);
  // Set after Switch, which resets the counters to 0 of 100, so that the final state shows as
  // complete.
  total = 1;
  current = 1;
}
