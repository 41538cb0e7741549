// The script types of the network objects handed to scripts: packets and web-request results.
#pragma once

#include "host/lua/TypeInfo.h"
#include "net/Packet.h"
#include "net/WebRequestComponent.h"

HOST_LUA_CLASS(QuarnFramework::Network::Packet, "QuarnFramework.Network.Packet", void)
HOST_LUA_CLASS(HostQuarnFramework::Runtime::WebRequestSuccessEventArgs,
               "HostQuarnFramework.Runtime.WebRequestSuccessEventArgs", void)
HOST_LUA_CLASS(HostQuarnFramework::Runtime::WebRequestFailureEventArgs,
               "HostQuarnFramework.Runtime.WebRequestFailureEventArgs", void)
