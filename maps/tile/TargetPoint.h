// Marker components of the map scenes: block roots (an editor gizmo only) and monsters that
// face their target.
#pragma once

#include "host/object/ScriptComponent.h"

class TargetPoint : public host::ScriptComponent {
  HOST_CLASS(TargetPoint, host::ScriptComponent, "TargetPoint")
};

class MonsterLookTo : public host::ScriptComponent {
  HOST_CLASS(MonsterLookTo, host::ScriptComponent, "MonsterLookTo")
};
