// The battle window: the entry point of a battle, the battle speed, simulator switches, extra
// data, result cards, floating texts over troops and the making of name plates.
#include "battle/scene/UIBattleWnd.h"

#include <algorithm>

#include "battle/InterCmdCtrl.h"
#include "battle/report/wirep.h"
#include "battle/roles/BattleRole.h"
#include "battle/scene/BattleSceneSys.h"
#include "battle/scene/UIBattleHPWnd.h"
#include "host/math/Random.h"
#include "host/object/Instantiate.h"
#include "host/object/Time.h"
#include "host/object/Transform.h"
#include "host/system/Log.h"
#include "host/tween/TransformTweens.h"
#include "host/ui/Text.h"
#include "script/LuaComponent.h"
#include "util/PublicFunction.h"

using HostQuarnFramework::Runtime::LuaComponent;

namespace {
LuaComponent::Arg ObjArg(const std::shared_ptr<host::GameObject>& o) {
  return LuaComponent::Arg::FromObject(std::static_pointer_cast<host::Object>(o));
}

// Does nothing when the object, its Text child or the label component is missing, so callers need
// not check first.
void SetChildText(const std::shared_ptr<host::GameObject>& go, const std::string& text) {
  auto child = go ? go->FindChild("Text") : nullptr;
  auto label = child ? child->GetComponent<host::Text>() : nullptr;
  if (label) label->text = text;
}
}  // namespace

// The bytes are stored first because Visit hands them to the scene, now or on a later frame. Old
// texts are cleared before the scene starts on the new data. If the scene object is not there yet,
// the flag makes Step try again each frame.
void UIBattleWnd::InitData(Bytes bytes) {
  mGroundinfo = std::move(bytes);
  ClearData();
  BattleLogLine("战斗UI初始化完毕");
  if (!Visit()) {
    VisitBattlebool = true;
    host::Log::Info("正在等待场景加载完毕");
  }
}

// Returns false without side effects while the scene object or its component cannot be found, so
// it can be repeated freely. Once found, the retry flag is dropped before the scene is set up, and
// the scripts are called only after the scene has its data.
bool UIBattleWnd::Visit() {
  auto go = host::GameObject::Find("BattleSceneSys");
  auto scene = go ? go->GetComponent<BattleSceneSys>() : nullptr;
  if (!scene) return false;
  VisitBattlebool = false;
  scene->InitData(SharedAs<UIBattleWnd>(), mGroundinfo);
  LuaComponent::CallMethod("MainBattle", "InitData", {ObjArg(go)});
  LuaComponent::CallMethod("UIBattleWnd", "StartSetAuto", {});
  return true;
}

// The three lists are emptied together because they are matched by index. A text whose tween ends
// after this finds its carrier gone from mObjlist, and FlyTextDone then leaves the new lists
// alone.
void UIBattleWnd::ClearData() {
  for (auto& o : mObjlist)
    if (!host::Object::IsNull(o)) host::Object::Destroy(o);
  for (auto& o : mUIlist)
    if (!host::Object::IsNull(o)) host::Object::Destroy(o);
  mObjlist.clear();
  mUIlist.clear();
  mBattleRolelist.clear();
  if (auto go = GetGameObject())
    KVL::PublicFunction::DestoryTargeAllChildren(go->FindChild("SkillList"));
}

// With an accepted scale of 2, NowSpeed becomes 2 and GetNowSpeedFloat gives 0.5, so waits scaled
// by it are halved.
void UIBattleWnd::SettimeScale(float speed) {
  BattleLogLine("改变倍速 = " + std::to_string(speed));
  host::Time::SetTimeScale(speed);
  // The engine refuses scales it cannot run; the speed follows what it took.
  NowSpeed = host::Time::TimeScale();
}

float UIBattleWnd::GetTimeScale() const {
  return host::Time::TimeScale();
}

