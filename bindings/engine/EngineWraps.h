// The engine module's core classes as scripts see them: scene objects, components, transforms,
// the renderers and assets the host keeps, and the static tables of the engine's services. Each
// Register declares one class (or enumeration) in the module the registry has open.
#pragma once

#include "bindings/core/HostScriptTypes.h"
#include "host/content/AssetBundle.h"
#include "host/content/Assets.h"
#include "host/content/BuiltinResources.h"
#include "host/input/Input.h"
#include "host/lua/Registrar.h"
#include "host/lua/TypeInfo.h"
#include "host/lua/Values.h"
#include "host/math/Rect.h"
#include "host/math/VectorInt.h"
#include "host/object/GameObject.h"
#include "host/object/RectTransform.h"
#include "host/object/ScriptComponent.h"
#include "host/object/Time.h"
#include "host/object/Transform.h"
#include "host/physics/Physics.h"
#include "host/render/Camera.h"
#include "host/render/Material.h"
#include "host/render/ParticleSystem.h"
#include "host/render/RenderSettings.h"
#include "host/render/Renderer.h"
#include "host/system/Application.h"
#include "host/system/Log.h"
#include "host/system/Screen.h"
#include "host/ui/Canvas.h"
#include "host/ui/RectTransformUtility.h"

namespace kvlbind {
// The static tables: the host's services are free functions, scripts see them as classes.
struct DebugLog {};
// An empty type that holds nothing: it gives the HOST_LUA_CLASS line for HostEngine.SleepTimeout a
// C++ type to attach the script name to, so it has to be declared before that line.
struct SleepTimeout {};
}  // namespace kvlbind

HOST_LUA_VALUE(host::Rect, "HostEngine.Rect")
HOST_LUA_VALUE(host::Vector2Int, "HostEngine.Vector2Int")
HOST_LUA_VALUE(host::Ray, "HostEngine.Ray")
HOST_LUA_VALUE(host::RaycastHit, "HostEngine.RaycastHit")
HOST_LUA_ENUM(host::Space, "HostEngine.Space")
HOST_LUA_ENUM(host::CameraClearFlags, "HostEngine.CameraClearFlags")
HOST_LUA_ENUM(host::KeyCode, "HostEngine.KeyCode")
HOST_LUA_ENUM(host::RectTransform::Axis, "HostEngine.RectTransform.Axis")
HOST_LUA_CLASS(host::Material, "HostEngine.Material", host::Object)
HOST_LUA_CLASS(host::Shader, "HostEngine.Shader", void)
HOST_LUA_CLASS(host::Sprite, "HostEngine.Sprite", host::Object)
HOST_LUA_CLASS(host::AudioClip, "HostEngine.AudioClip", host::Object)
HOST_LUA_CLASS(host::AssetBundle, "HostEngine.AssetBundle", host::Object)
HOST_LUA_CLASS(host::RectTransformUtility, "HostEngine.RectTransformUtility", void)
HOST_LUA_CLASS(host::BuiltinResources, "HostEngine.Resources", void)
HOST_LUA_CLASS(host::Application, "HostEngine.Application", void)
HOST_LUA_CLASS(host::Physics, "HostEngine.Physics", void)
HOST_LUA_CLASS(host::Time, "HostEngine.Time", void)
HOST_LUA_CLASS(host::Screen, "HostEngine.Screen", void)
HOST_LUA_CLASS(host::Input, "HostEngine.Input", void)
HOST_LUA_CLASS(host::RenderSettings, "HostEngine.RenderSettings", void)
HOST_LUA_CLASS(kvlbind::DebugLog, "HostEngine.Debug", void)
HOST_LUA_CLASS(kvlbind::SleepTimeout, "HostEngine.SleepTimeout", void)

namespace EngineWraps {

// Object lookups, transforms and components (ObjectWraps.cpp, TransformWraps.cpp).
void Component(host::lua::Registrar& r);
// The functions carry the names of the host types they declare. Inside EngineWraps the bare name
// therefore finds the function, and a definition has to write host::Transform to reach the type.
void Transform(host::lua::Registrar& r);
void RectTransform(host::lua::Registrar& r);
void Behaviour(host::lua::Registrar& r);
void ScriptComponent(host::lua::Registrar& r);
void GameObject(host::lua::Registrar& r);
void Space(host::lua::Registrar& r);
// The enumeration is nested in the host's RectTransform and in its script name,
// HostEngine.RectTransform.Axis, but a function cannot be nested that way, so the two words are
// joined here.
void RectTransformAxis(host::lua::Registrar& r);
// Rect and Vector2Int are mapped above with HOST_LUA_VALUE, not HOST_LUA_CLASS: they are plain
// values without a base.
void Rect(host::lua::Registrar& r);
void Vector2Int(host::lua::Registrar& r);

// Rendering, UI roots and assets (RenderWraps.cpp).
void Material(host::lua::Registrar& r);
void Camera(host::lua::Registrar& r);
void CanvasGroup(host::lua::Registrar& r);
void Canvas(host::lua::Registrar& r);
void Renderer(host::lua::Registrar& r);
void SpriteRenderer(host::lua::Registrar& r);
void Shader(host::lua::Registrar& r);
void Texture2D(host::lua::Registrar& r);
void Sprite(host::lua::Registrar& r);
void AudioClip(host::lua::Registrar& r);
void AssetBundle(host::lua::Registrar& r);
void ParticleSystem(host::lua::Registrar& r);
void AsyncOperation(host::lua::Registrar& r);
// Declares an enumeration, although it stands among the classes.
void CameraClearFlags(host::lua::Registrar& r);
void RectTransformUtility(host::lua::Registrar& r);
// Script errors call this type HostEngine.WWWForm, so searching for the C++ name alone misses its
// script side.
void WebForm(host::lua::Registrar& r);
void BuiltinResources(host::lua::Registrar& r);
void RenderSettings(host::lua::Registrar& r);

// The engine's services (SystemWraps.cpp).
void DebugLog(host::lua::Registrar& r);
void Application(host::lua::Registrar& r);
void Physics(host::lua::Registrar& r);
void Time(host::lua::Registrar& r);
void Screen(host::lua::Registrar& r);
// Shares its name with the empty struct in kvlbind; the two namespaces keep the function and the
// type apart.
void SleepTimeout(host::lua::Registrar& r);
void Input(host::lua::Registrar& r);
void KeyCode(host::lua::Registrar& r);

}  // namespace EngineWraps
