// Script names of the window companions, UI effects and the engine UI types they take.
#pragma once

#include "bindings/core/CoreScriptTypes.h"
#include "bindings/tween/TweenScriptTypes.h"
#include "content/LocalizationText.h"
#include "host/lua/Containers.h"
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

// The home screen's row list has no class table: scripts only hold it and hand it back.
using UIHomeWndRowList = std::vector<std::shared_ptr<UIHomeRow>>;
