// Delayed relative moves.
#include "ui/pTweenerDOMove.h"

#include "host/object/Transform.h"
#include "host/tween/TransformTweens.h"
#include "host/tween/TweenManager.h"

// Moves the object by MoveAdd after an optional delay. Start saves the position in tran, and
// OnEnable goes back to it and replays once a first move has completed.
void pTweenerDOMove::Start() {
  if (auto t = GetTransform()) tran = t->GetLocalPosition();
  StartRun();
}

void pTweenerDOMove::OnEnable() {
  if (isfirst || !HasStarted()) return;
  if (auto t = GetTransform()) t->SetLocalPosition(tran);
  m_waiting = false;  // a deactivation ended any waiting run
  StartRun();
}

void pTweenerDOMove::Update() {
  if (doSign) StartRun();
}

void pTweenerDOMove::StartRun() {
  if (m_waiting) return;
  StartRoutine(MoveRun());
}

host::Routine pTweenerDOMove::MoveRun() {
  if (delayed > 0) {
    m_waiting = true;
    co_await host::WaitForSeconds(delayed);
    m_waiting = false;
  }
  // Cleared only after the delay; until then m_waiting stops Update from starting another run each
  // frame.
  doSign = false;
  auto t = GetTransform();
  if (!t) co_return;
  // Ends a move still in progress where it stands, so two moves do not fight over the position.
  host::TweenManager::Instance().Kill(t.get(), false);
  std::weak_ptr<pTweenerDOMove> weak = SharedAs<pTweenerDOMove>();
  host::DOLocalMove(t, t->GetLocalPosition() + MoveAdd, MoveTime)
      ->SetEase(host::Ease::Linear)
      .OnComplete([weak] {
        if (auto self = weak.lock()) self->isfirst = false;
      });
}
