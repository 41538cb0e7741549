// The system's own part of the registration: the classes and delegate constructors of the
// global table, the system's modules and the class tables reopened to receive inner classes.
#include "bindings/battle/BattleWraps.h"
#include "bindings/core/StartupWraps.h"
#include "bindings/core/Wraps.h"
#include "bindings/delegates/DelegateTypes.h"
#include "bindings/engine/SlotWraps.h"
#include "bindings/hex/HexBindTypes.h"
#include "bindings/hex/HexWraps.h"
#include "bindings/maps/MapWraps.h"
#include "bindings/registry/LuaBinder.h"
#include "bindings/ui/InlineTextWrap.h"
#include "bindings/ui/RecycleListWraps.h"
#include "bindings/ui/UiWraps.h"
#include "host/lua/Members.h"

using host::lua::Registrar;

// Makes a single Classes call without opening a module, so the names go into whatever table is
// current on entry; the caller must have the global table open. A row pairs a name with a
// registration function. The compiler checks the function but not the text, so a mistyped name
// still builds. The two may differ: "UIResourcePointAndProductionWnd" goes with
// UIResPointAndProductionWndWrap. "boxBeating" carries a null handler, and code walking the list
// has to test for that, because a call through a null function pointer is undefined.
void LuaBinder::GlobalClasses(Registrar& r) {
  // Most of these components name the engine's script-component base, declared later.
  Classes(r, {
                 {"[runtime log functions]", &SlotWraps::RuntimeLogTable},
                 {"[runtime profiler markers]", &SlotWraps::RuntimeProfiler},
                 {"UIMainWorldMapWnd", &UIMainWorldMapWndWrap::Register},
                 {"WorldMapMainScene", &WorldMapMainSceneWrap::Register},
                 {"WorldMapNPC", &WorldMapNPCWrap::Register},
                 {"UIBattleWnd", &BattleWraps::UIBattleWnd},
                 {"BattleCamera", &BattleWraps::BattleCamera},
                 {"BattleSceneSys", &BattleWraps::BattleSceneSys},
                 {"InterCmdCtrl", &BattleWraps::InterCmdCtrl},
                 {"WorldBigMapUI", &WorldBigMapUIWrap::Register},
                 {"WarMapWnd", &WarMapWndWrap::Register},
                 {"WarMapScene", &WarMapSceneWrap::Register},
                 {"PracticeMapWnd", &PracticeMapWndWrap::Register},
                 {"PracticeMapScene", &PracticeMapSceneWrap::Register},
                 {"PointData", &PointDataWrap::Register},
                 {"UIHomeWnd", &UIHomeWndWrap::Register},
                 {"UIReportWnd", &BattleWraps::UIReportWnd},
                 {"UIReportListWnd", &BattleWraps::UIReportListWnd},
                 {"UIHeroRecruitWnd", &UIHeroRecruitWndWrap::Register},
                 {"LoginLoading", &LoginLoadingWrap::Register},
                 {"RecruitSettingSlider", &RecruitSettingSliderWrap::Register},
                 {"UIResourcePointAndProductionWnd", &UIResPointAndProductionWndWrap::Register},
                 {"UILeagueMemberWnd", &UILeagueMemberWndWrap::Register},
                 {"UILeagueFoundStateWnd", &UILeagueFoundStateWndWrap::Register},
                 {"UILeagueMainWnd", &UILeagueMainWndWrap::Register},
                 {"UIChangeNameWnd", &UIChangeNameWndWrap::Register},
                 {"UIResourcPointDetailsWnd", &UIResourcPointDetailsWndWrap::Register},
                 {"UITaskAndRewardWnd", &UITaskAndRewardWndWrap::Register},
                 {"UISchoolWnd", &UISchoolWndWrap::Register},
                 {"UIHomeRowUpDate", &UIHomeRowUpDateWrap::Register},
                 {"UIFlag", &UIFlagWrap::Register},
                 {"TweenerImageColor", &TweenerImageColorWrap::Register},
                 {"TweenerImageColor2", &TweenerImageColor2Wrap::Register},
                 {"UIActivityCenterWnd", &UIActivityCenterWndWrap::Register},
                 {"UIWorldTrendWnd", &UIWorldTrendWndWrap::Register},
                 {"ScrollRectCenter", &ScrollRectCenterWrap::Register},
                 {"UIShowPaly", &UIShowPalyWrap::Register},
                 {"WriteFile", &WriteFileWrap::Register},
                 {"UIExploreCardPackageWnd", &UIExploreCardPackageWndWrap::Register},
                 {"UIQuickPositionWnd", &UIQuickPositionWndWrap::Register},
                 {"UIShowSuperHeroWnd", &UIShowSuperHeroWndWrap::Register},
                 {"UIInputField", &UIInputFieldWrap::Register},
                 {"UIPersonalSettingWnd", &UIPersonalSettingWndWrap::Register},
                 {"UICopyToClipboard", &UICopyToClipboardWrap::Register},
                 {"UIMailEditorWnd", &UIMailEditorWndWrap::Register},
                 {"IRE", &IREWrap::Register},
                 {"RStack", &RStackWrap::Register},
                 {"RFrame", &RFrameWrap::Register},
                 {"MyLineDrawer", &MyLineDrawerWrap::Register},
                 {"SprintP", &BattleWraps::SprintP},
                 {"SpriteWorldSequence", &SpriteWorldSequenceWrap::Register},
                 {"InlineText", &InlineTextWrap::Register},
                 {"PScrollView", &PScrollViewWrap::Register},
                 {"EventTriggerListener", &EventTriggerListenerWrap::Register},
                 {"PointerClickListener", &PointerClickListenerWrap::Register},
                 {"boxBeating", nullptr},
                 {"DragItem", &DragItemWrap::Register},
                 {"DragItemClickListener", &DragItemClickListenerWrap::Register},
                 {"SliderDrag", &SliderDragWrap::Register},
                 {"UIDismantlingWnd", &UIDismantlingWndWrap::Register},
                 {"DragItemPond", &DragItemPondWrap::Register},
                 {"DragItemMove", &DragItemMoveWrap::Register},
                 {"Contentsizefitter", &ContentsizefitterWrap::Register},
                 {"MailContentsizefitter", &MailContentsizefitterWrap::Register},
                 {"PublicFunction", &PublicFunctionWrap::Register},
                 {"SceneUseList", &SceneUseListWrap::Register},
                 {"SetTerrain", &SetTerrainWrap::Register},
                 {"MonsterLookTo", &MonsterLookToWrap::Register},
                 {"SpriteSequence", &BattleWraps::SpriteSequence},
                 {"CanvasGroupChange", &CanvasGroupChangeWrap::Register},
                 {"InputEventLook", &InputEventLookWrap::Register},
                 {"AppUpdater", &AppUpdaterWrap::Register},
                 {"HostUIImageAnimation", &BattleWraps::HostUIImageAnimation},
                 {"VersionInfo", &VersionInfoWrap::Register},
                 {"ScrollViewItemClickListener", &ScrollViewItemClickListenerWrap::Register},
                 {"SDKProxy", &SDKProxyWrap::Register},
                 {"MoveItemClick", &MoveItemClickWrap::Register},
                 {"ButtonSize", &ButtonSizeWrap::Register},
                 {"LabelEff", &BattleWraps::LabelEff},
                 {"IRL", &IRLWrap::Register},
                 {"RL", &RLWrap::Register},
                 {"NoticeInfo", &NoticeInfoWrap::Register},
                 {"TweenerImageColorMove", &TweenerImageColorMoveWrap::Register},
                 {"TweenerImagePosMove", &TweenerImagePosMoveWrap::Register},
                 {"KVLScrollRect", &KVLScrollRectWrap::Register},
                 {"RM", &RMWrap::Register},
                 {"MonitorProxy", &MonitorProxyWrap::Register},
                 {"HTTP", &HTTPWrap::Register},
                 {"LocalizationText", &LocalizationTextWrap::Register},
                 {"ShowCard", &BattleWraps::ShowCard},
                 {"[crash-report client]", &SlotWraps::CrashReporter},
                 {"[crash-report log severity]", &SlotWraps::CrashLogSeverity},
                 {"ABM", &ABMWrap::Register},
                 {"InputCall", &InputCallWrap::Register},
                 {"Map2DCamera", &Map2DCameraWrap::Register},
                 {"MyLineDrawer3D", &MyLineDrawer3DWrap::Register},
                 {"MyLineDrawer3DScene", &MyLineDrawer3DSceneWrap::Register},
                 {"CountyColor", &CountyColorWrap::Register},
                 {"MultiTouchScrollRect", &MultiTouchScrollRectWrap::Register},
             });
}

