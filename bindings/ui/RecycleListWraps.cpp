// Script surface of the recycling list view: a script gives the list a count and an item
// provider, makes items from the list's templates and hears clicks on them.
#include "bindings/ui/RecycleListWraps.h"

#include <string>

#include "bindings/ui/RecycleListTypes.h"
#include "host/lua/ArgObjects.h"
#include "host/lua/ClassBuilder.h"
#include "host/lua/Errors.h"

namespace recycle_list_wraps_local {
namespace {

using host::RecyclingListClickListener;
using host::RecyclingListItem;
using host::RecyclingListView;
using RecycleList::ItemPtr;
using RecycleList::ViewPtr;

ViewPtr Self(RecyclingListView& v) {
  return std::static_pointer_cast<RecyclingListView>(v.shared_from_this());
}

// The script callbacks as the host stores them, so that reading the variable gives them back.
struct ClickedHandler {
  RecycleList::ViewItemCallback d;
  void operator()(RecyclingListView& v, const ItemPtr& item) const { d(Self(v), item); }
};
// The script hears the item and the click's pointer event.
struct ClickHandler {
  RecycleList::ItemValueCallback d;
  void operator()(const ItemPtr& item, const host::PointerEventDataPtr& e) const {
    d(item, host::lua::Any::FromObject(e));
  }
};
template <class H, class F>
auto HeldIn(const F& f) {
  const auto* held = f.template target<H>();
  return held ? held->d : decltype(H::d)();
}

ItemPtr ItemOn(const std::shared_ptr<host::GameObject>& go) {
  return go && !host::Object::IsNull(go) ? go->GetComponent<RecyclingListItem>() : nullptr;
}

// The provider is the script's: every shown index must get an item of this list, and anything
// else is the script's error rather than a hole in the list.
struct Provider {
  RecycleList::ItemProvider d;
  std::shared_ptr<host::GameObject> operator()(RecyclingListView& v, int index) const {
    ItemPtr item = d(Self(v), index);
    const std::string at = " for index " + std::to_string(index);
    if (!item || host::Object::IsNull(item))
      throw host::lua::ScriptError("RecyclingListView: the item provider returned no item" + at);
    if (item->ParentListView().get() != &v)
      throw host::lua::ScriptError(
          "RecyclingListView: the item provider returned an item of another list" + at);
    return item->GetGameObject();
  }
};

// A script's count is checked before the list sizes anything by it.
void CheckCount(int32_t itemCount) {
  if (itemCount < 0 || itemCount > RecyclingListView::kMaxItemCount)
    throw host::lua::ScriptError("RecyclingListView: item count " + std::to_string(itemCount) +
                                 " is out of range (0.." +
                                 std::to_string(RecyclingListView::kMaxItemCount) + ")");
}

void InitListView(RecyclingListView& v, int32_t itemTotalCount,
                  const RecycleList::ItemProvider& provider) {
  if (!provider) throw host::lua::ArgError(3, "function", "nil");
  CheckCount(itemTotalCount);
  v.onGetItemByIndex = Provider{provider};
  v.SetListItemCount(itemTotalCount, true);
}

ItemPtr NewListViewItem(RecyclingListView& v, const std::string& templateName) {
  return ItemOn(v.NewListViewItem(templateName));
}
void SetListItemCount(RecyclingListView& v, int32_t itemCount) {
  CheckCount(itemCount);
  v.SetListItemCount(itemCount);
}
void SetListItemCountReset(RecyclingListView& v, int32_t itemCount, bool resetPos) {
  CheckCount(itemCount);
  v.SetListItemCount(itemCount, resetPos);
}
ItemPtr GetShownItemByItemIndex(const RecyclingListView& v, int32_t index) {
  return ItemOn(v.GetShownItemByItemIndex(index));
}
void MovePanelToItemIndex(RecyclingListView& v, int32_t index) {
  v.MovePanelToItemIndex(index);
}
void MovePanelToItemIndexOffset(RecyclingListView& v, int32_t index, float offset) {
  v.MovePanelToItemIndex(index, offset);
}
// A list of its own: scripts may change it without touching what the view shows.
RecycleList::ItemList GetShownItems(const RecyclingListView& v) {
  return v.ShownItems();
}
int32_t ItemTotalCount(const RecyclingListView& v) {
  return v.ItemTotalCount();
}
int32_t ShownItemCount(const RecyclingListView& v) {
  return v.ShownItemCount();
}
RecycleList::ViewItemCallback OnItemClicked(const RecyclingListView& v) {
  return HeldIn<ClickedHandler>(v.onItemClicked);
}
void SetOnItemClicked(RecyclingListView& v, const RecycleList::ViewItemCallback& cb) {
  if (cb)
    v.onItemClicked = ClickedHandler{cb};
  else
    v.onItemClicked = nullptr;
}

int32_t ItemIndex(const RecyclingListItem& i) {
  return i.ItemIndex();
}
std::string TemplateName(const RecyclingListItem& i) {
  return i.TemplateName();
}
ViewPtr ParentListView(const RecyclingListItem& i) {
  return i.ParentListView();
}

RecycleList::ItemValueCallback OnClick(const RecyclingListClickListener& l) {
  return HeldIn<ClickHandler>(l.onClick);
}
void SetOnClick(RecyclingListClickListener& l, const RecycleList::ItemValueCallback& cb) {
  if (cb)
    l.onClick = ClickHandler{cb};
  else
    l.onClick = nullptr;
}
ItemPtr OwnerItem(const RecyclingListClickListener& l) {
  return l.OwnerItem();
}

}  // namespace
}  // namespace recycle_list_wraps_local

namespace RecycleListWraps {

void ListItem(host::lua::Registrar& r) {
  using namespace recycle_list_wraps_local;
  using C = RecyclingListItem;
  r.Class<C>("RecyclingListItem")
      .Property<&ItemIndex>("itemIndex")
      .Property<&TemplateName>("templateName")
      .Property<&ParentListView>("parentListView")
      .Field<&C::itemId>()
      .Field<&C::userIntData1>()
      .Field<&C::userIntData2>()
      .Field<&C::userStringData>()
      .End();
}

void ListView(host::lua::Registrar& r) {
  using namespace recycle_list_wraps_local;
  using host::lua::Form;
  r.Class<RecyclingListView>("RecyclingListView")
      .Fn<&InitListView>()
      .Fn<&NewListViewItem>()
      .Fn("SetListItemCount", Form<&SetListItemCount>, Form<&SetListItemCountReset>)
      .Fn<&RecyclingListView::RefreshAllShownItem>()
      .Fn<&GetShownItemByItemIndex>()
      .Fn("MovePanelToItemIndex", Form<&MovePanelToItemIndex>, Form<&MovePanelToItemIndexOffset>)
      .Fn<&GetShownItems>()
      .Property<&ItemTotalCount>("itemTotalCount")
      .Property<&ShownItemCount>("shownItemCount")
      .Property<&OnItemClicked, &SetOnItemClicked>("onItemClicked")
      .End();
}

void ClickListener(host::lua::Registrar& r) {
  using namespace recycle_list_wraps_local;
  r.Class<RecyclingListClickListener>("RecyclingListClickListener")
      .Property<&OnClick, &SetOnClick>("onClick")
      .Property<&OwnerItem>("ownerItem")
      .End();
}

}  // namespace RecycleListWraps
