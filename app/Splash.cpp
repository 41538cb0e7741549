// Loading and showing the splash images.
#include "app/Splash.h"

#include <charconv>

#include "core/UtilityText.h"
#include "host/content/Assets.h"
#include "host/object/TypeRegistry.h"
#include "host/system/Application.h"
#include "host/system/Log.h"
#include "host/tween/Tween.h"
#include "host/ui/UiTweens.h"
#include "host/web/WebClient.h"
#include "host/web/WebRequest.h"

namespace KVL::Startup {

namespace {

// A local-file request awaited across frames; null body on failure.
host::WebRequestPtr Fetch(const std::string& address) {
  auto request = host::WebRequest::Get(address);
  request->SetAllowLocalFiles(true);
  request->Send();
  return request;
}

// A request that is still running counts as not succeeded, so this is asked only after the wait
// made by Await has ended.
bool Succeeded(const host::WebRequestPtr& request) {
  return request->IsDone() && !request->IsNetworkError() && !request->IsHttpError();
}

host::WaitUntil Await(const host::WebRequestPtr& request) {
  // The condition holds its own copy of the request pointer, and each test polls the web client
  // before asking whether the request is done.
  return host::WaitUntil([request] {
    host::WebClient::Instance().Poll();
    return request->IsDone();
  });
}

}  // namespace

void Splash::DeclareFields(host::FieldBuilder<Splash>& f) {
  f.Field("splashBG", &Splash::splashBG)
      .Field("splash", &Splash::splash)
      .Field("fadeInTime", &Splash::fadeInTime)
      .Field("showTime", &Splash::showTime)
      .Field("fadeOutTime", &Splash::fadeOutTime);
}

std::string Splash::DataFolderAddress() {
  return host::Application::PackagedDataPath();
}

void Splash::ParseSplashList(const std::string& text) {
  // Text without a line break is ignored as a whole: a lone "0.5" sets no background and names no
  // image.
  if (text.find_first_of("\r\n") == std::string::npos) return;
  std::vector<std::string> lines = QuarnFramework::Utility::Text::SplitToLines(text);
  if (lines.empty()) return;
  const std::string& first = lines[0];
  // The start value -1 lies outside the accepted range. The number must also fill the whole line,
  // so "0.5" paints the background mid-grey while "0.5x" or "2" leaves its colour alone; the image
  // names are read in either case.
  float grey = -1;
  auto [end, ec] = std::from_chars(first.data(), first.data() + first.size(), grey);
  if (ec == std::errc() && end == first.data() + first.size() && grey >= 0 && grey <= 1 && splashBG)
    splashBG->color = host::Color(grey, grey, grey, 1);
  // Names are appended to splashList, so a second call adds to the earlier list; blank lines are
  // passed over.
  for (size_t i = 1; i < lines.size(); ++i)
    if (!lines[i].empty()) splashList.push_back(lines[i]);
}

void Splash::Start() {
  StartRoutine(ShowSplash());
}

host::Routine Splash::ShowSplash() {
  std::string folder = DataFolderAddress();
  // Awaiters are named: temporaries inside a co_await expression are not safe with this compiler.
  auto list = Fetch(folder + "/splash.bytes");
  host::WaitUntil listLoaded = Await(list);
  co_await listLoaded;
  // When the list cannot be read, splashList stays as it was. If it is empty, the loop below is
  // skipped and the finish callback runs straight away.
  if (Succeeded(list)) ParseSplashList(list->Text());
  host::Log::Info(folder + " / splash.bytes加载完毕 需要加载的缓存图数量 = " +
                  std::to_string(splashList.size()));
  showIndex = 0;
  int count = static_cast<int>(splashList.size());
  while (showIndex < count) {
    // The list holds bare names: "logo" is fetched as "logo.bytes" below the data folder.
    std::string path =
        QuarnFramework::Utility::Text::Format("{0}/{1}.bytes", folder, splashList[showIndex]);
    auto image = Fetch(path);
    host::WaitUntil imageLoaded = Await(image);
    co_await imageLoaded;
    std::string progress = path + "下一张闪屏 需要加载的缓存图数量 = " + std::to_string(showIndex) +
                           " / " + std::to_string(count);
    if (!Succeeded(image) || !splash) {
      // A missing picture must not hold up the start: go on with the next one.
      host::Log::Warning("splash image " + path + " cannot be shown");
      ++showIndex;
      continue;
    }
    auto bytes = image->Text();
    splash->texture = host::Texture2D::FromEncodedBytes(splashList[showIndex], bytes);
    host::DOColor(splash, host::Color::White(), fadeInTime)->SetEase(host::Ease::Linear);
    // The fade-in runs by itself while this one wait covers both the fade and the display: 0.3 +
    // 0.5 = 0.8 seconds with the default times.
    host::WaitForSeconds hold(fadeInTime + showTime);
    co_await hold;
    // Of three images, numbers 0 and 1 fade out and number 2 stays. A fresh flag for each fade
    // keeps the finished flag of the previous image from ending this wait early.
    if (showIndex < count - 1) {
      // The tween may outlive this component, so its flag is shared rather than a member.
      m_fadedOut = std::make_shared<bool>(false);
      host::DOColor(splash, host::Color(1, 1, 1, 0), fadeOutTime)
          ->SetEase(host::Ease::Linear)
          .OnComplete([flag = m_fadedOut] { *flag = true; });
      host::WaitUntil fadedOut([this] { return *m_fadedOut; });
      co_await fadedOut;
    }
    host::Log::Info(progress);
    ++showIndex;
  }
  host::Log::Info("加载闪屏图完毕 " + std::to_string(showIndex) + " / " + std::to_string(count));
  // Reached after failed images too, so the start sequence goes on whatever could be shown.
  if (showFinshCallback) showFinshCallback();
}

}  // namespace KVL::Startup
