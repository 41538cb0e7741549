// Entering a battle: the set-up record, clearing, template loads behind the bar and the troops.
#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/InterCmdCtrl.h"
#include "battle/report/wirep.h"
#include "battle/roles/BattleRole.h"
#include "battle/scene/BattleCamera.h"
#include "battle/scene/BattleLoading.h"
#include "battle/scene/BattleSceneSys.h"
#include "battle/scene/UIBattleWnd.h"
#include "host/object/Transform.h"
#include "host/system/Log.h"
#include "script/LuaComponent.h"
#include "util/PublicFunction.h"

using battle::report::groundinfo;
using battle::report::heroinfo;
using HostQuarnFramework::Runtime::LuaComponent;

namespace {
// Prepares a battle from its set-up record and builds the troops once their templates are loaded.
// InitData finds the window, loading bar and camera, clears the old battle and fills sgroundinfo,
// either from given bytes or from the saved record. DoInitData then either goes straight to
// LoadOver or, while the loading panel is active, starts the bar. Template loads are counted in
// pairs, StartLoad raising bStart and EndLoad raising bEnd, and the bar calls LoadOver when both
// agree. LoadOver clones the troops, fills NPCDic and the two side lists, and hands heroes and
// plates to the window.
void LoadLogLine(const std::string& text) {
  if (BattleSceneSysShared::BattleLog1) host::Log::Info(text);
}

// Troops arrive as floats; out-of-range and NaN values must not become arbitrary counts.
int32_t TroopsToInt(float troops) {
  // NaN fails both comparisons below and would reach the cast, whose result is undefined for it.
  if (std::isnan(troops)) return 0;
  // As a float the int32 maximum rounds up to 2147483648, so >= catches exactly the values that do
  // not fit; the next float below, 2147483520, still converts.
  if (troops >= static_cast<float>(std::numeric_limits<int32_t>::max()))
    return std::numeric_limits<int32_t>::max();
  if (troops <= static_cast<float>(std::numeric_limits<int32_t>::min()))
    return std::numeric_limits<int32_t>::min();
  // Fractions are cut toward zero, so 99.7 troops become 99.
  return static_cast<int32_t>(troops);
}

// An absent array gives an empty list and null entries are dropped, so callers may loop and
// dereference without checks of their own.
std::vector<std::shared_ptr<heroinfo>> Heroes(
    const host::lua::Array<std::shared_ptr<heroinfo>>& a) {
  std::vector<std::shared_ptr<heroinfo>> out;
  if (a)
    for (const auto& h : *a)
      if (h) out.push_back(h);
  return out;
}

std::vector<int32_t> Ints(const host::lua::Array<int32_t>& a) {
  return a ? *a : std::vector<int32_t>{};
}

LuaComponent::Arg ObjArg(const std::shared_ptr<host::GameObject>& o) {
  return LuaComponent::Arg::FromObject(std::static_pointer_cast<host::Object>(o));
}
}  // namespace

