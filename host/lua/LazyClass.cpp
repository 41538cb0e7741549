// The process-wide table of classes declared on first push.
#include "host/lua/LazyClass.h"

#include <mutex>
#include <unordered_map>

namespace host::lua {

namespace {
// Maps a type descriptor to the function that declares its class, keyed by the descriptor's
// address and guarded by one mutex for both storing and lookup.
struct Table {
  std::mutex mutex;
  std::unordered_map<const TypeInfo*, LazyClassFn> fns;
};
Table& TheTable() {
  static Table t;
  return t;
}
}  // namespace

void SetLazyClass(const TypeInfo& type, LazyClassFn declare) {
  Table& t = TheTable();
  std::lock_guard lock(t.mutex);
  // A second call for the same type replaces the earlier function.
  t.fns[&type] = declare;
}

LazyClassFn LazyClassOf(const TypeInfo& type) {
  Table& t = TheTable();
  std::lock_guard lock(t.mutex);
  auto it = t.fns.find(&type);
  return it == t.fns.end() ? nullptr : it->second;
}

}  // namespace host::lua
