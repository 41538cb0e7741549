// Script objects kept in the settings store as JSON text and read back as script values.
#include <memory>
#include <string>

#include "bindings/core/CoreScriptTypes.h"
#include "host/lua/ArgObjects.h"
#include "host/store/SettingsStore.h"
#include "tests/support/BoundLua.h"
#include "tests/support/TempDir.h"

namespace {

using namespace HostQuarnFramework::Runtime;

// Drives a SettingComponent from Lua chunks and compares the values or error texts they give with
// the expected ones. The fixture sets up a store backed by a file in a temporary directory and
// publishes the component as the global s and its type object as ty. Values go in through
// SetObject, can be seen as raw JSON through GetString and come back through GetObject. Chunks
// within a test share the Lua state and the store, so later ones read keys that earlier ones
// wrote.
class SettingComponentWrapTest : public kvltest::BoundLua<> {
 protected:
  SettingComponentWrapTest() {
    // Replaced before the component is added, so that the keys it clears and writes belong to the
    // file in m_dir.
    host::SettingsStore::SetDefault(std::make_shared<host::SettingsStore>(m_dir / "settings.json"));
    m_go = host::GameObject::Create("Setting");
    auto settings = m_go->AddComponent<SettingComponent>();
    settings->RemoveAllKeys();
    host::lua::Arg<std::shared_ptr<SettingComponent>>::Push(L(), settings);
    lua_setglobal(L(), "s");
    Run("ty = typeof(HostQuarnFramework.Runtime.SettingComponent)");
  }
  ~SettingComponentWrapTest() override {
    host::Object::DestroyImmediate(m_go);
    // The members are destroyed after this body, so the store is let go while the directory of its
    // file still exists.
    host::SettingsStore::SetDefault(nullptr);
  }
  kvltest::TempDir m_dir;
  std::shared_ptr<host::GameObject> m_go;
};

TEST_F(SettingComponentWrapTest, ObjectsRoundTripThroughTheirJsonText) {
  // The keys come out sorted, which makes an exact text comparison possible. The integer key 7 is
  // written as "7", so it is read back as t['7']. A stored nil counts as a value: 'z' gives nil in
  // spite of its default, while the absent 'none' gives the default.
  Results({
      {"s:SetObject('bag', {items = {1, 2, 3}, name = 'x', on = true, "
       "nested = {a = {b = 'c'}}, [7] = 'seven'}) return s:GetString('bag')",
       R"({"7":"seven","items":[1,2,3],"name":"x","nested":{"a":{"b":"c"}},"on":true})"},
      {"local t = s:GetObject(ty, 'bag') "
       "return #t.items, t.items[2], t.name, t.on, t.nested.a.b, t['7']",
       "3,2,x,true,c,seven"},
      {"s:SetObject('n', 2.5) s:SetObject('t', 'text') s:SetObject('z', nil) "
       "return s:GetString('n'), s:GetObject(ty, 'n'), s:GetObject(ty, 't'), "
       "s:GetObject(ty, 'z', 'default')",
       "2.5,2.5,text,nil"},
      {"return s:GetObject(ty, 'none'), s:GetObject(ty, 'none', 'd'), "
       "s:GetObject(ty, 'none', {4, 5})[2]",
       "nil,d,5"},
  });
}

TEST_F(SettingComponentWrapTest, WhatJsonCannotHoldIsRefused) {
  // 'bad' is unfinished JSON. 'deep' is well formed, 500 arrays inside each other, so its refusal
  // below comes from a depth limit on reading.
  Run("s:SetString('bad', '{') s:SetString('deep', string.rep('[', 500) .. string.rep(']', 500))");
  const std::string path = "HostQuarnFramework.Runtime.SettingComponent.GetObject";
  struct Case {
    const char* code;
    std::string error;
  };
  // The self-containing table is stopped by the nesting limit, as its message shows. '\\255'
  // reaches Lua as the single byte 255, which cannot occur in UTF-8.
  for (const Case& c : std::initializer_list<Case>{
           {"s:SetObject('f', function() end)", "Can not serialise a value of type function"},
           {"local t = {} t.t = t s:SetObject('loop', t)", "a value nested this deep"},
           {"s:SetObject('k', {[true] = 1})", "a table key of type boolean"},
           {"s:SetObject('u', '\\255')", "a text that is not UTF-8"},
           {"s:SetObject('nan', 0/0)", "a number that is not finite"},
           {"s:GetObject(ty, 'bad')", "JSON text is invalid."},
           {"s:GetObject(ty, 'deep')", "JSON text is invalid."},
           {"s:GetObject(ty)", "invalid arguments to method: " + path},
           {"s:GetObject(ty, 'a', 1, 2)", "invalid arguments to method: " + path},
           {"s:GetObject('notatype', 'a')", "got string"},
       })
    EXPECT_NE(Error(c.code).find(c.error), std::string::npos) << c.code << ": " << Error(c.code);
  // A refused SetObject must leave no key behind, not even one with partial text.
  Results({{"return s:HasKey('f'), s:HasKey('loop'), s:HasKey('u')", "false,false,false"}});
}

}  // namespace
