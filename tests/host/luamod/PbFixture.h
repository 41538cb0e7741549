// The pb tests' shared fixture: a state with the fixture schema loaded beside libprotobuf's
// reading of the same schema, and the row type of the error tables.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "host/luamod/LuaModState.h"
#include "host/luamod/PbReference.h"

namespace kvltest {

class PbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lua.SetString("DESC", Desc());
    ASSERT_EQ(lua.Run("assert(pb.load(DESC))"), "");
  }
  static const std::string& Desc() {
    static const std::string desc = ReadFixtureDescriptorSet();
    return desc;
  }

  PbReference ref{Desc()};
  LuaModState lua;
};

struct ErrorRow {
  const char* call;  // a Lua expression
  const char* text;  // what its error must contain
};

// Lua code that checks the row's call fails with the row's text.
inline std::string RaisesCode(const ErrorRow& row) {
  return std::string("raises(function() local _ = ") + row.call + " end, [==[" + row.text + "]==])";
}

}  // namespace kvltest
