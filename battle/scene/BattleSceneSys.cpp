// The battle scene controller: lookups and rank geometry, entering a battle (the set-up record,
// clearing, template loads behind the bar, the troops), the opening, the pacing of its actions
// and the settlement. The operations scripts stage an action with are in BattleSceneStaging.cpp.
#include "battle/scene/BattleSceneSys.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/InterCmdCtrl.h"
#include "battle/anim/SpriteSequence.h"
#include "battle/report/wirep.h"
#include "battle/roles/BattleRole.h"
#include "battle/scene/BattleCamera.h"
#include "battle/scene/BattleLoading.h"
#include "battle/scene/UIBattleHPWnd.h"
#include "battle/scene/UIBattleWnd.h"
#include "host/object/Transform.h"
#include "host/object/TypeRegistry.h"
#include "host/system/Log.h"
#include "host/tween/TransformTweens.h"
#include "script/LuaComponent.h"
#include "util/Map2DCamera.h"
#include "util/PublicFunction.h"

using battle::report::groundinfo;
using battle::report::heroinfo;
using HostQuarnFramework::Runtime::LuaComponent;

// The switch is tested only here, after the caller has built the text, so a call pays for its
// string work even with the log off.
void BattleLogLine(const std::string& text) {
  if (BattleSceneSysShared::BattleLog) host::Log::Info(text);
}

std::shared_ptr<host::Camera> BattleSceneSys::ScenesCamera() const {
  if (host::Object::IsNull(mBattleCamera)) return nullptr;
  auto cam = mBattleCamera->GetNowChooseCamera();
  return host::Object::IsNull(cam) ? nullptr : cam;
}

// An entry that is in NPCDic but that the host reports as null counts as absent, so callers need
// just one null check on the result.
BattleSceneSys::RolePtr BattleSceneSys::FindRole(int32_t position) const {
  auto it = NPCDic.find(position);
  if (it == NPCDic.end() || host::Object::IsNull(it->second)) return nullptr;
  return it->second;
}

// Ranks 0 to 2 lie around the "Self" child and higher ranks around "Other"; a missing child counts
// as x = 0. With addx and addxx both 2, ranks 0, 1 and 2 give sx - 2, sx and sx + 2, while ranks
// 3, 4 and 5 give ox - 2, ox and ox + 2. Ranks 2 and 3 are the front ranks.
host::Vector3 BattleSceneSys::GetVector3byRanks(int32_t rank) const {
  auto go = GetGameObject();
  auto self = go ? go->FindChild("Self") : nullptr;
  auto other = go ? go->FindChild("Other") : nullptr;
  const float fi = static_cast<float>(rank);
  if (rank < 3) {
    const float sx = self ? self->TransformPtr()->GetLocalPosition().x : 0;
    return {sx - (addx - fi * addxx), 1, 0};
  }
  const float ox = other ? other->TransformPtr()->GetLocalPosition().x : 0;
  return {ox + (addx - (5 - fi) * addxx), 1, 0};
}

// A troop's rank comes from its place in its side's list, not from its position number. Index 0 is
// the front, so own troops count down from rank 2 and the others count up from rank 3. When own
// troop 2 has left the list, troop 1 moves to index 0 and takes rank 2. An unknown position gives
// a default vector.
host::Vector3 BattleSceneSys::GetVector3byNowPos(int32_t position) const {
  for (size_t k = 0; k < NPCSelfList.size(); ++k)
    if (NPCSelfList[k] && NPCSelfList[k]->Playerid == position)
      return GetVector3byRanks(2 - static_cast<int32_t>(k));
  for (size_t k = 0; k < NPCOtherList.size(); ++k)
    if (NPCOtherList[k] && NPCOtherList[k]->Playerid == position)
      return GetVector3byRanks(3 + static_cast<int32_t>(k));
  return {};
}

