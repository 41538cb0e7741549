// The in-app web view: placement, navigation, HTML pages and the notices it raises.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace host {

class WebView {
 public:
  // Notices; the view raises them on the main thread.
  std::function<void(WebView&, const std::string& url)> OnStartNavigation;
  std::function<void(WebView&, const std::string& url)> OnNavigationCompleted;
  std::function<void(WebView&, int code, const std::string& url)> OnNavigationFailed;
  std::function<void(WebView&, const std::string& message)> OnReceiveMessage;
  std::function<void(WebView&, const std::string& result)> OnEvaluateJavaScript;
  // The page asks to close; the answer says whether the view should close itself.
  std::function<bool(WebView&)> OnClose;

  virtual ~WebView() = default;

  // Insets from the screen edges (top, left, bottom, right) and a fixed size (0: fill).
  virtual void Init(int top, int left, int bottom, int right, int width, int height) = 0;
  virtual void Navigate(const std::string& url) = 0;
  virtual void LoadHTML(const std::string& html) = 0;
  virtual void Show() = 0;
  virtual void Destroy() = 0;
  virtual bool IsDestroyed() const = 0;
};

// Records every call; tests and the demo raise the notices by hand.
class RecordingWebView : public WebView {
 public:
  void Init(int top, int left, int bottom, int right, int width, int height) override;
  void Navigate(const std::string& url) override;
  void LoadHTML(const std::string& html) override;
  void Show() override;
  void Destroy() override;
  bool IsDestroyed() const override { return m_destroyed; }

  // Raise a notice as the page would; a completed navigation also becomes the current page.
  void Complete(const std::string& url);
  void Fail(int code, const std::string& url);
  // The answer of OnClose, or true when nothing is hooked.
  bool RequestClose();

  // "Init", "Navigate <url>", "LoadHTML", "Show", "Destroy" in order.
  const std::vector<std::string>& Calls() const { return m_calls; }
  const std::string& Url() const { return m_url; }
  const std::string& Html() const { return m_html; }
  bool Visible() const { return m_visible; }
  int InitCount() const { return m_initCount; }

 private:
  std::vector<std::string> m_calls;
  std::string m_url;
  std::string m_html;
  bool m_visible = false;
  bool m_destroyed = false;
  int m_initCount = 0;
};

}  // namespace host
