// The engine module: its classes, static tables, enumerations, sub-modules and reopened class
// tables with their delegate constructors.
#include "bindings/registry/LuaBinder.h"

using host::lua::Registrar;

// Lays out the HostEngine table by name alone: every class and delegate slot here carries a null
// function. Class slots go through AddClass, which looks a null function up by module path and
// bracketed name, while delegate slots hand their null straight to the registrar. The classes go
// in first, then the UI, event and web sub-modules, and last a small table drives the reopening of
// four class tables. Nesting follows the BeginModule and EndModule pairs, so a moved pair changes
// both the script path and the lookup key.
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
  // UI stays open until the input field, slider and button blocks are done, so their nested slots
  // land below it. The lookup key of the slider event, for instance, would be
  // HostEngine.UI.Slider.[slider event].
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
  // Delegates passes the name on with its brackets; only AddClass strips them.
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
  // The axis and the callback share this table, but take different routes: the axis goes through
  // the lookup in AddClass, the callback does not.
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
  // One row stands for one BeginModule and EndModule pair with the delegate names between them. An
  // initializer_list lets the rows differ in length.
  struct Reopened {
    const char* table;
    std::initializer_list<const char*> delegates;
  };
  // Each list refers to a hidden array of names. Because the rows are initialized as plain
  // aggregates, those arrays live as long as this local table. With a constructor in Reopened that
  // took the list as a parameter, they would be gone before the loop reads them.
  const Reopened reopened[] = {
      {"Camera", {"[camera callback]"}},
      {"Application",
       {"[low memory callback]", "[advertising identifier callback]", "[log message callback]"}},
      {"AudioClip", {"[sample reader callback]", "[sample position callback]"}},
      {"Canvas", {"[before-render callback]"}},
  };
  // The Application row, for example, opens one table, adds three slots and closes it again. Every
  // pass ends where it began, with HostEngine open, so the order of the rows doesn't affect where
  // a name lands.
  for (const Reopened& t : reopened) {
    r.BeginModule(t.table);
    // DelegateSlot is called directly because the Delegates helper takes an array whose length is
    // known at compile time, which an initializer_list doesn't offer.
    for (const char* d : t.delegates) r.DelegateSlot(d, nullptr);
    r.EndModule();
  }
  r.EndModule();
}
