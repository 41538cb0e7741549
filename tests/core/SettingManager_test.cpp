/*
 * Checks that the setting manager guards its calls and then passes them on to a helper. Calls
 * throw while no helper is set, and an empty key is refused even with one. The in-memory helper
 * used here stores each value as text in a map and converts it on reading, so nothing touches the
 * disk.
 */
#include "core/SettingManager.h"

#include <gtest/gtest.h>

#include <map>

#include "core/QuarnFrameworkException.h"

namespace {

using namespace QuarnFramework;
using namespace QuarnFramework::Setting;

struct MemoryHelper : ISettingHelper {
  std::map<std::string, std::string> values;
  int saves = 0;
  bool Load() override { return true; }
  // The comma expression counts the call and then returns true.
  bool Save() override { return ++saves, true; }
  bool HasKey(const std::string& k) const override { return values.count(k) > 0; }
  void RemoveKey(const std::string& k) override { values.erase(k); }
  void RemoveAllKeys() override { values.clear(); }
  // Just the exact text "1" reads as true. Other stored text, such as "3", gives false and not the
  // default.
  bool GetBool(const std::string& k, bool d) const override {
    return HasKey(k) ? values.at(k) == "1" : d;
  }
  void SetBool(const std::string& k, bool v) override { values[k] = v ? "1" : "0"; }
  // The default covers a missing key only: stoi throws on stored text that does not start with a
  // number.
  int GetInt(const std::string& k, int d) const override {
    return HasKey(k) ? std::stoi(values.at(k)) : d;
  }
  void SetInt(const std::string& k, int v) override { values[k] = std::to_string(v); }
  float GetFloat(const std::string& k, float d) const override {
    return HasKey(k) ? std::stof(values.at(k)) : d;
  }
  // to_string writes six decimals, so 0.0000001 is stored as "0.000000" and reads back as 0.
  void SetFloat(const std::string& k, float v) override { values[k] = std::to_string(v); }
  std::string GetString(const std::string& k, const std::string& d) const override {
    return HasKey(k) ? values.at(k) : d;
  }
  void SetString(const std::string& k, const std::string& v) override { values[k] = v; }
};

TEST(SettingManager, ForwardsToItsHelper) {
  SettingManager settings;
  EXPECT_THROW(settings.GetString("canshowTips"), QuarnFrameworkException);
  EXPECT_THROW(settings.SetSettingHelper(nullptr), QuarnFrameworkException);
  auto helper = std::make_shared<MemoryHelper>();
  settings.SetSettingHelper(helper);
  // A missing key with no default given yields an empty string.
  EXPECT_EQ("", settings.GetString("canshowTips"));
  settings.SetString("canshowTips", "1");
  settings.SetInt("n", 3);
  EXPECT_TRUE(settings.HasKey("canshowTips"));
  EXPECT_EQ(3, settings.GetInt("n"));
  settings.RemoveKey("n");
  EXPECT_EQ(9, settings.GetInt("n", 9));
  EXPECT_TRUE(settings.Save());
  EXPECT_EQ(1, helper->saves);
  EXPECT_THROW(settings.HasKey(""), QuarnFrameworkException);
}

}  // namespace
