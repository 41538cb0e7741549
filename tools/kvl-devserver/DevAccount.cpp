// Account logins and payment orders of the dev server.
#include "tools/kvl-devserver/DevAccount.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

namespace devserver {

namespace {

void Reply(httplib::Response& res, const nlohmann::json& body) {
  res.set_content(body.dump(), "application/json");
}

void Account(const httplib::Request& req, httplib::Response& res) {
  std::string action = req.get_param_value("a");
  if (action == "build") {
    Reply(res, {{"channel", req.get_param_value("m")}, {"sdkparam", "dev"}});
    return;
  }
  if (action != "auth") {
    res.status = 400;
    return;
  }
  std::string account = req.get_param_value("account");
  // get_param_value returns an empty string for an absent field, so one test covers both cases.
  // The refusal is carried by the JSON status, not by the HTTP status.
  if (account.empty()) {
    Reply(res, {{"status", 3}, {"msg", "no account"}});
    return;
  }
  Reply(res, {{"status", 0},
              {"msg", "ok"},
              {"unionid", "u_" + account},
              {"time", 1700000000},
              {"token", "tok_" + account},
              {"nickname", account}});
}

void PayOrder(const httplib::Request& req, httplib::Response& res) {
  std::string action = req.get_param_value("a");
  if (action == "verificationorder") {
    size_t fields = 0;
    // Each comparison adds 0 or 1, so fields m, a, x and y give 2. httplib puts query and form
    // fields into the same params, and a repeated key counts each time.
    for (const auto& p : req.params) fields += p.first != "m" && p.first != "a";
    Reply(res, {{"ret", 0}, {"fields", fields}});
    return;
  }
  if (action != "createorder") {
    res.status = 400;
    return;
  }
  // Only presence is tested: an empty uid passes, and with itemid 5 the order id becomes "o__5".
  for (const char* key : {"uid", "serverid", "itemid"})
    if (!req.has_param(key)) {
      Reply(res, {{"ret", 2}});
      return;
    }
  std::string uid = req.get_param_value("uid");
  std::string itemid = req.get_param_value("itemid");
  // Lets a client exercise its refusal path on demand. It comes after the field check, so a
  // request that also lacks a uid gets 2 and not 5.
  if (itemid == "fail") {
    Reply(res, {{"ret", 5}});
    return;
  }
  nlohmann::json body = {{"ret", 0}, {"orderid", "o_" + uid + "_" + itemid}};
  if (req.has_param("name"))
    body["orderInfo"] = "<html><body>pay " + req.get_param_value("name") + "</body></html>";
  Reply(res, body);
}

}  // namespace

void AddAccountRoutes(httplib::Server& server) {
  server.Post("/account", Account);
  server.Post("/payorder", PayOrder);
}

}  // namespace devserver
