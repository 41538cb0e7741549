// The start-up registration of each script type this layer declares, compiled once here.
#include "bindings/delegates/DelegateTypes.h"
#include "bindings/delegates/EngineDelegateTypes.h"

// Each delegate type gets one HOST_LUA_TYPE_DEFINE here. The nine engine types are written out by
// hand, so a new one needs its own line, whereas rows added to the factory or hook list are picked
// up by the expansions below, which ignore the script name.
HOST_LUA_TYPE_DEFINE(EngineDelegates::CameraCallback)
HOST_LUA_TYPE_DEFINE(EngineDelegates::LowMemoryCallback)
HOST_LUA_TYPE_DEFINE(EngineDelegates::AdvertisingIdentifierCallback)
HOST_LUA_TYPE_DEFINE(EngineDelegates::LogCallback)
HOST_LUA_TYPE_DEFINE(EngineDelegates::SampleReaderCallback)
HOST_LUA_TYPE_DEFINE(EngineDelegates::SamplePositionCallback)
HOST_LUA_TYPE_DEFINE(EngineDelegates::BeforeRenderCallback)
HOST_LUA_TYPE_DEFINE(EngineDelegates::DrivenPropertiesCallback)
HOST_LUA_TYPE_DEFINE(EngineDelegates::InputValidation)

#define KVL_DELEGATE_DEFINE_(D, NAME) HOST_LUA_TYPE_DEFINE(D)
KVL_FACTORY_DELEGATES(KVL_DELEGATE_DEFINE_)
KVL_HOOK_DELEGATES(KVL_DELEGATE_DEFINE_)
#undef KVL_DELEGATE_DEFINE_
