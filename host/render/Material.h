// Materials, shader property ids and property blocks, kept as state.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host/math/Color.h"
#include "host/math/Vector4.h"
#include "host/object/Object.h"
#include "host/object/Texture.h"

namespace host {

struct Shader {
  // One stable id per property name for the process.
  static int PropertyToID(std::string_view name);
};

class Material : public Object {
 public:
  explicit Material(std::string name = "Material") : Object(std::move(name)) {}
  Material(const Material& other);  // a copy with a fresh identity
  std::string TypeName() const override { return "HostEngine.Material"; }

  Color color = Color::White();
  std::shared_ptr<Object> mainTexture;

  void SetVectorArray(int id, std::vector<Vector4> values) {
    m_vectorArrays[id] = std::move(values);
  }
  const std::vector<Vector4>* GetVectorArray(int id) const;

  void SetFloat(int id, float value) { m_floats[id] = value; }
  void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
  // 0 for a property never set, as a shader's default would read here.
  float GetFloat(int id) const {
    auto it = m_floats.find(id);
    return it == m_floats.end() ? 0.0f : it->second;
  }
  bool HasFloat(int id) const { return m_floats.count(id) != 0; }
  void EnableKeyword(std::string_view keyword) { m_keywords.emplace(keyword); }
  void DisableKeyword(std::string_view keyword) { m_keywords.erase(std::string(keyword)); }
  bool IsKeywordEnabled(std::string_view keyword) const {
    return m_keywords.count(std::string(keyword)) != 0;
  }

 private:
  std::map<int, std::vector<Vector4>> m_vectorArrays;
  std::map<int, float> m_floats;
  std::set<std::string> m_keywords;
};

class MaterialPropertyBlock {
 public:
  void SetColor(int id, Color c) { m_colors[id] = c; }
  void SetVector(int id, Vector4 v) { m_vectors[id] = v; }
  const Color* GetColor(int id) const;
  const Vector4* GetVector(int id) const;

 private:
  std::map<int, Color> m_colors;
  std::map<int, Vector4> m_vectors;
};

// A render target: what a camera draws into instead of the screen.
class RenderTexture : public Texture {
  HOST_CLASS(RenderTexture, Texture, "HostEngine.RenderTexture")

 public:
  RenderTexture(int32_t width, int32_t height, int32_t depth, std::string format = "ARGB32")
      : width(width), height(height), depth(depth), format(std::move(format)) {}
  int32_t GetWidth() const override { return width; }
  int32_t GetHeight() const override { return height; }
  int32_t width, height, depth;
  std::string format;
  // Nothing is drawn, so only whether the target would exist on the device is kept.
  bool Create() { return m_created = width > 0 && height > 0; }
  void Release() { m_created = false; }
  bool IsCreated() const { return m_created; }

 private:
  bool m_created = false;
};

}  // namespace host
