// Script surfaces of the framework components' base, the settings component, the UI form and the
// window logic base.
#include "bindings/core/CoreScriptTypes.h"
#include "bindings/core/ScriptJson.h"
#include "bindings/core/WrapSupport.h"
#include "bindings/core/Wraps.h"
#include "bindings/delegates/DelegateTypes.h"
#include "host/lua/ClassBuilder.h"

// Exposes the settings, UI and resource components, the UI form, the window logic and the
// component base to scripts. Free functions reshape the calls that do not fit directly: they split
// overloads, turn lists into script arrays, keep objects as JSON text, and adapt callbacks and
// enums. The Register functions then gather these forms under one script name. State stays in the
// wrapped objects, apart from the decrypt closure, which carries the script's delegate with it.
// The helper namespace is opened a second time after the first Register functions, for the UI and
// resource parts.
HOST_LUA_ENUM(HostQuarnFramework::Runtime::UIFormLogic::efullscreen,
              "HostQuarnFramework.Runtime.UIFormLogic.efullscreen")
HOST_LUA_ENUM(HostQuarnFramework::Runtime::ReadWritePathType,
              "HostQuarnFramework.Runtime.ReadWritePathType")
HOST_LUA_ENUM(QuarnFramework::Resource::CheckVersionListResult,
              "QuarnFramework.Resource.CheckVersionListResult")
HOST_LUA_CLASS(QuarnFramework::Resource::UpdateVersionListCallbacks,
               "QuarnFramework.UpdateVersionListCallbacks", void)
HOST_LUA_TYPE_DEFINE(HostQuarnFramework::Runtime::UIFormLogic::efullscreen)
HOST_LUA_TYPE_DEFINE(HostQuarnFramework::Runtime::ReadWritePathType)
HOST_LUA_TYPE_DEFINE(QuarnFramework::Resource::CheckVersionListResult)
HOST_LUA_TYPE_DEFINE(QuarnFramework::Resource::UpdateVersionListCallbacks)

namespace framework_wraps_local {
namespace {

using namespace HostQuarnFramework::Runtime;

// In these typed getters the suffix counts the arguments after the component: 1 is the key alone,
// 2 is the key and a default. With the key alone, the component decides what a missing key yields.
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
// Declared void, so if the component's Save returns anything, it does not reach the script.
void Save(SettingComponent& s) {
  s.Save();
}
// Objects are kept as their JSON text; scripts get back tables, texts, numbers and booleans
// whatever type they name.
Wraps::ScriptJson GetObject2(SettingComponent& s, host::lua::TypeRef, const std::string& k,
                             const Wraps::ScriptJson& d) {
  // The key is tested first because the default is a script value and not text, so a missing key
  // returns d with no parsing. A key that exists does not fall back to d, whatever its text holds:
  // the answer is what ParseScriptJson makes of it.
  if (!s.HasKey(k)) return d;
  // Objects share the store's text entries. SetObject writes with SetString and this reads with
  // GetString, so a script calling GetString on the same key sees the raw JSON, and a SetString on
  // it replaces the object.
  return {Wraps::ParseScriptJson(s.GetString(k))};
}
Wraps::ScriptJson GetObject1(SettingComponent& s, host::lua::TypeRef t, const std::string& k) {
  // An empty ScriptJson serves as the default for a missing key. The type is passed on just to fit
  // the signature, since GetObject2 leaves that parameter unnamed and unused.
  return GetObject2(s, t, k, {});
}
void SetObject(SettingComponent& s, const std::string& k, const Wraps::ScriptJson& obj) {
  s.SetString(k, Wraps::DumpScriptJson(obj.value));
}

std::shared_ptr<RFrame> FormScope(const UIForm& f) {
  return f.rf;
}
// Replaces the form's reference to its frame. The earlier frame is released here and is destroyed
// if nothing else holds it. A null pointer leaves the form without a frame.
void SetFormScope(UIForm& f, std::shared_ptr<RFrame> rf) {
  f.rf = std::move(rf);
}
const std::string& LogicName(const UIFormLogic& l) {
  return l.Name();
}
void SetLogicName(UIFormLogic& l, std::string name) {
  l.SetName(std::move(name));
}
// The logic keeps this setting as a number, and the casts here and in SetFullScreen give scripts
// the enum type instead. A static_cast checks nothing, so a number outside the named values is
// passed on unchanged.
UIFormLogic::efullscreen FullScreen(const UIFormLogic& l) {
  return static_cast<UIFormLogic::efullscreen>(l.isfullscreen);
}
void SetFullScreen(UIFormLogic& l, UIFormLogic::efullscreen v) {
  l.isfullscreen = static_cast<int>(v);
}

}  // namespace
}  // namespace framework_wraps_local

