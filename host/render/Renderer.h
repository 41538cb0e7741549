// Renderers as state: sorting, colour and world bounds; the 3D text mesh; sorting groups.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "host/math/Bounds.h"
#include "host/math/Color.h"
#include "host/math/Vector2.h"
#include "host/object/Component.h"
#include "host/render/Material.h"

namespace host {

class Renderer : public Behaviour {
  HOST_CLASS(Renderer, Behaviour, "HostEngine.Renderer")
  // Abstract in meaning: content adds one of the concrete kinds.
  using NotCreatableByName = Renderer;

 public:
  int sortingOrder = 0;
  std::string sortingLayerName = "Default";
  std::shared_ptr<Material> sharedMaterial;
  // The renderer's own material: made from the shared one on first use, as an engine does.
  std::shared_ptr<Material> GetMaterial();
  // Gives the renderer its own material (null clears both).
  void SetMaterial(std::shared_ptr<Material> m) {
    m_ownMaterial = m != nullptr;
    sharedMaterial = std::move(m);
  }
  void SetPropertyBlock(const MaterialPropertyBlock& block) { m_block = block; }
  const MaterialPropertyBlock& GetPropertyBlock() const { return m_block; }
  // World-space box of what the renderer shows.
  virtual Bounds GetBounds() const;
  static void DeclareFields(FieldBuilder<Renderer>& f);

 private:
  bool m_ownMaterial = false;
  MaterialPropertyBlock m_block;
};

class SpriteRenderer final : public Renderer {
  HOST_CLASS(SpriteRenderer, Renderer, "HostEngine.SpriteRenderer")

 public:
  Color color = Color::White();
  std::shared_ptr<Object> sprite;
  // Mirrors the sprite about its vertical (flipX) or horizontal (flipY) axis.
  bool flipX = false;
  bool flipY = false;
  // Drawn size of a sliced or tiled sprite.
  Vector2 size{1, 1};
  static void DeclareFields(FieldBuilder<SpriteRenderer>& f);
};

// Shows the mesh of its object; with a text mesh beside it, the bounds are the text's box.
class MeshRenderer final : public Renderer {
  HOST_CLASS(MeshRenderer, Renderer, "HostEngine.MeshRenderer")

 public:
  Bounds GetBounds() const override;
};

// 3D text: a line box of FontModel advances, characterSize / 10 world units per font unit.
class TextMesh final : public Component {
  HOST_CLASS(TextMesh, Component, "HostEngine.TextMesh")

 public:
  std::string text;
  int fontSize = 0;  // 0: the font's own size, 13
  float characterSize = 1;
  Color color = Color::White();
  // Local size of the text's box before the transform's scale.
  float LocalWidth() const;
  float LocalHeight() const;
  static void DeclareFields(FieldBuilder<TextMesh>& f);
};

class SortingGroup final : public Behaviour {
  HOST_CLASS(SortingGroup, Behaviour, "HostEngine.Rendering.SortingGroup")

 public:
  int sortingOrder = 0;
  std::string sortingLayerName = "Default";
  static void DeclareFields(FieldBuilder<SortingGroup>& f);
};

// Registers the renderer types with the type registry (once; later calls do nothing).
void RegisterRenderTypes();

}  // namespace host
