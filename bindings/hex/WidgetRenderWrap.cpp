// Script surface of the two hex map widget renderers (mountains and trees, lakes).
#include "bindings/engine/EngineWraps.h"
#include "bindings/hex/HexBindTypes.h"
#include "bindings/hex/HexOpaqueTypes.h"
#include "bindings/hex/HexWraps.h"
#include "host/lua/ClassBuilder.h"
#include "host/lua/Containers.h"
#include "host/lua/Errors.h"
#include "host/render/Material.h"
#include "host/render/Mesh.h"

namespace widget_render_wrap_local {
namespace {

using WorldMap::NewMapMain;
using WorldMap::WidgetRenderBase;

// The renderer's own link to the map component, not the component's class-wide one.
template <class R>
std::shared_ptr<NewMapMain> GetMain(R& self) {
  auto p = self.mNewMapMain.lock();
  return host::Object::IsNull(p) ? nullptr : p;
}
template <class R>
void SetMain(R& self, const std::shared_ptr<NewMapMain>& m) {
  self.mNewMapMain = m;
}
template <class R>
void DoUpdate(R& self, int32_t x, int32_t z) {
  self.DoUpdate(static_cast<float>(x), static_cast<float>(z));
}
template <class R>
void DoStart(R& self) {
  self.DoStart();
}
template <class R>
std::string GetName(R& self) {
  return self.load_asset_async_Name;
}
template <class R>
void SetName(R& self, const std::string& n) {
  self.load_asset_async_Name = n;
}
template <class R>
std::shared_ptr<host::GameObject> GetCam(R& self) {
  return self.cam;
}
template <class R>
void SetCam(R& self, const std::shared_ptr<host::GameObject>& c) {
  self.cam = c;
}
template <class R>
host::Bounds GetBounds(R& self) {
  return self.cam_bounds;
}
template <class R>
void SetBounds(R& self, host::Bounds b) {
  self.cam_bounds = b;
}
template <class R>
std::shared_ptr<host::GameObject> GetClone(R& self) {
  return self.Cloneobj;
}
template <class R>
void SetClone(R& self, const std::shared_ptr<host::GameObject>& c) {
  self.Cloneobj = c;
}

// The renderer's own hierarchy, so a handle read twice is the same value; handing one back puts a
// copy in place (nil an empty one), never a tree a build is still writing.
template <class R>
std::shared_ptr<WorldMapBind::WidgetTree> GetTree(R& self) {
  return std::shared_ptr<WorldMapBind::WidgetTree>(self.shared_from_this(), &self.Hierarchy());
}
template <class R>
void SetTree(R& self, const std::shared_ptr<WorldMapBind::WidgetTree>& tree) {
  self.SetHierarchy(tree ? *tree : WorldMapBind::WidgetTree{});
}

// Meshes have no class table: they travel under the engine object and only a mesh is taken back.
host::ObjectPtr GetQuad(WorldMap::WidgetRender& self) {
  return self.quad;
}
void SetQuad(WorldMap::WidgetRender& self, const host::ObjectPtr& o) {
  auto mesh = std::dynamic_pointer_cast<host::Mesh>(o);
  if (o && !mesh) throw host::lua::ScriptError("mesh expected");
  self.quad = mesh;
}

// The array is the component's own: element writes from scripts land in it, and the handle keeps
// the component alive like any reference to its storage.
using Materials = host::lua::Array<std::shared_ptr<host::Material>>;
Materials GetMaterials(WorldMap::WidgetRender& self) {
  auto owner = std::static_pointer_cast<WorldMap::WidgetRender>(self.shared_from_this());
  return Materials(std::shared_ptr<std::vector<std::shared_ptr<host::Material>>>(std::move(owner),
                                                                                 &self.materials));
}
void SetMaterials(WorldMap::WidgetRender& self, const Materials& list) {
  if (list.Data().get() == &self.materials) return;
  self.materials = list ? *list : std::vector<std::shared_ptr<host::Material>>{};
}

}  // namespace
}  // namespace widget_render_wrap_local

void WorldMap_WidgetRender1Wrap::Register(host::lua::Registrar& r) {
  using namespace widget_render_wrap_local;
  using namespace host::lua;
  using R = WorldMap::WidgetRender1;
  r.Class<R>("WidgetRender1")
      .Fn<&DoStart<R>>()
      .Fn<&DoUpdate<R>>()
      .Property<&GetName<R>, &SetName<R>>("load_asset_async_Name")
      .Property<&GetMain<R>, &SetMain<R>>("mNewMapMain")
      .Property<&GetCam<R>, &SetCam<R>>("cam")
      .Property<&GetBounds<R>, &SetBounds<R>>("cam_bounds")
      .Property<&GetTree<R>, &SetTree<R>>("BVHTree")
      .Property<&GetClone<R>, &SetClone<R>>("Cloneobj")
      .End();
}

void WorldMap_WidgetRenderWrap::Register(host::lua::Registrar& r) {
  using namespace widget_render_wrap_local;
  using namespace host::lua;
  using R = WorldMap::WidgetRender;
  r.Class<R>("WidgetRender")
      .Fn<&DoStart<R>>()
      .Fn<&DoUpdate<R>>()
      .Property<&GetName<R>, &SetName<R>>("load_asset_async_Name")
      .Property<&GetMain<R>, &SetMain<R>>("mNewMapMain")
      .Field<&R::MinDepth>()
      .Field<&R::MaxDepth>()
      .Property<&GetQuad, &SetQuad>("quad")
      .Property<&GetMaterials, &SetMaterials>("materials")
      .Property<&GetCam<R>, &SetCam<R>>("cam")
      .Property<&GetBounds<R>, &SetBounds<R>>("cam_bounds")
      .Property<&GetTree<R>, &SetTree<R>>("BVHTree")
      .Property<&GetClone<R>, &SetClone<R>>("Cloneobj")
      .Field<&R::ShowMountainList>()
      .Field<&R::TreeTypelist>()
      .End();
}
