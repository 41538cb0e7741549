// The base of the UI's components: a behaviour that answers whether it takes part right now.
#pragma once

#include "host/object/Component.h"

namespace host {

class UIBehaviour : public Behaviour {
  HOST_CLASS(UIBehaviour, Behaviour, "HostEngine.EventSystems.UIBehaviour")
  using NotCreatableByName = UIBehaviour;

 public:
  bool IsActive() const { return IsActiveAndEnabled(); }
};

}  // namespace host
