// The class bindings of the recycling list view package: the list, its items and the click
// listener, declared in the package's sub-module.
#pragma once

#include "host/lua/Registrar.h"

namespace RecycleListWraps {
void ListItem(host::lua::Registrar& r);
void ListView(host::lua::Registrar& r);
void ClickListener(host::lua::Registrar& r);
}  // namespace RecycleListWraps