// Binds no members. The entry gives the base class a table of its own, and the component types
// declared for scripts name this class as their base.
void HostQuarnFramework_Runtime_QuarnFrameworkComponentWrap::Register(host::lua::Registrar& r) {
  using namespace framework_wraps_local;
  r.Class<QuarnFrameworkComponent>("QuarnFrameworkComponent").End();
}

void HostQuarnFramework_Runtime_SettingComponentWrap::Register(host::lua::Registrar& r) {
  using namespace framework_wraps_local;
  using namespace host::lua;
  using S = SettingComponent;
  // Each getter has two forms, without and with a default. A setter needs one form, so the typed
  // setters bind straight to the component, while SetObject goes through a helper because the
  // value must become JSON text first.
  r.Class<S>("SettingComponent")
      .Fn<&Save>()
      .Fn<&S::HasKey>()
      .Fn<&S::RemoveKey>()
      .Fn<&S::RemoveAllKeys>()
      .Fn("GetBool", Form<&GetBool1>, Form<&GetBool2>)
      .Fn<&S::SetBool>()
      .Fn("GetInt", Form<&GetInt1>, Form<&GetInt2>)
      .Fn<&S::SetInt>()
      .Fn("GetFloat", Form<&GetFloat1>, Form<&GetFloat2>)
      .Fn<&S::SetFloat>()
      .Fn("GetString", Form<&GetString1>, Form<&GetString2>)
      .Fn<&S::SetString>()
      .Fn("GetObject", Form<&GetObject1>, Form<&GetObject2>)
      .Fn<&SetObject>()
      .End();
}

void HostQuarnFramework_Runtime_UIFormWrap::Register(host::lua::Registrar& r) {
  using namespace framework_wraps_local;
  using F = UIForm;
  // m_rf and rf read the same field. Just m_rf has a setter, so a script changes the frame through
  // m_rf and sees the change under both names. It is also the only writable entry of this class;
  // the rest of the form's state is bound for reading. The On functions are bound as ordinary
  // methods, so a script call runs the form's own handler directly.
  r.Class<F>("UIForm")
      .Fn<&F::OnInit>()
      .Fn<&F::OnRecycle>()
      .Fn<&F::OnOpen>()
      .Fn<&F::OnClose>()
      .Fn<&F::OnPause>()
      .Fn<&F::OnResume>()
      .Fn<&F::OnCover>()
      .Fn<&F::OnReveal>()
      .Fn<&F::OnRefocus>()
      .Fn<&F::OnUpdate>()
      .Fn<&F::OnDepthChanged>()
      .Fn<&F::OnUILayerChanged>()
      .Property<&FormScope, &SetFormScope>("m_rf")
      .FieldReadOnly<&F::UILayer>()
      .Property<&FormScope>("rf")
      .FieldReadOnly<&F::SerialId>()
      .FieldReadOnly<&F::UIFormAssetName>()
      .FieldReadOnly<&F::UIFormAsset>()
      .Property<&F::Handle>()
      .Property<&F::GetUIGroup>("UIGroup")
      .FieldReadOnly<&F::DepthInUIGroup>()
      .FieldReadOnly<&F::PauseCoveredUIForm>()
      .Property<&F::Logic>()
      .End();
}

