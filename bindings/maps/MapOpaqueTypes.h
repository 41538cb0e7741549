// Map members whose types have no class of their own: scripts hold them under the root object
// type and hand them back to a member of the same type.
#pragma once

#include <memory>
#include <set>

#include "host/lua/TypeInfo.h"
#include "host/object/GameObject.h"

namespace MapBind {

using ObjectSet = std::set<std::shared_ptr<host::GameObject>>;

// The pool's own set of parked objects, so a handle read twice is the same value; handing one
// back copies its objects in, and nil leaves none.
template <class Pool>
std::shared_ptr<ObjectSet> GetParked(Pool& self) {
  return std::shared_ptr<ObjectSet>(self.shared_from_this(), &self.pSaveMapDataList);
}
template <class Pool>
void SetParked(Pool& self, const std::shared_ptr<ObjectSet>& set) {
  if (!set) {
    self.pSaveMapDataList.clear();
  } else if (set.get() != &self.pSaveMapDataList) {
    self.pSaveMapDataList = *set;
  }
}

}  // namespace MapBind

HOST_LUA_CLASS(MapBind::ObjectSet, "HostStd.Collections.Generic.Set_HostEngine_GameObject", void)
