// The hot-update window: widgets, per-frame status and the retry and forced-update dialogs.
#include "update/AppUpdater.h"

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>

#include "content/LocalizationManCompProxy.h"
#include "host/object/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "host/web/WebLog.h"
#include "update/UpdateEnv.h"

using QuarnFramework::FormatArg;
using SM = SMUpdate::SM;

namespace {

// Runs the update window around a state machine. InitData loads the built-in texts, finds the
// widgets and starts the machine; Step then advances it once per call and shows its version,
// progress, status and dialogs. Widgets that are not found stay null and are skipped wherever they
// are used. An error opens a dialog whose button calls restart, which retries on the same machine.
// pAppUpdater points to the window in use from the end of InitData until it closes or is
// destroyed.
template <class T>
std::shared_ptr<T> Widget(const std::shared_ptr<host::GameObject>& root, const char* path) {
  if (!root) return nullptr;
  auto go = root->FindChild(path);
  return go ? go->GetComponent<T>() : nullptr;
}

std::string Localised(const std::string& key, std::span<const FormatArg> args = {}) {
  std::string text = AppUpdater::SetallProvinceName(key);
  // Text without arguments skips the formatter, so placeholders in it stay as written.
  if (args.empty()) return text;
  try {
    return QuarnFramework::FormatArgs(text, args);
  } catch (const std::exception& e) {
    // A table text with broken placeholders still shows, unformatted.
    host::weblog::Warning("text " + key + " cannot be formatted: " + e.what());
    return text;
  }
}

}  // namespace

// One set of hooks for the whole process, created on first use. Each hook may be unset, so callers
// test it before the call.
AppUpdater::Hooks& AppUpdater::Hooks::Current() {
  static Hooks hooks;
  return hooks;
}

AppUpdater::~AppUpdater() {
  // Clears the pointer only if it still names this window, so destroying an old one does not drop
  // its successor.
  if (pAppUpdater == this) pAppUpdater = nullptr;
}

std::string AppUpdater::SetallProvinceName(const std::string& key) {
  return KVL::Proxy::LocalizationManCompProxy::Instance().GetLanguageKeyToValue(key);
}

// Appends up to five characters of the fingerprint: "1.2.0" with "a1b2c3d4" gives "1.2.0.a1b2c".
// Without a fingerprint the version stands alone.
std::string AppUpdater::VersionText(const VersionInfo& v) {
  if (!v.oldfinger || v.oldfinger->empty()) return v.versionnow;
  return v.versionnow + "." + v.oldfinger->substr(0, 5);
}

