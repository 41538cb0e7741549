// The registration pass (its fixed step order, protection and timing line) and the engine
// stand-in's part of it: the platform modules, the engine module and the preloaded engine types.
// The system's own modules are in LuaBinderModules.cpp.
#include "bindings/registry/LuaBinder.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "bindings/battle/BattleWraps.h"
#include "bindings/delegates/DelegateTypes.h"
#include "bindings/delegates/EngineDelegateTypes.h"
#include "bindings/engine/EngineWraps.h"
#include "bindings/engine/PlatformWraps.h"
#include "bindings/engine/SlotWraps.h"
#include "bindings/engine/UiEngineWraps.h"
#include "bindings/maps/MapWraps.h"
#include "bindings/registry/PreloadWraps.h"
#include "bindings/std/StdWraps.h"
#include "bindings/tween/TweenScriptTypes.h"
#include "bindings/tween/TweenWraps.h"
#include "bindings/ui/RecycleListTypes.h"
#include "host/lua/ArgObjects.h"
#include "host/lua/Members.h"
#include "host/lua/State.h"
#include "host/physics/Physics.h"
#include "host/render/Renderer.h"

using host::lua::Registrar;

// Fills a Lua state with the script-visible names by walking tables of name and function pairs
// into a Registrar. The state overload wraps the pass in a protected call and hands a registrar to
// the second overload, which runs the module steps in sequence. Each step opens a table with
// BeginModule, adds its slots and closes it with EndModule, so the registrar's currently open
// module is the shared state that decides where a name lands. Every BeginModule therefore needs
// its EndModule in the same step, or the steps after it would register under the wrong parent.
// Preloads come last, once the global table is closed.
void LuaBinder::Bind(lua_State* L) {
  // RunProtected takes a plain function and a user pointer. The lambda captures nothing, so it can
  // serve as that function, and the user pointer stays null because the state is all the pass
  // needs. The inner L is the lambda's own parameter and hides the outer one.
  host::lua::RunProtected(
      L,
      [](lua_State* L, void*) {
        // The registrar lives only for this call, so the report of slots it keeps goes with it. A
        // caller that wants to read the report makes its own registrar and calls the other
        // overload directly.
        Registrar r(L, true);
        // The argument is a Registrar, so this picks the second overload and does not recurse.
        Bind(r);
      },
      nullptr);
}

// Adds one class slot to the open module. It settles the function first and the kind of slot
// second, and both steps work from the same name: the lookup key keeps any brackets, while the
// platform slot receives the name without them.
void LuaBinder::AddClass(Registrar& r, const ClassSlot& s) {
  std::string name = s.name;
  host::lua::Registrar::RegisterFn reg = s.reg;
  // A null function is looked up by its full dotted path. With the module path HostEngine and the
  // name "[rect]" the key is "HostEngine.[rect]"; with an empty path the key is the bare name. The
  // result isn't checked, so a null answer is passed on to the slot as it is. Moving a class to
  // another module changes its key, and the entry in the lookup has to follow.
  if (!reg) reg = BattleWraps::For(r.ModulePath().empty() ? name : r.ModulePath() + "." + name);
  // Both brackets are needed, with at least one character between them. "[rect]" has size 6, so
  // substr(1, 4) yields "rect". "[]" has size 2, fails the test and is handled as an ordinary
  // name, which keeps an empty platform name from being registered.
  if (name.size() > 2 && name.front() == '[' && name.back() == ']') {
    r.PlatformSlot(name.substr(1, name.size() - 2), reg);
  } else {
    // An unbracketed name is the script name itself, so changing the string changes what scripts
    // must write.
    r.Slot(name, reg);
  }
}

