// The item a recycling list shows: the list that made it, the template it came from, the index it
// shows, and a few fields scripts keep their own data in; and the click listener that reports a
// click on an item.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "host/object/ScriptComponent.h"
#include "host/ui/EventHandlers.h"

namespace host {

class RecyclingListView;

class RecyclingListItem : public ScriptComponent {
  HOST_CLASS(RecyclingListItem, ScriptComponent, "HostEngine.UI.RecyclingListItem")

 public:
  // -1 while the item is pooled or not yet placed.
  int ItemIndex() const { return m_index; }
  const std::string& TemplateName() const { return m_template; }
  // Null when the list is gone or the item was not made by a list.
  std::shared_ptr<RecyclingListView> ParentListView() const { return m_owner.lock(); }

  int itemId = 0;
  int userIntData1 = 0;
  int userIntData2 = 0;
  std::string userStringData;

  static void DeclareFields(FieldBuilder<RecyclingListItem>& f);

 private:
  friend class RecyclingListView;
  int m_index = -1;
  std::string m_template;
  std::weak_ptr<RecyclingListView> m_owner;
};

// Sits on an item (or a part of one) and reports each click with the item it belongs to, both to
// its own handler and to the list that shows the item.
class RecyclingListClickListener : public ScriptComponent, public IPointerClickHandler {
  HOST_CLASS(RecyclingListClickListener, ScriptComponent,
             "HostEngine.UI.RecyclingListClickListener")

 public:
  using ClickHandler =
      std::function<void(const std::shared_ptr<RecyclingListItem>&, const PointerEventDataPtr&)>;
  ClickHandler onClick;

  // The item on this object or the nearest one above it; null outside any item.
  std::shared_ptr<RecyclingListItem> OwnerItem() const;
  void OnPointerClick(const PointerEventDataPtr& e) override;
};

}  // namespace host
