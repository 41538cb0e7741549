// Description pictures and the application package of the start-up update window.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/StartupUpdate.h"
#include "core/UtilityConverter.h"
#include "core/UtilityText.h"
#include "core/UtilityVerifier.h"
#include "core/runtime/DownloadComponent.h"
#include "core/runtime/EventComponent.h"
#include "core/runtime/GameEntry.h"
#include "host/content/Assets.h"
#include "host/object/GameObject.h"
#include "host/system/Application.h"
#include "host/system/Log.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "host/ui/Text.h"
#include "host/web/WebForm.h"
#include "update/AppInfo.h"

namespace KVL::Startup {

using namespace HostQuarnFramework::Runtime;
using QuarnFramework::Utility::Text;
namespace fs = std::filesystem;

namespace {

// The same platform number is tested in UpdateManager.cpp when the reply is parsed, so the two
// constants must stay equal: the package fields are read there, and the package is installed here,
// only on a match.
constexpr int kAndroid = 11;
constexpr const char* kBadPackageTip = "更新应用异常，文件HashCode异常，请清理缓存，稍后再试";

// Tells which download an event belongs to. The pointer form of any_cast gives null for an empty
// value or another type instead of throwing, so tags of foreign downloads simply do not match. The
// tag has to be stored as a std::string, which is why the AddDownload calls wrap the key; a bare
// const char* would never match.
bool IsUserData(const std::any& userData, const char* key) {
  const auto* text = std::any_cast<std::string>(&userData);
  return text && *text == key;
}

// Picture names come from the server and become file names: only a plain name is taken.
bool IsPlainFileName(const std::string& name) {
  // The names "." and ".." hold no separator, so the loop below would let them through although
  // they stand for folders. 255 is the usual limit for one file name.
  if (name.empty() || name == "." || name == ".." || name.size() > 255) return false;
  // Read as unsigned, the bytes of a UTF-8 name are 0x80 and above; as signed char they could be
  // negative and fail the control character test.
  for (unsigned char c : name)
    if (c == '/' || c == '\\' || c == ':' || c < 0x20) return false;
  return true;
}

std::string Persistent(const std::string& name) {
  return (fs::path(host::Application::PersistentDataPath()) / name).string();
}

UpdateManager& Manager() {
  return UpdateManager::Instance();
}

}  // namespace

void Update::SubscribeDownloads(bool subscribe) {
  // Repeated calls with the same value do nothing, so handlers are never added twice, nor removed
  // without having been added.
  if (subscribe == m_downloadsSubscribed) return;
  m_downloadsSubscribed = subscribe;
  // The direction is chosen once and the four lines below serve both, so an event added here is
  // also removed on the way out.
  auto apply = subscribe ? &EventComponent::SubscribeThroughModule
                         : &EventComponent::UnsubscribeThroughModule;
  apply(DownloadStartEventArgs::EventId(), Handler::Bind(this, &Update::OnDownloadStart));
  apply(DownloadUpdateEventArgs::EventId(), Handler::Bind(this, &Update::OnDownloadUpdate));
  apply(DownloadSuccessEventArgs::EventId(), Handler::Bind(this, &Update::OnDownloadSuccess));
  apply(DownloadFailureEventArgs::EventId(), Handler::Bind(this, &Update::OnDownloadFailure));
}

// Fills the window with the description and queues its pictures. This happens once per window: the
// flag is set first, so coming back after a failed package does not queue the pictures again. The
// arrows stay hidden until OnDownloadSuccess receives the first picture.
void Update::ShowUpdateInfo() {
  if (hasShowUpdateInfo) return;
  hasShowUpdateInfo = true;
  if (leftBtn) leftBtn->GetGameObject()->SetActive(false);
  if (rightBtn) rightBtn->GetGameObject()->SetActive(false);
  if (updateDescText) {
    updateDescText->text = Manager().UpdateDesc;
    updateDescText->GetGameObject()->SetActive(true);
  }
  if (showImage) showImage->GetGameObject()->SetActive(false);
  // Position 0 is the text and positions 1 to count are the pictures. With two pictures, right
  // from 2 gives 3, which is above the count and wraps to 0, while left from 0 wraps to 2. The
  // count is read at each tap because pictures still arrive while the window is open.
  OnClick(rightBtn, [this] {
    int count = static_cast<int>(updateImages.size());
    ShowImageAt(curShowIndex + 1 > count ? 0 : curShowIndex + 1);
  });
  OnClick(leftBtn, [this] {
    int count = static_cast<int>(updateImages.size());
    ShowImageAt(curShowIndex - 1 < 0 ? count : curShowIndex - 1);
  });
  auto downloads = GameEntry::GetComponent<DownloadComponent>();
  if (!downloads) return;
  for (const std::string& name : Manager().UpdateImages) {
    if (!IsPlainFileName(name)) {
      host::Log::Warning("update picture \"" + name + "\" is no plain file name; skipped");
      continue;
    }
    // The try block is inside the loop, so a picture that cannot be queued is logged and the rest
    // are still requested.
    try {
      // Only the address gets the escaped name; the local file keeps the plain one. The tag leads
      // the finished download to the picture branch of OnDownloadSuccess.
      downloads->AddDownload(
          Persistent(name),
          Text::Format("{0}/{1}", Manager().UpdateImgURL, host::WebForm::Escape(name)),
          std::any(std::string(UPDATE_IMG_KEY)));
    } catch (const std::exception& e) {
      host::Log::Error(std::string("update picture cannot be fetched: ") + e.what());
    }
  }
}

// A null button is skipped, so callers can pass a field that was never assigned.
void Update::OnClick(const std::shared_ptr<host::Button>& button, std::function<void()> action) {
  if (button) button->onClick.SetListener(std::move(action));
}

// The index must lie between 0 and the number of downloaded pictures. Pictures are counted from 1,
// hence the index - 1 in the lookups below.
void Update::ShowImageAt(int index) {
  curShowIndex = index;
  bool text = index == 0;
  if (updateDescText) updateDescText->GetGameObject()->SetActive(text);
  if (!showImage) return;
  showImage->GetGameObject()->SetActive(!text);
  if (text) return;
  // Cleared before the file is opened, so an unreadable file leaves an empty picture instead of
  // the previous one.
  showImage->texture = nullptr;
  std::ifstream in(updateImages[index - 1], std::ios::binary);
  if (!in) return;
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  showImage->texture = host::Texture2D::FromEncodedBytes(updateImages[index - 1], bytes);
}

void Update::DownloadPackage() {
  UpdateManager& m = Manager();
  SetSlider(0);
  // The download handlers divide by this length, so it is set before the download is queued.
  UpdateAppPatchTotalLength = m.newApkPatchLength;
  // Going from 1.1.0 to 1.2.0, a full package is saved as "1.2.0.apk" and a patch as
  // "1.1.0_1.2.0.apk.patch".
  apkDownLoadPath =
      Persistent(m.IsFullApk ? Text::Format("{0}.apk", m.newAppVersion)
                             : Text::Format("{0}_{1}.apk.patch", m.curAppVersion, m.newAppVersion));
  // An installed package runs as the application: it, and the reply that names it and its
  // checksum, may only come over authenticated lines.
  bool secure = m.AppURL.rfind("https://", 0) == 0 && m.AppInfo_URL.rfind("https://", 0) == 0;
  // The prefix test is case-sensitive and covers both addresses. A refusal offers the same retry
  // as a failed download, and AppUpdateStep leads back into the update.
  if (RequireSecurePackageAddress && !secure) {
    host::Log::Error("application package " + m.AppURL + " named by " + m.AppInfo_URL +
                     " is not fetched: both must be https");
    ShowTips(m.localization.GetString("Update.TipsLabel5"), [this] { AppUpdateStep(); });
    return;
  }
  auto downloads = GameEntry::GetComponent<DownloadComponent>();
  try {
    // Thrown inside the try block so that a missing component ends in the same log and retry tip
    // as a refused download.
    if (!downloads) throw std::runtime_error("no download component");
    downloads->AddDownload(apkDownLoadPath, m.AppURL, std::any(std::string(APP_DOWNLOAD_APK)));
  } catch (const std::exception& e) {
    host::Log::Error(std::string("application package cannot be fetched: ") + e.what());
    ShowTips(m.localization.GetString("Update.TipsLabel5"), [this] { AppUpdateStep(); });
  }
}

// Checks the finished file before anything is installed. Without a checksum, or with one that
// differs from the server's, the user gets a tip whose retry runs AppUpdateStep.
void Update::OnPackageDownloaded(const std::string& path) {
  UpdateManager& m = Manager();
  auto crc = QuarnFramework::Utility::Verifier::GetCrc32(path);
  int hash = crc ? QuarnFramework::Utility::Converter::GetInt32(*crc) : 0;
  // The missing checksum is tested on its own because hash is then 0, which would pass if the
  // server's number were 0 too.
  if (!crc || hash != m.newApkPatchHashCode) {
    ShowTips(kBadPackageTip, [this] { AppUpdateStep(); });
    return;
  }
  if (host::Application::Platform() != kAndroid) return;
  ::AppInfo& device = ::AppInfo::Instance();
  if (m.IsFullApk) {
    device.InstallApk(path);
    return;
  }
  std::string target = Persistent(m.newAppVersion + ".apk");
  // The patch is applied to the file at DataPath and the result goes to target, following the
  // usual bspatch order of old file, new file, patch. Only a result of 0 leads to the
  // installation.
  if (device.bspatch(host::Application::DataPath(), target, path) == 0) device.InstallApk(target);
}

void Update::OnDownloadStart(const QuarnFramework::Sender&,
                             const QuarnFramework::Event::QuarnEventArgs& e) {
  const auto& args = static_cast<const DownloadStartEventArgs&>(e);
  if (!IsUserData(args.UserData, APP_DOWNLOAD_APK)) return;
  CurUpdateAppPatchLength = args.CurrentLength;
  // Both lengths are cast to float since an integer division would give 0 until the end: 250 of
  // 1000 bytes sets 0.25. A total of 0 or less shows an empty bar instead of dividing.
  SetSlider(UpdateAppPatchTotalLength > 0 ? static_cast<float>(args.CurrentLength) /
                                                static_cast<float>(UpdateAppPatchTotalLength)
                                          : 0);
}

void Update::OnDownloadUpdate(const QuarnFramework::Sender&,
                              const QuarnFramework::Event::QuarnEventArgs& e) {
  const auto& args = static_cast<const DownloadUpdateEventArgs&>(e);
  if (!IsUserData(args.UserData, APP_DOWNLOAD_APK)) return;
  CurUpdateAppPatchLength = args.CurrentLength;
  SetSlider(UpdateAppPatchTotalLength > 0 ? static_cast<float>(args.CurrentLength) /
                                                static_cast<float>(UpdateAppPatchTotalLength)
                                          : 0);
}

void Update::OnDownloadSuccess(const QuarnFramework::Sender&,
                               const QuarnFramework::Event::QuarnEventArgs& e) {
  const auto& args = static_cast<const DownloadSuccessEventArgs&>(e);
  if (IsUserData(args.UserData, UPDATE_IMG_KEY)) {
    updateImages.push_back(args.DownloadPath);
    // The first picture makes paging useful, so the arrows appear now. The shown position is left
    // alone, and the user keeps reading the text until a tap.
    if (updateImages.size() == 1) {
      if (leftBtn) leftBtn->GetGameObject()->SetActive(true);
      if (rightBtn) rightBtn->GetGameObject()->SetActive(true);
    }
  } else if (IsUserData(args.UserData, APP_DOWNLOAD_APK)) {
    OnPackageDownloaded(args.DownloadPath);
  }
}

void Update::OnDownloadFailure(const QuarnFramework::Sender&,
                               const QuarnFramework::Event::QuarnEventArgs& e) {
  const auto& args = static_cast<const DownloadFailureEventArgs&>(e);
  // A failed picture is passed over silently: it never enters updateImages, so paging does not
  // meet it. Only the package brings up the retry tip.
  if (!IsUserData(args.UserData, APP_DOWNLOAD_APK)) return;
  ShowTips(Manager().localization.GetString("Update.TipsLabel5"), [this] { AppUpdateStep(); });
}

}  // namespace KVL::Startup
