// Version file reader, device form and version comparison.
#include "update/VersionInfo.h"

#include <pugixml.hpp>

#include <charconv>
#include <cstring>

#include "host/web/WebForm.h"
#include "host/web/WebLog.h"
#include "update/AppInfo.h"
#include "update/UpdateEnv.h"

namespace {

// Turns the server's version file into a VersionInfo, builds the device form for the server and
// compares version texts. The parser matches element names without their namespace prefix and
// picks the package and platform entries that fit UpdateEnv. It fills a copy of the record,
// commits that in one assignment and only then calls the environment's receivers. The version
// check is separate: it takes three texts and reads nothing from the record.
std::string Trim(std::string_view s) {
  const char* ws = " \t\r\n";
  size_t b = s.find_first_not_of(ws);
  if (b == std::string_view::npos) return {};
  size_t e = s.find_last_not_of(ws);
  return std::string(s.substr(b, e - b + 1));
}

std::string_view LocalName(const pugi::xml_node& n) {
  std::string_view name = n.name();
  // "x:Info" and "Info" both give "Info", whatever prefix the document uses.
  size_t colon = name.find(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// The element's own text: its text and CDATA children joined, trimmed.
std::string Text(const pugi::xml_node& n) {
  std::string out;
  for (auto c : n.children())
    if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) out += c.value();
  return Trim(out);
}

// The first match wins. A missing child comes back as a null node, which tests false, and callers
// rely on that to tell absent from empty.
pugi::xml_node Child(const pugi::xml_node& n, std::string_view local) {
  for (auto c : n.children())
    if (c.type() == pugi::node_element && LocalName(c) == local) return c;
  return {};
}

bool Int32(const std::string& text, int32_t& out) {
  int32_t v = 0;
  const char* b = text.data();
  const char* e = b + text.size();
  // from_chars does not accept a leading plus, so it is stepped over: "+7" reads as 7.
  if (b != e && *b == '+') ++b;
  auto r = std::from_chars(b, e, v);
  // The whole text must be used up and fit 32 bits. "7a", an empty text and "3000000000" are
  // refused, and out keeps its old value.
  if (b == e || r.ec != std::errc() || r.ptr != e) return false;
  out = v;
  return true;
}

bool Truth(std::string text, bool& out) {
  // Case is ignored, so "True" counts, but "1" does not.
  for (auto& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
  if (text == "true") return out = true, true;
  if (text == "false") return out = false, true;
  return false;
}

bool Fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

}  // namespace

bool VersionInfo::parse(const std::string& xml, std::string* error) {
  pugi::xml_document doc;
  auto result = doc.load_buffer(xml.data(), xml.size());
  if (!result) return Fail(error, std::string("version file is not XML: ") + result.description());
  pugi::xml_node info = doc.document_element();
  if (LocalName(info) != "Info") return Fail(error, "version file has no Info element");
  if (!info.attribute("VersionLowest") || !info.attribute("VersionHighest"))
    return Fail(error, "Info lacks VersionLowest or VersionHighest");

  // Everything lands in a copy first, so a document that fails halfway changes nothing.
  VersionInfo v = *this;
  // The record's present values are the starting point, so an optional element missing from the
  // document keeps what was there before.
  const UpdateEnv& env = UpdateEnv::Get();
  v.versionlowest = info.attribute("VersionLowest").value();
  v.versionhighest = info.attribute("VersionHighest").value();
  std::vector<std::pair<std::string, std::string>> packageUrls;
  for (auto el : info.children()) {
    if (el.type() != pugi::node_element) continue;
    std::string_view name = LocalName(el);
    if (name == "package") {
      auto attr = el.attribute("name");
      // The bundle id must match exactly. If several packages match, the last one sets the record,
      // while each still adds a pair to packageUrls.
      if (!attr || env.bundleId != attr.value()) continue;
      auto list = Child(el, "ServerListURL"), notice = Child(el, "NoticeURL"),
           community = Child(el, "CommunityURL");
      if (!list || !notice || !community)
        return Fail(error, "package lacks ServerListURL, NoticeURL or CommunityURL");
      auto app = Child(el, "AppURL");
      // An absent AppURL becomes null, even over an earlier address, while an empty element
      // becomes an empty text.
      v.app_url = app ? std::optional<std::string>(Text(app)) : std::nullopt;
      v.serverlist_url = Text(list);
      v.notice_url = Text(notice);
      v.communityurl = Text(community);
      // Without this child the flag stays as it was; with it, only the text "1" switches it on.
      if (auto route = Child(el, "SmartRoute")) v.smartroute = Text(route) == "1";
      packageUrls.emplace_back(v.serverlist_url, v.communityurl);
    } else if (name == "platform") {
      auto attr = el.attribute("name");
      // The tag may stand anywhere in the name, so with the tag "AND" a platform named "IOS,AND"
      // matches as well.
      if (!attr || std::string_view(attr.value()).find(env.platformTag) == std::string_view::npos)
        continue;
      auto res = Child(el, "ResURL"), finger = Child(el, "Finger");
      if (!res || !finger) return Fail(error, "platform lacks ResURL or Finger");
      v.res_url = Text(res);
      v.newfinger = Text(finger);
    } else if (name == "SmartRoute") {
      // The pointers lead into the copy v, so a number stored before a later field fails is
      // dropped together with the copy.
      struct Field {
        const char* child;
        int32_t* value;
      } fields[] = {{"SmartTime", &v.route_smart_time},
                    {"GateTime", &v.route_gate_time},
                    {"GamePort", &v.route_game_port},
                    {"LobbyPort", &v.route_lobby_port}};
      for (const auto& f : fields)
        if (auto c = Child(el, f.child); c && !Int32(Text(c), *f.value))
          return Fail(error, std::string("SmartRoute/") + f.child + " is not a number");
      if (auto c = Child(el, "Server")) v.route_server = Text(c);
    } else if (name == "RecordUserInfoURL") {
      v.writeuserinfo_url = Text(el);
    } else if (name == "PayCreateOrderURL") {
      v.paycreateorder_url = Text(el);
    } else if (name == "LoginTokenURL") {
      v.logintoken_url = Text(el);
    } else if (name == "RedemptionCodeURL") {
      v.redemptioncode_url = Text(el);
    } else if (name == "UploadIDFAURL") {
      v.uploadidfaurl = Text(el);
    } else if (name == "PayShield") {
      if (!Truth(Text(el), v.payshield)) return Fail(error, "PayShield is no truth value");
    }
  }
  *this = std::move(v);
  // The receivers run after the commit: a refused document notifies nobody, and a receiver that
  // looks at this record sees the new values.
  if (env.packageUrls)
    for (const auto& [list, community] : packageUrls) env.packageUrls(list, community);
  if (env.sendgamedata) env.sendgamedata("versioninfoend", "1");
  return true;
}

std::vector<uint8_t> VersionInfo::form() {
  const UpdateEnv& env = UpdateEnv::Get();
  AppInfo& app = AppInfo::Instance();
  host::WebForm f;
  f.AddField("appID", env.bundleId);
  f.AddField("appVersion", env.appVersion);
  f.AddField("platform", env.platformName);
  f.AddField("channel", "");
  f.AddField("os", env.operatingSystem);
  f.AddField("deviceModel", env.deviceModel);
  f.AddField("appType", "1");
  f.AddField("imei", app.Imei());
  f.AddField("idfa", app.Idfa());
  f.AddField("idfv", app.Idfv());
  std::string data = f.Data();
  return {data.begin(), data.end()};
}

std::optional<VersionInfo::Version> VersionInfo::parse_version(const std::string& text) {
  int64_t parts[3] = {0, 0, 0};
  size_t start = 0;
  // start may equal the size, so "1." reaches the check below with an empty second part and is
  // refused instead of being read as 1.0.
  for (int i = 0; i < 3 && start <= text.size(); ++i) {
    size_t end = text.find('.', start);
    if (end == std::string::npos) end = text.size();
    const char* b = text.data() + start;
    const char* e = text.data() + end;
    auto r = std::from_chars(b, e, parts[i]);
    // from_chars accepts a minus sign, hence the test for negative parts; the pointer test refuses
    // trailing characters, as in "1a".
    if (b == e || r.ec != std::errc() || r.ptr != e || parts[i] < 0) return std::nullopt;
    if (end == text.size()) break;
    start = end + 1;
  }
  return Version{parts[0], parts[1], parts[2]};
}

std::optional<VersionInfo::AppCheck> VersionInfo::check_app(const std::string& app,
                                                            const std::string& lowest,
                                                            const std::string& highest) {
  auto a = parse_version(app), l = parse_version(lowest), h = parse_version(highest);
  if (!a || !l || !h) return std::nullopt;
  host::weblog::Info(std::to_string(h->major) + ":" + std::to_string(h->minor) + ":" +
                     std::to_string(h->patch) + ":" + std::to_string(a->major) + ":" +
                     std::to_string(a->minor) + ":" + std::to_string(a->patch));
  // Patch numbers take no part: with highest 1.2.0, application 1.2.9 is in range and 1.3.0 is
  // newer than the content.
  auto below = [](const Version& x, const Version& y) {
    return x.major < y.major || (x.major == y.major && x.minor < y.minor);
  };
  if (below(*a, *l)) return AppCheck::TooOld;
  if (below(*h, *a)) return AppCheck::NewerThanContent;
  return AppCheck::InRange;
}
