// The splash sequence of the procedure start path: images named in "splash.bytes", each
// faded in, held and faded out, the last one left on screen.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/object/Routine.h"
#include "host/object/ScriptComponent.h"
#include "host/ui/Graphic.h"

namespace KVL::Startup {

class Splash : public host::ScriptComponent {
  HOST_CLASS(Splash, host::ScriptComponent, "KVL.Startup.Splash")

 public:
  using QuarnFrameworkAction = std::function<void()>;

  void SetShowFinshCallback(QuarnFrameworkAction callback) {
    showFinshCallback = std::move(callback);
  }
  // The read-only data folder's address, below which "splash.bytes" and the images lie.
  static std::string DataFolderAddress();
  // Applies "splash.bytes": the grey level of the first line and the image names after it.
  void ParseSplashList(const std::string& text);

  std::shared_ptr<host::RawImage> splashBG;
  std::shared_ptr<host::RawImage> splash;
  float fadeInTime = 0.3f;
  float showTime = 0.5f;
  float fadeOutTime = 0.3f;
  std::vector<std::string> splashList;
  int showIndex = 0;
  QuarnFrameworkAction showFinshCallback;

  static void DeclareFields(host::FieldBuilder<Splash>& f);

 protected:
  void Start() override;

 private:
  host::Routine ShowSplash();

  std::shared_ptr<bool> m_fadedOut;
};

}  // namespace KVL::Startup
