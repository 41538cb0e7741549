// Endless back-and-forth colour pulses of an image, of an image and its label, or of a text.
#pragma once

#include <memory>

#include "host/math/Color.h"
#include "host/object/ScriptComponent.h"
#include "host/tween/Tween.h"
#include "host/ui/Graphic.h"
#include "host/ui/Text.h"

// Ties a colour pulse to the enabled state of its component. In the two image classes Start looks
// up the targets, each enable builds a new tween in place of the old one, and a disable pauses it
// and resets the colour to white. TweenerTextColor only starts its pulse in Start.
class TweenerImageColor : public host::ScriptComponent {
  HOST_CLASS(TweenerImageColor, host::ScriptComponent, "TweenerImageColor")

 public:
  // Read when a pulse is built; a change shows from the next enable on.
  host::Color toColor = host::Color::White();
  float duration = 0.1f;
  // Null until a pulse has started; each enable replaces the tween, so fetch it again.
  host::TweenPtr Pulse() const { return tweener; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void StartPulse();
  std::shared_ptr<host::Image> spr;
  host::TweenPtr tweener;
};

class TweenerImageColor2 : public host::ScriptComponent {
  HOST_CLASS(TweenerImageColor2, host::ScriptComponent, "TweenerImageColor2")

 public:
  host::Color toColor = host::Color::White();
  float duration = 0.1f;
  host::TweenPtr Pulse() const { return tweener; }
  host::TweenPtr TextPulse() const { return tweener2; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void StartPulses();
  std::shared_ptr<host::Image> spr;
  std::shared_ptr<host::Text> text;
  host::TweenPtr tweener;
  host::TweenPtr tweener2;
};

class TweenerTextColor : public host::ScriptComponent {
  HOST_CLASS(TweenerTextColor, host::ScriptComponent, "TweenerTextColor")

 public:
  host::Color toColor = host::Color::White();
  float duration = 0.1f;

 protected:
  void Start() override;

 private:
  std::shared_ptr<host::Text> text;
};
