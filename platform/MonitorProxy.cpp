// Analytics reports.
#include "platform/MonitorProxy.h"

#include <stdexcept>

#include "platform/PlatformJson.h"
#include "platform/SDKProxy.h"

using KVL::Platform::Json;

// Turns a JSON object into a flat report of texts and uploads it through SDKProxy. The login and
// register reports read the stored account; the others take their source as an argument.
MonitorProxy& MonitorProxy::Instance() {
  static MonitorProxy instance;
  return instance;
}

std::string MonitorProxy::BuildReport(const std::string& kind,
                                      const std::optional<std::string>& source) {
  if (!source) throw std::runtime_error(kind + " report: no source");
  auto obj = KVL::Platform::ParseObject(*source);
  if (!obj) throw std::runtime_error(kind + " report: source is not a JSON object");
  Json report = Json::object();
  // Goes in first, so that a source with its own "monitortype" meets the duplicate check below.
  report["monitortype"] = kind;
  auto refused = [&kind](const std::string& why) {
    return std::runtime_error(kind + " report: " + why);
  };
  for (const auto& [key, value] : obj->items()) {
    if (report.contains(key)) throw refused("key exists: " + key);
    // ValueText would turn null into empty text, so it has to be refused before the conversion.
    if (value.is_null()) throw refused("null value: " + key);
    report[key] = KVL::Platform::ValueText(value);
  }
  return KVL::Platform::DumpAscii(report);
}

void MonitorProxy::LoginMonitor() {
  std::string report = BuildReport("login", account);
  // BuildReport made each value a string, so the get below cannot meet another type. A refused
  // report throws earlier and leaves keyvalueDic as it was.
  auto obj = KVL::Platform::ParseObject(report);
  keyvalueDic.clear();
  for (const auto& [key, value] : obj->items()) keyvalueDic[key] = value.get<std::string>();
  SDKProxy::Instance().Monitor_UpLoad(report);
}

void MonitorProxy::RegisterMonitor() {
  SDKProxy::Instance().Monitor_UpLoad(BuildReport("register", account));
}

void MonitorProxy::PayOrderMonitor(const std::string& orderstr) {
  SDKProxy::Instance().Monitor_UpLoad(BuildReport("payorder", orderstr));
}

void MonitorProxy::PaySuccessMonitor(const std::string& orderstr) {
  SDKProxy::Instance().Monitor_UpLoad(BuildReport("paysuccess", orderstr));
}

void MonitorProxy::GameEvent(const std::string& eventid) {
  SDKProxy::Instance().Monitor_UpLoad(BuildReport("gameevent", eventid));
}
