// The web page window: QR-code login pages, the payment page and the web view's notices.
#include "platform/WebURLWnd.h"

#include <random>

#include "host/device/WebView.h"
#include "host/object/GameObject.h"
#include "host/system/Log.h"
#include "platform/PlatformJson.h"
#include "platform/PlatformRoot.h"
#include "platform/RechargeManCompProxy.h"
#include "platform/SDKProxy.h"

namespace {

// The address without query and fragment.
std::string PagePart(const std::string& url) {
  // With neither mark present the find gives npos and the whole address is returned;
  // "/cb?code=1#x" gives "/cb".
  return url.substr(0, url.find_first_of("?#"));
}

// Returns -1 for a character that is no hex digit, which lets PercentDecode tell a broken escape
// from a real zero.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string PercentDecode(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // An escape needs two more characters, and both must be hex digits. "%41+b" becomes "A b",
    // while a "%" that starts no complete escape, as in "100%" or "%4", is copied as it stands. A
    // literal plus must arrive as "%2B".
    if (text[i] == '%' && i + 2 < text.size()) {
      int hi = HexValue(text[i + 1]), lo = HexValue(text[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
        continue;
      }
    }
    out += text[i] == '+' ? ' ' : text[i];
  }
  return out;
}

// The value of a query parameter of the address; nothing when it is absent.
std::optional<std::string> QueryValue(const std::string& url, const std::string& name) {
  size_t q = url.find('?');
  if (q == std::string::npos) return std::nullopt;
  // The query ends before the fragment. In "/cb?code=1#x" the "?" is at 3 and the "#" at 10, so 10
  // - 3 - 1 = 6 characters remain: "code=1".
  std::string query = url.substr(
      q + 1, url.find('#', q) == std::string::npos ? std::string::npos : url.find('#', q) - q - 1);
  size_t start = 0;
  // The bound includes size() so that a query ending in "&" yields one last empty pair; substr
  // still accepts that start.
  while (start <= query.size()) {
    size_t amp = query.find('&', start);
    std::string pair =
        query.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
    size_t eq = pair.find('=');
    // Pairs are split before they are decoded, so "code=a%26b" yields "a&b" instead of being cut
    // at the escaped ampersand. The first matching name wins. A name without "=" counts as present
    // with an empty value, which callers can tell from an absent one.
    if (PercentDecode(pair.substr(0, eq)) == name)
      return eq == std::string::npos ? std::string() : PercentDecode(pair.substr(eq + 1));
    if (amp == std::string::npos) break;
    start = amp + 1;
  }
  return std::nullopt;
}

// The address with its "state" parameter set to state (added before any fragment).
std::string WithState(const std::string& url, const std::string& state) {
  // The fragment is taken off first, so a "?" inside it is not mistaken for the start of the
  // query.
  size_t hash = url.find('#');
  std::string head = url.substr(0, hash);
  std::string fragment = hash == std::string::npos ? std::string() : url.substr(hash);
  size_t q = head.find('?');
  std::string page = head.substr(0, q);
  std::string query = q == std::string::npos ? std::string() : head.substr(q + 1);
  std::string rebuilt;
  size_t start = 0;
  while (!query.empty() && start <= query.size()) {
    size_t amp = query.find('&', start);
    std::string pair =
        query.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
    // Drops an earlier state, with or without a value, and empty pairs; "stateful=1" stays because
    // the prefix includes the "=". With state "9", "/login?state=old&&a=1#f" becomes
    // "/login?a=1&state=9#f". The pairs that stay keep their original escaping.
    if (pair.rfind("state=", 0) != 0 && pair != "state" && !pair.empty())
      rebuilt += (rebuilt.empty() ? "" : "&") + pair;
    if (amp == std::string::npos) break;
    start = amp + 1;
  }
  // The state is appended without escaping, so it must hold only characters that are legal in a
  // query; the hex digits of NewState are.
  rebuilt += (rebuilt.empty() ? "" : "&") + std::string("state=") + state;
  return page + "?" + rebuilt + fragment;
}

