// kvl-client's run.
#include "client/ClientApp.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameMain.h"
#include "client/Registration.h"
#include "client/Wiring.h"
#include "host/content/BuiltinResources.h"
#include "host/content/ContentRoots.h"
#include "host/device/LoopbackSdk.h"
#include "host/object/Clock.h"
#include "host/object/Engine.h"
#include "host/scene/SceneList.h"
#include "host/scene/SceneManager.h"
#include "host/store/SettingsStore.h"
#include "host/system/Application.h"
#include "host/system/Log.h"
#include "update/AppUpdater.h"

namespace kvlclient {

namespace {
// Returns `code` so that a caller can report and leave in one statement. Set-up failures use the
// default 1, and a rejected `--set` passes 2.
int Fail(std::FILE* err, const std::string& line, int code = 1) {
  std::fprintf(err, "kvl-client: %s\n", line.c_str());
  std::fflush(err);
  return code;
}
// Points the update at another version file (a dev server on a port chosen at run time);
// empty keeps the packaged setting.
void UseAppInfo(const std::string& url) {
  auto& hooks = AppUpdater::Hooks::Current();
  // Captured on the first call only, so this must first run after InstallServices has set the
  // hook. A later call still sees the packaged hook and not an override, so overrides never stack
  // and an empty address restores the original.
  static const auto packaged = hooks.configure;
  if (url.empty()) {
    hooks.configure = packaged;
    return;
  }
  // The root object's address is changed first because the packaged hook copies it into `sm`. The
  // last assignment covers the case where no root object is alive and that copy never happens.
  hooks.configure = [url](SMUpdate& sm) {
    if (auto main = KVL::GameMain::Instance.lock()) main->appInfoURL = url;
    if (packaged) packaged(sm);
    sm.appInfoURL = url;
  };
}

}  // namespace

const char* DefaultDataDir() {
  return KVL_DEFAULT_DATA_DIR;
}
const char* DefaultPersistentDir() {
  return KVL_DEFAULT_PERSISTENT_DIR;
}

int RunClient(const ClientOptions& options, std::FILE* err) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // The error-code overload does not throw; on failure it yields an empty path, which the folder
  // test below then rejects.
  const fs::path data = fs::absolute(options.dataDir, ec);
  if (!fs::is_directory(data, ec))
    return Fail(err, "data folder " + data.string() + " does not exist");
  std::string error;
  auto list = host::SceneList::Load(data, error);
  if (!list) return Fail(err, error);
  // Scene 0 is loaded and `Entries()[0]` is read further down, so an empty list has to stop the
  // run here.
  if (list->Entries().empty())
    return Fail(err, (data / host::SceneList::kFileName).string() + ": the scene list is empty");

  const fs::path persistent = fs::absolute(options.persistentDir, ec);
  host::Application::Set("dataPath", data.string());
  host::Application::Set("packagedDataPath", data.string());
  host::Application::Set("persistentDataPath", persistent.string());
  // Pairs are applied in command-line order after the three paths, so the last value for a key
  // stands. This has to precede InstallServices, which copies the application's facts once.
  for (const auto& [key, value] : options.sets)
    if (!host::Application::Set(key, value))
      return Fail(err,
                  std::string("--set ").append(key).append("=").append(value).append(
                      ": unknown key or bad value"),
                  2);
  fs::create_directories(persistent, ec);
  // create_directories returns false for a folder that already exists, so `ec` is tested and not
  // the result.
  if (ec) return Fail(err, "cannot create the persistent folder " + persistent.string());

  host::ContentRoots::SetCurrent(host::ContentRoots(data, persistent));
  host::BuiltinResources::SetCurrent(std::make_shared<host::BuiltinResources>(data / "builtin"));
  auto store = std::make_shared<host::SettingsStore>(persistent / "settings.json");
  host::SettingsStore::SetDefault(store);
  RegisterClientTypes();
  InstallServices();
  // No platform SDK runs here: the loopback one answers initialisation and login, so the
  // scripts log in against the dev server's account routes.
  if (!host::SdkActivity::Current())
    host::SdkActivity::SetCurrent(std::make_shared<host::LoopbackSdk>());
  UseAppInfo(options.appInfo);
  host::SceneManager::SetSceneList(*list);

  // A frame budget runs unpaced with a fixed step on a clock that only the frames move.
  host::ClockPtr clock;
  // Tests whether a budget was given, not its value: `--frames 0` also selects the manual clock
  // and runs no frames.
  if (options.frames)
    clock = std::make_shared<host::ManualClock>();
  else
    clock = std::make_shared<host::SteadyClock>();
  int code = 0;
  {
    // The inner block destroys the engine before the settings are saved and the process-wide
    // defaults are cleared, so a setting changed during its teardown is still written.
    host::Engine engine(clock);
    engine.MakeCurrent();
    host::SceneManager::InstallOperationPump(engine);
    if (!host::SceneManager::LoadScene(0, host::LoadSceneMode::Single, &error))
      return Fail(err, error);
    host::Log::Info("kvl-client: scene " + list->Entries()[0].name + " loaded from " +
                    data.string());
    if (options.frames) {
      // The option is 64-bit but RunFrames gets an int: 3000000000 is cut to 2147483647 instead of
      // wrapping to a negative count.
      const int count = static_cast<int>(std::min<int64_t>(*options.frames, INT_MAX));
      // The step is the inverse of the frame rate, so 50 gives 0.02 s. The lower bound of 1
      // prevents a division by zero.
      engine.RunFrames(count, 1.0 / std::max(1, host::Application::EffectiveFrameRate()));
    } else if (options.seconds) {
      engine.RunFor(*options.seconds);
    } else {
      while (!host::Application::IsQuitRequested()) engine.RunFor(1.0);
    }
    // A quit request can also arrive during a frame or time budget, and its code then replaces the
    // 0.
    if (host::Application::IsQuitRequested()) code = host::Application::QuitExitCode();
    host::Log::Info("kvl-client: stopped after " + std::to_string(engine.GetFrameCount()) +
                    " frames");
  }
  if (store->IsDirty()) store->Save();
  host::SettingsStore::SetDefault(nullptr);
  host::BuiltinResources::SetCurrent(nullptr);
  return code;
}

}  // namespace kvlclient
