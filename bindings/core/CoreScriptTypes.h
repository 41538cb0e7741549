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

// Ties C++ classes and enums to the names scripts know them by, each class with the base scripts
// see it under, where void ends the chain: ABM leads to IRL, and IRL to void. The text can differ
// from the C++ name, as with UIGroup, which appears as QuarnFramework.UI.IUIGroup. Includes sit
// between the groups because a type must be declared before its entry, and a nested one such as
// IRL::AssetRequest needs its full outer class. The component list expands one macro per name, so
// BaseComponent becomes HostQuarnFramework.Runtime.BaseComponent on QuarnFrameworkComponent. That
// list macro stays defined for includers, while its helper is undefined again.
HOST_LUA_ENUM(host::LoadSceneMode, "HostEngine.SceneManagement.LoadSceneMode")

HOST_LUA_CLASS(MonitorProxy, "MonitorProxy", void)
HOST_LUA_CLASS(NoticeInfo, "NoticeInfo", void)
HOST_LUA_CLASS(IRE, "IRE", void)
HOST_LUA_CLASS(IRL, "IRL", void)
HOST_LUA_CLASS(IRL::AssetRequest, "IRL.AssetRequest", void)
HOST_LUA_CLASS(IRL::BundleRequest, "IRL.BundleRequest", void)
HOST_LUA_CLASS(QuarnFramework::EventArgsBase, "HostStd.EventArgs", void)
HOST_LUA_CLASS(QuarnFramework::QuarnFrameworkEventArgs, "QuarnFramework.QuarnFrameworkEventArgs",
               QuarnFramework::EventArgsBase)
HOST_LUA_CLASS(QuarnFramework::BaseEventArgs, "QuarnFramework.BaseEventArgs",
               QuarnFramework::QuarnFrameworkEventArgs)
HOST_LUA_CLASS(QuarnFramework::Event::QuarnEventArgs, "QuarnFramework.Event.QuarnEventArgs",
               QuarnFramework::BaseEventArgs)
HOST_LUA_CLASS(QuarnFramework::Network::IPacketHeader, "QuarnFramework.Network.IPacketHeader", void)
HOST_LUA_CLASS(QuarnFramework::Network::IPacketBody, "QuarnFramework.Network.IPacketBody", void)

#include "core/runtime/QuarnFrameworkComponent.h"
#include "net/GameNetworkChannelHelper.h"
#include "net/INetworkChannel.h"
#include "net/LobbyNetworkChannelHelper.h"
#include "net/NetworkComponent.h"
#include "net/PacketBody.h"
#include "net/PacketHandler.h"
#include "net/PacketHeader.h"
#include "net/WebRequestCompProxy.h"

HOST_LUA_CLASS(QuarnFramework::Network::INetworkChannel, "QuarnFramework.Network.INetworkChannel",
               void)
HOST_LUA_CLASS(QuarnFramework::Network::INetworkChannelHelper,
               "QuarnFramework.Network.INetworkChannelHelper", void)
HOST_LUA_CLASS(KVL::Network::PacketHeader, "KVL.Network.PacketHeader",
               QuarnFramework::Network::IPacketHeader)
HOST_LUA_CLASS(KVL::Network::PacketBody, "KVL.Network.PacketBody",
               QuarnFramework::Network::IPacketBody)
HOST_LUA_CLASS(KVL::Network::PacketHandler, "KVL.Network.PacketHandler", void)
HOST_LUA_CLASS(KVL::Network::GameNetworkChannelHelper, "KVL.Network.GameNetworkChannelHelper",
               QuarnFramework::Network::INetworkChannelHelper)
HOST_LUA_CLASS(KVL::Network::LobbyNetworkChannelHelper, "KVL.Network.LobbyNetworkChannelHelper",
               QuarnFramework::Network::INetworkChannelHelper)
HOST_LUA_CLASS(KVL::Network::WebRequestCompProxy, "KVL.Network.WebRequestCompProxy", void)

#include "content/IStaticClear.h"
#include "platform/RechargeManCompProxy.h"
#include "platform/SDKProxy.h"

HOST_LUA_CLASS(KVL::Proxy::IStaticClear, "KVL.Proxy.IStaticClear", void)
HOST_LUA_CLASS(KVL::Proxy::RechargeManCompProxy, "KVL.Proxy.RechargeManCompProxy",
               KVL::Proxy::IStaticClear)
HOST_LUA_CLASS(SDKProxy, "SDKProxy", void)

#include "content/ABM.h"
#include "content/LocalizationManCompProxy.h"
#include "content/PreManCompProxy.h"
#include "content/RL.h"
#include "content/RM.h"
#include "content/RStack.h"
#include "content/ResManCompProxy.h"
#include "content/SceneCompProxy.h"
#include "content/SoundManCompProxy.h"
#include "update/AppUpdater.h"
#include "update/VersionInfo.h"

