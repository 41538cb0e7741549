// The registration pass (its fixed step order, protection and timing line) and the engine
// stand-in's part of it: the platform modules, the engine module and the preloaded engine types.
// The system's own modules are in LuaBinderModules.cpp.
#include "bindings/registry/LuaBinder.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "bindings/battle/BattleWraps.h"
#include "bindings/engine/UiEngineWraps.h"
#include "bindings/maps/MapWraps.h"
#include "host/lua/State.h"

using host::lua::Registrar;

void LuaBinder::Bind(lua_State* L) {
  host::lua::RunProtected(
      L,
      [](lua_State* L, void*) {
        Registrar r(L, true);
        Bind(r);
      },
      nullptr);
}

void LuaBinder::AddClass(Registrar& r, const ClassSlot& s) {
  std::string name = s.name;
  host::lua::Registrar::RegisterFn reg = s.reg;
  if (!reg) reg = BattleWraps::For(r.ModulePath().empty() ? name : r.ModulePath() + "." + name);
  if (name.size() > 2 && name.front() == '[' && name.back() == ']') {
    r.PlatformSlot(name.substr(1, name.size() - 2), reg);
  } else {
    r.Slot(name, reg);
  }
}

void LuaBinder::Bind(Registrar& r) {
  auto start = std::chrono::steady_clock::now();
  r.BeginModule("");  // the global table stays open until every module is in
  GlobalClasses(r);
  RuntimeModule(r);
  TweenModule(r);
  EngineModule(r);
  KvlModule(r);
  FrameworkRuntimeModule(r);
  FrameworkModule(r);
  r.BeginModule("WorldMapNPC");  // the class table from the global table, reopened
  Classes(r, {{"ScornersData", &WorldMapNPC_ScornersDataWrap::Register}});
  r.EndModule();
  StdModule(r);
  BattleModules(r);
  MapModules(r);
  GlobalDelegates(r);
  r.EndModule();
  r.BeginPreload();
  Preloads(r);
  r.EndPreload();
  std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
  char secs[32];
  std::snprintf(secs, sizeof secs, "%.6f", spent.count());
  r.Info(std::string("Register lua type cost time: ") + secs);
}

void LuaBinder::RuntimeModule(Registrar& r) {
  r.BeginModule("HostLua");
  Classes(r, {
                 {"[injection station]", nullptr},
                 {"[injection kind]", nullptr},
             });
  r.EndModule();
}

void LuaBinder::TweenModule(Registrar& r) {
  r.BeginModule("HostTween");
  r.BeginModule("Tweening");
  Classes(r, {
                 {"[tween controller]", nullptr},
                 {"[tween shortcuts]", nullptr},
                 {"[tween]", nullptr},
                 {"[tween sequence]", nullptr},
                 {"[tweener]", nullptr},
                 {"[loop type]", nullptr},
                 {"[ease]", nullptr},
                 {"[path mode]", nullptr},
                 {"[path type]", nullptr},
                 {"[rotate mode]", nullptr},
             });
  Delegates(r, {{"[tween callback]", nullptr}});
  r.BeginModule("Core");
  Classes(r, {
                 {"[tweener float32 to float32]", nullptr},
                 {"[tweener colour to colour]", nullptr},
                 {"[tweener vec3 to vec3]", nullptr},
                 {"[tweener rotation by vec3]", nullptr},
             });
  Delegates(r, {
                   {"[getter of colour]", nullptr},      {"[setter of colour]", nullptr},
                   {"[getter of float32]", nullptr},     {"[setter of float32]", nullptr},
                   {"[getter of float64]", nullptr},     {"[setter of float64]", nullptr},
                   {"[getter of int32]", nullptr},       {"[setter of int32]", nullptr},
                   {"[getter of uint32]", nullptr},      {"[setter of uint32]", nullptr},
                   {"[getter of int64]", nullptr},       {"[setter of int64]", nullptr},
                   {"[getter of uint64]", nullptr},      {"[setter of uint64]", nullptr},
                   {"[getter of text]", nullptr},        {"[setter of text]", nullptr},
                   {"[getter of vec2]", nullptr},        {"[setter of vec2]", nullptr},
                   {"[getter of vec3]", nullptr},        {"[setter of vec3]", nullptr},
                   {"[getter of vec4]", nullptr},        {"[setter of vec4]", nullptr},
                   {"[getter of rotation]", nullptr},    {"[setter of rotation]", nullptr},
                   {"[getter of rect]", nullptr},        {"[setter of rect]", nullptr},
                   {"[getter of rect offset]", nullptr}, {"[setter of rect offset]", nullptr},
               });
  r.EndModule();
  r.EndModule();
  r.EndModule();
}

