// The SDK bridge and the payment proxy as scripts reach them.
#include "platform/Account.h"
#include "platform/SDKProxy.h"
#include "tests/support/BoundLua.h"

namespace {

// Calls the SDK bridge and the payment proxy from Lua and compares what the script sees with the
// C++ state behind it. Much of that state is static: the bridge's instance, its item table, its
// flags and the account values that scripts read through KVL.GameMain. Tests that write to it
// therefore restore it before they end, or later tests would start from their leftovers.
class PlatformWrapsTest : public kvltest::BoundLua<> {};

// Instance fields written by the script survive a login failure callback, and PayType reads 2 on a
// new object without being set.
TEST_F(PlatformWrapsTest, SdkBridgeStaticsAndInstanceMembers) {
  Results({
      {"return SDKProxy.Game_CallBack_NetworkStatus()", "0"},
      {"return SDKProxy.Instance == SDKProxy.Instance, rawequal(SDKProxy.New(), "
       "SDKProxy.Instance)",
       "true,false"},
      {"local s = SDKProxy.New() s.nickname = 'n' s.LoginType = '3' s:LoginFailCallBack('x') "
       "return s.nickname, s.LoginType, s.PayType",
       "n,3,2"},
      {"SDKProxy.NoQuickLoginSign = true return SDKProxy.NoQuickLoginSign", "true"},
  });
  // The flag is static, so the true written by the last row has to be undone.
  SDKProxy::NoQuickLoginSign = false;
  Errors({
      {"SDKProxy.New():LoginFailCallBack()", "no overload for method takes '1' arguments"},
      {"SDKProxy.Game_SDK_Login()", "no overload for method takes '0' arguments"},
      {"SDKProxy.New(1)", "invalid arguments to ctor method: SDKProxy.New"},
      {"SDKProxy.New().PayType = 1", "property 'PayType' of SDKProxy is read-only"},
  });
}

TEST_F(PlatformWrapsTest, PaymentProxyIsAStaticClearService) {
  Results({
      {"local P = KVL.Proxy.RechargeManCompProxy return P.Instance == P.Instance, "
       "rawequal(P.New(), P.Instance)",
       "true,false"},
      {"local p = KVL.Proxy.RechargeManCompProxy.New() p:Clear() "
       "KVL.Proxy.IStaticClear.Clear(p) return 1",
       "1"},
  });
  // Nil and a wrong type fail at different stages: nil passes the argument check and is rejected
  // by the method's own message, while a plain Lua table is stopped by the check because it is not
  // a Hashtable object.
  Errors({{"KVL.Proxy.RechargeManCompProxy.New(1)",
           "invalid arguments to ctor method: KVL.Proxy.RechargeManCompProxy.New"},
          {"KVL.Proxy.RechargeManCompProxy.Instance:SendVerificationOrder(nil)",
           "a hash table expected, got nil"},
          {"KVL.Proxy.RechargeManCompProxy.Instance:SendVerificationOrder({})",
           "bad argument #2 to 'KVL.Proxy.RechargeManCompProxy.SendVerificationOrder' "
           "(HostStd.Collections.Hashtable expected, got table)"}});
}

}  // namespace

namespace {

TEST_F(PlatformWrapsTest, PayListsAreTheBridgesOwn) {
  // Starting from an empty map makes the ContainsKey row give false for 'gems' whatever ran
  // earlier.
  SDKProxy::payitemidtoid.clear();
  Results({
      {"SDKProxy.payitemidtoid:set_Item('gold', '1001') local s = SDKProxy.New() "
       "s.PayQuantityList:Add(6) s.PayQuantityList:Add(30) "
       "return SDKProxy.payitemidtoid:get_Item('gold'), s.PayQuantityList.Count, "
       "SDKProxy.payitemidtoid:ContainsKey('gems')",
       "1001,2,false"},
  });
  // The entry written by the script is found in the C++ map, so the script was not given a copy.
  // The quantity list belongs to one object instead: two Add calls on it give Count 2.
  EXPECT_EQ(SDKProxy::payitemidtoid.at("gold"), "1001");
  SDKProxy::payitemidtoid.clear();
}

// The handlers take JSON text and store its fields partly in the account statics and partly on the
// bridge. Values are not always kept as sent: the push channel "x" reads back as "fcm", and
// isGooglePlay, sent as "0", reads as true. The switch callback takes the login type from before
// the comma, so '3,1_2' gives 3.
TEST_F(PlatformWrapsTest, SingleNoticeHandlersActAsTheDispatcherDoes) {
  auto& sdk = SDKProxy::Instance();
  Results({
      {"local s = SDKProxy.Instance s:SetToken('{\"Token\":\"t1\"}') "
       "s:Setprojectid('{\"projectid\":\"p9\"}') s:SDKLoginTokenName('{\"nickname\":\"Nick\"}') "
       "return KVL.GameMain.SelfToken, KVL.GameMain.projectid, s.nickname",
       "t1,p9,Nick"},
      {"local s = SDKProxy.Instance s:SDKPushInit('{\"BRAND\":\"b\",\"MODEL\":\"m\","
       "\"isGooglePlay\":\"0\",\"pushchannel\":\"x\"}') "
       "return KVL.GameMain.BRAND, KVL.GameMain.pushchannel, KVL.GameMain.isGooglePlay",
       "b,fcm,true"},
      {"local s = SDKProxy.Instance s:SDKLoginSwitchCallBack('3,1_2') return s.LoginType", "3"},
  });
  // The dot call puts nil in the object's place, which is reported by method name before the text
  // is looked at.
  Errors({{"SDKProxy.SetToken(nil, 'x')", "attempt to call SDKProxy.SetToken on a nil object"}});
  EXPECT_NE(Error("SDKProxy.Instance:SetToken('not json')"), "") << "bad input fails, no crash";
  // Reset covers the bridge; the account values live in a different class and have to be cleared
  // one by one.
  sdk.Reset();
  KVL::Platform::Account::SelfToken.clear();
  KVL::Platform::Account::projectid.clear();
  KVL::Platform::Account::BRAND.clear();
  KVL::Platform::Account::MODEL.clear();
  KVL::Platform::Account::pushchannel.clear();
  KVL::Platform::Account::isGooglePlay = false;
}

// Reading these members without a script host gives nil instead of raising an error, so a script
// can test for them first.
TEST_F(PlatformWrapsTest, PaymentScriptFunctionsAreNilWithoutAScriptHost) {
  Results(
      {{"local p = KVL.Proxy.RechargeManCompProxy.New() "
        "return p.Errorcodewnd, p.closepcbtn, p.Setcurrentprice",
        "nil,nil,nil"}});
}

}  // namespace
