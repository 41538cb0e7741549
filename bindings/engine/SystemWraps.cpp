// The engine's services as static tables: log, application facts, physics ray casts, time,
// screen, sleep setting and input.
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "bindings/engine/EngineWraps.h"
#include "host/lua/ClassBuilder.h"

namespace {
namespace lua = host::lua;
}  // namespace

namespace system_wraps_local {
namespace {
using host::Vector3;
using lua::Form;
using lua::New;

// --- log -----------------------------------------------------------------------------------

// Scripts log any value; its text form is what the engine's log shows.
std::string TextOf(const lua::Any& v) {
  // Each kind of script value gets its own text, and the result is always a string of its own, so
  // the log functions can pass it on without caring where it came from.
  switch (v.GetKind()) {
    case lua::Any::Kind::Nil:
      return "Null";
    case lua::Any::Kind::Boolean:
      return v.AsBool() ? "True" : "False";
    case lua::Any::Kind::Number: {
      char buf[32];
      // Fourteen significant digits hide small rounding noise: 3 prints as "3" and 0.1 + 0.2 as
      // "0.3", while 1e15 turns to "1e+15". The longest finite result, with sign, point and a
      // three-digit exponent, is 21 characters, so 32 bytes leave room for the terminator.
      std::snprintf(buf, sizeof buf, "%.14g", v.AsNumber());
      return buf;
    }
    case lua::Any::Kind::String:
      return v.AsString();
    case lua::Any::Kind::Object:
      // Engine objects show their name and type, so an object named "Door" whose type name is
      // "GameObject" logs as "Door (GameObject)".
      if (auto* o = v.AsObject<host::Object>()) return o->GetName() + " (" + o->TypeName() + ")";
      // Bound objects that do not derive from host::Object have no name to show, so their
      // registered type name stands in.
      return v.ObjectType()->Name();
    case lua::Any::Kind::Other:
      break;
  }
  // Values of the remaining kind end here with a fixed text, so logging them gives a line rather
  // than an error.
  return "(script value)";
}
void LogInfo(const lua::Any& v) {
  host::Log::Info(TextOf(v));
}
void LogWarning(const lua::Any& v) {
  host::Log::Warning(TextOf(v));
}
void LogError(const lua::Any& v) {
  host::Log::Error(TextOf(v));
}

// --- application ---------------------------------------------------------------------------

void QuitNow() {
  host::Application::Quit();
}
void QuitWith(int exitCode) {
  host::Application::Quit(exitCode);
}
std::string Version() {
  return host::Application::Version();
}
std::string Identifier() {
  return host::Application::BundleId();
}
std::string DataPath() {
  return host::Application::DataPath();
}
std::string PersistentDataPath() {
  return host::Application::PersistentDataPath();
}
std::string TemporaryCachePath() {
  return host::Application::TemporaryCachePath();
}
// Scripts see this path under the name streamingAssetsPath, so a search for the native name will
// not find its script uses.
std::string PackagedDataPath() {
  return host::Application::PackagedDataPath();
}

// --- physics -------------------------------------------------------------------------------

bool CastAlong(const host::Ray& ray, host::RaycastHit& hit, float maxDistance) {
  return host::Physics::Raycast(ray, hit, maxDistance);
}
// The form without a distance leaves the range to the host's own Raycast. As in CastAlong, the hit
// is filled through the reference and the bool tells whether anything was struck.
bool Cast(const host::Ray& ray, host::RaycastHit& hit) {
  return host::Physics::Raycast(ray, hit);
}
host::Ray MakeRay(Vector3 origin, Vector3 direction) {
  // Normalizing here lets GetPoint treat its argument as a length. A direction of (0, 0, 5)
  // becomes (0, 0, 1), so from the origin (1, 0, 0) a distance of 3 gives (1, 0, 3) and not (1, 0,
  // 15).
  return {origin, direction.Normalized()};
}
Vector3 RayOrigin(const host::Ray& r) {
  return r.origin;
}
Vector3 RayDirection(const host::Ray& r) {
  return r.direction;
}
Vector3 RayPoint(host::Ray& r, float distance) {
  // The distance is a true length only if the direction has length one, which MakeRay sees to for
  // rays built in scripts. A negative distance gives a point behind the origin.
  return r.origin + r.direction * distance;
}
Vector3 HitPoint(const host::RaycastHit& h) {
  return h.point;
}
float HitDistance(const host::RaycastHit& h) {
  return h.distance;
}
std::shared_ptr<host::Transform> HitTransform(const host::RaycastHit& h) {
  // A hit that names no object, such as one from a cast that struck nothing, gives null instead of
  // dereferencing an empty pointer.
  return h.gameObject ? h.gameObject->GetTransform() : nullptr;
}
// The component is looked up on the hit object at each read, and only a BoxCollider is asked for;
// the hit itself does not store which collider was struck.
std::shared_ptr<host::BoxCollider> HitCollider(const host::RaycastHit& h) {
  return h.gameObject ? h.gameObject->GetComponent<host::BoxCollider>() : nullptr;
}

// --- time and screen -----------------------------------------------------------------------

float ScaledTime() {
  // The cast fixes the type scripts see as float, whatever type the host's clock returns; the two
  // clocks below do the same.
  return static_cast<float>(host::Time::ScaledTime());
}
float UnscaledTime() {
  return static_cast<float>(host::Time::UnscaledTime());
}
float Realtime() {
  return static_cast<float>(host::Time::RealtimeSinceStartup());
}
int FrameCount() {
  return static_cast<int>(host::Time::FrameCount());
}

// --- input ---------------------------------------------------------------------------------

bool KeyHeld(host::KeyCode k) {
  // The host takes key codes as plain integers, while the typed parameter makes scripts pass a
  // KeyCode value. The cast relies on the enumerators having the host's own numbers.
  return host::Input::GetKey(static_cast<int>(k));
}
bool KeyDown(host::KeyCode k) {
  return host::Input::GetKeyDown(static_cast<int>(k));
}
float Axis(std::string_view name) {
  // A view with no data is how nil arrives here. It is refused with an error naming argument 1,
  // since it would otherwise pass as an empty axis name. An actual empty string has data and goes
  // on to the host.
  if (!name.data()) throw lua::ArgError(1, "string", "nil");
  return host::Input::GetAxis(name);
}

}  // namespace
}  // namespace system_wraps_local