// Runs every step once, on one registrar. The order matters where a later step reopens a table
// that an earlier one made: the WorldMapNPC block and GlobalDelegates both rely on GlobalClasses
// having run. An error raised in a step skips all the steps after it, and the timing line as well.
void LuaBinder::Bind(Registrar& r) {
  // A steady clock never runs backwards, so a change of the system time during the pass can't
  // produce a negative duration.
  auto start = std::chrono::steady_clock::now();
  r.BeginModule("");  // the global table stays open until every module is in
  // The global classes go in ahead of the engine module although many of them name an engine base
  // type, so a base may be referred to before its own slot has been added.
  GlobalClasses(r);
  RuntimeModule(r);
  TweenModule(r);
  EngineModule(r);
  KvlModule(r);
  FrameworkRuntimeModule(r);
  FrameworkModule(r);
  // ScornersData belongs inside the WorldMapNPC class table, not beside it. GlobalClasses
  // registers WorldMapNPC, so this block has to stay after that call; the nested class is then
  // reached from script as WorldMapNPC.ScornersData.
  r.BeginModule("WorldMapNPC");  // the class table from the global table, reopened
  Classes(r, {{"ScornersData", &WorldMapNPC_ScornersDataWrap::Register}});
  r.EndModule();
  StdModule(r);
  BattleModules(r);
  MapModules(r);
  // This is the last step with the global table open. It puts delegate constructors into class
  // tables that already exist, and they have to win over the ones the class bindings set, so it
  // can't move ahead of the classes.
  GlobalDelegates(r);
  r.EndModule();
  // The preload entries carry full dotted names such as HostEngine.Rigidbody, so they need no open
  // module and are added after the global table is closed.
  r.BeginPreload();
  Preloads(r);
  r.EndPreload();
  // The measured span covers the module steps and the preload slots, but neither the making of the
  // registrar nor the log call below.
  std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  char secs[32];
  // Seconds are printed with six decimals, so 0.0123456 s becomes "0.012346". snprintf is given
  // the buffer size and would cut an overlong number short instead of writing past the 32 bytes.
  std::snprintf(secs, sizeof secs, "%.6f", spent.count());
  r.Info(std::string("Register lua type cost time: ") + secs);
}

// Both entries are bracketed, so they go in as platform slots and get their script names from
// their bindings; only the module name HostLua is fixed here.
void LuaBinder::RuntimeModule(Registrar& r) {
  r.BeginModule("HostLua");
  Classes(r, {
                 {"[injection station]", &SlotWraps::InjectionStation},
                 {"[injection kind]", &SlotWraps::InjectionKind},
             });
  r.EndModule();
}

// Builds three nested tables, HostTween, Tweening and Core. The tween classes and enumerations sit
// in Tweening, while the tweeners for single value types and the getter and setter delegates sit
// one level deeper in Core.
void LuaBinder::TweenModule(Registrar& r) {
  using host::lua::DelegateCtorHandler;
  using TweenScript::Getter;
  using TweenScript::Setter;
  r.BeginModule("HostTween");
  r.BeginModule("Tweening");
  Classes(r, {
                 {"TweenController", &TweenControllerWrap::Register},
                 {"TweenShortcuts", &TweenShortcutsWrap::Register},
                 {"Tween", &TweenWrap::Register},
                 {"Sequence", &SequenceWrap::Register},
                 {"Tweener", &TweenerWrap::Register},
                 {"LoopType", &LoopTypeWrap::Register},
                 {"Ease", &EaseWrap::Register},
                 {"PathMode", &PathModeWrap::Register},
                 {"PathType", &PathTypeWrap::Register},
                 {"RotateMode", &RotateModeWrap::Register},
             });
  // This slot is added before Core is opened, which is why scripts find it as
  // HostTween.Tweening.TweenCallback. DelegateCtorHandler is a template, so each delegate type
  // gets a Lua C function of its own.
  Delegates(r, {{"TweenCallback", &DelegateCtorHandler<ScriptDelegates::TweenCallback>}});
  // The delegate slots of Core are generated from the KVL_TWEEN_VALUE_DELEGATES list. For each
  // value type the slot macro below expands to two entries, one Getter<V> and one Setter<V>, each
  // ending in a comma so that the expansions join into one braced list. A value type added to that
  // list gets both slots here without a change to this method. The macro is undefined right after
  // its use, which keeps its name out of the rest of the file.
  r.BeginModule("Core");
  Classes(r, {
                 {"FloatTweener", &FloatTweenerWrap::Register},
                 {"ColorTweener", &ColorTweenerWrap::Register},
                 {"Vector3Tweener", &Vector3TweenerWrap::Register},
                 {"RotationTweener", &RotationTweenerWrap::Register},
             });
// V names a type, which parentheses would not parse.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define KVL_TWEEN_DELEGATE_SLOT_(V, GET, SET) \
  {GET, &DelegateCtorHandler<Getter<V>>}, {SET, &DelegateCtorHandler<Setter<V>>},
  // NOLINTEND(bugprone-macro-parentheses)
  Delegates(r, {KVL_TWEEN_VALUE_DELEGATES(KVL_TWEEN_DELEGATE_SLOT_)});
#undef KVL_TWEEN_DELEGATE_SLOT_
  // The three calls close Core, Tweening and HostTween, innermost first.
  r.EndModule();
  r.EndModule();
  r.EndModule();
}

