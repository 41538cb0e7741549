// County colours of map images.
#include "maps/tile/CountyColor.h"

#include "host/object/TypeRegistry.h"
#include "host/system/Log.h"
#include "host/ui/Graphic.h"
#include "util/PublicFunction.h"

// Setcolors changes one slot of a colour array in memory, and DoOnValidate sends the whole array
// to the material Start took from the image, so several changes can share one upload.
void CountyColor::DeclareFields(host::FieldBuilder<CountyColor>& f) {
  f.Field("colors", &CountyColor::colors);
}

void CountyColor::Start() {
  block.emplace();
  if (auto image = GetComponent<host::Image>()) img = image->material;
  DoOnValidate();
}

void CountyColor::Setcolors(int32_t index, uint32_t color, float a) {
  if (index < 0 || static_cast<size_t>(index) >= colors.size()) {
    host::Log::Error("CountyColor.Setcolors: index " + std::to_string(index) + " outside the " +
                     std::to_string(colors.size()) + " colours");
    return;
  }
  colors[static_cast<size_t>(index)] = KVL::PublicFunction::GetColorToVector4(color, a);
}

void CountyColor::DoOnValidate() {
  // An object without an image leaves img null, and the upload is skipped.
  if (img) img->SetVectorArray(ID_Colors_ST, colors);
}