void HostQuarnFramework_Runtime_UIFormLogicWrap::Register(host::lua::Registrar& r) {
  using namespace framework_wraps_local;
  using L = UIFormLogic;
  // isfullscreen and Name have setters. The owning form, the availability flag and the cached
  // transform come with a getter alone.
  r.Class<L>("UIFormLogic")
      .Property<&FullScreen, &SetFullScreen>("isfullscreen")
      .Property<&L::GetUIForm>("UIForm")
      .Property<&LogicName, &SetLogicName>("Name")
      .Property<&L::IsAvailable>()
      .Property<&L::CachedTransform>()
      .End();
}

namespace framework_wraps_local {
namespace {

using Data = host::lua::Any;

using FormPtr = std::shared_ptr<UIForm>;
using Forms = host::lua::Array<FormPtr>;

// The element type must be spelled out as the shared pointer the component's list holds, because
// Of builds the script array from that list. The other list helpers below do the same for forms
// and for int ids.
host::lua::Array<std::shared_ptr<UIGroup>> GetAllGroups(UIComponent& c) {
  return host::lua::Array<std::shared_ptr<UIGroup>>::Of(c.GetAllUIGroups());
}

bool AddGroup1(UIComponent& c, const std::string& name) {
  // Without a depth the group gets 0, so AddUIGroup("a") and AddUIGroup("a", 0) make the same
  // component call.
  return c.AddUIGroup(name, 0);
}
bool AddGroup2(UIComponent& c, const std::string& name, int depth) {
  return c.AddUIGroup(name, depth);
}
bool HasId(UIComponent& c, int id) {
  return c.HasUIForm(id);
}
bool HasName(UIComponent& c, const std::string& n) {
  return c.HasUIForm(n);
}
FormPtr GetId(UIComponent& c, int id) {
  return c.GetUIForm(id);
}
FormPtr GetName(UIComponent& c, const std::string& n) {
  return c.GetUIForm(n);
}
Forms GetForms(UIComponent& c, const std::string& n) {
  return Forms::Of(c.GetUIForms(n));
}
Forms GetAllLoaded(UIComponent& c) {
  return Forms::Of(c.GetAllLoadedUIForms());
}
host::lua::Array<int> GetLoadingIds(UIComponent& c) {
  return host::lua::Array<int>::Of(c.GetAllLoadingUIFormSerialIds());
}
bool LoadingId(UIComponent& c, int id) {
  return c.IsLoadingUIForm(id);
}
bool LoadingName(UIComponent& c, const std::string& n) {
  return c.IsLoadingUIForm(n);
}
void CloseLoaded(UIComponent& c) {
  c.CloseAllLoadedUIForms();
}
// User data is a separate form here, as in the other close and refocus pairs. The short form makes
// the component's shorter call instead of passing an empty value, so the component's own default
// applies.
void CloseLoadedData(UIComponent& c, const Data& ud) {
  c.CloseAllLoadedUIForms(ud);
}
void Refocus(UIComponent& c, const FormPtr& f) {
  c.RefocusUIForm(f);
}
void RefocusData(UIComponent& c, const FormPtr& f, const Data& ud) {
  c.RefocusUIForm(f, ud);
}
std::shared_ptr<host::Transform> InstanceRoot(UIComponent& c) {
  auto go = c.InstanceRoot();
  // Scripts get the transform and not the object the component holds. The test matters when there
  // is no root object: the script then receives null, where an unguarded call would follow a null
  // pointer.
  return go ? go->GetTransform() : nullptr;
}
// With two arguments, both the pause flag and the user data are left to the component. The int
// that comes back is the component's own result, in all four open forms.
int Open2(UIComponent& c, const std::string& a, const std::string& g) {
  return c.OpenUIForm(a, g);
}
int OpenPause(UIComponent& c, const std::string& a, const std::string& g, bool pause) {
  return c.OpenUIForm(a, g, pause);
}
int OpenData(UIComponent& c, const std::string& a, const std::string& g, const Data& ud) {
  // The component takes the pause flag before the user data, so a call with data alone must fill
  // the flag, and false is used. OpenUIForm(a, g, ud) from a script thus does the same as
  // OpenUIForm(a, g, false, ud).
  return c.OpenUIForm(a, g, false, ud);
}
int OpenBoth(UIComponent& c, const std::string& a, const std::string& g, bool pause,
             const Data& ud) {
  return c.OpenUIForm(a, g, pause, ud);
}
// A form can be named by id, by pointer or by text, each with or without user data, which makes
// six close functions. Each hands its argument on as it came, and the argument's type selects the
// component's CloseUIForm version.
void CloseId(UIComponent& c, int id) {
  c.CloseUIForm(id);
}
void CloseForm(UIComponent& c, const std::shared_ptr<UIForm>& f) {
  c.CloseUIForm(f);
}
void CloseName(UIComponent& c, const std::string& n) {
  c.CloseUIForm(n);
}
void CloseIdData(UIComponent& c, int id, const Data& ud) {
  c.CloseUIForm(id, ud);
}
void CloseFormData(UIComponent& c, const std::shared_ptr<UIForm>& f, const Data& ud) {
  c.CloseUIForm(f, ud);
}
void CloseNameData(UIComponent& c, const std::string& n, const Data& ud) {
  c.CloseUIForm(n, ud);
}
void CloseGroup(UIComponent& c, const std::string& g) {
  c.CloseAllUIFormsByGroupName(g);
}
void CloseGroupData(UIComponent& c, const std::string& g, const Data& ud) {
  c.CloseAllUIFormsByGroupName(g, ud);
}

// The priority and asset type of the load forms do not change how the asset loads here.
using Callbacks = std::shared_ptr<QuarnFramework::Resource::LoadAssetCallbacks>;
using host::lua::TypeRef;
using Name = const std::string&;
// Eight load forms come down to two component calls, with and without user data. The letters after
// Load tell which extra arguments a form accepts: T a type, P a priority, U user data. Type and
// priority are unnamed parameters that are dropped, so LoadAsset(n, 5, cb) makes the same call as
// LoadAsset(n, cb). They must stay in the signatures, or script calls that pass them would match
// no form.
void Load(ResourceComponent& c, Name n, const Callbacks& cb) {
  c.LoadAsset(n, cb);
}
void LoadP(ResourceComponent& c, Name n, int32_t, const Callbacks& cb) {
  c.LoadAsset(n, cb);
}
void LoadT(ResourceComponent& c, Name n, TypeRef, const Callbacks& cb) {
  c.LoadAsset(n, cb);
}
void LoadU(ResourceComponent& c, Name n, const Callbacks& cb, const Data& ud) {
  c.LoadAsset(n, cb, ud);
}
void LoadPU(ResourceComponent& c, Name n, int32_t, const Callbacks& cb, const Data& ud) {
  c.LoadAsset(n, cb, ud);
}
void LoadTP(ResourceComponent& c, Name n, TypeRef, int32_t, const Callbacks& cb) {
  c.LoadAsset(n, cb);
}
void LoadTU(ResourceComponent& c, Name n, TypeRef, const Callbacks& cb, const Data& ud) {
  c.LoadAsset(n, cb, ud);
}
void LoadTPU(ResourceComponent& c, Name n, TypeRef, int32_t, const Callbacks& cb, const Data& ud) {
  c.LoadAsset(n, cb, ud);
}
void UnloadUnused(ResourceComponent&, bool performGCCollect) {
  // The work is done by a static function of the component class. The instance is taken so that
  // scripts can call this as a method, and which instance they use makes no difference.
  ResourceComponent::RunUnloadUnusedAssets(performGCCollect);
}

void InitResources(ResourceComponent& c, const ScriptDelegates::InitResourcesCompleteCallback& cb) {
  // ToFunction turns the script delegate into the callable that InitResources takes. This helper
  // does not call cb itself; when it runs is up to the component.
  c.InitResources(Wraps::ToFunction(cb));
}

void SetDecrypt(ResourceComponent& c, const ScriptDelegates::DecryptResourceCallback& cb) {
  // An empty delegate removes the callback by setting an empty function. Without this branch it
  // would be wrapped in a closure that counts as set, and the component could not tell that no
  // decryption is wanted.
  if (!cb) return c.SetDecryptResourceCallback({});
  // cb is captured by value, because the closure outlives this call and the reference parameter
  // would be gone by the time a resource is loaded. The delegate is held for as long as the
  // component keeps the closure.
  c.SetDecryptResourceCallback(
      [cb](const std::string& name, const std::optional<std::string>& variant, int loadType,
           int32_t length, int32_t hashCode, bool storageInReadOnly, std::vector<uint8_t> bytes) {
        // A resource without a variant reaches the script with an empty string, so scripts cannot
        // tell a missing variant from an empty one. The bytes are moved into the script's buffer,
        // so the local vector is used up and must not be read after the call. The script's answer
        // is tested before it is dereferenced, as it may hold no bytes at all.
        host::lua::Bytes result =
            cb(name, variant.value_or(std::string()), loadType, length, hashCode, storageInReadOnly,
               host::lua::Bytes::Of(std::move(bytes)));
        // No bytes back leaves nothing to open, which the load reports as its failure.
        return result ? *result : std::vector<uint8_t>();
      });
}
void CheckRes(ResourceComponent& c, const ScriptDelegates::CheckResourcesCompleteCallback&) {
  c.CheckResources();
}
void UpdateRes(ResourceComponent& c, const ScriptDelegates::UpdateResourcesCompleteCallback&) {
  c.UpdateResources();
}
void UnloadAsset(ResourceComponent& c, const Data& asset) {
  // The script passes a loosely typed value, and just the host object inside it goes to the
  // component. What happens with a value that holds no such object rests with AsObject and the
  // component's UnloadAsset.
  c.UnloadAsset(asset.AsObject<host::Object>());
}

}  // namespace
}  // namespace framework_wraps_local

