// Outlines of map sprites: swapping a sprite's material for the outline material and back,
// on this object or on the Outline2 parts below it.
#pragma once

#include <memory>
#include <vector>

#include "host/object/ScriptComponent.h"
#include "host/render/Material.h"
#include "host/render/Renderer.h"

class Outline2 : public host::ScriptComponent {
  HOST_CLASS(Outline2, host::ScriptComponent, "Outline2")

 public:
  std::shared_ptr<host::Material> OldMaterial;
  std::shared_ptr<host::SpriteRenderer> Renderer;

  void OpenLine(const std::shared_ptr<host::Material>& NewMaterial);
  void CloseLine();
};

namespace KVL {

class Outline1 : public host::ScriptComponent {
  HOST_CLASS(Outline1, host::ScriptComponent, "KVL.Outline1")

 public:
  std::shared_ptr<host::SpriteRenderer> Renderer;
  std::shared_ptr<host::Material> OldMaterial;
  std::shared_ptr<host::Material> NewMaterial;
  int32_t color = 0;
  bool eraseRenderer = false;
  bool IsFindOutline2 = false;
  std::vector<std::shared_ptr<Outline2>> OutlineList;

  void OpenLine();
  void CloseLine();

  static void DeclareFields(host::FieldBuilder<Outline1>& f);

 protected:
  void Awake() override;
  void OnEnable() override { OpenLine(); }
  void OnDisable() override { CloseLine(); }
};

}  // namespace KVL
