// Script surface of the companion components of the recruitment, home, league, mail, settings,
// renaming, dismantling, task, school and activity windows.
#include "bindings/ui/UiScriptTypes.h"
#include "bindings/ui/UiWraps.h"
#include "host/lua/ArgObjects.h"
#include "host/lua/ClassBuilder.h"
#include "host/lua/Routines.h"

namespace {

using GameObjectRef = std::shared_ptr<host::GameObject>;
using Str = const std::string&;

// The league windows share their drop-down members through a base without a class table, so
// each class names them as its own.
template <class W>
void InitDrop(W& w, GameObjectRef obj, int32_t index) {
  // `obj` comes in by value and is moved into the member call, so treat it as spent after this
  // line. The sibling helpers forward their handle the same way.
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

// Only this drop-down member of the window goes through a helper: the script's list arrives as a
// handle that can be empty, while the member wants a vector it can read without a null check.
void SetDropDownList(UIDismantlingWnd& w, const GameObjectRef& obj, int32_t index,
                     const host::lua::Array<std::string>& strList) {
  // One empty vector, built on the first call and kept for the life of the program, stands in for
  // a missing list.
  static const std::vector<std::string> kNone;
  // Dereferencing an empty handle would be undefined, so a nil list becomes zero entries here;
  // `obj` and `index` are still passed on and the window is still called.
  w.SetDropDownList(obj, index, strList ? *strList : kNone);
}

// Class-wide in C++; scripts call these on a component.
std::string TimeText(UIHomeWnd&, int second) {
  // The component the script calls on only selects this binding and is not read; the static member
  // does the conversion from `second`.
  return UIHomeWnd::TransTimeSecondIntToString(second);
}
host::Vector2 MailPreferredSize(MailContentsizefitter&, const GameObjectRef& obj) {
  return MailContentsizefitter::GetPreferredSize(obj);
}

// The row list crosses as an object that shares the window's life: scripts hold it and may
// assign it back (or nil, which empties the list).
using RowList = UIHomeWndRowList;
// Reading the property copies no rows: the script gets a pointer to the window's own list, so a
// row it adds or removes is changed in the window at once.
std::shared_ptr<RowList> GetRowList(UIHomeWnd& w) {
  // This is the aliasing constructor: the result points at the member but shares ownership of the
  // whole window. While a script holds the list the window's memory stays, so the pointer cannot
  // dangle. It needs a window that is already owned by a shared_ptr.
  return std::shared_ptr<RowList>(w.shared_from_this(), &w.UIHomeRowList);
}
// Assignment replaces the contents of the member and never the member itself, so handles given out
// earlier by GetRowList stay valid and show the new rows.
void SetRowList(UIHomeWnd& w, const std::shared_ptr<RowList>& list) {
  if (!list) {
    w.UIHomeRowList.clear();
  } else if (list.get() != &w.UIHomeRowList) {
    // The rows are copied, so a later change to the script's source list does not reach the
    // window. The pointer test above skips `w.UIHomeRowList = w.UIHomeRowList`, where the getter
    // has returned the very member being set.
    w.UIHomeRowList = *list;
  }
}

}  // namespace

void UIHeroRecruitWndWrap::Register(host::lua::Registrar& r) {
  using W = UIHeroRecruitWnd;
  // With no string given, the script name can only come from the function named in the template
  // argument. Spellings such as `setSuperCpount` are therefore part of the script interface, and
  // renaming the C++ member would break scripts that call it.
  r.Class<W>("UIHeroRecruitWnd")
      .Fn<&W::setSuperCpount>()
      .Fn<&W::addItem>()
      .Fn<&W::ShowPlay>()
      .Fn<&W::ShowPlaySuperHero>()
      .Fn<&W::SetDropdown>()
      .Fn<&W::SetDropdownValue>()
      .End();
}

void UIShowSuperHeroWndWrap::Register(host::lua::Registrar& r) {
  using W = UIShowSuperHeroWnd;
  r.Class<W>("UIShowSuperHeroWnd").Fn<&W::setSuperCount>().Fn<&W::ShowPlaySuperHero>().End();
}

void UIHomeWndWrap::Register(host::lua::Registrar& r) {
  using W = UIHomeWnd;
  // `UIHomeRowList` is a property because reads and writes must pass through the two helpers
  // above; `MoveSize` and `mRectContent` are bound straight to their members.
  r.Class<W>("UIHomeWnd")
      .Fn<&W::InitData>()
      .Fn<&W::DOMove>()
      .Fn<&W::GetDistance>()
      .Fn<&W::DOScale>()
      .Fn<&TimeText>("TransTimeSecondIntToString")
      .Property<&GetRowList, &SetRowList>("UIHomeRowList")
      .Field<&W::MoveSize>()
      .Field<&W::mRectContent>()
      .End();
}

void UIHomeRowUpDateWrap::Register(host::lua::Registrar& r) {
  r.Class<UIHomeRowUpDate>("UIHomeRowUpDate").Field<&UIHomeRowUpDate::MainRowObj>().End();
}

void UILeagueFoundStateWndWrap::Register(host::lua::Registrar& r) {
  using W = UILeagueFoundStateWnd;
  // The helper is `InitDrop` in C++ but scripts call `initDrop`, so the name is given. Lua names
  // are case-sensitive, and the dismantling window below exposes `InitDrop` with a capital.
  r.Class<W>("UILeagueFoundStateWnd")
      .Fn<&InitDrop<W>>("initDrop")
      .Fn<&SetDropdown<W>>()
      .Fn<&SetDropdownValue<W>>()
      .Fn<&W::InitInputFieldData>()
      .End();
}

void UILeagueMainWndWrap::Register(host::lua::Registrar& r) {
  using W = UILeagueMainWnd;
  r.Class<W>("UILeagueMainWnd").Fn<&W::InitDonate>().Fn<&W::InitInputFieldData>().End();
}

void UILeagueMemberWndWrap::Register(host::lua::Registrar& r) {
  using W = UILeagueMemberWnd;
  // Each `W` gets its own instance of the three drop-down helpers, so this class and the founding
  // window share source but not function pointers.
  r.Class<W>("UILeagueMemberWnd")
      .Fn<&InitDrop<W>>("initDrop")
      .Fn<&SetDropdown<W>>()
      .Fn<&SetDropdownValue<W>>()
      .Fn<&W::Choose1>()
      .Fn<&W::Choose2>()
      .Fn<&W::Playflashing>()
      .Fn<&W::InitInputFieldData1>()
      .Fn<&W::InitSecondRun>()
      .End();
}

void UIMailEditorWndWrap::Register(host::lua::Registrar& r) {
  r.Class<UIMailEditorWnd>("UIMailEditorWnd").Fn<&UIMailEditorWnd::InitData>().End();
}

void MailContentsizefitterWrap::Register(host::lua::Registrar& r) {
  using W = MailContentsizefitter;
  // The name is given because the helper is called `MailPreferredSize`, while scripts expect the
  // name of the static member it forwards to.
  r.Class<W>("MailContentsizefitter")
      .Fn<&MailPreferredSize>("GetPreferredSize")
      .Field<&W::obj>()
      .Field<&W::height>()
      .Field<&W::module>()
      .End();
}

void UIPersonalSettingWndWrap::Register(host::lua::Registrar& r) {
  r.Class<UIPersonalSettingWnd>("UIPersonalSettingWnd").Fn<&UIPersonalSettingWnd::InitData>().End();
}

void UIChangeNameWndWrap::Register(host::lua::Registrar& r) {
  using W = UIChangeNameWnd;
  r.Class<W>("UIChangeNameWnd").Fn<&W::InitData>().Fn<&W::Move>().Fn<&W::ShowCreate>().End();
}

void UIDismantlingWndWrap::Register(host::lua::Registrar& r) {
  using W = UIDismantlingWnd;
  // The free function sits among the member pointers because both forms take the window as
  // receiver. A member named here must not be overloaded, as its bare address has to pick one
  // function.
  r.Class<W>("UIDismantlingWnd")
      .Fn<&W::InitDrop>()
      .Fn<&W::SetDropdown>()
      .Fn<&SetDropDownList>()
      .Fn<&W::SetDropdownValue>()
      .Fn<&W::Choose>()
      .End();
}

void UITaskAndRewardWndWrap::Register(host::lua::Registrar& r) {
  using W = UITaskAndRewardWnd;
  r.Class<W>("UITaskAndRewardWnd")
      .Fn<&W::ShowPlay>()
      .Fn<&W::addItem>()
      .Fn<&W::addScaleItem>()
      .Fn<&W::DoScale>()
      .Fn<&W::showMove>()
      .Fn<&W::DoMove>()
      .End();
}

void UISchoolWndWrap::Register(host::lua::Registrar& r) {
  r.Class<UISchoolWnd>("UISchoolWnd").Fn<&UISchoolWnd::InitData>().End();
}

void UIActivityCenterWndWrap::Register(host::lua::Registrar& r) {
  using W = UIActivityCenterWnd;
  r.Class<W>("UIActivityCenterWnd").Fn<&W::InitData>().Fn<&W::clearData>().End();
}

void UIFlagWrap::Register(host::lua::Registrar& r) {
  r.Class<UIFlag>("UIFlag")
      .Fn<&UIFlag::InitData>()
      .Fn<&UIFlag::InitLevel>()
      .Field<&UIFlag::curId>()
      .Field<&UIFlag::curLevel>()
      .End();
}

void UIInputFieldWrap::Register(host::lua::Registrar& r) {
  r.Class<UIInputField>("UIInputField").Fn<&UIInputField::OnPointerClick>().End();
}
