// The web-request proxy and its result records as scripts reach them.
#include "bindings/core/CoreScriptTypes.h"
#include "host/lua/ArgObjects.h"
#include "tests/support/BoundLua.h"

namespace {

// Lets scripts read and fill the success and failure records of a web request and call the proxy
// that starts requests. Records come from C++ with their fields set, from New with default values,
// or from Fill with a module notice. A body that is missing and one that is empty are kept apart
// throughout: the first raises an error when read, the second is an empty string. The proxy calls
// run without a web-request component, so an accepted call shows itself by the log error it ends
// in.
class WebRequestWrapsTest : public kvltest::BoundLua<> {};

TEST_F(WebRequestWrapsTest, RecordsReadTheirFieldsAndRefuseAMissingBody) {
  HostQuarnFramework::Runtime::WebRequestSuccessEventArgs filled;
  filled.SerialId = 4;
  filled.WebRequestUri = "http://h/x";
  // The zero byte in the middle shows that the length comes from the byte count: the script must
  // see 3, where a zero-terminated text would give 1.
  filled.m_WebResponseBytes = {'o', 0, 'k'};
  filled.UserData = std::string("noticedes");
  // The pointer refers to the local record, so the later Clear from Lua changes filled itself, and
  // filled has to live for as long as scripts use ok.
  host::lua::Arg<HostQuarnFramework::Runtime::WebRequestSuccessEventArgs*>::Push(L(), &filled);
  lua_setglobal(L(), "ok");
  // The class's EventId equals the Id of an instance and differs between the two kinds, so they
  // can be told apart by number. A new failure record has an empty message, seen as the gap
  // between the commas.
  Results({
      {"return ok.SerialId, ok.WebRequestUri, ok.UserData, #ok:GetWebResponseBytes()",
       "4,http://h/x,noticedes,3"},
      {"local R = HostQuarnFramework.Runtime.WebRequestSuccessEventArgs "
       "return R.EventId == ok.Id, R.EventId ~= HostQuarnFramework.Runtime."
       "WebRequestFailureEventArgs.EventId",
       "true,true"},
      {"local f = HostQuarnFramework.Runtime.WebRequestFailureEventArgs.New() "
       "return f.SerialId, f.ErrorMessage, f.UserData",
       "0,,nil"},
  });
  Errors({
      {"HostQuarnFramework.Runtime.WebRequestSuccessEventArgs.New():GetWebResponseBytes()",
       "the web response holds no bytes"},
      {"ok.SerialId = 5",
       "property 'SerialId' of HostQuarnFramework.Runtime.WebRequestSuccessEventArgs is "
       "read-only"},
      {"HostQuarnFramework.Runtime.WebRequestFailureEventArgs.New(1)",
       "invalid arguments to ctor method: "
       "HostQuarnFramework.Runtime.WebRequestFailureEventArgs.New"},
  });
  Run("ok:Clear()");
  EXPECT_EQ(filled.SerialId, 0);
  // Clear took the body away as well, so reading it is an error again and does not return the old
  // three bytes.
  Errors({{"return ok:GetWebResponseBytes()", "the web response holds no bytes"}});
  // Setting zero bytes gives the record a body again, so its presence does not depend on its
  // length.
  filled.SetWebResponseBytes({});
  Results({{"return ok:GetWebResponseBytes() == ''", "true"}});
  // Only the body came back: the address emptied by Clear stays empty.
  EXPECT_TRUE(filled.WebRequestUri.empty());
}

TEST_F(WebRequestWrapsTest, RecordsFillFromTheModulesNoticesAndReturnThemselves) {
  namespace WR = QuarnFramework::WebRequest;
  auto form = std::make_shared<HostQuarnFramework::Runtime::WWWFormInfo>();
  // The success notice carries this form, the failure notice a bare string. Fill has to look
  // inside the first to find "mine" and pass the second on as it is.
  form->UserData = std::string("mine");
  auto ok = std::make_shared<WR::WebRequestSuccessInfo>(
      WR::WebRequestSuccessInfo{7, "http://h/ok", {}, std::any(form)});
  auto bad = std::make_shared<WR::WebRequestFailureInfo>(
      WR::WebRequestFailureInfo{8, "http://h/bad", "refused", std::any(std::string("plain"))});
  host::lua::Arg<std::shared_ptr<WR::WebRequestSuccessInfo>>::Push(L(), ok);
  lua_setglobal(L(), "okNotice");
  host::lua::Arg<std::shared_ptr<WR::WebRequestFailureInfo>>::Push(L(), bad);
  lua_setglobal(L(), "badNotice");
  // The form a request travelled with gives way to the caller's own data; an empty body is
  // a body.
  Results({
      {"local R = HostQuarnFramework.Runtime local s = R.WebRequestSuccessEventArgs.New() "
       "local back = s:Fill(okNotice) "
       "return rawequal(back, s), s.SerialId, s.WebRequestUri, s.UserData, "
       "s:GetWebResponseBytes() == ''",
       "true,7,http://h/ok,mine,true"},
      {"local R = HostQuarnFramework.Runtime local f = R.WebRequestFailureEventArgs.New() "
       "local back = f:Fill(badNotice) "
       "return rawequal(back, f), f.SerialId, f.WebRequestUri, f.ErrorMessage, f.UserData",
       "true,8,http://h/bad,refused,plain"},
  });
  // The new record before the colon is argument 1, so the nil is counted as argument 2.
  Errors({
      {"HostQuarnFramework.Runtime.WebRequestSuccessEventArgs.New():Fill(nil)",
       "argument #2 is nil"},
  });
}

// AddWebRequest accepts one, two or four arguments here, with a text or a number as the second,
// but not three texts. "Log helper is null." means that a form was chosen and ran into the proxy,
// since a call that fits none stops earlier with "invalid arguments".
TEST_F(WebRequestWrapsTest, ProxyFormsByCount) {
  Results({
      {"local P = KVL.Network.WebRequestCompProxy return P.Instance == P.Instance, "
       "rawequal(P.New(), P.Instance)",
       "true,false"},
  });
  // Without a web-request component every form reaches the proxy, which reports through the
  // framework log (absent here).
  Errors({
      {"KVL.Network.WebRequestCompProxy.New():AddWebRequest('u')", "Log helper is null."},
      {"KVL.Network.WebRequestCompProxy.New():AddWebRequest('u', 'body')", "Log helper is null."},
      {"KVL.Network.WebRequestCompProxy.New():AddWebRequest('u', 5)", "Log helper is null."},
      {"KVL.Network.WebRequestCompProxy.New():AddWebRequest('u', 'a', 'b', 'c')",
       "Log helper is null."},
      {"KVL.Network.WebRequestCompProxy.New():AddWebRequest('u', 'a', 'b')",
       "invalid arguments to method: KVL.Network.WebRequestCompProxy.AddWebRequest"},
      {"KVL.Network.WebRequestCompProxy.New(1)",
       "invalid arguments to ctor method: KVL.Network.WebRequestCompProxy.New"},
  });
}

}  // namespace
