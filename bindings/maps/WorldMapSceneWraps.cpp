// Script surface of the world map scene, its armies and their path corners.
#include "bindings/maps/MapScriptTypes.h"
#include "bindings/maps/MapWraps.h"
#include "host/lua/ClassBuilder.h"
#include "host/lua/Containers.h"
#include "host/lua/Routines.h"
#include "host/lua/Values.h"

namespace world_map_scene_wraps_local {
namespace {

using GameObjectPtr = std::shared_ptr<host::GameObject>;
using TransformPtr = std::shared_ptr<host::Transform>;
using GameObjects = host::lua::Array<GameObjectPtr>;

// The live scene is held weakly by the map code; scripts see it as a plain reference.
std::shared_ptr<WorldMapMainScene> GetBuildPackage() {
  // The returned pointer owns the scene while it is held, so a caller can use it without the scene
  // vanishing in between. It is empty when no scene is set or the last one has been destroyed.
  return WorldMapMainScene::pBuildPackage.lock();
}
void SetBuildPackage(const std::shared_ptr<WorldMapMainScene>& scene) {
  // Stores a weak link, so this setter alone does not keep the scene alive. An empty pointer drops
  // the link.
  WorldMapMainScene::pBuildPackage = scene;
}

// The region clouds' parent is kept as its scene object; scripts see its transform.
TransformPtr GetAreaList(WorldMapMainScene& s) {
  // The null test comes first because the parent may be unset; scripts then read no transform.
  return s.AreaList ? s.AreaList->GetTransform() : nullptr;
}
void SetAreaList(WorldMapMainScene& s, const TransformPtr& t) {
  // The reverse step stores the object that owns the transform. An empty transform clears the
  // parent, which GetAreaList then reports as empty.
  s.AreaList = t ? t->GetGameObject() : nullptr;
}

// The list is wrapped as a script array at each read, so the property works in the script's array
// type while the scene keeps a plain vector.
GameObjects GetCloudList(WorldMapMainScene& s) {
  return GameObjects::Of(s.CloudList);
}
void SetCloudList(WorldMapMainScene& s, const GameObjects& list) {
  // Replaces the whole list; nothing is merged. A missing array has no data to dereference and so
  // leaves the scene with an empty list.
  s.CloudList = list.Data() ? *list : std::vector<GameObjectPtr>{};
}

// Corner arrays from scripts arrive as arrays of vectors.
void DoStartFindOver(WorldMapNPC& npc, const host::lua::Array<host::Vector3>& corners,
                     bool inprovince) {
  // A missing corner array becomes a path with no corners, and the army is still called, with the
  // flag unchanged. The null test must come before the dereference.
  npc.DoStartFindOver(corners.Data() ? *corners : std::vector<host::Vector3>{}, inprovince);
}

// The army's camera is held as a component; scripts hand it a camera.
std::shared_ptr<host::Camera> GetCam(WorldMapNPC& npc) {
  // The cast is checked at run time: if the held component is not a camera, the script reads an
  // empty value while m_cam itself stays as it was.
  return std::dynamic_pointer_cast<host::Camera>(npc.m_cam);
}
void SetCam(WorldMapNPC& npc, std::shared_ptr<host::Camera> cam) {
  // A camera converts to its component base without a cast, and moving the pointer avoids a
  // needless count change. An empty camera clears the field.
  npc.m_cam = std::move(cam);
}

}  // namespace
}  // namespace world_map_scene_wraps_local

