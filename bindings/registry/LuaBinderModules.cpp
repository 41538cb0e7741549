// The system's own modules, the class tables reopened to receive inner classes, and the
// preloaded engine types.
#include "bindings/core/Wraps.h"
#include "bindings/delegates/DelegateTypes.h"
#include "bindings/hex/HexBindTypes.h"
#include "bindings/hex/HexWraps.h"
#include "bindings/maps/MapWraps.h"
#include "bindings/registry/LuaBinder.h"
#include "host/lua/Members.h"

using host::lua::Registrar;

void LuaBinder::KvlModule(Registrar& r) {
  r.BeginModule("KVL");
  Classes(r, {
                 {"GameMain", &KVL_GameMainWrap::Register},
                 {"UIFormLuaLogic", &KVL_UIFormLuaLogicWrap::Register},
                 {"[outline component]", nullptr},
                 {"Outline1", &KVL_Outline1Wrap::Register},
             });
  r.BeginModule("Network");
  Classes(r,
          {
              {"WebRequestCompProxy", &KVL_Network_WebRequestCompProxyWrap::Register},
              {"LobbyNetworkChannelHelper", &KVL_Network_LobbyNetworkChannelHelperWrap::Register},
              {"GameNetworkChannelHelper", &KVL_Network_GameNetworkChannelHelperWrap::Register},
              {"PacketHandler", &KVL_Network_PacketHandlerWrap::Register},
              {"PacketBody", &KVL_Network_PacketBodyWrap::Register},
              {"PacketHeader", &KVL_Network_PacketHeaderWrap::Register},
          });
  r.EndModule();
  r.BeginModule("Proxy");
  Classes(r, {
                 {"SceneCompProxy", &KVL_Proxy_SceneCompProxyWrap::Register},
                 {"ResManCompProxy", &KVL_Proxy_ResManCompProxyWrap::Register},
                 {"PreManCompProxy", &KVL_Proxy_PreManCompProxyWrap::Register},
                 {"RechargeManCompProxy", &KVL_Proxy_RechargeManCompProxyWrap::Register},
                 {"SoundManCompProxy", &KVL_Proxy_SoundManCompProxyWrap::Register},
                 {"LocalizationManCompProxy", &KVL_Proxy_LocalizationManCompProxyWrap::Register},
                 {"IStaticClear", &KVL_Proxy_IStaticClearWrap::Register},
             });
  r.BeginModule("LocalizationManCompProxy");
  Delegates(r, {{"GameRefreshDelegate",
                 &host::lua::DelegateCtorHandler<
                     ScriptDelegates::KVL_Proxy_LocalizationManCompProxy_GameRefreshDelegate>}});
  r.EndModule();
  r.EndModule();
  r.BeginModule("RecycleList");
  Classes(r, {
                 {"[list item]", nullptr},
                 {"[list view]", nullptr},
                 {"[click listener]", nullptr},
             });
  r.EndModule();
  r.BeginModule("WorldMap");
  Classes(r, {
                 {"WorldMapResManager", &KVL_WorldMap_WorldMapResManagerWrap::Register},
                 {"WarMapResManager", &KVL_WorldMap_WarMapResManagerWrap::Register},
                 {"PracticeMapResManager", &KVL_WorldMap_PracticeMapResManagerWrap::Register},
             });
  r.EndModule();
  r.BeginModule("UI");
  Classes(r, {{"Utility", nullptr}});
  r.EndModule();
  r.BeginModule("Startup");
  Classes(r, {{"UpdateManager", nullptr}});
  r.EndModule();
  r.EndModule();
}

void LuaBinder::FrameworkRuntimeModule(Registrar& r) {
  r.BeginModule("HostQuarnFramework");
  r.BeginModule("Runtime");
  Classes(r, {
                 {"UIComponent", &HostQuarnFramework_Runtime_UIComponentWrap::Register},
                 {"LuaComponent", &HostQuarnFramework_Runtime_LuaComponentWrap::Register},
                 {"ResourceComponent", &HostQuarnFramework_Runtime_ResourceComponentWrap::Register},
                 {"NetworkComponent", &HostQuarnFramework_Runtime_NetworkComponentWrap::Register},
                 {"WebRequestSuccessEventArgs",
                  &HostQuarnFramework_Runtime_WebRequestSuccessEventArgsWrap::Register},
                 {"WebRequestFailureEventArgs",
                  &HostQuarnFramework_Runtime_WebRequestFailureEventArgsWrap::Register},
                 {"UIForm", &HostQuarnFramework_Runtime_UIFormWrap::Register},
                 {"SettingComponent", &HostQuarnFramework_Runtime_SettingComponentWrap::Register},
                 {"EntityComponent", nullptr},
                 {"QuarnFrameworkComponent",
                  &HostQuarnFramework_Runtime_QuarnFrameworkComponentWrap::Register},
                 {"UIFormLogic", &HostQuarnFramework_Runtime_UIFormLogicWrap::Register},
             });
  r.EndModule();
  r.EndModule();
}

