// Script surface of the companion components of the recruitment, home, league, mail, settings,
// renaming, dismantling, task, school and activity windows.
#include "bindings/ui/UiScriptTypes.h"
#include "bindings/ui/UiWraps.h"
#include "host/lua/ArgObjects.h"
#include "host/lua/ClassBuilder.h"

namespace {

using GameObjectRef = std::shared_ptr<host::GameObject>;
using Str = const std::string&;

// The league windows share their drop-down members through a base without a class table, so
// each class names them as its own.
template <class W>
void InitDrop(W& w, GameObjectRef obj, int32_t index) {
  w.initDrop(std::move(obj), index);
}
template <class W>
void SetDropdown(W& w, GameObjectRef obj, int32_t index, Str str) {
  w.SetDropdown(std::move(obj), index, str);
}
template <class W>
void SetDropdownValue(W& w, GameObjectRef obj, int32_t value) {
  w.SetDropdownValue(std::move(obj), value);
}

void SetDropDownList(UIDismantlingWnd& w, GameObjectRef obj, int32_t index,
                     host::lua::Array<std::string> strList) {
  static const std::vector<std::string> kNone;
  w.SetDropDownList(std::move(obj), index, strList ? *strList : kNone);
}

// The row list crosses as an object that shares the window's life: scripts hold it and may
// assign it back (or nil, which empties the list).
using RowList = UIHomeWndRowList;
std::shared_ptr<RowList> GetRowList(UIHomeWnd& w) {
  return std::shared_ptr<RowList>(w.shared_from_this(), &w.UIHomeRowList);
}
void SetRowList(UIHomeWnd& w, std::shared_ptr<RowList> list) {
  if (!list) {
    w.UIHomeRowList.clear();
  } else if (list.get() != &w.UIHomeRowList) {
    w.UIHomeRowList = *list;
  }
}

}  // namespace

void UIHeroRecruitWndWrap::Register(host::lua::Registrar& r) {
  using W = UIHeroRecruitWnd;
  r.Class<W>("UIHeroRecruitWnd")
      .Fn<&W::setSuperCpount>("setSuperCpount")
      .Fn<&W::addItem>("addItem")
      .Fn<&W::ShowPlay>("ShowPlay")
      .Fn<&W::ShowPlaySuperHero>("ShowPlaySuperHero")
      .Fn<&W::SetDropdown>("SetDropdown")
      .Fn<&W::SetDropdownValue>("SetDropdownValue")
      .End();
}

void UIShowSuperHeroWndWrap::Register(host::lua::Registrar& r) {
  using W = UIShowSuperHeroWnd;
  r.Class<W>("UIShowSuperHeroWnd")
      .Fn<&W::setSuperCount>("setSuperCount")
      .Fn<&W::ShowPlaySuperHero>("ShowPlaySuperHero")
      .End();
}

void UIHomeWndWrap::Register(host::lua::Registrar& r) {
  using W = UIHomeWnd;
  r.Class<W>("UIHomeWnd")
      .Fn<&W::InitData>("InitData")
      .Fn<&W::DOMove>("DOMove")
      .Fn<&W::GetDistance>("GetDistance")
      .Fn<&W::DOScale>("DOScale")
      .Fn<&W::TransTimeSecondIntToString>("TransTimeSecondIntToString")
      .Property<&GetRowList, &SetRowList>("UIHomeRowList")
      .Field<&W::MoveSize>("MoveSize")
      .Field<&W::mRectContent>("mRectContent")
      .End();
}

void UIHomeRowUpDateWrap::Register(host::lua::Registrar& r) {
  r.Class<UIHomeRowUpDate>("UIHomeRowUpDate")
      .Field<&UIHomeRowUpDate::MainRowObj>("MainRowObj")
      .End();
}

void UILeagueFoundStateWndWrap::Register(host::lua::Registrar& r) {
  using W = UILeagueFoundStateWnd;
  r.Class<W>("UILeagueFoundStateWnd")
      .Fn<&InitDrop<W>>("initDrop")
      .Fn<&SetDropdown<W>>("SetDropdown")
      .Fn<&SetDropdownValue<W>>("SetDropdownValue")
      .Fn<&W::InitInputFieldData>("InitInputFieldData")
      .End();
}

