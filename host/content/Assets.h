// Asset objects a bundle yields: text assets, and textures, sprites and audio clips as metadata.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "host/math/Vector2.h"
#include "host/object/Object.h"
#include "host/object/Texture.h"

namespace host {

// An object loaded from content whose data can be given back on its own.
class Asset : public Object {
 public:
  using Object::Object;
  bool IsUnloaded() const { return m_unloaded; }
  void Unload() {
    ReleaseData();
    m_unloaded = true;
  }

 protected:
  virtual void ReleaseData() {}

 private:
  bool m_unloaded = false;
};

// Frees the data of one asset; a bundle loads an unloaded asset afresh. Scene objects and
// components are not assets: they are refused with a warning and false. Null does nothing.
bool UnloadAsset(const ObjectPtr& asset);

// Raw bytes of a text, script or data file; `GetText` is the same bytes as text.
class TextAsset : public Asset {
 public:
  TextAsset(std::string name, std::string bytes)
      : Asset(std::move(name)), m_bytes(std::move(bytes)) {}
  std::string TypeName() const override { return "HostEngine.TextAsset"; }
  const std::string& GetBytes() const { return m_bytes; }
  const std::string& GetText() const { return m_bytes; }

 protected:
  void ReleaseData() override { std::string().swap(m_bytes); }

 private:
  std::string m_bytes;
};

// Nothing is drawn here, so a texture keeps only what can be read cheaply from its header.
class Texture2D : public Texture {
  HOST_CLASS(Texture2D, Texture, "HostEngine.Texture2D")

 public:
  Texture2D(std::string name, int32_t width, int32_t height, uint64_t byteSize)
      : Texture(std::move(name)), m_width(width), m_height(height), m_byteSize(byteSize) {}
  int32_t GetWidth() const override { return m_width; }
  int32_t GetHeight() const override { return m_height; }
  uint64_t GetByteSize() const { return m_byteSize; }
  // Size from a PNG or JPEG header; 0x0 for bytes of another or a broken format.
  static std::shared_ptr<Texture2D> FromEncodedBytes(std::string name, std::string_view bytes);

 private:
  int32_t m_width;
  int32_t m_height;
  uint64_t m_byteSize;
};

class Sprite : public Asset {
 public:
  Sprite(std::string name, std::shared_ptr<Texture2D> texture)
      : Asset(std::move(name)), m_texture(std::move(texture)) {}
  std::string TypeName() const override { return "HostEngine.Sprite"; }
  const std::shared_ptr<Texture2D>& GetTexture() const { return m_texture; }
  // Size of the sprite's bounds in world units: as set, else its texture at 100 pixels a unit.
  Vector2 BoundsSize() const {
    if (m_hasBounds || !m_texture) return m_bounds;
    return {static_cast<float>(m_texture->GetWidth()) / 100,
            static_cast<float>(m_texture->GetHeight()) / 100};
  }
  void SetBoundsSize(Vector2 size) { m_bounds = size, m_hasBounds = true; }

 private:
  std::shared_ptr<Texture2D> m_texture;
  Vector2 m_bounds{0, 0};
  bool m_hasBounds = false;
};

class AudioClip : public Asset {
 public:
  AudioClip(std::string name, int32_t channels, int32_t frequency, int64_t samples)
      : Asset(std::move(name)), m_channels(channels), m_frequency(frequency), m_samples(samples) {}
  std::string TypeName() const override { return "HostEngine.AudioClip"; }
  int32_t GetChannels() const { return m_channels; }
  int32_t GetFrequency() const { return m_frequency; }
  int64_t GetSamples() const { return m_samples; }
  float GetLength() const {
    return m_frequency > 0 ? static_cast<float>(m_samples) / static_cast<float>(m_frequency) : 0.f;
  }
  // Format facts from a RIFF/WAVE header; zeros for other encodings.
  static std::shared_ptr<AudioClip> FromEncodedBytes(std::string name, std::string_view bytes);

 private:
  int32_t m_channels;
  int32_t m_frequency;
  int64_t m_samples;
};

}  // namespace host
