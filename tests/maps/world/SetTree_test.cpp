/*
 * Checks how SetTree turns a picture number into a texture rectangle, a scale and a height, and
 * how SetTreeMain applies this to a tree and its shadow. DoOnValidate is called directly in the
 * first test, while the second relies on activation to trigger the work. No frames are run in
 * either.
 */
#include "maps/world/SetTree.h"

#include <gtest/gtest.h>

#include "host/object/Clock.h"
#include "host/object/Engine.h"
#include "host/object/Transform.h"
#include "host/render/Renderer.h"

namespace {

using host::Vector3;

class SetTreeTest : public ::testing::Test {
 protected:
  std::shared_ptr<SetTree> Tree(int32_t choose, bool shadow = false) {
    auto go = host::GameObject::Create("tree");
    // The y value of 9 differs from the heights in the table, so it shows whether the component
    // moved the object.
    go->GetTransform()->SetLocalPosition({3, 9, 4});
    go->AddComponent<host::SpriteRenderer>();
    auto t = go->AddComponent<SetTree>();
    t->NowChoose = choose;
    t->isshadow = shadow;
    return t;
  }
  // Reads the renderer's property block, where the component writes its texture rectangle. A block
  // without the entry gives a zero vector.
  static host::Vector4 St(const SetTree& t) {
    const host::Vector4* v = t.GetComponent<host::Renderer>()->GetPropertyBlock().GetVector(
        host::Shader::PropertyToID("_MainTex_ST"));
    return v ? *v : host::Vector4{};
  }
  host::Engine engine{std::make_shared<host::ManualClock>()};
};

TEST_F(SetTreeTest, PicturesComeFromTheirAtlasCellAndSizeTheTree) {
  struct Row {
    int32_t choose, stored;
    float x, y, z, w, scaleY, liftY;
  };
  // Numbers outside 0 to 11 are pulled to the nearer end and stored that way: 12 and 20 become 11,
  // -3 becomes 0. The x scale stays 0.5 and the y scale follows the cell's shape, so 0.1186 /
  // 0.0847 * 0.5 is about 0.7. The height is 0.6 of the y scale, here 0.42.
  for (Row r : {Row{0, 0, 0.0678f, 0.1356f, 0.0661f, 0.8f, 1.0f, 0.6f},
                Row{7, 7, 0.0847f, 0.1186f, 0.4576f, 0.6f, 0.7f, 0.42f},
                Row{12, 11, 0.0911f, 0.1250f, 0.2544f, 0.4f, 59.0f / 43 * 0.5f, 59.0f / 43 * 0.3f},
                Row{20, 11, 0.0911f, 0.1250f, 0.2544f, 0.4f, 59.0f / 43 * 0.5f, 59.0f / 43 * 0.3f},
                Row{-3, 0, 0.0678f, 0.1356f, 0.0661f, 0.8f, 1.0f, 0.6f}}) {
    auto t = Tree(r.choose);
    t->DoOnValidate();
    EXPECT_EQ(r.stored, t->NowChoose) << r.choose;
    const host::Vector4 st = St(*t);
    EXPECT_NEAR(r.x, st.x, 1e-4) << r.choose;
    EXPECT_NEAR(r.y, st.y, 1e-4) << r.choose;
    EXPECT_NEAR(r.z, st.z, 1e-4) << r.choose;
    EXPECT_NEAR(r.w, st.w, 1e-4) << r.choose;
    const Vector3 scale = t->TransformPtr()->GetLocalScale();
    EXPECT_NEAR(0.5f, scale.x, 1e-5);
    EXPECT_NEAR(r.scaleY, scale.y, 1e-5) << r.choose;
    EXPECT_NEAR(r.liftY, t->TransformPtr()->GetLocalPosition().y, 1e-5) << r.choose;
  }
}

TEST_F(SetTreeTest, ShadowKeepsItsPlaceAndTheMainComponentSetsBothAtCreation) {
  auto tree = Tree(7);
  auto shadow = Tree(7, true);
  auto go = host::GameObject::Create("main");
  // Kept inactive until both references are set, because activation is what makes the main
  // component use them.
  go->SetActive(false);
  auto main = go->AddComponent<SetTreeMain>();
  main->tree = tree;
  main->treeshadow = shadow;
  go->SetActive(true);
  EXPECT_TRUE(main->change);
  // The shadow takes the same picture and scale as the tree but keeps its y of 9.
  EXPECT_EQ(Vector3(3, 9, 4), shadow->TransformPtr()->GetLocalPosition());
  EXPECT_NEAR(0.7f, shadow->TransformPtr()->GetLocalScale().y, 1e-5);
  EXPECT_NEAR(0.42f, tree->TransformPtr()->GetLocalPosition().y, 1e-5);
  EXPECT_NEAR(St(*tree).z, St(*shadow).z, 1e-6);
}

}  // namespace
