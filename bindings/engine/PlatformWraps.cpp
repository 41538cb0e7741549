// Script surface of the engine's lights, sounds, colliders, textures, older web loader,
// animation, skinning and quality settings, and of the types opened on first demand.
#include "bindings/engine/PlatformWraps.h"

#include <memory>
#include <string>

#include "bindings/engine/EngineWraps.h"
#include "host/lua/ArgObjects.h"
#include "host/lua/ClassBuilder.h"
#include "host/lua/Errors.h"
#include "host/lua/Values.h"

namespace {
namespace lua = host::lua;
}  // namespace

namespace platform_wraps_local {
namespace {
using lua::Form;

// --- sounds --------------------------------------------------------------------------------

void OneShot(host::AudioSource& a, const std::shared_ptr<host::AudioClip>& clip) {
  // Leaves the volume scale to the host's default; the scaled form below passes the script's own.
  a.PlayOneShot(clip);
}
void OneShotScaled(host::AudioSource& a, const std::shared_ptr<host::AudioClip>& clip,
                   float scale) {
  a.PlayOneShot(clip, scale);
}

// --- the older web loader ------------------------------------------------------------------

std::shared_ptr<host::WebLoader> LoadUrl(std::string url) {
  // With a URL alone the loader is built without a form; PostForm is the variant that sends one.
  return std::make_shared<host::WebLoader>(std::move(url));
}
std::shared_ptr<host::WebLoader> PostForm(std::string url,
                                          const std::shared_ptr<host::WebForm>& form) {
  // The form is dereferenced on the next line, so nil has to be refused first. This is a
  // constructor with no object before its arguments: the URL is argument 1 and the form argument
  // 2.
  if (!form) throw lua::ArgError(2, "HostEngine.WWWForm", "nil");
  return std::make_shared<host::WebLoader>(std::move(url), *form);
}
// Hands the response over as a byte array; scripts that want a string read the text property.
lua::Bytes LoaderBytes(const host::WebLoader& w) {
  return lua::Bytes::Of(w.Bytes());
}
int32_t LoaderCode(const host::WebLoader& w) {
  // Narrows the host's response code to the 32-bit integer that scripts receive.
  return static_cast<int32_t>(w.ResponseCode());
}

// --- animator ------------------------------------------------------------------------------

void AnimatorPlay(host::Animator& a, const std::string& state) {
  a.Play(state);
}
void AnimatorPlayOnLayer(host::Animator& a, const std::string& state, int32_t layer) {
  (void)layer;  // one layer headless
  // The layer is accepted so that script calls with two arguments find a form, but it has no
  // effect: Play("Run", 2) does the same as Play("Run").
  a.Play(state);
}
void AnimatorPlayAt(host::Animator& a, const std::string& state, int32_t layer, float t) {
  (void)layer;
  // Only the layer is dropped and the time is kept, so Play("Run", 2, 0.5) becomes Play("Run",
  // 0.5) on the host.
  a.Play(state, t);
}

// --- quality settings ----------------------------------------------------------------------

lua::Array<std::string> QualityNames() {
  return lua::Array<std::string>::Of(host::QualitySettings::Names());
}
void SetLevel(int32_t level) {
  host::QualitySettings::SetQualityLevel(level);
}
// Lets the script decide on apply; the form above leaves it to the host's default.
void SetLevelApplying(int32_t level, bool apply) {
  host::QualitySettings::SetQualityLevel(level, apply);
}

// --- the component animation player --------------------------------------------------------

bool PlayDefault(host::Animation& a) {
  // The host's answer is passed back, so a script can tell whether playback began. The two named
  // forms do the same.
  return a.Play();
}
bool PlayNamed(host::Animation& a, const std::string& name) {
  return a.Play(name);
}
bool PlayNamedMode(host::Animation& a, const std::string& name, host::PlayMode mode) {
  return a.Play(name, mode);
}
// Leaves both the fade length and the play mode to the host's defaults.
void CrossFadeNamed(host::Animation& a, const std::string& name) {
  a.CrossFade(name);
}
void CrossFadeFor(host::Animation& a, const std::string& name, float fadeLength) {
  // The mode is written out here: a script that gives just a length gets StopSameLayer, and one
  // that wants StopAll has to use the form with a mode.
  a.CrossFade(name, fadeLength, host::PlayMode::StopSameLayer);
}
void CrossFadeForMode(host::Animation& a, const std::string& name, float fadeLength,
                      host::PlayMode mode) {
  a.CrossFade(name, fadeLength, mode);
}
// Without a weight the clip is blended towards full weight, so Blend("Walk") equals Blend("Walk",
// 1).
void BlendFull(host::Animation& a, const std::string& name) {
  a.Blend(name, 1);
}
void BlendTo(host::Animation& a, const std::string& name, float weight) {
  a.Blend(name, weight);
}
void BlendOver(host::Animation& a, const std::string& name, float weight, float fadeLength) {
  a.Blend(name, weight, fadeLength);
}
// Without a queue mode the clip waits for the others, as CompleteOthers says. The returned state
// belongs to the queued playback, so a script can adjust it.
std::shared_ptr<host::AnimationState> Queue(host::Animation& a, const std::string& name) {
  return a.PlayQueued(name, host::QueueMode::CompleteOthers);
}
std::shared_ptr<host::AnimationState> QueueAs(host::Animation& a, const std::string& name,
                                              host::QueueMode mode) {
  return a.PlayQueued(name, mode);
}
void StopAll(host::Animation& a) {
  a.Stop();
}
void StopNamed(host::Animation& a, const std::string& name) {
  a.Stop(name);
}
// Backs the isPlaying property, while NamedPlaying backs the IsPlaying method; the two script
// names differ in the case of one letter.
bool AnyPlaying(const host::Animation& a) {
  return a.IsPlaying();
}
bool NamedPlaying(const host::Animation& a, const std::string& name) {
  return a.IsPlaying(name);
}
// Refuses a nil clip before it reaches the player. The animation is argument 1, so the clip is
// reported as argument 2.
void AddNamedClip(host::Animation& a, const std::shared_ptr<host::AnimationClip>& clip,
                  const std::string& name) {
  if (!clip) throw lua::ArgError(2, "HostEngine.AnimationClip", "nil");
  a.AddClip(clip, name);
}
// Bound as get_Item, the name a C# indexer's getter has, so scripts look up a clip's state by name
// through that method.
std::shared_ptr<host::AnimationState> StateOf(host::Animation& a, const std::string& name) {
  return a.GetState(name);
}

}  // namespace
}  // namespace platform_wraps_local

