// Connects the update window, the update machine and the text service to the root object,
// the built-in resources and the application's facts.
#pragma once

class VersionInfo;

namespace KVL {

// Points the update window and machine at the root object's facts, the SDK and the stored
// language choice, and installs the root object's update-window hook. Idempotent.
void InstallUpdateServices();

// GameMain.VERSION: the record of the version file for the running start sequence.
VersionInfo& CurrentVersionInfo();

}  // namespace KVL
