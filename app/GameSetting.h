// The start-up settings file "GameSeting.txt" of the packaged data folder.
#pragma once

#include <string>

namespace KVL {

struct GameSettingData {
  std::string appinfo;
  std::string isguide;
  std::string loginchannel;
};

class GameSetting {
 public:
  GameSetting() = default;
  explicit GameSetting(GameSettingData data) : m_data(std::move(data)) {}

  // Address of the version file of the hot update.
  const std::string& AppInfo() const { return m_data.appinfo; }
  // Only "1" turns the tutorial on.
  bool IsGuide() const { return m_data.isguide == "1"; }
  const std::string& GetLoginchannel() const { return m_data.loginchannel; }
  const GameSettingData& Data() const { return m_data; }

  // Parses the file's JSON object; members that are missing or not texts read as empty.
  // False with a reason when the text is not a JSON object.
  static bool Parse(const std::string& text, GameSettingData& out, std::string& reason);
  // Reads the file below the packaged data folder. A missing or malformed file is logged as
  // "error:" + its address and gives empty settings, so start-up goes on.
  static GameSetting Read(const std::string& packagedDataPath);

  static constexpr const char* kFileName = "GameSeting.txt";

 private:
  GameSettingData m_data;
};

}  // namespace KVL
