// The framework resource component as scripts drive it: package-list facts, groups, pool
// settings, the decryption callback, and the errors of a component without its module.
#include <any>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "bindings/core/CoreScriptTypes.h"
#include "content/PackageResources.h"
#include "core/QuarnFrameworkEntry.h"
#include "host/content/Assets.h"
#include "host/content/BundleWriter.h"
#include "host/lua/ArgObjects.h"
#include "host/web/WebClient.h"
#include "tests/content/PackageListWriter.h"
#include "tests/support/BoundLua.h"
#include "tests/support/TempDir.h"

namespace {

using namespace HostQuarnFramework::Runtime;
using QuarnFramework::Resource::IResourceManager;
using QuarnFramework::Resource::LoadAssetCallbacks;
using QuarnFramework::Resource::PackageResources;

// Drives a ResourceComponent from Lua over a small package written to a temporary directory. The
// fixture gives the resource module a PackageResources on that directory before it adds the
// component; Initialise then writes the version list and bundles and has the script start the
// component. Loads finish over repeated Pump calls, and their outcome lands in m_seen and m_asset
// through the callback set. Tests that need package facts or assets must call Initialise first,
// while the settings test works without it.
class ResourceComponentWrapTest : public kvltest::BoundLua<> {
 protected:
  ResourceComponentWrapTest() {
    m_module = QuarnFramework::QuarnFrameworkEntry::GetModule<IResourceManager>();
    m_module->SetResourceMode(QuarnFramework::Resource::ResourceMode::ReLogin);
    m_module->SetPackageResources(m_package);
    m_go = host::GameObject::Create("Resource");
    m_res = m_go->AddComponent<ResourceComponent>();
    host::lua::Arg<std::shared_ptr<ResourceComponent>>::Push(L(), m_res);
    lua_setglobal(L(), "res");
  }
  ~ResourceComponentWrapTest() override {
    // The module comes from the framework's entry, not from this fixture, so it must let go of a
    // package whose directory is about to be removed.
    m_module->SetPackageResources(nullptr);
    host::Object::DestroyImmediate(m_go);
  }
  // Writes the list and its bundles and lets the script initialise the component.
  void Initialise() {
    // An entry holds name, variant, load type, hash, assets and length: secret's 3, 2 and 5 reach
    // the decryption callback as load type 3, hash 2 and length 5. Groups refer to entries by
    // index, so "both" covers ui and secret.
    kvltest::PackageListWriter writer;
    m_dir.Write("ro/version.dat",
                writer.Write("1.0", 42,
                             {{"ui", std::nullopt, 0, 1, {{"panel", {}}, {"icon", {}}}, 9},
                              {"secret", std::nullopt, 3, 2, {{"code", {}}}, 5},
                              {"lang", std::string("fr"), 0, 3, {{"fr_text", {}}}, 100}},
                             {{"ui", {0}}, {"both", {0, 1}}}));
    // No bundle is written for lang: its variant "fr" is not the current one, so the resource is
    // not in use.
    WriteBundle("ui", {{"panel", "P"}, {"icon", "I"}});
    WriteBundle("secret", {{"code", "S"}});
    // What the script's decryption hands back: the bundle as written, before scrambling.
    std::ifstream in(m_dir / "ro/secret.dat", std::ios::binary);
    // Must be read before the next step overwrites the file.
    m_plain.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // With the file spoiled, the asset can load only from the bytes that the script's callback
    // returns.
    m_dir.Write("ro/secret.dat", "scrambled");
    for (const char* root : {"ro", "rw"}) {
      lua_pushstring(L(), (m_dir / root).string().c_str());
      lua_setglobal(L(), root);
    }
    // Initialisation ends in a later turn, so the script sets a flag that the loop polls; after
    // 500 turns the assertion reports a start that didn't finish.
    Run("done = false res:InitResources(function() done = true end)");
    for (int i = 0; i < 500 && Eval("return done") != "true"; ++i) Pump();
    ASSERT_EQ(Eval("return done"), "true");
  }
  // Packs name and text pairs as TextAssets into ro/<name>.dat. The directory is created first
  // because the bundle is written straight into it. A failed assertion leaves only this helper,
  // not the calling test.
  void WriteBundle(const std::string& name,
                   const std::vector<std::pair<std::string, std::string>>& texts) {
    host::BundleWriter bundle;
    std::string error;
    for (const auto& [asset, text] : texts)
      ASSERT_TRUE(bundle.AddAsset(asset, "TextAsset", text, error)) << error;
    std::filesystem::create_directories(m_dir / "ro");
    ASSERT_TRUE(bundle.Write(m_dir / ("ro/" + name + ".dat"), error)) << error;
  }
  // Moves resource work on by one turn with a step of 0.1 for both times, then gives the web
  // client its share. A load takes several turns, so callers loop.
  void Pump() {
    m_module->PackageResources()->Update(0.1F, 0.1F);
    host::WebClient::Instance().Wait(2);
  }
  // A callback set scripts receive from the system; loads land in m_seen.
  void PushCallbacks() {
    auto callbacks = std::make_shared<LoadAssetCallbacks>(
        [this](const std::string& name, const std::any& asset, float, const std::any&) {
          // The cast needs exactly host::ObjectPtr in the any and throws for another type. The
          // pointer is kept so that a test can hand the asset back for unloading.
          m_asset = std::any_cast<host::ObjectPtr>(asset);
          auto text = std::dynamic_pointer_cast<host::TextAsset>(m_asset);
          m_seen.push_back(name + " " + (text ? text->GetText() : "?"));
        },
        [this](const std::string& name, QuarnFramework::Resource::LoadResourceStatus,
               const std::string& message,
               const std::any&) { m_seen.push_back(name + " failed: " + message); });
    host::lua::Arg<std::shared_ptr<LoadAssetCallbacks>>::Push(L(), callbacks);
    lua_setglobal(L(), "cbs");
  }

