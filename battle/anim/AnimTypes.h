// Registers the frame players, unit animation sets and small effect components by name.
#pragma once

// Once per process; later calls do nothing. The host's render and UI types come first.
void RegisterAnimTypes();
