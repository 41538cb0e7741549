#include "content/WriteFile.h"

#include <gtest/gtest.h>

#include "host/store/SettingsStore.h"
#include "support/TempDir.h"

namespace {

TEST(WriteFile, TextsSurviveARestartOfTheStore) {
  kvltest::TempDir dir;
  auto file = dir / "settings.json";
  host::SettingsStore::SetDefault(std::make_shared<host::SettingsStore>(file));
  WriteFile writer;
  EXPECT_EQ("", writer.GetString("never"));
  writer.SetString("k", "v");
  writer.SetString("gone", "x");
  writer.DeleteKey("gone");
  EXPECT_EQ("", writer.GetString("gone"));
  // A fresh store on the same file sees what SetString wrote at once.
  host::SettingsStore::SetDefault(std::make_shared<host::SettingsStore>(file));
  EXPECT_EQ("v", writer.GetString("k"));
  host::SettingsStore::SetDefault(nullptr);
}

}  // namespace
