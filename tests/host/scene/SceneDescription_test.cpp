/*
 * Checks how scene and template JSON text becomes a tree of described objects, before any engine
 * object exists. Good text yields a description whose roots, transforms, components and field
 * values are read back and whose slash paths are looked up. Bad text yields no description and
 * fills the caller's error string with the file name and the problem. The tests share only
 * constant input, so they can run in any order.
 */
#include "host/scene/SceneDescription.h"

#include <gtest/gtest.h>

namespace {

using host::SceneDescription;

// Covers the forms a reference can take: with a component, without one, inside a list, and null.
// GameMain refers to "Other" before that object appears in the text, so missing targets can only
// be judged once the whole tree has been read.
const char* kScene = R"({
  "objects": [
    {"name": "GameMain", "layer": 5, "tag": "Main",
     "transform": {"localPosition": [1, 2, 3], "localEulerAngles": [0, 90, 0]},
     "components": [{"type": "Demo.DemoHeartbeat", "fields": {"every": 30,
                     "target": {"ref": "GameMain/UI/Root", "component": "Canvas"},
                     "list": [{"ref": "Other"}, {"ref": null}]}}],
     "children": [{"name": "UI", "active": false, "children": [
         {"name": "Root", "rectTransform": {"sizeDelta": [640, 480]},
          "components": [{"type": "Canvas", "enabled": false}]}]}]},
    {"name": "Other"}
  ]
})";

TEST(SceneDescription, ParsesObjectsTransformsComponentsAndReferences) {
  std::string error;
  auto d = SceneDescription::ParseScene(kScene, "GameMain.scene.json", error);
  ASSERT_TRUE(d) << error;
  ASSERT_EQ(d->roots.size(), 2u);
  const auto& main = d->roots[0];
  EXPECT_EQ(main.layer, 5);
  EXPECT_EQ(main.tag, "Main");
  EXPECT_EQ(main.localPosition, (std::array<float, 3>{1, 2, 3}));
  // The text gives no localScale, so this is the default: ones rather than zeros, which would
  // collapse the object.
  EXPECT_EQ(main.localScale, (std::array<float, 3>{1, 1, 1}));
  ASSERT_EQ(main.components.size(), 1u);
  EXPECT_EQ(main.components[0].fields["every"], 30);
  // A path starts with the root's own name and goes down one child name per segment.
  const auto* root = d->Resolve("GameMain/UI/Root");
  ASSERT_TRUE(root);
  ASSERT_TRUE(root->rect);
  EXPECT_EQ(root->rect->sizeDelta, (std::array<float, 2>{640, 480}));
  EXPECT_FALSE(root->components[0].enabled);
  // Lookup also finds objects marked inactive.
  EXPECT_FALSE(d->Resolve("GameMain/UI")->active);
  EXPECT_FALSE(d->Resolve("GameMain/Nope"));
  // A reference stays plain JSON among the fields until ReadRef splits it into path and component.
  auto ref = SceneDescription::ReadRef(main.components[0].fields["target"]);
  EXPECT_EQ(ref.path, "GameMain/UI/Root");
  EXPECT_EQ(ref.component, "Canvas");
}

// A template is a single object at the top level, with no "objects" array around it. Its name
// becomes the description's name, and its reference paths begin with that name too.
TEST(SceneDescription, TemplateIsOneObject) {
  std::string error;
  auto d = SceneDescription::ParseTemplate(
      R"({"name": "AppUpdater1", "children": [{"name": "Bar"}],
          "components": [{"type": "X", "fields": {"bar": {"ref": "AppUpdater1/Bar"}}}]})",
      "AppUpdater1.template.json", error);
  ASSERT_TRUE(d) << error;
  EXPECT_EQ(d->name, "AppUpdater1");
  ASSERT_EQ(d->roots.size(), 1u);
}

// The problem is a fragment that the message must contain, not the whole message.
struct BadCase {
  const char* json;
  const char* problem;
};

