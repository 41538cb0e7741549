// The UI types in the type registry.
#include "host/ui/UiTypes.h"

#include "host/object/TypeRegistry.h"
#include "host/render/Renderer.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Dropdown.h"
#include "host/ui/EventSystem.h"
#include "host/ui/EventTrigger.h"
#include "host/ui/Graphic.h"
#include "host/ui/InputField.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"

namespace host {

void RegisterUiTypes() {
  // The initialiser of a function-local static runs once, even when several threads arrive
  // together, so callers need no guard of their own. Render types are registered ahead of the
  // slider type.
  static const bool done = [] {
    RegisterRenderTypes();
    RegisterSliderType();
    return true;
  }();
  (void)done;
}

}  // namespace host
