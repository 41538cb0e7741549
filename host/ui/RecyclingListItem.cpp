// Items of a recycling list and the clicks on them.
#include "host/ui/RecyclingListItem.h"

#include "host/object/TypeRegistry.h"
#include "host/ui/RecyclingListView.h"

namespace host {

void RecyclingListItem::DeclareFields(FieldBuilder<RecyclingListItem>& f) {
  f.Field("itemId", &RecyclingListItem::itemId)
      .Field("userIntData1", &RecyclingListItem::userIntData1)
      .Field("userIntData2", &RecyclingListItem::userIntData2)
      .Field("userStringData", &RecyclingListItem::userStringData);
}

std::shared_ptr<RecyclingListItem> RecyclingListClickListener::OwnerItem() const {
  auto go = GetGameObject();
  return go ? go->GetComponentInParent<RecyclingListItem>(true) : nullptr;
}

void RecyclingListClickListener::OnPointerClick(const PointerEventDataPtr& e) {
  auto item = OwnerItem();
  // The handler may destroy the item or the list; both are held for the whole click.
  auto list = item ? item->ParentListView() : nullptr;
  if (onClick) onClick(item, e);
  if (list && !Object::IsNull(list) && item && !Object::IsNull(item)) list->NotifyItemClicked(item);
}

}  // namespace host
