// Overview map: opening, zoom steps with the picture cross-fade, and the army markers.
#include "maps/hex/WorldBigMapUI.h"

#include "host/math/Mathf.h"
#include "host/system/Log.h"
#include "host/ui/Canvas.h"
#include "host/ui/ScrollRect.h"
#include "maps/WorldMapMainScene.h"
#include "script/LuaBridge.h"
#include "script/LuaComponent.h"
#include "util/PublicFunction.h"

using host::Vector2;
using host::Vector3;

namespace {

// Maps scene points onto a zoomable picture and back, steps the picture's size in and out, and
// keeps markers over the armies. Both conversions use ratios taken from MapUIVector2, the current
// picture size, so markers have to be placed again whenever it changes. InitOpen resets that size
// and runs one SetCamPos step; each accepted step resizes the content, cross-fades the two
// pictures and moves the markers. SetCamPos leaves a direction in AtMoveIndex, which Update
// follows on later frames: 2 goes on zooming in, 1 goes on zooming out.
std::shared_ptr<WorldMapMainScene> LiveScene() {
  auto s = WorldMapMainScene::pBuildPackage.lock();
  return host::Object::IsNull(s) ? nullptr : s;
}

host::Transform* Rig(const std::shared_ptr<WorldMapMainScene>& s) {
  return s && s->ScenesCamera ? s->ScenesCamera->TransformPtr()->ParentPtr() : nullptr;
}

void Show(const WorldBigMapUI::RectPtr& r, bool on) {
  if (!host::Object::IsNull(r)) r->GetGameObject()->SetActive(on);
}

}  // namespace

// Scene point (400, -200) is the origin of picture positions. With a picture of 1600 x 800 both
// ratios are 2, so scene (500, -150) lands at (200, 100).
Vector2 WorldBigMapUI::GetPositionFormUI(float x, float z) const {
  return {(x - 400) * GetRatioX(), (200 + z) * GetRatioY()};
}

// Undoes GetPositionFormUI as long as the picture size is the same for both calls: at 1600 x 800,
// (200, 100) gives x 500 and z -150. The height is a fixed -0.1, so a scene height does not
// survive the round trip.
Vector3 WorldBigMapUI::GetPositionFormMap(Vector2 v) const {
  return {400 + v.x / GetRatioX(), -0.1f, v.y / GetRatioY() - 200};
}

// Looks up only the parts that are still null, so reopening the window keeps the references it
// has.
void WorldBigMapUI::FindParts() {
  using PF = KVL::PublicFunction;
  auto go = GetGameObject();
  if (!mScrollView)
    mScrollView = PF::GetComponentByLocalPath<host::RectTransform>(go, "Scroll View");
  if (!mRectContent)
    mRectContent =
        PF::GetComponentByLocalPath<host::RectTransform>(go, "Scroll View/BtnOnWorldMap/Content");
  if (!Move)
    Move = PF::GetComponentByLocalPath<host::RectTransform>(go, "Scroll View/BtnOnWorldMap/Move");
  // The remaining paths are relative to the content, so without it they have no root to start
  // from.
  if (!mRectContent) return;
  auto content = mRectContent->GetGameObject();
  auto find = [&](RectPtr& r, const char* path) {
    if (!r) r = PF::GetComponentByLocalPath<host::RectTransform>(content, path);
  };
  find(mRectMap, "Map");
  find(mRectMapS, "MapS");
  find(mCityList, "MapS/CityList");
  find(mObjGo, "Go");
  find(mObjCity, "City");
}