  kvltest::TempDir m_dir;
  // Built from m_dir, so it must stay declared after it; members are initialised in order of
  // declaration.
  std::shared_ptr<PackageResources> m_package =
      std::make_shared<PackageResources>((m_dir / "ro").string(), (m_dir / "rw").string());
  std::shared_ptr<IResourceManager> m_module;
  std::shared_ptr<host::GameObject> m_go;
  std::shared_ptr<ResourceComponent> m_res;
  std::vector<uint8_t> m_plain;
  std::vector<std::string> m_seen;
  host::ObjectPtr m_asset;
};

TEST_F(ResourceComponentWrapTest, PackageListFactsAndGroups) {
  // Before initialisation the counts read as zero instead of raising an error.
  Results({{"return res.AssetCount, res.ResourceCount, res.InternalResourceVersion", "0,0,0"}});
  Initialise();
  // The three assets are panel, icon and code; fr_text is left out with its foreign variant. The
  // total length is 9 + 5 = 14, without lang's 100, and the three groups are ui, both and the
  // unnamed whole. An unknown group gives false and zeros, not an error.
  Results({
      {"return res.ApplicableGameVersion, res.InternalResourceVersion, res.AssetCount, "
       "res.ResourceCount, res.ResourceGroupCount",
       "1.0,42,3,2,3"},
      {"return res.ReadOnlyPath == ro, res.ReadWritePath == rw, res.ReadWritePathType:ToInt()",
       "true,true,0"},
      // The foreign-variant resource is listed in the whole group but not in use.
      {"return res:GetResourceGroupReady(''), res:GetResourceGroupResourceCount(''), "
       "res:GetResourceGroupTotalLength(''), res:GetResourceGroupProgress('')",
       "true,2,14,1"},
      {"return res:GetResourceGroupReadyResourceCount('both'), "
       "res:GetResourceGroupTotalReadyLength('ui')",
       "2,9"},
      {"return res:GetResourceGroupReady('none'), res:GetResourceGroupResourceCount('none'), "
       "res:GetResourceGroupTotalLength('none'), res:GetResourceGroupProgress('none')",
       "false,0,0,0"},
      {"return res.LoadTotalAgentCount, res.LoadFreeAgentCount, res.LoadWorkingAgentCount, "
       "res.LoadWaitingTaskCount, res.UpdateWaitingCount, res.UpdatingCount",
       "3,3,0,0,0,0"},
  });
}

TEST_F(ResourceComponentWrapTest, SettingsModesAndReadOnlyVariables) {
  // The 60 is the unload interval's default, which the script leaves alone. The mode is handed
  // back as the object the property returned, because a plain number is refused, as the last check
  // shows.
  Results({
      {"res.AssetCapacity = 12 res.ResourceExpireTime = 2.5 res.UpdateRetryCount = 7 "
       "return res.AssetCapacity, res.ResourceExpireTime, res.UpdateRetryCount, "
       "res.UnloadUnusedAssetsInterval",
       "12,2.5,7,60"},
      {"res.UpdatePrefixUri = 'http://cdn/x' return res.UpdatePrefixUri", "http://cdn/x"},
      {"res:SetCurrentVariant('en') local a = res.CurrentVariant "
       "res:SetCurrentVariant('') return a, res.CurrentVariant == ''",
       "en,true"},
      {"res:SetResourceMode(res.ResourceMode) return res.ResourceMode:ToInt()", "1"},
  });
  const std::string updatable = " without updatable resource mode.";
  for (const char* fn : {"CheckVersionList", "CheckResources", "UpdateResources"}) {
    // The arguments must fit each method, a number for CheckVersionList and nil for the other two;
    // otherwise the argument check would answer before the mode check.
    std::string call =
        std::string("res:") + fn + (std::string(fn) == "CheckVersionList" ? "(3)" : "(nil)");
    EXPECT_NE(Error(call).find(std::string("You can not use ") + fn + updatable), std::string::npos)
        << call;
  }
  EXPECT_NE(Error("res:UpdateVersionList(1, 2, 3, 4, nil)").find("UpdateVersionList" + updatable),
            std::string::npos);
  Errors({
      {"res.AssetCount = 3",
       "property 'AssetCount' of HostQuarnFramework.Runtime.ResourceComponent is read-only"},
  });
  EXPECT_NE(Error("res:SetResourceMode(1)").find("got number"), std::string::npos);
}

TEST_F(ResourceComponentWrapTest, ScriptDecryptionOpensTheResourceAndAssetsUnload) {
  Initialise();
  PushCallbacks();
  // Pushed as one byte object, so the script callback can return the bundle without touching its
  // contents.
  host::lua::Arg<host::lua::Bytes>::Push(L(), host::lua::Bytes::Of(m_plain));
  lua_setglobal(L(), "plain");
  // The callback is set before the load starts, since it has to supply the bundle's bytes. It
  // joins its arguments into one string, so their order can be compared at once.
  Run("calls = {} res:SetDecryptResourceCallback(function(name, variant, loadType, length, hash, "
      "readOnly, bytes) calls[#calls + 1] = table.concat({name, variant, loadType, length, hash, "
      "tostring(readOnly)}, ',') return plain end) res:LoadAsset('code', cbs)");
  for (int i = 0; i < 5; ++i) Pump();
  EXPECT_EQ(m_seen, (std::vector<std::string>{"code S"}));
  // The gap after "secret" is the variant, passed as an empty string; table.concat would raise an
  // error on nil. Load type 3, length 5 and hash 2 come from the package list, and true marks the
  // read-only copy.
  Results({{"return #calls, calls[1]", "1,secret,,3,5,2,true"}});
  ASSERT_TRUE(m_asset);
  host::lua::Arg<host::ObjectPtr>::Push(L(), m_asset);
  lua_setglobal(L(), "asset");
  // Unloading nil is accepted. The second load uses the form with a number between the name and
  // the callbacks.
  Run("res:UnloadAsset(asset) res:UnloadAsset(nil) res:LoadAsset('code', 0, cbs)");
  for (int i = 0; i < 5; ++i) Pump();
  // Counts outcomes only: a failed load would add an entry too.
  EXPECT_EQ(m_seen.size(), 2u);
}

TEST_F(ResourceComponentWrapTest, WithoutItsModuleEveryMemberSaysSo) {
  // Made directly, not through AddComponent, so it has no resource manager behind it.
  auto lone = std::make_shared<ResourceComponent>();
  host::lua::Arg<std::shared_ptr<ResourceComponent>>::Push(L(), lone);
  lua_setglobal(L(), "lone");
  for (const char* code :
       {"return lone.ResourceMode", "return lone.InternalResourceVersion", "return lone.AssetCount",
        "return lone.ReadOnlyPath", "return lone.CurrentVariant", "return lone.LoadFreeAgentCount",
        "lone.UpdatePrefixUri = 'x'", "lone:SetCurrentVariant('en')", "lone:InitResources(nil)",
        "lone:CheckVersionList(1)", "lone:CheckResources(nil)", "lone:GetResourceGroupReady('')",
        "lone:GetResourceGroupProgress('')", "lone:UnloadAsset(nil)"})
    EXPECT_NE(Error(code).find("Resource manager is invalid."), std::string::npos) << code;
  // These two answer without the manager: HasAsset is false and the capacity is its default of 64.
  Results({{"return lone:HasAsset('a'), lone.AssetCapacity", "false,64"}});
}

}  // namespace