void BattleSceneSys::InitData(const std::shared_ptr<UIBattleWnd>& window,
                              const std::shared_ptr<std::vector<uint8_t>>& bytes) {
  pBattleSceneSys = SharedAs<BattleSceneSys>();
  mUIBattleWnd = window;
  auto windowObj = window ? window->GetGameObject() : nullptr;
  auto loading = windowObj ? windowObj->FindChild("Loading") : nullptr;
  mBattleLoading = loading ? loading->GetComponent<BattleLoading>() : nullptr;
  auto rig = GetGameObject()->FindChild("MainCamera");
  mBattleCamera = rig ? rig->GetComponent<BattleCamera>() : nullptr;
  if (window) {
    std::weak_ptr<UIBattleWnd> weak = window;
    // Holds the window weakly: the scene does not keep it alive, and text for a closed window is
    // dropped.
    mShowText = [weak](int32_t position, const std::string& text, float delay) {
      if (auto w = weak.lock(); w && !host::Object::IsNull(w)) w->ShowText(position, text, delay);
    };
  }
  // Has to follow the assignments above, because it clears the camera and the plate list through
  // the references just stored.
  DoClear();
  LuaComponent::CallMethod("UIBattleWnd", "UIReady", {false});
  if (bytes) {
    ResourceRole.clear();
    ResourceEffect.clear();
    KVL::PublicFunction::DestoryTargeAllChildren(GetGameObject()->FindChild("EffectList"));
    KVL::PublicFunction::DestoryTargeAllChildren(GetGameObject()->FindChild("RoleList"));
    sgroundinfo = InterCmdCtrl::mGetGroundinfo(host::lua::Bytes(bytes), false);
    if (!sgroundinfo) {
      // The simulator refused the set-up: the battle opens empty and settles without a result.
      host::Log::Error("BattleSceneSys.InitData: the set-up was refused; entering an empty battle");
      sgroundinfo = std::make_shared<groundinfo>();
    }
  } else {
    // Without bytes the record saved by InterCmdCtrl is used again. An empty one stands in if
    // there is none, so the reads of sgroundinfo below always have an object.
    sgroundinfo = InterCmdCtrl::mBattleSaveGroundinfo;
    if (!sgroundinfo) sgroundinfo = std::make_shared<groundinfo>();
  }
  // Keyed by position. The defenders are written second, so a defender would replace an attacker
  // recorded at the same position.
  herohp.clear();
  for (const auto& h : Heroes(sgroundinfo->atk)) herohp[h->pos] = h->troops;
  for (const auto& h : Heroes(sgroundinfo->def)) herohp[h->pos] = h->troops;
  MaxNum = sgroundinfo->mround;
  BattleLogLine("UI场景初始化赋值完毕");
}

void BattleSceneSys::DoClear() {
  // Comes before EffectChain is reset: a delayed removal still waiting would otherwise decrement
  // the count of the next battle.
  StopAllRoutines();
  index = 0;
  EffectChain = 0;
  // True holds Step back, so no action starts from the queue until this is cleared.
  isInAction = true;
  BattleLogLine("Clear ");
  NPCDic.clear();
  ActionOverDic.clear();
  mBattleMainList.clear();
  NPCSelfList.clear();
  NPCOtherList.clear();
  if (!host::Object::IsNull(mBattleCamera)) mBattleCamera->ClearDate();
  auto go = GetGameObject();
  auto self = go->FindChild("Self");
  auto other = go->FindChild("Other");
  // LoadOver parents the new troops to these two, and their old children are destroyed at the end
  // of this method.
  sSelf = self ? self->GetTransform() : nullptr;
  sOther = other ? other->GetTransform() : nullptr;
  ResourceRole = {};
  ResourceEffect = {};
  if (auto w = mUIBattleWnd.lock(); w && !host::Object::IsNull(w))
    if (auto wo = w->GetGameObject())
      KVL::PublicFunction::DestoryTargeAllChildren(wo->FindChild("NPCList"));
  PlayerUIList.clear();
  KVL::PublicFunction::DestoryTargeAllChildren(self);
  KVL::PublicFunction::DestoryTargeAllChildren(other);
}

void BattleSceneSys::DoInitData() {
  auto panel = mBattleLoading ? mBattleLoading->GetGameObject() : nullptr;
  // A missing or inactive loading panel means there is no bar to wait for, so the troops are built
  // at once.
  if (!panel || !panel->ActiveSelf()) {
    BattleLogLine("加载完毕，开始进入战斗 ");
    LoadOver();
    return;
  }
  BattleLogLine("第一次进入,loading资源 ");
  auto gi = sgroundinfo ? sgroundinfo : std::make_shared<groundinfo>();
  // Resets both counters, so the background's own count must be added after it. If the scripts
  // request 3 templates here, bStart goes from 3 to 4 below, and with 2 loads finished the bar's
  // target is 2 / 4 = 0.5.
  mBattleLoading->InitData(SharedAs<BattleSceneSys>(), Ints(gi->skills), Heroes(gi->atk),
                           Heroes(gi->def));
  LuaComponent::CallMethod("UIBattleWnd", "SetBattleMap", {ObjArg(mGameObjectMap), gi->scene});
  mBattleLoading->bStart += 1;
  LoadLogLine("开始加载背景 进度数 = " + std::to_string(mBattleLoading->bStart));
}

