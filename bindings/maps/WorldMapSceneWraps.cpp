// Script surface of the world map scene, its armies and their path corners.
#include "bindings/maps/MapScriptTypes.h"
#include "bindings/maps/MapWraps.h"
#include "host/lua/ClassBuilder.h"
#include "host/lua/Values.h"

namespace {

using GameObjectPtr = std::shared_ptr<host::GameObject>;
using TransformPtr = std::shared_ptr<host::Transform>;
using GameObjects = host::lua::Array<GameObjectPtr>;

// The live scene is held weakly by the map code; scripts see it as a plain reference.
std::shared_ptr<WorldMapMainScene> GetBuildPackage() {
  return WorldMapMainScene::pBuildPackage.lock();
}
void SetBuildPackage(std::shared_ptr<WorldMapMainScene> scene) {
  WorldMapMainScene::pBuildPackage = scene;
}

// The region clouds' parent is kept as its scene object; scripts see its transform.
TransformPtr GetAreaList(WorldMapMainScene& s) {
  return s.AreaList ? s.AreaList->GetTransform() : nullptr;
}
void SetAreaList(WorldMapMainScene& s, TransformPtr t) {
  s.AreaList = t ? t->GetGameObject() : nullptr;
}

GameObjects GetCloudList(WorldMapMainScene& s) {
  return GameObjects::Of(s.CloudList);
}
void SetCloudList(WorldMapMainScene& s, GameObjects list) {
  s.CloudList = list.Data() ? *list : std::vector<GameObjectPtr>{};
}

// Corner arrays from scripts arrive as arrays of vectors.
void DoStartFindOver(WorldMapNPC& npc, host::lua::Array<host::Vector3> corners, bool inprovince) {
  npc.DoStartFindOver(corners.Data() ? *corners : std::vector<host::Vector3>{}, inprovince);
}

// The army's camera is held as a component; scripts hand it a camera.
std::shared_ptr<host::Camera> GetCam(WorldMapNPC& npc) {
  return std::dynamic_pointer_cast<host::Camera>(npc.m_cam);
}
void SetCam(WorldMapNPC& npc, std::shared_ptr<host::Camera> cam) {
  npc.m_cam = std::move(cam);
}

}  // namespace

