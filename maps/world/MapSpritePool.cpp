// Parking and reuse of map sprite objects.
#include "maps/world/MapSpritePool.h"

#include "host/object/Instantiate.h"
#include "host/render/Renderer.h"
#include "host/system/Log.h"

namespace KVL::WorldMap {

void MapSpritePool::ParkSprite(const GameObjectPtr& obj) {
  if (host::Object::IsNull(obj)) return;
  if (pSaveMapDataList.size() >= static_cast<size_t>(MaxSaveMapPicNum)) {
    host::Object::Destroy(obj);
    return;
  }
  if (auto sr = obj->GetComponent<host::SpriteRenderer>()) sr->sprite.reset();
  obj->GetTransform()->SetPosition({-100, 100, 0});
  if (!pSaveMapDataList.insert(obj).second) return;  // parked twice would be handed out twice
  pSaveMapData[obj->GetTransform()->GetParent()].push_back(obj);
}

MapSpritePool::GameObjectPtr MapSpritePool::GetListObj(
    const std::shared_ptr<host::Transform>& parent) {
  // Parked objects destroyed elsewhere leave the pool as they are met.
  auto takeFirst = [this](std::vector<GameObjectPtr>& list) -> GameObjectPtr {
    while (!list.empty()) {
      GameObjectPtr first = list.front();
      list.erase(list.begin());
      pSaveMapDataList.erase(first);
      if (!host::Object::IsNull(first)) return first;
    }
    return nullptr;
  };
  GameObjectPtr obj;
  if (!pSaveMapDataList.empty()) {
    if (auto it = pSaveMapData.find(parent); it != pSaveMapData.end()) obj = takeFirst(it->second);
    // Any parked object will do; its list is found by the key it was parked under.
    for (auto it = pSaveMapData.begin(); !obj && it != pSaveMapData.end(); ++it)
      obj = takeFirst(it->second);
  }
  if (!obj) {
    if (host::Object::IsNull(cloneSpriteRenderer)) {
      host::Log::Warning("GetListObj: the sprite template is missing; Load makes it");
      return nullptr;
    }
    obj = host::Instantiate(cloneSpriteRenderer, parent.get(), false);
  }
  if (obj->GetTransform()->GetParent() != parent) obj->GetTransform()->SetParent(parent);
  return obj;
}

void MapSpritePool::EnsureTemplate(host::Transform* owner) {
  if (host::Object::IsNull(cloneSpriteRenderer))
    cloneSpriteRenderer = host::GameObject::CreateIn("GameObject", nullptr);
  cloneSpriteRenderer->GetTransform()->SetParent(owner);
  if (!cloneSpriteRenderer->GetComponent<host::SpriteRenderer>())
    cloneSpriteRenderer->AddComponent<host::SpriteRenderer>();
}

}  // namespace KVL::WorldMap
