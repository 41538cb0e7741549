// Hash tables made from the JSON objects the SDK sends, and their text form back.
#include "host/lua/Hashtable.h"

#include <gtest/gtest.h>

namespace {

using HostStd::Collections::Hashtable;
using Json = nlohmann::ordered_json;

TEST(Hashtable, FromJsonKeepsWhatItsTextFormCanSay) {
  struct Case {
    const char* json;
    const char* text;  // ToJson of the table made from json
  };
  for (const Case& c : {
           Case{R"({"type":"1","channel":"srv","appid":"A"})",
                R"({"type":"1","channel":"srv","appid":"A"})"},
           Case{R"({"n":7,"f":0.5,"ok":true})", R"({"n":7,"f":0.5,"ok":true})"},
           Case{R"({"inner":{"a":"b"},"z":1})", R"({"inner":{"a":"b"},"z":1})"},
           // Arrays travel as their text; null is no value.
           Case{R"({"list":[1,"x"],"gone":null})", R"({"list":"[1,\"x\"]"})"},
           Case{R"([1,2])", R"({})"},
           Case{R"("text")", R"({})"},
       }) {
    auto t = Hashtable::FromJson(Json::parse(c.json));
    ASSERT_TRUE(t) << c.json;
    EXPECT_EQ(t->ToJson().dump(), c.text) << c.json;
  }
}

TEST(Hashtable, FromJsonEntriesAreLookedUpByText) {
  auto t = Hashtable::FromJson(Json::parse(R"({"type":"0","count":3})"));
  const host::lua::Any* type = t->Find(std::string("type"));
  ASSERT_TRUE(type);
  EXPECT_EQ(type->AsString(), "0");
  const host::lua::Any* count = t->Find(std::string("count"));
  ASSERT_TRUE(count);
  EXPECT_EQ(count->AsNumber(), 3);
  EXPECT_EQ(t->Count(), 2u);
  EXPECT_FALSE(t->Find(std::string("channel")));
}

}  // namespace