// Some helpers used here, such as HasId, HasName and GetId, share their names with helpers of the
// entity bindings. The separate named namespaces keep the two sets apart, so the using line must
// name the right one.
void HostQuarnFramework_Runtime_UIComponentWrap::Register(host::lua::Registrar& r) {
  using namespace framework_wraps_local;
  using namespace host::lua;
  using C = UIComponent;
  // Each Form list gathers the helpers that answer to one script name, so a new variant needs both
  // a helper above and an entry here. The four Instance settings for release interval, capacity,
  // expiry and priority are bound as fields with no helper in between, while InstanceRoot goes
  // through a getter and has no setter.
  r.Class<C>("UIComponent")
      .Fn<&C::HasUIGroup>()
      .Fn<&C::GetUIGroup>()
      .Fn<&GetAllGroups>("GetAllUIGroups")
      .Fn("AddUIGroup", Form<&AddGroup1>, Form<&AddGroup2>)
      .Fn("HasUIForm", Form<&HasId>, Form<&HasName>)
      .Fn("GetUIForm", Form<&GetId>, Form<&GetName>)
      .Fn<&GetForms>("GetUIForms")
      .Fn<&GetAllLoaded>("GetAllLoadedUIForms")
      .Fn<&GetLoadingIds>("GetAllLoadingUIFormSerialIds")
      .Fn("IsLoadingUIForm", Form<&LoadingId>, Form<&LoadingName>)
      .Fn<&C::IsValidUIForm>()
      .Fn("OpenUIForm", Form<&Open2>, Form<&OpenPause>, Form<&OpenData>, Form<&OpenBoth>)
      .Fn("CloseUIForm", Form<&CloseId>, Form<&CloseForm>, Form<&CloseName>, Form<&CloseIdData>,
          Form<&CloseFormData>, Form<&CloseNameData>)
      .Fn("CloseAllLoadedUIForms", Form<&CloseLoaded>, Form<&CloseLoadedData>)
      .Fn("CloseAllUIFormsByGroupName", Form<&CloseGroup>, Form<&CloseGroupData>)
      .Fn<&C::CloseAllLoadingUIForms>()
      .Fn("RefocusUIForm", Form<&Refocus>, Form<&RefocusData>)
      .Fn<&C::SetUIFormLocked>()
      .Fn<&C::SetUIFormPriority>()
      .Property<&C::UIGroupCount>()
      .Property<&InstanceRoot>("InstanceRoot")
      .Field<&C::InstanceAutoReleaseInterval>()
      .Field<&C::InstanceCapacity>()
      .Field<&C::InstanceExpireTime>()
      .Field<&C::InstancePriority>()
      .End();
}