// Registers the standard-library side in three nested tables: delegates in HostStd, the hash table
// in Collections and the typed lists and maps in Generic. The containers are templates, so each
// element type that scripts use needs an entry of its own.
void LuaBinder::StdModule(Registrar& r) {
  namespace T = HostStd::Types;
  using host::lua::Action;
  using host::lua::Comparison;
  using host::lua::Func;
  using host::lua::Predicate;
  r.BeginModule("HostStd");
  Classes(r, {
                 {"[GC control]", &StdWraps::GC},
                 {"[GC collection mode]", &StdWraps::GCCollectionMode},
                 {"[event-argument base]", &StdWraps::EventArgs},
             });
  // The slot name is only text that encodes the type arguments; the template argument beside it
  // decides which signature the constructor handles, so the two have to be edited together. For
  // example, Func_int32_int32 goes with Func<int32_t, int32_t>. HostStd::Action is written in full
  // because the plain name Action already means the host::lua template here. Many element types
  // come as a set of Predicate, Action and Comparison.
  Delegates(
      r,
      {
          {"Action", StdWraps::Ctor<HostStd::Action>()},
          {"Predicate_int32", StdWraps::Ctor<Predicate<int32_t>>()},
          {"Action_int32", StdWraps::Ctor<Action<int32_t>>()},
          {"Comparison_int32", StdWraps::Ctor<Comparison<int32_t>>()},
          {"Func_int32_int32", StdWraps::Ctor<Func<int32_t, int32_t>>()},
          {"Action_HostEngine_AsyncOperation", StdWraps::Ctor<Action<T::AsyncPtr>>()},
          {"Predicate_battle_report_change", StdWraps::Ctor<Predicate<T::ChangePtr>>()},
          {"Action_battle_report_change", StdWraps::Ctor<Action<T::ChangePtr>>()},
          {"Comparison_battle_report_change", StdWraps::Ctor<Comparison<T::ChangePtr>>()},
          {"Predicate_HostEngine_Vector2Int", StdWraps::Ctor<Predicate<host::Vector2Int>>()},
          {"Action_HostEngine_Vector2Int", StdWraps::Ctor<Action<host::Vector2Int>>()},
          {"Comparison_HostEngine_Vector2Int", StdWraps::Ctor<Comparison<host::Vector2Int>>()},
          {"Action_KVL_RecycleList_RecyclingListView_KVL_RecycleList_RecyclingListItem",
           StdWraps::Ctor<RecycleList::ViewItemCallback>()},
          {"Func_KVL_RecycleList_RecyclingListView_int32_KVL_RecycleList_RecyclingListItem",
           StdWraps::Ctor<RecycleList::ItemProvider>()},
          {"Action_KVL_RecycleList_RecyclingListItem_any",
           StdWraps::Ctor<RecycleList::ItemValueCallback>()},
          {"Action_HostEngine_GameObject", StdWraps::Ctor<Action<T::ObjectPtr>>()},
          {"Action_string", StdWraps::Ctor<Action<std::string>>()},
          {"Func_Map_string_string", StdWraps::Ctor<HostStd::StringMapFunc>()},
          {"Predicate_HostEngine_Object", StdWraps::Ctor<Predicate<T::SpritePtr>>()},
          {"Action_HostEngine_Object", StdWraps::Ctor<Action<T::SpritePtr>>()},
          {"Comparison_HostEngine_Object", StdWraps::Ctor<Comparison<T::SpritePtr>>()},
          {"Predicate_KVL_RecycleList_RecyclingListItem",
           StdWraps::Ctor<RecycleList::ItemPredicate>()},
          {"Action_KVL_RecycleList_RecyclingListItem", StdWraps::Ctor<RecycleList::ItemAction>()},
          {"Comparison_KVL_RecycleList_RecyclingListItem",
           StdWraps::Ctor<RecycleList::ItemComparison>()},
          {"Predicate_WorldMap_HexCell_GridInfo", StdWraps::Ctor<Predicate<T::GridInfo>>()},
          {"Action_WorldMap_HexCell_GridInfo", StdWraps::Ctor<Action<T::GridInfo>>()},
          {"Comparison_WorldMap_HexCell_GridInfo", StdWraps::Ctor<Comparison<T::GridInfo>>()},
          {"Predicate_HostEngine_GameObject", StdWraps::Ctor<Predicate<T::ObjectPtr>>()},
          {"Comparison_HostEngine_GameObject", StdWraps::Ctor<Comparison<T::ObjectPtr>>()},
          {"Predicate_HostEngine_Material", StdWraps::Ctor<Predicate<T::MaterialPtr>>()},
          {"Action_HostEngine_Material", StdWraps::Ctor<Action<T::MaterialPtr>>()},
          {"Comparison_HostEngine_Material", StdWraps::Ctor<Comparison<T::MaterialPtr>>()},
          {"Predicate_string", StdWraps::Ctor<Predicate<std::string>>()},
          {"Comparison_string", StdWraps::Ctor<Comparison<std::string>>()},
          {"Predicate_HostEngine_RaycastHit", StdWraps::Ctor<Predicate<host::RaycastHit>>()},
          {"Action_HostEngine_RaycastHit", StdWraps::Ctor<Action<host::RaycastHit>>()},
          {"Comparison_HostEngine_RaycastHit", StdWraps::Ctor<Comparison<host::RaycastHit>>()},
          {"Predicate_HostStd_Collections_Hashtable", StdWraps::Ctor<Predicate<T::TablePtr>>()},
          {"Action_HostStd_Collections_Hashtable", StdWraps::Ctor<Action<T::TablePtr>>()},
          {"Comparison_HostStd_Collections_Hashtable", StdWraps::Ctor<Comparison<T::TablePtr>>()},
      });
  // Collections is opened inside HostStd, so the key of a slot without a function would start with
  // the whole path down to here.
  r.BeginModule("Collections");
  Classes(r, {{"[hash table]", &StdWraps::Hashtable}});
  // List, Map and Pair are class templates of bindings: one registration function is instantiated
  // per container type. A new element type therefore needs its container alias as well as a row in
  // this table.
  r.BeginModule("Generic");
  // The first five and the thirteenth hold the system's own types.
  Classes(r,
          {
              {"[list of battle.report.change]", &StdWraps::List<T::ChangeList>},
              {"[map int32 to InterCmdCtrl.BattleChange]", &StdWraps::Map<T::ChangeDic>},
              {"[map int64 to InterCmdCtrl.BattleAllReportData]", &StdWraps::Map<T::ReportDic>},
              {"[pair of int32 and list of battle.report.change]", &StdWraps::Pair<T::ChangePair>},
              {"[map int32 to list of battle.report.change]", &StdWraps::Map<T::ChangeListMap>},
              {"[map int32 to bool]", &StdWraps::Map<T::BoolMap>},
              {"[map int32 to float32]", &StdWraps::Map<T::FloatMap>},
              {"[list of int vec2]", &StdWraps::List<T::IntVec2List>},
              {"[list of int32]", &StdWraps::List<T::IntList>},
              {"[map text to scene object]", &StdWraps::Map<T::ObjectMap>},
              {"[list of sprite]", &StdWraps::List<T::SpriteList>},
              {"[list of recycling-list item]", &StdWraps::List<RecycleList::ItemList>},
              {"[list of WorldMap.HexCell.GridInfo]", &StdWraps::List<T::GridList>},
              {"[list of scene object]", &StdWraps::List<T::ObjectList>},
              {"[list of material]", &StdWraps::List<T::MaterialList>},
              {"[list of text]", &StdWraps::List<T::TextList>},
              {"[map int32 to text]", &StdWraps::Map<T::TextMap>},
              {"[list of ray-cast hit]", &StdWraps::List<T::RayHitList>},
              {"[list of hash table]", &StdWraps::List<T::TableList>},
          });
  r.EndModule();
  r.EndModule();
  r.EndModule();
}

