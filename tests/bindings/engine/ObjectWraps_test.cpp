// Scene objects and components driven from Lua as window scripts drive them.
#include "host/object/Object.h"
#include "host/ui/Canvas.h"
#include "tests/bindings/engine/EngineLua.h"

namespace {

// Finds, changes, clones and destroys scene objects from Lua, and checks the results both in
// scripts and on the C++ objects. The tests start from the small scene under GameMain that the
// base fixture builds, held in roots[0]. Rows within a test run in order against that one scene,
// so a change made by one row is visible to later rows and to the C++ checks after them.
// Destruction is the exception to immediate effect: it needs an engine frame before it shows.
class ObjectWrapsTest : public kvltest::EngineLua {};

// These are Lua locals, so they last only for the chunk they are put in front of. Each row that
// uses them needs its own copy, and root is looked up afresh each time.
constexpr const char* kPrelude =
    "local E = HostEngine local GO = E.GameObject local root = GO.Find('GameMain') ";

// Returns a temporary string. The c_str() pointers taken from it in the tables stay valid until
// the end of the whole Results or Errors statement, but would dangle if a table were stored in a
// variable first.
std::string With(const std::string& body) {
  return kPrelude + body;
}

TEST_F(ObjectWrapsTest, FindsObjectsByNameAndPathAndWalksTheHierarchy) {
  // A bare name such as 'Title' is found at any depth, while a path given to GO.Find starts at the
  // root object and one given to transform:Find starts below that transform. GetChild counts from
  // 0, so Panel is 0 and Box is 1. A failed lookup gives nil, not an error.
  Results({
      {With("return root.name, root.transform.childCount").c_str(), "GameMain,2"},
      {With("return GO.Find('GameMain/Panel/Title').name").c_str(), "Title"},
      {With("return GO.Find('Title').transform.parent.name").c_str(), "Panel"},
      {With("local t = root.transform:Find('Panel/Title') "
            "return t.parent.gameObject.name, t.parent.parent.name, t.root.name")
           .c_str(),
       "Panel,GameMain,GameMain"},
      {With("return root.transform:GetChild(0).name, root.transform:GetChild(1).gameObject.name")
           .c_str(),
       "Panel,Box"},
      {With("return GO.Find('Nope'), root.transform:Find('Panel/Nope')").c_str(), "nil,nil"},
      // One handle per live object, so handles compare and key tables.
      {With("return rawequal(root, root.transform.gameObject), root.gameObject == root").c_str(),
       "true,true"},
      // Pushed under its most derived bound class: the UI transform's members are there.
      {With("local t = root.transform:Find('Panel/Title') return t.sizeDelta.x, t.sizeDelta.y")
           .c_str(),
       "50,20"},
      {With("return GO.Find('Title').transform:IsChildOf(root.transform), "
            "root.transform:IsChildOf(GO.Find('Title').transform)")
           .c_str(),
       "true,false"},
  });
}

TEST_F(ObjectWrapsTest, GetsAndAddsComponentsByTypeObjectAndByName) {
  // A component can be asked for by type object, short name or full name, and an unknown name
  // gives nil. The plural search skips inactive objects unless its second argument is true: the
  // count goes from 1 (Panel) to 2 (Panel and Hidden), and the result is a Lua table counted from
  // 1, so Hidden is at [2]. GetComponentInParent climbs from Title past Panel to reach the camera
  // on GameMain.
  Results({
      {With("local p = GO.Find('GameMain/Panel') local g = p:GetComponent(typeof(E.CanvasGroup)) "
            "g.alpha = 0.5 return g.alpha, p:GetComponent('CanvasGroup').alpha, "
            "p:GetComponent('HostEngine.CanvasGroup') == g")
           .c_str(),
       "0.5,0.5,true"},
      // A base class finds the derived component, which arrives as its own class.
      {With("return GO.Find('GameMain/Panel'):GetComponent(typeof(E.Behaviour)).blocksRaycasts")
           .c_str(),
       "true"},
      {With("return GO.Find('GameMain/Panel'):GetComponent(typeof(E.Camera)), "
            "root:GetComponent('NoSuchType')")
           .c_str(),
       "nil,nil"},
      {With("return root:GetComponent(typeof(E.Camera)).fieldOfView, "
            "root.transform:GetComponent(typeof(E.Camera)).farClipPlane")
           .c_str(),
       "60,1000"},
      {With("return root:GetComponentInChildren(typeof(E.CanvasGroup)).gameObject.name, "
            "root:GetComponentInChildren('CanvasGroup').gameObject.name")
           .c_str(),
       "Panel,Panel"},
      {With("return #root:GetComponentsInChildren(typeof(E.CanvasGroup)), "
            "#root:GetComponentsInChildren(typeof(E.CanvasGroup), true), "
            "root:GetComponentsInChildren(typeof(E.CanvasGroup), true)[2].gameObject.name")
           .c_str(),
       "1,2,Hidden"},
      {With(
           "return GO.Find('Title'):GetComponentInParent(typeof(E.Camera)).gameObject.name, "
           "GO.Find('Title').transform:GetComponentInParent(typeof(E.CanvasGroup)).gameObject.name")
           .c_str(),
       "GameMain,Panel"},
      {With("local go = GO.New('Made') local c = go:AddComponent(typeof(E.CanvasGroup)) "
            "local cam = go:AddComponent('HostEngine.Camera') "
            "return go.name, c.alpha, go:GetComponent(typeof(E.CanvasGroup)) == c, "
            "cam.fieldOfView, GO.Find('Made') == go")
           .c_str(),
       "Made,1,true,60,true"},
      {With("return GO.New().name").c_str(), "New Game Object"},
      {With("local g = GO.Find('Panel'):GetComponent(typeof(E.CanvasGroup)) g.enabled = false "
            "return g.enabled, g.isActiveAndEnabled")
           .c_str(),
       "false,false"},
  });
  auto panel = roots[0]->FindChild("Panel");
  ASSERT_TRUE(panel);
  auto group = panel->GetComponent<host::CanvasGroup>();
  // The first row set alpha to 0.5 and the last one disabled the group, and both writes are still
  // there on the C++ side.
  EXPECT_FLOAT_EQ(group->alpha, 0.5f) << "the script wrote the host's component";
  EXPECT_FALSE(group->GetEnabled());
}

TEST_F(ObjectWrapsTest, TogglesActivityAndLayerAndTag) {
  // Once Panel is off, GO.Find no longer returns it, but transform:Find still reaches it and its
  // children. Title was never switched off itself, yet reads as inactive in the hierarchy because
  // its parent is.
  Results({
      {With("local p = GO.Find('GameMain/Panel') p:SetActive(false) "
            "return p.activeSelf, p.activeInHierarchy, GO.Find('GameMain/Panel'), "
            "root.transform:Find('Panel/Title').gameObject.activeInHierarchy")
           .c_str(),
       "false,false,nil,false"},
      {With("root.layer = 5 root.tag = 'Player' return root.layer, root.tag, "
            "root:CompareTag('Player')")
           .c_str(),
       "5,Player,true"},
  });
  auto panel = roots[0]->FindChild("Panel");
  EXPECT_FALSE(panel->ActiveSelf());
  EXPECT_EQ(roots[0]->GetLayer(), 5);
  // Panel has to be reached through its parent's transform here, since GO.Find skips it while it
  // is inactive. Switching it back on makes Title active again with no call on Title.
  Results({{With("root.transform:Find('Panel').gameObject:SetActive(true) "
                 "return GO.Find('GameMain/Panel/Title').activeInHierarchy")
                .c_str(),
            "true"}});
}

TEST_F(ObjectWrapsTest, InstantiatesAndDestroys) {
  // A clone takes the name with "(Clone)" added, so later lookups of 'GameMain/Panel' still find
  // the original. It copies inactive children too, hence a childCount of 2, and has no parent
  // unless one is passed, which takes GameMain from 2 children to 3. Cloning a component copies
  // its whole object and returns the copy's component. The doomed objects are kept in globals
  // because locals would be gone by the checks after the frame.
  Results({
      {With("local c = E.Object.Instantiate(GO.Find('GameMain/Panel')) "
            "return c.name, c.transform.childCount, c.transform.parent")
           .c_str(),
       "Panel(Clone),2,nil"},
      {With("local c = GO.Instantiate(GO.Find('GameMain/Panel'), root.transform) "
            "return c.transform.parent.name, root.transform.childCount")
           .c_str(),
       "GameMain,3"},
      {With("local g = GO.Find('GameMain/Panel'):GetComponent(typeof(E.CanvasGroup)) "
            "local c = GO.Instantiate(g) return c.alpha, c.gameObject.name, c ~= g")
           .c_str(),
       "1,Panel(Clone),true"},
      {With("local c = GO.Instantiate(GO.Find('Box'), vec3.New(5, 0, 0), rotation.New(0, 0, 0, 1)) "
            "return c.transform.position.x")
           .c_str(),
       "5"},
      {With("HELD = GO.New('Doomed') HELD_T = HELD.transform GO.Destroy(HELD) "
            "HELD2 = GO.New('Doomed2') E.Object.Destroy(HELD2) "
            "return HELD.name, GO.Find('Doomed') == HELD, HELD == HELD2")
           .c_str(),
       "Doomed,true,false"},
  });
  // Until this frame runs, the doomed objects can still be found and compare as different from
  // each other.
  engine.Frame(0.02);  // destruction lands at the end of the frame
  Results({
      {"return HostEngine.GameObject.Find('Doomed')", "nil"},
      // Two destroyed objects are equal under the engine's equality.
      {"return HELD == HELD2", "true"},
  });
  // A getter that still succeeds on the destroyed object answers; its object reads as nil.
  Results({{"return HELD.name, HELD_T.gameObject", "Doomed,nil"}});
  // A method called on a destroyed object fails just as it does on nil. SetParent accepts a
  // destroyed transform and treats it as no parent, where Destroy raises an error for a destroyed
  // argument.
  Errors({
      {"HELD:SetActive(true)", "attempt to call HostEngine.GameObject.SetActive on a nil object"},
      // A destroyed object handed as an argument is no object.
      {"HostEngine.Object.Destroy(HELD)",
       "bad argument #1 to 'HostEngine.Object.Destroy' (HostEngine.Object expected, got nil)"},
      {"HostEngine.GameObject.New('x').transform:SetParent(HELD_T, true)", "(no error)"},
  });
  Results({{"return HostEngine.GameObject.Find('x').transform.parent", "nil"}});
}

TEST_F(ObjectWrapsTest, NilAndWrongArgumentsRaiseArgumentErrors) {
  // Argument numbers count the object itself, so the first argument after a colon call is #2,
  // while static functions start at #1. For the same reason root.SetActive(true), written with a
  // dot, and GetChild() with a colon both count as one argument. Messages name the class that
  // declares the method: Instantiate called through GameObject reports HostEngine.Object. A nil
  // type gets a message about the expected Type, but 42 fits no overload and gets the general one.
  Errors({
      {With("root:GetComponent(nil)").c_str(),
       "bad argument #2 to 'HostEngine.GameObject.GetComponent' (Type expected, got nil)"},
      {With("root:AddComponent(nil)").c_str(),
       "bad argument #2 to 'HostEngine.GameObject.AddComponent' (Type expected, got nil)"},
      {With("root.transform:GetComponent(nil)").c_str(),
       "bad argument #2 to 'HostEngine.Component.GetComponent' (Type expected, got nil)"},
      {With("root:GetComponent(42)").c_str(),
       "invalid arguments to method: HostEngine.GameObject.GetComponent"},
      {"HostEngine.GameObject.Find(nil)",
       "bad argument #1 to 'HostEngine.GameObject.Find' (string expected, got nil)"},
      {"HostEngine.Object.Destroy(nil)",
       "bad argument #1 to 'HostEngine.Object.Destroy' (HostEngine.Object expected, got nil)"},
      {"HostEngine.GameObject.Instantiate(nil)",
       "bad argument #1 to 'HostEngine.Object.Instantiate' (HostEngine.Object expected, got nil)"},
      {"HostEngine.Object.DontDestroyOnLoad(nil)",
       "bad argument #1 to 'HostEngine.Object.DontDestroyOnLoad' (HostEngine.Object expected, got "
       "nil)"},
      {With("root.transform:IsChildOf(nil)").c_str(),
       "bad argument #2 to 'HostEngine.Transform.IsChildOf' (HostEngine.Transform expected, got "
       "nil)"},
      {With("root.transform:LookAt(nil)").c_str(),
       "bad argument #2 to 'HostEngine.Transform.LookAt' (HostEngine.Transform expected, got "
       "nil)"},
      {With("root.transform:SetParent(root)").c_str(),
       "bad argument #2 to 'HostEngine.Transform.SetParent' (HostEngine.Transform expected, got "
       "HostEngine.GameObject)"},
      {"HostEngine.GameObject.SetActive(nil, true)",
       "attempt to call HostEngine.GameObject.SetActive on a nil object"},
      {With("root.SetActive(true)").c_str(), "no overload for method takes '1' arguments"},
      {With("root.transform:GetChild()").c_str(), "no overload for method takes '1' arguments"},
      {With("root:SetActive('yes')").c_str(),
       "bad argument #2 to 'HostEngine.GameObject.SetActive' (boolean expected, got string)"},
      {With("root.activeSelf = true").c_str(),
       "property 'activeSelf' of HostEngine.GameObject is read-only"},
      {"HostEngine.GameObject.New(1, 2)",
       "invalid arguments to ctor method: HostEngine.GameObject.New"},
  });
}

}  // namespace
