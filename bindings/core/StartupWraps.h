// The class bindings of the start path's update data, the login loading bar, the start-up view
// removal and the settings-store utility.
#pragma once

#include "host/lua/Registrar.h"

struct KVL_Startup_UpdateManagerWrap {
  static void Register(host::lua::Registrar& r);
};
struct KVL_UI_UtilityWrap {
  static void Register(host::lua::Registrar& r);
};
struct WriteFileWrap {
  static void Register(host::lua::Registrar& r);
};
struct LoginLoadingWrap {
  static void Register(host::lua::Registrar& r);
};
