/*
 * Runs the PublicFunction helpers on real host objects and checks what they leave behind: cloned,
 * destroyed and hidden objects, component lookups, pointer hits, transform values, colours, tweens
 * and text layout. The base fixture registers the UI types and owns an engine on a manual clock,
 * so a test that depends on time steps the frames itself. The text fixture builds on it with a
 * tilted label whose character widths are known, and the wrapping tests derive their expected
 * breaks from those widths.
 */
#include "util/PublicFunction.h"

#include <gtest/gtest.h>

#include "host/object/Engine.h"
#include "host/system/LogCapture.h"
#include "host/system/Screen.h"
#include "host/tween/TweenManager.h"
#include "host/ui/Canvas.h"
#include "host/ui/EventSystem.h"
#include "host/ui/Graphic.h"
#include "host/ui/Text.h"
#include "host/ui/UiTypes.h"

namespace {

using host::GameObject;
using KVL::PublicFunction;

class PublicFunctionTest : public ::testing::Test {
 protected:
  void SetUp() override { host::RegisterUiTypes(); }
  std::shared_ptr<GameObject> Child(const std::string& name, const std::shared_ptr<GameObject>& p) {
    auto go = GameObject::Create(name);
    go->GetTransform()->SetParent(p->GetTransform(), false);
    return go;
  }
  // A member, so it exists before SetUp runs; gtest builds a new fixture for each test, which
  // gives each one its own engine and clock.
  host::Engine engine{std::make_shared<host::ManualClock>()};
};

TEST_F(PublicFunctionTest, CloneKeepsNameScaleAndWorldPoseUnderTheSameParent) {
  auto parent = GameObject::Create("parent");
  // The parent's 2 and the child's 0.5 multiply to a world scale of 1, so a clone that mixed up
  // local and world scale would fail the comparison below.
  parent->GetTransform()->SetLocalScale({2, 2, 2});
  auto tree = Child("Tree", parent);
  tree->GetTransform()->SetLocalPosition({1, 2, 3});
  tree->GetTransform()->SetLocalScale({0.5f, 0.5f, 0.5f});
  tree->GetTransform()->SetLocalEulerAngles({0, 30, 0});
  auto copy = PublicFunction::Clone(tree);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->GetName(), "Tree");
  EXPECT_EQ(copy->TransformPtr()->ParentPtr(), parent->TransformPtr());
  EXPECT_EQ(copy->TransformPtr()->GetLocalScale(), tree->TransformPtr()->GetLocalScale());
  EXPECT_EQ(copy->TransformPtr()->GetPosition(), tree->TransformPtr()->GetPosition());
  // Compared as an angle with a tolerance, because composing rotations in floats rounds.
  EXPECT_NEAR(host::Quaternion::Angle(copy->TransformPtr()->GetRotation(),
                                      tree->TransformPtr()->GetRotation()),
              0, 1e-2);
  auto byTransform = PublicFunction::Clone(tree->GetTransform());
  EXPECT_EQ(byTransform->GetName(), "Tree");
  // The ObjectPtr argument picks a different overload, which leaves the "(Clone)" suffix; the game
  // object and transform overloads keep the plain name.
  auto plain = PublicFunction::Clone(host::ObjectPtr(tree));
  EXPECT_EQ(plain->GetName(), "Tree(Clone)");
}

TEST_F(PublicFunctionTest, DestroyAllChildrenAtOnceButDestroyTranAtTheEndOfTheFrame) {
  auto root = GameObject::Create("root");
  for (auto n : {"a", "b", "c"}) Child(n, root);
  PublicFunction::DestoryTargeAllChildren(root);
  // No frame has run since the call, so the children must already be detached here.
  EXPECT_EQ(root->TransformPtr()->ChildCount(), 0);
  auto other = GameObject::Create("other");
  PublicFunction::DestoryTran(other->GetTransform());
  // Still alive until the frame is stepped, so code running later in the same frame can still
  // reach the object.
  EXPECT_FALSE(host::Object::IsNull(other));
  engine.Frame(0.1);
  EXPECT_TRUE(host::Object::IsNull(other));
  // A null target must be accepted; returning without a crash is the whole check.
  PublicFunction::DestoryTargeAllChildren(nullptr);
}

TEST_F(PublicFunctionTest, HideChildrenAndSetActive) {
  auto root = GameObject::Create("root");
  auto a = Child("a", root);
  auto b = Child("b", root);
  PublicFunction::HideTargeAllChildren(root);
  // ActiveSelf is the child's own flag, so hiding has to switch off each child and not just the
  // root.
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_FALSE(b->ActiveSelf());
  PublicFunction::SetActive(a, true);
  EXPECT_TRUE(a->ActiveSelf());
  PublicFunction::SetActive(nullptr, true);
}

