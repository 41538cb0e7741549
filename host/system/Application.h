// Facts about the running application and device, settable for tests and the client's --set.
//
// Every fact has a key for Set("key", "value"); the defaults describe a 64-bit Android build:
//
//   key                  default              meaning
//   platform             11                   engine platform code (0 macOS editor, 1 macOS
//                                             player, 2 Windows player, 7 Windows editor,
//                                             8 iPhone, 11 Android)
//   platformName         Android              the platform's name in texts and forms
//   pointerWidth         8                    bytes per pointer on the device (4 or 8)
//   bundleId             com.kvl.client       application bundle identifier
//   version              1.0.0                application version
//   buildId              00000000-0000-0000-0000-000000000000   unique id of this build
//   deviceLanguage       10                   system language number (0..42, 10 English) or
//                                             its name ("English", "ChineseSimplified")
//   cultureName          en-US                current culture name
//   dataPath             .                    application data folder
//   packagedDataPath     data                 read-only packaged data folder
//   persistentDataPath   persistent           read-write data folder
//   temporaryCachePath   cache                scratch folder
//   operatingSystem      Android OS 13 / API-33   operating-system description
//   deviceModel          headless             device model
//   isEditor             false                running inside the editor
//   networkReachability  2                    0 none, 1 mobile data, 2 local network
//   targetFrameRate      -1                   frames per second asked for; <= 0 means the
//                                             platform default (30)
//   runInBackground      false                keep running without focus
//   sleepTimeout         -2                   screen sleep: -1 never, -2 the system setting,
//                                             else seconds
//
// Open-URL and clipboard calls are recorded, not performed. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// The engine's numbering of system languages; 43 (Malay) is the game's own addition and is
// never produced by the engine.
enum class SystemLanguage {
  Afrikaans = 0,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  ChineseSimplified,
  ChineseTraditional,
  Unknown = 42
};

const char* SystemLanguageName(SystemLanguage l);

class Application {
 public:
  static int Platform();
  static const std::string& PlatformName();
  static int PointerWidth();
  static const std::string& BundleId();
  static const std::string& Version();
  static const std::string& BuildId();
  static SystemLanguage DeviceLanguage();
  static const std::string& CultureName();
  static const std::string& DataPath();
  static const std::string& PackagedDataPath();
  static const std::string& PersistentDataPath();
  static const std::string& TemporaryCachePath();
  static const std::string& OperatingSystem();
  static const std::string& DeviceModel();
  static bool IsEditor();
  static int NetworkReachability();
  // Desktop platforms use mouse and wheel, all others touches.
  static bool IsDesktopPlatform();

  static int TargetFrameRate();
  static void SetTargetFrameRate(int fps);
  // The rate paced frames run at: TargetFrameRate(), or 30 when that is <= 0.
  static int EffectiveFrameRate();
  static bool RunInBackground();
  static void SetRunInBackground(bool v);
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSleepSetting = -2;
  static int SleepTimeout();
  static void SetSleepTimeout(int v);

  // The device's low-memory notice: handlers run, in the order added, when it is raised.
  using HandlerId = uint64_t;
  static HandlerId AddLowMemoryHandler(std::function<void()> handler);
  static bool RemoveLowMemoryHandler(HandlerId id);
  // Raises the notice (the device stand-in and tests); a throwing handler is logged.
  static void RaiseLowMemory();

  // Asks the frame loop to stop after the current frame.
  static void Quit(int exitCode = 0);
  static bool IsQuitRequested();
  static int QuitExitCode();
  // Clears a quit request (the client starting over, tests).
  static void CancelQuit();

  // Recorded: the addresses asked for, in order.
  static void OpenURL(std::string_view url);
  static const std::vector<std::string>& OpenedURLs();
  static void SetClipboard(std::string_view text);
  static const std::string& Clipboard();

  // Overrides one fact by key (see the table above). Unknown keys and values that do not
  // parse are refused with a warning and leave the fact unchanged.
  static bool Set(std::string_view key, std::string_view value);
  // "key=value"; the form kvl-client's --set passes.
  static bool SetFromAssignment(std::string_view assignment);
  static std::vector<std::string> Keys();
  // Back to the defaults, clearing recorded calls and a quit request.
  static void Reset();
};

}  // namespace host
