// The war map window's side: the scene it creates and its time dropdown.
#include "maps/war/WarMapWnd.h"

#include "host/system/Log.h"
#include "script/LuaComponent.h"

using HostQuarnFramework::Runtime::LuaComponent;

// Creates the war map scene for a given manager and passes the player's time choice on to the Lua
// window. ClearOptions and SetDropdown each rebind mDropdown to the object they receive, and
// Choose reads the one bound last, so one of them has to succeed before a choice is reported.
std::shared_ptr<WarMapScene> WarMapWnd::DoInit(
    const std::shared_ptr<KVL::WorldMap::WarMapResManager>& man) {
  if (!man) host::Log::Info("Error!! WarMapResManager = nil");
  auto go = host::GameObject::Create("WarMapScene");
  auto scene = go->AddComponent<WarMapScene>();
  if (!scene) return nullptr;
  scene->InitData(man);
  return scene;
}

void WarMapWnd::Choose() {
  if (host::Object::IsNull(mDropdown)) return;
  const int index = mDropdown->GetValue();
  // An index outside the list, such as -1, still reaches the script, paired with an empty text.
  const std::string text = index >= 0 && index < static_cast<int>(mDropdown->options.size())
                               ? mDropdown->options[static_cast<size_t>(index)].text
                               : std::string();
  LuaComponent::CallMethod("UIWarMapWnd", "SetTimeValue", {index, text});
}

void WarMapWnd::ClearOptions(const std::shared_ptr<host::GameObject>& obj) {
  mDropdown = host::Object::IsNull(obj) ? nullptr : obj->GetComponent<host::Dropdown>();
  if (mDropdown) mDropdown->ClearOptions();
}

void WarMapWnd::SetDropdown(const std::shared_ptr<host::GameObject>& obj, const std::string& str) {
  // On failure the earlier binding is lost too, and Choose then returns without calling the
  // script.
  mDropdown = host::Object::IsNull(obj) ? nullptr : obj->GetComponent<host::Dropdown>();
  if (!mDropdown) {
    host::Log::Error("obj have not Dropdown   name = " + (obj ? obj->GetName() : std::string()));
    return;
  }
  mDropdown->AddOptions({str});
}
