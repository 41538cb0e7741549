// Cameras, renderers, canvases and the assets they show, as far as the host keeps their state.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bindings/engine/EngineWraps.h"
#include "host/lua/ClassBuilder.h"
#include "host/lua/Errors.h"

namespace {

namespace lua = host::lua;
using host::Color;
using host::Vector2;
using host::Vector3;
using lua::Form;

// --- materials and shaders -----------------------------------------------------------------

void SetFloatById(host::Material& m, int id, float v) {
  m.SetFloat(id, v);
}
void SetFloatByName(host::Material& m, std::string_view name, float v) {
  m.SetFloat(name, v);
}
float GetFloatById(host::Material& m, int id) {
  return m.GetFloat(id);
}
float GetFloatByName(host::Material& m, std::string_view name) {
  // The name is turned into its property id first, so the read goes through the same id-keyed
  // GetFloat that GetFloatById uses.
  return m.GetFloat(host::Shader::PropertyToID(name));
}
Color MaterialColor(host::Material& m) {
  return m.color;
}
void SetMaterialColor(host::Material& m, Color c) {
  m.color = c;
}
// This backs the script constructor of Material, and it is the only constructor registered, so a
// script builds a material from an existing one. The copy is a separate object owned by the
// returned pointer, and its own members, such as color, can then be set without touching the
// source's.
std::shared_ptr<host::Material> CopyMaterial(host::Material& source) {
  return std::make_shared<host::Material>(source);
}
// The id returned here is what the id forms of SetFloat and GetFloat expect. A script can look a
// name up once and reuse the number, which saves the lookup by name on each later call.
int PropertyToID(std::string_view name) {
  return host::Shader::PropertyToID(name);
}

// --- cameras -------------------------------------------------------------------------------

host::Ray ScreenPointToRay(host::Camera& c, Vector3 screen) {
  return host::Physics::ScreenPointToRay(c, screen);
}

// --- renderers -----------------------------------------------------------------------------

std::shared_ptr<host::Material> SharedMaterial(host::Renderer& r) {
  // Hands out the very pointer the renderer holds, not a copy. A change a script makes to this
  // material therefore shows on every renderer that holds the same one.
  return r.sharedMaterial;
}
// Replaces only this renderer's pointer; other renderers keep the material they had. A null
// pointer is stored as it is.
void SetSharedMaterial(host::Renderer& r, std::shared_ptr<host::Material> m) {
  r.sharedMaterial = std::move(m);
}

// --- canvases ------------------------------------------------------------------------------

int CanvasSortingOrder(host::Canvas& c) {
  return c.sortingOrder;
}
void SetCanvasSortingOrder(host::Canvas& c, int order) {
  c.sortingOrder = order;
}
bool OverrideSorting(host::Canvas& c) {
  return c.overrideSorting;
}
void SetOverrideSorting(host::Canvas& c, bool v) {
  c.overrideSorting = v;
}
float CanvasScaleFactor(host::Canvas& c) {
  return c.GetScaleFactor();
}
bool IsRootCanvas(host::Canvas& c) {
  return c.IsRootCanvas();
}
// The mode crosses to scripts as a plain number, so no enumeration has to be declared for it. The
// numbers are the ones SetCanvasRenderMode accepts.
int CanvasRenderMode(host::Canvas& c) {
  return static_cast<int>(c.renderMode);
}
// The three modes are 0 to 2; other numbers are refused rather than stored.
void SetCanvasRenderMode(host::Canvas& c, int mode) {
  // The test comes before the cast and the store, so a refused number leaves the canvas in its old
  // mode: 2 is stored, while 3 or -1 throws. A new host mode needs a higher upper bound here.
  if (mode < 0 || mode > 2) throw lua::ScriptError("render mode 0, 1 or 2 expected");
  c.renderMode = static_cast<host::RenderMode>(mode);
}
std::shared_ptr<host::Camera> CanvasCamera(host::Canvas& c) {
  // A camera that Object::IsNull counts as null reaches the script as a null pointer, even while
  // the canvas still holds a pointer to it. The stored pointer is left alone.
  return host::Object::IsNull(c.worldCamera) ? nullptr : c.worldCamera;
}
// Stores the pointer without the test the getter makes, so null clears the camera, and a camera
// that later becomes null is caught when it is read.
void SetCanvasCamera(host::Canvas& c, const std::shared_ptr<host::Camera>& cam) {
  c.worldCamera = cam;
}

// --- assets --------------------------------------------------------------------------------

std::shared_ptr<host::Texture2D> SpriteTexture(host::Sprite& s) {
  return s.GetTexture();
}
host::ObjectPtr LoadNamed(host::AssetBundle& b, const std::string& name) {
  return b.LoadAsset(name);
}
host::ObjectPtr LoadTyped(host::AssetBundle& b, const std::string& name, lua::TypeRef type) {
  // A type argument that carries no type information falls back to the lookup by name alone, the
  // same call LoadNamed makes. The test must stay first, because the next step dereferences the
  // type.
  if (!type.type) return b.LoadAsset(name);
  // The bundle's type names are the short engine names ("Sprite", "GameObject").
  std::string t = type.type->Name();
  // Searching from the end drops every enclosing module at once. For "HostEngine.Sprite" the dot
  // is at index 10, so substr(11) gives "Sprite"; a name with two dots keeps just the part after
  // the second. A name without a dot is passed whole.
  size_t dot = t.rfind('.');
  return b.LoadAsset(name, dot == std::string::npos ? t : t.substr(dot + 1));
}
lua::Array<std::string> AssetNames(host::AssetBundle& b) {
  return lua::Array<std::string>::Of(b.GetAllAssetNames());
}

bool OperationDone(host::AsyncOperation& o) {
  return o.IsDone();
}
float OperationProgress(host::AsyncOperation& o) {
  return o.Progress();
}

// The rate sits inside the nested emission member, which a single member pointer cannot reach, so
// a getter and setter pair exposes it as one flat property.
float EmissionRate(host::ParticleSystem& p) {
  return p.emission.rateOverTime;
}
void SetEmissionRate(host::ParticleSystem& p, float rate) {
  p.emission.rateOverTime = rate;
}

// Ambient light is one static value with no owning object, so a change through SetAmbient is seen
// by every later reader.
Color Ambient() {
  return host::RenderSettings::ambientLight;
}
void SetAmbient(Color c) {
  host::RenderSettings::ambientLight = c;
}

// --- built-in resources --------------------------------------------------------------------

host::ObjectPtr LoadResource(const std::string& name) {
  host::BuiltinResources* res = host::BuiltinResources::Current();
  // With no current resource set the load yields null instead of an error, so a script has to be
  // ready for a null result.
  return res ? res->Load(name) : nullptr;
}
host::ObjectPtr LoadResourceOf(const std::string& name, lua::TypeRef type) {
  host::BuiltinResources* res = host::BuiltinResources::Current();
  if (!res) return nullptr;
  // Without type information this does the same as LoadResource; otherwise the type name is cut
  // after its last dot, just as LoadTyped does for bundles. Keep the two in step if the naming of
  // types changes.
  if (!type.type) return res->Load(name);
  std::string t = type.type->Name();
  size_t dot = t.rfind('.');
  return res->Load(name, dot == std::string::npos ? t : t.substr(dot + 1));
}

// Both strings are taken by value and moved on, so the form receives them without a further copy.
void AddFormField(host::WebForm& f, std::string name, std::string value) {
  f.AddField(std::move(name), std::move(value));
}

}  // namespace

