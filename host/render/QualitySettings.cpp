/*
 * Keeps one set of quality values for the whole process, which the setters bring into range before
 * storing and the getters return as stored. Each value stands alone: changing the level does not
 * touch vertical sync, anti-aliasing or shadow distance. Nothing is applied to a device.
 */
#include "host/render/QualitySettings.h"

#include <cmath>

namespace host {
namespace {

struct Settings {
  int32_t level = 3;
  int32_t vSync = 1;
  int32_t antiAliasing = 0;
  float shadowDistance = 40;
};

Settings& Current() {
  static Settings s;
  return s;
}

}  // namespace

const std::vector<std::string>& QualitySettings::Names() {
  static const std::vector<std::string> names = {"Very Low", "Low",       "Medium",
                                                 "High",     "Very High", "Ultra"};
  return names;
}

int32_t QualitySettings::GetQualityLevel() {
  return Current().level;
}

void QualitySettings::SetQualityLevel(int32_t index, bool applyExpensiveChanges) {
  (void)applyExpensiveChanges;  // nothing expensive is applied headless
  // With six names the last level is 5, so 9 becomes 5 and -1 becomes 0.
  int32_t last = static_cast<int32_t>(Names().size()) - 1;
  Current().level = index < 0 ? 0 : index > last ? last : index;
}

int32_t QualitySettings::VSyncCount() {
  return Current().vSync;
}

void QualitySettings::SetVSyncCount(int32_t count) {
  Current().vSync = count < 0 ? 0 : count > 4 ? 4 : count;
}

int32_t QualitySettings::AntiAliasing() {
  return Current().antiAliasing;
}

void QualitySettings::SetAntiAliasing(int32_t samples) {
  // For example 7 becomes 4, 3 becomes 2, and 1 or a negative count becomes 0.
  Current().antiAliasing = samples >= 8 ? 8 : samples >= 4 ? 4 : samples >= 2 ? 2 : 0;
}

float QualitySettings::ShadowDistance() {
  return Current().shadowDistance;
}

void QualitySettings::SetShadowDistance(float d) {
  // NaN and infinities are ignored and the earlier distance stays.
  if (std::isfinite(d)) Current().shadowDistance = d < 0 ? 0 : d;
}

void QualitySettings::Reset() {
  Current() = Settings{};
}

}  // namespace host
