// Runs the script start once, on the first frame that finds a script state.
#include "app/main/DemoScriptStart.h"

#include "content/RL.h"
#include "host/system/Log.h"
#include "script/LuaComponent.h"

namespace kvlclient {

void DemoScriptStart::Update() {
  if (m_started) return;
  auto* lua = HostQuarnFramework::Runtime::LuaComponent::Current();
  if (!lua || !lua->GetStata()) return;
  if (!m_loaderStarted) {
    m_loaderStarted = true;
    IRL* loader = RL::Instance();
    if (!loader) {
      m_loaderReady = true;
    } else {
      loader->start([this] { m_loaderReady = true; });
    }
  }
  if (!m_loaderReady) return;
  m_started = true;
  try {
    lua->InitStart();
  } catch (const std::exception& e) {
    host::Log::Error(std::string("demo script start failed: ") + e.what());
  }
}

}  // namespace kvlclient
