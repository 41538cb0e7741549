// Materials, shader property ids and property blocks, kept as state.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/math/Color.h"
#include "host/math/Vector4.h"
#include "host/object/Object.h"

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

 private:
  std::map<int, std::vector<Vector4>> m_vectorArrays;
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
class RenderTexture : public Object {
 public:
  RenderTexture(int32_t width, int32_t height, int32_t depth, std::string format = "ARGB32")
      : width(width), height(height), depth(depth), format(std::move(format)) {}
  std::string TypeName() const override { return "HostEngine.RenderTexture"; }
  int32_t width, height, depth;
  std::string format;
};

}  // namespace host
