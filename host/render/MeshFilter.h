// The mesh a mesh renderer on the same object draws.
#pragma once

#include <memory>

#include "host/object/Component.h"
#include "host/render/Mesh.h"

namespace host {

class MeshFilter final : public Component {
  HOST_CLASS(MeshFilter, Component, "HostEngine.MeshFilter")

 public:
  std::shared_ptr<Mesh> mesh;

  static void DeclareFields(FieldBuilder<MeshFilter>& f);
};

}  // namespace host
