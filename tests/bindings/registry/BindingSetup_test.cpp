// The binding registry as the script host installs it into the states it makes.
#include "bindings/registry/BindingSetup.h"

#include "tests/script/ScriptFixture.h"

namespace {

using HostQuarnFramework::Runtime::LuaComponent;

class BindingSetupTest : public kvltest::ScriptFixture {};

TEST_F(BindingSetupTest, TheBindingRegistryFillsEveryNewState) {
  HostQuarnFramework::Runtime::UseBindingRegistry();
  InitBundleState();
  LuaComponent::Setup() = {};
  ASSERT_TRUE(lua->DoString("assert(type(KVL) == 'table')")) << log.Texts().back();
  EXPECT_EQ(0, lua_gettop(lua->GetStata()));
}

}  // namespace
