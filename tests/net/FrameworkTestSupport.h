// A stand-in for the framework around the network module: an event queue drained on the main
// thread before the network module's update (as the event module's priority orders it), and a
// script side that records every call. Built once per test binary, like the real singletons.
#pragma once

#include "core/IEventManager.h"
#include "core/QuarnFrameworkEntry.h"
#include "core/runtime/BaseComponent.h"
#include "core/runtime/EventComponent.h"
#include "core/runtime/GameEntry.h"
#include "core/runtime/RuntimeTypes.h"
#include "host/object/Engine.h"
#include "host/object/GameObject.h"
#include "net/NetworkComponent.h"
#include "net/NetworkComponentEventArgs.h"
#include "net/NetworkHost.h"
#include "net/NetworkLog.h"
#include "net/NetworkManager.h"
#include "net/NetworkTypes.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace nettest {

struct ScriptCall {
  std::string module, function;
  std::vector<KVL::Network::ScriptArg> args;
};

class TestFramework {
 public:
  static TestFramework& Get() {
    static TestFramework* f = new TestFramework();
    return *f;
  }

  // One engine frame of `dt` unscaled seconds: the base component updates the framework, the
  // event module (priority 100) first, then the network module.
  void Frame(double dt = 0) { engine->Frame(dt); }

  // The framework object with its components, as the first scene has it.
  void Build() {
    framework = host::GameObject::Create("QuarnFramework");
    framework->AddComponent<HostQuarnFramework::Runtime::BaseComponent>();
    framework->AddComponent<HostQuarnFramework::Runtime::EventComponent>();
    network = framework->AddComponent<HostQuarnFramework::Runtime::NetworkComponent>();
    Frame();  // first frame: the components' Start
  }

  std::vector<ScriptCall> Calls() {
    std::lock_guard lock(mutex);
    return calls;
  }
  void ClearCalls() {
    std::lock_guard lock(mutex);
    calls.clear();
    logs.clear();
  }
  std::vector<std::string> Logs() {
    std::lock_guard lock(mutex);
    return logs;
  }
  size_t QueuedEvents() {
    return static_cast<size_t>(
        QuarnFramework::QuarnFrameworkEntry::GetModule<QuarnFramework::Event::IEventManager>()
            ->Count());
  }

  std::shared_ptr<host::ManualClock> clock = std::make_shared<host::ManualClock>();
  std::unique_ptr<host::Engine> engine;
  std::shared_ptr<host::GameObject> framework;
  std::shared_ptr<HostQuarnFramework::Runtime::NetworkComponent> network;
  std::map<std::string, std::optional<bool>> heartBeatAnswer;  // module -> answer
  std::vector<int> reloadedScenes;

 private:
  TestFramework() {
    HostQuarnFramework::Runtime::RegisterRuntimeTypes();
    KVL::Network::RegisterNetworkTypes();
    engine = std::make_unique<host::Engine>(clock);
    engine->MakeCurrent();
    HostQuarnFramework::Runtime::GameEntry::SceneReloader() = [this](int index) {
      reloadedScenes.push_back(index);
    };
    auto& host = KVL::Network::NetworkHost::Get();
    host.CallMethod = [this](const std::string& m, const std::string& f,
                             const std::vector<KVL::Network::ScriptArg>& a) {
      std::lock_guard lock(mutex);
      calls.push_back({m, f, a});
    };
    host.InvokeBoolMethod = [this](const std::string& m,
                                   const std::string& f) -> std::optional<bool> {
      std::lock_guard lock(mutex);
      calls.push_back({m, f, {}});
      auto it = heartBeatAnswer.find(m);
      return it == heartBeatAnswer.end() ? std::nullopt : it->second;
    };
    KVL::Network::NetworkLog::SetSink([this](KVL::Network::NetworkLogLevel, std::string_view t) {
      std::lock_guard lock(mutex);
      logs.emplace_back(t);
    });
    Build();
  }

  std::mutex mutex;
  std::vector<ScriptCall> calls;
  std::vector<std::string> logs;
};

}  // namespace nettest