void WorldBigMapUI::InitOpen() {
  auto scene = LiveScene();
  const int64_t key = WorldMapMainScene::NowChoose;
  if (!scene || !scene->PlayerList.count(key)) {
    host::Log::Info("当前没有选中队伍 = " + std::to_string(key));
    GetGameObject()->SetActive(false);
  }
  FindParts();
  // Emptied before the script call, so that markers added during InitData are kept.
  mSelfTransformList.clear();
  HostQuarnFramework::Runtime::LuaComponent::CallMethod("UIBigMapWnd", "InitData");
  SetObjGo(false);
  SetObjCity(false);
  // Has to come before MoveMap, whose ratios are derived from this size.
  MapUIVector2 = {2765.208f, 1382.604f};
  if (host::Transform* rig = Rig(scene)) MoveMap(rig->GetPosition().x, rig->GetPosition().z, false);
  if (mRectContent && Move) mRectContent->SetPosition(Move->GetPosition() / 1.25f);
  // Each step changes the size by 2 percent of its current value. It must be set before the
  // SetCamPos call below, since with the default of 0 that step would change nothing.
  Coefficient = 0.02f;
  if (mRectContent) mRectContent->SetSizeDelta(MapUIVector2);
  SetCamPos(true);
}

// Here y is the scene's z. At the opening ratio of about 3.457, x = 100 gives pMainVector2.x of
// about -345.7 and puts Move at about -432.1. Passing false for bol leaves the city marker's
// visibility as it was.
void WorldBigMapUI::MoveMap(float x, float y, bool bol) {
  pMainVector2 = {-GetRatioX() * x, -GetRatioY() * y};
  if (Move) Move->SetAnchoredPosition({pMainVector2.x * 1.25f, pMainVector2.y * 1.25f});
  if (mObjCity) mObjCity->SetAnchoredPosition(GetPositionFormUI(x, y));
  if (bol) SetObjCity(true);
}

void WorldBigMapUI::SetObjGo(bool bol) {
  Show(mObjGo, bol);
}
void WorldBigMapUI::SetObjCity(bool bol) {
  Show(mObjCity, bol);
}

void WorldBigMapUI::SetAlpha(const RectPtr& r, float alpha) {
  if (host::Object::IsNull(r)) return;
  if (auto g = r->GetGameObject()->GetComponent<host::CanvasGroup>())
    g->alpha = host::Mathf::Clamp01(alpha);
}