void HostQuarnFramework_Runtime_ResourceComponentWrap::Register(host::lua::Registrar& r) {
  using namespace framework_wraps_local;
  using namespace host::lua;
  using C = ResourceComponent;
  // Resource mode and current variant are properties with a getter alone, and scripts change them
  // through SetResourceMode and SetCurrentVariant. UpdatePrefixUri instead pairs its getter and
  // setter in one property. The retry count, the unload interval and the release, capacity, expiry
  // and priority values for assets and resources are bound as fields, and the counts of assets,
  // resources, updates and load agents are for reading.
  r.Class<C>("ResourceComponent")
      .Fn<&C::SetResourceMode>()
      .Fn<&C::SetCurrentVariant>()
      .Fn<&SetDecrypt>("SetDecryptResourceCallback")
      .Fn<&UnloadUnused>("UnloadUnusedAssets")
      .Fn<&C::ForceUnloadUnusedAssets>()
      .Fn<&InitResources>()
      .Fn<&C::CheckVersionList>()
      .Fn<&C::UpdateVersionList>()
      .Fn<&CheckRes>("CheckResources")
      .Fn<&UpdateRes>("UpdateResources")
      .Fn<&C::HasAsset>()
      .Fn("LoadAsset", Form<&Load>, Form<&LoadP>, Form<&LoadT>, Form<&LoadU>, Form<&LoadPU>,
          Form<&LoadTP>, Form<&LoadTU>, Form<&LoadTPU>)
      .Fn<&UnloadAsset>()
      .Fn<&C::GetResourceGroupReady>()
      .Fn<&C::GetResourceGroupResourceCount>()
      .Fn<&C::GetResourceGroupReadyResourceCount>()
      .Fn<&C::GetResourceGroupTotalLength>()
      .Fn<&C::GetResourceGroupTotalReadyLength>()
      .Fn<&C::GetResourceGroupProgress>()
      .Property<&C::ReadOnlyPath>()
      .Property<&C::ReadWritePath>()
      .Property<&C::ResourceMode>()
      .Property<&C::GetReadWritePathType>("ReadWritePathType")
      .Property<&C::CurrentVariant>()
      .Field<&C::UnloadUnusedAssetsInterval>()
      .Property<&C::ApplicableGameVersion>()
      .Property<&C::InternalResourceVersion>()
      .Property<&C::AssetCount>()
      .Property<&C::ResourceCount>()
      .Property<&C::ResourceGroupCount>()
      .Property<&C::UpdatePrefixUri, &C::SetUpdatePrefixUri>()
      .Field<&C::UpdateRetryCount>()
      .Property<&C::UpdateWaitingCount>()
      .Property<&C::UpdatingCount>()
      .Property<&C::LoadTotalAgentCount>()
      .Property<&C::LoadFreeAgentCount>()
      .Property<&C::LoadWorkingAgentCount>()
      .Property<&C::LoadWaitingTaskCount>()
      .Field<&C::AssetAutoReleaseInterval>()
      .Field<&C::AssetCapacity>()
      .Field<&C::AssetExpireTime>()
      .Field<&C::AssetPriority>()
      .Field<&C::ResourceAutoReleaseInterval>()
      .Field<&C::ResourceCapacity>()
      .Field<&C::ResourceExpireTime>()
      .Field<&C::ResourcePriority>()
      .End();
}
