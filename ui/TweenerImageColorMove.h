// Replayable tweens started by scripts: an image's colour and an object's local position.
#pragma once

#include <memory>

#include "host/math/Color.h"
#include "host/math/Vector3.h"
#include "host/object/ScriptComponent.h"
#include "host/tween/Ease.h"
#include "host/tween/Tween.h"
#include "host/ui/Graphic.h"

class TweenerImageColorMove : public host::ScriptComponent {
  HOST_CLASS(TweenerImageColorMove, host::ScriptComponent, "TweenerImageColorMove")

 public:
  host::Color orcolor = host::Color::White();
  host::Color endcolor = host::Color::White();
  float colorduration = 0;
  float colordelay = 0;
  host::Ease colorease = host::Ease::Unset;
  // Carried for scripts and the editor; playback runs the tween once.
  int loop = 0;
  host::LoopType loopType = host::LoopType::Restart;

  // Sets the start colour and plays the tween from its beginning, delay included.
  void Play();

 private:
  std::shared_ptr<host::Image> image;
  host::TweenPtr tweener;
};

class TweenerImagePosMove : public host::ScriptComponent {
  HOST_CLASS(TweenerImagePosMove, host::ScriptComponent, "TweenerImagePosMove")

 public:
  host::Vector3 orpos;
  host::Vector3 endpos;
  float posduration = 0;
  float posdelay = 0;
  host::Ease posease = host::Ease::Unset;
  int loop = 0;
  host::LoopType loopType = host::LoopType::Restart;

  void Play();

 private:
  host::TweenPtr tweener;
};
