// The inline text's markup: what it shows, where its links and sprites lie, and who hears a
// click on a link.
#include "content/InlineText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/object/GameObject.h"
#include "host/object/RectTransform.h"
#include "host/render/FontModel.h"

namespace {

constexpr float kFont = 20;
constexpr float kLine = kFont * 1.2f;

float W(const char16_t* s) {
  return host::FontModel::Width(s, kFont);
}

SpriteInforGroup Group(std::string tag, float size, float width, bool withSprite = true) {
  SpriteInforGroup g;
  g.Tag = std::move(tag);
  g.Size = size;
  g.Width = width;
  if (withSprite) {
    SpriteInfor s;
    s.Tag = g.Tag;
    s.Uv = {{0, 0}, {0, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}};
    g.ListSpriteInfor.push_back(s);
  }
  return g;
}

// A 400 x 100 label whose rectangle's top left is its origin, below a manager of two sheets.
class InlineTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = host::GameObject::Create("Root");
    root->AddComponent<InlineManager>();
    auto sheet = [this](int id, std::vector<SpriteInforGroup> groups) {
      auto go = host::GameObject::Create("Sheet");
      go->GetTransform()->SetParent(root->GetTransform(), false);
      auto g = go->AddComponent<SpriteGraphic>();
      g->m_spriteAsset = std::make_shared<SpriteAsset>();
      g->m_spriteAsset->Id = id;
      g->m_spriteAsset->ListSpriteGroup = std::move(groups);
    };
    // Groups without sprites do not count; the first group of a tag and sheet of an id win.
    sheet(1, {Group("smile", 24, 1, false), Group("smile", 30, 1.5f), Group("smile", 99, 9)});
    sheet(1, {Group("cry", 24, 1)});
    sheet(2, {Group("cry", 20, 1)});
    auto go = host::GameObject::Create("Label");
    auto rt = go->AddComponent<host::RectTransform>();
    rt->SetParent(root->GetTransform(), false);
    rt->SetSizeDelta({400, 100});
    rt->SetPivot({0, 1});
    label = go->AddComponent<InlineText>();
    label->fontSize = static_cast<int>(kFont);
  }
  void Show(const std::string& markup) {
    label->text = markup;
    label->SetVerticesDirty();
  }

  std::shared_ptr<host::GameObject> root;
  std::shared_ptr<InlineText> label;
};

TEST_F(InlineTextTest, MarkupBecomesShownTextLinksAndSprites) {
  struct Case {
    const char* markup;
    bool showcolor, delbrackets;
    const char* shown;
    std::vector<std::string> links;
    int sprites;
  };
  const std::vector<Case> cases = {
      {"plain", false, false, "plain", {}, 0},
      {"a <sprite=1#smile> b", false, false, "a <quad size=30 width=1.5 /> b", {}, 1},
      {"<sprite=2#cry><sprite=1#cry>",
       false,
       false,
       "<quad size=20 width=1 /><sprite=1#cry>",
       {},
       1},
      {"go <a href=city>[Rome]</a>!", false, false, "go [Rome]!", {"city"}, 0},
      {"go <a href=city>[Rome]</a>!", false, true, "go Rome!", {"city"}, 0},
      {"<a href='x'>one</a><a href=\"y\">two</a>",
       true,
       false,
       "<color=#00A2FF>one</color><color=#00A2FF>two</color>",
       {"x", "y"},
       0},
      {"<b>bold</b> <color=#FF0000>red</color>",
       false,
       false,
       "<b>bold</b> <color=#FF0000>red</color>",
       {},
       0},
      // Markup that does not parse, or names nothing known, stays as written.
      {"<a href=x>open", false, false, "<a href=x>open", {}, 0},
      {"</a> <sprite=3#smile> <sprite=#> <sprite=1#> <sprite=x#smile",
       false,
       false,
       "</a> <sprite=3#smile> <sprite=#> <sprite=1#> <sprite=x#smile",
       {},
       0},
      {"<sprite=99999999999999#smile> <<>> <",
       false,
       false,
       "<sprite=99999999999999#smile> <<>> <",
       {},
       0},
      {"<a href=a><a href=b>x</a></a>", false, true, "<a href=b>x</a>", {"a"}, 0},
      {"<a href=a>[]</a>", false, true, "[]", {"a"}, 0},
  };
  for (const Case& c : cases) {
    label->showcolor = c.showcolor;
    label->delbrackets = c.delbrackets;
    Show(c.markup);
    EXPECT_EQ(label->GetOutputText(), c.shown) << c.markup;
    std::vector<std::string> names;
    for (const auto& h : label->GetHrefs()) names.push_back(h.Name);
    EXPECT_EQ(names, c.links) << c.markup;
    EXPECT_EQ(static_cast<int>(label->GetSpriteTags().size()), c.sprites) << c.markup;
  }
}

