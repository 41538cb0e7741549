// The update window of the procedure start path: asks the application-information server
// whether the application must be updated, offers the update, then hands over to the scripts.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/UpdateManager.h"
#include "core/EventHandler.h"
#include "core/IEventManager.h"
#include "host/object/ScriptComponent.h"

namespace host {
class Button;
class GameObject;
class RawImage;
class Text;
}  // namespace host

namespace KVL::Startup {

class Update : public host::ScriptComponent {
  HOST_CLASS(Update, host::ScriptComponent, "KVL.Startup.Update")

 public:
  using State = UpdateManager::UpdateState;

  static constexpr const char* APP_DOWNLOAD_APK = "appDownloadApk";
  static constexpr const char* UPDATE_IMG_KEY = "Update_Image";
  static constexpr const char* APP_UPDATE_KEY = "appUpdateInfo";

  // A package that is installed, and the application information naming it, must come over
  // authenticated connections; tests against a loopback server turn this off.
  static inline bool RequireSecurePackageAddress = true;

  // A tap on the window (the hand-over once resources were updated).
  void Tap();

  // Notices of the resource module's check and update in updatable mode.
  void OnResourceCheckComplete(int updateCount, int updateTotalZipLength);
  void OnResourceUpdateStart(const std::string& name, int currentLength, int zipLength);
  void OnResourceUpdateChanged(const std::string& name, int currentLength);
  void OnResourceUpdateSuccess(const std::string& name, int zipLength);
  void OnResourceUpdateFailure(const std::string& downloadUri, const std::string& name,
                               const std::string& errorMessage, int retryCount,
                               int totalRetryCount);
  void OnResourceUpdateAllComplete();

  std::string apkDownLoadPath;
  int UpdateAppPatchTotalLength = 1;
  int CurUpdateAppPatchLength = 0;
  std::vector<std::string> updateImages;
  int curShowIndex = 0;
  bool hasShowUpdateInfo = false;
  bool needUpdateRes = false;
  int UpdateTotalZipLength = 0;
  int CurUpdateZipLength = 0;
  int resTotalUpdateCount = 0;
  int resSuccessUpdateCount = 0;
  int resFailUpdateCount = 0;

  std::shared_ptr<host::GameObject> slider;
  float sliderValue = 0;  // the bar's value, 0 to 1, also set on the slider of `slider`
  std::shared_ptr<host::Button> updateBtn, cancelBtn, leftBtn, rightBtn, tipsRetryBtn;
  std::shared_ptr<host::Text> updateDescText, updateInfoText, tipsText;
  std::shared_ptr<host::GameObject> updateDescObj, tipsObj;
  std::shared_ptr<host::RawImage> showImage;

  static void DeclareFields(host::FieldBuilder<Update>& f);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  using Handler = QuarnFramework::Event::QuarnEventHandler;

  void LocalizeTexts();
  void RequestAppInfo();
  void SendAppInfoRequest();
  void OnWebRequestSuccess(const QuarnFramework::Sender&,
                           const QuarnFramework::Event::QuarnEventArgs& e);
  void OnWebRequestFailure(const QuarnFramework::Sender&,
                           const QuarnFramework::Event::QuarnEventArgs& e);
  void OnAppInfo();
  void AppUpdateStep();
  void VersionListStep();
  void ResourceCheckStep();
  void SetState(State state);
  void RunState();
  void ShowStatus(const char* key);
  void OnUpdateRes();
  void OnUpdateApp();
  void OnFinish();
  void ShowUpdateInfo();
  void ShowImageAt(int index);
  void DownloadPackage();
  void OnPackageDownloaded(const std::string& path);
  void ShowTips(const std::string& text, std::function<void()> retry);
  void HandOver();
  void SetSlider(float value);
  // Each button runs only the action given to it last.
  static void OnClick(const std::shared_ptr<host::Button>& button, std::function<void()> action);

  void OnDownloadStart(const QuarnFramework::Sender&,
                       const QuarnFramework::Event::QuarnEventArgs& e);
  void OnDownloadUpdate(const QuarnFramework::Sender&,
                        const QuarnFramework::Event::QuarnEventArgs& e);
  void OnDownloadSuccess(const QuarnFramework::Sender&,
                         const QuarnFramework::Event::QuarnEventArgs& e);
  void OnDownloadFailure(const QuarnFramework::Sender&,
                         const QuarnFramework::Event::QuarnEventArgs& e);
  void SubscribeDownloads(bool subscribe);

  struct ResourceDownload {
    std::string name;
    int curLength = 0;
    int zipLength = 0;
  };
  void ResourceUpdateStep();
  void ShowResourceProgress();

  std::map<std::string, ResourceDownload> resDownLoadDic;
  bool m_resourceNoticesOn = false;
  std::map<State, std::function<void()>> stateDic;
  std::function<void()> m_tapAction;
  bool m_downloadsSubscribed = false;
};

}  // namespace KVL::Startup
