// A stand-in for the framework around the network module: an event queue drained on the main
// thread before the network module's update (as the event module's priority orders it), and a
// script side that records every call. Built once per test binary, like the real singletons.
#pragma once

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

  // One frame: queued events first, then the network module.
  void Frame(float realElapseSeconds = 0) {
    std::vector<
        std::pair<const void*, std::shared_ptr<HostQuarnFramework::Runtime::NetworkEventArgs>>>
        batch;
    {
      std::lock_guard lock(mutex);
      batch.swap(queue);
    }
    for (auto& [sender, args] : batch) {
      auto it = handlers.find(args->Id());
      if (it == handlers.end()) continue;  // no subscriber: dropped, as the event module does
      for (auto& [key, h] : it->second) h(sender, args);
    }
    manager->Update(realElapseSeconds, realElapseSeconds);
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
    std::lock_guard lock(mutex);
    return queue.size();
  }

  std::shared_ptr<QuarnFramework::Network::NetworkManager> manager;
  std::unique_ptr<HostQuarnFramework::Runtime::NetworkComponent> component;
  std::map<std::string, std::optional<bool>> heartBeatAnswer;  // module -> answer

 private:
  TestFramework() {
    manager = std::make_shared<QuarnFramework::Network::NetworkManager>();
    component = std::make_unique<HostQuarnFramework::Runtime::NetworkComponent>(manager);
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
    host.SubscribeEvent = [this](int id, const std::string& key,
                                 KVL::Network::NetworkEventHandler h) {
      handlers[id][key] = std::move(h);  // the same key again replaces
    };
    host.FireEvent = [this](const void* sender,
                            std::shared_ptr<HostQuarnFramework::Runtime::NetworkEventArgs> a) {
      std::lock_guard lock(mutex);
      queue.emplace_back(sender, std::move(a));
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
  std::vector<
      std::pair<const void*, std::shared_ptr<HostQuarnFramework::Runtime::NetworkEventArgs>>>
      queue;
  std::map<int, std::map<std::string, KVL::Network::NetworkEventHandler>> handlers;
};

}  // namespace nettest
