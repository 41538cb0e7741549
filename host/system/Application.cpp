// Application facts and their overrides.
#include "host/system/Application.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>
#include <functional>
#include <map>

#include "host/system/Log.h"

namespace host {

namespace {

// Holds what the host reports about its application, such as platform, paths, language and frame
// rate, in one process-wide object reached through F(). Accessors read and write that object
// directly. Overrides arrive as text: SetFromAssignment splits "key=value", Set finds the key in
// the table from Setters, and the function found there parses and checks the value before storing
// it. The same object holds the low-memory handlers, the quit request, the recorded URLs and the
// clipboard text, so Reset clears those too. Nothing here takes a lock, so callers on several
// threads must coordinate.
struct Facts {
  int platform = 11;
  std::string platformName = "Android";
  int pointerWidth = 8;
  std::string bundleId = "com.kvl.client";
  std::string version = "1.0.0";
  std::string buildId = "00000000-0000-0000-0000-000000000000";
  SystemLanguage deviceLanguage = SystemLanguage::English;
  std::string cultureName = "en-US";
  std::string dataPath = ".";
  std::string packagedDataPath = "data";
  std::string persistentDataPath = "persistent";
  std::string temporaryCachePath = "cache";
  std::string operatingSystem = "Android OS 13 / API-33";
  std::string deviceModel = "headless";
  bool isEditor = false;
  int networkReachability = 2;
  // Zero or less means no rate was chosen; EffectiveFrameRate then supplies one.
  int targetFrameRate = -1;
  bool runInBackground = false;
  int sleepTimeout = Application::kSystemSleepSetting;
  // Kept in order of registration, which is also the order in which they are called.
  std::vector<std::pair<Application::HandlerId, std::function<void()>>> lowMemoryHandlers;
  // Reset sets this back to 1, so an id obtained before a Reset may later name a different
  // handler.
  Application::HandlerId nextHandler = 1;
  bool quitRequested = false;
  int quitExitCode = 0;
  std::vector<std::string> openedUrls;
  std::string clipboard;
};

// Built on first use, so it also works when called from another file's static initialiser.
Facts& F() {
  static Facts f;
  return f;
}

// Indexed by the numeric value of SystemLanguage, so the order must follow the enum and "Unknown"
// must stay last. "English", for example, is entry 10.
constexpr const char* kLanguageNames[] = {"Afrikaans",
                                          "Arabic",
                                          "Basque",
                                          "Belarusian",
                                          "Bulgarian",
                                          "Catalan",
                                          "Chinese",
                                          "Czech",
                                          "Danish",
                                          "Dutch",
                                          "English",
                                          "Estonian",
                                          "Faroese",
                                          "Finnish",
                                          "French",
                                          "German",
                                          "Greek",
                                          "Hebrew",
                                          "Hungarian",
                                          "Icelandic",
                                          "Indonesian",
                                          "Italian",
                                          "Japanese",
                                          "Korean",
                                          "Latvian",
                                          "Lithuanian",
                                          "Norwegian",
                                          "Polish",
                                          "Portuguese",
                                          "Romanian",
                                          "Russian",
                                          "SerboCroatian",
                                          "Slovak",
                                          "Slovenian",
                                          "Spanish",
                                          "Swedish",
                                          "Thai",
                                          "Turkish",
                                          "Ukrainian",
                                          "Vietnamese",
                                          "ChineseSimplified",
                                          "ChineseTraditional",
                                          "Unknown"};

// The whole text must be one decimal number that fits an int. "12x" stops at the x and fails, as
// do empty text, a leading space and a leading plus. `out` changes only on success.
bool ParseInt(std::string_view s, int& out) {
  int v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size()) return false;
  out = v;
  return true;
}

// Only these spellings count, so "TRUE" is refused. The comma expression assigns `out` and then
// returns true.
bool ParseBool(std::string_view s, bool& out) {
  if (s == "1" || s == "true" || s == "True") return out = true, true;
  if (s == "0" || s == "false" || s == "False") return out = false, true;
  return false;
}

using Setter = std::function<bool(std::string_view)>;

// Builds a setter for one text member. It accepts any text, including an empty one, and copies it,
// so the caller's view need not outlive the call.
Setter Text(std::string Facts::*m) {
  return [m](std::string_view v) {
    F().*m = std::string(v);
    return true;
  };
}

// Builds a setter for a whole number from lo to hi, both included. A refused value leaves the fact
// as it was.
Setter Int(int Facts::*m, int lo, int hi) {
  return [m, lo, hi](std::string_view v) {
    int x;
    // x is read only after a successful parse; until then it has no value.
    if (!ParseInt(v, x) || x < lo || x > hi) return false;
    F().*m = x;
    return true;
  };
}

Setter Bool(bool Facts::*m) {
  return [m](std::string_view v) {
    bool b;
    if (!ParseBool(v, b)) return false;
    F().*m = b;
    return true;
  };
}

// The transparent comparison lets Set look up a string_view without building a string. A fact
// without an entry here cannot be overridden by text.
const std::map<std::string, Setter, std::less<>>& Setters() {
  static const std::map<std::string, Setter, std::less<>> table = {
      {"platform", Int(&Facts::platform, 0, 1000)},
      {"platformName", Text(&Facts::platformName)},
      {"pointerWidth",
       [](std::string_view v) {
         int x;
         // Only the two pointer widths 4 and 8 are accepted.
         if (!ParseInt(v, x) || (x != 4 && x != 8)) return false;
         F().pointerWidth = x;
         return true;
       }},
      {"bundleId", Text(&Facts::bundleId)},
      {"version", Text(&Facts::version)},
      {"buildId", Text(&Facts::buildId)},
      {"deviceLanguage",
       [](std::string_view v) {
         int x;
         // Takes a number or a name, so "10" and "English" select the same language. A number out
         // of range is refused at once and never tried as a name.
         if (ParseInt(v, x)) {
           if (x < 0 || x > static_cast<int>(SystemLanguage::Unknown)) return false;
           F().deviceLanguage = static_cast<SystemLanguage>(x);
           return true;
         }
         // The bound is inclusive so that "Unknown" can be chosen by name too. Names must match in
         // case.
         for (int i = 0; i <= static_cast<int>(SystemLanguage::Unknown); ++i) {
           if (v == kLanguageNames[i]) {
             F().deviceLanguage = static_cast<SystemLanguage>(i);
             return true;
           }
         }
         return false;
       }},
      {"cultureName", Text(&Facts::cultureName)},
      {"dataPath", Text(&Facts::dataPath)},
      {"packagedDataPath", Text(&Facts::packagedDataPath)},
      {"persistentDataPath", Text(&Facts::persistentDataPath)},
      {"temporaryCachePath", Text(&Facts::temporaryCachePath)},
      {"operatingSystem", Text(&Facts::operatingSystem)},
      {"deviceModel", Text(&Facts::deviceModel)},
      {"isEditor", Bool(&Facts::isEditor)},
      {"networkReachability", Int(&Facts::networkReachability, 0, 2)},
      {"targetFrameRate", Int(&Facts::targetFrameRate, -1, 100000)},
      {"runInBackground", Bool(&Facts::runInBackground)},
      {"sleepTimeout", Int(&Facts::sleepTimeout, -2, 1000000)},
  };
  return table;
}

}  // namespace

