/*
 * Exercises the data table manager from raw text to typed rows. The text passes through
 * LineHelper, which cuts it into row strings, and each string is parsed by HeroRow into an id and
 * a name. The fixture keeps a pointer to the helper it installs, so a test can switch its result
 * or read its release count while the manager uses it. Asset loading is played by
 * ScriptedResources, which answers inside the call, and most misuse is checked by comparing the
 * exact text of the framework exception.
 */
#include "core/DataTableManager.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace QuarnFramework;
using namespace QuarnFramework::DataTable;

// A row is an integer id, white space and a name without spaces, such as "5 e".
struct HeroRow : IDataRow {
  int m_Id = 0;
  std::string m_Name;
  int Id() const override { return m_Id; }
  void ParseDataRow(const std::string& text) override {
    std::istringstream in(text);
    // Throws a standard exception, not a framework one, so the tests can see the manager wrap its
    // text in its own message.
    if (!(in >> m_Id >> m_Name)) throw std::runtime_error("bad row");
  }
};

// Does not derive from IDataRow, which makes its type an invalid row type for the manager.
struct NotARow {};

class LineHelper : public IDataTableHelper {
 public:
  bool LoadDataTable(const std::any&, const std::any&) override { return m_Result; }
  std::vector<std::string> SplitToDataRows(const std::string& text) override {
    std::vector<std::string> rows;
    // Empty lines and lines that start with '#' never reach ParseDataRow, which would throw on
    // them.
    for (auto& line : Utility::Text::SplitToLines(text))
      if (!line.empty() && line[0] != '#') rows.push_back(line);
    return rows;
  }
  // Counts the calls so that a test can tell whether an asset was given back after a failure as
  // well as after a success.
  void ReleaseDataTableAsset(const std::any&) override { ++m_Released; }
  bool m_Result = true;
  int m_Released = 0;
};

// Only framework exceptions are turned into text; another type escapes and fails the test. A call
// that does not throw yields "(no error)", so a missing exception shows up as a plain mismatch.
std::string ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const QuarnFrameworkException& e) {
    return e.what();
  }
  return "(no error)";
}

class DataTableManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { manager.SetDataTableHelper(helper); }
  std::shared_ptr<LineHelper> helper = std::make_shared<LineHelper>();
  DataTableManager manager;
  std::string heroName = Type::Of<HeroRow>().FullName();
};

TEST_F(DataTableManagerTest, MinAndMaxFollowIdsNotOrderOfRows) {
  // The smallest id, 3, stands in the middle row, so a table that took its first row as the
  // minimum would fail here.
  auto table = manager.CreateDataTable<HeroRow>("5 e\n3 c\n9 i\n");
  ASSERT_TRUE(table);
  EXPECT_EQ(3, table->Count());
  EXPECT_EQ(3, table->MinIdDataRow()->Id());
  EXPECT_EQ(9, table->MaxIdDataRow()->Id());
  EXPECT_EQ("c", (*table)[3]->m_Name);
  EXPECT_EQ(nullptr, table->GetDataRow(4));
  // The comparison sorts names in descending order: i, e, c, which puts id 9 first.
  auto sorted =
      table->GetAllDataRows([](const HeroRow& a, const HeroRow& b) { return a.m_Name > b.m_Name; });
  ASSERT_EQ(3u, sorted.size());
  EXPECT_EQ(9, sorted[0]->Id());
  // Ids 5 and 9 pass the condition; the single-row lookup below must return 5, which is both the
  // first row given and the smaller match.
  auto odd = table->GetAllDataRows([](const HeroRow& r) { return r.Id() > 4; });
  EXPECT_EQ(2u, odd.size());
  EXPECT_EQ(5, table->GetDataRow([](const HeroRow& r) { return r.Id() > 4; })->Id());
}

TEST_F(DataTableManagerTest, CommentsAndBlankLinesAreNoRows) {
  // Five lines go in: a comment, a blank, "1 a" with a Windows line end, a blank and "2 b". Two
  // rows are left.
  auto table = manager.CreateDataTable<HeroRow>("# id name\n\n1 a\r\n\n2 b");
  EXPECT_EQ(2, table->Count());
}

TEST_F(DataTableManagerTest, DuplicateIdNamesTheTable) {
  // An unnamed table is called by the full type name alone; a named one adds a dot and its name.
  EXPECT_EQ("Already exist '1' in data table '" + heroName + "'.",
            ErrorOf([&] { manager.CreateDataTable<HeroRow>("1 a\n1 b"); }));
  EXPECT_EQ("Already exist '1' in data table '" + heroName + ".named'.",
            ErrorOf([&] { manager.CreateDataTable<HeroRow>("named", "1 a\n1 b"); }));
}

