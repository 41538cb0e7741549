// The hot-update window: steps the update machine each frame and shows its state, progress,
// errors and the content version through localised texts.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "core/Format.h"
#include "host/object/ScriptComponent.h"
#include "update/SMUpdate.h"

namespace host {
class Text;
class Button;
class GameObject;
class Slider;
}  // namespace host

class AppUpdater : public host::ScriptComponent {
  HOST_CLASS(AppUpdater, host::ScriptComponent, "KVL.AppUpdater")

 public:
  // What the window takes from the root object and the platform; empty hooks are skipped.
  struct Hooks {
    std::function<std::string()> bundleId;
    std::function<std::string&()> loadingLan;  // GameMain.LoadingLan
    std::function<bool()> uiComponent;         // GameMain.UI exists
    std::function<bool()> uiInstanceRoot;      // and has its instance root
    std::function<void()> hideSplashScreen;    // SDKProxy.Game_HideSplashScreen
    std::function<void(const std::string&)> openURL;
    std::function<std::optional<std::string>(const std::string&)> builtinText;
    // Fills the facts of a new machine (GameMain.UseUpdata, GameMain.appInfoURL).
    std::function<void(SMUpdate&)> configure;
    // Gives the root object a fresh GameMain.VERSION.
    std::function<void()> freshVersion;
    static Hooks& Current();
  };

  static inline AppUpdater* pAppUpdater = nullptr;

  std::shared_ptr<host::Text> Version;
  std::shared_ptr<host::GameObject> canvas;
  std::shared_ptr<host::GameObject> Confirm;
  std::shared_ptr<host::Text> Confirm_content, Confirm_title;
  std::shared_ptr<host::Button> Confirm_cancel, Confirm_sure;
  std::shared_ptr<host::Slider> progress;  // the bar, "Canvas/Slider"; may be absent
  float progressValue = 0;                 // its value, always within 0..1, kept without a bar
  std::shared_ptr<host::Text> progress_text;
  std::unique_ptr<SMUpdate> sm;
  std::map<std::string, std::string> allProvinceName;

  ~AppUpdater() override;

  // False, with no machine started, when the window's language file is missing.
  bool InitData(bool First);
  void OnClose();
  static std::string SetallProvinceName(const std::string& key);
  void show_Confirm(const std::string& title, const std::string& content,
                    std::function<void()> sure, const std::string* sureText,
                    std::function<void()> cancel);
  static void replace_cb(host::Button& button, std::function<void()> action);
  void restart();

  // One frame of the window (Update runs it).
  void Step();
  void Update() override { Step(); }

  // The status line of a state; nothing for the states that show none.
  static std::optional<std::string> StatusText(SMUpdate::SM state, int32_t current, int32_t total);
  // The version label text: versionnow, with the first five characters of the content version.
  static std::string VersionText(const VersionInfo& v);

 private:
  void SetProgress(float value);
  void SetStatus(const std::string& key, std::span<const QuarnFramework::FormatArg> args = {});
};

// A label elsewhere (the login screen) showing the same version text on its first frame.
class SetVersion : public host::ScriptComponent {
  HOST_CLASS(SetVersion, host::ScriptComponent, "KVL.SetVersion")

 public:
  void Start() override;
};
