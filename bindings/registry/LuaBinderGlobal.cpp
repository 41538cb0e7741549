// The classes of the global table, and the delegate constructors of its class tables.
#include "bindings/core/Wraps.h"
#include "bindings/delegates/DelegateTypes.h"
#include "bindings/maps/MapWraps.h"
#include "bindings/registry/LuaBinder.h"
#include "bindings/ui/UiWraps.h"
#include "host/lua/Members.h"

using host::lua::Registrar;

// Fills the global table in two separate steps of the registration pass. The first adds the
// classes, by a named Register function or, where the function is null, through the lookup in
// AddClass. The second runs near the end of the pass, reopens some of those class tables one after
// another and adds delegate constructors to them. The steps share nothing but the registrar and
// the class names, so a class renamed in the first step has to be renamed in the second as well.
// The string in a row is the script name, and the binding class beside it may be called something
// else, as with UIResourcePointAndProductionWnd.
void LuaBinder::GlobalClasses(Registrar& r) {
  // Most of these components name the engine's script-component base, declared later.
  Classes(r, {
                 {"[runtime log functions]", nullptr},
                 {"[runtime profiler markers]", nullptr},
                 {"UIMainWorldMapWnd", &UIMainWorldMapWndWrap::Register},
                 {"WorldMapMainScene", &WorldMapMainSceneWrap::Register},
                 {"WorldMapNPC", &WorldMapNPCWrap::Register},
                 {"UIBattleWnd", nullptr},
                 {"BattleCamera", nullptr},
                 {"BattleSceneSys", nullptr},
                 {"InterCmdCtrl", nullptr},
                 {"WorldBigMapUI", &WorldBigMapUIWrap::Register},
                 {"WarMapWnd", &WarMapWndWrap::Register},
                 {"WarMapScene", &WarMapSceneWrap::Register},
                 {"PracticeMapWnd", &PracticeMapWndWrap::Register},
                 {"PracticeMapScene", &PracticeMapSceneWrap::Register},
                 {"PointData", &PointDataWrap::Register},
                 {"UIHomeWnd", &UIHomeWndWrap::Register},
                 {"UIReportWnd", nullptr},
                 {"UIReportListWnd", nullptr},
                 {"UIHeroRecruitWnd", &UIHeroRecruitWndWrap::Register},
                 {"LoginLoading", nullptr},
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
                 {"WriteFile", nullptr},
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
                 {"SprintP", nullptr},
                 {"SpriteWorldSequence", &SpriteWorldSequenceWrap::Register},
                 {"InlineText", nullptr},
                 {"PScrollView", nullptr},
                 {"EventTriggerListener", nullptr},
                 {"PointerClickListener", nullptr},
                 {"boxBeating", nullptr},
                 {"DragItem", nullptr},
                 {"DragItemClickListener", nullptr},
                 {"SliderDrag", nullptr},
                 {"UIDismantlingWnd", &UIDismantlingWndWrap::Register},
                 {"DragItemPond", &DragItemPondWrap::Register},
                 {"DragItemMove", nullptr},
                 {"Contentsizefitter", &ContentsizefitterWrap::Register},
                 {"MailContentsizefitter", &MailContentsizefitterWrap::Register},
                 {"PublicFunction", &PublicFunctionWrap::Register},
                 {"SceneUseList", &SceneUseListWrap::Register},
                 {"SetTerrain", &SetTerrainWrap::Register},
                 {"MonsterLookTo", &MonsterLookToWrap::Register},
                 {"SpriteSequence", nullptr},
                 {"CanvasGroupChange", &CanvasGroupChangeWrap::Register},
                 {"InputEventLook", &InputEventLookWrap::Register},
                 {"AppUpdater", &AppUpdaterWrap::Register},
                 {"HostUIImageAnimation", nullptr},
                 {"VersionInfo", &VersionInfoWrap::Register},
                 {"ScrollViewItemClickListener", nullptr},
                 {"SDKProxy", &SDKProxyWrap::Register},
                 {"MoveItemClick", &MoveItemClickWrap::Register},
                 {"ButtonSize", nullptr},
                 {"LabelEff", nullptr},
                 {"IRL", &IRLWrap::Register},
                 {"RL", &RLWrap::Register},
                 {"NoticeInfo", &NoticeInfoWrap::Register},
                 {"TweenerImageColorMove", &TweenerImageColorMoveWrap::Register},
                 {"TweenerImagePosMove", &TweenerImagePosMoveWrap::Register},
                 {"KVLScrollRect", nullptr},
                 {"RM", &RMWrap::Register},
                 {"MonitorProxy", &MonitorProxyWrap::Register},
                 {"HTTP", &HTTPWrap::Register},
                 {"LocalizationText", &LocalizationTextWrap::Register},
                 {"ShowCard", nullptr},
                 {"[crash-report client]", nullptr},
                 {"[crash-report log severity]", nullptr},
                 {"ABM", &ABMWrap::Register},
                 {"InputCall", &InputCallWrap::Register},
                 {"Map2DCamera", &Map2DCameraWrap::Register},
                 {"MyLineDrawer3D", &MyLineDrawer3DWrap::Register},
                 {"MyLineDrawer3DScene", &MyLineDrawer3DSceneWrap::Register},
                 {"CountyColor", &CountyColorWrap::Register},
                 {"MultiTouchScrollRect", nullptr},
             });
}