class BadScene : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadScene, GivesOneLineNamingTheFileAndProblem) {
  std::string error;
  EXPECT_FALSE(SceneDescription::ParseScene(GetParam().json, "bad.scene.json", error));
  // rfind with start 0 can only match at the very beginning, so this demands that the message
  // starts with the file name.
  EXPECT_EQ(error.rfind("bad.scene.json: ", 0), 0u) << error;
  EXPECT_NE(error.find(GetParam().problem), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

// Each row pairs a broken text with its complaint. Several also pin the place named in it: a bad
// "children" under B inside A is reported at A/B, and a field f of component T on A at A T.f.
// Numbers such as 1e999 are valid JSON but exceed the largest double, about 1.8e308, so they must
// be refused and not become infinity.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadScene,
    ::testing::Values(
        BadCase{R"({"objects": [)", "malformed JSON"}, BadCase{"[]", "array \"objects\""},
        BadCase{R"({"objects": [{"active": true}]})", "without a text \"name\""},
        BadCase{R"({"objects": [{"name": "A", "colour": 1}]})", "unknown member \"colour\" at A"},
        BadCase{R"({"objects": [{"name": "A", "layer": 40}]})", "\"layer\""},
        BadCase{R"({"objects": [{"name": "A", "transform": {"localScale": [1, 1]}}]})",
                "array of 3 numbers"},
        BadCase{R"({"objects": [{"name": "A", "components": [{"fields": {}}]}]})",
                "without a text \"type\""},
        BadCase{R"({"objects": [{"name": "A", "components": [{"type": "T",
                    "fields": {"f": {"ref": "A/B"}}}]}]})",
                "missing object 'A/B' at A T.f"},
        BadCase{R"({"objects": [{"name": "A", "components": [{"type": "T",
                    "fields": {"f": {"ref": "A", "component": "Canvas"}}}]}]})",
                "missing component Canvas"},
        BadCase{R"({"objects": [{"name": "A", "children": [{"name": "B", "children": {}}]}]})",
                "\"children\" is not an array at A/B"},
        BadCase{R"({"objects": [{"name": "A", "components": [{"type": "T",
                    "fields": {"current": 1e999}}]}]})",
                "number out of range"},
        BadCase{"7e+773", "number out of range"},
        BadCase{R"({"objects": [{"name": "A", "transform": {"localScale": [1, -1e400, 1]}}]})",
                "number out of range"}));

// The brackets balance, 1000 opened and 1000 closed around the usual outer pair, so depth is the
// only thing wrong with the text.
TEST(SceneDescription, DeepNestingIsRefusedNotRecursedInto) {
  std::string text = R"({"objects": [)";
  for (int i = 0; i < 1000; ++i) text += R"({"name": "n", "children": [)";
  for (int i = 0; i < 1000; ++i) text += "]}";
  text += "]}";
  std::string error;
  EXPECT_FALSE(SceneDescription::ParseScene(text, "deep", error));
  EXPECT_NE(error.find("nested too deeply"), std::string::npos) << error;
}

// Here the depth sits inside a field value, not in the object tree, so a limit on children alone
// would miss it. Scene and template are both tried because each has its own entry point.
TEST(SceneDescription, FieldValuesNestedFarTooDeeplyAreRefusedWhileReading) {
  // Deep enough to overflow the stack of any recursive copy or walk.
  const int levels = 100000;
  std::string field(levels, '[');
  field += std::string(levels, ']');
  const std::string scene =
      R"({"objects": [{"name": "A", "components": [{"type": "T", "fields": {"current": )" + field +
      "}}]}]}";
  const std::string tmpl =
      R"({"name": "A", "components": [{"type": "T", "fields": {"current": )" + field + "}}]}";
  std::string error;
  EXPECT_FALSE(SceneDescription::ParseScene(scene, "deep.scene.json", error));
  EXPECT_NE(error.find("nested too deeply"), std::string::npos) << error;
  // Cleared so that the message from the scene cannot satisfy the check on the template.
  error.clear();
  EXPECT_FALSE(SceneDescription::ParseTemplate(tmpl, "deep.template.json", error));
  EXPECT_NE(error.find("nested too deeply"), std::string::npos) << error;
}

TEST(SceneDescription, ATemplateWithANumberNoDoubleHoldsIsRefused) {
  std::string error;
  EXPECT_FALSE(SceneDescription::ParseTemplate(
      R"({"name": "Badge", "components": [{"type": "X", "fields": {"n": 1e999}}]})",
      "Badge.template.json", error));
  EXPECT_EQ(error.rfind("Badge.template.json: number out of range", 0), 0u) << error;
}

}  // namespace