// Needs GlobalClasses to have run, since nearly all the names opened here are rows of its list and
// the constructors are meant to land on top of what those bindings wrote. The blocks are flat: one
// opens, fills and closes before the next begins. DelegateCtorHandler is instantiated for one
// delegate type per row, so renaming or removing such a type in C++ stops the build here, while
// the text beside it has to be changed by hand.
void LuaBinder::GlobalDelegates(Registrar& r) {
  // Each class table is reopened; the constructors replace the class bindings' own.
  r.BeginModule("PScrollView");
  Delegates(r, {
                   {"DelegateDate", &host::lua::DelegateCtorHandler<PScrollView::DelegateDate>},
               });
  // Closing by hand matters: Begin and End are plain calls with no scope guard. Without this line
  // the next BeginModule would run with PScrollView still open, and BattleCamera would be looked
  // for inside it instead of in the global table.
  r.EndModule();
  r.BeginModule("BattleCamera");
  Delegates(r, {
                   {"Callback", &host::lua::DelegateCtorHandler<BattleCamera::Callback>},
               });
  r.EndModule();
  r.BeginModule("EventTriggerListener");
  // Three separate delegate types need three constructors, even though they belong to one
  // listener. A script function has to be wrapped as the exact type that the receiving field or
  // parameter declares, so one of these can't stand in for another.
  Delegates(r, {
                   {"PointerEventDelegate",
                    &host::lua::DelegateCtorHandler<EventTriggerListener::PointerEventDelegate>},
                   {"BaseEventDelegate",
                    &host::lua::DelegateCtorHandler<EventTriggerListener::BaseEventDelegate>},
                   {"AxisEventDelegate",
                    &host::lua::DelegateCtorHandler<EventTriggerListener::AxisEventDelegate>},
               });
  r.EndModule();
  r.BeginModule("PointerClickListener");
  Delegates(
      r, {
             {"VoidDelegate", &host::lua::DelegateCtorHandler<PointerClickListener::VoidDelegate>},
         });
  r.EndModule();
  r.BeginModule("DragItem");
  // The short names are scoped by the open module. DelegateEndDrag, for example, also occurs under
  // DragItemClickListener, DragItemMove and MoveItemClick, and in each place the handler is built
  // from that class's own nested type. When a row is copied to another block, the template
  // argument must change with it; the old one would still compile and would construct the wrong
  // delegate type.
  Delegates(
      r,
      {
          {"DelegateEndDrag", &host::lua::DelegateCtorHandler<DragItem::DelegateEndDrag>},
          {"DelegateOnClick", &host::lua::DelegateCtorHandler<DragItem::DelegateOnClick>},
          {"DelegatePointerClick", &host::lua::DelegateCtorHandler<DragItem::DelegatePointerClick>},
          {"DelegateUnHero", &host::lua::DelegateCtorHandler<DragItem::DelegateUnHero>},
          {"DelegatePointerDown", &host::lua::DelegateCtorHandler<DragItem::DelegatePointerDown>},
          {"DelegateContinuedPointer",
           &host::lua::DelegateCtorHandler<DragItem::DelegateContinuedPointer>},
          {"DragBack", &host::lua::DelegateCtorHandler<DragItem::DragBack>},
      });
  r.EndModule();
  r.BeginModule("DragItemClickListener");
  // Five of these six names repeat those of DragItem: DelegateEndDrag, DelegatePointerClick,
  // DelegatePointerDown, DelegateContinuedPointer and DragBack. VoidDelegate repeats the one in
  // PointerClickListener instead. They are still distinct C++ types, so a delegate made through
  // one table is not interchangeable with its namesake from another.
  Delegates(
      r, {
             {"DelegateEndDrag",
              &host::lua::DelegateCtorHandler<DragItemClickListener::DelegateEndDrag>},
             {"DelegatePointerClick",
              &host::lua::DelegateCtorHandler<DragItemClickListener::DelegatePointerClick>},
             {"DelegatePointerDown",
              &host::lua::DelegateCtorHandler<DragItemClickListener::DelegatePointerDown>},
             {"DelegateContinuedPointer",
              &host::lua::DelegateCtorHandler<DragItemClickListener::DelegateContinuedPointer>},
             {"DragBack", &host::lua::DelegateCtorHandler<DragItemClickListener::DragBack>},
             {"VoidDelegate", &host::lua::DelegateCtorHandler<DragItemClickListener::VoidDelegate>},
         });
  r.EndModule();
  r.BeginModule("SliderDrag");
  // The text follows the spelling of the nested C++ types letter by letter. Scripts find a
  // constructor by this text, so altering a letter here breaks the scripts that use it without any
  // error at build time.
  Delegates(
      r,
      {
          {"IPointerUpDelegata", &host::lua::DelegateCtorHandler<SliderDrag::IPointerUpDelegata>},
          {"IPoniteDownDelegate", &host::lua::DelegateCtorHandler<SliderDrag::IPoniteDownDelegate>},
      });
  r.EndModule();
  r.BeginModule("DragItemMove");
  // DelegatePonterClick is spelled this way here and in MoveItemClick, but DelegatePointerClick in
  // DragItem, DragItemClickListener and ScrollViewItemClickListener. Code that looks the
  // constructor up by name has to use the spelling of the particular class. The lower-case
  // movedelegate likewise keeps the case of its type, since Lua keys are case-sensitive.
  Delegates(
      r,
      {
          {"DelegateEndDrag", &host::lua::DelegateCtorHandler<DragItemMove::DelegateEndDrag>},
          {"DelegatePonterClick",
           &host::lua::DelegateCtorHandler<DragItemMove::DelegatePonterClick>},
          {"DelegateStartDrag", &host::lua::DelegateCtorHandler<DragItemMove::DelegateStartDrag>},
          {"DelegateRemove", &host::lua::DelegateCtorHandler<DragItemMove::DelegateRemove>},
          {"movedelegate", &host::lua::DelegateCtorHandler<DragItemMove::movedelegate>},
      });
  r.EndModule();
  r.BeginModule("ScrollViewItemClickListener");
  Delegates(
      r, {
             {"DelegatePointerClick",
              &host::lua::DelegateCtorHandler<ScrollViewItemClickListener::DelegatePointerClick>},
         });
  r.EndModule();
  r.BeginModule("MoveItemClick");
  Delegates(
      r, {
             {"DelegateEndDrag", &host::lua::DelegateCtorHandler<MoveItemClick::DelegateEndDrag>},
             {"DelegatePonterClick",
              &host::lua::DelegateCtorHandler<MoveItemClick::DelegatePonterClick>},
         });
  r.EndModule();
  r.BeginModule("IRL");
  Delegates(r, {
                   {"init_cb_t", &host::lua::DelegateCtorHandler<IRL::init_cb_t>},
                   {"load_cb_t", &host::lua::DelegateCtorHandler<IRL::load_cb_t>},
               });
  r.EndModule();
  r.BeginModule("NoticeInfo");
  Delegates(r, {
                   {"luacallback", &host::lua::DelegateCtorHandler<NoticeInfo::luacallback>},
               });
  r.EndModule();
  r.BeginModule("KVLScrollRect");
  Delegates(r, {
                   {"callb", &host::lua::DelegateCtorHandler<KVLScrollRect::callb>},
                   {"stopcb", &host::lua::DelegateCtorHandler<KVLScrollRect::stopcb>},
               });
  r.EndModule();
  r.BeginModule("HTTP");
  Delegates(r, {
                   {"http_cb_t", &host::lua::DelegateCtorHandler<HTTP::http_cb_t>},
               });
  r.EndModule();
  r.BeginModule("ShowCard");
  // NoticeInfo has a luacallback too. The enclosing module keeps the two keys apart, and the
  // template argument picks the type that belongs to ShowCard.
  Delegates(r, {
                   {"luacallback", &host::lua::DelegateCtorHandler<ShowCard::luacallback>},
               });
  r.EndModule();
  r.BeginModule("CrashReporter");
  // Unlike the blocks above, the delegate type is not nested in a class named after the module; it
  // is declared in SlotWraps, next to the functions that GlobalClasses uses for the crash-report
  // rows.
  Delegates(
      r, {{"LogMessageCallback", &host::lua::DelegateCtorHandler<SlotWraps::LogMessageCallback>}});
  r.EndModule();
}

