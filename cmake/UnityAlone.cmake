# Library files that compile alone with KVL_UNITY: each has a file-local name (helper, constant,
# type), a using-directive or a macro that would meet another file's of the same library in one
# unit. scripts/check-unity.py (run by check-format.sh) says which files a new one needs; a clash
# it cannot see fails the unity build with "redefinition" or "ambiguous": add that file here too.
set(KVL_UNITY_ALONE
  app/GameMainStart.cpp
  app/StartupProcedures.cpp
  app/StartupUpdate.cpp
  app/StartupUpdateDownloads.cpp
  bindings/core/ScriptJson.cpp
  bindings/std/Hashtable.cpp
  host/content/Crc32.cpp
  host/lua/Int64.cpp
  host/lua/LazyClass.cpp
  host/lua/Reference.cpp
  host/lua/Registrar.cpp
  host/lua/RegistrarSlots.cpp
  host/lua/RuntimeTypes.cpp
  host/lua/Surface.cpp
  host/luamod/LuaPb.cpp
  ui/UIHeroRecruitWndSequence.cpp
  ui/UIShowSuperHeroWnd.cpp
)
