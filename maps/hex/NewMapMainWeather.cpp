// Hex map weather channels, ambient light, snapshot textures and terrain shader keywords.
#include <cmath>
#include <string>

#include "host/math/Mathf.h"
#include "host/render/RenderSettings.h"
#include "host/system/Log.h"
#include "host/system/Screen.h"
#include "host/tween/TransformTweens.h"
#include "host/ui/Graphic.h"
#include "maps/hex/NewMapMain.h"
#include "ui/UICanves.h"

namespace WorldMap {

// Applies the map's weather values and display settings. InitDataTest gives each channel a
// function that writes one value to the terrain material, the ambient light or the particle
// emitters, and the weather setters reach those functions through Tween. Each applied value is
// also stored in the channel, so the next tween starts where the last one stopped. The remaining
// methods create the snapshot textures on first use, hand them to raw images, and switch terrain
// keywords and the output resolution.
void NewMapMain::SetTerrainFloat(int id, float v) {
  if (terrainrenderer && terrainrenderer->sharedMaterial)
    terrainrenderer->sharedMaterial->SetFloat(id, v);
}

// Replaces every channel with a new one whose current value is 0, without applying that 0 to the
// scene. The functions look up the renderer and emitters when they run, so a missing one is simply
// skipped.
void NewMapMain::InitDataTest() {
  auto terrainFloat = [this](int id) { return [this, id](float v) { SetTerrainFloat(id, v); }; };
  // The range excludes its end: rate(0, 2) drives emitters 0 and 1, rate(2, 3) only emitter 2.
  auto rate = [this](size_t from, size_t to) {
    return [this, from, to](float v) {
      for (size_t i = from; i < to; ++i)
        if (m_emitters[i]) m_emitters[i]->emission.rateOverTime = v;
    };
  };
  m_channels[kSmoothness01] = std::make_shared<MainWeatherFun>(terrainFloat(idSmoothness01));
  m_channels[kSmoothness02] = std::make_shared<MainWeatherFun>(terrainFloat(idSmoothness02));
  m_channels[kSmoothness03] = std::make_shared<MainWeatherFun>(terrainFloat(idSmoothness03));
  m_channels[kRippleGround] = std::make_shared<MainWeatherFun>(terrainFloat(idRippleGround));
  m_channels[kRippleLake] = std::make_shared<MainWeatherFun>(terrainFloat(idRippleLake));
  m_channels[kAmbientLight] = std::make_shared<MainWeatherFun>(
      [](float v) { host::RenderSettings::ambientLight = host::Color(v, v, v, 1); });
  m_channels[kRain] = std::make_shared<MainWeatherFun>(rate(0, 2));
  m_channels[kSnow] = std::make_shared<MainWeatherFun>(rate(2, 3));
}

void NewMapMain::Tween(Channel c, float endValue, float duration) {
  // Builds the channels for a weather call that arrives before Awake has done so.
  if (!m_channels[c]) InitDataTest();
  // The tween holds the channel itself, so a later InitDataTest cannot leave it dangling.
  std::shared_ptr<MainWeatherFun> channel = m_channels[c];
  host::TweenFloat(
      SharedAs<NewMapMain>(), [channel] { return channel->getter(); },
      [channel](const float& v) { channel->setter(v); }, endValue, duration);
}

// Defines both overloads for one channel. A new channel also needs its entry before kChannels, a
// function in InitDataTest and declarations in the class. For example, Set_RainEff_Float(0, 50, 2)
// stores 0 as the rain channel's current value, then tweens it to 50 with duration 2.
#define KVL_WEATHER_CHANNEL(NAME, CHANNEL)                                   \
  void NewMapMain::NAME(float endValue, float duration) {                    \
    Tween(CHANNEL, endValue, duration);                                      \
  }                                                                          \
  void NewMapMain::NAME(float startValues, float endValue, float duration) { \
    TweenFrom(CHANNEL, startValues, endValue, duration);                     \
  }
KVL_WEATHER_CHANNEL(SetSmoothness_01_Float, kSmoothness01)
KVL_WEATHER_CHANNEL(SetSmoothness_02_Float, kSmoothness02)
KVL_WEATHER_CHANNEL(SetSmoothness_03_Float, kSmoothness03)
KVL_WEATHER_CHANNEL(SetRippleGround_Float, kRippleGround)
KVL_WEATHER_CHANNEL(SetRippleLake_Float, kRippleLake)
KVL_WEATHER_CHANNEL(Set_AmbientLight_Float, kAmbientLight)
KVL_WEATHER_CHANNEL(Set_RainEff_Float, kRain)
KVL_WEATHER_CHANNEL(Set_SnowEff_Float, kSnow)
#undef KVL_WEATHER_CHANNEL

void NewMapMain::SetAmbientLight(float r, float g, float b) {
  // Writes the same setting as the ambient channel but leaves the channel's stored value alone, so
  // a later ambient tween starts from the channel's last value, not from this colour.
  host::RenderSettings::ambientLight = host::Color(r, g, b, 1);
}

// Half the screen size at the moment of creation: 1920 by 1080 gives 960 by 540. The getters cache
// the result, so a later resolution change does not resize it.
std::shared_ptr<host::RenderTexture> NewMapMain::MakeBlurTexture(const char* name) {
  auto t = std::make_shared<host::RenderTexture>(host::Screen::Width() / 2,
                                                 host::Screen::Height() / 2, 16, "ARGB32");
  t->filterMode = host::FilterMode::Bilinear;
  t->SetName(name);
  return t;
}

std::shared_ptr<host::RenderTexture> NewMapMain::GetBlurTexture() {
  // SetCamBlur renders into this same object, so an image given the texture once shows later
  // snapshots without being assigned again.
  if (!BlurTexture) BlurTexture = MakeBlurTexture("Blur");
  return BlurTexture;
}

std::shared_ptr<host::RenderTexture> NewMapMain::GetBlurTextureUI() {
  if (!BlurTextureUI) BlurTextureUI = MakeBlurTexture("UIBlur");
  return BlurTextureUI;
}

namespace {

void GiveTexture(const std::shared_ptr<host::Transform>& t,
                 const std::shared_ptr<host::RenderTexture>& tex, const char* op) {
  // A missing transform and a transform without a RawImage end in the same error.
  auto img = host::Object::IsNull(t) ? nullptr : t->GetGameObject()->GetComponent<host::RawImage>();
  if (!img) {
    host::Log::Error(std::string("NewMapMain.") + op + ": no raw image to show the snapshot on");
    return;
  }
  img->texture = tex;
}

}  // namespace

void NewMapMain::SetBlurTexture(const std::shared_ptr<host::Transform>& t) {
  GiveTexture(t, GetBlurTexture(), "SetBlurTexture");
}

void NewMapMain::SetBlurTextureUI(const std::shared_ptr<host::Transform>& t) {
  GiveTexture(t, GetBlurTextureUI(), "SetBlurTextureUI");
}

void NewMapMain::SetKeyword(const std::string& key, bool bol) {
  if (!terrainrenderer || !terrainrenderer->sharedMaterial) {
    host::Log::Error("NewMapMain.SetKeyword: the terrain has no material for \"" + key + "\"");
    return;
  }
  // The keyword is switched on the shared material itself, the one SetTerrainFloat writes to, not
  // on a copy.
  PBRMaterial = terrainrenderer->sharedMaterial;
  if (bol)
    PBRMaterial->EnableKeyword(key);
  else
    PBRMaterial->DisableKeyword(key);
}

void NewMapMain::SetResolution(float PixelScale) {
  if (UICanves::Canvaswidth <= 1280) return;
  // The negated comparison also catches NaN, which would pass a plain PixelScale <= 0 test.
  if (!(PixelScale > 0) || !std::isfinite(PixelScale)) {
    host::Log::Warning("NewMapMain.SetResolution: pixel scale " + std::to_string(PixelScale) +
                       " is not a positive number; the resolution stays");
    return;
  }
  // A canvas of 1920 by 1080 with a scale of 1.5 gives 1280 by 720; a scale below 1 raises the
  // resolution. Very small scales saturate at the int limit instead of overflowing the conversion.
  host::Screen::SetResolution(
      host::SaturatingCast<int>(std::trunc(static_cast<float>(UICanves::Canvaswidth) / PixelScale)),
      host::SaturatingCast<int>(
          std::trunc(static_cast<float>(UICanves::Canvasheight) / PixelScale)));
}

}  // namespace WorldMap
