// Script names of the window companions, UI effects and the engine UI types they take.
#pragma once

#include "bindings/core/CoreScriptTypes.h"
#include "content/LocalizationText.h"
#include "host/lua/TypeInfo.h"
#include "host/tween/Ease.h"
#include "host/tween/Tween.h"
#include "host/ui/Canvas.h"
#include "host/ui/EventData.h"
#include "host/ui/InputField.h"
#include "host/ui/Slider.h"
#include "platform/UICopyToClipboard.h"
#include "ui/CanvasGroupChange.h"
#include "ui/Contentsizefitter.h"
#include "ui/DragItemMove.h"
#include "ui/ScrollRectCenter.h"
#include "ui/TweenerImageColor.h"
#include "ui/TweenerImageColorMove.h"
#include "ui/UIChangeNameWnd.h"
#include "ui/UIHeroRecruitWnd.h"
#include "ui/UIHomeWnd.h"
#include "ui/UIInputField.h"
#include "ui/UILeagueMemberWnd.h"
#include "ui/UIShowSuperHeroWnd.h"

HOST_LUA_CLASS(host::BaseEventData, "HostEngine.EventSystems.BaseEventData", host::Object)
HOST_LUA_CLASS(host::PointerEventData, "HostEngine.EventSystems.PointerEventData",
               host::BaseEventData)
HOST_LUA_CLASS(host::InputField, "HostEngine.UI.InputField", host::Behaviour)
HOST_LUA_CLASS(host::Slider, "HostEngine.UI.Slider", host::Behaviour)
HOST_LUA_CLASS(host::CanvasGroup, "HostEngine.CanvasGroup", host::Behaviour)
HOST_LUA_ENUM(host::Ease, "HostTween.Tweening.Ease")
HOST_LUA_ENUM(host::LoopType, "HostTween.Tweening.LoopType")
// The home screen's row list has no class table: scripts only hold it and hand it back.
using UIHomeWndRowList = std::vector<std::shared_ptr<UIHomeRow>>;
HOST_LUA_CLASS(UIHomeWndRowList, "List<UIHomeRow>", void)

HOST_LUA_CLASS(UIHeroRecruitWnd, "UIHeroRecruitWnd", host::ScriptComponent)
HOST_LUA_CLASS(UIShowSuperHeroWnd, "UIShowSuperHeroWnd", host::ScriptComponent)
HOST_LUA_CLASS(UIHomeWnd, "UIHomeWnd", host::ScriptComponent)
HOST_LUA_CLASS(UIHomeRowUpDate, "UIHomeRowUpDate", host::ScriptComponent)
HOST_LUA_CLASS(UILeagueFoundStateWnd, "UILeagueFoundStateWnd", host::ScriptComponent)
HOST_LUA_CLASS(UILeagueMainWnd, "UILeagueMainWnd", host::ScriptComponent)
HOST_LUA_CLASS(UILeagueMemberWnd, "UILeagueMemberWnd", host::ScriptComponent)
HOST_LUA_CLASS(UIMailEditorWnd, "UIMailEditorWnd", host::ScriptComponent)
HOST_LUA_CLASS(MailContentsizefitter, "MailContentsizefitter", host::ScriptComponent)
HOST_LUA_CLASS(UIPersonalSettingWnd, "UIPersonalSettingWnd", host::ScriptComponent)
HOST_LUA_CLASS(UIChangeNameWnd, "UIChangeNameWnd", host::ScriptComponent)
HOST_LUA_CLASS(UIDismantlingWnd, "UIDismantlingWnd", host::ScriptComponent)
HOST_LUA_CLASS(UITaskAndRewardWnd, "UITaskAndRewardWnd", host::ScriptComponent)
HOST_LUA_CLASS(UISchoolWnd, "UISchoolWnd", host::ScriptComponent)
HOST_LUA_CLASS(UIActivityCenterWnd, "UIActivityCenterWnd", host::ScriptComponent)
HOST_LUA_CLASS(UIFlag, "UIFlag", host::Behaviour)
HOST_LUA_CLASS(UIInputField, "UIInputField", host::ScriptComponent)
HOST_LUA_CLASS(Contentsizefitter, "Contentsizefitter", host::ScriptComponent)
HOST_LUA_CLASS(CanvasGroupChange, "CanvasGroupChange", host::ScriptComponent)
HOST_LUA_CLASS(TweenerImageColor, "TweenerImageColor", host::ScriptComponent)
HOST_LUA_CLASS(TweenerImageColor2, "TweenerImageColor2", host::ScriptComponent)
HOST_LUA_CLASS(TweenerImageColorMove, "TweenerImageColorMove", host::ScriptComponent)
HOST_LUA_CLASS(TweenerImagePosMove, "TweenerImagePosMove", host::ScriptComponent)
HOST_LUA_CLASS(UIShowPaly, "UIShowPaly", host::ScriptComponent)
HOST_LUA_CLASS(KVL::Proxy::LocalizationText, "LocalizationText", host::Text)
HOST_LUA_CLASS(UICopyToClipboard, "UICopyToClipboard", host::ScriptComponent)

HOST_LUA_CLASS(RecruitSettingSlider, "RecruitSettingSlider", host::ScriptComponent)
HOST_LUA_CLASS(ScrollRectCenter, "ScrollRectCenter", host::ScriptComponent)
HOST_LUA_CLASS(DragItemPond, "DragItemPond", host::Behaviour)