// Returns false only when the language file is missing, before any widget is looked up. A true
// result does not promise a running machine: on a first start without the UI, sm stays null and
// Step does nothing.
bool AppUpdater::InitData(bool First) {
  auto& hooks = Hooks::Current();
  auto root = GetGameObject();
  if (hooks.bundleId && hooks.bundleId() == "BrannocKVL.iOS.vortland" && root) {
    if (auto bg2 = root->FindChild("Canvas/background2")) bg2->SetActive(true);
    if (auto bg = root->FindChild("Canvas/background")) bg->SetActive(false);
  }
  std::string lan;
  if (hooks.loadingLan) {
    // Taken by reference, so the default chosen below is also written back to the setting.
    std::string& l = hooks.loadingLan();
    if (l.empty() || l == "LanguageInitialCN") l = "LanguageCN";
    lan = l;
  } else {
    lan = "LanguageCN";
  }
  auto xml = hooks.builtinText ? hooks.builtinText(lan) : std::nullopt;
  if (!xml) {
    host::weblog::Error("AppUpdater: no built-in language file " + lan);
    return false;
  }
  pugi::xml_document doc;
  // Reads the direct child elements of the root. A missing attribute reads as empty text, and a
  // repeated key keeps its last value.
  if (doc.load_buffer(xml->data(), xml->size()))
    for (pugi::xml_node n : doc.document_element().children())
      if (n.type() == pugi::node_element)
        allProvinceName[n.attribute("Key").value()] = n.attribute("Value").value();
  if (allProvinceName.empty()) host::weblog::Warning("读取的xml为空");

  canvas = root ? root->FindChild("Canvas") : nullptr;
  Version = Widget<host::Text>(root, "Canvas/Version");
  Confirm = canvas ? canvas->FindChild("Confirm") : nullptr;
  Confirm_content = Widget<host::Text>(Confirm, "Content");
  Confirm_title = Widget<host::Text>(Confirm, "Title");
  Confirm_cancel = Widget<host::Button>(Confirm, "Btns/Cancel");
  Confirm_sure = Widget<host::Button>(Confirm, "Btns/Sure");
  progress = Widget<host::Slider>(canvas, "Slider");
  progress_text = Widget<host::Text>(canvas, "Slider/Text");
  auto setButtonText = [](const std::shared_ptr<host::Button>& b, const std::string& t) {
    if (!b) return;
    if (auto text = b->GetGameObject()->GetComponentInChildren<host::Text>(true)) text->text = t;
  };
  setButtonText(Confirm_sure, SetallProvinceName("AppUpdater012"));
  setButtonText(Confirm_cancel, SetallProvinceName("AppUpdater013"));
  if (hooks.freshVersion) hooks.freshVersion();

  // Builds a new machine in place of any earlier one, and lets the hook configure it before start
  // runs.
  auto startMachine = [&] {
    sm = std::make_unique<SMUpdate>();
    if (hooks.configure) hooks.configure(*sm);
    sm->start();
  };
  if (First) {
    // An unset hook passes this check; only one that is set and reports a missing part holds the
    // start back.
    if (hooks.uiComponent && !hooks.uiComponent()) {
      host::weblog::Warning("GameMain.UI == null ");
    } else if (hooks.uiInstanceRoot && !hooks.uiInstanceRoot()) {
      host::weblog::Warning("GameMain.UI.InstanceRoot == null ");
    } else {
      if (hooks.freshVersion) hooks.freshVersion();
      startMachine();
      // The canvas is shown before the splash screen goes, so no empty frame appears between them.
      if (canvas) canvas->SetActive(true);
      if (hooks.hideSplashScreen) hooks.hideSplashScreen();
    }
  } else {
    startMachine();
  }
  pAppUpdater = this;
  return true;
}

void AppUpdater::SetProgress(float value) {
  // The clamped value is kept even when there is no slider to show it.
  progressValue = std::clamp(value, 0.0f, 1.0f);
  if (progress) progress->SetValue(progressValue);
}

void AppUpdater::SetStatus(const std::string& key, std::span<const FormatArg> args) {
  if (progress_text) progress_text->text = Localised(key, args);
}

void AppUpdater::replace_cb(host::Button& button, std::function<void()> action) {
  // Step opens the same dialog again on each call while its cause lasts, so listeners would pile
  // up and one click would run the action many times.
  button.onClick.RemoveAllListeners();
  button.onClick.AddListener(std::move(action));
}

// A null sureText leaves the button's label as it is, and an empty cancel hides the cancel button.
void AppUpdater::show_Confirm(const std::string& title, const std::string& content,
                              std::function<void()> sure, const std::string* sureText,
                              std::function<void()> cancel) {
  if (Confirm) Confirm->SetActive(true);
  if (Confirm_title) Confirm_title->text = title;
  if (Confirm_content) Confirm_content->text = content;
  if (Confirm_sure) {
    replace_cb(*Confirm_sure, std::move(sure));
    if (sureText)
      if (auto t = Confirm_sure->GetGameObject()->GetComponentInChildren<host::Text>(true))
        t->text = *sureText;
  }
  if (Confirm_cancel) {
    // cancel is tested here before the next line moves it away.
    Confirm_cancel->GetGameObject()->SetActive(static_cast<bool>(cancel));
    if (cancel) replace_cb(*Confirm_cancel, std::move(cancel));
  }
}

void AppUpdater::restart() {
  // Retries before hiding the dialog; Step shows it again if the error is still set.
  if (sm) sm->retry();
  if (Confirm) Confirm->SetActive(false);
}

