// The base framework component: run settings of the process, the default helpers, the game
// speed and the per-frame update of every framework module.
#pragma once

#include <string>

#include "core/LocalizationManager.h"
#include "core/runtime/QuarnFrameworkComponent.h"
#include "host/object/TypeRegistry.h"

namespace HostQuarnFramework::Runtime {

class BaseComponent : public QuarnFrameworkComponent {
  HOST_CLASS(BaseComponent, QuarnFrameworkComponent, "HostQuarnFramework.Runtime.BaseComponent")

 public:
  static constexpr float kDefaultDpi = 96.0f;

  // Set at creation from m_UseLuaAB, and by the root object's start.
  static inline bool useLuaAB = false;
  static inline bool useResourceAB = false;

  const std::string& GameVersion() const { return m_GameVersion; }
  void SetGameVersion(std::string v) { m_GameVersion = std::move(v); }
  int InternalApplicationVersion() const { return m_InternalApplicationVersion; }
  void SetInternalApplicationVersion(int v) { m_InternalApplicationVersion = v; }
  bool EditorResourceMode() const { return m_EditorResourceMode; }
  void SetEditorResourceMode(bool v) { m_EditorResourceMode = v; }
  QuarnFramework::Localization::Language EditorLanguage() const { return m_EditorLanguage; }
  void SetEditorLanguage(QuarnFramework::Localization::Language v) { m_EditorLanguage = v; }

  int FrameRate() const { return m_FrameRate; }
  // Also the engine's target frame rate.
  void SetFrameRate(int frameRate);
  float GameSpeed() const { return m_GameSpeed; }
  // Negative speeds become 0; also the engine's global time scale.
  void SetGameSpeed(float gameSpeed);
  bool IsGamePaused() const { return m_GameSpeed <= 0; }
  bool IsNormalGameSpeed() const { return m_GameSpeed == 1; }
  bool RunInBackground() const { return m_RunInBackground; }
  void SetRunInBackground(bool v);
  bool NeverSleep() const { return m_NeverSleep; }
  // Also the engine's screen sleep time-out: never, or the system setting.
  void SetNeverSleep(bool v);
  bool mUseLuaAB() const { return m_UseLuaAB; }
  // Also the static useLuaAB.
  void SetmUseLuaAB(bool v);

  void PauseGame();
  void ResumeGame();
  void ResetNormalGameSpeed();
  // Destroys the framework's scene object.
  void Shutdown();
  // The engine's low-memory notice: frees pooled objects and unused assets.
  void OnLowMemory();

  static void DeclareFields(host::FieldBuilder<BaseComponent>& f);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void InitHelpers();

  std::string m_GameVersion;
  int m_InternalApplicationVersion = 0;
  float m_GameSpeedBeforePause = 1;
  bool m_EditorResourceMode = true;
  QuarnFramework::Localization::Language m_EditorLanguage =
      QuarnFramework::Localization::Language::Unspecified;
  std::string m_LogHelperTypeName = "HostQuarnFramework.Runtime.LogHelper";
  std::string m_ZipHelperTypeName = "HostQuarnFramework.Runtime.ZipHelper";
  std::string m_JsonHelperTypeName = "HostQuarnFramework.Runtime.JsonHelper";
  std::string m_ProfilerHelperTypeName = "HostQuarnFramework.Runtime.ProfilerHelper";
  int m_FrameRate = 30;
  float m_GameSpeed = 1;
  bool m_RunInBackground = true;
  bool m_NeverSleep = true;
  bool m_UseLuaAB = false;
  uint64_t m_lowMemoryHandler = 0;
};

}  // namespace HostQuarnFramework::Runtime
