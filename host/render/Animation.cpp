/*
 * Plays animation as numbers: a state's time, weight and enabled flag are the result, and no pose
 * is computed. Play, CrossFade and Blend prepare the states; Advance then moves them on, called
 * from an engine hook that lives between OnEnable and OnDisable. The enabled flag alone decides
 * what counts as playing, so queued names wait until no state on any layer has it. The animator is
 * separate and keeps only parameters, a state name and a time that moves when a script asks.
 */
#include "host/render/Animation.h"

#include <algorithm>
#include <cmath>

#include "host/object/Engine.h"
#include "host/object/Transform.h"
#include "host/object/TypeRegistry.h"

namespace host {

float AnimationState::GetNormalizedTime() const {
  float len = GetLength();
  return len > 0 ? time / len : 0;
}

void AnimationState::SetNormalizedTime(float t) {
  // Half of a 4 second clip sets 2 seconds; a clip of no length puts the time at 0.
  if (std::isfinite(t)) time = t * GetLength();
}

void Animation::Awake() {
  // A state already added under the clip's name is kept, with its settings.
  if (clip && !Find(clip->GetName())) AddClip(clip, clip->GetName());
}

void Animation::AddClip(const std::shared_ptr<AnimationClip>& c, const std::string& name) {
  if (Object::IsNull(c)) return;
  // Clearing the name first keeps names unique, which Find depends on. It also drops queued
  // entries of that name, so replacing a clip takes it out of the queue.
  RemoveClip(name);
  auto state = std::make_shared<AnimationState>(name, c);
  // The clip's own mode wins over the player's. The choice is copied now, so changing the player's
  // mode later does not reach this state.
  state->wrapMode = c->wrapMode != WrapMode::Default ? c->wrapMode : wrapMode;
  m_states.push_back(std::move(state));
}

void Animation::RemoveClip(const std::string& name) {
  std::erase_if(m_states, [&](const auto& s) { return s->GetName() == name; });
  std::erase(m_queued, name);
}

std::shared_ptr<AnimationState> Animation::Find(std::string_view name) const {
  for (const auto& s : m_states)
    if (s->GetName() == name) return s;
  return nullptr;
}

std::shared_ptr<AnimationState> Animation::GetState(std::string_view name) const {
  return Find(name);
}

std::shared_ptr<AnimationState> Animation::DefaultState() const {
  if (Object::IsNull(clip)) return nullptr;
  // Matched by clip and not by name, so the default clip is found under whatever name it was
  // added.
  for (const auto& s : m_states)
    if (s->GetClip() == clip) return s;
  return nullptr;
}

std::vector<std::string> Animation::StateNames() const {
  std::vector<std::string> out;
  out.reserve(m_states.size());
  for (const auto& s : m_states) out.push_back(s->GetName());
  return out;
}

void Animation::StopOthers(const AnimationState& keep, PlayMode mode) {
  for (const auto& s : m_states) {
    if (s.get() == &keep) continue;
    if (mode == PlayMode::StopAll || s->layer == keep.layer) {
      s->enabled = false;
      s->weight = 0;
      s->time = 0;
      // A fade left pending would carry on as soon as the state was enabled again.
      s->m_fading = false;
    }
  }
}

bool Animation::Play(std::string_view name, PlayMode mode) {
  auto s = name.empty() ? DefaultState() : Find(name);
  if (!s) return false;
  StopOthers(*s, mode);
  s->enabled = true;
  s->weight = 1;
  s->time = 0;
  s->m_fading = false;
  return true;
}

void Animation::FadeTo(AnimationState& s, float target, float fadeLength, bool stopAtZero) {
  // Switching at once also keeps the rate below from dividing by zero.
  if (!std::isfinite(fadeLength) || fadeLength <= 0) {
    s.m_fading = false;
    s.weight = target;
    if (stopAtZero && target <= 0) {
      s.enabled = false;
      s.time = 0;
    }
    return;
  }
  s.m_fading = true;
  s.m_stopAtZero = stopAtZero;
  s.m_fadeTo = target;
  // The rate comes from the distance left, so the fade takes fadeLength from any starting weight:
  // 0.25 to 1 in 0.3 seconds is 2.5 per second. The floor keeps the rate above zero when the
  // weight is already there.
  s.m_fadeRate = std::max(std::abs(target - s.weight), 1e-6f) / fadeLength;
}

void Animation::CrossFade(std::string_view name, float fadeLength, PlayMode mode) {
  auto s = Find(name);
  if (!s) return;
  for (const auto& other : m_states) {
    if (other == s || !other->enabled) continue;
    if (mode == PlayMode::StopAll || other->layer == s->layer) FadeTo(*other, 0, fadeLength, true);
  }
  // A state that is already playing keeps its time, so fading to it again does not jump back to
  // the start.
  if (!s->enabled) {
    s->enabled = true;
    s->time = 0;
  }
  FadeTo(*s, 1, fadeLength, false);
}

void Animation::Blend(std::string_view name, float targetWeight, float fadeLength) {
  auto s = Find(name);
  if (!s || !std::isfinite(targetWeight)) return;
  s->enabled = true;
  FadeTo(*s, targetWeight, fadeLength, false);
}

void Animation::Advance(float deltaTime) {
  if (!std::isfinite(deltaTime) || deltaTime < 0) return;
  for (const auto& s : m_states) {
    if (!s->enabled) continue;
    if (s->m_fading) {
      float step = s->m_fadeRate * deltaTime;
      // When this step covers what is left, the weight lands exactly on the target and cannot
      // swing past it.
      if (std::abs(s->m_fadeTo - s->weight) <= step) {
        s->weight = s->m_fadeTo;
        s->m_fading = false;
        // A state that has faded out ends here, before its time moves. Fades begun by Blend leave
        // the state enabled even at weight 0.
        if (s->m_stopAtZero && s->weight <= 0) {
          s->enabled = false;
          s->time = 0;
          continue;
        }
      } else {
        s->weight += s->weight < s->m_fadeTo ? step : -step;
      }
    }
    // A speed that is not finite counts as 0, so it cannot spoil the time for good.
    float speed = std::isfinite(s->speed) ? s->speed : 0;
    s->time += deltaTime * speed;
    float len = s->GetLength();
    bool once = s->wrapMode == WrapMode::Default || s->wrapMode == WrapMode::Once;
    // A clip of no length never reaches an end: its state stays enabled, and holds back the queue,
    // until something stops it. Loop and PingPong states let their time run on past the length.
    if (len > 0 && s->time >= len) {
      if (once) {
        s->enabled = false;
        s->weight = 0;
        s->time = 0;
        s->m_fading = false;
      } else if (s->wrapMode == WrapMode::ClampForever) {
        s->time = len;
      }
    }
  }
  // Checked after all states have moved, so a clip that ends in this frame hands over in the same
  // call. The new state starts at time 0 and first moves in the next Advance.
  if (!m_queued.empty() && !IsPlaying()) {
    // Play takes a view of the name, so the string is moved out of the queue's reach before its
    // entry is erased.
    std::string next = m_queued.front();
    m_queued.erase(m_queued.begin());
    Play(next, PlayMode::StopSameLayer);
  }
}

void Animation::OnEnable() {
  Engine* e = Engine::Current();
  if (!e) return;
  m_engine = e;
  // Each enabling gets a flag of its own, so a hook left over from an earlier one stays off.
  m_hookLive = std::make_shared<bool>(true);
  // A weak pointer keeps the hook from holding the player alive; the lock inside then keeps it
  // alive for the length of one Advance.
  std::weak_ptr<Object> self = weak_from_this();
  m_hook = e->AddHook(FramePhase::Tween, "animation", [self, live = m_hookLive, e] {
    auto keep = self.lock();
    if (!*live || !keep || keep->IsDestroyed()) return;
    static_cast<Animation*>(keep.get())->Advance(e->GetDeltaTime());
  });
}

void Animation::OnDisable() {
  // Cleared before the removal, so a hook that stays behind does nothing.
  if (m_hookLive) *m_hookLive = false;
  // An engine that is no longer current may be on its way out; its hook only sees the flag.
  if (m_engine && m_engine == Engine::Current()) m_engine->RemoveHook(m_hook);
  m_engine = nullptr;
  m_hookLive.reset();
}

std::shared_ptr<AnimationState> Animation::PlayQueued(std::string_view name, QueueMode queue) {
  auto s = Find(name);
  if (!s) return nullptr;
  // With nothing playing there is nothing to wait for, so the state starts now. PlayNow stops only
  // states on the same layer and leaves the queue as it is.
  if (queue == QueueMode::PlayNow || !IsPlaying()) {
    Play(name, PlayMode::StopSameLayer);
  } else {
    // Only the name is queued; the state is looked up again when its turn comes.
    m_queued.emplace_back(name);
  }
  return s;
}

void Animation::Stop() {
  for (const auto& s : m_states) {
    s->enabled = false;
    s->weight = 0;
    s->time = 0;
    s->m_fading = false;
  }
  m_queued.clear();
}

void Animation::Stop(std::string_view name) {
  if (auto s = Find(name)) {
    s->enabled = false;
    s->weight = 0;
    s->time = 0;
    s->m_fading = false;
  }
}

void Animation::Rewind(std::string_view name) {
  if (auto s = Find(name)) s->time = 0;
}

bool Animation::IsPlaying() const {
  return std::any_of(m_states.begin(), m_states.end(), [](const auto& s) { return s->enabled; });
}

bool Animation::IsPlaying(std::string_view name) const {
  auto s = Find(name);
  return s && s->enabled;
}

float Animator::GetFloat(const std::string& name) const {
  auto it = m_floats.find(name);
  // A parameter that was never set reads as 0, and reading it does not create it.
  return it == m_floats.end() ? 0 : it->second;
}

int32_t Animator::GetInteger(const std::string& name) const {
  auto it = m_ints.find(name);
  return it == m_ints.end() ? 0 : it->second;
}

bool Animator::GetBool(const std::string& name) const {
  auto it = m_bools.find(name);
  return it != m_bools.end() && it->second;
}

void Animator::Play(const std::string& state, float normalizedTime) {
  // Asking for the current state with a negative time lets it keep its place; a different state
  // begins at 0.
  if (state != m_state) m_stateTime = 0;
  m_state = state;
  if (std::isfinite(normalizedTime) && normalizedTime >= 0) m_stateTime = normalizedTime;
}

void Animator::CrossFade(const std::string& state, float duration) {
  (void)duration;  // nothing is blended headless: the target state is current at once
  // The explicit 0 restarts the state even when it is already current.
  Play(state, 0);
}

void Animator::Rebind() {
  m_floats.clear();
  m_ints.clear();
  m_bools.clear();
  m_triggers.clear();
  m_state.clear();
  m_stateTime = 0;
}

Bounds SkinnedMeshRenderer::GetBounds() const {
  const Transform* t = TransformPtr();
  if (!t) return localBounds;
  // Only the centre goes through the transform; the size is carried over unchanged.
  return Bounds(t->TransformPoint(localBounds.center), localBounds.Size());
}

void SkinnedMeshRenderer::DeclareFields(FieldBuilder<SkinnedMeshRenderer>& f) {
  f.Property(
       "quality", [](const SkinnedMeshRenderer& r) { return static_cast<int>(r.quality); },
       [](SkinnedMeshRenderer& r, int v) {
         // A number that is not one of the enum's values, such as 3, is ignored and the old
         // quality stays.
         if (v == 1 || v == 2 || v == 4 || v == 255) r.quality = static_cast<SkinWeights>(v);
       })
      .Field("updateWhenOffscreen", &SkinnedMeshRenderer::updateWhenOffscreen);
}

}  // namespace host