// Gives no text for states without one, and Step then leaves the last status on screen.
std::optional<std::string> AppUpdater::StatusText(SMUpdate::SM state, int32_t current,
                                                  int32_t total) {
  constexpr double kMB = 1024.0 * 1024.0;
  switch (state) {
    case SM::VERSION:
    case SM::CHECKCONTINUE:
      return Localised("AppUpdater001");
    case SM::PATCHDOWN: {
      // Bytes become megabytes as doubles, so 1572864 shows as 1.5 and not as 1.
      FormatArg a[] = {current / kMB, total / kMB};
      return Localised("AppUpdater002", a);
    }
    case SM::PATCHAPPLY:
    case SM::FULLVERIFY:
    case SM::FULLDOWN: {
      // These states report plain counts, so the numbers go in without conversion.
      FormatArg a[] = {current, total};
      return Localised(state == SM::PATCHAPPLY   ? "AppUpdater003"
                       : state == SM::FULLVERIFY ? "AppUpdater005"
                                                 : "AppUpdater006",
                       a);
    }
    case SM::FULLFINGER:
      return Localised("AppUpdater004");
    case SM::FINISH:
      return Localised("AppUpdater007");
    case SM::OVER:
      return Localised("AppUpdater008");
    default:
      return std::nullopt;
  }
}

void AppUpdater::Step() {
  if (!sm) return;
  if (Version) Version->text = VersionText(sm->Version());
  // Advances the machine first, so the progress, status and dialogs below show the state reached
  // in this call.
  sm->update();
  // The first frames of the finish report a total of 0: the bar holds, never NaN.
  if (sm->total > 0) {
    // Converted before dividing, since 3 / 4 in integers would give 0 instead of 0.75.
    float p = static_cast<float>(sm->current) / static_cast<float>(sm->total);
    if (std::isfinite(p)) SetProgress(p);
  }
  if (auto status = StatusText(sm->state(), sm->current, sm->total)) {
    if (progress_text) progress_text->text = *status;
  }
  switch (sm->state()) {
    case SM::FORCEUPDATE: {
      const auto& url = sm->Version().app_url;
      if (!url || url->empty()) {
        std::string sure = SetallProvinceName("AppUpdater013");
        // With no address to open, the button gets an empty action and the dialog stays up.
        show_Confirm(
            SetallProvinceName("AppUpdater011"), SetallProvinceName("AppUpdater015"), [] {}, &sure,
            nullptr);
      } else {
        std::string sure = SetallProvinceName("AppUpdater014");
        // The click comes in a later frame, so the callback holds its own copy instead of a
        // reference into the version data.
        std::string address = *url;
        show_Confirm(
            SetallProvinceName("AppUpdater011"), SetallProvinceName("AppUpdater010"),
            [address] {
              if (auto& open = Hooks::Current().openURL) open(address);
            },
            &sure, nullptr);
      }
      break;
    }
    default:
      break;
  }
  // Checked after the forced-update dialog; both use the same widgets, so an error takes
  // precedence.
  if (sm->errno_ != SMUpdate::error::OK) {
    std::string sure = SetallProvinceName("AppUpdater012");
    show_Confirm(
        SetallProvinceName(SMUpdate::errorstr(sm->errno_)), SetallProvinceName("AppUpdater019"),
        [this] { restart(); }, &sure, nullptr);
  }
}

void AppUpdater::OnClose() {
  host::weblog::Info("执行——准备关闭AppUpdater界面");
  // Fills the bar and sets the closing status before the object is destroyed, as the widgets
  // belong to it.
  SetProgress(1);
  SetStatus("AppUpdater009");
  if (auto go = GetGameObject()) host::Object::Destroy(go);
  host::weblog::Info("执行——成功关闭AppUpdater界面");
  pAppUpdater = nullptr;
}

// Writes the version once at start. Without version data the label keeps the text it already has.
void SetVersion::Start() {
  auto go = GetGameObject();
  auto text = go ? go->GetComponent<host::Text>() : nullptr;
  if (!text) return;
  auto& env = UpdateEnv::Get();
  VersionInfo* v = env.version ? env.version() : nullptr;
  if (v) text->text = AppUpdater::VersionText(*v);
}
