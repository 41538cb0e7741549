// The engine-side web-request component, its event arguments and the form-carrying user data.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/EventArgs.h"
#include "core/runtime/EventComponent.h"
#include "core/runtime/ModuleComponents.h"
#include "host/web/WebForm.h"
#include "net/WebRequestManager.h"

namespace HostQuarnFramework::Runtime {

// The user data the component passes with every task: the form to post, if any, and the
// caller's own user data.
struct WWWFormInfo {
  std::optional<host::WebForm> WWWForm;
  std::any UserData;
};

class WebRequestStartEventArgs : public QuarnFramework::Event::QuarnEventArgs {
 public:
  static int EventId() { return QuarnFramework::EventIdOf<WebRequestStartEventArgs>(); }
  int Id() const override { return EventId(); }
  void Clear() override { *this = {}; }
  int SerialId = 0;
  std::string WebRequestUri;
  std::any UserData;
};

class WebRequestSuccessEventArgs : public QuarnFramework::Event::QuarnEventArgs {
 public:
  static int EventId() { return QuarnFramework::EventIdOf<WebRequestSuccessEventArgs>(); }
  int Id() const override { return EventId(); }
  void Clear() override { *this = {}; }
  const std::vector<uint8_t>& GetWebResponseBytes() const { return m_WebResponseBytes; }
  // A reply's body, even an empty one, is present; a new or cleared record has none.
  bool HasWebResponseBytes() const { return m_HasWebResponseBytes || !m_WebResponseBytes.empty(); }
  // Copies the module's notice; the user data is the caller's own, not the form it travelled
  // with.
  WebRequestSuccessEventArgs& Fill(const QuarnFramework::WebRequest::WebRequestSuccessInfo& e);
  void SetWebResponseBytes(std::vector<uint8_t> bytes) {
    m_WebResponseBytes = std::move(bytes);
    m_HasWebResponseBytes = true;
  }
  int SerialId = 0;
  std::string WebRequestUri;
  std::any UserData;
  std::vector<uint8_t> m_WebResponseBytes;
  bool m_HasWebResponseBytes = false;
};

class WebRequestFailureEventArgs : public QuarnFramework::Event::QuarnEventArgs {
 public:
  static int EventId() { return QuarnFramework::EventIdOf<WebRequestFailureEventArgs>(); }
  int Id() const override { return EventId(); }
  void Clear() override { *this = {}; }
  // As the success record's.
  WebRequestFailureEventArgs& Fill(const QuarnFramework::WebRequest::WebRequestFailureInfo& e);
  int SerialId = 0;
  std::string WebRequestUri;
  std::string ErrorMessage;
  std::any UserData;
};

class WebRequestComponent : public ModuleComponent<QuarnFramework::WebRequest::IWebRequestManager> {
  HOST_CLASS(WebRequestComponent, HostQuarnFramework::Runtime::QuarnFrameworkComponent,
             "HostQuarnFramework.Runtime.WebRequestComponent")

 public:
  int TotalAgentCount() const { return Module()->TotalAgentCount(); }
  int FreeAgentCount() const { return Module()->FreeAgentCount(); }
  int WorkingAgentCount() const { return Module()->WorkingAgentCount(); }
  int WaitingTaskCount() const { return Module()->WaitingTaskCount(); }
  float Timeout() const { return Module()->Timeout(); }
  void SetTimeout(float seconds) { Module()->SetTimeout(seconds); }

  int AddWebRequest(const std::string& uri) { return Add(uri, std::nullopt, std::nullopt, {}); }
  int AddWebRequest(const std::string& uri, const std::vector<uint8_t>& postData) {
    return Add(uri, postData, std::nullopt, {});
  }
  int AddWebRequest(const std::string& uri, const host::WebForm& form) {
    return Add(uri, std::nullopt, form, {});
  }
  int AddWebRequest(const std::string& uri, std::any userData) {
    return Add(uri, std::nullopt, std::nullopt, std::move(userData));
  }
  // Text user data travels as std::string (never as a character pointer).
  int AddWebRequest(const std::string& uri, const char* userData) {
    return AddWebRequest(uri, std::any(std::string(userData)));
  }
  int AddWebRequest(const std::string& uri, const std::vector<uint8_t>& postData,
                    std::any userData) {
    return Add(uri, postData, std::nullopt, std::move(userData));
  }
  int AddWebRequest(const std::string& uri, const host::WebForm& form, std::any userData) {
    return Add(uri, std::nullopt, form, std::move(userData));
  }
  bool RemoveWebRequest(int serialId) { return Module()->RemoveWebRequest(serialId); }
  void RemoveAllWebRequests() { Module()->RemoveAllWebRequests(); }

  // Scene settings.
  std::string m_WebRequestAgentHelperTypeName =
      "HostQuarnFramework.Runtime.HostWebRequestAgentHelper";
  std::shared_ptr<host::Component> m_CustomWebRequestAgentHelper;
  int m_WebRequestAgentHelperCount = 1;
  float m_Timeout = 30;
  static void DeclareFields(host::FieldBuilder<WebRequestComponent>& f);

 protected:
  void Awake() override;
  void Start() override;

 private:
  int Add(const std::string& uri, std::optional<std::vector<uint8_t>> postData,
          std::optional<host::WebForm> form, std::any userData);
  void AddWebRequestAgentHelper(int index);

  std::shared_ptr<EventComponent> m_EventComponent;
  std::shared_ptr<host::GameObject> m_InstanceRoot;
};

// Registers the module, the component and the default agent helper (once).
void RegisterWebRequestTypes();

}  // namespace HostQuarnFramework::Runtime