void UILeagueMainWndWrap::Register(host::lua::Registrar& r) {
  using W = UILeagueMainWnd;
  r.Class<W>("UILeagueMainWnd")
      .Fn<&W::InitDonate>("InitDonate")
      .Fn<&W::InitInputFieldData>("InitInputFieldData")
      .End();
}

void UILeagueMemberWndWrap::Register(host::lua::Registrar& r) {
  using W = UILeagueMemberWnd;
  r.Class<W>("UILeagueMemberWnd")
      .Fn<&InitDrop<W>>("initDrop")
      .Fn<&SetDropdown<W>>("SetDropdown")
      .Fn<&SetDropdownValue<W>>("SetDropdownValue")
      .Fn<&W::Choose1>("Choose1")
      .Fn<&W::Choose2>("Choose2")
      .Fn<&W::Playflashing>("Playflashing")
      .Fn<&W::InitInputFieldData1>("InitInputFieldData1")
      .Fn<&W::InitSecondRun>("InitSecondRun")
      .End();
}

void UIMailEditorWndWrap::Register(host::lua::Registrar& r) {
  r.Class<UIMailEditorWnd>("UIMailEditorWnd").Fn<&UIMailEditorWnd::InitData>("InitData").End();
}

void MailContentsizefitterWrap::Register(host::lua::Registrar& r) {
  using W = MailContentsizefitter;
  r.Class<W>("MailContentsizefitter")
      .Fn<&W::GetPreferredSize>("GetPreferredSize")
      .Field<&W::obj>("obj")
      .Field<&W::height>("height")
      .Field<&W::module>("module")
      .End();
}

void UIPersonalSettingWndWrap::Register(host::lua::Registrar& r) {
  r.Class<UIPersonalSettingWnd>("UIPersonalSettingWnd")
      .Fn<&UIPersonalSettingWnd::InitData>("InitData")
      .End();
}

void UIChangeNameWndWrap::Register(host::lua::Registrar& r) {
  using W = UIChangeNameWnd;
  r.Class<W>("UIChangeNameWnd").Fn<&W::InitData>("InitData").Fn<&W::Move>("Move").End();
}

void UIDismantlingWndWrap::Register(host::lua::Registrar& r) {
  using W = UIDismantlingWnd;
  r.Class<W>("UIDismantlingWnd")
      .Fn<&W::InitDrop>("InitDrop")
      .Fn<&W::SetDropdown>("SetDropdown")
      .Fn<&SetDropDownList>("SetDropDownList")
      .Fn<&W::SetDropdownValue>("SetDropdownValue")
      .Fn<&W::Choose>("Choose")
      .End();
}

void UITaskAndRewardWndWrap::Register(host::lua::Registrar& r) {
  using W = UITaskAndRewardWnd;
  r.Class<W>("UITaskAndRewardWnd")
      .Fn<&W::ShowPlay>("ShowPlay")
      .Fn<&W::addItem>("addItem")
      .Fn<&W::addScaleItem>("addScaleItem")
      .Fn<&W::DoScale>("DoScale")
      .Fn<&W::showMove>("showMove")
      .Fn<&W::DoMove>("DoMove")
      .End();
}

void UISchoolWndWrap::Register(host::lua::Registrar& r) {
  r.Class<UISchoolWnd>("UISchoolWnd").Fn<&UISchoolWnd::InitData>("InitData").End();
}

void UIActivityCenterWndWrap::Register(host::lua::Registrar& r) {
  using W = UIActivityCenterWnd;
  r.Class<W>("UIActivityCenterWnd")
      .Fn<&W::InitData>("InitData")
      .Fn<&W::clearData>("clearData")
      .End();
}

void UIFlagWrap::Register(host::lua::Registrar& r) {
  r.Class<UIFlag>("UIFlag")
      .Fn<&UIFlag::InitData>("InitData")
      .Fn<&UIFlag::InitLevel>("InitLevel")
      .Field<&UIFlag::curId>("curId")
      .Field<&UIFlag::curLevel>("curLevel")
      .End();
}

void UIInputFieldWrap::Register(host::lua::Registrar& r) {
  r.Class<UIInputField>("UIInputField").Fn<&UIInputField::OnPointerClick>("OnPointerClick").End();
}
