/*
 * Checks that the client's registration lets a data table travel from a packed bundle to typed
 * rows. The fixture registers the client types, installs the services and points the data paths
 * into a temporary directory. The test then writes a version list and a bundle there, starts the
 * framework components, initialises the resources and loads the table. The files must be in place
 * before InitResources runs, and the table is requested after its callback has come.
 */
#include "client/Registration.h"
#include "client/Wiring.h"

#include "content/PackageListWriter.h"
#include "core/runtime/DataTableComponent.h"
#include "core/runtime/EventComponent.h"
#include "core/runtime/FrameworkFixture.h"
#include "core/runtime/ResourceComponent.h"
#include "host/content/BundleWriter.h"
#include "host/web/WebClient.h"
#include "support/TempDir.h"

namespace {

using namespace HostQuarnFramework::Runtime;

// One number per row is enough for the test. std::stoi throws on text that does not begin with a
// number, so a comment line handed to it would not pass quietly.
struct CityRow : QuarnFramework::DataTable::IDataRow {
  int m_Id = 0;
  int Id() const override { return m_Id; }
  void ParseDataRow(const std::string& text) override { m_Id = std::stoi(text); }
};

class RegistrationTest : public kvltest::FrameworkFixture {
 protected:
  void SetUp() override {
    FrameworkFixture::SetUp();
    kvlclient::RegisterClientTypes();
    kvlclient::InstallServices();
    host::Application::Set("packagedDataPath", (dir / "ro").string());
    host::Application::Set("persistentDataPath", (dir / "rw").string());
  }
  kvltest::TempDir dir;
};

TEST_F(RegistrationTest, DataTablesLoadFromPackageAssetsOfTheFrameworkResourceModule) {
  kvltest::PackageListWriter writer;
  dir.Write("ro/version.dat",
            writer.Write("1.0", 5, {{"tables", std::nullopt, 0, 8, {{"cities", {}}}}}, {}));
  host::BundleWriter bundle;
  std::string error;
  ASSERT_TRUE(bundle.AddAsset("cities", "TextAsset", "# id\n3\n1\n", error)) << error;
  ASSERT_TRUE(bundle.Write(dir / "ro/tables.dat", error)) << error;

  Add<BaseComponent>();
  auto events = Add<EventComponent>();
  auto resource = Add<ResourceComponent>();
  auto tables = Add<DataTableComponent>();
  std::vector<std::string> seen;
  events->Subscribe(
      LoadDataTableSuccessEventArgs::EventId(),
      EventComponent::Handler(
          [&](const QuarnFramework::Sender&, const QuarnFramework::Event::QuarnEventArgs& e) {
            seen.push_back(static_cast<const LoadDataTableSuccessEventArgs&>(e).DataTableAssetName);
          }));
  Frames(1);
  bool ready = false;
  resource->InitResources([&] { ready = true; });
  // Initialising needs both the frames and the web client to move on. The limit of 200 rounds
  // turns a callback that does not come into a failed ASSERT instead of a hang.
  for (int i = 0; i < 200 && !ready; ++i) {
    Frames(1);
    host::WebClient::Instance().Wait(2);
  }
  ASSERT_TRUE(ready);
  EXPECT_EQ(5, resource->InternalResourceVersion());
  auto type = &QuarnFramework::DataTable::IDataTableManager::RegisterDataRowType<CityRow>();
  tables->LoadDataTable(type, "Cities", "City", "cities");
  Frames(3);
  EXPECT_EQ((std::vector<std::string>{"cities"}), seen);
  auto table = tables->GetDataTable(type, "City");
  ASSERT_TRUE(table);
  // The asset holds the lines "# id", "3" and "1"; the line with the hash is no row, which leaves
  // 2.
  EXPECT_EQ(2, table->Count());
}

}  // namespace
