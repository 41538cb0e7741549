// The table of native modules the client can bind.
#include "host/battlelib/NativeModule.h"

#include "host/battlelib/BattleAbi.h"

namespace host::battlelib {
namespace {

// Keeps a process-wide map from name to module and a counter that shows when bound pointers are
// stale. Get fills the map on demand, while Replace and Restore change it and raise the counter.
// LazyEntry compares that counter on each call and binds again when it has moved.
std::map<std::string, std::unique_ptr<NativeModule>>& Modules() {
  static std::map<std::string, std::unique_ptr<NativeModule>> modules;
  return modules;
}
unsigned g_generation = 0;

}  // namespace

// The pointers lose their type here and Bind casts them back, so its F must match the prototype in
// BattleAbi.h.
NativeModule::Entries BattleEntries() {
  return {
      {"csbstart", reinterpret_cast<void*>(&csbstart)},
      {"csbrewind", reinterpret_cast<void*>(&csbrewind)},
      {"csbstop", reinterpret_cast<void*>(&csbstop)},
      {"csbstep", reinterpret_cast<void*>(&csbstep)},
      {"csbreport", reinterpret_cast<void*>(&csbreport)},
      {"csboperation", reinterpret_cast<void*>(&csboperation)},
      {"csbsetskill", reinterpret_cast<void*>(&csbsetskill)},
      {"csbsetmanual", reinterpret_cast<void*>(&csbsetmanual)},
      {"csbinfo", reinterpret_cast<void*>(&csbinfo)},
      {"cszparse", reinterpret_cast<void*>(&cszparse)},
      {"cszquery", reinterpret_cast<void*>(&cszquery)},
      {"csztag", reinterpret_cast<void*>(&csztag)},
      {"cszencode", reinterpret_cast<void*>(&cszencode)},
      {"cszdecode", reinterpret_cast<void*>(&cszdecode)},
      {"cszpack", reinterpret_cast<void*>(&cszpack)},
      {"cszunpack", reinterpret_cast<void*>(&cszunpack)},
      {"cszload", reinterpret_cast<void*>(&cszload)},
      {"cszfree", reinterpret_cast<void*>(&cszfree)},
      {"cszquerytag", reinterpret_cast<void*>(&cszquerytag)},
  };
}

NativeModule& NativeModule::Get(const std::string& name) {
  auto& m = Modules();
  auto it = m.find(name);
  if (it == m.end()) {
    // An unknown name gets an empty table: Get still succeeds, and NotSupported comes only from
    // Bind.
    Entries e = name == "battle" ? BattleEntries() : Entries{};
    it = m.emplace(name, std::make_unique<NativeModule>(std::move(e))).first;
  }
  return *it->second;
}

void NativeModule::Replace(const std::string& name, Entries entries) {
  // This destroys the previous module of that name, so a reference obtained from Get earlier must
  // not be used afterwards.
  Modules()[name] = std::make_unique<NativeModule>(std::move(entries));
  ++g_generation;
}

void NativeModule::Restore(const std::string& name) {
  // Erasing is enough, because the next Get builds the table again.
  Modules().erase(name);
  ++g_generation;
}

unsigned NativeModule::Generation() {
  return g_generation;
}

}  // namespace host::battlelib
