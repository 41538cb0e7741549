// The resource check and update steps of the start-up update window (updatable mode).
#include "app/StartupUpdate.h"
#include "core/UtilityText.h"
#include "host/system/Log.h"
#include "host/ui/Text.h"

namespace KVL::Startup {

// Decides where the start path goes after the check. With nothing to update it moves straight to
// the application step; otherwise it stores the totals that the progress bar and the failure count
// rely on, then starts the resource step.
void Update::OnResourceCheckComplete(int updateCount, int updateTotalZipLength) {
  if (updateCount <= 0) {
    AppUpdateStep();
    return;
  }
  needUpdateRes = true;
  UpdateTotalZipLength = updateTotalZipLength;
  CurUpdateZipLength = 0;
  SetSlider(0);
  resTotalUpdateCount = updateCount;
  ResourceUpdateStep();
}

void Update::ResourceUpdateStep() {
  SetState(State::UpdateRes);
  // Raised before the update is requested, because the notice handlers below return at once while
  // it is down.
  m_resourceNoticesOn = true;
  UpdateManager::Instance().UpdateResources();
}

void Update::OnResourceUpdateStart(const std::string& name, int currentLength, int zipLength) {
  if (!m_resourceNoticesOn) return;
  if (updateInfoText)
    updateInfoText->text = QuarnFramework::Utility::Text::Format(
        UpdateManager::Instance().localization.GetString("Update.TipsLabel9"),
        resSuccessUpdateCount + 1, resTotalUpdateCount);
  // A second start notice for a name keeps the existing entry, so the length already counted for
  // it is not lost.
  resDownLoadDic.try_emplace(name, ResourceDownload{name, currentLength, zipLength});
}

void Update::OnResourceUpdateChanged(const std::string& name, int currentLength) {
  if (!m_resourceNoticesOn) return;
  auto it = resDownLoadDic.find(name);
  if (it == resDownLoadDic.end()) return;
  // Notices carry the length reached so far, not the growth. Going from 300 to 500 adds 200, and a
  // download that falls back subtracts.
  CurUpdateZipLength += currentLength - it->second.curLength;
  it->second.curLength = currentLength;
  ShowResourceProgress();
}

void Update::OnResourceUpdateSuccess(const std::string& name, int zipLength) {
  if (!m_resourceNoticesOn) return;
  auto it = resDownLoadDic.find(name);
  if (it == resDownLoadDic.end()) return;
  // Adds what the change notices had not covered yet: with 500 counted of 800, the last 300.
  // Erasing the entry then makes a repeated success notice harmless to both counters.
  CurUpdateZipLength += zipLength - it->second.curLength;
  resDownLoadDic.erase(it);
  ++resSuccessUpdateCount;
  ShowResourceProgress();
}

void Update::OnResourceUpdateFailure(const std::string& downloadUri, const std::string&,
                                     const std::string& errorMessage, int retryCount,
                                     int totalRetryCount) {
  if (!m_resourceNoticesOn) return;
  host::Log::Info(QuarnFramework::Utility::Text::Format(
      "ResourceUpdateFailure {0}  ErrorMessage = {1} RetryCount = {2}", downloadUri, errorMessage,
      retryCount));
  // Earlier attempts are only logged; a resource counts as failed once its retries are used up.
  if (retryCount != totalRetryCount) return;
  ++resFailUpdateCount;
  // With 5 resources, 3 done and 1 failed give 4, so the window waits; a second failure gives 5
  // and brings up the tip.
  if (resSuccessUpdateCount + resFailUpdateCount < resTotalUpdateCount) return;
  // Lowered before the tip, so late notices cannot change the window while it waits for the retry.
  m_resourceNoticesOn = false;
  ShowTips(QuarnFramework::Utility::Text::Format(
               UpdateManager::Instance().localization.GetString("Update.TipsLabel4"),
               resFailUpdateCount),
           [this] { RequestAppInfo(); });
}

void Update::OnResourceUpdateAllComplete() {
  if (!m_resourceNoticesOn) return;
  SetSlider(1);
  m_resourceNoticesOn = false;
  AppUpdateStep();
}

// Progress from totals that the server sends: a zero total shows no progress.
void Update::ShowResourceProgress() {
  SetSlider(UpdateTotalZipLength > 0
                ? static_cast<float>(CurUpdateZipLength) / static_cast<float>(UpdateTotalZipLength)
                : 0);
}

}  // namespace KVL::Startup
