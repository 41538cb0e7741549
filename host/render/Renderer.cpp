// Renderer bounds and registration.
#include "host/render/Renderer.h"

#include "host/object/Transform.h"
#include "host/object/TypeRegistry.h"
#include "host/render/Camera.h"
#include "host/render/FontModel.h"
#include "host/render/ParticleSystem.h"

namespace host {
namespace {

// World box of a local box centred on the transform's origin.
Bounds WorldBox(const Transform* t, Vector3 localSize) {
  if (!t) return {};
  Vector3 h = localSize * 0.5f;
  // Starts as an empty box on the first corner, so only real corners can widen it.
  Bounds b(t->TransformPoint({-h.x, -h.y, -h.z}), {0, 0, 0});
  // The three low bits of i choose the signs: 5 is +x, -y, +z. All eight corners are needed
  // because under rotation any of them may be the outermost.
  for (int i = 1; i < 8; ++i)
    b.Encapsulate(
        t->TransformPoint({(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z}));
  return b;
}

}  // namespace

// The base renderer knows no size, so its box is a single point at the transform's position.
Bounds Renderer::GetBounds() const {
  return WorldBox(TransformPtr(), {0, 0, 0});
}

std::shared_ptr<Material> Renderer::GetMaterial() {
  // The first call replaces the shared material with a private copy, or a default one if there was
  // none, so edits through the result do not reach other renderers. Later calls return that same
  // copy.
  if (!m_ownMaterial) {
    sharedMaterial = sharedMaterial ? std::make_shared<Material>(*sharedMaterial)
                                    : std::make_shared<Material>("Default-Material");
    m_ownMaterial = true;
  }
  return sharedMaterial;
}

void Renderer::DeclareFields(FieldBuilder<Renderer>& f) {
  f.Field("sortingOrder", &Renderer::sortingOrder)
      .Field("sortingLayerName", &Renderer::sortingLayerName);
}

void SpriteRenderer::DeclareFields(FieldBuilder<SpriteRenderer>& f) {
  f.Field("color", &SpriteRenderer::color)
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY);
}

Bounds MeshRenderer::GetBounds() const {
  auto tm = GetComponent<TextMesh>();
  // Only a text mesh on the same object gives a size here. Without one the box is a point.
  if (!tm) return Renderer::GetBounds();
  return WorldBox(TransformPtr(), {tm->LocalWidth(), tm->LocalHeight(), 0});
}

float TextMesh::LocalWidth() const {
  // A font size of zero or less means 13. LocalHeight must use the same fallback to stay in
  // proportion.
  float size = fontSize > 0 ? static_cast<float>(fontSize) : 13.0f;
  // At font size 20 and character size 1, "AB" measures 28 and becomes 2.8 local units.
  return FontModel::MaxLineWidth(ToUtf16(text), size) * characterSize * 0.1f;
}

float TextMesh::LocalHeight() const {
  float size = fontSize > 0 ? static_cast<float>(fontSize) : 13.0f;
  // Two lines at font size 20 give 2 * 24 * 0.1 = 4.8 at character size 1. Empty text has no lines
  // and so no height.
  return static_cast<float>(FontModel::LineCount(ToUtf16(text))) * FontModel::LineHeight(size) *
         characterSize * 0.1f;
}

void TextMesh::DeclareFields(FieldBuilder<TextMesh>& f) {
  f.Field("text", &TextMesh::text)
      .Field("fontSize", &TextMesh::fontSize)
      .Field("characterSize", &TextMesh::characterSize)
      .Field("color", &TextMesh::color);
}

void SortingGroup::DeclareFields(FieldBuilder<SortingGroup>& f) {
  f.Field("sortingOrder", &SortingGroup::sortingOrder)
      .Field("sortingLayerName", &SortingGroup::sortingLayerName);
}

void RegisterRenderTypes() {
  // The types declare and register themselves (HOST_CLASS); callers keep this entry point.
}

}  // namespace host