namespace {
bool StartLoad(std::map<std::string, BattleSceneSys::ObjectPtr>& map, const std::string& id,
               BattleLoading* loading, const char* text) {
  // True tells the caller to load the template. An empty id, "0" and an id already in the map are
  // refused: the first request for "12" counts once, a second returns false and leaves the bar's
  // total alone.
  if (id.empty() || id == "0" || map.count(id)) return false;
  if (!loading) {
    host::Log::Error("mBattleLoading == null");
    return false;
  }
  loading->bStart += 1;
  LoadLogLine(text + id + "进度数 = " + std::to_string(loading->bStart));
  // The null entry reserves the id while its load is running, which is what makes a repeated
  // request a duplicate.
  map[id] = nullptr;
  return true;
}
}  // namespace

bool BattleSceneSys::BuildStartRole(const std::string& id) {
  return StartLoad(ResourceRole, id, mBattleLoading.get(), "开始加载人物模型");
}

bool BattleSceneSys::BuildStartEffect(const std::string& id) {
  return StartLoad(ResourceEffect, id, mBattleLoading.get(), "开始加载特效资源");
}

namespace {
void EndLoad(std::map<std::string, BattleSceneSys::ObjectPtr>& map, const std::string& id,
             const BattleSceneSys::ObjectPtr& obj, const std::shared_ptr<host::GameObject>& under,
             BattleLoading* loading, const char* text) {
  auto copy = KVL::PublicFunction::Clone(obj);
  if (copy) {
    if (under) copy->TransformPtr()->SetParent(under->TransformPtr(), true);
    // The copy is a template to clone from and must not show in the scene itself.
    copy->SetActive(false);
    copy->SetName(id + "  :" + obj->GetName());
  }
  // A failed clone is stored as null, so a lookup by this id can yield an entry without an object.
  map[id] = copy;
  if (!loading) return;
  // Counted even when the clone failed; the bar opens the battle only at bEnd >= bStart, so an
  // uncounted load would hold it forever.
  loading->bEnd += 1;
  LoadLogLine(text + id + "进度数 = " + std::to_string(loading->bEnd));
}
}  // namespace

void BattleSceneSys::BuildEndRole(const std::string& id, const ObjectPtr& obj) {
  EndLoad(ResourceRole, id, obj, GetGameObject()->FindChild("RoleList"), mBattleLoading.get(),
          "人物模型加载完成");
}

void BattleSceneSys::BuildEndEffect(const std::string& id, const ObjectPtr& obj) {
  EndLoad(ResourceEffect, id, obj, GetGameObject()->FindChild("EffectList"), mBattleLoading.get(),
          "特效模型加载完成");
}

// Answers the single count that DoInitData adds for the background.
void BattleSceneSys::BGLoadOver() {
  if (!mBattleLoading) return;
  mBattleLoading->bEnd += 1;
  LoadLogLine("背景加载完成 进度数 = " + std::to_string(mBattleLoading->bEnd));
}

