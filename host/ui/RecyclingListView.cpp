// Showing, placing and recycling the items of a recycling list.
#include "host/ui/RecyclingListView.h"

#include <algorithm>

#include "host/object/Instantiate.h"
#include "host/object/RectTransform.h"
#include "host/object/TypeRegistry.h"
#include "host/system/Log.h"

namespace host {

namespace {

std::shared_ptr<RectTransform> RectOf(const GameObject& item) {
  return item.GetComponent<RectTransform>();
}

}  // namespace

void RecyclingListView::DeclareFields(FieldBuilder<RecyclingListView>& f) {
  // The scroll fields come from the scroll view itself.
  f.Field("mItemPrefabList", &RecyclingListView::mItemPrefabList);
}

// Gives the height Place last recorded for the index. A stored 0 means not measured yet, and then
// the first live template with a rectangle supplies an estimate, so positions further down may
// shift once real items are placed.
float RecyclingListView::HeightOf(int index) const {
  if (index >= 0 && index < static_cast<int>(m_heights.size()) && m_heights[index] > 0)
    return m_heights[index];
  for (const auto& t : mItemPrefabList)
    if (!Object::IsNull(t))
      if (auto rect = RectOf(*t)) return rect->GetSizeDelta().y;
  return 0;
}

namespace {

std::shared_ptr<RecyclingListItem> ItemOf(const GameObject& go) {
  return go.GetComponent<RecyclingListItem>();
}

}  // namespace

// Adds up the heights of all items before index. With item 0 measured at 40 and a template height
// of 30, TopOf(3) is 40 + 30 + 30 = 100. TopOf(m_count) is the height of the whole list.
float RecyclingListView::TopOf(int index) const {
  float top = 0;
  for (int i = 0; i < index; ++i) top += HeightOf(i);
  return top;
}

float RecyclingListView::ViewPortSize() const {
  // Without a live viewport the list's own rectangle serves as the visible area.
  auto view = viewport && !Object::IsNull(viewport) ? viewport : GetComponent<RectTransform>();
  return view ? view->GetRect().height : 0;
}

float RecyclingListView::ItemBottomInViewPort(const GameObject& item) const {
  auto rect = RectOf(item);
  if (!rect || !content) return 0;
  // Y grows upwards and Place hangs items from their top edge. Content at 120, an item at -100 and
  // a height of 50 give -30: the item's bottom lies 30 below the top of the view.
  return content->GetAnchoredPosition().y + rect->GetAnchoredPosition().y - rect->GetSizeDelta().y;
}

void RecyclingListView::SetListItemCount(int itemCount, bool resetPos) {
  itemCount = std::max(itemCount, 0);
  if (itemCount > kMaxItemCount) {
    Log::Error("RecyclingListView: item count " + std::to_string(itemCount) +
               " is above the limit of " + std::to_string(kMaxItemCount));
    itemCount = kMaxItemCount;
  }
  // What an index shows may change with the count (the last item of a paged list), so every
  // shown item is asked for again.
  std::vector<int> shown;
  // The indexes are copied first because Recycle erases from m_shown, which would break a loop
  // running over it.
  for (const auto& [index, item] : m_shown) shown.push_back(index);
  for (int index : shown) Recycle(index);
  m_count = itemCount;
  // Indexes that remain keep their measured heights; new ones start at 0, which HeightOf reads as
  // not measured.
  m_heights.resize(static_cast<size_t>(itemCount), 0);
  if (resetPos && content) SetContentAnchoredPosition({content->GetAnchoredPosition().x, 0});
  UpdateShown();
}

std::shared_ptr<GameObject> RecyclingListView::NewListViewItem(const std::string& templateName) {
  auto& pool = m_pool[templateName];
  while (!pool.empty()) {
    auto item = pool.back();
    pool.pop_back();
    // Pooled objects may have been destroyed meanwhile; those are dropped and the search goes on.
    if (Object::IsNull(item)) continue;
    item->SetActive(true);
    if (auto li = ItemOf(*item)) li->m_index = -1;
    return item;
  }
  auto tmpl = std::find_if(mItemPrefabList.begin(), mItemPrefabList.end(), [&](const auto& t) {
    return !Object::IsNull(t) && t->GetName() == templateName;
  });
  if (tmpl == mItemPrefabList.end()) {
    Log::Warning("RecyclingListView: no item template named '" + templateName + "'");
    return nullptr;
  }
  auto item = Instantiate(*tmpl, content ? content.get() : TransformPtr());
  item->SetName(templateName);
  auto li = ItemOf(*item);
  // A template need not carry the item component; the copy gets one here, since the index and the
  // owner are kept in it.
  if (!li) li = item->AddComponent<RecyclingListItem>();
  li->m_template = templateName;
  li->m_owner = std::static_pointer_cast<RecyclingListView>(shared_from_this());
  li->m_index = -1;
  item->SetActive(true);
  // Recycle finds the pool to return the object to through this entry.
  m_templateOf[item.get()] = templateName;
  return item;
}

std::shared_ptr<GameObject> RecyclingListView::GetShownItemByItemIndex(int index) const {
  auto it = m_shown.find(index);
  return it == m_shown.end() || Object::IsNull(it->second) ? nullptr : it->second;
}

void RecyclingListView::Recycle(int index) {
  auto it = m_shown.find(index);
  if (it == m_shown.end()) return;
  auto item = it->second;
  // Erased before the null test, so an index whose object was destroyed is freed as well.
  m_shown.erase(it);
  if (Object::IsNull(item)) return;
  if (auto li = ItemOf(*item)) li->m_index = -1;
  item->SetActive(false);
  auto name = m_templateOf.find(item.get());
  // An object that did not come from NewListViewItem has no template entry; it is only deactivated
  // and not pooled.
  if (name != m_templateOf.end()) m_pool[name->second].push_back(item);
}

void RecyclingListView::Place(int index, GameObject& item) {
  auto rect = RectOf(item);
  if (!rect) return;
  // Recording the real height replaces the template's estimate for all later positions.
  if (index < static_cast<int>(m_heights.size())) m_heights[index] = rect->GetSizeDelta().y;
  // Anchors and pivot all go to the upper-left corner, so an item whose top is 100 down the list
  // sits at y = -100.
  rect->SetAnchorMin({0, 1});
  rect->SetAnchorMax({0, 1});
  rect->SetPivot({0, 1});
  rect->SetAnchoredPosition({0, -TopOf(index)});
}

std::vector<std::shared_ptr<RecyclingListItem>> RecyclingListView::ShownItems() const {
  std::vector<std::shared_ptr<RecyclingListItem>> out;
  for (const auto& [index, item] : m_shown)
    if (!Object::IsNull(item))
      if (auto li = ItemOf(*item)) out.push_back(std::move(li));
  return out;
}

void RecyclingListView::UpdateShown() {
  // The provider and the calls below can lead back here; a nested call returns at once and leaves
  // the running pass to finish.
  if (m_updating || !content || Object::IsNull(content)) return;
  // A provider that throws (a script error) must not leave the list frozen.
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{m_updating};
  m_updating = true;
  const float offset = content->GetAnchoredPosition().y;
  const float view = ViewPortSize();
  float top = 0;
  for (int i = 0; i < m_count; ++i) {
    // With offset 100 and a view of 200, an item from 60 to 100 just touches the top edge and is
    // shown, while one from 310 to 350 is not.
    const float bottom = top + HeightOf(i);
    // An item of no height at the visible edge still counts as shown.
    const bool visible = bottom >= offset && top <= offset + view;
    if (!visible) {
      // Does nothing for an index that is not shown. Items that left at the top are pooled before
      // lower indexes are asked for, so the same pass can reuse them.
      Recycle(i);
    } else if (!GetShownItemByItemIndex(i)) {
      // Removes an entry whose object was destroyed; GetShownItemByItemIndex reports such an entry
      // as null.
      m_shown.erase(i);
      auto item = onGetItemByIndex ? onGetItemByIndex(*this, i) : nullptr;
      if (item && !Object::IsNull(item)) {
        // One object cannot stand at two places: a second index stays empty.
        const bool taken = std::any_of(m_shown.begin(), m_shown.end(),
                                       [&](const auto& s) { return s.second == item; });
        if (taken) {
          Log::Warning("RecyclingListView: the item for index " + std::to_string(i) +
                       " is already shown at another index");
        } else {
          m_shown[i] = item;
          if (auto li = ItemOf(*item)) li->m_index = i;
        }
      }
    }
    // Items already shown are placed again too, which is how a changed height reaches the items
    // below. It must come before top advances: an item estimated at 30 but measured at 45 moves
    // top by 45.
    if (auto item = GetShownItemByItemIndex(i)) Place(i, *item);
    top += HeightOf(i);
  }
  Vector2 size = content->GetSizeDelta();
  // The content becomes as tall as all items together, estimates included, so the scroll range
  // covers items that have no object yet.
  content->SetSizeDelta({size.x, top});
}

void RecyclingListView::MovePanelToItemIndex(int index, float offset) {
  if (!content || Object::IsNull(content) || m_count == 0) return;
  index = std::clamp(index, 0, m_count - 1);
  // The content stops where the last item meets the bottom of the view. With a total of 1000 and a
  // view of 300 that is 700, so an item whose top is at 900 also ends at 700.
  const float furthest = std::max(0.0f, TopOf(m_count) - ViewPortSize());
  // A positive offset leaves that much space above the item: top 400 with offset 50 scrolls to
  // 350.
  const float y = std::clamp(TopOf(index) - offset, 0.0f, furthest);
  // Remaining scroll speed would otherwise carry the content away from the chosen item.
  StopMovement();
  SetContentAnchoredPosition({content->GetAnchoredPosition().x, y});
  UpdateShown();
}

void RecyclingListView::NotifyItemClicked(const std::shared_ptr<RecyclingListItem>& item) {
  if (onItemClicked && item) onItemClicked(*this, item);
}

// The index is not needed: UpdateShown measures every shown item again and moves those below.
void RecyclingListView::OnItemSizeChanged(int) {
  UpdateShown();
}

// Sends every shown item back to its pool and asks the provider again, so changed data appears
// while the scroll position stays.
void RecyclingListView::RefreshAllShownItem() {
  std::vector<int> shown;
  for (const auto& [index, item] : m_shown) shown.push_back(index);
  for (int index : shown) Recycle(index);
  UpdateShown();
}

void RecyclingListView::OnDrag(const std::shared_ptr<PointerEventData>& e) {
  // The base class moves the content first; the items are then brought up to date before the
  // callback sees the list.
  ScrollRect::OnDrag(e);
  UpdateShown();
  if (onDragging) onDragging();
}

void RecyclingListView::OnEndDrag(const std::shared_ptr<PointerEventData>& e) {
  ScrollRect::OnEndDrag(e);
  UpdateShown();
  if (onEndDrag) onEndDrag();
}

void RecyclingListView::LateUpdate() {
  ScrollRect::LateUpdate();
  // Content can also move without a drag event, so the shown range is checked once more each
  // frame, after the base class has run.
  UpdateShown();
}

}  // namespace host
