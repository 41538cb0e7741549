// The default web-request agent helper: one transfer at a time over the engine's web client.
#pragma once

#include "host/object/ScriptComponent.h"
#include "host/web/WebRequest.h"
#include "net/WebRequestManager.h"

namespace HostQuarnFramework::Runtime {

// HTTP error statuses end as failures with the text "HTTP error <code>": a reply such as a
// 404 page is not the answer the caller asked for.
class HostWebRequestAgentHelper : public host::ScriptComponent,
                                  public QuarnFramework::WebRequest::IWebRequestAgentHelper {
  HOST_CLASS(HostWebRequestAgentHelper, host::ScriptComponent,
             "HostQuarnFramework.Runtime.HostWebRequestAgentHelper")

 public:
  void Request(const std::string& uri, const std::any& userData) override;
  void Request(const std::string& uri, const std::vector<uint8_t>& postData,
               const std::any& userData) override;
  void Reset() override;
  const host::WebRequestPtr& Current() const { return m_request; }

 protected:
  void Update() override;

 private:
  host::WebRequestPtr m_request;
};

}  // namespace HostQuarnFramework::Runtime
