// The engine module's lights, sounds, colliders, textures, the older web loader, animation,
// skinning and quality settings; the UI's selectables, effects and layout; and the engine types
// opened on first demand. Each Register declares one class (or enumeration) in the module the
// registry has open.
#pragma once

#include "bindings/engine/EngineWraps.h"
#include "host/content/AudioSource.h"
#include "host/lua/Registrar.h"
#include "host/lua/TypeInfo.h"
#include "host/object/Texture.h"
#include "host/physics/Colliders.h"
#include "host/render/Animation.h"
#include "host/render/Light.h"
#include "host/render/Material.h"
#include "host/render/QualitySettings.h"
#include "host/ui/Graphic.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/Selectable.h"
#include "host/ui/UIBehaviour.h"
#include "host/web/WebLoader.h"

HOST_LUA_ENUM(host::LightType, "HostEngine.LightType")
HOST_LUA_ENUM(host::AnimationBlendMode, "HostEngine.AnimationBlendMode")
HOST_LUA_ENUM(host::QueueMode, "HostEngine.QueueMode")
HOST_LUA_ENUM(host::PlayMode, "HostEngine.PlayMode")
HOST_LUA_ENUM(host::WrapMode, "HostEngine.WrapMode")
HOST_LUA_ENUM(host::SkinWeights, "HostEngine.SkinWeights")
HOST_LUA_CLASS(host::WebLoader, "HostEngine.WWW", void)
HOST_LUA_CLASS(host::QualitySettings, "HostEngine.QualitySettings", void)

namespace PlatformWraps {

// Engine module entries.
void Light(host::lua::Registrar& r);
void AudioSource(host::lua::Registrar& r);
void TrackedReference(host::lua::Registrar& r);
void Collider(host::lua::Registrar& r);
void Texture(host::lua::Registrar& r);
void WebLoader(host::lua::Registrar& r);
void Animator(host::lua::Registrar& r);
void SkinnedMeshRenderer(host::lua::Registrar& r);
void QualitySettings(host::lua::Registrar& r);
void LightType(host::lua::Registrar& r);
void AnimationBlendMode(host::lua::Registrar& r);
void QueueMode(host::lua::Registrar& r);
void PlayMode(host::lua::Registrar& r);
void WrapMode(host::lua::Registrar& r);

// UI and event-system entries.
void MaskableGraphic(host::lua::Registrar& r);
void Selectable(host::lua::Registrar& r);
void Scrollbar(host::lua::Registrar& r);
void Shadow(host::lua::Registrar& r);
void LayoutGroup(host::lua::Registrar& r);
void HorizontalLayoutGroup(host::lua::Registrar& r);
void VerticalLayoutGroup(host::lua::Registrar& r);
void GridLayoutGroup(host::lua::Registrar& r);
void LayoutElement(host::lua::Registrar& r);
void UIBehaviour(host::lua::Registrar& r);

// Types opened on first demand.
void MeshCollider(host::lua::Registrar& r);
void SphereCollider(host::lua::Registrar& r);
void CharacterController(host::lua::Registrar& r);
void CapsuleCollider(host::lua::Registrar& r);
void Animation(host::lua::Registrar& r);
void AnimationClip(host::lua::Registrar& r);
void AnimationState(host::lua::Registrar& r);
void SkinWeights(host::lua::Registrar& r);
void RenderTexture(host::lua::Registrar& r);
void Rigidbody(host::lua::Registrar& r);

}  // namespace PlatformWraps
