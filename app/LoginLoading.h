// The login loading bar: scripts count the login steps and the bar's slider follows them, a
// little per frame, telling the loading script when the end is near and when it is full.
#pragma once

#include <memory>

#include "host/object/ScriptComponent.h"
#include "host/ui/Slider.h"

class LoginLoading : public host::ScriptComponent {
  HOST_CLASS(LoginLoading, host::ScriptComponent, "LoginLoading")

 public:
  // Back to no steps and an empty bar.
  void InitData();

  float bStart = 0;  // total steps
  float bEnd = 0;    // steps done

  float Target() const { return mianfloat; }
  bool NearEndSent() const { return hasload; }

 protected:
  void Start() override;
  void Update() override;

 private:
  void FindSlider();
  // A failing script call is logged: the bar keeps going.
  static void Notify(const char* func);

  std::shared_ptr<host::Slider> mSlider;
  float mianfloat = 0;
  bool hasload = false;
};
