// Script surface of the engine's graphics and widgets: a host getter/setter pair is a variable
// in lower camel case, a method keeps its name, an event is an object with AddListener.
#include <string>

#include "bindings/engine/UiEngineTypes.h"
#include "bindings/engine/UiEngineWraps.h"
#include "host/lua/ArgObjects.h"
#include "host/lua/ClassBuilder.h"
#include "host/lua/Values.h"
#include "host/ui/Canvas.h"
#include "host/ui/Graphic.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/Text.h"
#include "host/ui/UiTweens.h"

namespace ui_widget_wraps_local {
namespace {

using EngineEvents::UiBoolCallback;
using EngineEvents::UiIntCallback;

// Alpha has no storage of its own: it is the a component of color, so a write to either property
// shows in the other.
float Alpha(const host::Graphic& g) {
  return g.color.a;
}
void SetAlpha(host::Graphic& g, float a) {
  g.color.a = a;
}
// No time passes for a zero duration: the alpha is set at once.
void CrossFadeAlpha(host::Graphic& g, float alpha, float duration, bool ignoreTimeScale) {
  (void)ignoreTimeScale;
  // A negative duration takes this path too, so the tween below is only started with a duration
  // above zero.
  if (duration <= 0) {
    g.color.a = alpha;
    return;
  }
  // The tween outlasts this call, so it is given the handle from SharedAs and not the bare
  // reference.
  host::DOFade(g.SharedAs<host::Graphic>(), alpha, duration);
}
void CrossFadeColor(host::Graphic& g, host::Color color, float duration, bool ignoreTimeScale,
                    bool useAlpha) {
  (void)ignoreTimeScale;
  // Without useAlpha the graphic's present alpha replaces the one passed in: at alpha 0.5, a
  // target with alpha 1 becomes a target with alpha 0.5. This must come before the duration test
  // because both paths use the adjusted color. The alpha is read once, at the call, so a fade
  // already under way contributes the value it has reached by then.
  if (!useAlpha) color.a = g.color.a;
  if (duration <= 0) {
    // The whole color is assigned, which is why the alpha had to be settled beforehand.
    g.color = color;
    return;
  }
  host::DOColor(g.SharedAs<host::Graphic>(), color, duration);
}

// Returns a reference to the widget's own string without copying, so C++ callers must not keep it
// past a change to the text or the end of the widget.
const std::string& TextOf(const host::Text& t) {
  return t.text;
}

// Hands out a string by value, so the result does not depend on the field staying alive or
// unchanged.
std::string FieldText(const host::InputField& f) {
  return f.GetText();
}

}  // namespace
}  // namespace ui_widget_wraps_local

