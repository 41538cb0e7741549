// Small helpers the window components share: child lookup by path, lenient number parsing
// and an object's own sorting order.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/object/GameObject.h"

namespace ui {

// The child at a relative path ("a/b/c"); null when the root or the child is missing.
std::shared_ptr<host::GameObject> FindChild(const host::GameObject* root, const std::string& path);
// The whole text as a decimal int (surrounding spaces allowed); 0 for anything else.
int ParseIntOrZero(std::string_view text);
// Gives ui a canvas of its own (adding one) that overrides sorting with the given order.
void SetOwnSortingOrder(const std::shared_ptr<host::GameObject>& ui, int order);

}  // namespace ui
