// Small timed behaviours of scene and window objects: delayed reveal, trail reset and the
// pulsing hint markers.
#include "battle/anim/SmallEffects.h"

#include <vector>

#include "host/object/TypeRegistry.h"
#include "host/tween/TransformTweens.h"
#include "host/tween/TweenManager.h"

// Runs short effects from named steps: Awake registers a step under a name, and Start or OnEnable
// schedules it by that name, once or repeatedly. The two beating markers first pause the tweens
// already on their object, under both the object and its transform as targets, then queue a fresh
// chain of tweens on each beat. The trail reset needs no step and acts directly on enabling.
void PauseTweensOf(const host::GameObject& go) {
  host::TweenManager::Instance().Pause(&go);
  host::TweenManager::Instance().Pause(go.TransformPtr());
}

void Delay::Awake() {
  RegisterStep("Show", [this] { SetTreeActive(true); });
}

// No earlier state is remembered: showing switches on each collected object, whatever it was
// before Start hid it.
void Delay::SetTreeActive(bool active) {
  auto* go = GameObjectPtr();
  if (!go) return;
  std::vector<host::GameObject*> tree;
  go->CollectTree(true, tree);
  // Children first when hiding keeps the root's own state for last, as showing starts with it.
  if (!active) {
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) (*it)->SetActive(false);
  } else {
    for (auto* o : tree) o->SetActive(true);
  }
}

void Delay::Start() {
  SetTreeActive(false);
  Invoke("Show", delayTime);
}

void Delay::DeclareFields(host::FieldBuilder<Delay>& f) {
  f.Field("delayTime", &Delay::delayTime);
}

void TrailDelay::OnEnable() {
  if (!self) self = GetComponent<host::TrailRenderer>();
  if (self) self->Clear();
}

void arrowBeating::Awake() {
  if (auto go = GetGameObject()) {
    obj = go;
    // The rest height is read once, and the legs of each beat are absolute heights from it, so
    // repeated beats do not drift.
    curY = go->TransformPtr()->GetLocalPosition().y;
  }
  RegisterStep("Beat", [this] { Beat(); });
}

void arrowBeating::Start() {
  if (host::Object::IsNull(obj) || !obj->ActiveInHierarchy()) return;
  PauseTweensOf(*obj);
  InvokeRepeating("Beat", 0, 2);
}

void arrowBeating::Beat() {
  if (host::Object::IsNull(obj)) return;
  const auto& tr = obj->GetTransform();
  // Four legs one after the other, on real time so a paused battle keeps its hints alive.
  struct Leg {
    float y, duration;
  };
  const Leg legs[] = {{curY + 3, 0.05f}, {curY, 0.3f}, {curY + 3, 0.3f}, {curY, 0.05f}};
  float delay = 0;
  bool first = true;
  for (const Leg& leg : legs) {
    auto t = host::DOLocalMoveY(tr, leg.y, leg.duration);
    // The delays add up to 0, 0.05, 0.35 and 0.65 s, so a beat ends after 0.7 s and rests until
    // the next one.
    t->SetDelay(delay).SetUpdate(true);
    if (first) t->SetEase(host::Ease::Linear);
    first = false;
    delay += leg.duration;
  }
}

void boxBeating::Awake() {
  if (auto go = GetGameObject()) obj = go;
  RegisterStep("Shake", [this] { Shake(); });
}

void boxBeating::Start() {
  Begin();
}
void boxBeating::OnEnable() {
  Begin();
}
void boxBeating::OnDisable() {
  CancelInvoke("Shake");
}

void boxBeating::Begin() {
  // Start and OnEnable both come here; the IsInvoking test keeps the second call from scheduling a
  // second series.
  if (host::Object::IsNull(obj) || !obj->ActiveInHierarchy() || IsInvoking("Shake")) return;
  PauseTweensOf(*obj);
  InvokeRepeating("Shake", 0, 3);
}

void boxBeating::Shake() {
  if (host::Object::IsNull(obj)) return;
  const auto& tr = obj->GetTransform();
  struct Leg {
    float z, duration;
  };
  // The last leg returns to angle 0 after 0.3 s in all, so the box rests straight between shakes.
  const Leg legs[] = {{10, 0.05f}, {-10, 0.1f}, {10, 0.1f}, {0, 0.05f}};
  float delay = 0;
  bool first = true;
  for (const Leg& leg : legs) {
    auto t = host::DORotate(tr, {0, 0, leg.z}, leg.duration);
    t->SetDelay(delay).SetUpdate(true);
    if (first) t->SetEase(host::Ease::Linear);
    first = false;
    delay += leg.duration;
  }
}