// The callback is owed on every path: at once when the troop is missing or already stands on the
// target, otherwise when the walk completes or is killed. The sequence of a round hangs on it, so
// a new early return must call it too.
void BattleSceneSys::InitPos(int32_t position, host::Vector3 target, Callback callback) {
  auto role = FindRole(position);
  if (!role) {
    if (callback) callback();
    return;
  }
  auto tr = role->GetTransform();
  if (tr->GetPosition() == target) {
    BattleLogLine(std::to_string(position) + "阵容整理完毕,进入结束回合");
    if (callback) callback();
    return;
  }
  role->SetSoldierAnim("Run", false);
  role->SetHeroAnim("Run", false);
  // The tween holds the troop weakly, so a walk in progress does not keep a removed troop alive.
  // The callback sits in a shared holder because both tween handlers must see that it has been
  // used.
  std::weak_ptr<BattleRole> weak = role;
  auto finish = std::make_shared<Callback>(std::move(callback));
  auto done = [weak, finish](bool arrived) {
    if (arrived) {
      if (auto r = weak.lock(); r && !host::Object::IsNull(r)) {
        r->SetSoldierAnim("Idle", false);
        r->SetHeroAnim("Idle", false);
      }
    }
    // Runs once, also when the walk is cut short, so the sequence waiting on it goes on.
    if (auto cb = std::exchange(*finish, nullptr)) {
      BattleLogLine("111阵容整理完毕,进入结束回合");
      cb();
    }
  };
  // The walk-in at the opening takes 2.9 seconds and later regrouping 0.9. The flag is read when
  // the walk starts, so it has to be set before InitPos is called.
  host::DOMove(tr, target, isFirstGoin ? 2.9f : 0.9f)
      ->SetEase(host::Ease::Linear)
      .OnComplete([done] { done(true); })
      .OnKill([done] { done(false); });
}

void BattleSceneSys::RanksSorting(const Callback& callback) {
  struct Move {
    int32_t position;
    host::Vector3 point;
  };
  // Targets are worked out for both sides before the first walk starts, so they all reflect the
  // same state of the lists.
  std::vector<Move> moves;
  for (size_t k = 0; k < NPCSelfList.size(); ++k)
    if (NPCSelfList[k])
      moves.push_back({NPCSelfList[k]->Playerid, GetVector3byRanks(2 - static_cast<int32_t>(k))});
  for (size_t k = 0; k < NPCOtherList.size(); ++k)
    if (NPCOtherList[k])
      moves.push_back({NPCOtherList[k]->Playerid, GetVector3byRanks(3 + static_cast<int32_t>(k))});
  bool given = false;
  for (const Move& m : moves) {
    auto role = FindRole(m.position);
    // A missing troop counts as placed, since InitPos would call back for it at once and the
    // sequence would go on while others are still walking. The callback has to go to a troop that
    // really walks; all walks of one pass last equally long, so its arrival stands for the rest.
    const bool placed = !role || role->TransformPtr()->GetPosition() == m.point;
    if (!given && !placed) {
      given = true;
      InitPos(m.position, m.point, callback);
    } else {
      InitPos(m.position, m.point, nullptr);
    }
  }
  // Nobody needs to move, so the callback runs before this method returns. Callers must be ready
  // for that.
  if (!given) {
    BattleLogLine("没有需要整理的阵容,进入结束回合");
    if (callback) callback();
  }
}

// Hiding the loading panel also matters to DoInitData, which skips the loading stage and builds
// the troops directly when the panel is inactive.
void BattleSceneSys::OpenBattle() {
  if (!host::Object::IsNull(mBattleCamera)) mBattleCamera->InitData(SharedAs<BattleSceneSys>());
  if (mBattleLoading)
    if (auto panel = mBattleLoading->GetGameObject()) panel->SetActive(false);
}

void BattleSceneSys::CameraStartMoveOver() {
  BattleLogLine("初始镜头移动完毕,开始进行第一步操作" +
                std::to_string(mBattleCamera ? mBattleCamera->focusing : -99));
  LuaComponent::CallMethod("UIBattleWnd", "UIReady", {true});
  // Set before the sorting so that InitPos picks the long walk-in time, and dropped in the
  // callback so that later regrouping is quick.
  isFirstGoin = true;
  std::weak_ptr<BattleSceneSys> weak = SharedAs<BattleSceneSys>();
  RanksSorting([weak] {
    auto self = weak.lock();
    if (!self || host::Object::IsNull(self)) return;
    // A replay gets its whole queue here from the saved list. DoClear emptied the queue on entry,
    // so it must be filled before StartAction is told whether there is anything to play.
    if (isRePlayer) {
      self->mBattleMainList = InterCmdCtrl::mBattleSaveList;
      BattleLogLine("回放该战报的回合 = " + std::to_string(self->mBattleMainList.size()));
    }
    self->isFirstGoin = false;
    LuaComponent::CallMethod("MainBattle", "StartAction", {self->mBattleMainList.empty()});
  });
}