namespace EngineUi {

// The two cross-fade functions are registered without a name string, so their C++ names are the
// ones scripts call; renaming them here changes the script surface.
void GraphicWrap::Register(host::lua::Registrar& r) {
  using namespace ui_widget_wraps_local;
  using G = host::Graphic;
  r.Class<G>("Graphic")
      .Fn<&CrossFadeAlpha>()
      .Fn<&CrossFadeColor>()
      .Field<&G::color>()
      .Field<&G::raycastTarget>()
      .Property<&Alpha, &SetAlpha>("alpha")
      .Property<&G::GetRectTransform>("rectTransform")
      .Property<&G::GetCanvas>("canvas")
      .End();
}

// These are plain fields: a script's write lands in the member directly, with no setter of the
// engine in between.
void ImageWrap::Register(host::lua::Registrar& r) {
  using namespace ui_widget_wraps_local;
  using I = host::Image;
  r.Class<I>("Image")
      .Field<&I::sprite>()
      .Field<&I::fillAmount>()
      .Field<&I::preserveAspect>()
      .Field<&I::alphaHitTestMinimumThreshold>()
      .End();
}

void RawImageWrap::Register(host::lua::Registrar& r) {
  using namespace ui_widget_wraps_local;
  r.Class<host::RawImage>("RawImage").Field<&host::RawImage::texture>().End();
}

void TextWrap::Register(host::lua::Registrar& r) {
  using namespace ui_widget_wraps_local;
  using T = host::Text;
  // Reading and writing text take different routes: the read looks at the member, the write goes
  // through SetText so the engine learns of the change. The preferred sizes are computed by
  // getters and cannot be assigned.
  r.Class<T>("Text")
      .Property<&TextOf, &T::SetText>("text")
      .Field<&T::fontSize>()
      .Field<&T::lineSpacing>()
      .Field<&T::supportRichText>()
      .Property<&T::GetPreferredWidth>("preferredWidth")
      .Property<&T::GetPreferredHeight>("preferredHeight")
      .End();
}

void ButtonWrap::Register(host::lua::Registrar& r) {
  using namespace ui_widget_wraps_local;
  using B = host::Button;
  // The click event is a read-only field: scripts may add listeners to it but cannot put another
  // event object in its place.
  r.Class<B>("Button")
      .Fn<&B::IsInteractable>()
      .Field<&B::interactable>()
      .FieldReadOnly<&B::onClick>()
      .End();
}

// Registers two classes, the widget and its event, since the event has no wrap struct to do it
// separately. AddListener and RemoveListener must be instantiated with the same callback type:
// removal looks for a stored Listener of exactly that type, so with two different types it would
// find nothing.
void ToggleWrap::Register(host::lua::Registrar& r) {
  using namespace ui_widget_wraps_local;
  using T = host::Toggle;
  using E = T::ToggleEvent;
  // Assigning isOn goes through SetIsOn, while SetIsOnWithoutNotify is a separate call for scripts
  // that must not set off their own listeners.
  r.Class<T>("Toggle")
      .Fn<&T::SetIsOnWithoutNotify>()
      .Fn<&T::IsInteractable>()
      .Field<&T::interactable>()
      .Property<&T::GetIsOn, &T::SetIsOn>("isOn")
      .Property<&T::GetGroup, &T::SetGroup>("group")
      .FieldReadOnly<&T::onValueChanged>()
      .End();
  // The toggle's event kind has no place of its own in the tree: it sits beside the toggle.
  r.Class<E>("ToggleEvent")
      .Fn<&EngineEvents::AddListener<E, UiBoolCallback>>("AddListener")
      .Fn<&EngineEvents::RemoveListener<E, UiBoolCallback>>("RemoveListener")
      .Fn<&E::RemoveAllListeners>("RemoveAllListeners")
      .Fn<&E::Invoke>("Invoke")
      .End();
}

void ToggleGroupWrap::Register(host::lua::Registrar& r) {
  using namespace ui_widget_wraps_local;
  using G = host::ToggleGroup;
  r.Class<G>("ToggleGroup")
      .Fn<&G::AnyTogglesOn>()
      .Fn<&G::SetAllTogglesOff>()
      .Field<&G::allowSwitchOff>()
      .End();
}

// Value and normalizedValue go through the engine's setters, while minValue, maxValue and
// wholeNumbers are written straight to their members. The class of onValueChanged has a wrap of
// its own, SliderEventWrap, and is not registered here.
void SliderWrap::Register(host::lua::Registrar& r) {
  using namespace ui_widget_wraps_local;
  using S = host::Slider;
  r.Class<S>("Slider")
      .Fn<&S::SetValueWithoutNotify>()
      .Field<&S::minValue>()
      .Field<&S::maxValue>()
      .Field<&S::wholeNumbers>()
      .Field<&S::interactable>()
      .FieldReadOnly<&S::onValueChanged>()
      .Property<&S::GetValue, &S::SetValue>("value")
      .Property<&S::GetNormalizedValue, &S::SetNormalizedValue>("normalizedValue")
      .End();
}

void InputFieldWrap::Register(host::lua::Registrar& r) {
  using namespace ui_widget_wraps_local;
  using F = host::InputField;
  // Focus is read through isFocused but can't be assigned; scripts change it with
  // ActivateInputField and DeactivateInputField.
  r.Class<F>("InputField")
      .Fn<&F::ActivateInputField>()
      .Fn<&F::DeactivateInputField>()
      .Field<&F::interactable>()
      .FieldReadOnly<&F::onValueChanged>()
      .FieldReadOnly<&F::onEndEdit>()
      .Property<&FieldText, &F::SetText>("text")
      .Property<&F::isFocused>("isFocused")
      .End();
}

void DropdownWrap::Register(host::lua::Registrar& r) {
  using namespace ui_widget_wraps_local;
  using D = host::Dropdown;
  using E = D::DropdownEvent;
  // Choosing an entry by assigning value goes through SetValue, whereas captionText and
  // interactable are written directly.
  r.Class<D>("Dropdown")
      .Fn<&D::ClearOptions>()
      .Fn<&D::RefreshShownValue>()
      .Fn<&D::Show>()
      .Fn<&D::Hide>()
      .Field<&D::captionText>()
      .Field<&D::interactable>()
      .FieldReadOnly<&D::onValueChanged>()
      .Property<&D::GetValue, &D::SetValue>("value")
      .End();
  // Registered together with the widget, as the toggle's event is. Both listener calls use
  // UiIntCallback, so a callback added here can be found again for removal.
  r.Class<E>("DropdownEvent")
      .Fn<&EngineEvents::AddListener<E, UiIntCallback>>("AddListener")
      .Fn<&EngineEvents::RemoveListener<E, UiIntCallback>>("RemoveListener")
      .Fn<&E::RemoveAllListeners>("RemoveAllListeners")
      .Fn<&E::Invoke>("Invoke")
      .End();
}

void ScrollRectWrap::Register(host::lua::Registrar& r) {
  using namespace ui_widget_wraps_local;
  using S = host::ScrollRect;
  // Velocity can be read and set, but normalizedPosition has no setter, so a script moves the view
  // through content or velocity.
  r.Class<S>("ScrollRect")
      .Fn<&S::StopMovement>()
      .Field<&S::content>()
      .Field<&S::viewport>()
      .Field<&S::horizontal>()
      .Field<&S::vertical>()
      .Field<&S::inertia>()
      .Field<&S::decelerationRate>()
      .Field<&S::scrollSensitivity>()
      .Property<&S::GetVelocity, &S::SetVelocity>("velocity")
      .Property<&S::GetNormalizedPosition>("normalizedPosition")
      .End();
}

}  // namespace EngineUi
