// Script surfaces of the framework components' base, the settings component, the UI form and the
// window logic base.
#include "bindings/core/CoreScriptTypes.h"
#include "bindings/core/Wraps.h"
#include "host/lua/ClassBuilder.h"

namespace {

using namespace HostQuarnFramework::Runtime;

bool GetBool1(SettingComponent& s, const std::string& k) {
  return s.GetBool(k);
}
bool GetBool2(SettingComponent& s, const std::string& k, bool d) {
  return s.GetBool(k, d);
}
int GetInt1(SettingComponent& s, const std::string& k) {
  return s.GetInt(k);
}
int GetInt2(SettingComponent& s, const std::string& k, int d) {
  return s.GetInt(k, d);
}
float GetFloat1(SettingComponent& s, const std::string& k) {
  return s.GetFloat(k);
}
float GetFloat2(SettingComponent& s, const std::string& k, float d) {
  return s.GetFloat(k, d);
}
std::string GetString1(SettingComponent& s, const std::string& k) {
  return s.GetString(k);
}
std::string GetString2(SettingComponent& s, const std::string& k, const std::string& d) {
  return s.GetString(k, d);
}
void Save(SettingComponent& s) {
  s.Save();
}

std::shared_ptr<RFrame> FormScope(const UIForm& f) {
  return f.rf;
}
void SetFormScope(UIForm& f, std::shared_ptr<RFrame> rf) {
  f.rf = std::move(rf);
}
const std::string& LogicName(const UIFormLogic& l) {
  return l.Name();
}

}  // namespace

void HostQuarnFramework_Runtime_QuarnFrameworkComponentWrap::Register(host::lua::Registrar& r) {
  r.Class<QuarnFrameworkComponent>("QuarnFrameworkComponent").End();
}

void HostQuarnFramework_Runtime_SettingComponentWrap::Register(host::lua::Registrar& r) {
  using namespace host::lua;
  using S = SettingComponent;
  r.Class<S>("SettingComponent")
      .Fn<&Save>("Save")
      .Fn<&S::HasKey>("HasKey")
      .Fn<&S::RemoveKey>("RemoveKey")
      .Fn<&S::RemoveAllKeys>("RemoveAllKeys")
      .Fn("GetBool", Form<&GetBool1>, Form<&GetBool2>)
      .Fn<&S::SetBool>("SetBool")
      .Fn("GetInt", Form<&GetInt1>, Form<&GetInt2>)
      .Fn<&S::SetInt>("SetInt")
      .Fn("GetFloat", Form<&GetFloat1>, Form<&GetFloat2>)
      .Fn<&S::SetFloat>("SetFloat")
      .Fn("GetString", Form<&GetString1>, Form<&GetString2>)
      .Fn<&S::SetString>("SetString")
      .End();
}

void HostQuarnFramework_Runtime_UIFormWrap::Register(host::lua::Registrar& r) {
  using F = UIForm;
  r.Class<F>("UIForm")
      .Property<&FormScope, &SetFormScope>("m_rf")
      .FieldReadOnly<&F::UILayer>("UILayer")
      .Property<&FormScope>("rf")
      .FieldReadOnly<&F::SerialId>("SerialId")
      .FieldReadOnly<&F::UIFormAssetName>("UIFormAssetName")
      .Property<&F::Handle>("Handle")
      .FieldReadOnly<&F::DepthInUIGroup>("DepthInUIGroup")
      .FieldReadOnly<&F::PauseCoveredUIForm>("PauseCoveredUIForm")
      .Property<&F::Logic>("Logic")
      .End();
}

void HostQuarnFramework_Runtime_UIFormLogicWrap::Register(host::lua::Registrar& r) {
  using L = UIFormLogic;
  r.Class<L>("UIFormLogic")
      .Property<&L::GetUIForm>("UIForm")
      .Property<&LogicName>("Name")
      .Property<&L::IsAvailable>("IsAvailable")
      .Property<&L::CachedTransform>("CachedTransform")
      .End();
}
