// Registration of the map scenes' component types, so scenes and templates can hold them.
#pragma once

namespace KVL {
void RegisterMapTypes();
}
