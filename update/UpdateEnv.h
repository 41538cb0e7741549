// What the update path takes from the application: its facts, the settings store and the
// notices it sends out. The root object wires these; tests and tools set them directly.
#pragma once

#include <functional>
#include <map>
#include <string>

class VersionInfo;

struct UpdateEnv {
  std::string bundleId = "com.quarn.kvl";
  std::string appVersion = "1.0.0";
  std::string platformName = "Android";  // the engine's name of the running platform
  std::string platformTag = "AND";       // GameMain.GetPlatform
  std::string operatingSystem;
  std::string deviceModel;
  std::string buildId;
  std::string packagedDataPath;    // read-only application data
  std::string persistentDataPath;  // read-write data folder

  std::function<std::string()> loginChannel;
  // Settings store texts; empty text when a key is absent.
  std::function<std::string(const std::string& key)> getString;
  std::function<void(const std::string& key, const std::string& value)> setString;
  // SDKProxy.sendgamedata (type, data).
  std::function<void(const std::string& type, const std::string& data)> sendgamedata;
  // Copies of a taken package's server-list and community addresses for the start-up manager.
  std::function<void(const std::string& serverList, const std::string& community)> packageUrls;
  // GameMain.VERSION.
  std::function<VersionInfo*()> version;

  static UpdateEnv& Get();
  // Back to the defaults: an in-memory settings store and no receivers.
  static void Reset();

  std::string LoginChannel() const { return loginChannel ? loginChannel() : std::string(); }

 private:
  std::map<std::string, std::string> m_memoryStore;
};