namespace EngineWraps {

void Material(lua::Registrar& r) {
  using M = host::Material;
  // SetFloat and GetFloat each put two forms under one script name, told apart by whether the
  // first argument is a number or a string.
  r.Class<M>("Material")
      .Fn("SetFloat", Form<&SetFloatById>, Form<&SetFloatByName>)
      .Fn("GetFloat", Form<&GetFloatById>, Form<&GetFloatByName>)
      .Fn<&M::EnableKeyword>()
      .Fn<&M::DisableKeyword>()
      .Fn<&M::IsKeywordEnabled>()
      .Ctor(lua::NewBy<&CopyMaterial>)
      .Property<&MaterialColor, &SetMaterialColor>("color")
      .Field<&M::mainTexture>("mainTexture")
      .End();
}

void Camera(lua::Registrar& r) {
  using C = host::Camera;
  // The pixel size and the aspect have getters only, while the lens, clipping and culling settings
  // are bound straight to the camera's fields and can be written without a check.
  r.Class<C>("Camera")
      .Fn<&C::WorldToScreenPoint>()
      .Fn<&C::ScreenToWorldPoint>()
      .Fn<&ScreenPointToRay>("ScreenPointToRay")
      .Fn<&C::Render>()
      .Field<&C::fieldOfView>("fieldOfView")
      .Field<&C::orthographic>("orthographic")
      .Field<&C::orthographicSize>("orthographicSize")
      .Field<&C::nearClipPlane>("nearClipPlane")
      .Field<&C::farClipPlane>("farClipPlane")
      .Field<&C::cullingMask>("cullingMask")
      .Field<&C::clearFlags>("clearFlags")
      .Property<&C::PixelWidth>("pixelWidth")
      .Property<&C::PixelHeight>("pixelHeight")
      .Property<&C::GetAspect>("aspect")
      .End();
}

void CanvasGroup(lua::Registrar& r) {
  using G = host::CanvasGroup;
  r.Class<G>("CanvasGroup")
      .Field<&G::alpha>("alpha")
      .Field<&G::interactable>("interactable")
      .Field<&G::blocksRaycasts>("blocksRaycasts")
      .Field<&G::ignoreParentGroups>("ignoreParentGroups")
      .End();
}

void Canvas(lua::Registrar& r) {
  // The properties with one function are read-only to scripts. The render mode must stay a
  // property rather than a field, because its setter holds the range check.
  r.Class<host::Canvas>("Canvas")
      .Property<&CanvasSortingOrder, &SetCanvasSortingOrder>("sortingOrder")
      .Property<&OverrideSorting, &SetOverrideSorting>("overrideSorting")
      .Property<&CanvasScaleFactor>("scaleFactor")
      .Property<&IsRootCanvas>("isRootCanvas")
      .Field<&host::Canvas::sortingLayerName>("sortingLayerName")
      .Property<&CanvasRenderMode, &SetCanvasRenderMode>("renderMode")
      .Property<&CanvasCamera, &SetCanvasCamera>("worldCamera")
      .End();
}

void Renderer(lua::Registrar& r) {
  using R = host::Renderer;
  // The two material properties take different routes: sharedMaterial reads and writes the stored
  // pointer directly, while material goes through the renderer's own GetMaterial and SetMaterial.
  // Swapping them would change which material a script edits.
  r.Class<R>("Renderer")
      .Field<&R::sortingOrder>("sortingOrder")
      .Field<&R::sortingLayerName>("sortingLayerName")
      .Property<&SharedMaterial, &SetSharedMaterial>("sharedMaterial")
      .Property<&R::GetMaterial, &R::SetMaterial>("material")
      .Property<&R::GetBounds>("bounds")
      .End();
}

void SpriteRenderer(lua::Registrar& r) {
  using S = host::SpriteRenderer;
  r.Class<S>("SpriteRenderer")
      .Field<&S::sprite>("sprite")
      .Field<&S::color>("color")
      .Field<&S::flipX>("flipX")
      .Field<&S::flipY>("flipY")
      .Field<&S::size>("size")
      .End();
}

void Shader(lua::Registrar& r) {
  r.Class<host::Shader>("Shader").Fn<&PropertyToID>("PropertyToID").End();
}

void Texture2D(lua::Registrar& r) {
  using T = host::Texture2D;
  r.Class<T>("Texture2D").Property<&T::GetWidth>("width").Property<&T::GetHeight>("height").End();
}

void Sprite(lua::Registrar& r) {
  r.Class<host::Sprite>("Sprite").Property<&SpriteTexture>("texture").End();
}

void AudioClip(lua::Registrar& r) {
  using A = host::AudioClip;
  r.Class<A>("AudioClip")
      .Property<&A::GetLength>("length")
      .Property<&A::GetChannels>("channels")
      .Property<&A::GetFrequency>("frequency")
      .Property<&A::GetSamples>("samples")
      .End();
}

void AssetBundle(lua::Registrar& r) {
  using B = host::AssetBundle;
  // The two LoadAsset forms differ by the extra type argument, so a call with a name alone reaches
  // LoadNamed.
  r.Class<B>("AssetBundle")
      .Fn("LoadAsset", Form<&LoadNamed>, Form<&LoadTyped>)
      .Fn<&B::Contains>()
      .Fn<&AssetNames>("GetAllAssetNames")
      .Fn<&B::Unload>()
      .End();
}

void ParticleSystem(lua::Registrar& r) {
  r.Class<host::ParticleSystem>("ParticleSystem")
      .Property<&EmissionRate, &SetEmissionRate>("emissionRate")
      .End();
}

void AsyncOperation(lua::Registrar& r) {
  r.Class<host::AsyncOperation>("AsyncOperation")
      .Property<&OperationDone>("isDone")
      .Property<&OperationProgress>("progress")
      .End();
}

void CameraClearFlags(lua::Registrar& r) {
  using F = host::CameraClearFlags;
  r.Enum<F>("CameraClearFlags")
      .Value("Skybox", F::Skybox)
      .Value("SolidColor", F::SolidColor)
      .Value("Depth", F::Depth)
      .Value("Nothing", F::Nothing)
      .End();
}

void RectTransformUtility(lua::Registrar& r) {
  using U = host::RectTransformUtility;
  // OutAt counts parameters from one, so 4 marks the fourth parameter of both conversion functions
  // as the out value. The number has to follow if their parameter lists change.
  r.Class<U>("RectTransformUtility")
      .Fn<&U::ScreenPointToWorldPointInRectangle, lua::OutAt<4>>()
      .Fn<&U::ScreenPointToLocalPointInRectangle, lua::OutAt<4>>()
      .Fn<&U::RectangleContainsScreenPoint>()
      .End();
}

void WebForm(lua::Registrar& r) {
  // The constructor takes no arguments; a script creates the form first and then adds its fields
  // one at a time.
  r.Class<host::WebForm>("WWWForm").Fn<&AddFormField>("AddField").Ctor(lua::New<>).End();
}

void BuiltinResources(lua::Registrar& r) {
  r.Class<host::BuiltinResources>("Resources")
      .Fn("Load", Form<&LoadResource>, Form<&LoadResourceOf>)
      .End();
}

void RenderSettings(lua::Registrar& r) {
  // A static property needs no instance, which fits a setting that belongs to the whole renderer.
  r.Class<host::RenderSettings>("RenderSettings")
      .StaticProperty<&Ambient, &SetAmbient>("ambientLight")
      .End();
}

}  // namespace EngineWraps