void WorldMapMainSceneWrap::Register(host::lua::Registrar& r) {
  using S = WorldMapMainScene;
  r.Class<S>("WorldMapMainScene")
      .Fn<&S::GetKey>("GetKey")
      .Fn<&S::Clear>("Clear")
      .Fn<&S::SetCloseList>("SetCloseList")
      .Fn<&S::UpdataScornersDataDic>("UpdataScornersDataDic")
      .Fn<&S::GetSelfVec3>("GetSelfVec3")
      .Fn<&S::GetSelfTransform>("GetSelfTransform")
      .Fn<&S::GetFromAndTo>("GetFromAndTo")
      .Fn<&S::InitData>("InitData")
      .Fn<&S::BuildCityObj>("BuildCityObj")
      .Fn<&S::RemoveCityObj>("RemoveCityObj")
      .Fn<&S::RemoveNPC>("RemoveNPC")
      .Fn<&S::SetCanRun>("SetCanRun")
      .Fn<&S::SetNPCVec3>("SetNPCVec3")
      .Fn<&S::UpDataMoldel>("UpDataMoldel")
      .Fn<&S::UpDataMoldelS>("UpDataMoldelS")
      .Fn<&S::BuildNPC>("BuildNPC")
      .Fn<&S::InitNPCData>("InitNPCData")
      .Fn<&S::SetLastClickItem>("SetLastClickItem")
      .Fn<&S::CloseFlyMove>("CloseFlyMove")
      .Fn<&S::OnClickRanks>("OnClickRanks")
      .Fn<&S::GetNPCDistance>("GetNPCDistance")
      .Fn<&S::ClearData>("ClearData")
      .Fn<&S::ReClearData>("ReClearData")
      .Fn<&S::IsBuildModel>("IsBuildModel")
      .Fn<&S::AddFindWayList>("AddFindWayList")
      .Fn<&S::ClearFindWayList>("ClearFindWayList")
      .Fn<&S::DoStartFindOver>("DoStartFindOver")
      .Fn<&S::SetmFlyVector3>("SetmFlyVector3")
      .Fn<&S::UpDateNPC>("UpDateNPC")
      .Fn<&S::SetObjPathfinding>("SetObjPathfinding")
      .Fn<&S::StopObjPathfinding>("StopObjPathfinding")
      .Fn<&S::ClearScornersDataDic>("ClearScornersDataDic")
      .Field<&S::lastClickItemName>("lastClickItemName")
      .Field<&S::ObjFindWayArrow>("ObjFindWayArrow")
      .StaticField<&S::Do_ReqMoveSelfVecEndSign>("Do_ReqMoveSelfVecEndSign")
      .StaticProperty<&GetBuildPackage, &SetBuildPackage>("pBuildPackage")
      .Field<&S::SeverTime>("SeverTime")
      .Field<&S::MouseSpeed>("MouseSpeed")
      .Field<&S::DampingSpeed>("DampingSpeed")
      .Field<&S::min_xy>("min_xy")
      .Field<&S::max_xy>("max_xy")
      .Field<&S::CamChoose>("CamChoose")
      .StaticField<&S::NowChoose>("NowChoose")
      .Field<&S::CloudFrom>("CloudFrom")
      .Field<&S::CloudTo>("CloudTo")
      .Field<&S::majorDoorplateOffsetsSelf>("majorDoorplateOffsetsSelf")
      .Field<&S::NewMaterial>("NewMaterial")
      .Field<&S::NPCList>("NPCList")
      .Field<&S::CloneMonster>("CloneMonster")
      .Property<&GetAreaList, &SetAreaList>("AreaList")
      .Field<&S::ObstacleObj>("ObstacleObj")
      .Field<&S::City>("City")
      .Field<&S::CityList>("CityList")
      .Field<&S::ResourceSpot>("ResourceSpot")
      .Field<&S::ResourceSpotList>("ResourceSpotList")
      .Field<&S::Model>("Model")
      .Field<&S::ModelSphere>("ModelSphere")
      .Field<&S::ScenesCamera>("ScenesCamera")
      .Field<&S::mDynamicBuildMap>("mDynamicBuildMap")
      .Field<&S::mFlyVector3>("mFlyVector3")
      .Property<&GetCloudList, &SetCloudList>("CloudList")
      .Field<&S::OpenBeginSample>("OpenBeginSample")
      .Field<&S::MoveDownPositionIndex1>("MoveDownPositionIndex1")
      .Field<&S::MoveDownPositionIndex2>("MoveDownPositionIndex2")
      .Field<&S::MouseSpeedX>("MouseSpeedX")
      .Field<&S::MouseSpeedY>("MouseSpeedY")
      .FieldReadOnly<&S::PWorldMapResManager>("PWorldMapResManager")
      .End();
}

void WorldMapNPCWrap::Register(host::lua::Registrar& r) {
  using N = WorldMapNPC;
  r.Class<N>("WorldMapNPC")
      .Fn<&N::DoStartFind>("DoStartFind")
      .Fn<&DoStartFindOver>("DoStartFindOver")
      .Fn<&N::GetMouseButtonDown>("GetMouseButtonDown")
      .Fn<&N::SetLastClickItem>("SetLastClickItem")
      .Fn<&N::ReStartFind>("ReStartFind")
      .Fn<&N::StartPathfinding>("StartPathfinding")
      .Fn<&N::DoStartPathfinding>("DoStartPathfinding")
      .Fn<&N::DoStopPathfinding>("DoStopPathfinding")
      .Fn<&N::InitDataPoint>("InitDataPoint")
      .Fn<&N::ChangePlayerState>("ChangePlayerState")
      .Field<&N::CanRun>("CanRun")
      .Field<&N::log>("log")
      .Field<&N::IsSelf>("IsSelf")
      .Field<&N::PlayerId>("PlayerId")
      .Field<&N::PlayerRanksId>("PlayerRanksId")
      .Field<&N::agent>("agent")
      .Property<&GetCam, &SetCam>("m_cam")
      .Field<&N::obj>("obj")
      .Field<&N::objLine>("objLine")
      .Field<&N::LoadModelId>("LoadModelId")
      .Field<&N::isEndSign>("isEndSign")
      .Field<&N::islong>("islong")
      .Field<&N::Oldlong>("Oldlong")
      .Property<&N::RanksKey>("RanksKey")
      .End();
}

void WorldMapNPC_ScornersDataWrap::Register(host::lua::Registrar& r) {
  using C = WorldMapNPC::ScornersData;
  r.Class<C>("ScornersData")
      .Ctor(host::lua::New<>)
      .Field<&C::scorners>("scorners")
      .Field<&C::time>("time")
      .End();
}
