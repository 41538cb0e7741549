// The base framework component.
#include "core/runtime/BaseComponent.h"

#include <cmath>

#include "core/Log.h"
#include "core/QuarnFrameworkEntry.h"
#include "core/QuarnFrameworkException.h"
#include "core/UtilityAssembly.h"
#include "core/UtilityConverter.h"
#include "core/UtilityHelpers.h"
#include "core/runtime/GameEntry.h"
#include "core/runtime/ModuleComponents.h"
#include "core/runtime/ResourceComponent.h"
#include "core/runtime/RuntimeTypes.h"
#include "host/object/GameObject.h"
#include "host/object/Time.h"
#include "host/system/Application.h"

namespace HostQuarnFramework::Runtime {

using QuarnFramework::QuarnFrameworkException;
using QuarnFramework::Utility::Text;

namespace {

// Starts the framework's base services and drives its modules. Awake installs the helpers named in
// the fields, settles the resource mode, applies the stored run settings and subscribes to
// low-memory notices; Update then passes the frame times on, and OnDestroy ends the subscription.
// CreateHelper turns a type name into an instance: an empty name gives null, while an unknown type
// or a failed creation throws. The setters for frame rate, speed, background running and sleep
// change the field and the engine together, so the two stay in step.
template <class Helper>
std::shared_ptr<Helper> CreateHelper(const std::string& typeName, const char* kind) {
  if (typeName.empty()) return nullptr;
  const QuarnFramework::Type* type = QuarnFramework::Utility::Assembly::GetType(typeName);
  if (type == nullptr)
    throw QuarnFrameworkException(
        Text::Format("Can not find {0} helper type '{1}'.", kind, typeName));
  auto helper = type->CreateInstance<Helper>();
  if (!helper)
    throw QuarnFrameworkException(
        Text::Format("Can not create {0} helper instance '{1}'.", kind, typeName));
  return helper;
}

}  // namespace

// Declares the settings to the host by name. m_lowMemoryHandler is left out because it is a
// registration id obtained at run time, not a setting.
void BaseComponent::DeclareFields(host::FieldBuilder<BaseComponent>& f) {
  f.Field("m_GameVersion", &BaseComponent::m_GameVersion)
      .Field("m_InternalApplicationVersion", &BaseComponent::m_InternalApplicationVersion)
      .Field("m_GameSpeedBeforePause", &BaseComponent::m_GameSpeedBeforePause)
      .Field("m_EditorResourceMode", &BaseComponent::m_EditorResourceMode)
      .Field("m_EditorLanguage", &BaseComponent::m_EditorLanguage)
      .Field("m_LogHelperTypeName", &BaseComponent::m_LogHelperTypeName)
      .Field("m_ZipHelperTypeName", &BaseComponent::m_ZipHelperTypeName)
      .Field("m_JsonHelperTypeName", &BaseComponent::m_JsonHelperTypeName)
      .Field("m_ProfilerHelperTypeName", &BaseComponent::m_ProfilerHelperTypeName)
      .Field("m_FrameRate", &BaseComponent::m_FrameRate)
      .Field("m_GameSpeed", &BaseComponent::m_GameSpeed)
      .Field("m_RunInBackground", &BaseComponent::m_RunInBackground)
      .Field("m_NeverSleep", &BaseComponent::m_NeverSleep)
      .Field("m_UseLuaAB", &BaseComponent::m_UseLuaAB);
}

void BaseComponent::InitHelpers() {
  // The types are registered ahead of the lookups by name below, where a type that is not found
  // throws.
  RegisterRuntimeTypes();
  // The log helper comes first so that the other helpers' failures can be logged.
  if (auto log = CreateHelper<QuarnFramework::Log::ILogHelper>(m_LogHelperTypeName, "log"))
    QuarnFramework::Log::SetLogHelper(log);
  // An empty type name skips the setter, so this call leaves the current helper as it was. A wrong
  // name throws, and Awake then ends before any run setting is applied.
  if (auto zip = CreateHelper<QuarnFramework::Utility::Zip::IZipHelper>(m_ZipHelperTypeName, "Zip"))
    QuarnFramework::Utility::Zip::SetZipHelper(zip);
  if (auto json =
          CreateHelper<QuarnFramework::Utility::Json::IJsonHelper>(m_JsonHelperTypeName, "JSON"))
    QuarnFramework::Utility::Json::SetJsonHelper(json);
  if (auto profiler = CreateHelper<QuarnFramework::Utility::Profiler::IProfilerHelper>(
          m_ProfilerHelperTypeName, "profiler"))
    QuarnFramework::Utility::Profiler::SetProfilerHelper(profiler);
}

void BaseComponent::Awake() {
  QuarnFrameworkComponent::Awake();
  InitHelpers();
  // The headless engine reports no screen density, which counts as unknown.
  float dpi = 0;
  QuarnFramework::Utility::Converter::SetScreenDpi(dpi <= 0 ? kDefaultDpi : dpi);
  // m_UseLuaAB switches editor resource mode off even inside the editor. Otherwise the mode stays
  // on only if it was set and the program runs in the editor.
  if (m_UseLuaAB) {
    m_EditorResourceMode = false;
  } else {
    m_EditorResourceMode &= host::Application::IsEditor();
    if (m_EditorResourceMode)
      QuarnFramework::Log::Info(
          "During this run, Quarn Framework will use editor resource files, which you should "
          "validate first.");
  }
  // The fields already hold these values, but the engine learns of them only through the setters.
  // SetGameSpeed also turns an unusable stored speed into 0.
  SetFrameRate(m_FrameRate);
  SetGameSpeed(m_GameSpeed);
  SetRunInBackground(m_RunInBackground);
  SetNeverSleep(m_NeverSleep);
  // Zero means not registered, so a repeated Awake adds no second handler. The lambda holds a
  // plain this, which is why OnDestroy has to remove it.
  if (m_lowMemoryHandler == 0)
    m_lowMemoryHandler = host::Application::AddLowMemoryHandler([this] { OnLowMemory(); });
  // Copied after the mode was settled above, so the statics show its final value and not the
  // stored one.
  useLuaAB = m_UseLuaAB;
  useResourceAB = m_EditorResourceMode;
}

void BaseComponent::Update() {
  QuarnFramework::QuarnFrameworkEntry::Update(host::Time::DeltaTime(),
                                              host::Time::UnscaledDeltaTime());
}

void BaseComponent::OnDestroy() {
  if (m_lowMemoryHandler != 0) host::Application::RemoveLowMemoryHandler(m_lowMemoryHandler);
  // Zero makes a second OnDestroy skip the removal and lets a later Awake register again.
  m_lowMemoryHandler = 0;
  QuarnFrameworkComponent::OnDestroy();
}

void BaseComponent::SetFrameRate(int frameRate) {
  m_FrameRate = frameRate;
  host::Application::SetTargetFrameRate(frameRate);
}

// Infinity fails the check as well, so m_GameSpeed is finite and not negative after this call. A
// speed replaced by 0 counts as paused.
void BaseComponent::SetGameSpeed(float gameSpeed) {
  // NaN is no speed at all: treat it like a negative one.
  m_GameSpeed = (gameSpeed >= 0 && std::isfinite(gameSpeed)) ? gameSpeed : 0;
  host::Time::SetTimeScale(m_GameSpeed);
}

void BaseComponent::SetRunInBackground(bool v) {
  m_RunInBackground = v;
  host::Application::SetRunInBackground(v);
}

void BaseComponent::SetNeverSleep(bool v) {
  m_NeverSleep = v;
  host::Application::SetSleepTimeout(v ? host::Application::kNeverSleep
                                       : host::Application::kSystemSleepSetting);
}

// The static follows at once, but the resource mode that Awake derived from this flag is not
// worked out again.
void BaseComponent::SetmUseLuaAB(bool v) {
  m_UseLuaAB = v;
  useLuaAB = v;
}

void BaseComponent::PauseGame() {
  // A second pause would save speed 0 and lose the real one. From speed 2, pausing stores 2 and
  // sets 0, and resuming brings back 2 however often PauseGame was called.
  if (IsGamePaused()) return;
  m_GameSpeedBeforePause = m_GameSpeed;
  SetGameSpeed(0);
}

void BaseComponent::ResumeGame() {
  // Without this check, resuming a game that runs at 3 would replace that speed with the one saved
  // at the last pause.
  if (!IsGamePaused()) return;
  SetGameSpeed(m_GameSpeedBeforePause);
}

// This also ends a pause, since 0 is not the normal speed; the speed saved by PauseGame is then
// not restored.
void BaseComponent::ResetNormalGameSpeed() {
  if (IsNormalGameSpeed()) return;
  SetGameSpeed(1);
}

void BaseComponent::Shutdown() {
  if (auto go = GetGameObject()) host::Object::Destroy(go);
}

void BaseComponent::OnLowMemory() {
  QuarnFramework::Log::Info("Low memory reported...");
  // Both components are looked up when the notice arrives and skipped if absent, so either one can
  // be missing without stopping the other's release.
  if (auto objectPool = GameEntry::GetComponent<ObjectPoolComponent>())
    objectPool->ReleaseAllUnused();
  if (auto resource = GameEntry::GetComponent<ResourceComponent>())
    resource->ForceUnloadUnusedAssets(true);
}

}  // namespace HostQuarnFramework::Runtime
