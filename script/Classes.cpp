// The registration of every class this layer declares with HOST_CLASS, compiled once here.
#include "host/object/TypeRegistry.h"
#include "script/LuaComponent.h"
#include "script/LuaLooper.h"
#include "script/UIFormLuaLogic.h"

HOST_CLASS_DEFINE(HostQuarnFramework::Runtime::LuaComponent)
HOST_CLASS_DEFINE(HostQuarnFramework::Runtime::LuaLooper)
HOST_CLASS_DEFINE(KVL::UIFormLuaLogic)
