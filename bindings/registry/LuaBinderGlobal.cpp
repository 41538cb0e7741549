// The classes of the global table, and the delegate constructors of its class tables.
#include "bindings/registry/LuaBinder.h"

using host::lua::Registrar;

void LuaBinder::GlobalClasses(Registrar& r) {
  // Most of these components name the engine's script-component base, declared later.
  Classes(r, {
                 {"[runtime log functions]", nullptr},
                 {"[runtime profiler markers]", nullptr},
                 {"UIMainWorldMapWnd", nullptr},
                 {"WorldMapMainScene", nullptr},
                 {"WorldMapNPC", nullptr},
                 {"UIBattleWnd", nullptr},
                 {"BattleCamera", nullptr},
                 {"BattleSceneSys", nullptr},
                 {"InterCmdCtrl", nullptr},
                 {"WorldBigMapUI", nullptr},
                 {"WarMapWnd", nullptr},
                 {"WarMapScene", nullptr},
                 {"PracticeMapWnd", nullptr},
                 {"PracticeMapScene", nullptr},
                 {"PointData", nullptr},
                 {"UIHomeWnd", nullptr},
                 {"UIReportWnd", nullptr},
                 {"UIReportListWnd", nullptr},
                 {"UIHeroRecruitWnd", nullptr},
                 {"LoginLoading", nullptr},
                 {"RecruitSettingSlider", nullptr},
                 {"UIResourcePointAndProductionWnd", nullptr},
                 {"UILeagueMemberWnd", nullptr},
                 {"UILeagueFoundStateWnd", nullptr},
                 {"UILeagueMainWnd", nullptr},
                 {"UIChangeNameWnd", nullptr},
                 {"UIResourcPointDetailsWnd", nullptr},
                 {"UITaskAndRewardWnd", nullptr},
                 {"UISchoolWnd", nullptr},
                 {"UIHomeRowUpDate", nullptr},
                 {"UIFlag", nullptr},
                 {"TweenerImageColor", nullptr},
                 {"TweenerImageColor2", nullptr},
                 {"UIActivityCenterWnd", nullptr},
                 {"UIWorldTrendWnd", nullptr},
                 {"ScrollRectCenter", nullptr},
                 {"UIShowPaly", nullptr},
                 {"WriteFile", nullptr},
                 {"UIExploreCardPackageWnd", nullptr},
                 {"UIQuickPositionWnd", nullptr},
                 {"UIShowSuperHeroWnd", nullptr},
                 {"UIInputField", nullptr},
                 {"UIPersonalSettingWnd", nullptr},
                 {"UICopyToClipboard", nullptr},
                 {"UIMailEditorWnd", nullptr},
                 {"IRE", nullptr},
                 {"RStack", nullptr},
                 {"RFrame", nullptr},
                 {"MyLineDrawer", nullptr},
                 {"SprintP", nullptr},
                 {"SpriteWorldSequence", nullptr},
                 {"InlineText", nullptr},
                 {"PScrollView", nullptr},
                 {"EventTriggerListener", nullptr},
                 {"PointerClickListener", nullptr},
                 {"boxBeating", nullptr},
                 {"DragItem", nullptr},
                 {"DragItemClickListener", nullptr},
                 {"SliderDrag", nullptr},
                 {"UIDismantlingWnd", nullptr},
                 {"DragItemPond", nullptr},
                 {"DragItemMove", nullptr},
                 {"Contentsizefitter", nullptr},
                 {"MailContentsizefitter", nullptr},
                 {"PublicFunction", nullptr},
                 {"SceneUseList", nullptr},
                 {"SetTerrain", nullptr},
                 {"MonsterLookTo", nullptr},
                 {"SpriteSequence", nullptr},
                 {"CanvasGroupChange", nullptr},
                 {"InputEventLook", nullptr},
                 {"AppUpdater", nullptr},
                 {"HostUIImageAnimation", nullptr},
                 {"VersionInfo", nullptr},
                 {"ScrollViewItemClickListener", nullptr},
                 {"SDKProxy", nullptr},
                 {"MoveItemClick", nullptr},
                 {"ButtonSize", nullptr},
                 {"LabelEff", nullptr},
                 {"IRL", nullptr},
                 {"RL", nullptr},
                 {"NoticeInfo", nullptr},
                 {"TweenerImageColorMove", nullptr},
                 {"TweenerImagePosMove", nullptr},
                 {"KVLScrollRect", nullptr},
                 {"RM", nullptr},
                 {"MonitorProxy", nullptr},
                 {"HTTP", nullptr},
                 {"LocalizationText", nullptr},
                 {"ShowCard", nullptr},
                 {"[crash-report client]", nullptr},
                 {"[crash-report log severity]", nullptr},
                 {"ABM", nullptr},
                 {"InputCall", nullptr},
                 {"Map2DCamera", nullptr},
                 {"MyLineDrawer3D", nullptr},
                 {"MyLineDrawer3DScene", nullptr},
                 {"CountyColor", nullptr},
                 {"MultiTouchScrollRect", nullptr},
             });
}

