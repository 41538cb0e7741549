// What every texture answers whatever its source: its size in pixels and how it is sampled.
#pragma once

#include <cstdint>
#include <string>

#include "host/object/Object.h"

namespace host {

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };

class Texture : public Object {
  HOST_CLASS(Texture, Object, "HostEngine.Texture")

 public:
  explicit Texture(std::string name = "") : Object(std::move(name)) {}
  virtual int32_t GetWidth() const = 0;
  virtual int32_t GetHeight() const = 0;
  FilterMode filterMode = FilterMode::Bilinear;
  TextureWrapMode wrapMode = TextureWrapMode::Repeat;
  // Anisotropic filtering level, 0 to 16 as graphics hardware takes it.
  int32_t GetAnisoLevel() const { return m_anisoLevel; }
  void SetAnisoLevel(int32_t level) { m_anisoLevel = level < 0 ? 0 : level > 16 ? 16 : level; }

 private:
  int32_t m_anisoLevel = 1;
};

}  // namespace host
