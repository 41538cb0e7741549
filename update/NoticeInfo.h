// The notice board: fetches the notice text, tells whether the player has seen it.
#pragma once

#include <functional>
#include <string>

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
  using luacallback = std::function<void()>;

  std::string noticedes;
  std::string time;
  bool isnew = false;
  luacallback luacall;

  static NoticeInfo& GetInstance();

  // GET of the version file's notice address with an 8-second time-out; the answer goes to
  // httpback in a later frame.
  void SetNoticedes();
  void GetNoticedes(luacallback callback);
  void SaveNoticeTime();
  void httpback(const host::WebRequestPtr& uwr);

  // The framework web-request path: only results whose user data is "noticedes" count.
  void OnWebRequestSuccess(const std::string& userData, const std::string& body);
  void OnWebRequestFailure(const std::string& userData, const std::string& error);

  // Reads a reply; false (and nothing changed) when it is no JSON object.
  static bool ParseReply(const std::string& body, NoticeData& out);

 private:
  // Takes a successful reply; warnRet logs a reply whose "ret" is not 1.
  void Apply(const std::string& body, bool warnRet);
};
