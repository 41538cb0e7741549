// The engine types left for first demand: their registrations, run by the runtime when a script
// requires one or first receives an object of its type.
#pragma once

#include "host/lua/Registrar.h"

namespace PreloadWraps {
void MeshRenderer(host::lua::Registrar& r);
void BoxCollider(host::lua::Registrar& r);
void TextMesh(host::lua::Registrar& r);
}  // namespace PreloadWraps