namespace EngineWraps {

void DebugLog(lua::Registrar& r) {
  using namespace system_wraps_local;
  r.Class<kvlbind::DebugLog>("Debug")
      .Fn<&LogInfo>("Log")
      .Fn<&LogWarning>("LogWarning")
      .Fn<&LogError>("LogError")
      .End();
}

void Application(lua::Registrar& r) {
  using namespace system_wraps_local;
  using A = host::Application;
  // Only the frame rate and the background setting have setters; the other properties are
  // read-only to scripts. Quit offers one form with an exit code and one without.
  r.Class<A>("Application")
      .Fn("Quit", Form<&QuitNow>, Form<&QuitWith>)
      .StaticProperty<&A::Platform>("platform")
      .StaticProperty<&A::IsEditor>("isEditor")
      .StaticProperty<&Version>("version")
      .StaticProperty<&Identifier>("identifier")
      .StaticProperty<&DataPath>("dataPath")
      .StaticProperty<&PackagedDataPath>("streamingAssetsPath")
      .StaticProperty<&PersistentDataPath>("persistentDataPath")
      .StaticProperty<&TemporaryCachePath>("temporaryCachePath")
      .StaticProperty<&A::NetworkReachability>("internetReachability")
      .StaticProperty<&A::TargetFrameRate, &A::SetTargetFrameRate>("targetFrameRate")
      .StaticProperty<&A::RunInBackground, &A::SetRunInBackground>("runInBackground")
      .End();
}

void Physics(lua::Registrar& r) {
  using namespace system_wraps_local;
  // The ray and its hit are value types of the physics calls; they come with the table.
  r.Class<host::Ray>("Ray")
      .Fn<&RayPoint>("GetPoint")
      .Ctor(lua::NewBy<&MakeRay>)
      .Property<&RayOrigin>("origin")
      .Property<&RayDirection>("direction")
      .End();
  // All four properties are read-only. The transform and collider are worked out from the hit
  // object on each read, so they reflect its state at that moment and not at the time of the cast.
  r.Class<host::RaycastHit>("RaycastHit")
      .Property<&HitPoint>("point")
      .Property<&HitDistance>("distance")
      .Property<&HitTransform>("transform")
      .Property<&HitCollider>("collider")
      .End();
  // The hit is the second parameter in both functions, counted from one, which is what OutAt<2>
  // says. The maximum distance comes after it, so the same index serves both forms.
  r.Class<host::Physics>("Physics")
      .Fn("Raycast", Form<&Cast, lua::OutAt<2>>, Form<&CastAlong, lua::OutAt<2>>)
      .End();
}

void Time(lua::Registrar& r) {
  using namespace system_wraps_local;
  using T = host::Time;
  // Just the fixed step and the time scale can be set. The time readings and the frame count go
  // through the wrappers above for their casts, while the step lengths are bound directly.
  r.Class<T>("Time")
      .StaticProperty<&T::DeltaTime>("deltaTime")
      .StaticProperty<&T::UnscaledDeltaTime>("unscaledDeltaTime")
      .StaticProperty<&T::FixedDeltaTime, &T::SetFixedDeltaTime>("fixedDeltaTime")
      .StaticProperty<&T::TimeScale, &T::SetTimeScale>("timeScale")
      .StaticProperty<&ScaledTime>("time")
      .StaticProperty<&UnscaledTime>("unscaledTime")
      .StaticProperty<&Realtime>("realtimeSinceStartup")
      .StaticProperty<&FrameCount>("frameCount")
      .End();
}

void Screen(lua::Registrar& r) {
  using namespace system_wraps_local;
  using S = host::Screen;
  // The sleep timeout appears in the Screen table for scripts, but Application holds it, so native
  // code that changes it there affects what scripts read here.
  r.Class<S>("Screen")
      .Fn<&S::SetResolution>()
      .StaticProperty<&S::Width>("width")
      .StaticProperty<&S::Height>("height")
      .StaticProperty<&host::Application::SleepTimeout, &host::Application::SetSleepTimeout>(
          "sleepTimeout")
      .End();
}

void SleepTimeout(lua::Registrar& r) {
  using namespace system_wraps_local;
  // These constants are the host's special values for the sleep timeout, meant to be assigned to
  // Screen.sleepTimeout.
  r.Class<kvlbind::SleepTimeout>("SleepTimeout")
      .Const("NeverSleep", host::Application::kNeverSleep)
      .Const("SystemSetting", host::Application::kSystemSleepSetting)
      .End();
}

void Input(lua::Registrar& r) {
  using namespace system_wraps_local;
  using I = host::Input;
  // The mouse functions bind straight to the host, while the key and axis functions go through
  // wrappers that add the enum cast and the nil check.
  r.Class<I>("Input")
      .Fn<&I::GetMouseButton>()
      .Fn<&I::GetMouseButtonDown>()
      .Fn<&I::GetMouseButtonUp>()
      .Fn<&KeyHeld>("GetKey")
      .Fn<&KeyDown>("GetKeyDown")
      .Fn<&Axis>("GetAxis")
      .StaticProperty<&I::mousePosition>("mousePosition")
      .End();
}

void KeyCode(lua::Registrar& r) {
  using namespace system_wraps_local;
  using K = host::KeyCode;
  // The builder is kept in a variable because the values are added in a loop and not in one
  // chained call.
  auto e = r.Enum<K>("KeyCode");
  // This table decides which keys scripts can name. A key the host knows but that has no row here
  // has no entry in the script enumeration, so supporting another key means adding a row.
  const std::pair<const char*, K> keys[] = {
      {"None", K::None},
      {"Backspace", K::Backspace},
      {"Tab", K::Tab},
      {"Return", K::Return},
      {"Escape", K::Escape},
      {"Space", K::Space},
      {"Alpha0", K::Alpha0},
      {"Alpha1", K::Alpha1},
      {"Alpha2", K::Alpha2},
      {"Alpha3", K::Alpha3},
      {"Alpha4", K::Alpha4},
      {"Alpha5", K::Alpha5},
      {"Alpha6", K::Alpha6},
      {"Alpha7", K::Alpha7},
      {"Alpha8", K::Alpha8},
      {"Alpha9", K::Alpha9},
      {"A", K::A},
      {"D", K::D},
      {"S", K::S},
      {"W", K::W},
      {"UpArrow", K::UpArrow},
      {"DownArrow", K::DownArrow},
      {"RightArrow", K::RightArrow},
      {"LeftArrow", K::LeftArrow},
      {"Mouse0", K::Mouse0},
      {"Mouse1", K::Mouse1},
      {"Mouse2", K::Mouse2},
  };
  for (const auto& [name, k] : keys) e.Value(name, k);
  // The enumeration is closed only after the loop, once every row has been added.
  e.End();
}

}  // namespace EngineWraps
