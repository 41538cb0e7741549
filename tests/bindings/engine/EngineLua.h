// A running engine with one scene built from content, and a script state bound as the client
// binds it, for driving the engine module from Lua the way window scripts do.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/input/Input.h"
#include "host/object/Clock.h"
#include "host/object/Engine.h"
#include "host/object/GameObject.h"
#include "host/object/Instantiate.h"
#include "host/object/Scene.h"
#include "host/scene/SceneBuilder.h"
#include "host/scene/SceneDescription.h"
#include "tests/support/BoundLua.h"

namespace kvltest {

// GameMain (camera)
//   Panel (rect, canvas group)
//     Title (rect)
//     Hidden (inactive, canvas group)
//   Box at z = 10 (box collider of size 2)
inline constexpr const char kEngineScene[] = R"json({
  "name": "EngineScene",
  "objects": [
    {"name": "GameMain", "components": [{"type": "HostEngine.Camera"}],
     "children": [
       {"name": "Panel", "rectTransform": {"sizeDelta": [200, 100]},
        "components": [{"type": "HostEngine.CanvasGroup"}],
        "children": [
          {"name": "Title", "rectTransform": {"sizeDelta": [50, 20]}},
          {"name": "Hidden", "active": false,
           "components": [{"type": "HostEngine.CanvasGroup"}]}
        ]},
       {"name": "Box", "transform": {"localPosition": [0, 0, 10]},
        "components": [{"type": "HostEngine.BoxCollider", "fields": {"size": [2, 2, 2]}}]}
     ]}
  ]
})json";

class EngineScene : public ::testing::Test {
 protected:
  EngineScene() {
    host::Input::Reset();
    std::string error;
    auto desc = host::SceneDescription::ParseScene(kEngineScene, "engine scene", error);
    EXPECT_TRUE(desc) << error;
    if (!desc) return;
    auto scene = engine.CreateScene("EngineScene", 0);
    host::LifecycleBatch batch;
    for (auto& root : host::SceneBuilder::BuildRoots(*desc, "engine scene", error)) {
      EXPECT_TRUE(scene->MoveRoot(root));
      roots.push_back(root);
    }
    EXPECT_EQ(error, "");
  }
  ~EngineScene() override { host::Input::Reset(); }

  // A copy of a template, as the client instantiates one; the template itself is destroyed.
  std::shared_ptr<host::GameObject> FromTemplate(const char* json) {
    std::string error;
    auto desc = host::SceneDescription::ParseTemplate(json, "template", error);
    EXPECT_TRUE(desc) << error;
    if (!desc) return nullptr;
    auto original = host::SceneBuilder::BuildTemplate(*desc, "template", error);
    EXPECT_TRUE(original) << error;
    EXPECT_EQ(error, "");
    if (!original) return nullptr;
    auto made = host::Instantiate(original);
    made->SetName(original->GetName());
    host::Object::DestroyImmediate(original);
    return made;
  }

  host::Engine engine{std::make_shared<host::ManualClock>()};
  std::vector<std::shared_ptr<host::GameObject>> roots;
};

using EngineLua = BoundLua<EngineScene>;

}  // namespace kvltest
