// Script surface of the HTTP request functions.
#include <utility>

#include "bindings/core/CoreScriptTypes.h"
#include "bindings/core/Wraps.h"
#include "bindings/delegates/DelegateTypes.h"
#include "host/lua/ClassBuilder.h"

namespace http_wrap_local {
namespace {

using Cb = HTTP::http_cb_t;

// The callback arrives by value and is moved on, so the request takes over this copy.
void Get(const std::string& url, int timeout, Cb cb) {
  HTTP::GET(url, timeout, std::move(cb));
}
void PostText(const std::string& url, const std::string& post, int timeout, Cb cb) {
  HTTP::POST(url, post, timeout, std::move(cb));
}
void PostForm(const std::string& url, const std::shared_ptr<host::WebForm>& form, int timeout,
              Cb cb) {
  // The form is dereferenced on the next line, so nil has to end in a script error first.
  if (!form) throw host::lua::ScriptError("argument #2 is nil");
  HTTP::POST(url, *form, timeout, std::move(cb));
}

}  // namespace
}  // namespace http_wrap_local

void HTTPWrap::Register(host::lua::Registrar& r) {
  using namespace http_wrap_local;
  using namespace host::lua;
  // Both POST forms take four arguments and differ only in the second, text or a web form; the
  // delegate constructor lets scripts build the callback type.
  r.Class<HTTP>("HTTP")
      .Fn<&HTTP::Clear>()
      .Fn<&Get>("GET")
      .Fn("POST", Form<&PostText>, Form<&PostForm>)
      .Fn<&HTTP::Update>()
      .DelegateCtor<Cb>("http_cb_t")
      .End();
}