// Builds one tree under KVL. The root stays open from the first line to the last, so the modules
// begun in between become its children: KVL.Network, KVL.Proxy, KVL.RecycleList, KVL.WorldMap,
// KVL.UI and KVL.Startup. Most wrapper names spell out the same path with underscores, as
// KVL_UI_UtilityWrap does for KVL.UI.Utility, which gives a quick check that a row sits at the
// right depth.
void LuaBinder::KvlModule(Registrar& r) {
  r.BeginModule("KVL");
  Classes(r, {
                 {"GameMain", &KVL_GameMainWrap::Register},
                 {"UIFormLuaLogic", &KVL_UIFormLuaLogicWrap::Register},
                 {"[outline component]", &SlotWraps::Outline},
                 {"Outline1", &KVL_Outline1Wrap::Register},
             });
  // KVL is still open, so this is KVL.Network. FrameworkModule opens a Network as well, but under
  // QuarnFramework; the same short name at another depth is a different table.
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
  // Proxy has not been closed yet, so the name resolves to the LocalizationManCompProxy listed
  // just above. The class row has to come first, because this step adds a constructor to a class
  // table that already exists. The path of the result is
  // KVL.Proxy.LocalizationManCompProxy.GameRefreshDelegate, the same as that of the C++ type.
  r.BeginModule("LocalizationManCompProxy");
  Delegates(
      r, {{"GameRefreshDelegate", &host::lua::DelegateCtorHandler<
                                      KVL::Proxy::LocalizationManCompProxy::GameRefreshDelegate>}});
  r.EndModule();
  // The first End left the class table and this one leaves Proxy, which brings the depth from
  // three back to one. With one End too few, RecycleList and the modules after it would be nested
  // under Proxy.
  r.EndModule();
  r.BeginModule("RecycleList");
  Classes(r, {
                 {"[list item]", &RecycleListWraps::ListItem},
                 {"[list view]", &RecycleListWraps::ListView},
                 {"[click listener]", &RecycleListWraps::ClickListener},
             });
  r.EndModule();
  // This is KVL.WorldMap, which holds the resource managers. It is separate from the top-level
  // WorldMap that MapModules fills with the hex types, so a row added to the wrong one ends up
  // under a path that scripts don't expect.
  r.BeginModule("WorldMap");
  Classes(r, {
                 {"WorldMapResManager", &KVL_WorldMap_WorldMapResManagerWrap::Register},
                 {"WarMapResManager", &KVL_WorldMap_WarMapResManagerWrap::Register},
                 {"PracticeMapResManager", &KVL_WorldMap_PracticeMapResManagerWrap::Register},
             });
  r.EndModule();
  r.BeginModule("UI");
  Classes(r, {{"Utility", &KVL_UI_UtilityWrap::Register}});
  r.EndModule();
  r.BeginModule("Startup");
  Classes(r, {{"UpdateManager", &KVL_Startup_UpdateManagerWrap::Register}});
  r.EndModule();
  // Startup was closed by the line before; this End closes KVL itself. On return the depth is what
  // it was on entry, which lets the next registration method open its modules from the same table.
  r.EndModule();
}

