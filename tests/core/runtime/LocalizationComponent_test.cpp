/*
 * Checks how the localization component picks its language and how dictionaries get from text into
 * its string table. The first tests feed text straight to the manager. The later ones build the
 * framework object from a JSON template with a chosen helper type and load named assets through
 * the resource module, with an in-memory package in place of real content. The helper parses each
 * asset, and the outcome comes back as a success or failure event, which the fixture records as a
 * line of text. Strings already added stay in the manager, so the order of loads matters for
 * duplicate keys.
 */
#include "core/runtime/LocalizationComponent.h"

#include "FrameworkFixture.h"
#include "core/runtime/EventComponent.h"
#include "core/runtime/LocalizationComponent.h"
#include "core/runtime/ResourceComponent.h"
#include "core/runtime/SettingComponent.h"
#include "core/runtime/SoundComponent.h"
#include "host/content/Assets.h"
#include "host/content/TemplateLoader.h"
#include "host/object/Instantiate.h"
#include "host/store/SettingsStore.h"
#include "support/TempDir.h"

namespace {

using namespace HostQuarnFramework::Runtime;
using QuarnFramework::Localization::Language;

class LocalizationComponentTest : public kvltest::FrameworkFixture {
 protected:
  void TearDown() override {
    FrameworkFixture::TearDown();
    // The default settings store is process-wide, so it is cleared to keep one test's store out of
    // the next. This comes after the framework has shut down.
    host::SettingsStore::SetDefault(nullptr);
  }
};

TEST_F(LocalizationComponentTest, DeviceLanguagesMapByNameAndAnUnknownOneFallsBackToEnglish) {
  // Host languages and framework languages are separate enums. Where the host name is less exact,
  // one variant is chosen: Chinese becomes simplified and Portuguese becomes that of Portugal.
  EXPECT_EQ(Language::ChineseSimplified,
            DefaultLocalizationHelper::FromSystemLanguage(host::SystemLanguage::Chinese));
  EXPECT_EQ(Language::PortuguesePortugal,
            DefaultLocalizationHelper::FromSystemLanguage(host::SystemLanguage::Portuguese));
  // The mapping itself reports an unknown language as Unspecified. The fall back to English
  // belongs to the component, as the second half of this test shows.
  EXPECT_EQ(Language::Unspecified,
            DefaultLocalizationHelper::FromSystemLanguage(host::SystemLanguage::Unknown));
  EXPECT_EQ(Language::French,
            DefaultLocalizationHelper::FromSystemLanguage(host::SystemLanguage::French));
  // Set before the component is added, so the value is in place when it works out its language.
  host::Application::Set("deviceLanguage", "42");
  Add<BaseComponent>();
  auto localization = Add<LocalizationComponent>();
  Frames(1);
  EXPECT_EQ(Language::English, localization->Language());
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "Device language is not recognised"));
}

TEST_F(LocalizationComponentTest, TabSeparatedDictionariesFillTheManager) {
  Add<BaseComponent>();
  auto localization = Add<LocalizationComponent>();
  Frames(1);
  auto& manager = *localization->Module();
  // A dictionary line has four tab-separated fields, of which the second is the key and the fourth
  // the value. The third may be empty, as in the "Bye" line, and so may the value. The rows run
  // against one manager, so "Greet" in the third row fails because the first row has already added
  // it.
  struct Row {
    const char* text;
    bool ok;
    const char* warning;  // empty: none
  } rows[] = {
      {"# comment\n\nx\tGreet\ty\tHello {0}\r\nx\tBye\t\tSee you\n", true, ""},
      {"x\tOnly\tthree", false, "Can not parse dictionary"},
      {"a\tGreet\tb\tAgain", false, "Can not add raw string with key 'Greet'"},
      {"a\tEmpty\tb\t", true, ""},
  };
  for (const Row& r : rows) {
    // Clears what earlier rows logged, so a warning found below must come from this row.
    log.Clear();
    EXPECT_EQ(r.ok, manager.ParseDictionary(r.text)) << r.text;
    // An empty text skips the check. It does not assert that the log stayed empty.
    if (*r.warning) {
      EXPECT_TRUE(log.Contains(host::LogType::Warning, r.warning)) << r.text;
    }
  }
  // The argument replaces {0} in "Hello {0}". GetRawString, used below, returns the stored text
  // without filling anything in.
  EXPECT_EQ("Hello Ann", manager.GetString("Greet", std::string("Ann")));
  EXPECT_EQ("See you", manager.GetRawString("Bye"));
  EXPECT_EQ("", manager.GetRawString("Empty"));
  // The line with this key had three fields, so it was refused and its key was not added.
  EXPECT_FALSE(manager.HasRawString("Only"));
}

}  // namespace

