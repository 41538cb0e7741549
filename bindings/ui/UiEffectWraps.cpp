// Script surface of the layout watcher, the tween and fade effects, the localised text and the
// clipboard component.
#include "bindings/ui/UiScriptTypes.h"
#include "bindings/ui/UiWraps.h"
#include "host/lua/ArgObjects.h"
#include "host/lua/ClassBuilder.h"

void ContentsizefitterWrap::Register(host::lua::Registrar& r) {
  using W = Contentsizefitter;
  r.Class<W>("Contentsizefitter")
      .Fn<&W::GetPreferredSize>("GetPreferredSize")
      .Field<&W::obj>("obj")
      .Field<&W::height>("height")
      .Field<&W::width>("width")
      .Field<&W::callUIName>("callUIName")
      .Field<&W::setContent>("setContent")
      .Field<&W::flag>("flag")
      .Field<&W::IsAutomatic>("IsAutomatic")
      .End();
}

void CanvasGroupChangeWrap::Register(host::lua::Registrar& r) {
  using W = CanvasGroupChange;
  r.Class<W>("CanvasGroupChange")
      .Field<&W::group>("group")
      .Field<&W::MainVelue>("MainVelue")
      .Field<&W::Speed>("Speed")
      .End();
}

void TweenerImageColorWrap::Register(host::lua::Registrar& r) {
  using W = TweenerImageColor;
  r.Class<W>("TweenerImageColor")
      .Field<&W::toColor>("toColor")
      .Field<&W::duration>("duration")
      .End();
}

void TweenerImageColor2Wrap::Register(host::lua::Registrar& r) {
  using W = TweenerImageColor2;
  r.Class<W>("TweenerImageColor2")
      .Field<&W::toColor>("toColor")
      .Field<&W::duration>("duration")
      .End();
}

void TweenerImageColorMoveWrap::Register(host::lua::Registrar& r) {
  using W = TweenerImageColorMove;
  r.Class<W>("TweenerImageColorMove")
      .Fn<&W::Play>("Play")
      .Field<&W::orcolor>("orcolor")
      .Field<&W::endcolor>("endcolor")
      .Field<&W::colorduration>("colorduration")
      .Field<&W::colordelay>("colordelay")
      .Field<&W::colorease>("colorease")
      .Field<&W::loop>("loop")
      .Field<&W::loopType>("loopType")
      .End();
}

void TweenerImagePosMoveWrap::Register(host::lua::Registrar& r) {
  using W = TweenerImagePosMove;
  r.Class<W>("TweenerImagePosMove")
      .Fn<&W::Play>("Play")
      .Field<&W::orpos>("orpos")
      .Field<&W::endpos>("endpos")
      .Field<&W::posduration>("posduration")
      .Field<&W::posdelay>("posdelay")
      .Field<&W::posease>("posease")
      .Field<&W::loop>("loop")
      .Field<&W::loopType>("loopType")
      .End();
}

void UIShowPalyWrap::Register(host::lua::Registrar& r) {
  r.Class<UIShowPaly>("UIShowPaly").Fn<&UIShowPaly::ShowPlay>("ShowPlay").End();
}

void LocalizationTextWrap::Register(host::lua::Registrar& r) {
  using W = KVL::Proxy::LocalizationText;
  // The class's own text property stands in front of the UI text's.
  r.Class<W>("LocalizationText")
      .Field<&W::modifybl>("modifybl")
      .Field<&W::texteff>("texteff")
      .Property<&W::loncalekey, &W::set_loncalekey>("loncalekey")
      .Property<&W::GetText, &W::SetText>("text")
      .End();
}

void UICopyToClipboardWrap::Register(host::lua::Registrar& r) {
  using W = UICopyToClipboard;
  r.Class<W>("UICopyToClipboard")
      .Fn<&W::CopyText>("CopyText")
      .Fn<&W::CopyToClipboard>("CopyToClipboard")
      .End();
}