TEST_F(DataTableManagerTest, NamedAndUnnamedTablesCoexist) {
  manager.CreateDataTable<HeroRow>("1 a");
  manager.CreateDataTable<HeroRow>("other", "1 a");
  EXPECT_EQ(2, manager.Count());
  EXPECT_TRUE(manager.HasDataTable<HeroRow>("other"));
  // Uniqueness covers type and name together, so a second unnamed table of the same row type is
  // refused although its row id is new.
  EXPECT_EQ("Already exist data table '" + heroName + "'.",
            ErrorOf([&] { manager.CreateDataTable<HeroRow>("2 b"); }));
  EXPECT_TRUE(manager.DestroyDataTable<HeroRow>("other"));
  // Destroying a table that is already gone reports false and does not throw.
  EXPECT_FALSE(manager.DestroyDataTable<HeroRow>("other"));
  EXPECT_EQ(1, manager.Count());
}

TEST_F(DataTableManagerTest, ParseFailuresAndBadTypesAreFrameworkErrors) {
  // "x" cannot be read as an integer, so HeroRow throws "bad row", which must appear inside the
  // manager's message together with the row text.
  EXPECT_EQ("Can not parse data table '" + heroName + "' at 'x' with exception 'bad row'.",
            ErrorOf([&] { manager.CreateDataTable<HeroRow>("x"); }));
  EXPECT_EQ("Data row type is invalid.", ErrorOf([&] { manager.HasDataTable(nullptr); }));
  EXPECT_EQ("Data row type '" + Type::Of<NotARow>().FullName() + "' is invalid.",
            ErrorOf([&] { manager.GetDataTable(&Type::Of<NotARow>()); }));
  auto table = manager.CreateDataTable<HeroRow>("1 a");
  // A default-constructed Condition or Comparison holds no function and must be refused before a
  // row is tested.
  EXPECT_EQ("Condition is invalid.",
            ErrorOf([&] { table->HasDataRow(IDataTable<HeroRow>::Condition()); }));
  EXPECT_EQ("Comparison is invalid.",
            ErrorOf([&] { table->GetAllDataRows(IDataTable<HeroRow>::Comparison()); }));
}

class ScriptedResources : public Resource::IResourceManager {
 public:
  Resource::ResourceMode GetResourceMode() const override {
    return Resource::ResourceMode::Package;
  }
  void SetResourceMode(Resource::ResourceMode) override {}
  int InternalResourceVersion() const override { return 0; }
  const std::string& UpdatePrefixUri() const override { return m_uri; }
  void SetUpdatePrefixUri(std::string) override {}
  void InitResources(std::function<void()>) override {}
  Resource::CheckVersionListResult CheckVersionList(int) override {
    return Resource::CheckVersionListResult::Updated;
  }
  void LoadAsset(const std::string& name, std::shared_ptr<Resource::LoadAssetCallbacks> callbacks,
                 const std::any& userData) override {
    // The callback runs before LoadAsset returns, so a test can check the outcome right after the
    // call, and an exception thrown in the callback passes up through it.
    if (fail)
      callbacks->Failure()(name, Resource::LoadResourceStatus::NotExist, "gone", userData);
    else
      callbacks->Success()(name, std::string("asset"), 0.5f, userData);
  }
  int InitializerGeneration() const override { return 0; }
  bool fail = false;
  std::string m_uri;
};

TEST_F(DataTableManagerTest, LoadsReportThroughHandlersAndAlwaysReleaseTheAsset) {
  EXPECT_EQ("You must set resource manager first.",
            ErrorOf([&] { manager.LoadDataTable("Heroes"); }));
  auto resources = std::make_shared<ScriptedResources>();
  manager.SetResourceManager(resources);
  std::vector<std::string> seen;
  manager.AddLoadDataTableSuccess(EventHandler<LoadDataTableSuccessEventArgs>(
      [&](const Sender&, const LoadDataTableSuccessEventArgs& e) {
        seen.push_back("ok " + e.DataTableAssetName);
      }));
  manager.LoadDataTable("Heroes", 7);
  helper->m_Result = false;
  // No failure handler is subscribed yet, so the failure comes out as an exception. Once one is
  // added below, the text goes to the handler instead.
  EXPECT_EQ("Load data table failure in helper, asset name 'Heroes'.",
            ErrorOf([&] { manager.LoadDataTable("Heroes"); }));
  // One release for the successful load and one for the load the helper turned down.
  EXPECT_EQ(2, helper->m_Released);
  manager.AddLoadDataTableFailure(EventHandler<LoadDataTableFailureEventArgs>(
      [&](const Sender&, const LoadDataTableFailureEventArgs& e) {
        seen.push_back(e.ErrorMessage);
      }));
  resources->fail = true;
  manager.LoadDataTable("Heroes");
  ASSERT_EQ(2u, seen.size());
  EXPECT_EQ("ok Heroes", seen[0]);
  EXPECT_EQ(
      "Load data table failure, asset name 'Heroes', status 'NotExist', error message 'gone'.",
      seen[1]);
}

}  // namespace
