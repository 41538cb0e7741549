// The pending HTTP requests of the game (GET, POST of a text or a form), polled once per frame.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/lua/Delegate.h"
#include "host/object/Component.h"
#include "host/web/WebForm.h"
#include "host/web/WebRequest.h"

// A component class whose members are all static. Callbacks run only from Update, on the main
// thread.
class HTTP : public host::Behaviour {
  HOST_CLASS(HTTP, host::Behaviour, "HTTP")

 public:
  // Receives the finished request: response code, error text and body are read from it.
  struct http_cb_tTag;
  using http_cb_t = host::lua::Delegate<http_cb_tTag, void(const host::WebRequestPtr& uwr)>;

  struct request {
    host::WebRequestPtr uwr;
    http_cb_t cb;
  };

  // timeout: whole-request time-out in seconds; 0 or less means none.
  static void GET(const std::string& url, int timeout, http_cb_t cb);
  // The text is URL-encoded as a whole and sent as application/x-www-form-urlencoded.
  static void POST(const std::string& url, const std::string& post, int timeout, http_cb_t cb);
  static void POST(const std::string& url, const host::WebForm& form, int timeout, http_cb_t cb);

  // Runs the callbacks of finished requests in list order and drops them; requests that
  // callbacks start are visited in the same pass; the rest keep their order.
  static void Update();
  // Aborts every pending request; none of their callbacks ever runs.
  static void Clear();

  static std::vector<request>& list();

 private:
  static void Start(host::WebRequestPtr uwr, int timeout, http_cb_t cb);
};
