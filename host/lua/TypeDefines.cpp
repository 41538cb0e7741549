// The start-up registration of each script type this layer declares, compiled once here.
#include "host/lua/Arg.h"
#include "host/lua/Hashtable.h"
#include "host/lua/Routines.h"
#include "host/lua/TypeInfo.h"
#include "host/lua/Values.h"

// Creates the descriptors of these types during static initialisation: each line defines a flag
// whose initialiser calls TypeOf for its type, which builds and registers the descriptor unless an
// earlier caller already did. Bases are looked up on first use, so a class may stand above its
// base here. Each type needs exactly one such line in the whole program, as a second definition of
// the flag would clash at link time.
HOST_LUA_TYPE_DEFINE(host::lua::Any)
HOST_LUA_TYPE_DEFINE(host::lua::Function)
HOST_LUA_TYPE_DEFINE(host::lua::Table)
HOST_LUA_TYPE_DEFINE(host::lua::VarArgs)
HOST_LUA_TYPE_DEFINE(HostStd::Collections::Hashtable)
HOST_LUA_TYPE_DEFINE(host::lua::PendingRoutine)
HOST_LUA_TYPE_DEFINE(host::RoutineState)
HOST_LUA_TYPE_DEFINE(host::lua::RootObject)
HOST_LUA_TYPE_DEFINE(host::Object)
HOST_LUA_TYPE_DEFINE(host::Vector2)
HOST_LUA_TYPE_DEFINE(host::Vector3)
HOST_LUA_TYPE_DEFINE(host::Vector4)
HOST_LUA_TYPE_DEFINE(host::Color)
HOST_LUA_TYPE_DEFINE(host::Quaternion)
HOST_LUA_TYPE_DEFINE(host::Bounds)
HOST_LUA_TYPE_DEFINE(host::lua::TypeRef)
HOST_LUA_TYPE_DEFINE(host::lua::NativePointer)
HOST_LUA_TYPE_DEFINE(bool)
HOST_LUA_TYPE_DEFINE(char)
HOST_LUA_TYPE_DEFINE(signed char)
HOST_LUA_TYPE_DEFINE(unsigned char)
HOST_LUA_TYPE_DEFINE(short)
HOST_LUA_TYPE_DEFINE(unsigned short)
HOST_LUA_TYPE_DEFINE(int)
HOST_LUA_TYPE_DEFINE(unsigned int)
HOST_LUA_TYPE_DEFINE(long)
HOST_LUA_TYPE_DEFINE(unsigned long)
HOST_LUA_TYPE_DEFINE(long long)
HOST_LUA_TYPE_DEFINE(unsigned long long)
HOST_LUA_TYPE_DEFINE(float)
HOST_LUA_TYPE_DEFINE(double)
HOST_LUA_TYPE_DEFINE(std::string)
