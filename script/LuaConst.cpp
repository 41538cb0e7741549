// Script folders derived from the application's data paths at the time they are asked for.
#include "script/LuaConst.h"

#include "host/system/Application.h"

std::string LuaConst::luaDir() {
  return host::Application::DataPath() + "/App/Game/Lua";
}

std::string LuaConst::toluaDir() {
  return host::Application::DataPath() + "/App/Runtime/Lua";
}

std::string LuaConst::luaResDir() {
  return host::Application::PersistentDataPath() + "/" + osDir + "/Lua";
}

std::string LuaConst::zbsDir() {
  return luaResDir() + "/mobdebug/";
}

std::vector<std::string> LuaConst::SearchPaths() {
  return {luaDir(), toluaDir()};
}
