// Script names of the system's own classes of the framework, content, update, network and
// platform layers that the class bindings declare.
#pragma once

#include "app/NetworkScriptTypes.h"
#include "bindings/core/HostScriptTypes.h"
#include "content/IRL.h"
#include "core/EventArgs.h"
#include "host/lua/TypeInfo.h"
#include "host/scene/AsyncOperation.h"
#include "host/scene/SceneManager.h"
#include "net/HTTP.h"
#include "platform/MonitorProxy.h"
#include "update/NoticeInfo.h"

HOST_LUA_CLASS(host::AsyncOperation, "HostEngine.AsyncOperation", void)
HOST_LUA_ENUM(host::LoadSceneMode, "HostEngine.SceneManagement.LoadSceneMode")

HOST_LUA_CLASS(HTTP, "HTTP", host::Behaviour)
HOST_LUA_CLASS(MonitorProxy, "MonitorProxy", void)
HOST_LUA_CLASS(NoticeInfo, "NoticeInfo", void)
HOST_LUA_CLASS(IRE, "IRE", void)
HOST_LUA_CLASS(IRL, "IRL", void)
HOST_LUA_CLASS(IRL::AssetRequest, "IRL.AssetRequest", void)
HOST_LUA_CLASS(IRL::BundleRequest, "IRL.BundleRequest", void)
HOST_LUA_CLASS(QuarnFramework::QuarnFrameworkEventArgs, "QuarnFramework.QuarnFrameworkEventArgs",
               void)
HOST_LUA_CLASS(QuarnFramework::BaseEventArgs, "QuarnFramework.BaseEventArgs",
               QuarnFramework::QuarnFrameworkEventArgs)
HOST_LUA_CLASS(QuarnFramework::Event::QuarnEventArgs, "QuarnFramework.Event.QuarnEventArgs",
               QuarnFramework::BaseEventArgs)
HOST_LUA_CLASS(QuarnFramework::Network::IPacketHeader, "QuarnFramework.Network.IPacketHeader", void)
HOST_LUA_CLASS(QuarnFramework::Network::IPacketBody, "QuarnFramework.Network.IPacketBody", void)