// Registers the HostEngine table in two phases. The class slots go in first, then sub-modules and
// class tables are opened to take nested classes and delegate constructors. Opening a class table
// under its script name relies on the class slot having been added before, so the first table has
// to stay ahead of the blocks below.
void LuaBinder::EngineModule(Registrar& r) {
  r.BeginModule("HostEngine");
  // All names here are bracketed, so the script name comes from each binding and not from this
  // text. The later BeginModule calls for class tables, such as Camera or Canvas, spell out the
  // script name, and both have to agree for the call to reach the same table.
  Classes(r, {
                 {"[component]", &EngineWraps::Component},
                 {"[transform]", &EngineWraps::Transform},
                 {"[light]", &PlatformWraps::Light},
                 {"[material]", &EngineWraps::Material},
                 {"[camera]", &EngineWraps::Camera},
                 {"[audio source]", &PlatformWraps::AudioSource},
                 {"[canvas group]", &EngineWraps::CanvasGroup},
                 {"[UI transform]", &EngineWraps::RectTransform},
                 {"[rect]", &EngineWraps::Rect},
                 {"[behaviour]", &EngineWraps::Behaviour},
                 {"[script-component base]", &EngineWraps::ScriptComponent},
                 {"[scene object]", &EngineWraps::GameObject},
                 {"[tracked reference]", &PlatformWraps::TrackedReference},
                 {"[collider]", &PlatformWraps::Collider},
                 {"[texture]", &PlatformWraps::Texture},
                 {"[2D texture]", &EngineWraps::Texture2D},
                 {"[shader]", &EngineWraps::Shader},
                 {"[renderer]", &EngineWraps::Renderer},
                 {"[older web loader]", &PlatformWraps::WebLoader},
                 {"[audio clip]", &EngineWraps::AudioClip},
                 {"[asset bundle]", &EngineWraps::AssetBundle},
                 {"[particle system]", &EngineWraps::ParticleSystem},
                 {"[asynchronous operation]", &EngineWraps::AsyncOperation},
                 {"[animator]", &PlatformWraps::Animator},
                 {"[skinned mesh renderer]", &PlatformWraps::SkinnedMeshRenderer},
                 {"[debug log]", &EngineWraps::DebugLog},
                 {"[sprite renderer]", &EngineWraps::SpriteRenderer},
                 {"[int vec2]", &EngineWraps::Vector2Int},
                 {"[sprite]", &EngineWraps::Sprite},
                 {"[canvas]", &EngineWraps::Canvas},
                 {"[UI-transform utility]", &EngineWraps::RectTransformUtility},
                 {"[web form]", &EngineWraps::WebForm},
                 {"[application]", &EngineWraps::Application},
                 {"[physics]", &EngineWraps::Physics},
                 {"[time]", &EngineWraps::Time},
                 {"[screen]", &EngineWraps::Screen},
                 {"[sleep time-out]", &EngineWraps::SleepTimeout},
                 {"[input]", &EngineWraps::Input},
                 {"[quality settings]", &PlatformWraps::QualitySettings},
                 {"[render settings]", &EngineWraps::RenderSettings},
                 {"[built-in resources]", &EngineWraps::BuiltinResources},
                 {"[camera clear flags]", &EngineWraps::CameraClearFlags},
                 {"[light type]", &PlatformWraps::LightType},
                 {"[key code]", &EngineWraps::KeyCode},
                 {"[space]", &EngineWraps::Space},
                 {"[animation blend mode]", &PlatformWraps::AnimationBlendMode},
                 {"[queue mode]", &PlatformWraps::QueueMode},
                 {"[play mode]", &PlatformWraps::PlayMode},
                 {"[wrap mode]", &PlatformWraps::WrapMode},
             });
  // The UI table stays open across the InputField, Slider and Button blocks, because those classes
  // live in it. Closing it earlier would create three separate tables directly under HostEngine.
  r.BeginModule("UI");
  Classes(r, {
                 {"[graphic]", &EngineUi::GraphicWrap::Register},
                 {"[masked graphic]", &PlatformWraps::MaskableGraphic},
                 {"[image]", &EngineUi::ImageWrap::Register},
                 {"[raw image]", &EngineUi::RawImageWrap::Register},
                 {"[text]", &EngineUi::TextWrap::Register},
                 {"[selectable]", &PlatformWraps::Selectable},
                 {"[button]", &EngineUi::ButtonWrap::Register},
                 {"[toggle]", &EngineUi::ToggleWrap::Register},
                 {"[toggle group]", &EngineUi::ToggleGroupWrap::Register},
                 {"[slider]", &EngineUi::SliderWrap::Register},
                 {"[scrollbar]", &PlatformWraps::Scrollbar},
                 {"[input field]", &EngineUi::InputFieldWrap::Register},
                 {"[dropdown]", &EngineUi::DropdownWrap::Register},
                 {"[scroll view]", &EngineUi::ScrollRectWrap::Register},
                 {"[shadow effect]", &PlatformWraps::Shadow},
                 {"[layout group]", &PlatformWraps::LayoutGroup},
                 {"[horizontal layout group]", &PlatformWraps::HorizontalLayoutGroup},
                 {"[vertical layout group]", &PlatformWraps::VerticalLayoutGroup},
                 {"[grid layout group]", &PlatformWraps::GridLayoutGroup},
                 {"[layout element]", &PlatformWraps::LayoutElement},
             });
  r.BeginModule("InputField");
  Classes(r, {{"[input-field change event]", &EngineUi::InputFieldOnChangeEventWrap::Register}});
  // The delegate is a member of the class table, so its path from script is
  // HostEngine.UI.InputField.OnValidateInput.
  Delegates(
      r, {{"OnValidateInput", &host::lua::DelegateCtorHandler<EngineDelegates::InputValidation>}});
  r.EndModule();
  r.BeginModule("Slider");
  Classes(r, {{"[slider event]", &EngineUi::SliderEventWrap::Register}});
  r.EndModule();
  r.BeginModule("Button");
  Classes(r, {{"[button click event]", &EngineUi::ButtonClickedEventWrap::Register}});
  r.EndModule();
  r.EndModule();
  // UI is closed by now, so EventSystems becomes its sibling under HostEngine.
  r.BeginModule("EventSystems");
  Classes(r, {
                 {"[pointer event]", &EngineUi::PointerEventDataWrap::Register},
                 {"[UI behaviour]", &PlatformWraps::UIBehaviour},
                 {"[event trigger]", &EngineUi::EventTriggerWrap::Register},
                 {"[UI event]", &EngineUi::EventSystemWrap::Register},
                 {"[event data base]", &EngineUi::BaseEventDataWrap::Register},
             });
  r.EndModule();
  // RectTransform is a class directly under HostEngine, unlike the input field or the slider, so
  // its table is reopened at this level and not inside UI.
  r.BeginModule("RectTransform");  // the UI-transform class table, reopened
  Classes(r, {{"[UI-transform axis]", &EngineWraps::RectTransformAxis}});
  Delegates(r, {{"ReapplyDrivenProperties",
                 &host::lua::DelegateCtorHandler<EngineDelegates::DrivenPropertiesCallback>}});
  r.EndModule();
  r.BeginModule("Web");
  Classes(r, {
                 {"[web request]", &EngineUi::WebRequestWrap::Register},
                 {"[download handler]", &EngineUi::DownloadHandlerWrap::Register},
                 {"[buffer download handler]", &EngineUi::DownloadHandlerBufferWrap::Register},
             });
  r.EndModule();
  r.BeginModule("Events");
  Classes(r, {
                 {"[event base]", &EngineUi::UiEventBaseWrap::Register},
                 {"[event]", &EngineUi::UiActionWrap::Register},
                 {"[event of text]", &EngineUi::UiTextEventWrap::Register},
                 {"[event of float32]", &EngineUi::UiFloatEventWrap::Register},
             });
  // These three constructors are functions of their own, not instances of DelegateCtorHandler, and
  // so are named directly.
  Delegates(r, {
                   {"UiCallback", &EngineUi::UiCallbackCtor},
                   {"UiTextCallback", &EngineUi::UiTextCallbackCtor},
                   {"UiFloatCallback", &EngineUi::UiFloatCallbackCtor},
               });
  r.EndModule();
  using host::lua::DelegateCtorHandler;
  using namespace EngineDelegates;
  // The two using lines above take effect only from this point on, which is why the earlier
  // delegate slots in this method spell out their namespaces.
  r.BeginModule("Camera");
  Delegates(r, {{"CameraCallback", &DelegateCtorHandler<CameraCallback>}});
  r.EndModule();
  // Application is a class slot from the first table. Its three callbacks have different delegate
  // types, so each needs its own constructor even though they share one table.
  r.BeginModule("Application");
  Delegates(
      r, {
             {"LowMemoryCallback", &DelegateCtorHandler<LowMemoryCallback>},
             {"AdvertisingIdentifierCallback", &DelegateCtorHandler<AdvertisingIdentifierCallback>},
             {"LogCallback", &DelegateCtorHandler<LogCallback>},
         });
  r.EndModule();
  r.BeginModule("AudioClip");
  Delegates(r, {
                   {"SampleReaderCallback", &DelegateCtorHandler<SampleReaderCallback>},
                   {"SamplePositionCallback", &DelegateCtorHandler<SamplePositionCallback>},
               });
  r.EndModule();
  r.BeginModule("Canvas");
  Delegates(r, {{"BeforeRenderCallback", &DelegateCtorHandler<BeforeRenderCallback>}});
  r.EndModule();
  // This runs while HostEngine is still open and after all its classes are in. Placed after the
  // closing EndModule, it would start with the global table as the open module instead.
  TweenTargetMethods::Register(r);
  r.EndModule();
}

