// The practice map window's side: it creates the practice map scene.
#pragma once

#include <memory>
#include <string>

#include "host/object/ScriptComponent.h"
#include "host/ui/Dropdown.h"
#include "maps/war/PracticeMapScene.h"

class PracticeMapWnd : public host::ScriptComponent {
  HOST_CLASS(PracticeMapWnd, host::ScriptComponent, "PracticeMapWnd")

 public:
  std::shared_ptr<host::GameObject> NowChoose;
  // The new live practice map scene; null without a manager.
  std::shared_ptr<PracticeMapScene> DoInit(
      const std::shared_ptr<KVL::WorldMap::PracticeMapResManager>& man);
  // Tells the window script the selected option of the last dropdown handled.
  void Choose();
  void ClearOptions(const std::shared_ptr<host::GameObject>& obj);
  void SetDropdown(const std::shared_ptr<host::GameObject>& obj, const std::string& str);

 private:
  std::shared_ptr<host::Dropdown> mDropdown;
};
