// The demo scene's component: shows that scenes load and frames run by logging as it goes.
#pragma once

#include <cstdint>
#include <string>

#include "host/object/ScriptComponent.h"
#include "host/object/TypeRegistry.h"

namespace kvlclient {

class DemoHeartbeat : public host::ScriptComponent {
  HOST_CLASS(DemoHeartbeat, host::ScriptComponent, "KVL.Demo.DemoHeartbeat")

 public:
  int32_t every = 30;  // log every this many frames
  std::string label = "demo";
  std::string spawn;      // built-in template instantiated under this object on the first frame
  int32_t quitAfter = 0;  // asks the application to quit with quitCode after this many frames
  int32_t quitCode = 0;

  static void DeclareFields(host::FieldBuilder<DemoHeartbeat>& f) {
    f.Field("every", &DemoHeartbeat::every)
        .Field("label", &DemoHeartbeat::label)
        .Field("spawn", &DemoHeartbeat::spawn)
        .Field("quitAfter", &DemoHeartbeat::quitAfter)
        .Field("quitCode", &DemoHeartbeat::quitCode);
  }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  int64_t m_frames = 0;
};

}  // namespace kvlclient
