// The script-facing web-request proxy: queues requests and hands every result to the scripts.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "core/EventHandler.h"
#include "core/IEventManager.h"
#include "host/web/WebForm.h"

namespace KVL::Network {

class WebRequestCompProxy {
 public:
  // How results reach WebRequestMan.RequestBack (ok, event arguments); the script host installs
  // it. Without it results are only logged.
  using RequestBackHook =
      std::function<void(bool ok, const QuarnFramework::Event::QuarnEventArgs& args)>;
  static RequestBackHook& RequestBack();

  static WebRequestCompProxy& Instance();

  // Subscribes RequestSuccess and RequestFailure to the web-request events (again replaces).
  void Init();

  // Each returns the component's serial id; -1 when there is no web-request component.
  int AddWebRequest(const std::string& uri);
  int AddWebRequest(const std::string& uri, std::any userData);
  int AddWebRequest(const std::string& uri, const std::vector<uint8_t>& postData);
  int AddWebRequest(const std::string& uri, const host::WebForm& form);
  // A form with the fields "uid", "sid" and "code", in that order.
  int AddWebRequest(const std::string& uri, const std::string& uid, const std::string& sid,
                    const std::string& code);

  void RequestSuccess(const QuarnFramework::Sender& sender,
                      const QuarnFramework::Event::QuarnEventArgs& e);
  void RequestFailure(const QuarnFramework::Sender& sender,
                      const QuarnFramework::Event::QuarnEventArgs& e);
};

}  // namespace KVL::Network
