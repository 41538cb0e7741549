// Invocation-list operations behind delegate combine, remove and equality.
#include "host/lua/Delegate.h"

namespace host::lua {

// Builds, trims and compares the invocation lists behind delegates, copying instead of editing so
// that lists already held elsewhere stay unchanged. When an operand is empty or nothing matches,
// an existing list is handed back and shared.
DelegateList CombineDelegates(const DelegateList& a, const DelegateList& b) {
  if (IsEmptyDelegate(a)) return b;
  if (IsEmptyDelegate(b)) return a;
  auto list = std::make_shared<InvocationList>(*a);
  list->entries.insert(list->entries.end(), b->entries.begin(), b->entries.end());
  return list;
}

DelegateList RemoveDelegate(const DelegateList& a, const DelegateList& b) {
  if (IsEmptyDelegate(a) || IsEmptyDelegate(b)) return a;
  const auto& from = a->entries;
  const auto& what = b->entries;
  if (what.size() > from.size()) return a;
  // Searches from the back: with 3 entries and 2 to remove, start begins at 2 and the decrement in
  // the test tries 1, then 0. The size check above keeps the unsigned subtraction from wrapping.
  for (size_t start = from.size() - what.size() + 1; start-- > 0;) {
    bool match = true;
    for (size_t i = 0; i < what.size() && match; ++i) match = from[start + i] == what[i];
    if (!match) continue;
    auto list = std::make_shared<InvocationList>();
    list->entries.insert(list->entries.end(), from.begin(),
                         from.begin() + static_cast<std::ptrdiff_t>(start));
    list->entries.insert(list->entries.end(),
                         from.begin() + static_cast<std::ptrdiff_t>(start + what.size()),
                         from.end());
    if (list->entries.empty()) return nullptr;
    return list;
  }
  return a;
}

// Order counts, and null equals a list without entries.
bool SameDelegate(const DelegateList& a, const DelegateList& b) {
  if (IsEmptyDelegate(a) || IsEmptyDelegate(b)) return IsEmptyDelegate(a) == IsEmptyDelegate(b);
  return a->entries == b->entries;
}

}  // namespace host::lua
