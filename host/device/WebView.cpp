// The recording web view.
#include "host/device/WebView.h"

namespace host {

// Stands in for a real web view by logging the calls made on it and keeping the resulting state,
// while notices are raised by hand through the hooks.
void RecordingWebView::Init(int top, int left, int bottom, int right, int width, int height) {
  (void)top, (void)left, (void)bottom, (void)right, (void)width, (void)height;
  ++m_initCount;
  m_destroyed = false;
  m_calls.push_back("Init");
}

void RecordingWebView::Navigate(const std::string& url) {
  // Navigating after Destroy makes the view live again, but it stays invisible until Show.
  m_destroyed = false;
  m_url = url;
  m_calls.push_back("Navigate " + url);
}

void RecordingWebView::LoadHTML(const std::string& html) {
  m_destroyed = false;
  m_html = html;
  m_calls.push_back("LoadHTML");
}

void RecordingWebView::Show() {
  m_visible = true;
  m_calls.push_back("Show");
}

void RecordingWebView::Destroy() {
  m_visible = false;
  m_destroyed = true;
  m_calls.push_back("Destroy");
}

void RecordingWebView::Complete(const std::string& url) {
  // Set before the hook runs, so a handler that reads Url sees the new page.
  m_url = url;
  if (OnNavigationCompleted) OnNavigationCompleted(*this, url);
}

void RecordingWebView::Fail(int code, const std::string& url) {
  if (OnNavigationFailed) OnNavigationFailed(*this, code, url);
}

bool RecordingWebView::RequestClose() {
  return OnClose ? OnClose(*this) : true;
}

}  // namespace host
