// The practice map window's side: the scene it creates and its time dropdown.
#include "maps/war/PracticeMapWnd.h"

#include "host/system/Log.h"
#include "script/LuaComponent.h"

using HostQuarnFramework::Runtime::LuaComponent;

// Creates the practice scene on a new object and runs its InitData before handing it out, so
// callers get a prepared scene or null. The dropdown methods share mDropdown: ClearOptions and
// SetDropdown choose it, and Choose reads it later.
std::shared_ptr<PracticeMapScene> PracticeMapWnd::DoInit(
    const std::shared_ptr<KVL::WorldMap::PracticeMapResManager>& man) {
  if (!man) {
    // The scene cannot start without its manager.
    host::Log::Info("Error!! PracticeMapResManager = nil");
    return nullptr;
  }
  auto go = host::GameObject::Create("PracticeMapScene");
  auto scene = go->AddComponent<PracticeMapScene>();
  if (!scene) return nullptr;
  scene->InitData(man);
  return scene;
}

void PracticeMapWnd::Choose() {
  if (host::Object::IsNull(mDropdown)) return;
  const int index = mDropdown->GetValue();
  // An index outside the options, as in an empty list, is still sent to the script, but with empty
  // text.
  const std::string text = index >= 0 && index < static_cast<int>(mDropdown->options.size())
                               ? mDropdown->options[static_cast<size_t>(index)].text
                               : std::string();
  LuaComponent::CallMethod("UIPracticeMapWnd", "SetTimeValue", {index, text});
}

void PracticeMapWnd::ClearOptions(const std::shared_ptr<host::GameObject>& obj) {
  // An object without a dropdown also clears the remembered one, after which Choose does nothing.
  mDropdown = host::Object::IsNull(obj) ? nullptr : obj->GetComponent<host::Dropdown>();
  if (mDropdown) mDropdown->ClearOptions();
}

void PracticeMapWnd::SetDropdown(const std::shared_ptr<host::GameObject>& obj,
                                 const std::string& str) {
  mDropdown = host::Object::IsNull(obj) ? nullptr : obj->GetComponent<host::Dropdown>();
  if (!mDropdown) {
    host::Log::Error("obj have not Dropdown   name = " + (obj ? obj->GetName() : std::string()));
    return;
  }
  // Appends one option to those present, so a list is rebuilt with ClearOptions first and then one
  // call per entry.
  mDropdown->AddOptions({str});
}
