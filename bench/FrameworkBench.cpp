// The framework's per-frame cost: the idle module update with every core module created, and
// one event fired through the event service and dispatched in the next update.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/DataTableManager.h"
#include "core/DownloadManager.h"
#include "core/FsmManager.h"
#include "core/IFsmManager.h"
#include "core/LocalizationManager.h"
#include "core/ObjectPoolManager.h"
#include "core/ProcedureManager.h"
#include "core/QuarnFrameworkEntry.h"
#include "core/ResourceManager.h"
#include "core/SettingManager.h"
#include "core/ShellModules.h"
#include "core/SoundManager.h"
#include "core/runtime/BaseComponent.h"
#include "core/runtime/EventComponent.h"
#include "core/runtime/RuntimeTypes.h"
#include "host/object/Engine.h"
#include "host/object/GameObject.h"
#include "host/system/Log.h"

namespace framework_bench_local {
namespace {

using namespace QuarnFramework;

// The returned modules are dropped: the calls are made only so that each module exists, and is
// therefore part of the update being timed.
void CreateAllModules() {
  QuarnFrameworkEntry::GetModule<Event::IEventManager>();
  QuarnFrameworkEntry::GetModule<ObjectPool::IObjectPoolManager>();
  QuarnFrameworkEntry::GetModule<Download::IDownloadManager>();
  QuarnFrameworkEntry::GetModule<Resource::IResourceManager>();
  QuarnFrameworkEntry::GetModule<Fsm::IFsmManager>();
  QuarnFrameworkEntry::GetModule<Scene::ISceneManager>();
  QuarnFrameworkEntry::GetModule<DataNode::IDataNodeManager>();
  QuarnFrameworkEntry::GetModule<DataTable::IDataTableManager>();
  QuarnFrameworkEntry::GetModule<Entity::IEntityManager>();
  QuarnFrameworkEntry::GetModule<Localization::ILocalizationManager>();
  QuarnFrameworkEntry::GetModule<Setting::ISettingManager>();
  QuarnFrameworkEntry::GetModule<Sound::ISoundManager>();
  QuarnFrameworkEntry::GetModule<UI::IUIManager>();
  QuarnFrameworkEntry::GetModule<Debugger::IDebuggerManager>();
  QuarnFrameworkEntry::GetModule<Procedure::IProcedureManager>();
}

void Ours_FrameworkIdleUpdate(benchmark::State& state) {
  // Created ahead of the loop so that construction stays out of the frame cost.
  CreateAllModules();
  // One iteration is one frame's module update; the time column reads as the frame cost.
  for (auto _ : state) QuarnFrameworkEntry::Update(1.0f / 30, 1.0f / 30);
  // Read before the shutdown below, while the modules that were just timed are still registered.
  state.counters["modules"] = static_cast<double>(QuarnFrameworkEntry::Modules().size());
  // The modules are reached through static calls and not owned by this function, so they have to
  // be ended here or the next benchmark would start with them.
  QuarnFrameworkEntry::Shutdown();
}
BENCHMARK(Ours_FrameworkIdleUpdate);

// Subscribe and Id() both go through EventId(), so the id listened for and the id fired can't
// drift apart. There is no payload to clear, which lets one object be fired again and again.
struct PingArgs : Event::QuarnEventArgs {
  static int EventId() { return EventIdOf<PingArgs>(); }
  int Id() const override { return EventId(); }
  void Clear() override {}
};

struct Counter {
  int64_t seen = 0;
  void On(const Sender&, const Event::QuarnEventArgs&) { ++seen; }
};

// Fires through the component but updates the event manager alone, so the other modules' updates
// stay out of the time.
void Ours_EventFireAndDispatch(benchmark::State& state) {
  HostQuarnFramework::Runtime::RegisterRuntimeTypes();
  // A process-wide switch, so it is turned back on at the end for whatever runs next.
  host::Log::SetEchoToStdout(false);
  {
    // The inner scope ends the engine, the object handles and the counter before the framework is
    // shut down.
    host::Engine engine(std::make_shared<host::ManualClock>());
    engine.MakeCurrent();
    auto framework = host::GameObject::Create("QuarnFramework");
    framework->AddComponent<HostQuarnFramework::Runtime::BaseComponent>();
    auto events = framework->AddComponent<HostQuarnFramework::Runtime::EventComponent>();
    Counter counter;
    // The handler is bound to the counter's address, so the counter has to outlive the updates
    // that dispatch to it; both live in this scope.
    events->Subscribe(
        PingArgs::EventId(),
        HostQuarnFramework::Runtime::EventComponent::Handler::Bind(&counter, &Counter::On));
    auto module = QuarnFrameworkEntry::GetModule<Event::IEventManager>();
    // Update is called on the module base, not the event interface, hence the cast across. Being a
    // cast to a reference, it throws on a mismatch instead of giving null.
    auto& updater = dynamic_cast<QuarnFrameworkModule&>(*module);
    // Made once outside the loop, so allocating the arguments is not timed.
    auto e = std::make_shared<PingArgs>();
    for (auto _ : state) {
      events->Fire(nullptr, e);
      updater.Update(0, 0);
    }
    benchmark::DoNotOptimize(counter.seen);
    // One event per iteration, so items per second reads as events per second.
    state.SetItemsProcessed(state.iterations());
  }
  QuarnFrameworkEntry::Shutdown();
  host::Log::SetEchoToStdout(true);
}
BENCHMARK(Ours_EventFireAndDispatch);

}  // namespace
}  // namespace framework_bench_local