TEST_F(PublicFunctionTest, GetComponentByLocalPathSearchesBelowOrGloballyForANullObject) {
  auto a = GameObject::Create("a");
  auto b = Child("b", a);
  b->AddComponent<host::Image>();
  auto lonely = GameObject::Create("lonely");
  // "a/b" does exist in the scene, so nullptr here shows that a given object confines the search
  // to what lies below it.
  EXPECT_EQ(PublicFunction::GetComponentByLocalPath<host::Image>(lonely, "a/b"), nullptr);
  EXPECT_NE(PublicFunction::GetComponentByLocalPath<host::Image>(nullptr, "a/b"), nullptr);
  EXPECT_NE(PublicFunction::GetComponentByLocalPath<host::Image>(a, "b"), nullptr);
  EXPECT_EQ(PublicFunction::GetComponentByLocalPath<host::Image>(a, "nope", false), nullptr);
  // The path resolves, but b carries an Image and no Text, so a found object alone is not enough.
  EXPECT_EQ(PublicFunction::GetComponentByLocalPath<host::Text>(a, "b"), nullptr);
}

TEST_F(PublicFunctionTest, GetComponentsAllListsTheOwnComponentTwice) {
  auto a = GameObject::Create("a");
  a->AddComponent<host::Image>();
  Child("b", a)->AddComponent<host::Image>();
  // One Image on a, one on b, and a's own listed again: 1 + 1 + 1 = 3. A caller that acts on each
  // entry touches the root's component twice.
  EXPECT_EQ(PublicFunction::GetComponentsAll<host::Image>(a).size(), 3u);
  EXPECT_TRUE(PublicFunction::GetComponentsAll<host::Image>(nullptr).empty());
}

TEST_F(PublicFunctionTest, PointerOverUiUsesTheCurrentEventSystem) {
  // Without an event system the answer is false, not an error.
  EXPECT_FALSE(PublicFunction::IsPointerOverGameObject());
  host::Screen::SetResolution(800, 600);
  auto canvas = GameObject::Create("Canvas");
  canvas->AddComponent<host::Canvas>();
  auto img = Child("img", canvas);
  // Centred on the 800 by 600 screen, the image spans x 350 to 450 and y 250 to 350, so (400, 300)
  // hits it and (10, 10) misses.
  img->AddComponent<host::RectTransform>()->SetSizeDelta({100, 100});
  img->AddComponent<host::Image>();
  auto es = GameObject::Create("es")->AddComponent<host::EventSystem>();
  es->SetPointerPosition({400, 300});
  EXPECT_TRUE(PublicFunction::IsPointerOverGameObject());
  es->SetPointerPosition({10, 10});
  EXPECT_FALSE(PublicFunction::IsPointerOverGameObject());
}

TEST_F(PublicFunctionTest, TransformSetters) {
  auto t = GameObject::Create("t")->GetTransform();
  PublicFunction::SetAngyAndScaAndPos(t, 30, 2, 1, 2, 3);
  EXPECT_NEAR(t->GetLocalEulerAngles().y, 30, 1e-3);
  EXPECT_EQ(t->GetLocalScale(), host::Vector3(2, 2, 2));
  EXPECT_EQ(t->GetLocalPosition(), host::Vector3(1, 2, 3));
  // Unlike the setter above, the angle goes to x rather than y, and a scale argument of 1 arrives
  // on y as 1.6.
  PublicFunction::SetAngAndScaAndPos16(t, 20, 1, 0, 0, 0);
  EXPECT_NEAR(t->GetLocalEulerAngles().x, 20, 1e-3);
  EXPECT_FLOAT_EQ(t->GetLocalScale().y, 1.6f);
  auto rect = GameObject::Create("r")->AddComponent<host::RectTransform>();
  // The expected scales lie on a straight line over the rect's y, from 1 at -200 down to 0 at 800;
  // for 300 that is (800 - 300) / 1000 = 0.5.
  struct Row {
    float y, scale;
  } rows[] = {{-200, 1}, {800, 0}, {300, 0.5f}};
  for (const auto& r : rows) {
    PublicFunction::SetanchoredPosition(rect, 0, r.y);
    PublicFunction::SetlocalScaleCenterPoint(t, rect);
    EXPECT_NEAR(t->GetLocalScale().x, r.scale, 1e-6) << r.y;
  }
  PublicFunction::SetSizeDelta(rect, 3, 4);
  EXPECT_EQ(rect->GetSizeDelta(), host::Vector2(3, 4));
}

TEST_F(PublicFunctionTest, ColourFromHexIsConvertedToLinearSpace) {
  auto white = PublicFunction::GetColorToVector4(0xFFFFFF, 1);
  EXPECT_NEAR(white.x, 1, 1e-6);
  EXPECT_NEAR(white.w, 1, 1e-6);
  // 0x80 is 128 / 255 = 0.502, which the sRGB curve turns into ((0.502 + 0.055) / 1.055) ^ 2.4 =
  // 0.216. Alpha is not converted and stays 0.5.
  auto grey = PublicFunction::GetColorToVector4(0x808080, 0.5f);
  EXPECT_NEAR(grey.x, 0.216f, 1e-3);
  EXPECT_NEAR(grey.z, 0.216f, 1e-3);
  EXPECT_FLOAT_EQ(grey.w, 0.5f);
  auto red = PublicFunction::GetColorToVector4(0xFF0000, 1);
  EXPECT_NEAR(red.x, 1, 1e-6);
  EXPECT_NEAR(red.y, 0, 1e-6);
}