void LuaBinder::StdModule(Registrar& r) {
  r.BeginModule("HostStd");
  Classes(r, {
                 {"[GC control]", nullptr},
                 {"[GC collection mode]", nullptr},
                 {"[event-argument base]", nullptr},
             });
  Delegates(r, {
                   {"[callback]", nullptr},
                   {"[predicate of int32]", nullptr},
                   {"[callback of int32]", nullptr},
                   {"[comparison of int32]", nullptr},
                   {"[function of int32 to int32]", nullptr},
                   {"[callback of asynchronous operation]", nullptr},
                   {"[predicate of battle.report.change]", nullptr},
                   {"[callback of battle.report.change]", nullptr},
                   {"[comparison of battle.report.change]", nullptr},
                   {"[predicate of int vec2]", nullptr},
                   {"[callback of int vec2]", nullptr},
                   {"[comparison of int vec2]", nullptr},
                   {"[callback of list view and item]", nullptr},
                   {"[function of list view and int32 to item]", nullptr},
                   {"[callback of item and any value]", nullptr},
                   {"[callback of scene object]", nullptr},
                   {"[callback of text]", nullptr},
                   {"[function to map text to text]", nullptr},
                   {"[predicate of sprite]", nullptr},
                   {"[callback of sprite]", nullptr},
                   {"[comparison of sprite]", nullptr},
                   {"[predicate of recycling-list item]", nullptr},
                   {"[callback of recycling-list item]", nullptr},
                   {"[comparison of recycling-list item]", nullptr},
                   {"[predicate of WorldMap.HexCell.GridInfo]", nullptr},
                   {"[callback of WorldMap.HexCell.GridInfo]", nullptr},
                   {"[comparison of WorldMap.HexCell.GridInfo]", nullptr},
                   {"[predicate of scene object]", nullptr},
                   {"[comparison of scene object]", nullptr},
                   {"[predicate of material]", nullptr},
                   {"[callback of material]", nullptr},
                   {"[comparison of material]", nullptr},
                   {"[predicate of text]", nullptr},
                   {"[comparison of text]", nullptr},
                   {"[predicate of ray-cast hit]", nullptr},
                   {"[callback of ray-cast hit]", nullptr},
                   {"[comparison of ray-cast hit]", nullptr},
                   {"[predicate of hash table]", nullptr},
                   {"[callback of hash table]", nullptr},
                   {"[comparison of hash table]", nullptr},
               });
  r.BeginModule("Collections");
  Classes(r, {{"[hash table]", nullptr}});
  r.BeginModule("Generic");
  // The first five and the thirteenth hold the system's own types.
  Classes(r, {
                 {"[list of battle.report.change]", nullptr},
                 {"[map int32 to InterCmdCtrl.BattleChange]", nullptr},
                 {"[map int64 to InterCmdCtrl.BattleAllReportData]", nullptr},
                 {"[pair of int32 and list of battle.report.change]", nullptr},
                 {"[map int32 to list of battle.report.change]", nullptr},
                 {"[map int32 to bool]", nullptr},
                 {"[map int32 to float32]", nullptr},
                 {"[list of int vec2]", nullptr},
                 {"[list of int32]", nullptr},
                 {"[map text to scene object]", nullptr},
                 {"[list of sprite]", nullptr},
                 {"[list of recycling-list item]", nullptr},
                 {"[list of WorldMap.HexCell.GridInfo]", nullptr},
                 {"[list of scene object]", nullptr},
                 {"[list of material]", nullptr},
                 {"[list of text]", nullptr},
                 {"[map int32 to text]", nullptr},
                 {"[list of ray-cast hit]", nullptr},
                 {"[list of hash table]", nullptr},
             });
  r.EndModule();
  r.EndModule();
  r.EndModule();
}

