// Registers the battle scene, camera rig, name plate and troop components by name.
#pragma once

// Once per process (with the animation components); later calls do nothing.
void RegisterBattleSceneTypes();
