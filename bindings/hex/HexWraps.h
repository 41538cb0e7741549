// The class bindings of the hex map: one Wrap per class, each declaring its class in the module
// the registry has open.
#pragma once

#include "host/lua/Registrar.h"

#define KVL_HEX_WRAP_(N)                           \
  struct N##Wrap {                                 \
    static void Register(host::lua::Registrar& r); \
  };

KVL_HEX_WRAP_(WorldMap_NewMapMain)
KVL_HEX_WRAP_(WorldMap_HexScene)
KVL_HEX_WRAP_(WorldMap_HexCell)
KVL_HEX_WRAP_(WorldMap_HexCell_GridInfo)
KVL_HEX_WRAP_(WorldMap_CubeCoord)
KVL_HEX_WRAP_(WorldMap_WidgetRender)
KVL_HEX_WRAP_(WorldMap_WidgetRender1)

#undef KVL_HEX_WRAP_
