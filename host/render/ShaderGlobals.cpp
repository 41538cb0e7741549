// Global shader value store.
#include "host/render/ShaderGlobals.h"

#include <string>
#include <unordered_map>

namespace host {
namespace {
std::unordered_map<std::string, int>& Ids() {
  static std::unordered_map<std::string, int> ids;
  return ids;
}
std::unordered_map<int, float>& Floats() {
  static std::unordered_map<int, float> values;
  return values;
}
}  // namespace

int ShaderGlobals::PropertyToID(std::string_view name) {
  auto& ids = Ids();
  // The size is read before the insertion, so the first name gets id 1 and the second 2; a known
  // name keeps the id it has.
  auto [it, added] = ids.try_emplace(std::string(name), static_cast<int>(ids.size()) + 1);
  (void)added;
  return it->second;
}

void ShaderGlobals::SetGlobalFloat(int id, float value) {
  Floats()[id] = value;
}

float ShaderGlobals::GetGlobalFloat(int id) {
  // A lookup with find leaves the store unchanged for an unset id.
  auto it = Floats().find(id);
  return it == Floats().end() ? 0.0f : it->second;
}

}  // namespace host