namespace PlatformWraps {

// All members are plain fields, so the light takes whatever value a script assigns, with no setter
// to check or adjust it.
void Light(lua::Registrar& r) {
  using namespace platform_wraps_local;
  using L = host::Light;
  r.Class<L>("Light")
      .Field<&L::type>()
      .Field<&L::color>()
      .Field<&L::intensity>()
      .Field<&L::range>()
      .Field<&L::spotAngle>()
      .Field<&L::shadowStrength>()
      .Field<&L::cullingMask>()
      .End();
}

// Volume and time go through host setters, while the other settable members are written straight
// into the fields. The property isPlaying is read-only: playback changes through Play, Stop, Pause
// and UnPause.
void AudioSource(lua::Registrar& r) {
  using namespace platform_wraps_local;
  using A = host::AudioSource;
  r.Class<A>("AudioSource")
      .Fn<&A::Play>()
      .Fn<&A::Stop>()
      .Fn<&A::Pause>()
      .Fn<&A::UnPause>()
      .Fn("PlayOneShot", Form<&OneShot>, Form<&OneShotScaled>)
      .Field<&A::clip>()
      .Field<&A::loop>()
      .Field<&A::mute>()
      .Field<&A::playOnAwake>()
      .Field<&A::pitch>()
      .Property<&A::GetVolume, &A::SetVolume>("volume")
      .Property<&A::GetTime, &A::SetTime>("time")
      .Property<&A::IsPlaying>("isPlaying")
      .End();
}

// Adds no members; the declaration gives the type a script name of its own.
void TrackedReference(lua::Registrar& r) {
  using namespace platform_wraps_local;
  r.Class<host::TrackedReference>("TrackedReference").End();
}

// The rigidbody and the bounds are asked of the host at each read and cannot be assigned;
// isTrigger is the one writable member.
void Collider(lua::Registrar& r) {
  using namespace platform_wraps_local;
  using C = host::Collider;
  r.Class<C>("Collider")
      .Field<&C::isTrigger>()
      .Property<&C::GetAttachedRigidbody>("attachedRigidbody")
      .Property<&C::GetBounds>("bounds")
      .End();
}

// Width and height are read-only for scripts.
void Texture(lua::Registrar& r) {
  using namespace platform_wraps_local;
  using T = host::Texture;
  r.Class<T>("Texture")
      .Property<&T::GetWidth>("width")
      .Property<&T::GetHeight>("height")
      .Property<&T::GetAnisoLevel, &T::SetAnisoLevel>("anisoLevel")
      .End();
}

void WebLoader(lua::Registrar& r) {
  using namespace platform_wraps_local;
  using W = host::WebLoader;
  r.Class<W>("WWW")
      .Ctor(lua::NewBy<&LoadUrl>, lua::NewBy<&PostForm>)
      .Fn<&W::Dispose>()
      .Property<&W::Url>("url")
      .Property<&W::IsDone>("isDone")
      .Property<&W::Progress>("progress")
      .Property<&W::Error>("error")
      .Property<&W::Text>("text")
      .Property<&LoaderBytes>("bytes")
      .Property<&LoaderCode>("responseCode")
      .End();
}

// The three forms of Play differ in their argument count: the state, then the layer, then the
// time. Parameters are set and read by typed method pairs, not as properties.
void Animator(lua::Registrar& r) {
  using namespace platform_wraps_local;
  using A = host::Animator;
  r.Class<A>("Animator")
      .Fn<&A::SetFloat>()
      .Fn<&A::GetFloat>()
      .Fn<&A::SetInteger>()
      .Fn<&A::GetInteger>()
      .Fn<&A::SetBool>()
      .Fn<&A::GetBool>()
      .Fn<&A::SetTrigger>()
      .Fn<&A::ResetTrigger>()
      .Fn("Play", Form<&AnimatorPlay>, Form<&AnimatorPlayOnLayer>, Form<&AnimatorPlayAt>)
      .Fn<&A::CrossFade>()
      .Fn<&A::Rebind>()
      .Field<&A::speed>()
      .Field<&A::applyRootMotion>()
      .End();
}

void SkinnedMeshRenderer(lua::Registrar& r) {
  using namespace platform_wraps_local;
  using S = host::SkinnedMeshRenderer;
  r.Class<S>("SkinnedMeshRenderer")
      .Field<&S::quality>()
      .Field<&S::updateWhenOffscreen>()
      .Field<&S::localBounds>()
      .End();
}

// Everything here is called on the class without an instance. The level is changed through a
// method with two forms, while the three other settings are static properties that can be
// assigned.
void QualitySettings(lua::Registrar& r) {
  using namespace platform_wraps_local;
  using Q = host::QualitySettings;
  r.Class<Q>("QualitySettings")
      .Fn<&Q::GetQualityLevel>()
      .Fn("SetQualityLevel", Form<&SetLevel>, Form<&SetLevelApplying>)
      .StaticProperty<&QualityNames>("names")
      .StaticProperty<&Q::VSyncCount, &Q::SetVSyncCount>("vSyncCount")
      .StaticProperty<&Q::AntiAliasing, &Q::SetAntiAliasing>("antiAliasing")
      .StaticProperty<&Q::ShadowDistance, &Q::SetShadowDistance>("shadowDistance")
      .End();
}

// The alias E points at the host's enumeration, since the bare name LightType means this function
// here. The strings are what scripts see, so renaming a C++ value does not rename it for them.
void LightType(lua::Registrar& r) {
  using namespace platform_wraps_local;
  using E = host::LightType;
  r.Enum<E>("LightType")
      .Value("Spot", E::Spot)
      .Value("Directional", E::Directional)
      .Value("Point", E::Point)
      .Value("Area", E::Area)
      .End();
}

void AnimationBlendMode(lua::Registrar& r) {
  using namespace platform_wraps_local;
  using E = host::AnimationBlendMode;
  r.Enum<E>("AnimationBlendMode").Value("Blend", E::Blend).Value("Additive", E::Additive).End();
}

void QueueMode(lua::Registrar& r) {
  using namespace platform_wraps_local;
  using E = host::QueueMode;
  r.Enum<E>("QueueMode")
      .Value("CompleteOthers", E::CompleteOthers)
      .Value("PlayNow", E::PlayNow)
      .End();
}

// The same two modes are accepted by the Play and CrossFade forms of Animation.
void PlayMode(lua::Registrar& r) {
  using namespace platform_wraps_local;
  using E = host::PlayMode;
  r.Enum<E>("PlayMode").Value("StopSameLayer", E::StopSameLayer).Value("StopAll", E::StopAll).End();
}

// These values serve the wrapMode fields of Animation, AnimationClip and AnimationState.
void WrapMode(lua::Registrar& r) {
  using namespace platform_wraps_local;
  using E = host::WrapMode;
  r.Enum<E>("WrapMode")
      .Value("Default", E::Default)
      .Value("Once", E::Once)
      .Value("Loop", E::Loop)
      .Value("PingPong", E::PingPong)
      .Value("ClampForever", E::ClampForever)
      .End();
}

// --- opened on first demand ----------------------------------------------------------------

void MeshCollider(lua::Registrar& r) {
  using namespace platform_wraps_local;
  using M = host::MeshCollider;
  // Declares just the mesh collider's own fields; members such as isTrigger are declared by
  // Collider.
  r.Class<M>("MeshCollider").Field<&M::convex>().Field<&M::sharedMesh>().End();
}

void SphereCollider(lua::Registrar& r) {
  using namespace platform_wraps_local;
  using S = host::SphereCollider;
  r.Class<S>("SphereCollider").Field<&S::center>().Field<&S::radius>().End();
}

// The shape and the step limits are plain fields to write, whereas velocity and isGrounded are
// read-only results that scripts read after moving the controller with Move or SimpleMove.
void CharacterController(lua::Registrar& r) {
  using namespace platform_wraps_local;
  using C = host::CharacterController;
  r.Class<C>("CharacterController")
      .Fn<&C::Move>()
      .Fn<&C::SimpleMove>()
      .Field<&C::center>()
      .Field<&C::radius>()
      .Field<&C::height>()
      .Field<&C::slopeLimit>()
      .Field<&C::stepOffset>()
      .Field<&C::skinWidth>()
      .Field<&C::minMoveDistance>()
      .Property<&C::GetVelocity>("velocity")
      .Property<&C::IsGrounded>("isGrounded")
      .End();
}

// Unlike the sphere, the capsule also needs a height and a direction along which it extends.
void CapsuleCollider(lua::Registrar& r) {
  using namespace platform_wraps_local;
  using C = host::CapsuleCollider;
  r.Class<C>("CapsuleCollider")
      .Field<&C::center>()
      .Field<&C::radius>()
      .Field<&C::height>()
      .Field<&C::direction>()
      .End();
}

// The forms of each method are told apart by what follows the animation: nothing, a name, or a
// name with further settings. IsPlaying as a method has a single form that needs a name; to ask
// whether anything plays, scripts read the property isPlaying.
void Animation(lua::Registrar& r) {
  using namespace platform_wraps_local;
  using A = host::Animation;
  r.Class<A>("Animation")
      .Fn("Play", Form<&PlayDefault>, Form<&PlayNamed>, Form<&PlayNamedMode>)
      .Fn("CrossFade", Form<&CrossFadeNamed>, Form<&CrossFadeFor>, Form<&CrossFadeForMode>)
      .Fn("Blend", Form<&BlendFull>, Form<&BlendTo>, Form<&BlendOver>)
      .Fn("PlayQueued", Form<&Queue>, Form<&QueueAs>)
      .Fn("Stop", Form<&StopAll>, Form<&StopNamed>)
      .Fn("IsPlaying", Form<&NamedPlaying>)
      .Fn<&A::Rewind>()
      .Fn<&AddNamedClip>("AddClip")
      .Fn<&A::RemoveClip>()
      .Fn<&A::GetClipCount>()
      .Fn<&StateOf>("get_Item")
      .Field<&A::clip>()
      .Field<&A::playAutomatically>()
      .Field<&A::wrapMode>()
      .Property<&AnyPlaying>("isPlaying")
      .End();
}

// The constructor takes no arguments, so a script makes an empty clip and fills in its fields
// afterwards.
void AnimationClip(lua::Registrar& r) {
  using namespace platform_wraps_local;
  using C = host::AnimationClip;
  r.Class<C>("AnimationClip")
      .Ctor(lua::New<>)
      .Field<&C::length>()
      .Field<&C::frameRate>()
      .Field<&C::wrapMode>()
      .Field<&C::legacy>()
      .Field<&C::localBounds>()
      .End();
}

// Scripts get these objects from get_Item or PlayQueued, as no constructor is declared here.
// Length and clip are read-only; normalizedTime goes through the host's accessors while time is a
// plain field.
void AnimationState(lua::Registrar& r) {
  using namespace platform_wraps_local;
  using S = host::AnimationState;
  r.Class<S>("AnimationState")
      .Field<&S::enabled>()
      .Field<&S::weight>()
      .Field<&S::time>()
      .Field<&S::speed>()
      .Field<&S::layer>()
      .Field<&S::wrapMode>()
      .Field<&S::blendMode>()
      .Property<&S::GetNormalizedTime, &S::SetNormalizedTime>("normalizedTime")
      .Property<&S::GetLength>("length")
      .Property<&S::GetClip>("clip")
      .End();
}

// Names the choices for how many bones may move one vertex.
void SkinWeights(lua::Registrar& r) {
  using namespace platform_wraps_local;
  using E = host::SkinWeights;
  r.Enum<E>("SkinWeights")
      .Value("OneBone", E::OneBone)
      .Value("TwoBones", E::TwoBones)
      .Value("FourBones", E::FourBones)
      .Value("Unlimited", E::Unlimited)
      .End();
}

// The one constructor takes three integers, so the shorter C++ or C# forms have no match here.
// Create, Release and IsCreated let a script manage the texture's storage apart from the object
// itself.
void RenderTexture(lua::Registrar& r) {
  using namespace platform_wraps_local;
  using T = host::RenderTexture;
  r.Class<T>("RenderTexture")
      .Ctor(lua::New<int32_t, int32_t, int32_t>)
      .Fn<&T::Create>()
      .Fn<&T::Release>()
      .Fn<&T::IsCreated>()
      .Field<&T::depth>()
      .Field<&T::format>()
      .End();
}

// Mass passes through the host's setter, but velocity, drag and the other fields are written
// directly. Sleep and WakeUp are methods, and the resulting state is read back with IsSleeping.
void Rigidbody(lua::Registrar& r) {
  using namespace platform_wraps_local;
  using B = host::Rigidbody;
  r.Class<B>("Rigidbody")
      .Fn<&B::AddForce>()
      .Fn<&B::MovePosition>()
      .Fn<&B::Sleep>()
      .Fn<&B::WakeUp>()
      .Fn<&B::IsSleeping>()
      .Field<&B::velocity>()
      .Field<&B::angularVelocity>()
      .Field<&B::drag>()
      .Field<&B::angularDrag>()
      .Field<&B::useGravity>()
      .Field<&B::isKinematic>()
      .Property<&B::GetMass, &B::SetMass>("mass")
      .End();
}

}  // namespace PlatformWraps
