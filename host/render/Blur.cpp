// The blur's passes over a rendered image.
#include "host/render/Blur.h"

#include <algorithm>

#include "host/object/TypeRegistry.h"

namespace host {

void Blur::DeclareFields(FieldBuilder<Blur>& f) {
  f.Field("BlurTimes", &Blur::BlurTimes)
      .Field("DownSample", &Blur::DownSample)
      .Field("BlurSpread", &Blur::BlurSpread);
}

void Blur::OnRenderImage(int32_t width, int32_t height,
                         const std::shared_ptr<RenderTexture>& destination) {
  // The property id is looked up on the first image and reused for later ones.
  static const int kBlurSize = Shader::PropertyToID("_BlurSize");
  // A scale below 1 would divide by zero or grow the textures; 1 keeps the source size.
  const int32_t down = std::max(DownSample, 1);
  Image image;
  image.sourceWidth = width;
  image.sourceHeight = height;
  image.tempWidth = width / down;
  image.tempHeight = height / down;
  image.destination = destination;
  if (!mat) {
    // Without a material the image is recorded as a plain copy, with no passes.
    image.copied = true;
  } else {
    auto twoPasses = [&](float size) {
      mat->SetFloat(kBlurSize, size);
      // Passes 0 and 1 are recorded as a pair with the same size.
      image.passes.push_back({0, size});
      image.passes.push_back({1, size});
    };
    twoPasses(1);
    // Sizes grow by BlurSpread: with BlurTimes 4 and BlurSpread 3 they run 1, 4, 7, and the step
    // after the loop adds 10. With BlurTimes 2 the loop adds nothing.
    for (int32_t i = 1; i <= BlurTimes - 2; ++i) twoPasses(static_cast<float>(i) * BlurSpread + 1);
    if (BlurTimes >= 2)
      twoPasses(static_cast<float>(BlurTimes - 1) * BlurSpread + 1);
    else
      image.copied = true;
  }
  // Stored once complete, so the last image is never seen half filled.
  m_last = std::move(image);
  ++m_images;
}

}  // namespace host