void LuaBinder::FrameworkModule(Registrar& r) {
  r.BeginModule("QuarnFramework");
  Classes(r, {
                 {"BaseEventArgs", &QuarnFramework_BaseEventArgsWrap::Register},
                 {"QuarnFrameworkEventArgs", &QuarnFramework_QuarnFrameworkEventArgsWrap::Register},
             });
  r.BeginModule("Network");
  Classes(r, {{"Packet", &QuarnFramework_Network_PacketWrap::Register}});
  r.EndModule();
  r.BeginModule("Event");
  Classes(r, {{"QuarnEventArgs", &QuarnFramework_Event_QuarnEventArgsWrap::Register}});
  r.EndModule();
  r.BeginModule("Resource");  // a module of constructors only; no class of that name exists
  Delegates(r, {
                   {"DecryptResourceCallback",
                    &host::lua::DelegateCtorHandler<
                        ScriptDelegates::QuarnFramework_Resource_DecryptResourceCallback>},
                   {"InitResourcesCompleteCallback",
                    &host::lua::DelegateCtorHandler<
                        ScriptDelegates::QuarnFramework_Resource_InitResourcesCompleteCallback>},
                   {"CheckResourcesCompleteCallback",
                    &host::lua::DelegateCtorHandler<
                        ScriptDelegates::QuarnFramework_Resource_CheckResourcesCompleteCallback>},
                   {"UpdateResourcesCompleteCallback",
                    &host::lua::DelegateCtorHandler<
                        ScriptDelegates::QuarnFramework_Resource_UpdateResourcesCompleteCallback>},
               });
  r.EndModule();
  r.EndModule();
}

void LuaBinder::BattleModules(Registrar& r) {
  r.BeginModule("battle");
  r.BeginModule("report");
  Classes(r, {
                 {"change", nullptr},
                 {"groundinfo", nullptr},
                 {"over", nullptr},
                 {"attack", nullptr},
                 {"wirep", nullptr},
             });
  r.EndModule();
  r.EndModule();
  r.BeginModule("BattleSceneSys");
  Classes(r, {{"BattleClass", nullptr}});
  r.EndModule();
  r.BeginModule("InterCmdCtrl");
  Classes(r, {
                 {"BattleAllReportData", nullptr},
                 {"BattleChange", nullptr},
             });
  r.EndModule();
}

void LuaBinder::MapModules(Registrar& r) {
  r.BeginModule("MapCellData");  // a module: the tile-map class itself is not bound
  Classes(r, {{"PointPicData", &MapCellData_PointPicDataWrap::Register}});
  r.EndModule();
  r.BeginModule("HostUIGradient");
  Classes(r, {{"[gradient colour effect]", nullptr}});
  r.EndModule();
  r.BeginModule("WorldMap");
  Classes(r, {
                 {"NewMapMain", &WorldMap_NewMapMainWrap::Register},
                 {"HexScene", &WorldMap_HexSceneWrap::Register},
                 {"HexCell", &WorldMap_HexCellWrap::Register},
                 {"CubeCoord", &WorldMap_CubeCoordWrap::Register},
                 {"WidgetRender", &WorldMap_WidgetRenderWrap::Register},
                 {"WidgetRender1", &WorldMap_WidgetRender1Wrap::Register},
             });
  r.BeginModule("HexCell");
  Classes(r, {{"GridInfo", &WorldMap_HexCell_GridInfoWrap::Register}});
  r.EndModule();
  r.BeginModule("CubeCoord");
  Delegates(r, {{"process_t",
                 &host::lua::DelegateCtorHandler<ScriptDelegates::WorldMap_CubeCoord_process_t>}});
  r.EndModule();
  r.EndModule();
  r.BeginModule("zprotobuf");
  Classes(r, {
                 {"iwirep", nullptr},
                 {"wire", nullptr},
             });
  r.EndModule();
}

void LuaBinder::Preloads(Registrar& r) {
  struct Preload {
    const char* fullName;
    host::lua::PreloadOpener opener;
    const host::lua::TypeInfo* type;
  };
  const Preload preloads[] = {
      {"HostEngine.[mesh renderer]", nullptr, nullptr},
      {"HostEngine.[box collider]", nullptr, nullptr},
      {"HostEngine.[3D text mesh]", nullptr, nullptr},
      {"HostEngine.[mesh collider]", nullptr, nullptr},
      {"HostEngine.[sphere collider]", nullptr, nullptr},
      {"HostEngine.[character controller]", nullptr, nullptr},
      {"HostEngine.[capsule collider]", nullptr, nullptr},
      {"HostEngine.[animation player]", nullptr, nullptr},
      {"HostEngine.[animation clip]", nullptr, nullptr},
      {"HostEngine.[animation state]", nullptr, nullptr},
      {"HostEngine.[skinning bone weights]", nullptr, nullptr},
      {"HostEngine.[render texture]", nullptr, nullptr},
      {"HostEngine.[rigid body]", nullptr, nullptr},
  };
  for (const Preload& p : preloads) r.PreloadSlot(p.fullName, p.opener, p.type);
}