// Works out the new size first and gives up before changing anything if it breaks a limit.
// Otherwise it picks the visible pictures, resizes the content, and finally puts the markers back
// on their scene points.
void WorldBigMapUI::SetCamPos(bool isEnl, bool) {
  if (!mScrollView || !mRectContent || !mRectMap || !mRectMapS) return;
  // Markers keep their scene points across the step: read through the exact inverse of the
  // placement, so repeated steps cannot drift them.
  const Vector3 goScene = mObjGo ? GetPositionFormMap(mObjGo->GetAnchoredPosition()) : Vector3();
  const Vector3 cityScene =
      mObjCity ? GetPositionFormMap(mObjCity->GetAnchoredPosition()) : Vector3();
  const float d = isEnl ? 1.0f : -1.0f;
  // Steps are relative, so one in and one out do not cancel: 2765.208 grows to about 2820.5, and a
  // step out from there gives about 2764.1.
  const float W = MapUIVector2.x + d * MapUIVector2.x * Coefficient;
  const float H = MapUIVector2.y + d * MapUIVector2.y * Coefficient;
  // Too small for the view's height: the step is dropped, and 0 ends a zoom that was running by
  // itself.
  if (W <= mScrollView->GetRect().height || H <= mScrollView->GetRect().height) {
    AtMoveIndex = 0;
    return;
  }
  const host::Rect mapS = mRectMapS->GetRect();
  if (W >= mapS.width + mMaxOutMap) {
    // Update reacts only to 1 and 2, so 3 stops the zoom and hands control back to the input.
    AtMoveIndex = 3;
    return;
  }
  // From here on the conversions use the new size, which is why the marker scene points are read
  // above.
  MapUIVector2 = {W, H};
  const float c = mOutMapUIVector2.x, l = mOutMapLine;
  // With the defaults the band runs from 1536 to 2560. Inside it the zoom keeps going by itself,
  // so the picture does not come to rest half faded.
  if (W >= c - l && W <= c + l) {
    AtMoveIndex = isEnl ? 2 : 1;
    Show(mRectMap, true);
    Show(mRectMapS, true);
    Show(mCityList, true);
    // Equals (W - c) / l + 0.5 before clamping: 0 at width 1792, 0.5 at 2048 and 1 at 2304, so the
    // fade uses only the inner half of the band.
    const float alpha = (W - c) * 0.5f / (l * 0.5f) + 0.5f;
    SetAlpha(mRectMapS, alpha);
    SetAlpha(mCityList, alpha);
  } else if (W > c + l) {
    AtMoveIndex = 0;
    Show(mRectMap, false);
    Show(mRectMapS, true);
    Show(mCityList, true);
    SetAlpha(mRectMapS, 1);
    SetAlpha(mCityList, 1);
  } else {
    // Below the band a step in runs on until the band is crossed. A step out keeps the old value,
    // so a 1 set inside the band carries on until the size limit stops it.
    if (isEnl) AtMoveIndex = 2;
    Show(mRectMap, true);
    Show(mRectMapS, false);
    Show(mCityList, false);
  }
  const Vector2 pos = mRectContent->GetAnchoredPosition(), size = mRectContent->GetSizeDelta();
  // Turns the content's offset into a fraction of its size: x = -500 at width 2000 gives a pivot x
  // of 0.25. A zero size would divide by zero.
  if (size.x != 0 && size.y != 0) mRectContent->SetPivot({-pos.x / size.x, pos.y / size.y});
  const host::Rect before = mRectContent->GetRect();
  mRectContent->SetSizeDelta({1.25f * W, 1.25f * H});
  const host::Rect after = mRectContent->GetRect();
  // Carries the corner shift caused by the resize into the position. Both rects must be read with
  // the same pivot, one on each side of SetSizeDelta.
  mRectContent->SetAnchoredPosition({pos.x + (after.x - before.x), pos.y + (before.y - after.y)});
  UpdataRect();
  // Restored after the clamp, because the next step again derives its pivot from the position.
  mRectContent->SetPivot({0, 1});
  if (mapS.width > 0 && mapS.height > 0) {
    mRectMap->SetLocalScale({W / mapS.width * 1.25f, H / mapS.height * 1.25f, 1.25f});
    mRectMapS->SetLocalScale({W / mapS.width, H / mapS.height, 1});
  }
  if (mObjGo) mObjGo->SetAnchoredPosition(GetPositionFormUI(goScene.x, goScene.z));
  if (mObjCity) mObjCity->SetAnchoredPosition(GetPositionFormUI(cityScene.x, cityScene.z));
  UpDatamSelfTransformList();
  StopMovementIE();
  LuaBridge::call("UI.BigMapWnd", "DoUpdataScornersData");
}

// Compares squared distances, which order the same as the distances without a root: 100 to 120
// apart is 10000 < 14400, so true. An unchanged distance gives false.
bool WorldBigMapUI::IsEnlarge(Vector2 oP1, Vector2 oP2, Vector2 nP1, Vector2 nP2) {
  auto sq = [](Vector2 a, Vector2 b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
  };
  return sq(oP1, oP2) < sq(nP1, nP2);
}

void WorldBigMapUI::StopMovementIE() {
  if (!mRectContent) return;
  host::Transform* parent = mRectContent->ParentPtr();
  host::Transform* view = parent ? parent->ParentPtr() : nullptr;
  if (host::Object::IsNull(view)) return;
  if (auto sr = view->GetGameObject()->GetComponent<host::ScrollRect>()) sr->StopMovement();
}

// Keeps x within -width to 0 and y within 0 to height. Reaching a bound also stops the glide,
// which would otherwise keep pushing against it.
void WorldBigMapUI::UpdataRect() {
  if (!mRectContent) return;
  Vector2 p = mRectContent->GetAnchoredPosition();
  const Vector2 s = mRectContent->GetSizeDelta();
  auto fix = [this](float& v, float to) {
    StopMovementIE();
    v = to;
  };
  if (p.x <= -s.x) fix(p.x, -s.x);
  if (p.x >= 0) fix(p.x, 0);
  if (p.y <= 0) fix(p.y, 0);
  if (p.y >= s.y) fix(p.y, s.y);
  mRectContent->SetAnchoredPosition(p);
}

