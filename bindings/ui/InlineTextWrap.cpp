// Script surface of the inline-sprite text.
#include "bindings/ui/InlineTextWrap.h"
#include "bindings/ui/InlineTextTypes.h"

#include "bindings/ui/UiScriptTypes.h"
#include "host/lua/ArgObjects.h"
#include "host/lua/ClassBuilder.h"

namespace {

// The text's own event object: what a script reads is the one the text raises.
InlineText::HrefClickEvent& HrefClick(InlineText& t) {
  return t.OnHrefClick;
}

}  // namespace

void InlineTextWrap::Register(host::lua::Registrar& r) {
  using W = InlineText;
  // SetVerticesDirty and the preferred sizes are the class's own, in front of the UI text's.
  r.Class<W>("InlineText")
      .Fn<&W::ActiveText>()
      .Fn<&W::SetVerticesDirty>()
      .Fn<&W::OnPointerClick>()
      .Field<&W::showcolor>()
      .Property<&HrefClick, &W::SetOnHrefClick>("OnHrefClick")
      .Field<&W::delbrackets>()
      .Property<&W::preferredWidth>()
      .Property<&W::preferredHeight>()
      .End();
}
