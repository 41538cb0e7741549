// The registration of every class this layer declares with HOST_CLASS, compiled once here.
#include "app/GameMain.h"
#include "app/LoginLoading.h"
#include "app/Splash.h"
#include "app/StartupUpdate.h"
#include "host/object/TypeRegistry.h"

HOST_CLASS_DEFINE(KVL::GameMain)
HOST_CLASS_DEFINE(LoginLoading)
HOST_CLASS_DEFINE(KVL::Startup::Splash)
HOST_CLASS_DEFINE(KVL::Startup::Update)