// The live scene, the cloud parent and the cloud list go through the adapters above because their
// stored types differ from what scripts handle; the rest is bound directly.
void WorldMapMainSceneWrap::Register(host::lua::Registrar& r) {
  using namespace world_map_scene_wraps_local;
  using S = WorldMapMainScene;
  // NowChoose is a static field here, shared by the class, while CamChoose belongs to one scene;
  // the war and practice scenes bind their NowChoose per instance. DoStartFindOver is the scene's
  // own member, not the army adapter of the same name. The resource manager can be read but not
  // replaced.
  r.Class<S>("WorldMapMainScene")
      .Fn<&S::GetKey>()
      .Fn<&S::Clear>()
      .Fn<&S::SetCloseList>()
      .Fn<&S::UpdataScornersDataDic>()
      .Fn<&S::GetSelfVec3>()
      .Fn<&S::GetSelfTransform>()
      .Fn<&S::GetFromAndTo>()
      .Fn<&S::InitData>()
      .Fn<&S::WillBuildMap>()
      .Fn<&S::BuildCityObj>()
      .Fn<&S::RemoveCityObj>()
      .Fn<&S::RemoveNPC>()
      .Fn<&S::SetCanRun>()
      .Fn<&S::SetNPCVec3>()
      .Fn<&S::UpDataMoldel>()
      .Fn<&S::UpDataMoldelS>()
      .Fn<&S::BuildNPC>()
      .Fn<&S::InitNPCData>()
      .Fn<&S::SetLastClickItem>()
      .Fn<&S::CloseFlyMove>()
      .Fn<&S::OnClickRanks>()
      .Fn<&S::GetNPCDistance>()
      .Fn<&S::ClearData>()
      .Fn<&S::ReClearData>()
      .Fn<&S::IsBuildModel>()
      .Fn<&S::AddFindWayList>()
      .Fn<&S::ClearFindWayList>()
      .Fn<&S::DoStartFindOver>()
      .Fn<&S::SetmFlyVector3>()
      .Fn<&S::UpDateNPC>()
      .Fn<&S::SetObjPathfinding>()
      .Fn<&S::StopObjPathfinding>()
      .Fn<&S::ClearScornersDataDic>()
      .Field<&S::lastClickItemName>()
      .Field<&S::ObjFindWayArrow>()
      .StaticField<&S::Do_ReqMoveSelfVecEndSign>()
      .Field<&S::CloseList>()
      .StaticProperty<&GetBuildPackage, &SetBuildPackage>("pBuildPackage")
      .Field<&S::SeverTime>()
      .Field<&S::MouseSpeed>()
      .Field<&S::DampingSpeed>()
      .Field<&S::min_xy>()
      .Field<&S::max_xy>()
      .Field<&S::CamChoose>()
      .StaticField<&S::NowChoose>()
      .Field<&S::CloudFrom>()
      .Field<&S::CloudTo>()
      .Field<&S::ScornersDataDic>()
      .Field<&S::PlayerList>()
      .Field<&S::PlayerUIList>()
      .Field<&S::MoveCityList>()
      .Field<&S::MoveCityUIList>()
      .Field<&S::SelfPlayerList>()
      .Field<&S::majorDoorplateOffsetsSelf>()
      .Field<&S::NewMaterial>()
      .Field<&S::NPCList>()
      .Field<&S::CloneMonster>()
      .Property<&GetAreaList, &SetAreaList>("AreaList")
      .Field<&S::ObstacleObj>()
      .Field<&S::City>()
      .Field<&S::CityList>()
      .Field<&S::ResourceSpot>()
      .Field<&S::ResourceSpotList>()
      .Field<&S::Model>()
      .Field<&S::ModelSphere>()
      .Field<&S::ScenesCamera>()
      .Field<&S::mDynamicBuildMap>()
      .Field<&S::mFlyVector3>()
      .Property<&GetCloudList, &SetCloudList>("CloudList")
      .Field<&S::selfSaveVec>()
      .Field<&S::OpenBeginSample>()
      .Field<&S::MoveDownPositionIndex1>()
      .Field<&S::MoveDownPositionIndex2>()
      .Field<&S::MouseSpeedX>()
      .Field<&S::MouseSpeedY>()
      .FieldReadOnly<&S::PWorldMapResManager>()
      .End();
}

// Inside this function the bare name DoStartFindOver finds the adapter through the using
// directive, while N::DoStartFindOver would be the member taking a plain vector.
void WorldMapNPCWrap::Register(host::lua::Registrar& r) {
  using namespace world_map_scene_wraps_local;
  using N = WorldMapNPC;
  // The adapter is registered without a text name, so it has to keep the member's name for scripts
  // to find it as before. m_cam needs its name written out, since the getter and setter are called
  // GetCam and SetCam.
  r.Class<N>("WorldMapNPC")
      .Fn<&N::DoStartFind>()
      .Fn<&DoStartFindOver>()
      .Fn<&N::GetMouseButtonDown>()
      .Fn<&N::SetLastClickItem>()
      .Fn<&N::ReStartFind>()
      .Fn<&N::InitData>()
      .Fn<&N::ReSetOverPoint>()
      .Fn<&N::StartPathfinding>()
      .Fn<&N::DoStartPathfinding>()
      .Fn<&N::DoStopPathfinding>()
      .Fn<&N::InitDataPoint>()
      .Fn<&N::ChangePlayerState>()
      .Field<&N::CanRun>()
      .Field<&N::log>()
      .Field<&N::IsSelf>()
      .Field<&N::PlayerId>()
      .Field<&N::PlayerRanksId>()
      .Field<&N::agent>()
      .Property<&GetCam, &SetCam>("m_cam")
      .Field<&N::obj>()
      .Field<&N::objLine>()
      .Field<&N::scorners>()
      .Field<&N::LoadModelId>()
      .Field<&N::SpriteIdleDic>()
      .Field<&N::SpriteMoveDic>()
      .Field<&N::isEndSign>()
      .Field<&N::islong>()
      .Field<&N::Oldlong>()
      .Property<&N::RanksKey>()
      .End();
}

void WorldMapNPC_ScornersDataWrap::Register(host::lua::Registrar& r) {
  using namespace world_map_scene_wraps_local;
  using C = WorldMapNPC::ScornersData;
  // Unlike the scene and the army, this record has a constructor, so scripts can create one
  // without arguments and fill in the corners and the time. Its short name here is ScornersData;
  // the type declaration names it with the outer class, as WorldMapNPC.ScornersData.
  r.Class<C>("ScornersData").Ctor(host::lua::New<>).Field<&C::scorners>().Field<&C::time>().End();
}