// Adds engine types that are opened on demand. Each row ties a dotted script name to the function
// that opens the type and to the type record, so the three columns of a row have to name the same
// type; the compiler can't check that.
void LuaBinder::Preloads(Registrar& r) {
  struct Preload {
    const char* fullName;
    host::lua::PreloadOpener opener;
    // The row holds a pointer to the record that TypeOf returns by reference and makes no copy of
    // it.
    const host::lua::TypeInfo* type;
  };
  using host::lua::TypeOf;
  using namespace PlatformWraps;
  // Unqualified openers such as &MeshCollider come from PlatformWraps through the using directive
  // above. The engine types of the same name are always written with host::, which keeps the
  // opener and the type apart.
  const Preload preloads[] = {
      {"HostEngine.MeshRenderer", &PreloadWraps::MeshRenderer, &TypeOf<host::MeshRenderer>()},
      {"HostEngine.BoxCollider", &PreloadWraps::BoxCollider, &TypeOf<host::BoxCollider>()},
      {"HostEngine.TextMesh", &PreloadWraps::TextMesh, &TypeOf<host::TextMesh>()},
      {"HostEngine.MeshCollider", &MeshCollider, &TypeOf<host::MeshCollider>()},
      {"HostEngine.SphereCollider", &SphereCollider, &TypeOf<host::SphereCollider>()},
      {"HostEngine.CharacterController", &CharacterController,
       &TypeOf<host::CharacterController>()},
      {"HostEngine.CapsuleCollider", &CapsuleCollider, &TypeOf<host::CapsuleCollider>()},
      {"HostEngine.Animation", &Animation, &TypeOf<host::Animation>()},
      {"HostEngine.AnimationClip", &AnimationClip, &TypeOf<host::AnimationClip>()},
      {"HostEngine.AnimationState", &AnimationState, &TypeOf<host::AnimationState>()},
      {"HostEngine.SkinWeights", &SkinWeights, &TypeOf<host::SkinWeights>()},
      {"HostEngine.RenderTexture", &RenderTexture, &TypeOf<host::RenderTexture>()},
      {"HostEngine.Rigidbody", &Rigidbody, &TypeOf<host::Rigidbody>()},
  };
  // The table is local and ends with this call; only the name pointer, the opener and the type
  // pointer of each row are handed on. The names are string literals and stay valid for the whole
  // run.
  for (const Preload& p : preloads) r.PreloadSlot(p.fullName, p.opener, p.type);
}