namespace {

using namespace HostQuarnFramework::Runtime;
using QuarnFramework::Localization::Language;

// Serves text assets by name at once, the way a read package list would.
class TextPackage : public QuarnFramework::Resource::IPackageResources {
 public:
  // Asset name to text. A name that is not in here is answered as NotExist.
  std::map<std::string, std::string> texts;
  // Keeps a reference to each asset handed out, so a test can still ask it later whether it was
  // unloaded.
  std::vector<std::shared_ptr<host::TextAsset>> served;
  void InitResources(std::function<void()> complete,
                     std::function<void(const std::string&)>) override {
    complete();
  }
  void LoadAsset(const std::string& assetName,
                 std::shared_ptr<QuarnFramework::Resource::LoadAssetCallbacks> callbacks,
                 const std::any& userData) override {
    // Either callback runs before LoadAsset returns, so a caller sees the outcome of the load
    // within its own call. The user data is passed through unchanged in both cases.
    auto it = texts.find(assetName);
    if (it == texts.end()) {
      callbacks->Failure()(assetName, QuarnFramework::Resource::LoadResourceStatus::NotExist,
                           "no such asset", userData);
      return;
    }
    auto text = std::make_shared<host::TextAsset>(assetName, it->second);
    served.push_back(text);
    // Handed over as a host::ObjectPtr, not as the concrete text asset pointer it was created as.
    host::ObjectPtr asset = text;
    callbacks->Success()(assetName, asset, 0.5f, userData);
  }
  int InternalResourceVersion() const override { return 0; }
  void Update(float, float) override {}
  bool HasAsset(const std::string& assetName) const override { return texts.count(assetName); }
  const std::string& ApplicableGameVersion() const override { return m_none; }
  const std::string& ReadOnlyPath() const override { return m_none; }
  const std::string& ReadWritePath() const override { return m_none; }
  int AssetCount() const override { return static_cast<int>(texts.size()); }
  int ResourceCount() const override { return 0; }
  int ResourceGroupCount() const override { return 0; }
  std::optional<QuarnFramework::Resource::ResourceGroupInfo> GetResourceGroupInfo(
      const std::string&) const override {
    return std::nullopt;
  }
  const std::optional<std::string>& CurrentVariant() const override { return m_variant; }
  void SetCurrentVariant(std::optional<std::string> variant) override {
    m_variant = std::move(variant);
  }
  void SetDecryptBytesCallback(QuarnFramework::Resource::DecryptBytesCallback) override {}
  // Does nothing, so an asset that a test finds unloaded was not unloaded here.
  void UnloadAsset(const void*) override {}
  int LoadTotalAgentCount() const override { return 1; }
  int LoadWaitingTaskCount() const override { return 0; }