void LuaBinder::GlobalDelegates(Registrar& r) {
  // Each class table is reopened; the constructors replace the class bindings' own.
  r.BeginModule("PScrollView");
  Delegates(r, {
                   {"DelegateDate", nullptr},
               });
  r.EndModule();
  r.BeginModule("BattleCamera");
  Delegates(r, {
                   {"Callback", nullptr},
               });
  r.EndModule();
  r.BeginModule("EventTriggerListener");
  Delegates(r, {
                   {"PointerEventDelegate", nullptr},
                   {"BaseEventDelegate", nullptr},
                   {"AxisEventDelegate", nullptr},
               });
  r.EndModule();
  r.BeginModule("PointerClickListener");
  Delegates(r, {
                   {"VoidDelegate", nullptr},
               });
  r.EndModule();
  r.BeginModule("DragItem");
  Delegates(r, {
                   {"DelegateEndDrag", nullptr},
                   {"DelegateOnClick", nullptr},
                   {"DelegatePointerClick", nullptr},
                   {"DelegateUnHero", nullptr},
                   {"DelegatePointerDown", nullptr},
                   {"DelegateContinuedPointer", nullptr},
                   {"DragBack", nullptr},
               });
  r.EndModule();
  r.BeginModule("DragItemClickListener");
  Delegates(r, {
                   {"DelegateEndDrag", nullptr},
                   {"DelegatePointerClick", nullptr},
                   {"DelegatePointerDown", nullptr},
                   {"DelegateContinuedPointer", nullptr},
                   {"DragBack", nullptr},
                   {"VoidDelegate", nullptr},
               });
  r.EndModule();
  r.BeginModule("SliderDrag");
  Delegates(r, {
                   {"IPointerUpDelegata", nullptr},
                   {"IPoniteDownDelegate", nullptr},
               });
  r.EndModule();
  r.BeginModule("DragItemMove");
  Delegates(r, {
                   {"DelegateEndDrag", nullptr},
                   {"DelegatePonterClick", nullptr},
                   {"DelegateStartDrag", nullptr},
                   {"DelegateRemove", nullptr},
                   {"movedelegate", nullptr},
               });
  r.EndModule();
  r.BeginModule("ScrollViewItemClickListener");
  Delegates(r, {
                   {"DelegatePointerClick", nullptr},
               });
  r.EndModule();
  r.BeginModule("MoveItemClick");
  Delegates(r, {
                   {"DelegateEndDrag", nullptr},
                   {"DelegatePonterClick", nullptr},
               });
  r.EndModule();
  r.BeginModule("IRL");
  Delegates(r, {
                   {"init_cb_t", nullptr},
                   {"load_cb_t", nullptr},
               });
  r.EndModule();
  r.BeginModule("NoticeInfo");
  Delegates(r, {
                   {"luacallback", nullptr},
               });
  r.EndModule();
  r.BeginModule("KVLScrollRect");
  Delegates(r, {
                   {"callb", nullptr},
                   {"stopcb", nullptr},
               });
  r.EndModule();
  r.BeginModule("HTTP");
  Delegates(r, {
                   {"http_cb_t", nullptr},
               });
  r.EndModule();
  r.BeginModule("ShowCard");
  Delegates(r, {
                   {"luacallback", nullptr},
               });
  r.EndModule();
  r.BeginModule("CrashReporter");
  Delegates(r, {{"[log message callback]", nullptr}});
  r.EndModule();
}
