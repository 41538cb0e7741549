// Animation as state: the component player with its clips and per-clip states, the state-machine
// animator with its parameters. Nothing is sampled headless; what plays, where and how is kept
// for scripts to read and steer, and the player moves its states' times and weights on with the
// frames.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/math/Bounds.h"
#include "host/object/Component.h"
#include "host/render/Renderer.h"

namespace host {

class Engine;

enum class AnimationBlendMode { Blend = 0, Additive = 1 };
enum class QueueMode { CompleteOthers = 0, PlayNow = 2 };
enum class PlayMode { StopSameLayer = 0, StopAll = 4 };
enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };
// Bones that may move one vertex of a skinned mesh.
enum class SkinWeights { OneBone = 1, TwoBones = 2, FourBones = 4, Unlimited = 255 };

// An object the engine hands out and tracks, compared by identity.
class TrackedReference : public Object {
  HOST_CLASS(TrackedReference, Object, "HostEngine.TrackedReference")

 public:
  using Object::Object;
};

class AnimationClip : public Object {
  HOST_CLASS(AnimationClip, Object, "HostEngine.AnimationClip")

 public:
  explicit AnimationClip(std::string name = "New Animation", float length = 0)
      : Object(std::move(name)), length(length < 0 ? 0 : length) {}
  float length;  // seconds
  float frameRate = 60;
  WrapMode wrapMode = WrapMode::Default;
  bool legacy = true;
  Bounds localBounds;
};

// One clip's playback inside an animation player.
class AnimationState final : public TrackedReference {
  HOST_CLASS(AnimationState, TrackedReference, "HostEngine.AnimationState")

 public:
  AnimationState(std::string name, std::shared_ptr<AnimationClip> clip)
      : TrackedReference(std::move(name)), m_clip(std::move(clip)) {}
  bool enabled = false;
  float weight = 0;
  float time = 0;
  float speed = 1;
  int32_t layer = 0;
  WrapMode wrapMode = WrapMode::Default;
  AnimationBlendMode blendMode = AnimationBlendMode::Blend;
  const std::shared_ptr<AnimationClip>& GetClip() const { return m_clip; }
  float GetLength() const { return m_clip ? m_clip->length : 0; }
  // Time as a fraction of the clip's length; 0 for a clip of no length.
  float GetNormalizedTime() const;
  void SetNormalizedTime(float t);

 private:
  friend class Animation;
  std::shared_ptr<AnimationClip> m_clip;
  // A weight on its way to m_fadeTo, by m_fadeRate per second; a state fading to 0 stops
  // there when m_stopAtZero.
  bool m_fading = false;
  bool m_stopAtZero = false;
  float m_fadeTo = 0;
  float m_fadeRate = 0;
};

// The component animation player: named states over its clips, played, blended and queued.
class Animation final : public Behaviour {
  HOST_CLASS(Animation, Behaviour, "HostEngine.Animation")

 public:
  std::shared_ptr<AnimationClip> clip;  // the default clip
  bool playAutomatically = true;
  WrapMode wrapMode = WrapMode::Default;

