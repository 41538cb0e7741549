// The map scenes' process-wide cache of map sprites and object templates, filled by scripts.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/object/ScriptComponent.h"

namespace host {
template <class T>
class FieldBuilder;
}

// Lists the sprites of a map object template.
class MapSpriteInfo : public host::ScriptComponent {
  HOST_CLASS(MapSpriteInfo, host::ScriptComponent, "MapSpriteInfo")

 public:
  std::vector<std::shared_ptr<host::Object>> spriteArr;
  static void DeclareFields(host::FieldBuilder<MapSpriteInfo>& f);
};

class SceneUseList : public host::ScriptComponent {
  HOST_CLASS(SceneUseList, host::ScriptComponent, "SceneUseList")

 public:
  using ObjectPtr = std::shared_ptr<host::Object>;

  ObjectPtr mMainMaterial;
  std::vector<std::string> Str_Areg, Str_Build, Str_Ground, Str_Hide, Str_Lake, Str_Pvp, Str_Road,
      Str_Snow, Str_WorldMapWnd, Str_HomeWnd;

  static inline ObjectPtr pMainMaterial;
  static inline std::vector<ObjectPtr> LoadSprite;
  static inline std::map<std::string, ObjectPtr> pLoadSpritePic;
  static inline std::map<std::string, int32_t> pGroundIndex;
  static inline std::vector<std::string> LogList;
  static inline std::map<std::string, std::shared_ptr<host::GameObject>> Dic;
  static inline bool bol = false;

  // Empties the cache; the material and the pending request stay.
  static void Clear();
  static void LoadBack(const std::shared_ptr<host::GameObject>& obj, const std::string& name);
  // The cached sprite of that name; null with a warning when none is cached.
  static ObjectPtr LoadSpritePic(const std::string& str);

  static void DeclareFields(host::FieldBuilder<SceneUseList>& f);
  static void RegisterTypes();

 protected:
  void Update() override;
  void LateUpdate() override;

 private:
  void StartLoad();
};
