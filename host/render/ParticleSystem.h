// Particle emitters as state: only the emission rate is kept, nothing is simulated.
#pragma once

#include "host/object/Component.h"

namespace host {

class ParticleSystem final : public Component {
  HOST_CLASS(ParticleSystem, Component, "HostEngine.ParticleSystem")

 public:
  struct EmissionModule {
    // Particles per second when the rate is a constant curve.
    float rateOverTime = 10;
  };
  EmissionModule emission;
};

}  // namespace host
