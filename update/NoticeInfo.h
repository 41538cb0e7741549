// The notice board: fetches the notice text, tells whether the player has seen it.
#pragma once

#include <functional>
#include <string>

#include "core/EventArgs.h"
#include "core/EventHandler.h"
#include "host/lua/Delegate.h"
#include "host/web/WebRequest.h"

class NoticeInfo {
 public:
  static constexpr const char* NOTICEID = "noticedes";

  struct NoticeBasis {
    std::string channel, name, content, time;
  };
  struct NoticeData {
    int ret = 0;
    std::string msg;
    NoticeBasis data;
  };
  struct luacallbackTag;
  using luacallback = host::lua::Delegate<luacallbackTag, void()>;

  std::string noticedes;
  std::string time;
  bool isnew = false;
  luacallback luacall;

  // The shared board, subscribed to the framework web-request events on first use.
  static NoticeInfo& GetInstance();
  // Subscribes this board to the web-request success and failure events (again replaces).
  void Subscribe();

  // GET of the version file's notice address with an 8-second time-out; the answer goes to
  // httpback in a later frame.
  void SetNoticedes();
  void GetNoticedes(luacallback callback);
  void SaveNoticeTime();
  void httpback(const host::WebRequestPtr& uwr);

  // The framework web-request events; only those whose user data is the text "noticedes"
  // count. A success also takes the request off the web-request component.
  void RequestNoticedesSuccess(const QuarnFramework::Sender& sender,
                               const QuarnFramework::Event::QuarnEventArgs& e);
  void RequestNoticesesFailure(const QuarnFramework::Sender& sender,
                               const QuarnFramework::Event::QuarnEventArgs& e);
  void OnWebRequestSuccess(const std::string& userData, const std::string& body);
  void OnWebRequestFailure(const std::string& userData, const std::string& error);

  // Reads a reply; false (and nothing changed) when it is no JSON object.
  static bool ParseReply(const std::string& body, NoticeData& out);

 private:
  // Takes a successful reply; warnRet logs a reply whose "ret" is not 1.
  void Apply(const std::string& body, bool warnRet);
};
