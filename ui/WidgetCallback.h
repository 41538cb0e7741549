// The guarded call of a script callback from inside a widget's event handler or frame step.
#pragma once

#include <string_view>
#include <utility>

#include "host/object/Component.h"

namespace ui {

// A callback's failure is logged so the handler still finishes (restores the item, drops the
// copy); empty callbacks are skipped.
template <class D, class... A>
void Report(const host::Object& where, std::string_view name, const D& d, A&&... args) {
  if (!d) return;
  host::CallGuarded(where, name, [&] { d(std::forward<A>(args)...); });
}

}  // namespace ui
