// A vertical scroll list that makes only the items it shows, from named templates, and puts
// the items that scroll out of view back into one pool per template.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/ui/RecyclingListItem.h"
#include "host/ui/ScrollRect.h"

namespace host {

class RecyclingListView : public ScrollRect {
  HOST_CLASS(RecyclingListView, ScrollRect, "HostEngine.UI.RecyclingListView")

 public:
  // Templates of the items, found by object name.
  std::vector<std::shared_ptr<GameObject>> mItemPrefabList;
  // Gives the item for an index, made with NewListViewItem; null leaves the index empty.
  std::function<std::shared_ptr<GameObject>(RecyclingListView&, int)> onGetItemByIndex;
  // Drag notices, after the list has moved.
  std::function<void()> onDragging;
  std::function<void()> onEndDrag;
  // A click listener inside one of this list's items was clicked.
  std::function<void(RecyclingListView&, const std::shared_ptr<RecyclingListItem>&)> onItemClicked;

  // Above this the per-index bookkeeping would be an allocation a caller could not mean.
  static constexpr int kMaxItemCount = 1 << 20;
  // Sets the number of items and shows those in view afresh, from the top when resetPos is set.
  // A count above kMaxItemCount is logged and cut to it.
  void SetListItemCount(int itemCount, bool resetPos = true);
  int ItemTotalCount() const { return m_count; }
  // An item from the template of that name: a pooled one when there is one. Null (and a
  // warning) for a name no template has. The object carries a RecyclingListItem that names this
  // list and the template.
  std::shared_ptr<GameObject> NewListViewItem(const std::string& templateName);
  // The item shown for index, null when that index is not in view.
  std::shared_ptr<GameObject> GetShownItemByItemIndex(int index) const;
  // The shown items in index order.
  std::vector<std::shared_ptr<RecyclingListItem>> ShownItems() const;
  // Scrolls so that the item's top sits offset below the viewport's top, as far as the list
  // reaches, and shows the items then in view.
  void MovePanelToItemIndex(int index, float offset = 0);
  int ShownItemCount() const { return static_cast<int>(m_shown.size()); }
  // Height of the viewport.
  float ViewPortSize() const;
  // The item's bottom edge measured from the viewport's top edge, upwards positive.
  float ItemBottomInViewPort(const GameObject& item) const;
  // Reads the item's height again and lays the list out anew.
  void OnItemSizeChanged(int index);
  // Asks the provider again for every shown item.
  void RefreshAllShownItem();

  // Called by the click listeners of this list's items.
  void NotifyItemClicked(const std::shared_ptr<RecyclingListItem>& item);

  void OnDrag(const std::shared_ptr<PointerEventData>& e) override;
  void OnEndDrag(const std::shared_ptr<PointerEventData>& e) override;

  static void DeclareFields(FieldBuilder<RecyclingListView>& f);

 protected:
  void LateUpdate() override;

 private:
  float HeightOf(int index) const;
  float TopOf(int index) const;
  // Hides what left the view, asks for what entered it and places every shown item.
  void UpdateShown();
  void Recycle(int index);
  void Place(int index, GameObject& item);

  int m_count = 0;
  std::vector<float> m_heights;  // 0: not known yet, the first template's height stands in
  std::map<int, std::shared_ptr<GameObject>> m_shown;
  std::map<const GameObject*, std::string> m_templateOf;
  std::map<std::string, std::vector<std::shared_ptr<GameObject>>> m_pool;
  bool m_updating = false;
};

}  // namespace host