// The outer module has no rows of its own and serves as a path step, so the classes are reached as
// HostQuarnFramework.Runtime.UIComponent and so on. Both levels must be closed at the end, the
// inner one first, as EndModule takes no name and can't tell which module was intended.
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
                 {"EntityComponent", &HostQuarnFramework_Runtime_EntityComponentWrap::Register},
                 {"QuarnFrameworkComponent",
                  &HostQuarnFramework_Runtime_QuarnFrameworkComponentWrap::Register},
                 {"UIFormLogic", &HostQuarnFramework_Runtime_UIFormLogicWrap::Register},
             });
  r.EndModule();
  r.EndModule();
}

// Registers the two event-argument classes directly in QuarnFramework, then opens Network, Event
// and Resource as siblings inside it. The root is a different table from the HostQuarnFramework of
// the method above; wrapper prefixes keep the two families apart, QuarnFramework_ here and
// HostQuarnFramework_Runtime_ there.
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
  // With no class to nest them in, the four delegate types come from ScriptDelegates. The table
  // name is therefore independent of the C++ scope, and moving the types to another scope would
  // need a change to the template arguments but not to the script path.
  Delegates(r,
            {
                {"DecryptResourceCallback",
                 &host::lua::DelegateCtorHandler<ScriptDelegates::DecryptResourceCallback>},
                {"InitResourcesCompleteCallback",
                 &host::lua::DelegateCtorHandler<ScriptDelegates::InitResourcesCompleteCallback>},
                {"CheckResourcesCompleteCallback",
                 &host::lua::DelegateCtorHandler<ScriptDelegates::CheckResourcesCompleteCallback>},
                {"UpdateResourcesCompleteCallback",
                 &host::lua::DelegateCtorHandler<ScriptDelegates::UpdateResourcesCompleteCallback>},
            });
  r.EndModule();
  r.EndModule();
}

