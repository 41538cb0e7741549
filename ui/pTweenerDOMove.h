// A delayed relative move of an object's local position, replayed each time the object is
// shown again and whenever scripts ask for it.
#pragma once

#include "host/math/Vector3.h"
#include "host/object/ScriptComponent.h"

class pTweenerDOMove : public host::ScriptComponent {
  HOST_CLASS(pTweenerDOMove, host::ScriptComponent, "pTweenerDOMove")

 public:
  float delayed = 0;
  bool doSign = false;
  host::Vector3 MoveAdd;
  float MoveTime = 0;
  host::Vector3 tran;

  bool IsFirst() const { return isfirst; }

 protected:
  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  void StartRun();
  host::Routine MoveRun();

  bool isfirst = true;
  // A run is waiting out its delay; no second one starts meanwhile.
  bool m_waiting = false;
};
