// Map point colour and marker requests.
#include "maps/tile/PointData.h"

#include "host/object/GameObject.h"
#include "host/object/TypeRegistry.h"
#include "maps/tile/MapCellData.h"
#include "maps/war/WarMapScene.h"
#include "script/LuaBridge.h"
#include "script/LuaComponent.h"
#include "util/PublicFunction.h"

// Turns request flags left on a map point into script calls and visible markers. DoUpdate applies
// pending markers, then picks at most one colour change, which Report stores in colortype and
// passes to the window script. SetData makes or rescales marker copies from templates, and Clear
// resets the point. The flags are used up as they are applied, so a caller sets them anew for each
// request.
void PointData::Report(int32_t colour) {
  colortype = colour;
  using HostQuarnFramework::Runtime::LuaComponent;
  LuaComponent::CallMethod(
      "UIWarMapWnd", "SetPointData",
      {id, LuaComponent::Arg::FromObject(std::static_pointer_cast<host::Object>(GetGameObject())),
       colour});
}

void PointData::DoUpdate() {
  auto scene = WarMapScene::pBuildPackage.lock();
  // Returning before any flag is touched keeps the requests waiting until a scene exists.
  if (host::Object::IsNull(scene)) return;
  // Markers go first because the colour step below can return early or clear their flags.
  if (Biubiubiu) {
    SetData();
    Biubiubiu = false;
  }
  int32_t colour = -1;
  // Green wins over blue, blue over red, red over none, and a request for the current colour is
  // passed over: with colortype 1, green and red together give 3.
  if (SetColorGreen && colortype != 1)
    colour = 1;
  else if (SetColorBlue && colortype != 2)
    colour = 2;
  else if (SetColorRed && colortype != 3)
    colour = 3;
  else if (SetColorNo && colortype != 0)
    colour = 0;
  else
    return;
  // Clearing all four drops the requests that lost, so they do not take effect next frame.
  ClearColourRequests();
  if (colour != 0) {
    Report(colour);
    return;
  }
  auto* man = scene->PWarMapResManager.get();
  auto* cell = man ? dynamic_cast<MapCellData*>(man->mapCellData.get()) : nullptr;
  // When the cell data has IsSetBirth, nothing is reported and colortype keeps its value; the
  // markers are hidden either way.
  if (!cell || !cell->IsSetBirth) Report(0);
  ClearMarkerFlags();
  SetData();
}

void PointData::SetData() {
  if (id == 0) {
    Clear();
    return;
  }
  auto scene = WarMapScene::pBuildPackage.lock();
  // tmpl and copy point at this point's own fields, so a template taken from the scene and a new
  // copy are remembered for later calls.
  struct Kind {
    TranPtr* tmpl;
    TranPtr* copy;
    bool flag;
    TranPtr WarMapScene::*fromScene;
  } kinds[] = {
      {&DefendMain, &DefendMain_, SetDefendMain, &WarMapScene::DefendMain},
      {&Defend, &Defend_, SetDefend, &WarMapScene::Defend},
      {&Safe, &Safe_, SetSafe, &WarMapScene::Safe},
      {&FortMain, &FortMain_, SetFortMain, &WarMapScene::FortMain},
      {&Fort, &Fort_, SetFort, &WarMapScene::Fort},
      {&Battle, &Battle_, SetBattle, &WarMapScene::Battle},
  };
  for (auto& k : kinds) {
    // Without a scene there is nowhere to take a missing template from: that kind is skipped.
    if (!*k.tmpl && scene) *k.tmpl = (*scene).*k.fromScene;
    if (host::Object::IsNull(*k.tmpl)) continue;
    if (k.flag) {
      // Hidden copies are kept at scale zero, so showing one again needs no new clone.
      if (!host::Object::IsNull(*k.copy)) {
        (*k.copy)->SetLocalScale({1, 1, 1});
        continue;
      }
      auto copy = KVL::PublicFunction::Clone((*k.tmpl)->GetGameObject());
      if (!copy) continue;
      copy->GetTransform()->SetParent(TransformPtr(), false);
      copy->GetTransform()->SetLocalPosition({0, 0, 0});
      copy->GetTransform()->SetLocalEulerAngles({0, 0, 0});
      copy->GetTransform()->SetLocalScale((*k.tmpl)->GetLocalScale());
      copy->SetActive(true);
      copy->SetName((*k.tmpl)->GetName() + "_");
      *k.copy = copy->GetTransform();
    } else if (!host::Object::IsNull(*k.copy)) {
      (*k.copy)->SetLocalScale({0, 0, 0});
    }
  }
  // With the flags cleared, another SetData hides every marker not requested again.
  ClearMarkerFlags();
}

void PointData::Clear() {
  // The script needs the id, so this call comes before id is reset.
  if (id != 0) LuaBridge::call("UI.WarMapWnd", "RemoveSynchro", id);
  ClearColourRequests();
  Biubiubiu = false;
  ClearMarkerFlags();
  id = 0;
  colortype = 0;
}

void PointData::DeclareFields(host::FieldBuilder<PointData>& f) {
  f.Field("id", &PointData::id).Field("colortype", &PointData::colortype);
  f.Field("pointtype", &PointData::pointtype);
  f.Field("DefendMain", &PointData::DefendMain).Field("Defend", &PointData::Defend);
  f.Field("Safe", &PointData::Safe).Field("FortMain", &PointData::FortMain);
  f.Field("Fort", &PointData::Fort).Field("Battle", &PointData::Battle);
}

void PointData::Register() {
  // The types declare and register themselves (HOST_CLASS); callers keep this entry point.
}
