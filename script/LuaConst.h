// Path settings of the script runtime: where plain script files are searched outside bundle mode.
#pragma once

#include <string>
#include <vector>

class LuaConst {
 public:
  // The operating-system folder name below the persistent data folder.
  static constexpr const char* osDir = "Android";
  static constexpr bool openLuaSocket = true;
  static constexpr bool openLuaDebugger = false;

  // The game's scripts: application data path + "/App/Game/Lua".
  static std::string luaDir();
  // The runtime's own scripts, next to the game's.
  static std::string toluaDir();
  // Persistent data path + "/Android/Lua".
  static std::string luaResDir();
  // The remote debugger's folder below the persistent script folder.
  static std::string zbsDir();

  // Folders of the plain-file search, in search order.
  static std::vector<std::string> SearchPaths();
};