 private:
  // Several getters return a reference, so the empty string they share has to be a member that
  // lives as long as the package.
  std::string m_none;
  std::optional<std::string> m_variant;
};

class DictionaryLoadTest : public kvltest::FrameworkFixture {
 protected:
  // The framework object as content describes it, with the chosen helper type.
  std::shared_ptr<LocalizationComponent> Start(const std::string& helperType) {
    // The helper type is given as a field of the template, so it is already set when the component
    // starts. The name is spliced in between the two raw strings and must be a full type name.
    std::string json = R"({"name": "QuarnFramework", "components": [
        {"type": "HostQuarnFramework.Runtime.BaseComponent"},
        {"type": "HostQuarnFramework.Runtime.EventComponent"},
        {"type": "HostQuarnFramework.Runtime.ResourceComponent"},
        {"type": "HostQuarnFramework.Runtime.LocalizationComponent",
         "fields": {"m_LocalizationHelperTypeName": ")" +
                       helperType + R"("}}]})";
    std::string error;
    auto tmpl = std::dynamic_pointer_cast<host::GameObject>(
        host::LoadTemplateObject(json, "framework", error));
    // On a failed load or a template of another kind the cast gives null, and the error text is
    // printed with the failure.
    EXPECT_TRUE(tmpl) << error;
    // Replaces the empty object that the base fixture created, so Add and the teardown now work on
    // this one.
    framework = host::Instantiate(tmpl);
    Frames(1);
    auto resources = QuarnFramework::QuarnFrameworkEntry::GetModule<
        QuarnFramework::Resource::IResourceManager>();
    // The package goes in after the first frame, so a test may load dictionaries only once Start
    // has returned.
    resources->SetPackageResources(package);
    auto events = framework->GetComponent<EventComponent>();
    // Success lines carry the asset name and the user data. The any_cast throws unless that data
    // is a std::string, which is why the tests wrap theirs explicitly.
    auto record = [this](const char* kind) {
      return EventComponent::Handler([this, kind](const QuarnFramework::Sender&,
                                                  const QuarnFramework::Event::QuarnEventArgs& e) {
        std::string line = kind;
        if (auto* s = dynamic_cast<const LoadDictionarySuccessEventArgs*>(&e))
          line += " " + s->DictionaryAssetName + " " + std::any_cast<std::string>(s->UserData);
        if (auto* f = dynamic_cast<const LoadDictionaryFailureEventArgs*>(&e))
          line += " " + f->ErrorMessage;
        seen.push_back(line);
      });
    };
    events->Subscribe(LoadDictionarySuccessEventArgs::EventId(), record("success"));
    events->Subscribe(LoadDictionaryFailureEventArgs::EventId(), record("failure"));
    return framework->GetComponent<LocalizationComponent>();
  }
  void TearDown() override {
    FrameworkFixture::TearDown();
    host::SettingsStore::SetDefault(nullptr);
  }

  // Tests fill its texts before calling Start. The resource module shares ownership of the same
  // object.
  std::shared_ptr<TextPackage> package = std::make_shared<TextPackage>();
  std::vector<std::string> seen;
};

TEST_F(DictionaryLoadTest, TabSeparatedAssetsLoadThroughTheResourceModuleAndAnnounceTheOutcome) {
  package->texts["Dict/en.txt"] = "x\tGreet\ty\tHello {0}\n";
  package->texts["Dict/bad.txt"] = "x\tGreet\ty\n";
  auto localization = Start("HostQuarnFramework.Runtime.DefaultLocalizationHelper");
  ASSERT_TRUE(localization);
  EXPECT_EQ("Localization Helper",
            framework->GetTransform()->Find("Localization Helper")->GetGameObject()->GetName());
  // The three loads cover the three outcomes: text that parses, text with only three fields in its
  // line, and an asset the package does not have.
  localization->LoadDictionary("en", "Dict/en.txt", std::string("mine"));
  localization->LoadDictionary("bad", "Dict/bad.txt", std::string("mine"));
  localization->LoadDictionary("gone", "Dict/gone.txt", std::string("mine"));
  // The outcomes are fired as events, so they are read after a frame has handed them out.
  Frames(1);
  ASSERT_EQ(3u, seen.size());
  EXPECT_EQ("success Dict/en.txt mine", seen[0]);
  // A parse failure and a missing asset are told apart by the message. "In helper" means the asset
  // arrived but its text was refused, while the other message carries the status and error of the
  // resource module.
  EXPECT_EQ("failure Load dictionary failure in helper, asset name 'Dict/bad.txt'.", seen[1]);
  EXPECT_EQ(
      "failure Load dictionary failure, asset name 'Dict/gone.txt', status 'NotExist', error "
      "message 'no such asset'.",
      seen[2]);
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "Dictionary asset 'bad' parse failure."));
  EXPECT_EQ("Hello Ann", localization->Module()->GetString("Greet", std::string("Ann")));
  // Only "Greet" from en.txt was added. The refused line in bad.txt used the same key and left the
  // value as it was.
  EXPECT_EQ(1, localization->DictionaryCount());
}

