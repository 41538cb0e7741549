// The script type of the network objects the channel helpers hand to scripts.
#pragma once

#include "host/lua/TypeInfo.h"
#include "net/Packet.h"

HOST_LUA_CLASS(QuarnFramework::Network::Packet, "QuarnFramework.Network.Packet", void)
