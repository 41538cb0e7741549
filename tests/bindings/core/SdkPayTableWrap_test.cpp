// The SDK bridge's app ids and pay-type table as scripts reach them after the SDK's notices.
#include <nlohmann/json.hpp>

#include "host/lua/Hashtable.h"
#include "platform/SDKProxy.h"
#include "tests/support/BoundLua.h"

namespace {

class SdkPayTableWrapTest : public kvltest::BoundLua<> {
 protected:
  ~SdkPayTableWrapTest() override { SDKProxy::Instance().Reset(); }
  static void Notice(const std::string& type, const std::string& param) {
    SDKProxy::Instance().SDKCallBack(
        nlohmann::json{{"callbacktype", type}, {"param", param}}.dump());
  }
};

TEST_F(SdkPayTableWrapTest, ThePayTableIsTheBridgesOwnList) {
  auto& sdk = SDKProxy::Instance();
  sdk.Reset();
  Results({{"return SDKProxy.Instance.sdkpaydata, SDKProxy.Instance.GetAppid", "nil,nil"}});

  Notice("PayType",
         nlohmann::json::array({R"({"type":"1","channel":"srv","appid":"A"})", 5}).dump());
  Results({
      {"local t = SDKProxy.Instance.sdkpaydata "
       "return t.Count, t[1]:get_Item('channel'), t[1]:get_Item('appid'), t[2], "
       "rawequal(t, SDKProxy.Instance.sdkpaydata)",
       "2,srv,A,nil,true"},
      {"local e = HostStd.Collections.Hashtable.New() e:set_Item('type', '0') "
       "e:set_Item('channel', 'web') SDKProxy.Instance.sdkpaydata:Add(e) "
       "SDKProxy.Instance.sdkpaydata[1]:set_Item('appid', 'B') "
       "return SDKProxy.Instance.sdkpaydata.Count",
       "3"},
  });
  // What the purchase service reads of the entries is what the script left there.
  ASSERT_TRUE(sdk.sdkpaydata);
  ASSERT_EQ(sdk.sdkpaydata->size(), 3u);
  ASSERT_TRUE((*sdk.sdkpaydata)[2]);
  EXPECT_EQ((*sdk.sdkpaydata)[2]->ToJson().dump(), R"({"type":"0","channel":"web"})");
  EXPECT_EQ((*sdk.sdkpaydata)[0]->ToJson()["appid"], "B");

  Run("SDKProxy.Instance.sdkpaydata:RemoveAt(2)");
  EXPECT_EQ(sdk.sdkpaydata->size(), 2u);
  Errors({
      {"SDKProxy.Instance.sdkpaydata = nil", "property 'sdkpaydata' of SDKProxy is read-only"},
      {"SDKProxy.Instance.sdkpaydata:Add('entry')",
       "bad argument #2 to 'HostStd.Collections.Generic.List_HostStd_Collections_Hashtable.Add' "
       "(HostStd.Collections.Hashtable expected, got string)"},
  });
  EXPECT_EQ(sdk.sdkpaydata->size(), 2u);

  // A new table from the SDK replaces the list; a list held from before keeps the old entries.
  Run("old = SDKProxy.Instance.sdkpaydata");
  Notice("PayType", nlohmann::json::array({R"({"type":"2"})"}).dump());
  Results({{"return old.Count, SDKProxy.Instance.sdkpaydata.Count", "2,1"}});
}

TEST_F(SdkPayTableWrapTest, AppIdsAreAValueScriptsHold) {
  auto& sdk = SDKProxy::Instance();
  sdk.Reset();
  Notice("SetAppID", R"([1,"a"])");
  ASSERT_TRUE(sdk.GetAppid);
  Results({
      {"local a = SDKProxy.Instance.GetAppid return a ~= nil, rawequal(a, "
       "SDKProxy.Instance.GetAppid)",
       "true,true"},
  });
  Errors({{"SDKProxy.Instance.GetAppid = nil", "property 'GetAppid' of SDKProxy is read-only"}});
  EXPECT_EQ(sdk.GetAppid->dump(), R"([1,"a"])");
  // An answer that is not an array leaves no ids; a value held from before stays what it was.
  Run("held = SDKProxy.Instance.GetAppid");
  Notice("SetAppID", R"({"id":1})");
  EXPECT_FALSE(sdk.GetAppid);
  Results({{"return SDKProxy.Instance.GetAppid, held ~= nil", "nil,true"}});
}

}  // namespace