const char* SystemLanguageName(SystemLanguage l) {
  // The check keeps a value cast from an arbitrary integer from reading past the name table.
  int i = static_cast<int>(l);
  if (i < 0 || i > static_cast<int>(SystemLanguage::Unknown)) return "Unknown";
  return kLanguageNames[i];
}

int Application::Platform() {
  return F().platform;
}
// The reference points into the shared facts, so its text changes with a later override or Reset;
// copy it to keep the present value.
const std::string& Application::PlatformName() {
  return F().platformName;
}
int Application::PointerWidth() {
  return F().pointerWidth;
}
const std::string& Application::BundleId() {
  return F().bundleId;
}
const std::string& Application::Version() {
  return F().version;
}
const std::string& Application::BuildId() {
  return F().buildId;
}
SystemLanguage Application::DeviceLanguage() {
  return F().deviceLanguage;
}
const std::string& Application::CultureName() {
  return F().cultureName;
}
const std::string& Application::DataPath() {
  return F().dataPath;
}
const std::string& Application::PackagedDataPath() {
  return F().packagedDataPath;
}
const std::string& Application::PersistentDataPath() {
  return F().persistentDataPath;
}
const std::string& Application::TemporaryCachePath() {
  return F().temporaryCachePath;
}
const std::string& Application::OperatingSystem() {
  return F().operatingSystem;
}
const std::string& Application::DeviceModel() {
  return F().deviceModel;
}
bool Application::IsEditor() {
  return F().isEditor;
}
int Application::NetworkReachability() {
  return F().networkReachability;
}

bool Application::IsDesktopPlatform() {
  // Decided by the platform number alone: overriding platformName has no effect here, and the
  // default of 11 gives false.
  int p = F().platform;
  return p == 0 || p == 1 || p == 2 || p == 7;
}

