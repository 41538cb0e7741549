// The platform modules of the binding runtime, the tweening package and the standard library,
// with their delegate constructors.
#include "bindings/registry/LuaBinder.h"

using host::lua::Registrar;

// Opens and closes a single module, leaving the depth unchanged for whichever method runs next.
// Both rows have null handlers: they hold a label and a place in HostLua without naming a function
// to run.
void LuaBinder::RuntimeModule(Registrar& r) {
  r.BeginModule("HostLua");
  Classes(r, {
                 {"[injection station]", nullptr},
                 {"[injection kind]", nullptr},
             });
  r.EndModule();
}

// Nests three levels, HostTween, Tweening and Core, and closes them together at the end. The
// general tween types go into Tweening before Core is opened; a row added after that point would
// land in Core instead.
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
  // Must stay ahead of the Core module, because Delegates writes to the innermost open table. From
  // here the callback belongs to HostTween.Tweening, beside the tween classes.
  Delegates(r, {{"[tween callback]", nullptr}});
  r.BeginModule("Core");
  Classes(r, {
                 {"[tweener float32 to float32]", nullptr},
                 {"[tweener colour to colour]", nullptr},
                 {"[tweener vec3 to vec3]", nullptr},
                 {"[tweener rotation by vec3]", nullptr},
             });
  // Holds a getter and a setter for each of 14 value types, 28 rows in all, with the pair kept on
  // one line. A new value type needs both halves. The list is wider than the four tweener classes
  // above: int32 and text, for example, have accessors here but no tweener row.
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
  // Three Ends match the three Begins: Core, then Tweening, then HostTween. Dropping one would
  // leave a tween module open and shift later modules beneath it.
  r.EndModule();
  r.EndModule();
  r.EndModule();
}

// Fills HostStd itself first, then Collections, then Generic within that. The delegate rows stay
// at the outer level even where they serve the lists of Generic, so the two groups have to be kept
// in step across different modules.
void LuaBinder::StdModule(Registrar& r) {
  r.BeginModule("HostStd");
  Classes(r, {
                 {"[GC control]", nullptr},
                 {"[GC collection mode]", nullptr},
                 {"[event-argument base]", nullptr},
             });
  // Eleven element types have a predicate, a callback and a comparison here, and the same eleven
  // have a list in Generic below, from int32 to hash table. A new list type normally calls for all
  // three. They are not always adjacent: the callback of text stands well before its predicate and
  // comparison, and scene object is split in the same way, so search the whole list before adding
  // a row to avoid a duplicate.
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
  // The hash table sits directly in Collections, while the list of hash tables belongs to Generic
  // one level down. Its row therefore has to precede the next BeginModule.
  r.BeginModule("Collections");
  Classes(r, {{"[hash table]", nullptr}});
  // Opened inside Collections, so the path is HostStd.Collections.Generic. Each closed generic
  // type has its own row, since a map from int32 to bool and one from int32 to text are unrelated
  // types to the binding. The positions named below are counted from one, the thirteenth being the
  // list of WorldMap.HexCell.GridInfo; inserting a row above it makes that count stale.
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