// Null has two meanings: an unknown id, which is logged, and an id whose load has begun but not
// ended, which StartLoad marks with a null entry and which passes silently.
BattleSceneSys::ObjectPtr BattleSceneSys::GetResourceRole(const std::string& id) {
  auto it = ResourceRole.find(id);
  if (it == ResourceRole.end()) {
    host::Log::Warning("Id Error = " + id);
    return nullptr;
  }
  return it->second;
}

BattleSceneSys::ObjectPtr BattleSceneSys::GetResourceEffect(const std::string& id) {
  auto it = ResourceEffect.find(id);
  if (it == ResourceEffect.end()) {
    host::Log::Warning("Id Error = " + id);
    return nullptr;
  }
  return it->second;
}

BattleSceneSys::ObjectPtr BattleSceneSys::BuildResourceEffect(const std::string& id) {
  auto it = ResourceEffect.find(id);
  if (it == ResourceEffect.end()) {
    host::Log::Warning("特效资源加载异常 id = " + id);
    return nullptr;
  }
  auto copy = KVL::PublicFunction::Clone(it->second);
  // Templates stored by EndLoad are inactive, and the copy is switched on here so that it shows.
  if (copy) copy->SetActive(true);
  return copy;
}

void BattleSceneSys::RoleAddAnimation(const ObjectPtr& obj, const ObjectPtr& templ) {
  auto set = host::Object::IsNull(obj) ? nullptr : obj->GetComponent<SpriteSequence>();
  auto from = host::Object::IsNull(templ) ? nullptr : templ->GetComponent<SpriteSequence>();
  if (!set || !from) {
    host::Log::Error("Error!");
    return;
  }
  set->InitData(from);
}

void BattleSceneSys::Update() {
  Step();
}

void BattleSceneSys::DeclareFields(host::FieldBuilder<BattleSceneSys>& f) {
  f.Field("mGameObjectMap", &BattleSceneSys::mGameObjectMap)
      .Field("mBiuBiuBiu", &BattleSceneSys::mBiuBiuBiu)
      .Field("mDuangDuangDuang", &BattleSceneSys::mDuangDuangDuang)
      .Field("addx", &BattleSceneSys::addx)
      .Field("addxx", &BattleSceneSys::addxx)
      .Field("majorDoorplateOffsetsSelf", &BattleSceneSys::majorDoorplateOffsetsSelf)
      .Field("isRead", &BattleSceneSys::isRead);
}

