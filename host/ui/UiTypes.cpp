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
  static const bool done = [] {
    RegisterRenderTypes();
    auto& r = TypeRegistry::Instance();
    r.RegisterComponent<Graphic, Behaviour>().create = nullptr;
    r.RegisterComponent<Image, Graphic>();
    r.RegisterComponent<RawImage, Graphic>();
    r.RegisterComponent<Text, Graphic>();
    r.RegisterComponent<Canvas, Behaviour>();
    r.RegisterComponent<CanvasGroup, Behaviour>();
    r.RegisterComponent<CanvasScaler, Behaviour>();
    r.RegisterComponent<Button, Behaviour>();
    r.RegisterComponent<ContentSizeFitter, Behaviour>();
    r.RegisterComponent<GradientEffect, Behaviour>();
    r.RegisterComponent<EventSystem, Behaviour>();
    r.RegisterComponent<EventTrigger, Behaviour>();
    r.RegisterComponent<ScrollRect, ScriptComponent>();
    RegisterSliderType();
    r.RegisterComponent<Dropdown, Behaviour>();
    r.RegisterComponent<InputField, Behaviour>();
    return true;
  }();
  (void)done;
}

}  // namespace host
