// Window helpers.
#include "ui/WindowSupport.h"

#include <charconv>

#include "host/object/Transform.h"
#include "host/ui/Canvas.h"

namespace ui {

// Finds child objects, reads numbers and sets sorting orders for windows, answering missing or
// malformed input with null, 0 or no action.
std::shared_ptr<host::GameObject> FindChild(const host::GameObject* root, const std::string& path) {
  if (host::Object::IsNull(root)) return nullptr;
  auto t = root->TransformPtr()->Find(path);
  return t ? t->GetGameObject() : nullptr;
}

int ParseIntOrZero(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // from_chars does not accept a leading plus, so "+7" needs it removed to give 7.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int v = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The end pointer must reach the end of the text: "12a" parses as 12 but yields 0. Overflow sets
  // ec and also yields 0.
  if (ec != std::errc() || p != text.data() + text.size() || text.empty()) return 0;
  return v;
}

void SetOwnSortingOrder(const std::shared_ptr<host::GameObject>& ui, int order) {
  if (host::Object::IsNull(ui)) return;
  auto canvas = ui->GetComponent<host::Canvas>();
  if (!canvas) canvas = ui->AddComponent<host::Canvas>();
  // A nested canvas follows its parent's order unless it overrides sorting.
  canvas->overrideSorting = true;
  canvas->sortingOrder = order;
}

}  // namespace ui
