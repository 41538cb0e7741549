// The widget and window types in the type registry.
#include "ui/WidgetTypes.h"

#include "host/object/TypeRegistry.h"
#include "host/ui/UiTypes.h"
#include "ui/ButtonSize.h"
#include "ui/CanvasGroupChange.h"
#include "ui/Contentsizefitter.h"
#include "ui/DragItem.h"
#include "ui/DragItemClickListener.h"
#include "ui/DragItemMove.h"
#include "ui/EventTriggerListener.h"
#include "ui/MultiTouchScrollRect.h"
#include "ui/NestedScrollRect.h"
#include "ui/NonBreakingSpaceTextComponent.h"
#include "ui/PScrollView.h"
#include "ui/PointerClickListener.h"
#include "ui/ScrollRectCenter.h"
#include "ui/TweenerImageColor.h"
#include "ui/TweenerImageColorMove.h"
#include "ui/UICanves.h"
#include "ui/UIChangeNameWnd.h"
#include "ui/UIHeroRecruitWnd.h"
#include "ui/UIHomeWnd.h"
#include "ui/UIInputField.h"
#include "ui/UILeagueMemberWnd.h"
#include "ui/UIShowSuperHeroWnd.h"
#include "ui/buttonScale.h"
#include "ui/pTweenerDOMove.h"

namespace ui {

void RegisterWidgetTypes() {
  static const bool done = [] {
    host::RegisterUiTypes();
    auto& r = host::TypeRegistry::Instance();
    using host::Behaviour;
    using host::ScriptComponent;
    r.RegisterComponent<DragItem, ScriptComponent>();
    r.RegisterComponent<DragItemClickListener, ScriptComponent>();
    r.RegisterComponent<DragItemMove, ScriptComponent>();
    r.RegisterComponent<DragItemPond, Behaviour>();
    r.RegisterComponent<PointerClickListener, Behaviour>();
    r.RegisterComponent<ScrollViewItemClickListener, Behaviour>();
    r.RegisterComponent<SliderDrag, Behaviour>();
    r.RegisterComponent<EventTriggerListener, host::EventTrigger>();
    r.RegisterComponent<MultiTouchScrollRect, host::ScrollRect>();
    r.RegisterComponent<KVLScrollRect, MultiTouchScrollRect>();
    r.RegisterComponent<ScrollRectCenter, ScriptComponent>();
    r.RegisterComponent<NestedScrollRect2, Behaviour>();
    r.RegisterComponent<NestedScrollRect, Behaviour>();
    r.RegisterComponent<PScrollView, ScriptComponent>();
    r.RegisterComponent<buttonScale, ScriptComponent>();
    r.RegisterComponent<ButtonSize, host::Button>();
    r.RegisterComponent<CanvasGroupChange, ScriptComponent>();
    r.RegisterComponent<TweenerImageColor, ScriptComponent>();
    r.RegisterComponent<TweenerImageColor2, ScriptComponent>();
    r.RegisterComponent<TweenerTextColor, ScriptComponent>();
    r.RegisterComponent<TweenerImageColorMove, ScriptComponent>();
    r.RegisterComponent<TweenerImagePosMove, ScriptComponent>();
    r.RegisterComponent<pTweenerDOMove, ScriptComponent>();
    r.RegisterComponent<UICanves, ScriptComponent>();
    r.RegisterComponent<UIScreen, ScriptComponent>();
    r.RegisterComponent<UIIrregularIcon, ScriptComponent>();
    r.RegisterComponent<UICanvasListSort, Behaviour>();
    r.RegisterComponent<VorrShader, ScriptComponent>();
    r.RegisterComponent<Contentsizefitter, ScriptComponent>();
    r.RegisterComponent<MailContentsizefitter, ScriptComponent>();
    r.RegisterComponent<NonBreakingSpaceTextComponent, ScriptComponent>();
    r.RegisterComponent<UIHeroRecruitWnd, ScriptComponent>();
    r.RegisterComponent<RecruitSettingSlider, ScriptComponent>();
    r.RegisterComponent<UIShowSuperHeroWnd, ScriptComponent>();
    r.RegisterComponent<UIShowPaly, ScriptComponent>();
    r.RegisterComponent<UITaskAndRewardWnd, ScriptComponent>();
    r.RegisterComponent<UIEffectTask, ScriptComponent>();
    r.RegisterComponent<UIHomeWnd, ScriptComponent>();
    r.RegisterComponent<UIHomeRow, ScriptComponent>();
    r.RegisterComponent<UIHomeRowUpDate, ScriptComponent>();
    r.RegisterComponent<UIActivityCenterWnd, ScriptComponent>();
    r.RegisterComponent<UISchoolWnd, ScriptComponent>();
    r.RegisterComponent<UIFlag, Behaviour>();
    r.RegisterComponent<UILeagueFoundStateWnd, ScriptComponent>();
    r.RegisterComponent<UILeagueMainWnd, ScriptComponent>();
    r.RegisterComponent<UILeagueMemberWnd, ScriptComponent>();
    r.RegisterComponent<UIMailEditorWnd, ScriptComponent>();
    r.RegisterComponent<UIChangeNameWnd, ScriptComponent>();
    r.RegisterComponent<UIPersonalSettingWnd, ScriptComponent>();
    r.RegisterComponent<UISliderBack, ScriptComponent>();
    r.RegisterComponent<UIDismantlingWnd, ScriptComponent>();
    r.RegisterComponent<DropdownClick, ScriptComponent>();
    r.RegisterComponent<UIInputField, ScriptComponent>();
    return true;
  }();
  (void)done;
}

}  // namespace ui
