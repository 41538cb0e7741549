// The dev server's small account and payment-order service, for the demo's login and tests.
#pragma once

namespace httplib {
class Server;
}

namespace devserver {

// POST /account?m=<channel>&a=auth|build and POST /payorder?m=<channel>&a=createorder|
// verificationorder, answered from the posted form fields alone (no state kept):
//   auth   account=<id>: {"status":0,"unionid":"u_<id>","time":1700000000,
//          "token":"tok_<id>","nickname":"<id>","msg":"ok"}; no or empty account: status 3
//   build  {"channel":"<m>","sdkparam":"dev"}
//   createorder uid, serverid, itemid: {"ret":0,"orderid":"o_<uid>_<itemid>"} plus
//          "orderInfo" (a page) when a name is posted; itemid "fail": ret 5; a missing
//          field: ret 2
//   verificationorder: {"ret":0,"fields":<count>}
// An unknown action is answered 400.
void AddAccountRoutes(httplib::Server& server);

}  // namespace devserver