// 128 bits from the system's random source, as hex.
std::string NewState() {
  std::random_device device;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (int i = 0; i < 4; ++i) {
    uint32_t word = device();
    // Each word gives eight digits, lowest four bits first, so 0x12345678 is written "87654321".
    // Four words make 32 characters. The digit order does not matter, because the state is only
    // compared as text.
    for (int n = 0; n < 8; ++n) out += kHex[(word >> (n * 4)) & 0xF];
  }
  return out;
}

}  // namespace

void WebURLWnd::DeclareFields(host::FieldBuilder<WebURLWnd>& f) {
  f.Field("wxloginurl", &WebURLWnd::wxloginurl)
      .Field("qqloginurl", &WebURLWnd::qqloginurl)
      .Field("wxappid", &WebURLWnd::wxappid)
      .Field("qqappid", &WebURLWnd::qqappid)
      .Field("wxlogincburl", &WebURLWnd::wxlogincburl);
}

void WebURLWnd::Awake() {
  // The device's web view; the window's content names none, so the window attaches its own.
  if (!webView) webView = std::make_shared<host::RecordingWebView>();
  const auto& s = KVL::Platform::PlatformSettings::Current();
  // Settings fill only the fields that are still empty, so a value set before waking wins. If the
  // callback address stays empty here too, IsRedirect matches nothing and no login can complete.
  if (wxloginurl.empty()) wxloginurl = s.wxloginurl;
  if (qqloginurl.empty()) qqloginurl = s.qqloginurl;
  if (wxappid.empty()) wxappid = s.wxappid;
  if (qqappid.empty()) qqappid = s.qqappid;
  if (wxlogincburl.empty()) wxlogincburl = s.wxlogincburl;
}

void WebURLWnd::Start() {
  if (auto go = GetGameObject()) host::Object::DontDestroyOnLoad(go);
}

void WebURLWnd::Init() {
  if (haseinit) return;
  if (!webView) {
    // Not marked done: a view attached later is still hooked by the next Init.
    host::Log::Warning("WebURLWnd: no web view");
    return;
  }
  haseinit = true;
  // The handlers are attached before the view's own Init below, so events raised from then on
  // already reach this window. Each one captures the bare window pointer and forwards to the
  // method of the same name.
  webView->OnStartNavigation = [this](host::WebView& v, const std::string& u) {
    OnStartNavigation(v, u);
  };
  webView->OnNavigationCompleted = [this](host::WebView& v, const std::string& u) {
    OnNavigationCompleted(v, u);
  };
  webView->OnNavigationFailed = [this](host::WebView& v, int code, const std::string& u) {
    OnNavigationFailed(v, code, u);
  };
  webView->OnReceiveMessage = [this](host::WebView& v, const std::string& m) {
    OnReceiveMessage(v, m);
  };
  webView->OnEvaluateJavaScript = [this](host::WebView& v, const std::string& r) {
    OnEvaluateJavaScript(v, r);
  };
  webView->OnClose = [this](host::WebView& v) { return OnClose(v); };
  webView->Init(0, 30, 0, 30, 0, 0);
}

void WebURLWnd::OpenLogin(webtype kind, const std::string& url) {
  // Kind and state must be set before navigating, since OnNavigationCompleted reads both. Opening
  // another login page replaces them, so a late redirect from the earlier page is refused.
  type = kind;
  // A fresh state per page: a redirect forged with someone else's code cannot match it.
  m_state = NewState();
  Navigate(WithState(url, m_state));
}

void WebURLWnd::WXLgoin() {
  OpenLogin(webtype::wxlogin, wxloginurl);
}

void WebURLWnd::QQLgoin() {
  OpenLogin(webtype::qqlogin, qqloginurl);
}

void WebURLWnd::Navigate(const std::string& url) {
  if (!webView) return;
  webView->Navigate(url);
  webView->Show();
}

