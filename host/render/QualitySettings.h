// The render quality in use: a level by name and the few settings scripts change.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace host {

// Quality levels by name; the level in use and the few settings scripts change.
class QualitySettings {
 public:
  static const std::vector<std::string>& Names();
  static int32_t GetQualityLevel();
  // Out-of-range levels are clamped to the list.
  static void SetQualityLevel(int32_t index, bool applyExpensiveChanges = true);
  static int32_t VSyncCount();
  // 0 to 4 (frames between presents).
  static void SetVSyncCount(int32_t count);
  static int32_t AntiAliasing();
  // 0, 2, 4 or 8 samples; other counts round down to one of them.
  static void SetAntiAliasing(int32_t samples);
  static float ShadowDistance();
  static void SetShadowDistance(float d);
  // Back to the defaults of a new process.
  static void Reset();
};

}  // namespace host
