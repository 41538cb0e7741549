/*
 * Setcolors writes only the component's own colour array, and DoOnValidate pushes that array to
 * the material shared with the image, so a new colour stays off the image until then.
 */
#include "maps/tile/CountyColor.h"

#include <gtest/gtest.h>

#include "host/object/Clock.h"
#include "host/object/Engine.h"
#include "host/system/LogCapture.h"
#include "host/ui/Graphic.h"
#include "host/ui/UiTypes.h"

namespace {

TEST(CountyColor, ColoursReachTheImageOnValidate) {
  host::RegisterUiTypes();
  host::Engine engine{std::make_shared<host::ManualClock>()};
  auto go = host::GameObject::Create("Map");
  auto image = go->AddComponent<host::Image>();
  image->material = std::make_shared<host::Material>("County");
  auto county = go->AddComponent<CountyColor>();
  engine.Frame(0.02);
  ASSERT_EQ(image->material, county->img);
  const int id = host::Shader::PropertyToID("_Colors");
  // The packed value splits into channels scaled to 0..1, so 0xFF0000 with alpha 1 becomes (1, 0,
  // 0, 1).
  county->Setcolors(3, 0xFF0000, 1);
  EXPECT_EQ(host::Vector4(1, 0, 0, 1), county->colors[3]);
  EXPECT_EQ(host::Vector4(0, 0, 0, 0), (*county->img->GetVectorArray(id))[3]);
  county->DoOnValidate();
  EXPECT_EQ(host::Vector4(1, 0, 0, 1), (*county->img->GetVectorArray(id))[3]);
  EXPECT_EQ(46u, county->img->GetVectorArray(id)->size());

  host::LogCapture log(true);
  // Valid indices are 0 to 45; these two sit just outside either end.
  county->Setcolors(46, 0xFFFFFF, 1);
  county->Setcolors(-1, 0xFFFFFF, 1);
  EXPECT_EQ(2u, log.Count(host::LogType::Error, "outside the 46"));
}

}  // namespace
