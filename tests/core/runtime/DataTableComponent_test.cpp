/*
 * Runs the data table component on a framework object with base and event components beside it,
 * and checks its text helper and its load errors. The helper turns text into rows, so the tests
 * call it directly with strings and text assets and then read the resulting table back through the
 * component. Start failures are checked by leaving components out and searching the captured log.
 */
#include "core/runtime/DataTableComponent.h"

#include <sstream>

#include "FrameworkFixture.h"
#include "core/runtime/EventComponent.h"
#include "core/runtime/LogHelper.h"
#include "host/content/Assets.h"

namespace {

using namespace HostQuarnFramework::Runtime;
using QuarnFramework::DataTable::IDataRow;
using QuarnFramework::DataTable::IDataTableManager;

struct ItemRow : IDataRow {
  int m_Id = 0;
  int Id() const override { return m_Id; }
  void ParseDataRow(const std::string& text) override { m_Id = std::stoi(text); }
};

class DataTableComponentTest : public kvltest::FrameworkFixture {
 protected:
  // The helper is fetched from the first child object only after a frame has run, so that the
  // components have started by then.
  void SetUp() override {
    FrameworkFixture::SetUp();
    Add<BaseComponent>();
    Add<EventComponent>();
    tables = Add<DataTableComponent>();
    Frames(1);
    helper = framework->GetTransform()
                 ->GetChild(0)
                 ->GetGameObject()
                 ->GetComponent<DefaultDataTableHelper>();
  }
  std::shared_ptr<DataTableComponent> tables;
  std::shared_ptr<DefaultDataTableHelper> helper;
  // The same pointer goes into both loading and lookup, since a table is found by row type
  // together with its name in that type.
  const QuarnFramework::Type* rowType = &IDataTableManager::RegisterDataRowType<ItemRow>();
};

TEST_F(DataTableComponentTest, TheHelperSkipsBlankAndCommentLinesAndNamesTheTableInType) {
  ASSERT_TRUE(helper);
  EXPECT_EQ("Data Table Helper", helper->GetGameObject()->GetName());
  // "#items" and the empty line are dropped and "1\r" loses its carriage return. " #2" stays,
  // because a line counts as a comment only when # is its very first character.
  EXPECT_EQ((std::vector<std::string>{"1", " #2", "3"}),
            helper->SplitToDataRows("#items\n1\r\n\n #2\n3"));
  auto asset = std::make_shared<host::TextAsset>("Items", "#id\n4\n2\n");
  LoadDataTableInfo info{rowType, "Items", "Weapons", {}};
  EXPECT_TRUE(helper->LoadDataTable(asset, info));
  auto table = tables->GetDataTable(rowType, "Weapons");
  ASSERT_TRUE(table);
  // The text "#id\n4\n2\n" holds a comment and two rows, 4 and 2, and the final newline adds no
  // third row.
  EXPECT_EQ(2, table->Count());
  // An asset that is not text is refused with false and a warning naming "Items", not "Weapons".
  EXPECT_FALSE(helper->LoadDataTable(std::string("not text"), info));
  EXPECT_TRUE(log.Contains(host::LogType::Warning, "Data table asset 'Items' is invalid."));
}

TEST_F(DataTableComponentTest, LoadingWithoutTypeOrNameIsLoggedAndSkipped) {
  tables->LoadDataTable(nullptr, "Items", "", "Items");
  tables->LoadDataTable(rowType, "", "", "Items");
  EXPECT_TRUE(log.Contains(host::LogType::Error, "Data row type is invalid."));
  EXPECT_TRUE(log.Contains(host::LogType::Error, "Data table name is invalid."));
  EXPECT_EQ(0, tables->Count());
}

using DataTableStart = kvltest::FrameworkFixture;

// A missing base or event component is a log line at start, not an exception out of Start.
TEST_F(DataTableStart, AMissingBaseOrEventComponentIsLogged) {
  QuarnFramework::Log::SetLogHelper(std::make_shared<LogHelper>());
  Add<DataTableComponent>();
  EXPECT_NO_THROW(Frames(1));
  EXPECT_TRUE(log.Contains(host::LogType::Error, "Base component is invalid."));

  // Add works on whatever framework points at, so the second half builds its components on a fresh
  // object.
  framework = host::GameObject::Create("QuarnFramework");
  Add<BaseComponent>();
  Add<DataTableComponent>();
  EXPECT_NO_THROW(Frames(1));
  EXPECT_TRUE(log.Contains(host::LogType::Error, "Event component is invalid."));
  // The helper is process-wide state, so it is taken out again before the next test.
  QuarnFramework::Log::SetLogHelper(nullptr);
}

}  // namespace
