// Script surface of the layout watcher, the tween and fade effects, the localised text and the
// clipboard component.
#include "bindings/ui/UiScriptTypes.h"
#include "bindings/ui/UiWraps.h"
#include "host/lua/ArgObjects.h"
#include "host/lua/ClassBuilder.h"

namespace {
// Class-wide in C++; scripts call it on a component.
template <class W>
host::Vector2 PreferredSize(W&, const std::shared_ptr<host::GameObject>& obj) {
  // The receiver is unnamed because it plays no part: the size is that of `obj`, whichever
  // component the script makes the call on.
  return W::GetPreferredSize(obj);
}
}  // namespace

// Apart from the measuring call, the table holds plain fields, which scripts read and write
// directly.
void ContentsizefitterWrap::Register(host::lua::Registrar& r) {
  using W = Contentsizefitter;
  // The name is given as a string because the helper is called `PreferredSize`, not
  // `GetPreferredSize`.
  r.Class<W>("Contentsizefitter")
      .Fn<&PreferredSize<W>>("GetPreferredSize")
      .Field<&W::obj>()
      .Field<&W::height>()
      .Field<&W::width>()
      .Field<&W::callUIName>()
      .Field<&W::setContent>()
      .Field<&W::flag>()
      .Field<&W::IsAutomatic>()
      .End();
}

// Only fields are bound, so scripts can set the values but have no call here to start or stop the
// effect.
void CanvasGroupChangeWrap::Register(host::lua::Registrar& r) {
  using W = CanvasGroupChange;
  r.Class<W>("CanvasGroupChange")
      .Field<&W::group>()
      .Field<&W::MainVelue>()
      .Field<&W::Speed>()
      .End();
}

// Scripts can set the target colour and duration; no `Play` is bound.
void TweenerImageColorWrap::Register(host::lua::Registrar& r) {
  using W = TweenerImageColor;
  r.Class<W>("TweenerImageColor").Field<&W::toColor>().Field<&W::duration>().End();
}

// Has the same two fields as `TweenerImageColor` but is a separate class with its own table.
void TweenerImageColor2Wrap::Register(host::lua::Registrar& r) {
  using W = TweenerImageColor2;
  r.Class<W>("TweenerImageColor2").Field<&W::toColor>().Field<&W::duration>().End();
}

// Unlike the two colour classes above, this one binds `Play`, along with start and end colours,
// delay, ease and looping.
void TweenerImageColorMoveWrap::Register(host::lua::Registrar& r) {
  using W = TweenerImageColorMove;
  r.Class<W>("TweenerImageColorMove")
      .Fn<&W::Play>()
      .Field<&W::orcolor>()
      .Field<&W::endcolor>()
      .Field<&W::colorduration>()
      .Field<&W::colordelay>()
      .Field<&W::colorease>()
      .Field<&W::loop>()
      .Field<&W::loopType>()
      .End();
}

// Mirrors the table above with `pos` names in place of `color` ones; `loop` and `loopType` are
// spelled the same in both, so only those two can be set by shared script code.
void TweenerImagePosMoveWrap::Register(host::lua::Registrar& r) {
  using W = TweenerImagePosMove;
  r.Class<W>("TweenerImagePosMove")
      .Fn<&W::Play>()
      .Field<&W::orpos>()
      .Field<&W::endpos>()
      .Field<&W::posduration>()
      .Field<&W::posdelay>()
      .Field<&W::posease>()
      .Field<&W::loop>()
      .Field<&W::loopType>()
      .End();
}

// `ShowPlay` is the only member scripts get.
void UIShowPalyWrap::Register(host::lua::Registrar& r) {
  r.Class<UIShowPaly>("UIShowPaly").Fn<&UIShowPaly::ShowPlay>().End();
}

// Both properties have a setter, so a script's assignment runs `set_loncalekey` or `SetText`
// instead of writing a variable. The first takes its name from its getter; the second needs the
// string `text`, as its getter is `GetText`.
void LocalizationTextWrap::Register(host::lua::Registrar& r) {
  using W = KVL::Proxy::LocalizationText;
  // The class's own text property stands in front of the UI text's.
  r.Class<W>("LocalizationText")
      .Field<&W::modifybl>()
      .Field<&W::texteff>()
      .Property<&W::loncalekey, &W::set_loncalekey>()
      .Property<&W::GetText, &W::SetText>("text")
      .End();
}

// Two calls and no fields: nothing of the component's state is open to scripts.
void UICopyToClipboardWrap::Register(host::lua::Registrar& r) {
  using W = UICopyToClipboard;
  r.Class<W>("UICopyToClipboard").Fn<&W::CopyText>().Fn<&W::CopyToClipboard>().End();
}
