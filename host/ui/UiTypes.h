// Registration of the UI component types (and the renderer types they sit beside).
#pragma once

namespace host {

// Registers once; later calls do nothing.
void RegisterUiTypes();

}  // namespace host
