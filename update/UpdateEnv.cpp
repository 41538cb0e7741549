// Defaults of the update path's environment.
#include "update/UpdateEnv.h"

namespace {

// Keeps one process-wide UpdateEnv whose settings hooks use its own in-memory map until they are
// replaced.
void InstallMemoryStore(UpdateEnv& env, std::map<std::string, std::string>* store) {
  env.getString = [store](const std::string& key) {
    auto it = store->find(key);
    return it == store->end() ? std::string() : it->second;
  };
  env.setString = [store](const std::string& key, const std::string& value) {
    (*store)[key] = value;
  };
}

}  // namespace

UpdateEnv& UpdateEnv::Get() {
  static UpdateEnv env = [] {
    UpdateEnv e;
    return e;
  }();
  // The hooks hold the map's address, so they are installed once env is in its final place.
  static const bool ready = (InstallMemoryStore(env, &env.m_memoryStore), true);
  (void)ready;
  return env;
}

void UpdateEnv::Reset() {
  UpdateEnv& env = Get();
  env = UpdateEnv();
  InstallMemoryStore(env, &env.m_memoryStore);
}
