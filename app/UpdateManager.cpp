// The application-information exchange of the procedure start path.
#include "app/UpdateManager.h"

#include <pugixml.hpp>

#include <charconv>
#include <stdexcept>

#include "core/QuarnFrameworkEntry.h"
#include "core/ResourceManager.h"
#include "host/system/Application.h"
#include "host/system/Log.h"
#include "update/AppInfo.h"

namespace KVL::Startup {

namespace {

constexpr int kAndroid = 11;
constexpr int kIPhone = 8;
constexpr int kWindowsPlayer = 2;

// Text made only of blanks gives an empty string; the early return also keeps npos out of the
// arithmetic below.
std::string Trim(const std::string& text) {
  const char* blanks = " \t\r\n";
  size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return {};
  size_t last = text.find_last_not_of(blanks);
  return text.substr(first, last - first + 1);
}

// Accepts "true" in any letter case and nothing else: "1", "yes" and " true" with a blank all
// count as false, without an error.
bool IsTrue(std::string_view text) {
  if (text.size() != 4) return false;
  const char* t = "true";
  for (size_t i = 0; i < 4; ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != t[i]) return false;
  return true;
}

// Throws only when the attribute is absent; an empty value passes and is left to the caller to
// judge. ParseGameInitInfo catches the exception.
pugi::xml_attribute Required(pugi::xml_node node, const char* name) {
  pugi::xml_attribute a = node.attribute(name);
  if (!a) throw std::runtime_error(std::string("attribute \"") + name + "\" is missing");
  return a;
}

int Number(pugi::xml_node node, const char* name) {
  std::string text = Trim(Required(node, name).value());
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole trimmed text must be one int. For "12a" the parser stops at the "a", so end falls
  // short and the value is refused; a number beyond the int range is reported through ec. A
  // leading minus is accepted, a leading plus is not.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size())
    throw std::runtime_error(std::string("attribute \"") + name + "\" is no number");
  return value;
}

// Versions name package files, so they may hold nothing that walks out of a folder.
bool IsFileSafeVersion(const std::string& version) {
  // An empty version is refused as well, since it would leave the package file without a name. The
  // loop then allows only letters, digits, dot, underscore and hyphen, which excludes path
  // separators.
  if (version.empty() || version.find("..") != std::string::npos) return false;
  for (char c : version)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_' && c != '-')
      return false;
  return true;
}

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    size_t dot = text.find('.', start);
    // For the last part dot is npos, so the length is larger than what remains and substr takes
    // the rest. An empty text gives one empty part, and "1." gives "1" and an empty part.
    parts.push_back(text.substr(start, dot - start));
    if (dot == std::string::npos) return parts;
    start = dot + 1;
  }
}

bool AllDigits(const std::string& s) {
  // Without this test the loop would accept an empty part as a number.
  if (s.empty()) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// Negative, zero or positive as a sorts before, with or after b.
int ComparePart(const std::string& a, const std::string& b) {
  // Numbers are compared as strings of digits, so a part too long for an integer type cannot
  // overflow.
  if (AllDigits(a) && AllDigits(b)) {
    // Leading zeros are dropped, making "007" equal to "7". A part of zeros only finds no other
    // digit, so min turns npos into the size and an empty string remains; "0" and "00" are
    // therefore equal.
    std::string x = a.substr(std::min(a.find_first_not_of('0'), a.size()));
    std::string y = b.substr(std::min(b.find_first_not_of('0'), b.size()));
    // Without leading zeros the longer number is the larger one: "10" beats "9", although plain
    // text order would say the opposite.
    if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
    return x.compare(y);
  }
  return a.compare(b);
}

}  // namespace

UpdateManager& UpdateManager::Instance() {
  static UpdateManager instance;
  return instance;
}

bool UpdateManager::UpdatesThisPlatform(bool testUpdate) {
  int platform = host::Application::Platform();
  return platform == kAndroid || platform == kIPhone || platform == kWindowsPlayer || testUpdate;
}

// Has to run before the request is built and the versions are compared: both use curAppVersion,
// which otherwise still holds its default "0.0.0".
void UpdateManager::ParseURIConfig(const std::string& url) {
  AppInfo_URL = url;
  updateState = UpdateState::Init;
  curAppVersion = host::Application::Version();
}

host::WebForm UpdateManager::GetAppInitPostData() const {
  host::WebForm form;
  form.AddField("appID", host::Application::BundleId());
  form.AddField("appVersion", curAppVersion);
  form.AddField("platform", host::Application::PlatformName());
  form.AddField("channel", "");
  form.AddField("os", host::Application::OperatingSystem());
  form.AddField("deviceModel", host::Application::DeviceModel());
  form.AddField("appType", std::to_string(static_cast<int>(appType)));
  ::AppInfo& device = ::AppInfo::Instance();
  form.AddField("imei", device.Imei());
  form.AddField("idfa", device.Idfa());
  form.AddField("idfv", device.Idfv());
  return form;
}

