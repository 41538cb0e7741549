// Property ids and property lookups of materials and blocks.
#include "host/render/Material.h"

#include <mutex>
#include <unordered_map>

namespace host {

int Shader::PropertyToID(std::string_view name) {
  static std::mutex mutex;
  static std::unordered_map<std::string, int> ids;
  std::lock_guard lock(mutex);
  // The size is read before the insertion, so ids start at 1 and 0 is never given out. A known
  // name keeps its first id. The lock covers lookup and insertion together.
  auto [it, added] = ids.emplace(std::string(name), static_cast<int>(ids.size()) + 1);
  return it->second;
}

// Property values and keywords are copied and then change independently, while the main texture
// object stays shared with the source.
Material::Material(const Material& other)
    : Object(other.GetName()),
      color(other.color),
      mainTexture(other.mainTexture),
      m_vectorArrays(other.m_vectorArrays),
      m_floats(other.m_floats),
      m_keywords(other.m_keywords) {}

// Points into the stored map, or is null for an id never set.
const std::vector<Vector4>* Material::GetVectorArray(int id) const {
  auto it = m_vectorArrays.find(id);
  return it == m_vectorArrays.end() ? nullptr : &it->second;
}

const Color* MaterialPropertyBlock::GetColor(int id) const {
  auto it = m_colors.find(id);
  return it == m_colors.end() ? nullptr : &it->second;
}

const Vector4* MaterialPropertyBlock::GetVector(int id) const {
  auto it = m_vectors.find(id);
  return it == m_vectors.end() ? nullptr : &it->second;
}

}  // namespace host
