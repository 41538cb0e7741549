// Colours the counties of a map image through the image shader's "_Colors" array.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "host/math/Vector4.h"
#include "host/object/ScriptComponent.h"
#include "host/render/Material.h"

class CountyColor : public host::ScriptComponent {
  HOST_CLASS(CountyColor, host::ScriptComponent, "CountyColor")

 public:
  int32_t ID_Colors_ST = host::Shader::PropertyToID("_Colors");
  std::vector<host::Vector4> colors = std::vector<host::Vector4>(46);
  std::optional<host::MaterialPropertyBlock> block;
  std::shared_ptr<host::Material> img;

  // Stores the linear colour of 0xRRGGBB with alpha a; an index outside the array is logged and
  // changes nothing. The image shows it after DoOnValidate.
  void Setcolors(int32_t index, uint32_t color, float a);
  void DoOnValidate();

  static void DeclareFields(host::FieldBuilder<CountyColor>& f);

 protected:
  void Start() override;
};
