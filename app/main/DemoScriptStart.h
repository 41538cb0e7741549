// The demo scene's stand-in for the end of the hot update: starts the resource loader once the
// root object has made the script state, and the scripts once the loader has its catalogue.
#pragma once

#include "host/object/ScriptComponent.h"

namespace kvlclient {

class DemoScriptStart : public host::ScriptComponent {
  KVL_HOST_TYPE("KVL.Demo.DemoScriptStart")

 protected:
  void Update() override;

 private:
  bool m_loaderStarted = false;
  bool m_loaderReady = false;
  bool m_started = false;
};

}  // namespace kvlclient
