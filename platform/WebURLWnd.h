// The window holding the in-app web view: the OAuth QR-code login pages and the payment page.
#pragma once

#include <memory>
#include <string>

#include "host/object/ScriptComponent.h"
#include "host/object/TypeRegistry.h"

namespace host {
class WebView;
}

class WebURLWnd : public host::ScriptComponent {
  HOST_CLASS(WebURLWnd, host::ScriptComponent, "WebURLWnd")

 public:
  enum class webtype { none = 0, wxlogin = 1, qqlogin = 2, alipay = 3 };

  std::shared_ptr<host::WebView> webView;
  webtype type = webtype::none;
  // Taken from the platform settings when the window wakes.
  std::string wxloginurl;
  std::string qqloginurl;
  std::string wxappid;
  std::string qqappid;
  std::string wxlogincburl;
  bool haseinit = false;

  void Init();
  void WXLgoin();
  void QQLgoin();
  void Navigate(const std::string& url);
  void alipay(const std::string& str);
  void Show();
  void CloseWnd();

  void OnStartNavigation(host::WebView& view, const std::string& url);
  void OnNavigationCompleted(host::WebView& view, const std::string& data);
  void OnNavigationFailed(host::WebView& view, int code, const std::string& url);
  void OnReceiveMessage(host::WebView& view, const std::string& message);
  void OnEvaluateJavaScript(host::WebView& view, const std::string& result);
  bool OnClose(host::WebView& view);

  // The state sent with the login page last opened; the redirect must carry it back.
  const std::string& ExpectedState() const { return m_state; }

  static void DeclareFields(host::FieldBuilder<WebURLWnd>& f);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OpenLogin(webtype kind, const std::string& url);
  bool IsRedirect(const std::string& url) const;
  // The address as it may be logged: the redirect page without its query, which holds the code.
  std::string Loggable(const std::string& url) const;

  std::string m_state;
};
