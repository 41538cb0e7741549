// Trees of the map scenes: a picture from the tree atlas, sized and lifted, for a tree and its
// shadow.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "host/math/Vector2.h"
#include "host/object/ScriptComponent.h"
#include "host/render/Material.h"

class SetTree : public host::ScriptComponent {
  HOST_CLASS(SetTree, host::ScriptComponent, "SetTree")

 public:
  SetTree();

  int32_t NowChoose = 0;
  bool isshadow = false;
  float Scale = 0.5f;
  float Slope = 0.6f;
  host::Vector2 mapMaxLengthandwidthsize{5, 5};
  host::Vector2 mapsize{94.4f, 94.4f};
  // Shared by every tree; created on first use.
  static inline std::unique_ptr<host::MaterialPropertyBlock> block;

  void DoOnValidate();
  static void DeclareFields(host::FieldBuilder<SetTree>& f);

 private:
  int32_t ID_MainTex_ST;
  std::array<host::Vector2, 12> treelist;
};

class SetTreeMain : public host::ScriptComponent {
  HOST_CLASS(SetTreeMain, host::ScriptComponent, "SetTreeMain")

 public:
  std::shared_ptr<SetTree> tree;
  std::shared_ptr<SetTree> treeshadow;
  bool change = false;

  void DoOnValidate();
  static void DeclareFields(host::FieldBuilder<SetTreeMain>& f);

 protected:
  void Awake() override;
};
