// Script surface of the UI's base behaviour, maskable graphics, selectables, the scrollbar, the
// shadow effect and the layout groups with their layout element.
#include "bindings/engine/PlatformWraps.h"
#include "bindings/engine/SlotWraps.h"
#include "bindings/engine/UiEngineTypes.h"
#include "host/lua/ArgObjects.h"
#include "host/lua/ClassBuilder.h"

namespace {

namespace lua = host::lua;

// The engine lays out one axis at a time; the host places both at once.
void LayOut(host::LayoutGroup& g) {
  // Bound under both SetLayoutHorizontal and SetLayoutVertical, so either call places the children
  // on both axes and a script that calls the two does the work twice.
  g.SetLayout();
}

// Returns a copy. Changing a side of it does not move the group's padding until the whole value is
// assigned back through SetPadding.
host::RectOffset Padding(const host::LayoutGroup& g) {
  return g.padding;
}
void SetPadding(host::LayoutGroup& g, host::RectOffset p) {
  g.padding = p;
}

}  // namespace

namespace PlatformWraps {

void UIBehaviour(lua::Registrar& r) {
  r.Class<host::UIBehaviour>("UIBehaviour").Fn<&host::UIBehaviour::IsActive>().End();
}

void MaskableGraphic(lua::Registrar& r) {
  r.Class<host::MaskableGraphic>("MaskableGraphic").Field<&host::MaskableGraphic::maskable>().End();
}

// Scripts write the flag interactable, but IsInteractable is a host method that can be asked and
// not assigned.
void Selectable(lua::Registrar& r) {
  using S = host::Selectable;
  r.Class<S>("Selectable").Fn<&S::IsInteractable>().Field<&S::interactable>().End();
}

// The event onValueChanged is read-only, so scripts can work with its listeners but cannot put
// another event in its place. Assigning value goes through SetValue; SetValueWithoutNotify is the
// separate route.
void Scrollbar(lua::Registrar& r) {
  using S = host::Scrollbar;
  r.Class<S>("Scrollbar")
      .Fn<&S::SetValueWithoutNotify>()
      .FieldReadOnly<&S::onValueChanged>()
      .Property<&S::GetValue, &S::SetValue>("value")
      .Property<&S::GetSize, &S::SetSize>("size")
      .Property<&S::GetNumberOfSteps, &S::SetNumberOfSteps>("numberOfSteps")
      .End();
}

// The colour and the alpha flag are written directly, while effectDistance passes through the
// host's setter.
void Shadow(lua::Registrar& r) {
  using S = host::Shadow;
  r.Class<S>("Shadow")
      .Field<&S::effectColor>()
      .Field<&S::useGraphicAlpha>()
      .Property<&S::GetEffectDistance, &S::SetEffectDistance>("effectDistance")
      .End();
}

void LayoutGroup(lua::Registrar& r) {
  r.Class<host::LayoutGroup>("LayoutGroup")
      .Fn<&LayOut>("SetLayoutHorizontal")
      .Fn<&LayOut>("SetLayoutVertical")
      .Property<&Padding, &SetPadding>("padding")
      .Field<&host::LayoutGroup::childAlignment>()
      .End();
}

// V names the class, which parentheses would not parse.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define KVL_LINE_GROUP_(V)                 \
  r.Class<V>(#V)                           \
      .Field<&V::spacing>()                \
      .Field<&V::childForceExpandWidth>()  \
      .Field<&V::childForceExpandHeight>() \
      .Field<&V::childControlWidth>()      \
      .Field<&V::childControlHeight>()     \
      .End();
// NOLINTEND(bugprone-macro-parentheses)

void HorizontalLayoutGroup(lua::Registrar& r) {
  using HorizontalLayoutGroup = host::HorizontalLayoutGroup;
  // The local alias lets one word serve twice in the macro: as the type and, through #V, as the
  // script name "HorizontalLayoutGroup". Without it the word would find the enclosing function,
  // and writing host:: in the argument would put the prefix into the script name.
  KVL_LINE_GROUP_(HorizontalLayoutGroup)
}

void VerticalLayoutGroup(lua::Registrar& r) {
  using VerticalLayoutGroup = host::VerticalLayoutGroup;
  // Needs its alias for the same reason; the macro brings its own semicolon.
  KVL_LINE_GROUP_(VerticalLayoutGroup)
}
#undef KVL_LINE_GROUP_

// The constraint count goes through a setter, unlike the constraint itself, which is a plain
// field.
void GridLayoutGroup(lua::Registrar& r) {
  using G = host::GridLayoutGroup;
  r.Class<G>("GridLayoutGroup")
      .Field<&G::cellSize>()
      .Field<&G::spacing>()
      .Field<&G::constraint>()
      .Property<&G::GetConstraintCount, &G::SetConstraintCount>("constraintCount")
      .End();
}

// Plain fields throughout, so a script's assignment is stored without passing through a setter.
void LayoutElement(lua::Registrar& r) {
  using E = host::LayoutElement;
  r.Class<E>("LayoutElement")
      .Field<&E::ignoreLayout>()
      .Field<&E::minWidth>()
      .Field<&E::minHeight>()
      .Field<&E::preferredWidth>()
      .Field<&E::preferredHeight>()
      .Field<&E::flexibleWidth>()
      .Field<&E::flexibleHeight>()
      .Field<&E::layoutPriority>()
      .End();
}

}  // namespace PlatformWraps