// Changes the button caption only, 2 giving "2x"; the running speed is set by SettimeScale.
void UIBattleWnd::SetSpeed(int32_t speed) {
  auto go = GetGameObject();
  auto caption = go ? go->FindChild("BtnSpeed/Text") : nullptr;
  auto text = caption ? caption->GetComponent<host::Text>() : nullptr;
  if (text) text->text = std::to_string(speed) + "x";
}

// Only sets the static replay flag, which ReBattle clears again; neither starts a battle by
// itself.
void UIBattleWnd::ReSave() {
  BattleLogLine("点击开始回放");
  BattleSceneSys::isRePlayer = true;
}

void UIBattleWnd::ReBattle() {
  BattleLogLine("点击重新开始");
  BattleSceneSys::isRePlayer = false;
}

bool UIBattleWnd::Setskill(int32_t id) {
  return InterCmdCtrl::mSetskill(id);
}

// The command takes a manual flag, the opposite of this argument: automatic sends 0, manual sends
// 1.
bool UIBattleWnd::SetAuto(bool automatic) {
  return InterCmdCtrl::mSetmanual(automatic ? 0 : 1);
}

// Reads 0 while no ground info is saved, which looks the same as having no energy.
int32_t UIBattleWnd::GetEnergy() const {
  auto gi = InterCmdCtrl::mBattleSaveGroundinfo;
  return gi ? gi->masterpoint0 : 0;
}

// Puts a new map in place instead of emptying the old one, so whoever still holds the old pointer
// keeps its contents.
void UIBattleWnd::ClearExtraDate() {
  InterCmdCtrl::mBattleExtraDate = std::make_shared<InterCmdCtrl::ExtraMap>();
}

// Creates the map on first use, so ClearExtraDate need not have run; an existing key is
// overwritten.
void UIBattleWnd::AddExtraDate(int32_t key, int32_t value) {
  if (!InterCmdCtrl::mBattleExtraDate)
    InterCmdCtrl::mBattleExtraDate = std::make_shared<InterCmdCtrl::ExtraMap>();
  (*InterCmdCtrl::mBattleExtraDate)[key] = value;
}

// A missing map and a missing key both give -1, so a stored -1 cannot be told from an absent
// value.
int32_t UIBattleWnd::GetExtraDate(int32_t key) const {
  auto map = InterCmdCtrl::mBattleExtraDate;
  if (!map) return -1;
  auto it = map->find(key);
  return it == map->end() ? -1 : it->second;
}

// Sends one script call per statistics entry, joining the battle's outcome with the hero data
// saved under the same id. Entries that are null or have no saved match are skipped, so fewer
// cards than entries may be filled.
void UIBattleWnd::SetResultUIData() {
  auto over = InterCmdCtrl::mBattleOverDate;
  if (!over || !over->statistics) return;
  for (const auto& s : *over->statistics) {
    if (!s) continue;
    auto h = InterCmdCtrl::GetGroundinfoOneData(s->id, InterCmdCtrl::mBattleSaveGroundinfo);
    if (!h) continue;
    LuaComponent::CallMethod("UIBattleWnd", "SetResultCardData",
                             {s->id, h->heroid, s->troops, s->hurttroops, s->maxtroops, h->arm,
                              h->level, h->advance, h->tag, h->exp});
  }
}

// Rejects an unknown position here, where it can be logged. FlyText looks the troop up again,
// since it may be gone once the delay is over.
void UIBattleWnd::ShowText(int32_t position, const std::string& text, float delay) {
  auto scene = BattleSceneSys::Current();
  if (!scene || !scene->FindRole(position)) {
    host::Log::Error("Playerid Error = " + std::to_string(position));
    return;
  }
  StartRoutine(FlyText(position, text, delay));
}

