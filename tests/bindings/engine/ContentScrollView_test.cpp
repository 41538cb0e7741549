// A scroll view set up in window content: its content, viewport, axes and glide come from the
// template, and scripts find them on the instance.
#include <memory>
#include <string>

#include "host/content/TemplateLoader.h"
#include "host/lua/ArgObjects.h"
#include "host/object/Clock.h"
#include "host/object/Engine.h"
#include "host/object/Instantiate.h"
#include "host/ui/RecyclingListView.h"
#include "host/ui/ScrollRect.h"
#include "tests/support/BoundLua.h"

namespace {

// Loads a window template with a plain scroll view and a list view, instantiates it, and compares
// the instance's fields with the template from both Lua and C++. The references are paths that
// start at the window's own root and name the component wanted on the target. Both refer to
// objects declared further down as children, so they can resolve only once those exist. The
// fixture does the loading, and the test then only reads.
constexpr const char* kWindow = R"({"name": "Wnd", "children": [
  {"name": "Scroll", "rectTransform": {},
      "components": [{"type": "HostEngine.UI.ScrollRect", "fields": {
          "content": {"ref": "Wnd/Scroll/View/Content", "component": "RectTransform"},
          "viewport": {"ref": "Wnd/Scroll/View", "component": "RectTransform"},
          "horizontal": false, "movementType": 2, "inertia": false,
          "decelerationRate": 0.5, "scrollSensitivity": 3}}],
   "children": [{"name": "View", "rectTransform": {},
       "children": [{"name": "Content", "rectTransform": {}}]}]},
  {"name": "List", "rectTransform": {},
      "components": [{"type": "HostEngine.UI.RecyclingListView", "fields": {
          "content": {"ref": "Wnd/List/Rows", "component": "RectTransform"}, "vertical": true,
          "horizontal": false, "movementType": 1, "mItemPrefabList": []}}],
   "children": [{"name": "Rows", "rectTransform": {}}]}
]})";

class ContentScrollViewTest : public kvltest::BoundLua<> {
 protected:
  ContentScrollViewTest() {
    // The engine is made current before the template is loaded and instantiated.
    engine.MakeCurrent();
    std::string error;
    auto tmpl = std::dynamic_pointer_cast<host::GameObject>(
        host::LoadTemplateObject(kWindow, "wnd", error));
    EXPECT_TRUE(tmpl) << error;
    // EXPECT_TRUE doesn't leave the constructor, so a failed load returns here with wnd still
    // null, and the test's first assertion stops it.
    if (!tmpl) return;
    wnd = host::Instantiate(tmpl);
    // The global is the window's transform, not its game object, so scripts call wnd:Find directly
    // with paths below the root.
    host::lua::Push(L(), wnd->GetTransform());
    lua_setglobal(L(), "wnd");
  }

  host::Engine engine{std::make_shared<host::ManualClock>()};
  // Declared after the engine, so this reference is released before the engine is destroyed.
  std::shared_ptr<host::GameObject> wnd;
};

TEST_F(ContentScrollViewTest, TheTemplateSetsTheScrollViewsFields) {
  ASSERT_TRUE(wnd);
  auto scroll =
      wnd->GetTransform()->Find("Scroll")->GetGameObject()->GetComponent<host::ScrollRect>();
  ASSERT_TRUE(scroll);
  ASSERT_TRUE(scroll->content);
  EXPECT_EQ("Content", scroll->content->GetGameObject()->GetName());
  // The template's movementType 2 arrives as Clamped, and the list's 1 as Elastic below.
  EXPECT_EQ(host::ScrollRect::MovementType::Clamped, scroll->movementType);
  // The template leaves out "vertical" for the first view, so the true read here is the
  // component's default.
  Results({
      {"local s = wnd:Find('Scroll'):GetComponent('HostEngine.UI.ScrollRect') "
       "return s.content.name, s.viewport.name, s.horizontal, s.vertical, s.inertia, "
       "s.decelerationRate, s.scrollSensitivity",
       "Content,View,false,true,false,0.5,3"},
      // The list view keeps its own field and takes the scroll fields from its base.
      {"local l = wnd:Find('List'):GetComponent('HostEngine.UI.ScrollRect') "
       "return l.content.name, l.horizontal, l.vertical",
       "Rows,false,true"},
  });
  auto list =
      wnd->GetTransform()->Find("List")->GetGameObject()->GetComponent<host::RecyclingListView>();
  ASSERT_TRUE(list);
  EXPECT_EQ(host::ScrollRect::MovementType::Elastic, list->movementType);
}

}  // namespace