// Parsed or refused, a dictionary asset is given back once its text has been read.
TEST_F(DictionaryLoadTest, EveryLoadedDictionaryAssetIsGivenBackThroughTheResourceComponent) {
  package->texts["Dict/en.txt"] = "x\tGreet\ty\tHello\n";
  package->texts["Dict/bad.txt"] = "not a dictionary\n";
  auto localization = Start("HostQuarnFramework.Runtime.DefaultLocalizationHelper");
  ASSERT_TRUE(localization);
  localization->LoadDictionary("en", "Dict/en.txt", std::string("u"));
  localization->LoadDictionary("bad", "Dict/bad.txt", std::string("u"));
  Frames(1);
  ASSERT_EQ(2u, package->served.size());
  // The list holds both the parsed and the refused asset, so a helper that returned early on bad
  // text without releasing it would fail here.
  for (const auto& asset : package->served) EXPECT_TRUE(asset->IsUnloaded()) << asset->GetName();
  EXPECT_EQ("Hello", localization->GetRawString("Greet"));
}

TEST_F(DictionaryLoadTest, XmlAssetsAddOnlyTheCurrentLanguagesStrings) {
  package->texts["Dict/all.xml"] = R"(<Dictionaries>
      <Dictionary Language="French"><String Key="Greet" Value="Bonjour"/></Dictionary>
      <Dictionary Language="English"><String Key="Greet" Value="Hello"/>
        <String Key="Bye" Value="See you"/></Dictionary></Dictionaries>)";
  package->texts["Dict/dup.xml"] = R"(<Dictionaries><Dictionary Language="English">
      <String Key="Greet" Value="Again"/></Dictionary></Dictionaries>)";
  package->texts["Dict/broken.xml"] = "<Dictionaries><Dictionary";
  // Has to come before Start, because the language is settled when the component starts and
  // decides which Dictionary element is read.
  host::Application::Set("deviceLanguage",
                         std::to_string(static_cast<int>(host::SystemLanguage::English)));
  auto localization = Start("HostQuarnFramework.Runtime.XmlLocalizationHelper");
  ASSERT_TRUE(localization);
  ASSERT_EQ(Language::English, localization->Language());
  // The order matters: all.xml adds "Greet" first, which makes the same key in dup.xml a
  // duplicate.
  for (const char* asset : {"Dict/all.xml", "Dict/dup.xml", "Dict/broken.xml"})
    localization->LoadDictionary("d", asset, std::string("u"));
  Frames(1);
  ASSERT_EQ(3u, seen.size());
  EXPECT_EQ("success Dict/all.xml u", seen[0]);
  // A search at position 0 only checks that the line begins with "failure". The exact reasons are
  // looked for in the log below.
  EXPECT_EQ(0u, seen[1].rfind("failure", 0));
  EXPECT_EQ(0u, seen[2].rfind("failure", 0));
  EXPECT_TRUE(log.Contains(host::LogType::Warning,
                           "Can not add raw string with key 'Greet' which may be invalid"));
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "Can not parse dictionary '<Dictionaries>"));
  // The duplicate did not overwrite the first value with "Again", and the French "Bonjour" was
  // passed over.
  EXPECT_EQ("Hello", localization->GetRawString("Greet"));
  EXPECT_EQ("See you", localization->GetRawString("Bye"));
  // "Greet" and "Bye" from the English element are counted. The French entry is not stored at all.
  EXPECT_EQ(2, localization->DictionaryCount());
}

TEST_F(DictionaryLoadTest, LoadingNeedsTheResourceModuleFirstThenAHelper) {
  // A bare manager without the framework, so nothing has set its resource manager or its helper
  // yet.
  QuarnFramework::Localization::LocalizationManager manager;
  try {
    // Both parts are missing here, and the message shows that the resource manager is checked
    // first.
    manager.LoadDictionary("Dict/en.txt");
    ADD_FAILURE() << "no resource manager";
  } catch (const QuarnFramework::QuarnFrameworkException& e) {
    EXPECT_STREQ("You must set resource manager first.", e.what());
  }
  manager.SetResourceManager(std::make_shared<QuarnFramework::Resource::ResourceManager>());
  try {
    // With the resource manager in place, the same call gets as far as the missing helper.
    manager.LoadDictionary("Dict/en.txt");
    ADD_FAILURE() << "no helper";
  } catch (const QuarnFramework::QuarnFrameworkException& e) {
    EXPECT_STREQ("You must set localization helper first.", e.what());
  }
  // Null is refused at the setter, so it cannot be used to take the resource manager away again.
  EXPECT_THROW(manager.SetResourceManager(nullptr), QuarnFramework::QuarnFrameworkException);
}

}  // namespace