// The text is taken by value because the routine outlives the caller's string once it suspends.
host::Routine UIBattleWnd::FlyText(int32_t position, std::string text, float delay) {
  if (delay != 0) co_await host::WaitForSeconds(delay);
  {
    auto scene = BattleSceneSys::Current();
    auto role = scene ? scene->FindRole(position) : nullptr;
    // If the troop still has FlyTime left from earlier texts, this one waits that long before it
    // appears. Only the number is kept across the wait: the role pointer is released so that the
    // suspended routine does not keep the troop alive.
    if (role && role->FlyTime > 0) {
      const float wait = role->FlyTime;
      role.reset();
      co_await host::WaitForSeconds(wait);
    }
  }
  // Scene and role are fetched afresh, as either may have changed during the waits; without a
  // TextFly child the text is dropped quietly.
  auto scene = BattleSceneSys::Current();
  auto role = scene ? scene->FindRole(position) : nullptr;
  auto fly = role ? role->GetGameObject()->FindChild("hero/TextFly") : nullptr;
  if (!fly) co_return;
  auto* src = fly->TransformPtr();
  auto copy = host::Instantiate(fly, src->ParentPtr(), false);
  if (!copy) co_return;
  auto& rnd = host::Random::Shared();
  auto* tr = copy->TransformPtr();
  // The copy takes the source's local scale and position, plus a random shift of up to 0.4
  // sideways and 0.15 up or down, so that texts over one troop do not cover each other exactly.
  tr->SetLocalScale(src->GetLocalScale());
  tr->SetLocalPosition(src->GetLocalPosition() +
                       host::Vector3(rnd.Range(-0.4f, 0.4f), rnd.Range(-0.15f, 0.15f), 0));
  copy->SetName(text);
  // Detached with its world position kept, so the copy no longer follows the troop. This must come
  // before the tween, whose target is one unit above the world position read there.
  tr->SetParent(nullptr, true);
  role->FlyTime += 1.5f;
  // The callback holds weak pointers, so a running tween keeps neither the window nor the copy
  // alive.
  std::weak_ptr<UIBattleWnd> weak = SharedAs<UIBattleWnd>();
  std::weak_ptr<host::GameObject> weakCopy = copy;
  host::DOMove(copy->GetTransform(), tr->GetPosition() + host::Vector3(0, 1, 0), 1)
      ->SetEase(host::Ease::Linear)
      .OnComplete([weak, weakCopy] {
        auto self = weak.lock();
        if (self && !host::Object::IsNull(self)) self->FlyTextDone(weakCopy.lock());
      });
  // Role, carrier and label are pushed in the same routine step, so one index means the same text
  // in all three lists. A null label is pushed too, which keeps the indices aligned.
  mBattleRolelist.push_back(role);
  role->TextSoldierIng = true;
  BattleLogLine(std::to_string(position) + "开始飘文字######################");
  mObjlist.push_back(copy);
  mUIlist.push_back(CloneText(text));
  // Places the new label at once instead of leaving it at the list's origin until the next Update.
  PlaceLabels();
}

void UIBattleWnd::FlyTextDone(const std::shared_ptr<host::GameObject>& carrier) {
  // Each text removes its own entries: after a clearing, an older text must not take a newer
  // text's label or busy flag with it.
  auto it = std::find(mObjlist.begin(), mObjlist.end(), carrier);
  // A null or unlisted carrier means the lists were cleared in the meantime, so there is nothing
  // left to remove.
  if (!carrier || it == mObjlist.end()) return;
  // The index is taken before any erase, because it also selects the label and the role.
  const size_t i = static_cast<size_t>(it - mObjlist.begin());
  if (!host::Object::IsNull(carrier)) host::Object::Destroy(carrier);
  if (i < mUIlist.size()) {
    if (!host::Object::IsNull(mUIlist[i])) host::Object::Destroy(mUIlist[i]);
    mUIlist.erase(mUIlist.begin() + static_cast<std::ptrdiff_t>(i));
  }
  mObjlist.erase(it);
  if (i >= mBattleRolelist.size()) return;
  auto role = mBattleRolelist[i];
  mBattleRolelist.erase(mBattleRolelist.begin() + static_cast<std::ptrdiff_t>(i));
  if (host::Object::IsNull(role)) return;
  role->TextSoldierIng = false;
  BattleLogLine("结束飘文字######################");
  // The same role is listed once per text in flight. With two entries for one troop, the first
  // text to end clears the flag, finds the other entry and sets the flag again; only the last one
  // leaves it cleared.
  if (std::find(mBattleRolelist.begin(), mBattleRolelist.end(), role) != mBattleRolelist.end()) {
    role->TextSoldierIng = true;
    BattleLogLine("继续飘文字######################");
  }
}