void WorldBigMapUI::UpDatamSelfTransformList() {
  for (const SelfTransform& m : mSelfTransformList) {
    // Entries whose army or marker is gone are skipped, not erased; InitOpen empties the list.
    if (host::Object::IsNull(m.mapobj) || host::Object::IsNull(m.uiobj)) continue;
    // The army's turn about the vertical axis becomes the opposite turn in the picture plane: a
    // heading of 90 gives a z angle of -90.
    const host::Quaternion arrow =
        host::Quaternion::Euler(0, 0, -m.mapobj->GetLocalEulerAngles().y);
    if (m.uiBiu) m.uiBiu->SetLocalRotation(arrow);
    const Vector3 w = m.mapobj->GetPosition();
    m.uiobj->SetAnchoredPosition(GetPositionFormUI(w.x, w.z));
    if (nowchoose && nowchoose->Teamid == m.Teamid) {
      // Copies the world position, so the highlight need not share a parent with the marker.
      if (nowchoose->uiobj) nowchoose->uiobj->SetPosition(m.uiobj->GetPosition());
      if (nowchoose->uiBiu) nowchoose->uiBiu->SetLocalRotation(arrow);
    }
  }
}

// Adds nothing if the scene, the marker or the army is missing. Adding the same team twice makes
// two entries.
void WorldBigMapUI::AddTransForm(const std::shared_ptr<host::GameObject>& ui, int64_t uid,
                                 int64_t team) {
  auto scene = LiveScene();
  if (!scene || host::Object::IsNull(ui)) return;
  auto army = scene->PlayerList.find(WorldMapMainScene::GetKey(uid, static_cast<int32_t>(team)));
  if (army == scene->PlayerList.end() || host::Object::IsNull(army->second)) return;
  using PF = KVL::PublicFunction;
  SelfTransform m;
  m.Teamid = static_cast<int32_t>(team);
  m.uiobj = ui->GetComponent<host::RectTransform>();
  m.uiBiu = PF::GetComponentByLocalPath<host::RectTransform>(ui, "Biu");
  m.uiRankNum = PF::GetComponentByLocalPath<host::Text>(ui, "RankNum");
  m.mapobj = army->second->GetTransform();
  mSelfTransformList.push_back(std::move(m));
}

// Binds the highlight to the CloneMain parts on the first call and reuses it afterwards. If no
// live entry has this id, a highlight made earlier keeps its previous team and text.
void WorldBigMapUI::SetNowChooseRanks(int32_t rankid) {
  if (!nowchoose && mRectContent) {
    using PF = KVL::PublicFunction;
    auto content = mRectContent->GetGameObject();
    nowchoose = std::make_shared<SelfTransform>();
    nowchoose->Teamid = rankid;
    nowchoose->uiobj = PF::GetComponentByLocalPath<host::RectTransform>(content, "CloneMain");
    nowchoose->uiBiu = PF::GetComponentByLocalPath<host::RectTransform>(content, "CloneMain/Biu");
    nowchoose->uiRankNum = PF::GetComponentByLocalPath<host::Text>(content, "CloneMain/RankNum");
  }
  if (!nowchoose) return;
  for (const SelfTransform& m : mSelfTransformList) {
    if (host::Object::IsNull(m.mapobj) || host::Object::IsNull(m.uiobj) || m.Teamid != rankid)
      continue;
    nowchoose->Teamid = m.Teamid;
    if (nowchoose->uiRankNum && m.uiRankNum) nowchoose->uiRankNum->text = m.uiRankNum->text;
    if (nowchoose->uiBiu && m.uiBiu)
      nowchoose->uiBiu->GetGameObject()->SetActive(m.uiBiu->GetGameObject()->ActiveSelf());
  }
  // Runs last because it finds the marker to follow through the Teamid set above.
  UpDatamSelfTransformList();
}
