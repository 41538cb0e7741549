// The class bindings of the window companions, layout watchers, UI effects, text components and
// the clipboard component: one Wrap per class, declared in the global table.
#pragma once

#include "host/lua/Registrar.h"

// Pastes the class name into a struct name: `KVL_UI_WRAP_(UIFlag)` declares `UIFlagWrap` with a
// static `Register`. The argument must be a plain identifier, so a class inside a namespace, such
// as `LocalizationText`, is listed without its qualifier. The expansion ends in its own semicolon,
// so the uses below have none.
#define KVL_UI_WRAP_(N)                            \
  struct N##Wrap {                                 \
    static void Register(host::lua::Registrar& r); \
  };

// These lines only declare. Each `Register` that is called needs a definition in a source file, or
// the link fails. The bound classes' own headers are not needed here, since only their names are
// used.
KVL_UI_WRAP_(UIHeroRecruitWnd)
KVL_UI_WRAP_(UIShowSuperHeroWnd)
KVL_UI_WRAP_(UIHomeWnd)
KVL_UI_WRAP_(UIHomeRowUpDate)
KVL_UI_WRAP_(UILeagueFoundStateWnd)
KVL_UI_WRAP_(UILeagueMainWnd)
KVL_UI_WRAP_(UILeagueMemberWnd)
KVL_UI_WRAP_(UIMailEditorWnd)
KVL_UI_WRAP_(MailContentsizefitter)
KVL_UI_WRAP_(UIPersonalSettingWnd)
KVL_UI_WRAP_(UIChangeNameWnd)
KVL_UI_WRAP_(UIDismantlingWnd)
KVL_UI_WRAP_(UITaskAndRewardWnd)
KVL_UI_WRAP_(UISchoolWnd)
KVL_UI_WRAP_(UIActivityCenterWnd)
KVL_UI_WRAP_(UIFlag)
KVL_UI_WRAP_(UIInputField)
KVL_UI_WRAP_(Contentsizefitter)
KVL_UI_WRAP_(CanvasGroupChange)
KVL_UI_WRAP_(TweenerImageColor)
KVL_UI_WRAP_(TweenerImageColor2)
KVL_UI_WRAP_(TweenerImageColorMove)
KVL_UI_WRAP_(TweenerImagePosMove)
KVL_UI_WRAP_(UIShowPaly)
KVL_UI_WRAP_(LocalizationText)
KVL_UI_WRAP_(UICopyToClipboard)
KVL_UI_WRAP_(RecruitSettingSlider)
KVL_UI_WRAP_(ScrollRectCenter)
KVL_UI_WRAP_(DragItemPond)
KVL_UI_WRAP_(PScrollView)
KVL_UI_WRAP_(EventTriggerListener)
KVL_UI_WRAP_(PointerClickListener)
KVL_UI_WRAP_(DragItem)
KVL_UI_WRAP_(DragItemClickListener)
KVL_UI_WRAP_(SliderDrag)
KVL_UI_WRAP_(DragItemMove)
KVL_UI_WRAP_(ScrollViewItemClickListener)
KVL_UI_WRAP_(ButtonSize)
KVL_UI_WRAP_(KVLScrollRect)
KVL_UI_WRAP_(MultiTouchScrollRect)

#undef KVL_UI_WRAP_
