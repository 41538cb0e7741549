// Outline material swaps.
#include "maps/tile/MapOutline.h"

#include "host/object/TypeRegistry.h"
#include "host/system/Log.h"
#include "maps/SceneUseList.h"
#include "maps/WorldMapMainScene.h"

namespace {
// Null when no main material is set or when it is of another type.
std::shared_ptr<host::Material> MainMaterial() {
  return std::dynamic_pointer_cast<host::Material>(SceneUseList::pMainMaterial);
}
}  // namespace

// Remembers the common main material as the one to return to, not the material the sprite has now.
// A sprite with a special material therefore comes back from CloseLine with the main one.
void Outline2::OpenLine(const std::shared_ptr<host::Material>& NewMaterial) {
  if (host::Object::IsNull(GetGameObject())) return;
  SetEnabled(true);
  if (!Renderer) Renderer = GetComponent<host::SpriteRenderer>();
  OldMaterial = MainMaterial();
  if (Renderer) Renderer->SetMaterial(NewMaterial);
}

// Relies on an earlier OpenLine, which is what fills OldMaterial.
void Outline2::CloseLine() {
  if (host::Object::IsNull(GetGameObject())) return;
  SetEnabled(false);
  if (!Renderer) Renderer = GetComponent<host::SpriteRenderer>();
  if (Renderer) Renderer->SetMaterial(OldMaterial);
}

namespace KVL {

void Outline1::DeclareFields(host::FieldBuilder<Outline1>& f) {
  f.Field("NewMaterial", &Outline1::NewMaterial).Field("color", &Outline1::color);
  f.Field("eraseRenderer", &Outline1::eraseRenderer)
      .Field("IsFindOutline2", &Outline1::IsFindOutline2);
}

void Outline1::Awake() {
  // OpenLine and CloseLine skip the swap when this finds no renderer.
  Renderer = GetComponent<host::SpriteRenderer>();
  OldMaterial = MainMaterial();
}

void Outline1::OpenLine() {
  // A material set on the component wins. Otherwise the world map scene supplies one, and it is
  // kept for later calls.
  if (!NewMaterial) {
    if (auto scene = WorldMapMainScene::pBuildPackage.lock())
      NewMaterial = std::dynamic_pointer_cast<host::Material>(scene->NewMaterial);
  }
  if (!IsFindOutline2) {
    // Handing on a missing material would leave the sprite without one: it would vanish.
    if (!NewMaterial) {
      host::Log::Warning("Outline1: no outline material for " + GetName());
      return;
    }
    if (Renderer) Renderer->SetMaterial(NewMaterial);
    return;
  }
  // The parts are collected once and then reused, so an Outline2 added below later is not picked
  // up. An empty result is searched for again on the next call.
  if (OutlineList.empty()) {
    if (auto go = GetGameObject()) OutlineList = go->GetComponentsInChildren<Outline2>(true);
  }
  for (auto& o : OutlineList) o->OpenLine(NewMaterial);
}

void Outline1::CloseLine() {
  if (!IsFindOutline2) {
    if (Renderer) Renderer->SetMaterial(OldMaterial);
    return;
  }
  // Only parts collected by OpenLine are closed. Before that the list is empty and nothing
  // happens.
  for (auto& o : OutlineList) o->CloseLine();
}

}  // namespace KVL
