// A named list of sprites set in the editor, looked up by exact name.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/content/Assets.h"
#include "host/object/ScriptComponent.h"

class SpriteList : public host::ScriptComponent {
  HOST_CLASS(SpriteList, host::ScriptComponent, "SpriteList")

 public:
  // The first sprite of that exact name; none (logged) when there is none.
  std::shared_ptr<host::Sprite> GetSpriteDate(const std::string& sname) const;

  std::vector<std::shared_ptr<host::Sprite>> mSpriteList;
};
