// The demo's stand-in for a player at the update window: ends the run once the update has
// started the scripts, or when it stops on an error or a forced update no one will answer.
#pragma once

#include <cstdint>

#include "host/object/ScriptComponent.h"
#include "host/object/TypeRegistry.h"

namespace kvlclient {

class DemoUpdateWatch : public host::ScriptComponent {
  HOST_CLASS(DemoUpdateWatch, host::ScriptComponent, "KVL.Demo.DemoUpdateWatch")

 public:
  // Frames the scripts run before the quit: a backstop, since the demo's scripts quit by
  // themselves once they have walked their steps.
  int32_t quitDelay = 3000;
  int32_t failCode = 3;  // exit code when the update stops short of the scripts

  static void DeclareFields(host::FieldBuilder<DemoUpdateWatch>& f) {
    f.Field("quitDelay", &DemoUpdateWatch::quitDelay).Field("failCode", &DemoUpdateWatch::failCode);
  }

 protected:
  void Update() override;

 private:
  bool m_seen = false;    // the window has been up
  int64_t m_doneAt = -1;  // frame the scripts started on
  int64_t m_frames = 0;
  bool m_quit = false;
};

}  // namespace kvlclient
