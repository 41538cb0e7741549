// A live world map scene with army templates, a camera rig and a flat walkable map.
#pragma once

#include "host/nav/NavMesh.h"
#include "host/object/Transform.h"
#include "maps/MapTypes.h"
#include "maps/Module_WorldMapProxy.h"
#include "maps/SceneUseList.h"
#include "maps/WorldMapMainScene.h"
#include "tests/maps/MapScriptFixture.h"

namespace kvltest {

// Base for the scene tests. SetUp builds by hand the object tree the scene works with, and tests
// then call the scene, advance frames and read the recorded script calls.
class WorldSceneFixture : public MapScriptFixture {
 protected:
  void SetUp() override {
    MapScriptFixture::SetUp();
    KVL::RegisterMapTypes();
    // Scene state is static, so leftovers of an earlier test are dropped before a new scene is
    // made.
    WorldMapMainScene::Clear();
    host::NavMesh::Clear();
    host::NavMesh::AddArea(0, -1000, 1000, 0);
    // Scripts' report functions resolve to the recorders of the fixture's state.
    root = host::GameObject::Create("WorldMapMainScene");
    // Kept off until the tree is complete, so the components do not start with half of their
    // references unset.
    root->SetActive(false);
    scene = root->AddComponent<WorldMapMainScene>();
    rig = Child(root, "Rig");
    auto cam = Child(rig, "Camera");
    scene->ScenesCamera = cam->AddComponent<host::Camera>();
    scene->NPCList = Child(root, "NPCList")->GetTransform();
    auto model = Child(root, "Model");
    // March times in the tests follow from this speed: 30 units take 15 seconds.
    model->AddComponent<host::NavMeshAgent>()->speed = 2;
    model->AddComponent<WorldMapNPC>();
    Child(model, "MapMods");
    Child(model, "Mod");
    for (int i = 1; i <= 3; ++i) Child(model, "Mod" + std::to_string(i));
    // The template stays inactive, so it does not act as an army itself.
    model->SetActive(false);
    scene->Model = model->GetTransform();
    auto sphere = Child(root, "ModelSphere");
    Child(sphere, "objLine");
    sphere->SetActive(false);
    scene->ModelSphere = sphere->GetTransform();
    scene->mUIMainWorldMapWnd = Child(root, "Wnd")->AddComponent<UIMainWorldMapWnd>();
    root->SetActive(true);
    WorldMapMainScene::pBuildPackage = scene;
    // Well inside the map limits and at height 0, the starting point for the distances used in the
    // camera tests.
    rig->GetTransform()->SetPosition({500, 0, -300});
    // By default scripts do not approve a path; tests that need a march answer "true" instead.
    Answer("Module.WorldMapProxy.FindWay", "false");
  }
  void TearDown() override {
    WorldMapMainScene::Clear();
    host::NavMesh::Clear();
    MapScriptFixture::TearDown();
  }
  static std::shared_ptr<host::GameObject> Child(const std::shared_ptr<host::GameObject>& parent,
                                                 const std::string& name) {
    auto go = host::GameObject::Create(name);
    go->GetTransform()->SetParent(parent->TransformPtr(), false);
    return go;
  }
  // Calls whose text starts with the prefix.
  std::vector<std::string> CallsTo(const std::string& prefix) {
    std::vector<std::string> out;
    for (auto& c : Calls())
      if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
  }
  // Ten frames of the default step make one second.
  void Frames(int n, double dt = 0.1) {
    for (int i = 0; i < n; ++i) engine.Frame(dt);
  }

  std::shared_ptr<host::GameObject> root, rig;
  std::shared_ptr<WorldMapMainScene> scene;
};

}  // namespace kvltest