bool UpdateManager::ParseGameInitInfo(const std::string& xml) {
  // All values are written into a copy that replaces this object only after the whole reply was
  // read. An exception halfway, such as a bad number in a late element, therefore leaves the
  // earlier facts untouched.
  UpdateManager next = *this;
  try {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size()))
      throw std::runtime_error("the reply is no XML document");
    pugi::xml_node info = document.child("Info");
    if (!info) throw std::runtime_error("the reply has no \"Info\" element");
    next.newAppVersion = Required(info, "AppVersion").value();
    // Checked here because DownloadPackage and OnPackageDownloaded build local file names from
    // this version.
    if (!IsFileSafeVersion(next.newAppVersion))
      throw std::runtime_error("the version \"" + next.newAppVersion + "\" is not allowed");
    next.ForceUpdateApp = IsTrue(Required(info, "ForceUpdateApp").value());
    // Only Android replies need the package attributes; on other platforms they may be missing and
    // the fields keep their former values.
    if (host::Application::Platform() == kAndroid) {
      next.newApkHashCode = Number(info, "ApkHashCode");
      next.newApkLength = Number(info, "ApkLength");
      next.newApkPatchHashCode = Number(info, "ApkPatchHashCode");
      next.newApkPatchLength = Number(info, "ApkPatchLength");
      next.GotoTheURL = IsTrue(Required(info, "GotoTheURL").value());
      next.IsFullApk = IsTrue(Required(info, "IsFullApk").value());
    }
    // Pairs each element name with the member it fills, so a further address needs only one more
    // row.
    std::pair<const char*, std::string UpdateManager::*> addresses[] = {
        {"ServerListURL", &UpdateManager::ServerListURL},
        {"CommunityURL", &UpdateManager::communityurl},
        {"ResURL", &UpdateManager::ResURL},
        {"AppURL", &UpdateManager::AppURL},
        {"UpdateImgURL", &UpdateManager::UpdateImgURL},
        {"NoticeURL", &UpdateManager::NoticeURL},
        {"RecordUserInfoURL", &UpdateManager::RecordUserInfoURL},
        {"PayCreateOrderURL", &UpdateManager::PayCreateOrderURL},
        {"PayVerifyOrderURL", &UpdateManager::PayVerifyOrderURL},
    };
    // Child elements are optional: a missing one keeps the former value, and an unknown one is
    // ignored. If an address element occurs twice, the later one wins.
    for (pugi::xml_node child : info.children()) {
      std::string_view name = child.name();
      if (name == "ResourceVersionInfo") {
        // Once this element is present, all five of its attributes are required, and one that is
        // missing or no number rejects the whole reply.
        next.newResVersion = Number(child, "Version");
        next.newResLength = Number(child, "Length");
        next.newResHashCode = Number(child, "HashCode");
        next.newResZipLength = Number(child, "ZipLength");
        next.newResZipHashCode = Number(child, "ZipHashCode");
      } else if (name == "Desc") {
        // The copy still holds the pictures of an earlier reply, which a new description must
        // replace rather than extend.
        next.UpdateImages.clear();
        for (pugi::xml_node item : child.children()) {
          if (std::string_view(item.name()) == "Text")
            next.UpdateDesc = Trim(item.text().get());
          else if (std::string_view(item.name()) == "Img")
            next.UpdateImages.push_back(Trim(item.text().get()));
        }
      } else {
        for (auto& [element, field] : addresses)
          if (name == element) next.*field = Trim(child.text().get());
      }
    }
  } catch (const std::exception& e) {
    host::Log::Error(std::string("application information from ") + AppInfo_URL +
                     " cannot be used: " + e.what());
    return false;
  }
  *this = std::move(next);
  return true;
}

// For 1.10 against 1.9.3 the first parts are equal, then 10 against 9 decides and the answer is
// true. For 1.2 against 1.2.0 the missing part becomes "0", no part differs and the answer is
// false.
bool UpdateManager::IsAppNeedUpdate() const {
  std::vector<std::string> newer = Split(newAppVersion);
  std::vector<std::string> current = Split(curAppVersion);
  size_t count = std::max(newer.size(), current.size());
  for (size_t i = 0; i < count; ++i) {
    std::string a = i < newer.size() ? newer[i] : "0";
    std::string b = i < current.size() ? current[i] : "0";
    int order = ComparePart(a, b);
    if (order != 0) return order > 0;
  }
  return false;
}

int UpdateManager::CheckVersionList() {
  auto resources =
      QuarnFramework::QuarnFrameworkEntry::GetModule<QuarnFramework::Resource::IResourceManager>();
  // Without a resource module the answer is the same 0 that stands for nothing to update, so
  // callers cannot tell the two apart.
  if (!resources) return 0;
  return static_cast<int>(resources->CheckVersionList(newResVersion));
}

}  // namespace KVL::Startup
