// The class bindings of the framework, content, update, network and platform classes: one Wrap
// per class, each declaring its class in the module the registry has open.
#pragma once

#include "host/lua/Registrar.h"

// Each name in the list expands to a stateless struct with one static Register function, so
// KVL_WRAP_(HTTP) declares HTTPWrap::Register. Callers can reach a binding through this header
// without including the bound class. Only declarations are made here: the bodies are written in
// source files, as for the three web-request wraps, and a listed name without a body fails to link
// once it is called. The macro is undefined at the end, so it does not leak into including files.
#define KVL_WRAP_(N)                               \
  struct N##Wrap {                                 \
    static void Register(host::lua::Registrar& r); \
  };

// Each entry must be one plain identifier, because Wrap is pasted onto it; namespaces are
// therefore spelled with underscores.
KVL_WRAP_(HTTP)
KVL_WRAP_(MonitorProxy)
KVL_WRAP_(NoticeInfo)
KVL_WRAP_(IRE)
KVL_WRAP_(IRL)
KVL_WRAP_(QuarnFramework_QuarnFrameworkEventArgs)
KVL_WRAP_(QuarnFramework_BaseEventArgs)
KVL_WRAP_(QuarnFramework_Event_QuarnEventArgs)
KVL_WRAP_(QuarnFramework_Network_Packet)
KVL_WRAP_(KVL_Network_GameNetworkChannelHelper)
KVL_WRAP_(KVL_Network_LobbyNetworkChannelHelper)
KVL_WRAP_(KVL_Network_PacketHeader)
KVL_WRAP_(KVL_Network_PacketBody)
KVL_WRAP_(KVL_Network_PacketHandler)
KVL_WRAP_(HostQuarnFramework_Runtime_NetworkComponent)
KVL_WRAP_(KVL_Network_WebRequestCompProxy)
KVL_WRAP_(HostQuarnFramework_Runtime_WebRequestSuccessEventArgs)
KVL_WRAP_(HostQuarnFramework_Runtime_WebRequestFailureEventArgs)
KVL_WRAP_(SDKProxy)
KVL_WRAP_(KVL_Proxy_IStaticClear)
KVL_WRAP_(KVL_Proxy_RechargeManCompProxy)
KVL_WRAP_(RL)
KVL_WRAP_(ABM)
KVL_WRAP_(RM)
KVL_WRAP_(RStack)
KVL_WRAP_(RFrame)
KVL_WRAP_(VersionInfo)
KVL_WRAP_(AppUpdater)
KVL_WRAP_(KVL_Proxy_SceneCompProxy)
KVL_WRAP_(KVL_Proxy_ResManCompProxy)
KVL_WRAP_(KVL_Proxy_PreManCompProxy)
KVL_WRAP_(KVL_Proxy_SoundManCompProxy)
KVL_WRAP_(KVL_Proxy_LocalizationManCompProxy)
KVL_WRAP_(HostQuarnFramework_Runtime_QuarnFrameworkComponent)
KVL_WRAP_(HostQuarnFramework_Runtime_SettingComponent)
KVL_WRAP_(HostQuarnFramework_Runtime_EntityComponent)
KVL_WRAP_(HostQuarnFramework_Runtime_UIForm)
KVL_WRAP_(HostQuarnFramework_Runtime_UIFormLogic)
KVL_WRAP_(HostQuarnFramework_Runtime_LuaComponent)
KVL_WRAP_(KVL_UIFormLuaLogic)
KVL_WRAP_(KVL_GameMain)
KVL_WRAP_(HostQuarnFramework_Runtime_UIComponent)
KVL_WRAP_(HostQuarnFramework_Runtime_ResourceComponent)
KVL_WRAP_(PublicFunction)

#undef KVL_WRAP_