void WebURLWnd::alipay(const std::string& str) {
  // With this type a redirect to the callback address only closes the window and sends no login
  // token. The argument is page content, not an address, and Show is a separate call.
  type = webtype::alipay;
  if (webView) webView->LoadHTML(str);
}

void WebURLWnd::Show() {
  if (webView) webView->Show();
}

void WebURLWnd::CloseWnd() {
  if (webView) {
    OnClose(*webView);
    return;
  }
  // Without a page there is nothing to destroy, but the purchase code still hears the close.
  try {
    KVL::Proxy::RechargeManCompProxy::Instance().closepcbtn().Call();
  } catch (const std::exception& e) {
    host::Log::Warning(std::string("Error!! ") + e.what());
  }
}

bool WebURLWnd::IsRedirect(const std::string& url) const {
  if (wxlogincburl.empty()) return false;
  // Only the page parts are compared, because the redirect arrives with code and state in its
  // query. A callback of "/cb" matches "/cb?code=1" but not "/cbx"; a callback of "/cb/" also
  // matches "/cb/x".
  std::string page = PagePart(url);
  std::string prefix = PagePart(wxlogincburl);
  if (page == prefix) return true;
  // A prefix that names a folder matches the pages below it, and nothing else.
  return !prefix.empty() && prefix.back() == '/' && page.rfind(prefix, 0) == 0;
}

std::string WebURLWnd::Loggable(const std::string& url) const {
  return IsRedirect(url) ? PagePart(url) : url;
}

void WebURLWnd::OnStartNavigation(host::WebView&, const std::string& url) {
  host::Log::Info("OnStartNavigation:" + Loggable(url));
}

void WebURLWnd::OnNavigationCompleted(host::WebView& view, const std::string& data) {
  // Pages on the way, such as the login page itself, also complete and must leave the window open.
  if (!IsRedirect(data)) return;
  if (type == webtype::wxlogin || type == webtype::qqlogin) {
    auto code = QueryValue(data, "code");
    // A redirect without a code leaves the window and the expected state as they are, so the user
    // can still finish on the same page.
    if (!code || code->empty()) {
      host::Log::Info("login redirect without a code");
      return;
    }
    auto state = QueryValue(data, "state");
    if (m_state.empty() || !state || *state != m_state) {
      host::Log::Warning("login redirect with a state that was not sent; ignored");
      return;
    }
    // The state is good for one login: if the same redirect completes again, the empty state makes
    // the check above refuse it and no second token is sent.
    m_state.clear();
    KVL::Platform::Json login;
    // The two channels name the code differently: "js_code" for weixin, "code" for qq.
    if (type == webtype::wxlogin)
      login = {{"channel", "weixin"}, {"appid", wxappid}, {"js_code", *code}};
    else
      login = {{"channel", "qq"}, {"appid", qqappid}, {"code", *code}};
    SDKProxy::Instance().SDKLoginToken(KVL::Platform::DumpUtf8(login));
  }
  OnClose(view);
}

void WebURLWnd::OnNavigationFailed(host::WebView&, int code, const std::string& url) {
  host::Log::Info("OnNavigationFailed:" + std::to_string(code) + " " + Loggable(url));
}

void WebURLWnd::OnReceiveMessage(host::WebView&, const std::string& message) {
  host::Log::Info("OnReceiveMessage:" + message);
}

void WebURLWnd::OnEvaluateJavaScript(host::WebView&, const std::string& result) {
  host::Log::Info("OnEvaluateJavaScript:" + result);
}

bool WebURLWnd::OnClose(host::WebView& view) {
  // The view is destroyed before the purchase code hears of the close. An exception from that call
  // ends as a warning, so it reaches neither the web view's callback nor CloseWnd.
  view.Destroy();
  try {
    KVL::Proxy::RechargeManCompProxy::Instance().closepcbtn().Call();
  } catch (const std::exception& e) {
    host::Log::Warning(std::string("Error!! ") + e.what());
  }
  return false;
}