void LuaBinder::EngineModule(Registrar& r) {
  r.BeginModule("HostEngine");
  Classes(r, {
                 {"[component]", nullptr},
                 {"[transform]", nullptr},
                 {"[light]", nullptr},
                 {"[material]", nullptr},
                 {"[camera]", nullptr},
                 {"[audio source]", nullptr},
                 {"[canvas group]", nullptr},
                 {"[UI transform]", nullptr},
                 {"[rect]", nullptr},
                 {"[behaviour]", nullptr},
                 {"[script-component base]", nullptr},
                 {"[scene object]", nullptr},
                 {"[tracked reference]", nullptr},
                 {"[collider]", nullptr},
                 {"[texture]", nullptr},
                 {"[2D texture]", nullptr},
                 {"[shader]", nullptr},
                 {"[renderer]", nullptr},
                 {"[older web loader]", nullptr},
                 {"[audio clip]", nullptr},
                 {"[asset bundle]", nullptr},
                 {"[particle system]", nullptr},
                 {"[asynchronous operation]", nullptr},
                 {"[animator]", nullptr},
                 {"[skinned mesh renderer]", nullptr},
                 {"[debug log]", nullptr},
                 {"[sprite renderer]", nullptr},
                 {"[int vec2]", nullptr},
                 {"[sprite]", nullptr},
                 {"[canvas]", nullptr},
                 {"[UI-transform utility]", nullptr},
                 {"[web form]", nullptr},
                 {"[application]", nullptr},
                 {"[physics]", nullptr},
                 {"[time]", nullptr},
                 {"[screen]", nullptr},
                 {"[sleep time-out]", nullptr},
                 {"[input]", nullptr},
                 {"[quality settings]", nullptr},
                 {"[render settings]", nullptr},
                 {"[built-in resources]", nullptr},
                 {"[camera clear flags]", nullptr},
                 {"[light type]", nullptr},
                 {"[key code]", nullptr},
                 {"[space]", nullptr},
                 {"[animation blend mode]", nullptr},
                 {"[queue mode]", nullptr},
                 {"[play mode]", nullptr},
                 {"[wrap mode]", nullptr},
             });
  r.BeginModule("UI");
  Classes(r, {
                 {"[graphic]", &EngineUi::GraphicWrap::Register},
                 {"[masked graphic]", nullptr},
                 {"[image]", &EngineUi::ImageWrap::Register},
                 {"[raw image]", &EngineUi::RawImageWrap::Register},
                 {"[text]", &EngineUi::TextWrap::Register},
                 {"[selectable]", nullptr},
                 {"[button]", &EngineUi::ButtonWrap::Register},
                 {"[toggle]", &EngineUi::ToggleWrap::Register},
                 {"[toggle group]", &EngineUi::ToggleGroupWrap::Register},
                 {"[slider]", &EngineUi::SliderWrap::Register},
                 {"[scrollbar]", nullptr},
                 {"[input field]", &EngineUi::InputFieldWrap::Register},
                 {"[dropdown]", &EngineUi::DropdownWrap::Register},
                 {"[scroll view]", &EngineUi::ScrollRectWrap::Register},
                 {"[shadow effect]", nullptr},
                 {"[layout group]", nullptr},
                 {"[horizontal layout group]", nullptr},
                 {"[vertical layout group]", nullptr},
                 {"[grid layout group]", nullptr},
                 {"[layout element]", nullptr},
             });
  r.BeginModule("InputField");
  Classes(r, {{"[input-field change event]", &EngineUi::InputFieldOnChangeEventWrap::Register}});
  Delegates(r, {{"[input validation]", nullptr}});
  r.EndModule();
  r.BeginModule("Slider");
  Classes(r, {{"[slider event]", &EngineUi::SliderEventWrap::Register}});
  r.EndModule();
  r.BeginModule("Button");
  Classes(r, {{"[button click event]", &EngineUi::ButtonClickedEventWrap::Register}});
  r.EndModule();
  r.EndModule();
  r.BeginModule("EventSystems");
  Classes(r, {
                 {"[pointer event]", &EngineUi::PointerEventDataWrap::Register},
                 {"[UI behaviour]", nullptr},
                 {"[event trigger]", &EngineUi::EventTriggerWrap::Register},
                 {"[UI event]", &EngineUi::EventSystemWrap::Register},
                 {"[event data base]", &EngineUi::BaseEventDataWrap::Register},
             });
  r.EndModule();
  r.BeginModule("UITransform");
  Classes(r, {{"[UI-transform axis]", nullptr}});
  Delegates(r, {{"[driven-properties callback]", nullptr}});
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
  Delegates(r, {
                   {"UiCallback", &EngineUi::UiCallbackCtor},
                   {"UiTextCallback", &EngineUi::UiTextCallbackCtor},
                   {"UiFloatCallback", &EngineUi::UiFloatCallbackCtor},
               });
  r.EndModule();
  struct Reopened {
    const char* table;
    std::initializer_list<const char*> delegates;
  };
  const Reopened reopened[] = {
      {"Camera", {"[camera callback]"}},
      {"Application",
       {"[low memory callback]", "[advertising identifier callback]", "[log message callback]"}},
      {"AudioClip", {"[sample reader callback]", "[sample position callback]"}},
      {"Canvas", {"[before-render callback]"}},
  };
  for (const Reopened& t : reopened) {
    r.BeginModule(t.table);
    for (const char* d : t.delegates) r.DelegateSlot(d, nullptr);
    r.EndModule();
  }
  r.EndModule();
}

void LuaBinder::Preloads(Registrar& r) {
  struct Preload {
    const char* fullName;
    host::lua::PreloadOpener opener;
    const host::lua::TypeInfo* type;
  };
  const Preload preloads[] = {
      {"HostEngine.[mesh renderer]", nullptr, nullptr},
      {"HostEngine.[box collider]", nullptr, nullptr},
      {"HostEngine.[3D text mesh]", nullptr, nullptr},
      {"HostEngine.[mesh collider]", nullptr, nullptr},
      {"HostEngine.[sphere collider]", nullptr, nullptr},
      {"HostEngine.[character controller]", nullptr, nullptr},
      {"HostEngine.[capsule collider]", nullptr, nullptr},
      {"HostEngine.[animation player]", nullptr, nullptr},
      {"HostEngine.[animation clip]", nullptr, nullptr},
      {"HostEngine.[animation state]", nullptr, nullptr},
      {"HostEngine.[skinning bone weights]", nullptr, nullptr},
      {"HostEngine.[render texture]", nullptr, nullptr},
      {"HostEngine.[rigid body]", nullptr, nullptr},
  };
  for (const Preload& p : preloads) r.PreloadSlot(p.fullName, p.opener, p.type);
}
