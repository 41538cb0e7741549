// The parsed version file: application version bounds, content version, service addresses.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class VersionInfo {
 public:
  std::string versionnow;
  std::string versionlowest;
  std::string versionhighest;
  std::optional<std::string> oldfinger = std::string();  // null: no installed fingerprint
  std::string newfinger;
  std::string res_url;
  std::optional<std::string> app_url = std::string();  // null: the package names none
  std::string serverlist_url;
  std::string writeuserinfo_url;
  std::string paycreateorder_url;
  std::string payverifyorder_url;
  std::string logintoken_url;
  std::string notice_url;
  std::string redemptioncode_url;
  std::string uploadidfaurl;
  std::string communityurl;
  bool payshield = false;
  bool smartroute = false;
  int32_t route_smart_time = 500;
  int32_t route_gate_time = 1000;
  int32_t route_game_port = 0;
  int32_t route_lobby_port = 0;
  std::string route_server;

  // Reads the document into this record and reports "versioninfoend" to the platform. A
  // document that cannot be used (bad XML, a taken element without a required child, a
  // non-numeric route value, a PayShield that is no truth value) changes nothing at all,
  // reports nothing and returns false with the reason.
  bool parse(const std::string& xml, std::string* error = nullptr);

  // The URL-encoded device form of the application-information request.
  static std::vector<uint8_t> form();

  // (major, minor, patch) of a version text: split at ".", missing parts 0, parts after the
  // third ignored; nothing when one of the first three is not a decimal number.
  struct Version {
    int64_t major = 0, minor = 0, patch = 0;
  };
  static std::optional<Version> parse_version(const std::string& text);

  // The check of the hot update; only major and minor decide. Logs the line
  // "hM:hm:hp:aM:am:ap" (highest, then application) at info level; nothing when a text does
  // not parse.
  enum class AppCheck { TooOld, NewerThanContent, InRange };
  static std::optional<AppCheck> check_app(const std::string& app, const std::string& lowest,
                                           const std::string& highest);
};
