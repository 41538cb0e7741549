// Preloaded engine types opening on first demand, and the engine delegate constructors of the
// reopened engine class tables.
#include <gtest/gtest.h>

#include "bindings/delegates/EngineDelegateTypes.h"
#include "host/lua/ArgObjects.h"
#include "host/object/GameObject.h"
#include "host/physics/Physics.h"
#include "host/render/Renderer.h"
#include "tests/support/BoundLua.h"

namespace {

// The tests watch engine classes go from preloaded to open, by require or by a first object
// reaching a script. Opening changes the state for the rest of a test, so the checks for a class
// being absent have to come first.
class PreloadsTest : public kvltest::BoundLua<> {};

TEST_F(PreloadsTest, ARequireOfTheFullNameOpensTheClassOnce) {
  // The cases run in order on one state. rawget looks past metamethods, so asking whether a class
  // is there can't itself open it. After MeshRenderer is required, TextMesh must still be absent:
  // each class opens on its own.
  Results({
      {"return rawget(HostEngine, 'MeshRenderer'), rawget(HostEngine, 'TextMesh')", "nil,nil"},
      {"return type(package.preload['HostEngine.MeshRenderer'])", "function"},
      {"local c = require('HostEngine.MeshRenderer') return c == HostEngine.MeshRenderer", "true"},
      {"return require('HostEngine.MeshRenderer') == require('HostEngine.MeshRenderer')", "true"},
      {"return rawget(HostEngine, 'TextMesh')", "nil"},
  });
}

TEST_F(PreloadsTest, TheFirstObjectHandedToAScriptOpensItsType) {
  auto go = host::GameObject::Create("Box");
  auto box = go->AddComponent<host::BoxCollider>();
  box->size = {2, 3, 4};
  // Has to run before the push below, which is what opens the class; no script asks for it by
  // name.
  EXPECT_EQ(Eval("return rawget(HostEngine, 'BoxCollider')"), "nil");
  host::lua::Arg<std::shared_ptr<host::BoxCollider>>::Push(L(), box);
  lua_setglobal(L(), "box");
  Results({
      {"return rawget(HostEngine, 'BoxCollider') ~= nil", "true"},
      {"return box.size.y, box.isTrigger", "3,false"},
      {"box.isTrigger = true box.center = vec3.New(1, 0, 0) return box.center.x", "1"},
  });
  EXPECT_TRUE(box->isTrigger);
  // The same opening for a second type, this time followed by script writes that must reach the
  // C++ fields.
  auto text = go->AddComponent<host::TextMesh>();
  host::lua::Arg<std::shared_ptr<host::TextMesh>>::Push(L(), text);
  lua_setglobal(L(), "label");
  Run("label.text = 'Hello' label.fontSize = 20");
  EXPECT_EQ(text->text, "Hello");
  EXPECT_EQ(text->fontSize, 20);
  host::Object::DestroyImmediate(go);
}

TEST_F(PreloadsTest, EngineDelegateConstructorsBuildWhatTheEngineCalls) {
  // The table given as second argument to LogCallback arrives as self, ahead of the engine's own
  // arguments; without it the function gets those arguments alone.
  Run(R"(
    seen = {}
    low = HostEngine.Application.LowMemoryCallback(function() seen[#seen + 1] = 'low' end)
    logcb = HostEngine.Application.LogCallback(function(self, text, trace, kind)
      seen[#seen + 1] = self.tag .. ':' .. text .. ':' .. kind
    end, {tag = 'log'})
    pos = HostEngine.AudioClip.SamplePositionCallback(function(p) seen[#seen + 1] = 'at ' .. p end)
  )");
  // tag carries just the delegate type for Arg to read; its value is not used. The result is a C++
  // callable that still works after the Lua value is popped.
  auto read = [this](const char* name, auto tag) {
    using D = decltype(tag);
    lua_getglobal(L(), name);
    D d = host::lua::Arg<D>::Read(L(), -1);
    lua_pop(L(), 1);
    return d;
  };
  // Called as the engine would call them. The order of the three calls sets the order of the
  // entries in seen, and so the joined text below.
  read("low", EngineDelegates::LowMemoryCallback{})();
  read("logcb", EngineDelegates::LogCallback{})("boom", "trace", 0);
  read("pos", EngineDelegates::SamplePositionCallback{})(128);
  EXPECT_EQ(Eval("return table.concat(seen, ' ')"), "low log:boom:0 at 128");
  // Two delegates built from nil compare equal, because nil gives one shared object and not a new
  // one per call.
  Results({
      {"return HostEngine.Canvas.BeforeRenderCallback(nil) == "
       "HostEngine.Canvas.BeforeRenderCallback(nil)",
       "true"},
      {"return tostring(HostEngine.Camera.CameraCallback(function() end))",
       "HostEngine.Camera.CameraCallback"},
  });
  EXPECT_NE(Error("HostEngine.AudioClip.SampleReaderCallback(1)").find("function expected"),
            std::string::npos);
}

}  // namespace