// Opens one class table at a time and closes it before the next, so each table is a direct child
// of the global one. A delegate added to the wrong block would still compile, but scripts would
// find it under another class.
void LuaBinder::GlobalDelegates(Registrar& r) {
  // Each class table is reopened; the constructors replace the class bindings' own.
  r.BeginModule("PScrollView");
  // The C++ type name joins the class and the delegate with an underscore, while the slot name is
  // the delegate part alone; the class part is given by the open table. PScrollView_DelegateDate
  // is thus reached as PScrollView.DelegateDate.
  Delegates(r, {
                   {"DelegateDate",
                    &host::lua::DelegateCtorHandler<ScriptDelegates::PScrollView_DelegateDate>},
               });
  r.EndModule();
  // BattleCamera has a null function in the class list and gets its binding through the lookup.
  // Its delegate constructor is named here directly and doesn't depend on that lookup.
  r.BeginModule("BattleCamera");
  Delegates(
      r, {
             {"Callback", &host::lua::DelegateCtorHandler<ScriptDelegates::BattleCamera_Callback>},
         });
  r.EndModule();
  r.BeginModule("EventTriggerListener");
  // A null constructor is passed to the registrar unchanged. Unlike a class slot, a delegate slot
  // has no lookup to fall back on, so a constructor has to be written into the row itself.
  Delegates(r, {
                   {"PointerEventDelegate", nullptr},
                   {"BaseEventDelegate", nullptr},
                   {"AxisEventDelegate", nullptr},
               });
  r.EndModule();
  // PointerClickListener and DragItemClickListener both have a VoidDelegate slot. They stay
  // separate because each lives in the table of its own class.
  r.BeginModule("PointerClickListener");
  Delegates(r, {
                   {"VoidDelegate", nullptr},
               });
  r.EndModule();
  r.BeginModule("DragItem");
  // Each drag event has its own delegate type, even where two might look alike, so every row
  // instantiates a separate handler. The names in this block partly recur in DragItemClickListener
  // below, with different types behind them.
  Delegates(
      r, {
             {"DelegateEndDrag",
              &host::lua::DelegateCtorHandler<ScriptDelegates::DragItem_DelegateEndDrag>},
             {"DelegateOnClick",
              &host::lua::DelegateCtorHandler<ScriptDelegates::DragItem_DelegateOnClick>},
             {"DelegatePointerClick",
              &host::lua::DelegateCtorHandler<ScriptDelegates::DragItem_DelegatePointerClick>},
             {"DelegateUnHero",
              &host::lua::DelegateCtorHandler<ScriptDelegates::DragItem_DelegateUnHero>},
             {"DelegatePointerDown",
              &host::lua::DelegateCtorHandler<ScriptDelegates::DragItem_DelegatePointerDown>},
             {"DelegateContinuedPointer",
              &host::lua::DelegateCtorHandler<ScriptDelegates::DragItem_DelegateContinuedPointer>},
             {"DragBack", &host::lua::DelegateCtorHandler<ScriptDelegates::DragItem_DragBack>},
         });
  r.EndModule();
  r.BeginModule("DragItemClickListener");
  // DelegateEndDrag, DelegatePointerClick, DelegatePointerDown, DelegateContinuedPointer and
  // DragBack repeat the slot names of DragItem but take the DragItemClickListener types. When
  // copying a row between the two blocks, change the type prefix too: the compiler accepts either
  // one.
  Delegates(
      r,
      {
          {"DelegateEndDrag",
           &host::lua::DelegateCtorHandler<ScriptDelegates::DragItemClickListener_DelegateEndDrag>},
          {"DelegatePointerClick",
           &host::lua::DelegateCtorHandler<
               ScriptDelegates::DragItemClickListener_DelegatePointerClick>},
          {"DelegatePointerDown", &host::lua::DelegateCtorHandler<
                                      ScriptDelegates::DragItemClickListener_DelegatePointerDown>},
          {"DelegateContinuedPointer",
           &host::lua::DelegateCtorHandler<
               ScriptDelegates::DragItemClickListener_DelegateContinuedPointer>},
          {"DragBack",
           &host::lua::DelegateCtorHandler<ScriptDelegates::DragItemClickListener_DragBack>},
          {"VoidDelegate", nullptr},
      });
  r.EndModule();
  // The slot strings are the exact keys scripts use, here IPointerUpDelegata and
  // IPoniteDownDelegate. A different spelling would register a different field, and scripts that
  // use the present one would no longer reach this constructor.
  r.BeginModule("SliderDrag");
  Delegates(r,
            {
                {"IPointerUpDelegata",
                 &host::lua::DelegateCtorHandler<ScriptDelegates::SliderDrag_IPointerUpDelegata>},
                {"IPoniteDownDelegate",
                 &host::lua::DelegateCtorHandler<ScriptDelegates::SliderDrag_IPoniteDownDelegate>},
            });
  r.EndModule();
  r.BeginModule("DragItemMove");
  // The click slot is spelt DelegatePonterClick here and in MoveItemClick, but
  // DelegatePointerClick in DragItem, DragItemClickListener and ScrollViewItemClickListener. These
  // are distinct keys, so a script has to use the spelling of the class it works with.
  Delegates(
      r, {
             {"DelegateEndDrag",
              &host::lua::DelegateCtorHandler<ScriptDelegates::DragItemMove_DelegateEndDrag>},
             {"DelegatePonterClick",
              &host::lua::DelegateCtorHandler<ScriptDelegates::DragItemMove_DelegatePonterClick>},
             {"DelegateStartDrag",
              &host::lua::DelegateCtorHandler<ScriptDelegates::DragItemMove_DelegateStartDrag>},
             {"DelegateRemove",
              &host::lua::DelegateCtorHandler<ScriptDelegates::DragItemMove_DelegateRemove>},
             {"movedelegate",
              &host::lua::DelegateCtorHandler<ScriptDelegates::DragItemMove_movedelegate>},
         });
  r.EndModule();
  r.BeginModule("ScrollViewItemClickListener");
  Delegates(r, {
                   {"DelegatePointerClick",
                    &host::lua::DelegateCtorHandler<
                        ScriptDelegates::ScrollViewItemClickListener_DelegatePointerClick>},
               });
  r.EndModule();
  // MoveItemClick names its Register function in the class list, as do IRL, NoticeInfo and HTTP
  // below. For these classes, too, this step comes later, so the constructors given here are the
  // ones that remain.
  r.BeginModule("MoveItemClick");
  Delegates(
      r, {
             {"DelegateEndDrag",
              &host::lua::DelegateCtorHandler<ScriptDelegates::MoveItemClick_DelegateEndDrag>},
             {"DelegatePonterClick",
              &host::lua::DelegateCtorHandler<ScriptDelegates::MoveItemClick_DelegatePonterClick>},
         });
  r.EndModule();
  r.BeginModule("IRL");
  // The two callbacks have separate delegate types, one for initialization and one for loading, so
  // the handler of one can't stand in for the other.
  Delegates(r, {
                   {"init_cb_t", &host::lua::DelegateCtorHandler<ScriptDelegates::IRL_init_cb_t>},
                   {"load_cb_t", &host::lua::DelegateCtorHandler<ScriptDelegates::IRL_load_cb_t>},
               });
  r.EndModule();
  r.BeginModule("NoticeInfo");
  // ShowCard has a slot with the same name, luacallback, further down. The two are bound to
  // different delegate types and are told apart only by the class table that is open.
  Delegates(r, {
                   {"luacallback",
                    &host::lua::DelegateCtorHandler<ScriptDelegates::NoticeInfo_luacallback>},
               });
  r.EndModule();
  r.BeginModule("KVLScrollRect");
  // Rows with and without a constructor can be mixed in one block, since each row is handed to the
  // registrar on its own: callb goes in with null, stopcb with its handler.
  Delegates(r,
            {
                {"callb", nullptr},
                {"stopcb", &host::lua::DelegateCtorHandler<ScriptDelegates::KVLScrollRect_stopcb>},
            });
  r.EndModule();
  r.BeginModule("HTTP");
  Delegates(r, {
                   {"http_cb_t", &host::lua::DelegateCtorHandler<ScriptDelegates::HTTP_http_cb_t>},
               });
  r.EndModule();
  r.BeginModule("ShowCard");
  Delegates(r, {
                   {"luacallback",
                    &host::lua::DelegateCtorHandler<ScriptDelegates::ShowCard_luacallback>},
               });
  r.EndModule();
  // The table name is written out here, whereas the class list gives only bracketed names for the
  // crash-report entries, whose script names come with their bindings.
  r.BeginModule("CrashReporter");
  // The brackets stay in the name that reaches the registrar, because the Delegates helper passes
  // it on as written.
  Delegates(r, {{"[log message callback]", nullptr}});
  r.EndModule();
}