  // A clip under a name; an existing state of that name is replaced. A null clip is refused.
  void AddClip(const std::shared_ptr<AnimationClip>& c, const std::string& name);
  void RemoveClip(const std::string& name);
  int32_t GetClipCount() const { return static_cast<int32_t>(m_states.size()); }
  // Null for a name without a clip.
  std::shared_ptr<AnimationState> GetState(std::string_view name) const;
  // Plays the named state from the start, stopping the others as mode says; false when there
  // is no such state. The empty name plays the default clip.
  bool Play(std::string_view name = {}, PlayMode mode = PlayMode::StopSameLayer);
  // Fades the state in to weight 1 over fadeLength seconds and the others (as mode says) out,
  // each stopping when it reaches 0. A fade length <= 0 or not finite switches at once.
  void CrossFade(std::string_view name, PlayMode mode = PlayMode::StopSameLayer) {
    CrossFade(name, kDefaultFade, mode);
  }
  void CrossFade(std::string_view name, float fadeLength, PlayMode mode);
  // Moves the state's weight to targetWeight over fadeLength seconds, leaving the others.
  void Blend(std::string_view name, float targetWeight, float fadeLength = kDefaultFade);
  // One frame of playback: times move by deltaTime times each state's speed, a state that
  // plays once stops at its end (clamping ones hold there), fading weights move on, and the
  // next queued state starts once nothing plays. The engine calls it every frame while the
  // player is enabled.
  void Advance(float deltaTime);
  static constexpr float kDefaultFade = 0.3f;
  // Plays after the others finish (kept in order), or now; the state that will play.
  std::shared_ptr<AnimationState> PlayQueued(std::string_view name, QueueMode queue);
  void Stop();
  void Stop(std::string_view name);
  void Rewind(std::string_view name);
  bool IsPlaying() const;
  bool IsPlaying(std::string_view name) const;
  // Names waiting to play, oldest first.
  const std::vector<std::string>& Queued() const { return m_queued; }
  // State names in the order the clips were added.
  std::vector<std::string> StateNames() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static void FadeTo(AnimationState& s, float target, float fadeLength, bool stopAtZero);
  std::shared_ptr<AnimationState> Find(std::string_view name) const;
  std::shared_ptr<AnimationState> DefaultState() const;
  void StopOthers(const AnimationState& keep, PlayMode mode);
  std::vector<std::shared_ptr<AnimationState>> m_states;
  std::vector<std::string> m_queued;
  // The frame hook while enabled; the flag outlives a hook its engine could not remove.
  Engine* m_engine = nullptr;
  uint64_t m_hook = 0;
  std::shared_ptr<bool> m_hookLive;
};

// The state-machine animator: named parameters and the state scripts asked for last.
class Animator final : public Behaviour {
  HOST_CLASS(Animator, Behaviour, "HostEngine.Animator")

 public:
  float speed = 1;
  bool applyRootMotion = false;

  void SetFloat(const std::string& name, float v) { m_floats[name] = v; }
  float GetFloat(const std::string& name) const;
  void SetInteger(const std::string& name, int32_t v) { m_ints[name] = v; }
  int32_t GetInteger(const std::string& name) const;
  void SetBool(const std::string& name, bool v) { m_bools[name] = v; }
  bool GetBool(const std::string& name) const;
  void SetTrigger(const std::string& name) { m_triggers[name] = true; }
  void ResetTrigger(const std::string& name) { m_triggers.erase(name); }
  // Whether a trigger is set and not yet consumed or reset.
  bool IsTriggerSet(const std::string& name) const { return m_triggers.count(name) != 0; }
  // The state to play, at a normalised time (negative: from where it is).
  void Play(const std::string& state, float normalizedTime = -1);
  void CrossFade(const std::string& state, float duration);
  const std::string& GetCurrentState() const { return m_state; }
  float GetCurrentNormalizedTime() const { return m_stateTime; }
  // Parameters and state back to their defaults, as after loading.
  void Rebind();

 private:
  std::map<std::string, float, std::less<>> m_floats;
  std::map<std::string, int32_t, std::less<>> m_ints;
  std::map<std::string, bool, std::less<>> m_bools;
  std::map<std::string, bool, std::less<>> m_triggers;
  std::string m_state;
  float m_stateTime = 0;
};

// A renderer whose mesh follows bones: kept as its quality and bounds.
class SkinnedMeshRenderer final : public Renderer {
  HOST_CLASS(SkinnedMeshRenderer, Renderer, "HostEngine.SkinnedMeshRenderer")

 public:
  SkinWeights quality = SkinWeights::FourBones;
  bool updateWhenOffscreen = false;
  // The mesh's box around its root bone, before the transform.
  Bounds localBounds;
  Bounds GetBounds() const override;
  static void DeclareFields(FieldBuilder<SkinnedMeshRenderer>& f);
};

}  // namespace host
