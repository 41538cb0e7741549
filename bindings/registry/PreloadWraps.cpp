// Script surface of the preloaded engine types the host has.
#include "bindings/registry/PreloadWraps.h"

#include "host/lua/ArgObjects.h"
#include "host/lua/ClassBuilder.h"
#include "host/physics/Physics.h"
#include "host/render/Renderer.h"

namespace PreloadWraps {

// Its members are the renderer's.
void MeshRenderer(host::lua::Registrar& r) {
  r.Class<host::MeshRenderer>("MeshRenderer").End();
}

void BoxCollider(host::lua::Registrar& r) {
  using W = host::BoxCollider;
  r.Class<W>("BoxCollider").Field<&W::center>().Field<&W::size>().Field<&W::isTrigger>().End();
}

void TextMesh(host::lua::Registrar& r) {
  using W = host::TextMesh;
  r.Class<W>("TextMesh")
      .Field<&W::text>()
      .Field<&W::fontSize>()
      .Field<&W::characterSize>()
      .Field<&W::color>()
      .End();
}

}  // namespace PreloadWraps