// Copies the window's Text child into TextList and lets the scripts show it. Returns null when
// either child is missing; PlaceLabels and FlyTextDone skip such an entry.
UIBattleWnd::ObjectPtr UIBattleWnd::CloneText(const std::string& text) {
  auto go = GetGameObject();
  auto templ = go ? go->FindChild("Text") : nullptr;
  auto list = go ? go->FindChild("TextList") : nullptr;
  if (!templ || !list) {
    host::Log::Error("UIBattleWnd: the window has no Text or TextList");
    return nullptr;
  }
  auto label = host::Instantiate(templ, list->TransformPtr(), false);
  label->TransformPtr()->SetLocalScale({1, 1, 1});
  label->TransformPtr()->SetLocalPosition({0, 0, 0});
  label->SetName(text);
  label->SetActive(true);
  SetChildText(label, text);
  LuaComponent::CallMethod("UIBattleWnd", "ShowFlyText", {ObjArg(label), text});
  return label;
}

// Passes the position to the scripts; the plate itself is built in CloneNPCBack, which needs a
// template object.
void UIBattleWnd::CloneNPC(int32_t position) {
  LuaComponent::CallMethod("UIBattleWnd", "CloneNPC", {position});
}

void UIBattleWnd::CloneNPCBack(int32_t position, const ObjectPtr& templ) {
  auto go = GetGameObject();
  auto list = go ? go->FindChild("NPCList") : nullptr;
  if (host::Object::IsNull(templ) || !list) return;
  auto plateObj = host::Instantiate(templ, list->TransformPtr(), false);
  plateObj->TransformPtr()->SetLocalScale({1, 1, 1});
  plateObj->TransformPtr()->SetLocalPosition({0, 0, 0});
  plateObj->SetName(std::to_string(position));
  plateObj->SetActive(true);
  SetChildText(plateObj, std::to_string(position));
  auto plate = plateObj->GetComponent<UIBattleHPWnd>();
  auto scene = BattleSceneSys::Current();
  if (!plate || !scene) return;
  // Registered under the same number that InitData stores as playerid, because Die erases the
  // entry by that id. A second plate for a position replaces the first one's entry.
  scene->PlayerUIList[position] = plate;
  plate->InitData(position);
}

void UIBattleWnd::PlaceLabels() {
  auto scene = BattleSceneSys::Current();
  if (!scene) return;
  // Labels and carriers are paired by index, so with unequal sizes no label is moved rather than
  // some being put over the wrong troop.
  if (mUIlist.size() != mObjlist.size()) {
    host::Log::Warning("模型人物不匹配");
    return;
  }
  auto camera = scene->ScenesCamera();
  for (size_t i = 0; i < mUIlist.size(); ++i) {
    if (host::Object::IsNull(mUIlist[i]) || host::Object::IsNull(mObjlist[i])) continue;
    const host::Vector3 at =
        BattleSceneSys::WindowPointOver(camera, mObjlist[i]->TransformPtr()->GetPosition());
    auto* tr = mUIlist[i]->TransformPtr();
    // Only x and y follow the carrier, shifted by the window's offset; z is kept so the label
    // stays at its own depth.
    tr->SetPosition({majorDoorplateOffsetsSelf.x + at.x, majorDoorplateOffsetsSelf.y + at.y,
                     tr->GetPosition().z});
  }
}

// The visit is retried first, so a scene found in this frame is set up before labels are placed.
void UIBattleWnd::Step() {
  if (VisitBattlebool) Visit();
  PlaceLabels();
}

void UIBattleWnd::Update() {
  Step();
}