TEST_F(PublicFunctionTest, TweenHelpersKillTheTargetsTweensFirst) {
  auto t = GameObject::Create("t")->GetTransform();
  auto first = PublicFunction::DOScale(t, 3, 1);
  auto second = PublicFunction::DOScales(t, 2, 2, 2, 0.2f);
  // Had the first tween survived, both would write the same scale and the one heading for 3 could
  // win over the 2 expected below.
  EXPECT_FALSE(first->IsActive());
  // Four steps of 0.1 s run past the 0.2 s tween, so the end value is reached whatever the
  // rounding of single steps.
  engine.RunFrames(4, 0.1);
  EXPECT_EQ(t->GetLocalScale(), host::Vector3(2, 2, 2));
  auto sr = GameObject::Create("s")->AddComponent<host::SpriteRenderer>();
  PublicFunction::ColorTweenTextBySpriteRenderer(sr, 0, 0, 0, 0, 0.1f, 2);
  engine.RunFrames(4, 0.1);
  EXPECT_EQ(sr->color, host::Color::White());  // yoyo: there and back
}

// 3D text measured through a mesh renderer; each test word is in one width class.
class TextSizeTest : public PublicFunctionTest {
 protected:
  // The base SetUp has to be called by hand, since this override replaces it and the UI types
  // would otherwise stay unregistered.
  void SetUp() override {
    PublicFunctionTest::SetUp();
    auto go = GameObject::Create("label");
    mesh = go->AddComponent<host::TextMesh>();
    go->AddComponent<host::MeshRenderer>();
    mesh->fontSize = 10;  // 'a' and 'b' are 0.55 wide, a space 0.3
    // The tilt would distort a width taken from an axis-aligned box, so the width test also proves
    // that measuring copes with rotation and puts the 45 degrees back.
    go->GetTransform()->SetEulerAngles({0, 0, 45});
  }
  std::shared_ptr<host::TextMesh> mesh;
};

TEST_F(TextSizeTest, WidthsAreSumsOfCachedCharactersAndTheTextIsRestored) {
  mesh->text = "ab ab";
  PublicFunction::TextSize ts(mesh);
  EXPECT_NEAR(ts.width(), 4 * 0.55f + 0.3f, 1e-4);
  EXPECT_EQ(mesh->text, "ab ab");
  EXPECT_NEAR(PublicFunction::GetLong(mesh), 2.5f, 1e-4);
  EXPECT_NEAR(mesh->TransformPtr()->GetEulerAngles().z, 45, 1e-3);
}

TEST_F(TextSizeTest, WrapLineBreaksInFrontOfTheWordThatDoesNotFit) {
  PublicFunction::TextSize ts(mesh);
  // "ab" is 1.1 wide and "ab ab" 2.5, so a width of 2.0 breaks it and 3.0 does not. The space at a
  // break is dropped, as is a trailing one. "abab" has no space to break at and stays whole though
  // it is too wide, a limit of 0 keeps just the first line, and a width of 0 turns wrapping off.
  struct Row {
    const char* in;
    float w;
    int maxLines;
    const char* out;
  } rows[] = {
      {"ab ab", 2.0f, -1, "ab\nab"}, {"ab ab", 2.0f, 0, "ab"},   {"ab ab", 3.0f, -1, "ab ab"},
      {"ab ", 3.0f, -1, "ab"},       {"abab", 1.0f, -1, "abab"}, {"", 1.0f, -1, ""},
      {"ab ab", 0.0f, -1, "ab ab"},
  };
  for (const auto& r : rows) EXPECT_EQ(ts.wrapLine(r.in, r.w, r.maxLines), r.out) << r.in;
}

TEST_F(TextSizeTest, FitToWidthEndsWithABreakUnlessTheLineLimitStopsIt) {
  mesh->text = "a";
  // With -1 the last line also gets a break, so the text grows by one character even when it fits;
  // a limit of 1 suppresses it.
  PublicFunction::TextSize(mesh).FitToWidth(5, -1);
  EXPECT_EQ(mesh->text, "a\n");
  mesh->text = "a";
  PublicFunction::TextSize(mesh).FitToWidth(5, 1);
  EXPECT_EQ(mesh->text, "a");
}

TEST_F(TextSizeTest, UnlimitedFitWrapsEveryPiece) {
  // Each line is 2.5 wide against 2.0 and splits in two, giving six pieces that each end in a
  // break.
  mesh->text = "ab ab\nab ab\nab ab";
  PublicFunction::TextSize(mesh).FitToWidth(2.0f, -1);
  EXPECT_EQ(mesh->text, "ab\nab\nab\nab\nab\nab\n");
}

}  // namespace
