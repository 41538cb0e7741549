// Arrow tweens of the resource-point details window.
#include "maps/tile/UIResourcPointDetailsWnd.h"

#include "host/tween/TransformTweens.h"
#include "host/tween/TweenManager.h"
#include "host/ui/Canvas.h"
#include "host/ui/UiTweens.h"
#include "script/LuaBridge.h"

namespace {
// Animates the window's arrows with tweens: PlayArrow fades one in and bobs it vertically without
// end, while PlayBothSides slides one sideways and tells script when it arrives. Both first go
// through PauseAndHide, which stops running tweens and sets alpha to 0, so a replay starts hidden.
// Fading needs a CanvasGroup and moving needs a RectTransform; an object lacking one skips that
// part.
std::shared_ptr<host::RectTransform> RectOf(const std::shared_ptr<host::GameObject>& obj) {
  return obj ? std::dynamic_pointer_cast<host::RectTransform>(obj->GetTransform()) : nullptr;
}
}  // namespace

// A paused tween never reaches its completion callback, and that is what breaks the LoopMove
// chain. Without this step an old loop would keep moving the same arrow alongside the new one.
void UIResourcPointDetailsWnd::PauseAndHide(const std::shared_ptr<host::GameObject>& obj) {
  if (host::Object::IsNull(obj)) return;
  auto group = obj->GetComponent<host::CanvasGroup>();
  host::TweenManager::Instance().Pause(obj->TransformPtr());
  if (group) {
    host::TweenManager::Instance().Pause(group.get());
    group->alpha = 0;
  }
}

void UIResourcPointDetailsWnd::PlayArrow(const std::shared_ptr<host::GameObject>& obj,
                                         float value) {
  PauseAndHide(obj);
  DoMove(obj, value);
}

void UIResourcPointDetailsWnd::DoMove(const std::shared_ptr<host::GameObject>& obj, float value) {
  if (host::Object::IsNull(obj)) return;
  obj->GetTransform()->SetLocalPosition({0, value, 0});
  // The 0.8 second fade spans one full bob, 0.4 down and 0.4 back.
  if (auto group = obj->GetComponent<host::CanvasGroup>()) host::DOFade(group, 1, 0.8f);
  if (auto rect = RectOf(obj)) LoopMove(rect, value);
}

// With Value 50 the arrow goes to 40, returns to 50 and starts over. Each round is started from a
// tween callback after the previous call has returned, so the stack does not grow. The captures
// are weak, so the loop keeps neither arrow nor window alive and ends at a completion that finds
// one gone.
void UIResourcPointDetailsWnd::LoopMove(const std::shared_ptr<host::RectTransform>& rect1,
                                        float Value) {
  if (host::Object::IsNull(rect1)) return;
  std::weak_ptr<host::RectTransform> weak = rect1;
  std::weak_ptr<UIResourcPointDetailsWnd> self =
      std::static_pointer_cast<UIResourcPointDetailsWnd>(shared_from_this());
  host::DOLocalMoveY(rect1, Value - 10, 0.4f)
      ->SetEase(host::Ease::Linear)
      .SetUpdate(true)
      .OnComplete([weak, self, Value] {
        auto r = weak.lock();
        if (host::Object::IsNull(r)) return;
        host::DOLocalMoveY(r, Value, 0.4f)
            ->SetEase(host::Ease::Linear)
            .OnComplete([weak, self, Value] {
              auto again = weak.lock();
              auto wnd = self.lock();
              if (wnd && !host::Object::IsNull(again)) wnd->LoopMove(again, Value);
            });
      });
}

void UIResourcPointDetailsWnd::PlayBothSides(const std::shared_ptr<host::GameObject>& obj,
                                             float value, float value1) {
  PauseAndHide(obj);
  DoMove1(obj, value, value1);
}

void UIResourcPointDetailsWnd::DoMove1(const std::shared_ptr<host::GameObject>& obj, float value,
                                       float value1) {
  (void)value1;
  auto rect = RectOf(obj);
  // RectOf also returns null for a null obj, so this check covers the use of obj below.
  if (!rect) return;
  // MoveEnd follows the slide's completion, not the fade's, and the slide starts from wherever the
  // arrow currently is.
  host::DOLocalMoveX(rect, value, 0.4f)
      ->SetEase(host::Ease::OutBack)
      .SetUpdate(true)
      .OnComplete([] { LuaBridge::call("UI.ResourcPointDetailsWnd", "MoveEnd"); });
  if (auto group = obj->GetComponent<host::CanvasGroup>()) host::DOFade(group, 1, 0.4f);
}