namespace {
void LoadLogLine(const std::string& text) {
  if (BattleSceneSysShared::BattleLog1) host::Log::Info(text);
}

// Troops arrive as floats; out-of-range and NaN values must not become arbitrary counts.
int32_t TroopsToInt(float troops) {
  if (std::isnan(troops)) return 0;
  // The int32 maximum becomes 2147483648 as a float, one more than an int32 can hold, so the test
  // needs >= to keep that value out of the cast. The next smaller float, 2147483520, converts
  // normally. Fractions are cut towards zero: 99.9 becomes 99.
  if (troops >= static_cast<float>(std::numeric_limits<int32_t>::max()))
    return std::numeric_limits<int32_t>::max();
  if (troops <= static_cast<float>(std::numeric_limits<int32_t>::min()))
    return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(troops);
}

// A null array gives an empty list and null entries are dropped, which is why the loops over the
// result use each hero without a check.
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

// The window, the loading bar and the camera are looked up before DoClear because it clears
// through the window and the camera. The set-up record is read after it. With bytes the record is
// built from them; with null bytes the saved record of the last battle is used again. Either way
// sgroundinfo is not null afterwards.
void BattleSceneSys::InitData(const std::shared_ptr<UIBattleWnd>& window,
                              const std::shared_ptr<std::vector<uint8_t>>& bytes) {
  pBattleSceneSys = SharedAs<BattleSceneSys>();
  mUIBattleWnd = window;
  // Plates and floating texts live in the 2D window layer, seen through the map's 2D camera.
  if (!host::Object::IsNull(Map2DCamera::Cam)) WindowCamera = Map2DCamera::Cam;
  auto windowObj = window ? window->GetGameObject() : nullptr;
  auto loading = windowObj ? windowObj->FindChild("Loading") : nullptr;
  mBattleLoading = loading ? loading->GetComponent<BattleLoading>() : nullptr;
  auto rig = GetGameObject()->FindChild("MainCamera");
  mBattleCamera = rig ? rig->GetComponent<BattleCamera>() : nullptr;
  if (window) {
    // The text function stays stored in the scene, so it holds the window weakly and drops texts
    // once the window is gone.
    std::weak_ptr<UIBattleWnd> weak = window;
    mShowText = [weak](int32_t position, const std::string& text, float delay) {
      if (auto w = weak.lock(); w && !host::Object::IsNull(w)) w->ShowText(position, text, delay);
    };
  }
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
    sgroundinfo = InterCmdCtrl::mBattleSaveGroundinfo;
    if (!sgroundinfo) sgroundinfo = std::make_shared<groundinfo>();
  }
  // Starting troops are kept by position as floats, just as the record gives them. If two heroes
  // share a position, the later one wins, with the defenders read last.
  herohp.clear();
  for (const auto& h : Heroes(sgroundinfo->atk)) herohp[h->pos] = h->troops;
  for (const auto& h : Heroes(sgroundinfo->def)) herohp[h->pos] = h->troops;
  MaxNum = sgroundinfo->mround;
  BattleLogLine("UI场景初始化赋值完毕");
}

