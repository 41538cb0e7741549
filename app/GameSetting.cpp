// Reading of the start-up settings file.
#include "app/GameSetting.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/UtilityPath.h"
#include "host/system/Log.h"

namespace KVL {

namespace {

// The file is a few hundred bytes; anything far larger is not a settings file.
constexpr std::uintmax_t kMaxBytes = 1 << 20;

// A missing member and one of another type both read as empty: "isguide": "1" gives "1", but
// "isguide": 1 gives an empty string.
std::string Member(const nlohmann::json& j, const char* name) {
  auto it = j.find(name);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

// On failure out is left untouched and reason is set. The false argument makes the parser return a
// discarded value instead of throwing.
bool GameSetting::Parse(const std::string& text, GameSettingData& out, std::string& reason) {
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    reason = "not valid JSON";
    return false;
  }
  if (!j.is_object()) {
    reason = "not a JSON object";
    return false;
  }
  out.appinfo = Member(j, "appinfo");
  out.isguide = Member(j, "isguide");
  out.loginchannel = Member(j, "loginchannel");
  return true;
}

GameSetting GameSetting::Read(const std::string& packagedDataPath) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path file = fs::absolute(fs::path(packagedDataPath) / kFileName, ec);
  // The address serves only the log messages; the file is opened through its path.
  std::string address =
      QuarnFramework::Utility::Path::GetRemotePath({file.string()}).value_or(file.string());
  auto size = fs::file_size(file, ec);
  // The limit is inclusive: 1,048,576 bytes pass and one more fails. A failed fs::absolute yields
  // an empty path, so file_size reports that error too.
  if (ec || size > kMaxBytes) {
    host::Log::Error("error:" + address);
    return GameSetting();
  }
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // This catches a file that could not be opened. An empty file passes and is rejected by Parse as
  // invalid JSON.
  if (!in) {
    host::Log::Error("error:" + address);
    return GameSetting();
  }
  GameSettingData data;
  std::string reason;
  if (!Parse(text.str(), data, reason)) {
    host::Log::Error("error:" + address + " (" + reason + ")");
    return GameSetting();
  }
  return GameSetting(std::move(data));
}

}  // namespace KVL