void BattleSceneSys::LoadOver() {
  LuaComponent::CallMethod("UIBattleWnd", "StartOpenBattleUI", {});
  auto gi = sgroundinfo ? sgroundinfo : std::make_shared<groundinfo>();
  const auto atk = Heroes(gi->atk), def = Heroes(gi->def);
  auto templ = GetGameObject()->FindChild("clone");
  auto self = SharedAs<BattleSceneSys>();
  // The side comes from the position, with 0 to 2 on the own side; the flag only selects the log
  // text.
  auto build = [&](const std::shared_ptr<heroinfo>& h, bool own) {
    BattleLogLine(std::to_string(h->pos) + (own ? "己方添加队伍" : "敌方添加队伍") +
                  std::to_string(h->heroid) + " HP = " + std::to_string(h->troops));
    auto copy = KVL::PublicFunction::Clone(templ);
    auto role = copy ? copy->GetComponent<BattleRole>() : nullptr;
    // Without the template the hero is skipped, leaving NPCDic and the side lists without an entry
    // for it.
    if (!role) {
      host::Log::Error("BattleSceneSys: the troop template \"clone\" is missing");
      return;
    }
    copy->SetName(std::to_string(h->pos));
    NPCDic[h->pos] = role;
    (h->pos < 3 ? NPCSelfList : NPCOtherList).push_back(role);
    role->InitData(self, h->pos, TroopsToInt(h->troops), h->heroid, h->arm);
    if (auto side = h->pos < 3 ? sSelf : sOther) copy->TransformPtr()->SetParent(side.get(), true);
  };
  for (auto it = atk.rbegin(); it != atk.rend(); ++it) build(*it, true);
  for (auto it = def.rbegin(); it != def.rend(); ++it) build(*it, false);
  BattleLogLine("总回合数" + std::to_string(gi->mround));
  // Own troops run from high to low and enemies from low to high, whatever order the record had:
  // 0, 1, 2 become 2, 1, 0, while 5, 3, 4 become 3, 4, 5.
  std::stable_sort(NPCSelfList.begin(), NPCSelfList.end(),
                   [](const RolePtr& a, const RolePtr& b) { return a->Playerid > b->Playerid; });
  std::stable_sort(NPCOtherList.begin(), NPCOtherList.end(),
                   [](const RolePtr& a, const RolePtr& b) { return a->Playerid < b->Playerid; });
  auto icon = [](const std::shared_ptr<heroinfo>& h) {
    LuaComponent::CallMethod(
        "UIBattleWnd", "CloneHeroIcon",
        {h->pos, h->heroid, h->troops, h->speed, h->advance, h->tag, h->arm, h->level});
  };
  for (auto it = atk.rbegin(); it != atk.rend(); ++it) icon(*it);
  for (const auto& h : def) icon(h);
  LuaComponent::CallMethod("UIBattleWnd", "UpDataHPData", {});
  // Runs after the sorts, so the window is asked for plates in sorted order, own side first.
  if (auto w = mUIBattleWnd.lock(); w && !host::Object::IsNull(w)) {
    for (const auto& r : NPCSelfList) w->CloneNPC(r->Playerid);
    for (const auto& r : NPCOtherList) w->CloneNPC(r->Playerid);
  }
  // With troops present this method leaves the opening to others; with none it opens the battle
  // itself.
  if (atk.empty() && def.empty()) {
    host::Log::Warning("Error!!! 没有创建角色");
    OpenBattle();
  }
}

// Searches the record this scene was set up with. An unknown position logs the hero ids of both
// sides and gives 0.
int32_t BattleSceneSys::GetHeroId(int32_t position) const {
  auto gi = sgroundinfo;
  if (gi) {
    for (const auto& h : Heroes(position < 3 ? gi->atk : gi->def))
      if (h->pos == position) return h->heroid;
    for (const auto& h : Heroes(gi->atk)) host::Log::Info("atk Hid = " + std::to_string(h->heroid));
    for (const auto& h : Heroes(gi->def)) host::Log::Info("def Hid = " + std::to_string(h->heroid));
  }
  return 0;
}

int32_t BattleSceneSys::Getmonster(int32_t position) const {
  return InterCmdCtrl::Getmonster(position, sgroundinfo);
}

// Reads the record saved in InterCmdCtrl instead of the scene's own, so it needs no scene set up.
int32_t BattleSceneSys::GetHeroIdByPos(int32_t position) {
  auto h = InterCmdCtrl::GetGroundinfoOneData(position, InterCmdCtrl::mBattleSaveGroundinfo);
  return h ? h->heroid : 0;
}
