// The blur image effect of a camera: repeated two-pass blurs through two downsampled textures.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/object/Component.h"
#include "host/render/Material.h"

namespace host {

class Blur final : public Behaviour {
  HOST_CLASS(Blur, Behaviour, "Blur")

 public:
  std::shared_ptr<Material> mat;
  int32_t BlurTimes = 3;
  int32_t DownSample = 2;
  float BlurSpread = 3;

  // One draw of the blur shader: its pass and the "_BlurSize" it ran with.
  struct Pass {
    int pass = 0;
    float blurSize = 0;
    bool operator==(const Pass&) const = default;
  };
  // What the last image went through: nothing is drawn, so the draws are kept instead.
  struct Image {
    int32_t sourceWidth = 0, sourceHeight = 0;
    int32_t tempWidth = 0, tempHeight = 0;  // of both work textures
    std::vector<Pass> passes;
    bool copied = false;  // the destination got a plain copy, not the last pass
    std::shared_ptr<RenderTexture> destination;
  };

  // Blurs a rendered image of the given size into destination (null: the screen).
  void OnRenderImage(int32_t width, int32_t height,
                     const std::shared_ptr<RenderTexture>& destination);
  const Image& LastImage() const { return m_last; }
  int ImageCount() const { return m_images; }

  static void DeclareFields(FieldBuilder<Blur>& f);

 private:
  Image m_last;
  int m_images = 0;
};

}  // namespace host
