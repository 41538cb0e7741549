// Registration of the widget and window component types, so templates and scripts can add
// them by name.
#pragma once

namespace ui {

// Registers once (the UI stand-in's types first); later calls do nothing.
void RegisterWidgetTypes();

}  // namespace ui
