// The platform modules: the binding runtime's, the tweening package's, the engine's and the
// standard library's, with their delegate constructors.
#include "bindings/registry/LuaBinder.h"

using host::lua::Registrar;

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
                 {"[graphic]", nullptr},
                 {"[masked graphic]", nullptr},
                 {"[image]", nullptr},
                 {"[raw image]", nullptr},
                 {"[text]", nullptr},
                 {"[selectable]", nullptr},
                 {"[button]", nullptr},
                 {"[toggle]", nullptr},
                 {"[toggle group]", nullptr},
                 {"[slider]", nullptr},
                 {"[scrollbar]", nullptr},
                 {"[input field]", nullptr},
                 {"[dropdown]", nullptr},
                 {"[scroll view]", nullptr},
                 {"[shadow effect]", nullptr},
                 {"[layout group]", nullptr},
                 {"[horizontal layout group]", nullptr},
                 {"[vertical layout group]", nullptr},
                 {"[grid layout group]", nullptr},
                 {"[layout element]", nullptr},
             });
  r.BeginModule("InputField");
  Classes(r, {{"[input-field change event]", nullptr}});
  Delegates(r, {{"[input validation]", nullptr}});
  r.EndModule();
  r.BeginModule("Slider");
  Classes(r, {{"[slider event]", nullptr}});
  r.EndModule();
  r.BeginModule("Button");
  Classes(r, {{"[button click event]", nullptr}});
  r.EndModule();
  r.EndModule();
  r.BeginModule("EventSystem");
  Classes(r, {
                 {"[pointer event]", nullptr},
                 {"[UI behaviour]", nullptr},
                 {"[event trigger]", nullptr},
                 {"[UI event]", nullptr},
                 {"[event data base]", nullptr},
             });
  r.EndModule();
  r.BeginModule("UITransform");
  Classes(r, {{"[UI-transform axis]", nullptr}});
  Delegates(r, {{"[driven-properties callback]", nullptr}});
  r.EndModule();
  r.BeginModule("Web");
  Classes(r, {
                 {"[web request]", nullptr},
                 {"[download handler]", nullptr},
                 {"[buffer download handler]", nullptr},
             });
  r.EndModule();
  r.BeginModule("Events");
  Classes(r, {
                 {"[event base]", nullptr},
                 {"[event]", nullptr},
                 {"[event of text]", nullptr},
                 {"[event of float32]", nullptr},
             });
  Delegates(r, {
                   {"[callback]", nullptr},
                   {"[callback of text]", nullptr},
                   {"[callback of float32]", nullptr},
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
