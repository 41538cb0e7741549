// The two halves of a result card reveal: lift the card out and put it back.
#pragma once

#include <functional>

#include "host/lua/Delegate.h"
#include "host/math/Vector3.h"
#include "host/object/ScriptComponent.h"

class ShowCard : public host::ScriptComponent {
  HOST_CLASS(ShowCard, host::ScriptComponent, "ShowCard")

 public:
  struct luacallbackTag;
  using luacallback = host::lua::Delegate<luacallbackTag, void()>;

  // A place scripts keep for the card; the component never reads it.
  host::Vector3 oriderpos;

  // Enlarges the card, gives it a quarter turn and moves it to the middle in 0.2 s.
  void PlayShowEff(luacallback callback);
  // Back to scale 1 and no turn at place (x, y) in 0.2 s; place's z is not used.
  void PlayShowEffReset(host::Vector3 place, luacallback callback);

  static void DeclareFields(host::FieldBuilder<ShowCard>& f);

 private:
  void Animate(host::Vector3 scale, host::Vector3 angles, host::Vector3 position,
               luacallback callback);
};