int Application::TargetFrameRate() {
  return F().targetFrameRate;
}
// Stores any value, without the range check that the "targetFrameRate" override applies.
void Application::SetTargetFrameRate(int fps) {
  F().targetFrameRate = fps;
}
int Application::EffectiveFrameRate() {
  // A target of 60 gives 60, while 0 or the default -1 gives 30, so callers may divide by the
  // result.
  return F().targetFrameRate > 0 ? F().targetFrameRate : 30;
}
bool Application::RunInBackground() {
  return F().runInBackground;
}
void Application::SetRunInBackground(bool v) {
  F().runInBackground = v;
}

int Application::SleepTimeout() {
  return F().sleepTimeout;
}
void Application::SetSleepTimeout(int v) {
  // Not range-checked, whereas the text override accepts only -2 to 1000000.
  F().sleepTimeout = v;
}

// The returned id is the only way to remove the handler. Adding the same function twice gives two
// ids and two calls per raise.
Application::HandlerId Application::AddLowMemoryHandler(std::function<void()> handler) {
  HandlerId id = F().nextHandler++;
  F().lowMemoryHandlers.emplace_back(id, std::move(handler));
  return id;
}

bool Application::RemoveLowMemoryHandler(HandlerId id) {
  auto& hs = F().lowMemoryHandlers;
  for (auto it = hs.begin(); it != hs.end(); ++it) {
    if (it->first == id) {
      // Erasing invalidates the iterator, so the loop must end here; ids are distinct, so there is
      // no second match to look for.
      hs.erase(it);
      return true;
    }
  }
  return false;
}

void Application::RaiseLowMemory() {
  // A copy: handlers may add or remove handlers.
  auto handlers = F().lowMemoryHandlers;
  // Because the list was copied, a handler removed during this round still runs, and one added
  // during it waits for the next raise. What a handler captures must therefore outlive the round.
  for (const auto& [id, fn] : handlers) {
    // Caught per handler, so one that throws does not keep the later ones from running.
    try {
      if (fn) fn();
    } catch (const std::exception& e) {
      Log::Error(fmt::format("Low-memory handler threw: {}", e.what()));
    } catch (...) {
      Log::Error("Low-memory handler threw: unknown exception");
    }
  }
}

// Only records the request; whoever runs the main loop has to poll IsQuitRequested. A second call
// replaces the exit code.
void Application::Quit(int exitCode) {
  F().quitRequested = true;
  F().quitExitCode = exitCode;
}
bool Application::IsQuitRequested() {
  return F().quitRequested;
}
// Zero also when no quit was requested, so ask IsQuitRequested first.
int Application::QuitExitCode() {
  return F().quitExitCode;
}
void Application::CancelQuit() {
  F().quitRequested = false;
  F().quitExitCode = 0;
}

// Records a copy of the address and opens nothing. The list keeps duplicates and grows until
// Reset.
void Application::OpenURL(std::string_view url) {
  F().openedUrls.emplace_back(url);
}
const std::vector<std::string>& Application::OpenedURLs() {
  return F().openedUrls;
}
void Application::SetClipboard(std::string_view text) {
  F().clipboard = std::string(text);
}
const std::string& Application::Clipboard() {
  return F().clipboard;
}

// Returns false with a warning for an unknown key or a refused value, and the facts then stay
// unchanged.
bool Application::Set(std::string_view key, std::string_view value) {
  const auto& table = Setters();
  auto it = table.find(key);
  if (it == table.end()) {
    Log::Warning(fmt::format("Application: unknown fact '{}'", key));
    return false;
  }
  if (!it->second(value)) {
    Log::Warning(fmt::format("Application: bad value '{}' for fact '{}'", value, key));
    return false;
  }
  return true;
}

bool Application::SetFromAssignment(std::string_view assignment) {
  // Splits at the first equals sign, so the value may contain more: "version=a=b" stores "a=b".
  // "version=" stores empty text, while "=a" is refused for lack of a key.
  size_t eq = assignment.find('=');
  if (eq == std::string_view::npos || eq == 0) {
    Log::Warning(fmt::format("Application: expected key=value, got '{}'", assignment));
    return false;
  }
  return Set(assignment.substr(0, eq), assignment.substr(eq + 1));
}

// The names come out sorted, because the table is an ordered map.
std::vector<std::string> Application::Keys() {
  std::vector<std::string> keys;
  for (const auto& [k, v] : Setters()) keys.push_back(k);
  return keys;
}

void Application::Reset() {
  // Assigns into the same object, so references handed out earlier stay valid and now show the
  // defaults. Registered handlers are dropped without being called.
  F() = Facts{};
}

}  // namespace host
