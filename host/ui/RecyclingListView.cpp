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

float RecyclingListView::HeightOf(int index) const {
  if (index >= 0 && index < static_cast<int>(m_heights.size()) && m_heights[index] > 0)
    return m_heights[index];
  for (const auto& t : mItemPrefabList)
    if (!Object::IsNull(t))
      if (auto rect = RectOf(*t)) return rect->GetSizeDelta().y;
  return 0;
}

float RecyclingListView::TopOf(int index) const {
  float top = 0;
  for (int i = 0; i < index; ++i) top += HeightOf(i);
  return top;
}

float RecyclingListView::ViewPortSize() const {
  auto view = viewport && !Object::IsNull(viewport) ? viewport : GetComponent<RectTransform>();
  return view ? view->GetRect().height : 0;
}

float RecyclingListView::ItemBottomInViewPort(const GameObject& item) const {
  auto rect = RectOf(item);
  if (!rect || !content) return 0;
  return content->GetAnchoredPosition().y + rect->GetAnchoredPosition().y - rect->GetSizeDelta().y;
}

void RecyclingListView::SetListItemCount(int itemCount, bool resetPos) {
  itemCount = std::max(itemCount, 0);
  // What an index shows may change with the count (the last item of a paged list), so every
  // shown item is asked for again.
  std::vector<int> shown;
  for (const auto& [index, item] : m_shown) shown.push_back(index);
  for (int index : shown) Recycle(index);
  m_count = itemCount;
  m_heights.resize(static_cast<size_t>(itemCount), 0);
  if (resetPos && content) SetContentAnchoredPosition({content->GetAnchoredPosition().x, 0});
  UpdateShown();
}

std::shared_ptr<GameObject> RecyclingListView::NewListViewItem(const std::string& templateName) {
  auto& pool = m_pool[templateName];
  while (!pool.empty()) {
    auto item = pool.back();
    pool.pop_back();
    if (Object::IsNull(item)) continue;
    item->SetActive(true);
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
  item->SetActive(true);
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
  m_shown.erase(it);
  if (Object::IsNull(item)) return;
  item->SetActive(false);
  auto name = m_templateOf.find(item.get());
  if (name != m_templateOf.end()) m_pool[name->second].push_back(item);
}

void RecyclingListView::Place(int index, GameObject& item) {
  auto rect = RectOf(item);
  if (!rect) return;
  if (index < static_cast<int>(m_heights.size())) m_heights[index] = rect->GetSizeDelta().y;
  rect->SetAnchorMin({0, 1});
  rect->SetAnchorMax({0, 1});
  rect->SetPivot({0, 1});
  rect->SetAnchoredPosition({0, -TopOf(index)});
}

void RecyclingListView::UpdateShown() {
  if (m_updating || !content || Object::IsNull(content)) return;
  m_updating = true;
  const float offset = content->GetAnchoredPosition().y;
  const float view = ViewPortSize();
  float top = 0;
  for (int i = 0; i < m_count; ++i) {
    const float bottom = top + HeightOf(i);
    // An item of no height at the visible edge still counts as shown.
    const bool visible = bottom >= offset && top <= offset + view;
    if (!visible) {
      Recycle(i);
    } else if (!GetShownItemByItemIndex(i)) {
      m_shown.erase(i);
      auto item = onGetItemByIndex ? onGetItemByIndex(*this, i) : nullptr;
      if (item && !Object::IsNull(item)) m_shown[i] = item;
    }
    if (auto item = GetShownItemByItemIndex(i)) Place(i, *item);
    top += HeightOf(i);
  }
  Vector2 size = content->GetSizeDelta();
  content->SetSizeDelta({size.x, top});
  m_updating = false;
}

void RecyclingListView::OnItemSizeChanged(int) {
  UpdateShown();
}

void RecyclingListView::RefreshAllShownItem() {
  std::vector<int> shown;
  for (const auto& [index, item] : m_shown) shown.push_back(index);
  for (int index : shown) Recycle(index);
  UpdateShown();
}

void RecyclingListView::OnDrag(const std::shared_ptr<PointerEventData>& e) {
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
  UpdateShown();
}

}  // namespace host
