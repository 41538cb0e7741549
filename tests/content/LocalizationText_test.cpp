// Localised UI texts: key lookups, language switches, code-set texts and the roll-up.
#include "content/LocalizationText.h"

#include <gtest/gtest.h>

#include "content/LocalizationManCompProxy.h"
#include "host/object/Engine.h"
#include "host/object/GameObject.h"
#include "tests/content/ProxyFixture.h"

namespace {

using KVL::Proxy::LocalizationManCompProxy;
using KVL::Proxy::LocalizationText;

// Builds labels inside a running engine from the fixture. The localisation service is one shared
// instance, so a test that changes its hooks has to undo that itself.
class LocalizationTextTest : public kvltest::ProxyFixture {
 protected:
  // The object stays inactive while the component is added and keyed, so the key is already in
  // place when activation runs.
  std::shared_ptr<LocalizationText> Label(const std::string& key) {
    auto go = host::GameObject::Create("label");
    go->SetActive(false);
    auto t = go->AddComponent<LocalizationText>();
    t->m_languagekey = key;
    go->SetActive(true);
    return t;
  }
  // The shown texts of a roll-up, frame by frame at the roll-up interval.
  std::vector<std::string> Roll(LocalizationText& t, const std::string& from,
                                const std::string& to) {
    t.texteff = true;
    t.text = from;
    t.SetText(to);
    // The first entry is the text right after SetText, before any frame has run: "110" for 100 to
    // 200, or the target itself when nothing rolls.
    std::vector<std::string> shown{t.text};
    // The limit of 40 frames ends the loop even if the target is never reached, and the size or
    // last entry then fails the caller's check.
    for (int i = 0; i < 40 && t.text != to; ++i) {
      engine.Frame(KVL::Proxy::LocalizationRollUp::kInterval);
      if (shown.back() != t.text) shown.push_back(t.text);
    }
    return shown;
  }
};

TEST_F(LocalizationTextTest, FollowsSwitchesUntilCodeSetsTheText) {
  auto& lan = LocalizationManCompProxy::Instance();
  lan.SetLanguageDic({{"loc.label", "first"}});
  auto keyed = Label("loc.label");
  auto coded = Label("loc.label");
  EXPECT_EQ("first", keyed->text);
  coded->SetText("by code");
  keyed->set_loncalekey("loc.other");
  EXPECT_EQ("first", keyed->text);  // the key alone changes nothing
  // Switching the language calls this hook, which replaces the whole table.
  lan.loadTable = [&](int32_t) {
    lan.SetLanguageDic({{"loc.label", "second"}, {"loc.other", "o"}});
  };
  // Picks a language other than the current one, 40 if it is 10 and otherwise 10, so the call is a
  // real switch.
  lan.SetCurrentLanguage(lan.GetCurrentLanguage() == 10 ? 40 : 10);
  lan.loadTable = nullptr;
  EXPECT_EQ("o", keyed->text);
  EXPECT_EQ("by code", coded->text);
  host::Object::DestroyImmediate(keyed->GetGameObject());
  lan.PlayLocalizeDelegate();  // a destroyed label is no longer called
}

TEST_F(LocalizationTextTest, RollUpSteps) {
  auto t = Label("");
  using V = std::vector<std::string>;
  EXPECT_EQ((V{"110", "120", "130", "140", "150", "160", "170", "180", "190", "200"}),
            Roll(*t, "100", "200"));
  // A small rise, a fall, a start that is no number and an empty start all show the target at
  // once.
  for (auto [from, to] : {std::pair{"100", "105"}, {"100", "90"}, {"abc", "5"}, {"", "500"}})
    EXPECT_EQ(V{to}, Roll(*t, from, to)) << from << "->" << to;
  EXPECT_EQ(19u, Roll(*t, "0", "19").size());
  t->text = "3";
  // texteff is still on from the rolls above. The bad number throws before the shown text is
  // touched.
  EXPECT_THROW(t->SetText("many"), std::invalid_argument);
  EXPECT_EQ("3", t->text);
}

}  // namespace
