// Map sprite cache: asks scripts for the listed templates and indexes their sprites by name.
#include "maps/SceneUseList.h"

#include <utility>

#include "core/runtime/LogSwitches.h"
#include "host/object/TypeRegistry.h"
#include "host/system/Log.h"
#include "net/NetLog.h"
#include "script/LuaComponent.h"

using HostQuarnFramework::Runtime::LuaComponent;

namespace {

// Sorting order of the ground and road sprite groups; roads are numbered one above grounds.
int32_t GroundOrder(const std::string& name) {
  // Names must match exactly: Road_02 shares order 2 with Ground_01. The 0 returned for other
  // names tells LoadBack to leave their sprites out of pGroundIndex.
  static const std::pair<const char*, int32_t> kGroups[] = {{"Ground_00", 1}, {"Road_01", 1},
                                                            {"Ground_01", 2}, {"Road_02", 2},
                                                            {"Ground_02", 3}, {"Road_03", 3}};
  for (const auto& [group, order] : kGroups)
    if (name == group) return order;
  return 0;
}

}  // namespace

void MapSpriteInfo::DeclareFields(host::FieldBuilder<MapSpriteInfo>& f) {
  f.Field("spriteArr", &MapSpriteInfo::spriteArr);
}

void SceneUseList::Clear() {
  LoadSprite.clear();
  pLoadSpritePic.clear();
  pGroundIndex.clear();
  LogList.clear();
  // LateUpdate loads only while Dic is empty, so emptying it lets the next request fill the cache
  // again.
  Dic.clear();
}

void SceneUseList::LoadBack(const std::shared_ptr<host::GameObject>& obj, const std::string& name) {
  // Recorded before the checks, even for a null object or one without a sprite list. From then on
  // Dic is not empty, and further load requests are ignored until Clear.
  Dic[name] = obj;
  auto info = obj ? obj->GetComponent<MapSpriteInfo>() : nullptr;
  if (!info) return;
  const int32_t order = GroundOrder(name);
  for (size_t i = 0; i < info->spriteArr.size(); ++i) {
    const auto& sprite = info->spriteArr[i];
    if (host::Object::IsNull(sprite.get())) {
      host::Log::Warning(std::to_string(i) + "  sSprite == null" + name);
      continue;
    }
    // Keyed by the sprite's own name, not the template's: each sprite listed by Road_02 gets order
    // 2. When a name repeats, the later sprite replaces the earlier one in pLoadSpritePic, while
    // LoadSprite keeps both.
    if (order != 0) pGroundIndex[sprite->GetName()] = order;
    pLoadSpritePic[sprite->GetName()] = sprite;
    LoadSprite.push_back(sprite);
  }
}

SceneUseList::ObjectPtr SceneUseList::LoadSpritePic(const std::string& str) {
  auto it = pLoadSpritePic.find(str);
  if (it != pLoadSpritePic.end()) return it->second;
  host::Log::Warning("缓存池不包含 " + str);
  return nullptr;
}

void SceneUseList::Update() {
  if (!HostQuarnFramework::Runtime::LogSwitches::NETLog) return;
  // The switch works as a one-shot request: it is reset before the dump, so setting it once writes
  // the log once.
  HostQuarnFramework::Runtime::LogSwitches::NETLog = false;
  NetLog::dump();
}

void SceneUseList::LateUpdate() {
  if (!bol) return;
  // The request is used up even when the cache already holds entries; it is not kept for after a
  // later Clear. The flag is static, so the first component to see it takes it.
  bol = false;
  if (Dic.empty()) StartLoad();
}

// Sends scripts one call per listed name and caches no sprites itself; LoadBack does that for each
// template handed to it.
void SceneUseList::StartLoad() {
  host::Log::Info("开始添加缓存池");
  pMainMaterial = mMainMaterial;
  auto self = GetGameObject();
  // The table points at this component's own lists instead of copying them, and pairs each with
  // the category name that scripts receive.
  const std::pair<const char*, const std::vector<std::string>*> categories[] = {
      {"Areg", &Str_Areg}, {"Build", &Str_Build}, {"Ground", &Str_Ground}, {"Hide", &Str_Hide},
      {"Lake", &Str_Lake}, {"Pvp", &Str_Pvp},     {"Road", &Str_Road},     {"Snow", &Str_Snow}};
  for (const auto& [category, names] : categories)
    for (const auto& name : *names)
      LuaComponent::CallMethod(
          "HostTypes", "StartBuildMapObj",
          {std::string(category),
           LuaComponent::Arg::FromObject(std::static_pointer_cast<host::Object>(self)), name});
  // These two lists hold window templates, whose script call takes no category, so they cannot
  // share the loop above.
  for (const auto* names : {&Str_WorldMapWnd, &Str_HomeWnd})
    for (const auto& name : *names)
      LuaComponent::CallMethod(
          "HostTypes", "StartBuildUIObj",
          {LuaComponent::Arg::FromObject(std::static_pointer_cast<host::Object>(self)), name});
}

void SceneUseList::DeclareFields(host::FieldBuilder<SceneUseList>& f) {
  f.Field("mMainMaterial", &SceneUseList::mMainMaterial)
      .Field("Str_Areg", &SceneUseList::Str_Areg)
      .Field("Str_Build", &SceneUseList::Str_Build)
      .Field("Str_Ground", &SceneUseList::Str_Ground)
      .Field("Str_Hide", &SceneUseList::Str_Hide)
      .Field("Str_Lake", &SceneUseList::Str_Lake)
      .Field("Str_Pvp", &SceneUseList::Str_Pvp)
      .Field("Str_Road", &SceneUseList::Str_Road)
      .Field("Str_Snow", &SceneUseList::Str_Snow)
      .Field("Str_WorldMapWnd", &SceneUseList::Str_WorldMapWnd)
      .Field("Str_HomeWnd", &SceneUseList::Str_HomeWnd);
}

void SceneUseList::RegisterTypes() {
  // The types declare and register themselves (HOST_CLASS); callers keep this entry point.
}