HOST_LUA_ENUM(RL::Mode, "RL.Mode")
HOST_LUA_CLASS(RL, "RL", void)
HOST_LUA_CLASS(ABM, "ABM", IRL)
HOST_LUA_CLASS(RM, "RM", IRL)
HOST_LUA_CLASS(RStack, "RStack", IRE)
HOST_LUA_CLASS(RFrame, "RFrame", void)
HOST_LUA_CLASS(VersionInfo, "VersionInfo", void)
HOST_LUA_CLASS(AppUpdater, "AppUpdater", host::ScriptComponent)
HOST_LUA_CLASS(KVL::Proxy::SceneCompProxy, "KVL.Proxy.SceneCompProxy", void)
HOST_LUA_CLASS(KVL::Proxy::ResManCompProxy, "KVL.Proxy.ResManCompProxy", void)
HOST_LUA_CLASS(KVL::Proxy::PreManCompProxy, "KVL.Proxy.PreManCompProxy", KVL::Proxy::IStaticClear)
HOST_LUA_CLASS(KVL::Proxy::SoundManCompProxy, "KVL.Proxy.SoundManCompProxy",
               KVL::Proxy::IStaticClear)
HOST_LUA_CLASS(KVL::Proxy::LocalizationManCompProxy, "KVL.Proxy.LocalizationManCompProxy",
               KVL::Proxy::IStaticClear)

#include "core/runtime/SettingComponent.h"
#include "core/runtime/UIForm.h"
#include "host/object/Transform.h"

#include "app/GameMain.h"
#include "core/runtime/BaseComponent.h"
#include "core/runtime/EventComponent.h"
#include "core/runtime/LocalizationComponent.h"
#include "core/runtime/ModuleComponents.h"
#include "core/runtime/ProcedureComponent.h"
#include "core/runtime/ResourceComponent.h"
#include "core/runtime/SoundComponent.h"
#include "core/runtime/UIComponent.h"
#include "core/runtime/UIGroup.h"
#include "net/WebRequestComponent.h"
#include "script/LuaComponent.h"
#include "script/UIFormLuaLogic.h"

// Framework components without a class table of their own: scripts see them under their base.
#define KVL_UNTABLED_COMPONENTS(X) \
  X(BaseComponent)                 \
  X(DebuggerComponent)             \
  X(DownloadComponent)             \
  X(EventComponent)                \
  X(FsmComponent)                  \
  X(LocalizationComponent)         \
  X(ObjectPoolComponent)           \
  X(ProcedureComponent)            \
  X(ResourceComponent)             \
  X(SoundComponent)                \
  X(UIComponent)                   \
  X(WebRequestComponent)           \
  X(LuaComponent)
#define KVL_COMPONENT_TYPE_(C)                                                     \
  HOST_LUA_CLASS(HostQuarnFramework::Runtime::C, "HostQuarnFramework.Runtime." #C, \
                 HostQuarnFramework::Runtime::QuarnFrameworkComponent)
KVL_UNTABLED_COMPONENTS(KVL_COMPONENT_TYPE_)
#undef KVL_COMPONENT_TYPE_

HOST_LUA_CLASS(HostQuarnFramework::Runtime::UIGroup, "QuarnFramework.UI.IUIGroup", void)
// The web-request module's own notices, which the result records fill from.
HOST_LUA_CLASS(QuarnFramework::WebRequest::WebRequestSuccessInfo,
               "QuarnFramework.WebRequest.WebRequestSuccessEventArgs", void)
HOST_LUA_CLASS(QuarnFramework::WebRequest::WebRequestFailureInfo,
               "QuarnFramework.WebRequest.WebRequestFailureEventArgs", void)

#include "core/LoadAssetCallbacks.h"

HOST_LUA_ENUM(QuarnFramework::Resource::ResourceMode, "QuarnFramework.Resource.ResourceMode")
HOST_LUA_CLASS(QuarnFramework::Resource::LoadAssetCallbacks, "QuarnFramework.LoadAssetCallbacks",
               void)

#include "host/object/RectTransform.h"
#include "host/ui/Graphic.h"
#include "host/ui/Text.h"
#include "util/PublicFunction.h"

HOST_LUA_CLASS(KVL::PublicFunction, "PublicFunction", host::ScriptComponent)

#include "platform/WebURLWnd.h"

// Handed to scripts without a class table of its own: it arrives as a script component.

#include "host/system/Application.h"
#include "host/system/Log.h"

// Enumerations scripts receive and hand back; they have no class table.
HOST_LUA_ENUM(host::LogType, "HostEngine.LogType")
HOST_LUA_ENUM(host::SystemLanguage, "HostEngine.SystemLanguage")
