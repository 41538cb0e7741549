/*
 * Checks that a function handle passes arguments, converts the result, and throws on script
 * errors, wrong result types, a closed state or an empty handle, without leaving values on the Lua
 * stack.
 */
#include "script/LuaFunctionRef.h"

#include "host/lua/Errors.h"
#include "tests/script/ScriptFixture.h"

namespace {

class LuaFunctionRefTest : public kvltest::ScriptFixture {};

TEST_F(LuaFunctionRefTest, CallPassesArgumentsAndReadsTheResult) {
  InitBundleState();
  ASSERT_TRUE(lua->DoString("function Add(a, b) return a + b end"));
  auto add = lua->GetFunction("Add");
  EXPECT_EQ(5, add.Call<int>(2, 3));
  EXPECT_EQ(0, lua_gettop(lua->GetStata()));
}

TEST_F(LuaFunctionRefTest, FailuresRaiseAndLeaveTheStackAsItWas) {
  InitBundleState();
  ASSERT_TRUE(lua->DoString("function Fail() error('nope') end function Text() return 'x' end"));
  auto fail = lua->GetFunction("Fail");
  auto text = lua->GetFunction("Text");
  try {
    fail.Call();
    FAIL() << "no error";
  } catch (const host::lua::LuaError& e) {
    // The message carries both the script's own text and a traceback.
    EXPECT_NE(std::string::npos, std::string(e.what()).find("nope"));
    EXPECT_NE(std::string::npos, std::string(e.what()).find("stack traceback"));
  }
  // Text returns a string, which is refused as a bool rather than converted by truthiness.
  EXPECT_THROW(text.Call<bool>(), host::lua::ScriptError);
  EXPECT_EQ(0, lua_gettop(lua->GetStata()));
  lua->Close();
  EXPECT_THROW(text.Call(), host::lua::ScriptError);
  EXPECT_THROW(HostQuarnFramework::Runtime::LuaFunctionRef().Call(), host::lua::ScriptError);
}

}  // namespace
