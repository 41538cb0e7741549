// The registration of every class this layer declares with HOST_CLASS, compiled once here.
#include "host/object/TypeRegistry.h"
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

// Holds one HOST_CLASS_DEFINE line per class, the counterpart of the HOST_CLASS line inside that
// class's declaration. The header that declares a class must be included above, and one header can
// bring several: Contentsizefitter.h declares both Contentsizefitter and MailContentsizefitter. A
// class that gains a HOST_CLASS line in one of these headers needs its line here too. Plain
// helpers without HOST_CLASS, such as ui::DragCopy, have none. The names stand in byte order,
// capitals before small letters, which is why buttonScale and pTweenerDOMove come last and
// PScrollView precedes PointerClickListener.
HOST_CLASS_DEFINE(ButtonSize)
HOST_CLASS_DEFINE(CanvasGroupChange)
HOST_CLASS_DEFINE(Contentsizefitter)
HOST_CLASS_DEFINE(DragItem)
HOST_CLASS_DEFINE(DragItemClickListener)
HOST_CLASS_DEFINE(DragItemMove)
HOST_CLASS_DEFINE(DragItemPond)
HOST_CLASS_DEFINE(DropdownClick)
HOST_CLASS_DEFINE(EventTriggerListener)
HOST_CLASS_DEFINE(KVLScrollRect)
HOST_CLASS_DEFINE(MailContentsizefitter)
HOST_CLASS_DEFINE(MultiTouchScrollRect)
HOST_CLASS_DEFINE(NestedScrollRect)
HOST_CLASS_DEFINE(NestedScrollRect2)
HOST_CLASS_DEFINE(NonBreakingSpaceTextComponent)
HOST_CLASS_DEFINE(PScrollView)
HOST_CLASS_DEFINE(PointerClickListener)
HOST_CLASS_DEFINE(RecruitSettingSlider)
HOST_CLASS_DEFINE(ScrollRectCenter)
HOST_CLASS_DEFINE(ScrollViewItemClickListener)
HOST_CLASS_DEFINE(SliderDrag)
HOST_CLASS_DEFINE(TweenerImageColor)
HOST_CLASS_DEFINE(TweenerImageColor2)
HOST_CLASS_DEFINE(TweenerImageColorMove)
HOST_CLASS_DEFINE(TweenerImagePosMove)
HOST_CLASS_DEFINE(TweenerTextColor)
HOST_CLASS_DEFINE(UIActivityCenterWnd)
HOST_CLASS_DEFINE(UICanvasListSort)
HOST_CLASS_DEFINE(UICanves)
HOST_CLASS_DEFINE(UIChangeNameWnd)
HOST_CLASS_DEFINE(UIDismantlingWnd)
HOST_CLASS_DEFINE(UIEffectTask)
HOST_CLASS_DEFINE(UIFlag)
HOST_CLASS_DEFINE(UIHeroRecruitWnd)
HOST_CLASS_DEFINE(UIHomeRow)
HOST_CLASS_DEFINE(UIHomeRowUpDate)
HOST_CLASS_DEFINE(UIHomeWnd)
HOST_CLASS_DEFINE(UIInputField)
HOST_CLASS_DEFINE(UIIrregularIcon)
HOST_CLASS_DEFINE(UILeagueFoundStateWnd)
HOST_CLASS_DEFINE(UILeagueMainWnd)
HOST_CLASS_DEFINE(UILeagueMemberWnd)
HOST_CLASS_DEFINE(UIMailEditorWnd)
HOST_CLASS_DEFINE(UIPersonalSettingWnd)
HOST_CLASS_DEFINE(UISchoolWnd)
HOST_CLASS_DEFINE(UIScreen)
HOST_CLASS_DEFINE(UIShowPaly)
HOST_CLASS_DEFINE(UIShowSuperHeroWnd)
HOST_CLASS_DEFINE(UISliderBack)
HOST_CLASS_DEFINE(UITaskAndRewardWnd)
HOST_CLASS_DEFINE(VorrShader)
HOST_CLASS_DEFINE(buttonScale)
HOST_CLASS_DEFINE(pTweenerDOMove)