TEST_F(InlineTextTest, SpritesAndLinksArePlacedOnTheirLines) {
  Show("ab<sprite=1#smile>\nx<a href=far>cd\nef</a>");
  ASSERT_EQ(label->GetSpriteTags().size(), 1u);
  const SpriteTagInfo& s = label->GetSpriteTags()[0];
  EXPECT_EQ(s.Id, 1);
  EXPECT_EQ(s.Tag, "smile");
  EXPECT_FLOAT_EQ(s.Size.x, 45);
  EXPECT_FLOAT_EQ(s.Size.y, 30);
  ASSERT_EQ(s.Pos.size(), 4u);
  EXPECT_FLOAT_EQ(s.Pos[0].x, W(u"ab"));
  EXPECT_FLOAT_EQ(s.Pos[0].y, -kLine);
  EXPECT_FLOAT_EQ(s.Pos[2].x, W(u"ab") + 45);
  EXPECT_FLOAT_EQ(s.Pos[2].y, -kLine + 30);
  EXPECT_EQ(s.Uv.size(), 4u);

  // A link over a line break has one box per line.
  ASSERT_EQ(label->GetHrefs().size(), 1u);
  const auto& boxes = label->GetHrefs()[0].Boxes;
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_FLOAT_EQ(boxes[0].x, W(u"x"));
  EXPECT_FLOAT_EQ(boxes[0].width, W(u"cd"));
  EXPECT_FLOAT_EQ(boxes[0].y, -2 * kLine);
  EXPECT_FLOAT_EQ(boxes[1].x, 0);
  EXPECT_FLOAT_EQ(boxes[1].y, -3 * kLine);

  // The preferred size counts the sprite at its quad width, not its placeholder text.
  EXPECT_FLOAT_EQ(label->preferredWidth(), W(u"ab") + 45);
  EXPECT_FLOAT_EQ(label->preferredHeight(), 3 * kLine);

  // Centred lines move the boxes by half of what the line leaves free.
  label->alignment = host::TextAnchor::UpperCenter;
  Show("<a href=c>cd</a>");
  ASSERT_EQ(label->GetHrefs()[0].Boxes.size(), 1u);
  EXPECT_FLOAT_EQ(label->GetHrefs()[0].Boxes[0].x, (400 - W(u"cd")) / 2);
}

TEST_F(InlineTextTest, ClicksOnALinkReachEachListeningOwnerOnce) {
  Show("see <a href=one>aa</a> and <a href=two>bb</a>");
  std::vector<std::string> heard;
  int a = 0;
  int b = 0;
  label->AddHrefClick(&a, [&](const std::string& n, int id) {
    heard.push_back("first " + n + std::to_string(id));
  });
  // Adding again for an owner replaces its earlier listener.
  label->AddHrefClick(
      &a, [&](const std::string& n, int id) { heard.push_back("a " + n + std::to_string(id)); });
  label->AddHrefClick(
      &b, [&](const std::string& n, int id) { heard.push_back("b " + n + std::to_string(id)); });
  EXPECT_EQ(label->OnHrefClick.ListenerCount(), 2);

  auto click = [&](float x, float y) {
    auto e = std::make_shared<host::PointerEventData>();
    e->position = {x, y};  // the label's origin lies at the screen's origin
    label->OnPointerClick(e);
  };
  click(W(u"see ") + 1, -kLine / 2);
  click(W(u"see aa and ") + W(u"bb") - 1, -1);
  click(W(u"see a"), -kLine - 1);  // below the line
  click(1, -1);                    // plain text
  label->RemoveHrefClick(&b);
  click(W(u"see ") + 1, -kLine / 2);
  label->OnPointerClick(nullptr);
  EXPECT_EQ(heard, (std::vector<std::string>{"a one0", "b one0", "a two1", "b two1", "a one0"}));
}

}  // namespace
