// Script names of the engine stand-in's classes that the system's own bindings hand to scripts.
#pragma once

#include "host/lua/TypeInfo.h"
#include "host/object/Component.h"
#include "host/object/GameObject.h"
#include "host/object/ScriptComponent.h"
#include "host/render/Camera.h"
#include "host/scene/AsyncOperation.h"
#include "host/web/WebForm.h"
#include "host/web/WebRequest.h"

HOST_LUA_CLASS(host::AsyncOperation, "HostEngine.AsyncOperation", void)
HOST_LUA_CLASS(host::WebRequest, "HostEngine.Web.WebRequest", void)
HOST_LUA_CLASS(host::WebForm, "HostEngine.WWWForm", void)
