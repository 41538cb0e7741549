// Purchases of in-game currency: orders on the payment server and their hand-off to the SDK
// or to the in-app payment page.
#pragma once

#include <string>

#include "content/IStaticClear.h"
#include "platform/PlatformJson.h"
#include "platform/ScriptFunction.h"

namespace KVL::Proxy {

class RechargeManCompProxy : public IStaticClear {
 public:
  static constexpr const char* PAY_CREATEORDER = "createorder";
  static constexpr const char* PAY_PCCREATEORDER = "createorder";
  static constexpr const char* PAY_VERIFICATIONORDER = "verificationorder";

  using Json = Platform::Json;

  static RechargeManCompProxy& Instance();

  // The pay-type entry and the purchase of the latest purchase, kept for scripts. Each order
  // request carries its own copies, so overlapping purchases never mix their data.
  Json hashtable = Json::object();
  Json payhashbata = Json::object();

  // Starts a purchase; throws (a script error for the caller) on a bad purchase or index.
  void SendCreatOrderType(const std::string& json, int index);
  void SendAppStoreTicket(const std::string& uid, const std::string& serverid,
                          const std::string& text);
  void SendCreateOrder(const std::string& uid, const std::string& serverid,
                       const std::string& itemid, const std::string& ticket);
  void SendVerificationOrder(const Json& data);
  void SendCreatServerOrder(const std::string& uid, const std::string& serverid,
                            const std::string& itemid, const Json& entry);
  void SendCreatPCServerOrder(const std::string& uid, const std::string& serverid,
                              const std::string& itemid, const Json& entry);
  void Closeurlwnd();

  Platform::ScriptFunction& Errorcodewnd() { return _errorcodewnd; }
  Platform::ScriptFunction& closepcbtn() { return _closepcbtn; }
  Platform::ScriptFunction& Setcurrentprice() { return _setcurrentprice; }

  void Clear() override;

 private:
  // "<pay-order address>?m=<channel>&a=<action>"; throws when there is no version file.
  static std::string OrderAddress(const Json& entry, const char* action);
  static Json FirstPayType();

  Platform::ScriptFunction _errorcodewnd{"UI.ErrorCodeWnd", "ShowTextTips"};
  Platform::ScriptFunction _setcurrentprice{"Module.RechargeProxy", "setcurrentprice"};
  Platform::ScriptFunction _closepcbtn{"UI.RechargeMainWnd", "ClosePcbtnDispose"};
};

}  // namespace KVL::Proxy
