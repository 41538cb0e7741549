// Replayable colour and position tweens.
#include "ui/TweenerImageColorMove.h"

#include "host/object/Transform.h"
#include "host/tween/TransformTweens.h"
#include "host/ui/UiTweens.h"

namespace {
// The first play builds the tween, later plays replay it; values changed in between are
// not picked up. A tween killed from outside is built anew.
template <class Make>
void PlayKept(host::TweenPtr& tweener, Make make) {
  if (!tweener || !tweener->IsActive()) {
    tweener = make();
    tweener->SetAutoKill(false);
  } else {
    tweener->Restart(true);
  }
  tweener->Play();
}
}  // namespace

void TweenerImageColorMove::Play() {
  if (!image) image = GetComponent<host::Image>();
  if (!image) return;
  image->color = orcolor;
  PlayKept(tweener, [this] {
    auto t = host::DOColor(image, endcolor, colorduration);
    t->SetDelay(colordelay).SetEase(colorease);
    return t;
  });
}

void TweenerImagePosMove::Play() {
  auto tr = GetTransform();
  if (!tr) return;
  tr->SetLocalPosition(orpos);
  PlayKept(tweener, [this, tr] {
    auto t = host::DOLocalMove(tr, endpos, posduration);
    t->SetDelay(posdelay).SetEase(posease);
    return t;
  });
}