// Brings the scene back to an empty state for the next battle. It relies on GetGameObject being
// valid, and it looks up the side transforms again because LoadOver puts the troops under them.
void BattleSceneSys::DoClear() {
  StopAllRoutines();
  index = 0;
  EffectChain = 0;
  // True here means "hold": Step starts no queued action until SetisInAction(false) releases it.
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

// An active loading panel means the resources still have to be loaded, so the bar is started with
// the skills and heroes of the record. Otherwise the troops are built straight away through
// LoadOver.
void BattleSceneSys::DoInitData() {
  auto panel = mBattleLoading ? mBattleLoading->GetGameObject() : nullptr;
  if (!panel || !panel->ActiveSelf()) {
    BattleLogLine("加载完毕，开始进入战斗 ");
    LoadOver();
    return;
  }
  BattleLogLine("第一次进入,loading资源 ");
  auto gi = sgroundinfo ? sgroundinfo : std::make_shared<groundinfo>();
  mBattleLoading->InitData(SharedAs<BattleSceneSys>(), Ints(gi->skills), Heroes(gi->atk),
                           Heroes(gi->def));
  LuaComponent::CallMethod("UIBattleWnd", "SetBattleMap", {ObjArg(mGameObjectMap), gi->scene});
  // The background counts as one load on the bar. BGLoadOver adds the matching end, so the two
  // must stay paired.
  mBattleLoading->bStart += 1;
  LoadLogLine("开始加载背景 进度数 = " + std::to_string(mBattleLoading->bStart));
}

namespace {
// Returns true only when the caller has to start a load. An empty id or "0" asks for nothing. The
// null entry written here reserves the id, so if three heroes share one model, the first request
// adds one to bStart and the other two return false.
bool StartLoad(std::map<std::string, BattleSceneSys::ObjectPtr>& map, const std::string& id,
               BattleLoading* loading, const char* text) {
  if (id.empty() || id == "0" || map.count(id)) return false;
  if (!loading) {
    host::Log::Error("mBattleLoading == null");
    return false;
  }
  loading->bStart += 1;
  LoadLogLine(text + id + "进度数 = " + std::to_string(loading->bStart));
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
// Stores an inactive, renamed copy as the template and replaces the null entry from StartLoad.
// bEnd rises even when no copy could be made, so a failed load still balances its start on the
// bar; the id then stays in the map with null.
void EndLoad(std::map<std::string, BattleSceneSys::ObjectPtr>& map, const std::string& id,
             const BattleSceneSys::ObjectPtr& obj, const std::shared_ptr<host::GameObject>& under,
             BattleLoading* loading, const char* text) {
  auto copy = KVL::PublicFunction::Clone(obj);
  if (copy) {
    if (under) copy->TransformPtr()->SetParent(under->TransformPtr(), true);
    copy->SetActive(false);
    copy->SetName(id + "  :" + obj->GetName());
  }
  map[id] = copy;
  if (!loading) return;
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
  // The position decides the list and the parent: 0 to 2 go to the own side, the rest to the
  // other. The own argument only picks the log text. The troop is already in NPCDic and its list
  // when its InitData runs.
  auto build = [&](const std::shared_ptr<heroinfo>& h, bool own) {
    BattleLogLine(std::to_string(h->pos) + (own ? "己方添加队伍" : "敌方添加队伍") +
                  std::to_string(h->heroid) + " HP = " + std::to_string(h->troops));
    auto copy = KVL::PublicFunction::Clone(templ);
    auto role = copy ? copy->GetComponent<BattleRole>() : nullptr;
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
  // The rank code takes index 0 as the front, so own troops are sorted downwards (2, 1, 0) and the
  // others upwards (3, 4, 5). At full strength each troop's rank then equals its position.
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
  if (auto w = mUIBattleWnd.lock(); w && !host::Object::IsNull(w)) {
    for (const auto& r : NPCSelfList) w->CloneNPC(r->Playerid);
    for (const auto& r : NPCOtherList) w->CloneNPC(r->Playerid);
  }
  // Without troops the battle is opened from here directly; with troops this method leaves the
  // opening to a later call.
  if (atk.empty() && def.empty()) {
    host::Log::Warning("Error!!! 没有创建角色");
    OpenBattle();
  }
}

// Positions below 3 are searched among the attackers, others among the defenders. If nothing
// matches, both sides are logged to help find the wrong position, and 0 is returned.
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

// Reads the saved record, not the scene's own sgroundinfo, so it works without a scene.
int32_t BattleSceneSys::GetHeroIdByPos(int32_t position) {
  auto h = InterCmdCtrl::GetGroundinfoOneData(position, InterCmdCtrl::mBattleSaveGroundinfo);
  return h ? h->heroid : 0;
}

namespace {
bool AtRest(const BattleRole& r) {
  return !r.ActionHeroIng && !r.ActionSoldierIng && !r.TextSoldierIng && !r.ActionDieIng;
}

// The script function name, or the warning scripts get for a missing one.
BattleSceneSys::Callback ScriptCall(const std::string& name) {
  return [name] {
    if (name.empty()) {
      host::Log::Warning("Back is null" + name);
      return;
    }
    LuaComponent::CallMethod("MainBattle", name, {});
  };
}
}  // namespace

// The current action stays at the front of the queue while it plays; the callback in
// SetRanksSorting removes it once the troops have regrouped.
BattleSceneSys::BattleClassPtr BattleSceneSys::GetMainBattle() const {
  if (mBattleMainList.empty()) {
    BattleLogLine("没有下回合数据");
    return nullptr;
  }
  return mBattleMainList.front();
}

void BattleSceneSys::Step() {
  PlacePlates();
  if (!isInAction && !mBattleMainList.empty()) {
    // Taken before anything else so that the following frames do not start the same action again.
    isInAction = true;
    bool travelling = false;
    auto action = mBattleMainList.front();
    if (auto role = FindRole(action->atkid)) {
      isCamInAckAction = true;
      BattleLogLine("镜头准备移动至出手方");
      const host::Vector3 at = role->TransformPtr()->GetPosition();
      const host::Vector3 rig =
          mBattleCamera ? mBattleCamera->TransformPtr()->GetPosition() : host::Vector3();
      // The camera travels only if it is more than one unit from the attacker. Otherwise, or when
      // the attacker is not found, DoStartAction runs in this same frame.
      if (mBattleCamera && (at - rig).Magnitude() > 1) {
        BattleLogLine("镜头开始移动,");
        travelling = true;
        std::weak_ptr<BattleSceneSys> weak = SharedAs<BattleSceneSys>();
        mBattleCamera->CameraMoveformVec(0.3f, at, [weak] {
          auto self = weak.lock();
          // The flag also serves as a ticket: once it has been cleared, a further call of this
          // callback does not start the action again.
          if (!self || host::Object::IsNull(self) || !self->isCamInAckAction) return;
          BattleLogLine("镜头移动至攻击者,进入战斗阶段");
          LuaComponent::CallMethod("MainBattle", "DoStartAction", {});
          self->isCamInAckAction = false;
        });
      } else {
        BattleLogLine("镜头就在原地");
      }
    }
    if (!travelling) {
      LuaComponent::CallMethod("MainBattle", "DoStartAction", {});
      isCamInAckAction = false;
    }
  }
  // A round ends only when there are troops being watched, no effect chain is open and the camera
  // has arrived. An empty map does not count as finished, which is why AddNilHitAction handles an
  // empty watch list itself.
  if (!ActionOverDic.empty() && EffectChain <= 0 && !isCamInAckAction) {
    const bool rest = std::all_of(ActionOverDic.begin(), ActionOverDic.end(), [](const auto& kv) {
      // A troop that is gone counts as at rest, or the round would wait for it forever.
      return host::Object::IsNull(kv.second) || AtRest(*kv.second);
    });
    if (rest) {
      BattleLogLine(
          "--------------------<color=#FF0000>--本轮观察者动作完毕--</color>-----------------");
      // Cleared before the script call, so that BackAction comes once per round and troops it
      // registers are not wiped.
      ActionOverDic.clear();
      LuaComponent::CallMethod("MainBattle", "BackAction", {});
    }
  }
}

// Fills ActionOverDic with the troops the action watches; Step then polls them until all are at
// rest. With nobody to watch, DieAction is called at once, because Step would never report an
// empty map.
void BattleSceneSys::AddNilHitAction() {
  auto action = GetMainBattle();
  if (!action) return;
  if (action->watchid.empty()) {
    BattleLogLine("当前没有查询者");
    ActionOverDic.clear();
    LuaComponent::CallMethod("MainBattle", "DieAction", {});
    return;
  }
  for (const auto& [position, flag] : action->watchid) {
    if (auto role = FindRole(position)) {
      BattleLogLine("添加行动中的队伍" + std::to_string(position));
      ActionOverDic[position] = role;
    } else {
      host::Log::Warning("不能存在的队伍" + std::to_string(position));
    }
  }
}

// Ends only the hero and soldier animation flags. AtRest still waits for a running text or death.
void BattleSceneSys::WatchOver() {
  auto action = GetMainBattle();
  if (!action) return;
  for (const auto& [position, flag] : action->watchid) {
    if (auto role = FindRole(position)) {
      role->ActionHeroIng = false;
      role->ActionSoldierIng = false;
    }
  }
}

// True means the battle has no further action. A replay looks only at what is left in its queue; a
// live battle asks the simulator, whose answer has the opposite sense.
bool BattleSceneSys::GetNextAction() {
  if (isRePlayer) {
    BattleLogLine(mBattleMainList.empty() ? "是录像,且回合结束" : "是录像,进入下个回合");
    return mBattleMainList.empty();
  }
  if (InterCmdCtrl::mGetNextAction(mBattleMainList)) return false;
  BattleLogLine("战斗结束！ dll 没有下回合数据");
  return true;
}

int32_t BattleSceneSys::GetTlement() const {
  auto over = InterCmdCtrl::mBattleOverDate;
  return over ? over->result : 2;
}

std::shared_ptr<std::vector<uint8_t>> BattleSceneSys::GetBattleBytes() {
  return InterCmdCtrl::pBattleBytes.Data();
}

std::shared_ptr<std::vector<uint8_t>> BattleSceneSys::GetBattleReport() {
  return InterCmdCtrl::pBattleReport.Data();
}

void BattleSceneSys::SaveReport(int64_t reportId) {
  InterCmdCtrl::SaveReport(reportId);
}

void BattleSceneSys::Settlement() {
  auto over = InterCmdCtrl::mBattleOverDate;
  // A battle that ended abnormally has no result of its own, yet the scripts wait for the
  // settlement to leave it: they get it once, with the abnormal result.
  if (!over && !InterCmdCtrl::mAbnormalEnd) return;
  // Cleared before the script runs, so a second call without a result stops at the check above.
  InterCmdCtrl::mAbnormalEnd = false;
  const int32_t result = over ? over->result : InterCmdCtrl::kAbnormalResult;
  BattleLogLine("战斗结算#############" + std::to_string(result));
  LuaComponent::CallMethod("MainBattle", "Settlement", {result, isRePlayer});
}

// Takes the dead out of the lists and the position map, which closes the gaps: if own troop 2
// falls, the list 2, 1, 0 becomes 1, 0 and the next RanksSorting sends them to ranks 2 and 1. It
// must therefore run before the sorting. The named script function is called once, at once if
// nobody died, otherwise after the first fallen troop's rise.
void BattleSceneSys::ReInitRanksPosition(const std::string& name) {
  DieOverback = ScriptCall(name);
  // The dead are collected first because the removal below erases from the same lists that are
  // being walked here.
  std::vector<int32_t> dead;
  auto collect = [&](const std::vector<RolePtr>& list, const char* text) {
    for (const auto& r : list) {
      if (host::Object::IsNull(r) || r->Hp > 0) continue;
      BattleLogLine(text + std::to_string(r->Playerid));
      dead.push_back(r->Playerid);
      auto plate = PlayerUIList.find(r->Playerid);
      if (plate != PlayerUIList.end() && !host::Object::IsNull(plate->second))
        plate->second->Die();
      else
        host::Log::Error("有人死于非命: id = " + std::to_string(r->Playerid));
    }
  };
  collect(NPCSelfList, "己方队伍死亡");
  collect(NPCOtherList, "敌方队伍死亡");
  if (dead.empty()) {
    BattleLogLine("没有死亡,前中后排无更新,进入结束回合");
    if (DieOverback) DieOverback();
    return;
  }
  bool given = false;
  for (int32_t position : dead) {
    auto& list = position < 3 ? NPCSelfList : NPCOtherList;
    for (size_t i = list.size(); i-- > 0;) {
      if (!list[i] || list[i]->Playerid != position) continue;
      auto role = list[i];
      // Erasing shifts the later entries, but the loop is left right after it, so the index is not
      // used again.
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      auto tr = role->GetTransform();
      auto rise = host::DOMove(tr, tr->GetPosition() + host::Vector3(0, 3, 0), 0.01f);
      rise->SetEase(host::Ease::Linear);
      if (!given) {
        given = true;
        BattleLogLine("死亡动画播放完成,进入整理队伍阶段");
        std::weak_ptr<BattleSceneSys> weakScene = SharedAs<BattleSceneSys>();
        std::weak_ptr<host::GameObject> weakObj = role->GetGameObject();
        auto once = std::make_shared<bool>(false);
        auto finish = [weakScene, weakObj, once] {
          // Set before the object is destroyed, because that may kill the tween and bring the
          // handler back in here.
          if (*once) return;
          *once = true;
          if (auto o = weakObj.lock(); o && !host::Object::IsNull(o)) host::Object::Destroy(o);
          auto self = weakScene.lock();
          if (self && !host::Object::IsNull(self) && self->DieOverback) self->DieOverback();
        };
        // A troop destroyed before its rise ends still hands the pass on.
        rise->OnComplete(finish).OnKill(finish);
      }
      break;
    }
    NPCDic.erase(position);
  }
  // No rise carries the callback in this case, so it is called directly to keep the sequence
  // going.
  if (!given) {
    BattleLogLine("有人死亡,但没有位置更新,进入结束回合");
    if (DieOverback) DieOverback();
  }
}

// Last step of an action: the troops walk to their ranks, then the callback drops the finished
// action and tells the script whether the queue is now empty. With three actions queued, two
// remain and the script gets false.
void BattleSceneSys::SetRanksSorting(const std::string& name) {
  std::weak_ptr<BattleSceneSys> weak = SharedAs<BattleSceneSys>();
  Sorting = [weak, name] {
    auto self = weak.lock();
    if (!self || host::Object::IsNull(self)) return;
    // The action is removed even when no function name was given; the empty check covers a queue
    // that was cleared during the walk.
    if (!self->mBattleMainList.empty()) self->mBattleMainList.erase(self->mBattleMainList.begin());
    if (name.empty()) {
      host::Log::Warning("Back is null" + name);
      return;
    }
    LuaComponent::CallMethod("MainBattle", name, {self->mBattleMainList.empty()});
    BattleLogLine("整理完毕，剩余战斗队列 = " + std::to_string(self->mBattleMainList.size()));
  };
  RanksSorting(Sorting);
}
