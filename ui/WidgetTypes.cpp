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

// Runs the UI type registration on the first call and returns at once on later ones.
void RegisterWidgetTypes() {
  // The initialiser of a local static runs once, and other threads arriving meanwhile wait for it,
  // so no separate flag or lock is needed. The value itself carries no meaning.
  static const bool done = [] {
    host::RegisterUiTypes();
    return true;
  }();
  (void)done;
}

}  // namespace ui
