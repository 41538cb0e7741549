// The war map window's side: it creates the war map scene and feeds its time dropdown.
#pragma once

#include <memory>
#include <string>

#include "host/object/ScriptComponent.h"
#include "host/ui/Dropdown.h"
#include "maps/war/WarMapScene.h"

class WarMapWnd : public host::ScriptComponent {
  HOST_CLASS(WarMapWnd, host::ScriptComponent, "WarMapWnd")

 public:
  std::shared_ptr<host::GameObject> NowChoose;
  // The new live war map scene; null when the component cannot be added.
  std::shared_ptr<WarMapScene> DoInit(const std::shared_ptr<KVL::WorldMap::WarMapResManager>& man);
  void Choose();
  void ClearOptions(const std::shared_ptr<host::GameObject>& obj);
  void SetDropdown(const std::shared_ptr<host::GameObject>& obj, const std::string& str);

 private:
  std::shared_ptr<host::Dropdown> mDropdown;
};