// Places eight nested names, all with null handlers, so the rows here contribute a name and a
// position but no registration function. The position still counts: labels in StdModule refer to
// these types by their full path, such as battle.report.change and InterCmdCtrl.BattleChange. If a
// type gains a wrapper, its function replaces the null and the row can stay where it is.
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
  // BattleSceneSys is a class row of GlobalClasses, so its table is opened a second time here to
  // take an inner class. That requires GlobalClasses to run earlier and the battle module to be
  // closed, or the name would be sought inside battle.
  r.BeginModule("BattleSceneSys");
  Classes(r, {{"BattleClass", nullptr}});
  r.EndModule();
  // The same pattern as for BattleSceneSys: the outer class comes from GlobalClasses and this adds
  // two inner ones. StdModule has map types whose values are these two, BattleChange keyed by
  // int32 and BattleAllReportData keyed by int64.
  r.BeginModule("InterCmdCtrl");
  Classes(r, {
                 {"BattleAllReportData", nullptr},
                 {"BattleChange", nullptr},
             });
  r.EndModule();
}

// Works through four top-level modules in turn, of which WorldMap alone has children. Closing each
// before the next keeps them side by side, so that HostUIGradient, for instance, does not end up
// within MapCellData.
void LuaBinder::MapModules(Registrar& r) {
  r.BeginModule("MapCellData");  // a module: the tile-map class itself is not bound
  Classes(r, {{"PointPicData", &MapCellData_PointPicDataWrap::Register}});
  r.EndModule();
  r.BeginModule("HostUIGradient");
  Classes(r, {{"[gradient colour effect]", &SlotWraps::GradientEffect}});
  r.EndModule();
  // Lists the outer classes before reopening two of them below. HexCell and CubeCoord each appear
  // once as a class row and once as a module name; the row creates the binding and the module adds
  // what is nested in it.
  r.BeginModule("WorldMap");
  Classes(r, {
                 {"NewMapMain", &WorldMap_NewMapMainWrap::Register},
                 {"HexScene", &WorldMap_HexSceneWrap::Register},
                 {"HexCell", &WorldMap_HexCellWrap::Register},
                 {"CubeCoord", &WorldMap_CubeCoordWrap::Register},
                 {"WidgetRender", &WorldMap_WidgetRenderWrap::Register},
                 {"WidgetRender1", &WorldMap_WidgetRender1Wrap::Register},
             });
  // Adds an inner class, giving the path WorldMap.HexCell.GridInfo. The wrapper
  // WorldMap_HexCell_GridInfoWrap mirrors it, and StdModule uses the same path in the labels of
  // the list and delegates for this element type.
  r.BeginModule("HexCell");
  Classes(r, {{"GridInfo", &WorldMap_HexCell_GridInfoWrap::Register}});
  r.EndModule();
  // Here the nested item is a delegate type, so the row goes through Delegates with a constructor
  // handler and not through Classes. HexCell has to be closed first, or this would open
  // WorldMap.HexCell.CubeCoord.
  r.BeginModule("CubeCoord");
  Delegates(r, {{"process_t", &host::lua::DelegateCtorHandler<WorldMap::CubeCoord::process_t>}});
  r.EndModule();
  r.EndModule();
  // WorldMap was closed just above, so this is again a top-level module. Both of its rows have
  // null handlers, like those in BattleModules.
  r.BeginModule("zprotobuf");
  Classes(r, {
                 {"iwirep", nullptr},
                 {"wire", nullptr},
             });
  r.EndModule();
}
