// Gives its object the flat ground grid of the hex map as its mesh.
#pragma once

#include "host/object/ScriptComponent.h"

class XX : public host::ScriptComponent {
  HOST_CLASS(XX, host::ScriptComponent, "XX")

 protected:
  void Awake() override;
};
