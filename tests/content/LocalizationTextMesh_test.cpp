// Localised 3D texts set up by content: the key is looked up when set, values pass as they come.
#include "content/LocalizationTextMesh.h"

#include <gtest/gtest.h>

#include "content/LocalizationManCompProxy.h"
#include "host/content/TemplateLoader.h"
#include "host/object/GameObject.h"
#include "host/object/Instantiate.h"
#include "tests/content/ProxyFixture.h"

namespace {

using KVL::Proxy::LocalizationManCompProxy;
using KVL::Proxy::LocalizationTextMesh;

class LocalizationTextMeshTest : public kvltest::ProxyFixture {
 protected:
  // The given fields are spliced in directly after the currentTextMesh reference, so a non-empty
  // string has to start with a comma. The reference names the label itself, which carries both
  // components.
  std::shared_ptr<LocalizationTextMesh> FromContent(const std::string& fields) {
    std::string json = R"({"name": "Label", "components": [
        {"type": "HostEngine.TextMesh", "fields": {"text": "placeholder"}},
        {"type": "KVL.Proxy.LocalizationTextMesh", "fields": {"currentTextMesh": {"ref": "Label"})" +
                       fields + "}}]}";
    std::string error;
    auto tmpl =
        std::dynamic_pointer_cast<host::GameObject>(host::LoadTemplateObject(json, "label", error));
    EXPECT_TRUE(tmpl) << error;
    // ASSERT macros need a function returning void, so a failed load is noted by EXPECT and
    // returned as null for the caller to assert on.
    if (!tmpl) return nullptr;
    return host::Instantiate(tmpl)->GetComponent<LocalizationTextMesh>();
  }
};

// With the switch on, a key is replaced by its table text, or shown as it is when unknown, as with
// "map.none". With LocalizationBool false the value is shown unchanged and the stored key stays
// "map.city". With no key at all the placeholder text remains.
TEST_F(LocalizationTextMeshTest, KeysFromContentAndLaterSetsFollowTheLookupSwitch) {
  LocalizationManCompProxy::Instance().SetLanguageDic(
      {{"map.city", "Harbour"}, {"map.hill", "Hill"}});
  struct Case {
    const char* fields;
    const char* set;  // null: only what content gave
    const char* shown;
    const char* key;
  } cases[] = {
      {R"(, "localizationKey": "map.city")", nullptr, "Harbour", "map.city"},
      {"", "map.hill", "Hill", "map.hill"},
      {"", "map.none", "map.none", "map.none"},
      {R"(, "localizationKey": "map.city", "LocalizationBool": false)", "as it comes",
       "as it comes", "map.city"},
      {"", nullptr, "placeholder", ""},
  };
  for (const Case& c : cases) {
    auto mesh = FromContent(c.fields);
    ASSERT_TRUE(mesh) << c.fields;
    ASSERT_TRUE(mesh->currentTextMesh) << c.fields;
    // Runs after the content has been set up, so it acts on top of any key the content gave.
    if (c.set) mesh->SetLocalizationKey(c.set);
    EXPECT_EQ(c.shown, mesh->currentTextMesh->text) << c.fields;
    EXPECT_EQ(c.key, mesh->LocalizationKey()) << c.fields;
  }
}

// The shown text is fetched only when a key is set. Changing the table and calling the listeners
// leaves "Harbour" in place, and setting the key again, even the same one, brings in "Port".
TEST_F(LocalizationTextMeshTest, ALanguageSwitchLeavesTheShownTextAsItWas) {
  auto& lan = LocalizationManCompProxy::Instance();
  lan.SetLanguageDic({{"map.city", "Harbour"}});
  auto mesh = FromContent(R"(, "localizationKey": "map.city")");
  ASSERT_TRUE(mesh);
  lan.SetLanguageDic({{"map.city", "Port"}});
  lan.PlayLocalizeDelegate();
  EXPECT_EQ("Harbour", mesh->currentTextMesh->text);
  mesh->SetLocalizationKey("map.city");
  EXPECT_EQ("Port", mesh->currentTextMesh->text);
}

}  // namespace
