// The demo scene's component.
#include "app/main/DemoHeartbeat.h"

#include "app/main/DemoUpdateWatch.h"
#include "script/LuaBindingSetup.h"
#include "update/UpdateServices.h"

#include "app/AppTypes.h"
#include "host/content/BuiltinResources.h"
#include "host/object/GameObject.h"
#include "host/object/Instantiate.h"
#include "host/system/Application.h"
#include "host/system/Log.h"

namespace kvlclient {

void DemoHeartbeat::Awake() {
  host::Log::Info(label + ": created on " + GetName());
}

// An empty spawn name ends the work here. Without built-in resources or a matching template
// nothing is spawned, and the method returns without a message.
void DemoHeartbeat::Start() {
  host::Log::Info(label + ": first frame");
  if (spawn.empty()) return;
  auto* builtin = host::BuiltinResources::Current();
  auto tmpl = builtin ? builtin->LoadTemplate(spawn) : nullptr;
  if (!tmpl) return;
  auto clone = host::Instantiate(tmpl, TransformPtr(), false);
  host::Log::Info(label + ": spawned " + clone->GetName());
}

void DemoHeartbeat::Update() {
  ++m_frames;
  // The counter is raised first, so the first call is frame 1, and a value of 60 logs at frames
  // 60, 120 and so on. Testing for a positive value first avoids a remainder by zero.
  if (every > 0 && m_frames % every == 0)
    host::Log::Info(label + ": frame " + std::to_string(m_frames));
  // Tests for equality, so the quit is requested at one frame only, not again while later frames
  // still run.
  if (quitAfter > 0 && m_frames == quitAfter) {
    host::Log::Info(label + ": quitting");
    host::Application::Quit(quitCode);
  }
}

void RegisterClientTypes() {
  KVL::RegisterAppTypes();
  HostQuarnFramework::Runtime::UseBindingRegistry();
  KVL::InstallUpdateServices();
}

}  // namespace kvlclient
