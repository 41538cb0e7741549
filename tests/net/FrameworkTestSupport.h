// A stand-in for the framework around the network module: an event queue drained on the main
// thread before the network module's update (as the event module's priority orders it), and a
// script side that records every call. Built once per test binary, like the real singletons.
#pragma once

#include "core/FrameworkTypes.h"
#include "core/IEventManager.h"
#include "core/QuarnFrameworkEntry.h"
#include "net/NetworkComponent.h"
#include "net/NetworkComponentEventArgs.h"
#include "net/NetworkHost.h"
#include "net/NetworkLog.h"
#include "net/NetworkManager.h"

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

  // One framework frame: the event module (priority 100) first, then the network module.
  void Frame(float realElapseSeconds = 0) {
    QuarnFramework::QuarnFrameworkEntry::Update(realElapseSeconds, realElapseSeconds);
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
  size_t QueuedEvents() { return static_cast<size_t>(events->Count()); }

  std::shared_ptr<QuarnFramework::Event::IEventManager> events;
  std::unique_ptr<HostQuarnFramework::Runtime::NetworkComponent> component;
  std::map<std::string, std::optional<bool>> heartBeatAnswer;  // module -> answer

 private:
  TestFramework() {
    QuarnFramework::RegisterFrameworkTypes();
    events = QuarnFramework::QuarnFrameworkEntry::GetModule<QuarnFramework::Event::IEventManager>();
    component = std::make_unique<HostQuarnFramework::Runtime::NetworkComponent>();
    auto& host = KVL::Network::NetworkHost::Get();
    host.Network = component.get();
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
    // As the event component does: subscribing an equal handler again replaces it.
    host.SubscribeEvent = [this](int id, const QuarnFramework::Event::QuarnEventHandler& h) {
      if (events->Check(id, h)) events->Unsubscribe(id, h);
      events->Subscribe(id, h);
    };
    host.FireEvent = [this](QuarnFramework::Sender sender,
                            std::shared_ptr<QuarnFramework::Event::QuarnEventArgs> a) {
      events->Fire(std::move(sender), std::move(a));
    };
    host.RestartFramework = [this] {
      std::lock_guard lock(mutex);
      calls.push_back({"GameEntry", "Shutdown", {1}});
    };
    KVL::Network::NetworkLog::SetSink([this](KVL::Network::NetworkLogLevel, std::string_view t) {
      std::lock_guard lock(mutex);
      logs.emplace_back(t);
    });
  }

  std::mutex mutex;
  std::vector<ScriptCall> calls;
  std::vector<std::string> logs;
};

}  // namespace nettest
