// The pool of parked sprite objects that the world and practice map managers keep.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "host/object/GameObject.h"

namespace KVL::WorldMap {

class MapSpritePool {
 public:
  using GameObjectPtr = std::shared_ptr<host::GameObject>;

  // Parked sprite objects by the parent they were parked under; an object is in the set exactly
  // when it is in one of the lists.
  std::map<std::shared_ptr<host::Transform>, std::vector<GameObjectPtr>> pSaveMapData;
  std::set<GameObjectPtr> pSaveMapDataList;

  // A parked object for parent, preferring one already under it; a new template copy when the
  // pool is empty. Null (logged) before the template exists.
  GameObjectPtr GetListObj(const std::shared_ptr<host::Transform>& parent);
  const GameObjectPtr& CloneTemplate() const { return cloneSpriteRenderer; }

 protected:
  // Clears the sprite and moves the object out of view; destroys it when the pool is full.
  void ParkSprite(const GameObjectPtr& obj);
  // Makes sure the sprite template exists under owner and carries a sprite renderer.
  void EnsureTemplate(host::Transform* owner);

  int32_t MaxSaveMapPicNum = 2000;
  GameObjectPtr cloneSpriteRenderer;
};

}  // namespace KVL::WorldMap
