// The registration of every class this layer declares with HOST_CLASS, compiled once here.
#include "host/object/TypeRegistry.h"
#include "host/render/Animation.h"
#include "host/render/Blur.h"
#include "host/render/Camera.h"
#include "host/render/Light.h"
#include "host/render/Material.h"
#include "host/render/Mesh.h"
#include "host/render/MeshFilter.h"
#include "host/render/ParticleSystem.h"
#include "host/render/Renderer.h"
#include "host/render/TrailRenderer.h"

// A class newly given HOST_CLASS in this layer needs its header included above and a line here,
// with its namespace spelled out because these lines stand outside it. RegisterRenderTypes has an
// empty body and does not make up for a missing line. Material has no line because it overrides
// TypeName itself instead of using HOST_CLASS.
HOST_CLASS_DEFINE(host::Blur)
HOST_CLASS_DEFINE(host::Camera)
HOST_CLASS_DEFINE(host::LineRenderer)
HOST_CLASS_DEFINE(host::Mesh)
HOST_CLASS_DEFINE(host::MeshFilter)
HOST_CLASS_DEFINE(host::MeshRenderer)
HOST_CLASS_DEFINE(host::ParticleSystem)
HOST_CLASS_DEFINE(host::Renderer)
HOST_CLASS_DEFINE(host::SortingGroup)
HOST_CLASS_DEFINE(host::SpriteRenderer)
HOST_CLASS_DEFINE(host::TextMesh)
HOST_CLASS_DEFINE(host::TrailRenderer)
HOST_CLASS_DEFINE(host::Animation)
HOST_CLASS_DEFINE(host::AnimationClip)
HOST_CLASS_DEFINE(host::AnimationState)
HOST_CLASS_DEFINE(host::Animator)
HOST_CLASS_DEFINE(host::Light)
HOST_CLASS_DEFINE(host::RenderTexture)
HOST_CLASS_DEFINE(host::SkinnedMeshRenderer)
HOST_CLASS_DEFINE(host::TrackedReference)
