// Notice fetch, "seen" bookkeeping in the settings store and the script callback.
#include "update/NoticeInfo.h"

#include <nlohmann/json.hpp>

#include "core/runtime/EventComponent.h"
#include "core/runtime/GameEntry.h"
#include "host/web/WebLog.h"
#include "net/HTTP.h"
#include "net/WebRequestComponent.h"
#include "update/UpdateEnv.h"
#include "update/VersionInfo.h"

namespace {

namespace R = HostQuarnFramework::Runtime;

const char* Flag(bool b) {
  return b ? "True" : "False";
}

// A missing key and a value that is not a string both give an empty string, so a badly typed field
// does not throw. The caller must pass a JSON object.
std::string Member(const nlohmann::json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

NoticeInfo& NoticeInfo::GetInstance() {
  static NoticeInfo instance;
  // The initializer of this static runs once, so later calls return the board without subscribing
  // again.
  static const bool subscribed = (instance.Subscribe(), true);
  (void)subscribed;
  return instance;
}

void NoticeInfo::Subscribe() {
  using H = QuarnFramework::Event::QuarnEventHandler;
  R::EventComponent::SubscribeThroughModule(R::WebRequestSuccessEventArgs::EventId(),
                                            H::Bind(this, &NoticeInfo::RequestNoticedesSuccess));
  R::EventComponent::SubscribeThroughModule(R::WebRequestFailureEventArgs::EventId(),
                                            H::Bind(this, &NoticeInfo::RequestNoticesesFailure));
}

// Takes a notice reply that came through the framework's event instead of httpback(). Both ways
// end in Apply(), here with its warnings off.
void NoticeInfo::RequestNoticedesSuccess(const QuarnFramework::Sender&,
                                         const QuarnFramework::Event::QuarnEventArgs& e) {
  try {
    const auto* s = dynamic_cast<const R::WebRequestSuccessEventArgs*>(&e);
    // The pointer form of any_cast gives null for user data of another type, so events of other
    // requests drop out without an exception.
    const auto* ud = s ? std::any_cast<std::string>(&s->UserData) : nullptr;
    if (!ud || *ud != NOTICEID) return;
    // The body is copied before the request is removed, so Apply() does not depend on the event's
    // bytes.
    std::string body(s->GetWebResponseBytes().begin(), s->GetWebResponseBytes().end());
    if (auto web = R::GameEntry::GetComponent<R::WebRequestComponent>())
      web->RemoveWebRequest(s->SerialId);
    Apply(body, false);
  } catch (const std::exception&) {
    // This path reports nothing: the direct fetch is the one that warns.
  }
}

void NoticeInfo::RequestNoticesesFailure(const QuarnFramework::Sender&,
                                         const QuarnFramework::Event::QuarnEventArgs& e) {
  const auto* f = dynamic_cast<const R::WebRequestFailureEventArgs*>(&e);
  const auto* ud = f ? std::any_cast<std::string>(&f->UserData) : nullptr;
  // The check against NOTICEID is left to OnWebRequestFailure().
  if (ud) OnWebRequestFailure(*ud, f->ErrorMessage);
}

bool NoticeInfo::ParseReply(const std::string& body, NoticeData& out) {
  // With exceptions switched off, bad JSON comes back as a discarded value, which the next line
  // turns into false.
  auto j = nlohmann::json::parse(body, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return false;
  NoticeData d;
  auto ret = j.find("ret");
  // A missing "ret", or one sent as text such as "1", leaves ret at 0, which Apply() rejects.
  if (ret != j.end() && ret->is_number_integer()) d.ret = ret->get<int>();
  d.msg = Member(j, "msg");
  auto data = j.find("data");
  if (data != j.end() && data->is_object()) {
    d.data.channel = Member(*data, "channel");
    d.data.name = Member(*data, "name");
    d.data.content = Member(*data, "content");
    d.data.time = Member(*data, "time");
  }
  // Assigned at the end, so the caller's data stays as it was on a false return.
  out = d;
  return true;
}

void NoticeInfo::SetNoticedes() {
  const UpdateEnv& env = UpdateEnv::Get();
  // Both an unset version hook and a hook that returns null count as having no version file.
  VersionInfo* version = env.version ? env.version() : nullptr;
  if (!version) {
    host::weblog::Warning("Noticedes: no version file yet");
    return;
  }
  // A version file without a notice address has no notice; asking "" would only log a failure.
  if (version->notice_url.empty()) return;
  // The callback holds this board by pointer, so the board must still exist when the answer
  // arrives.
  HTTP::GET(version->notice_url, 8, [this](const host::WebRequestPtr& uwr) { httpback(uwr); });
}

// Keeps the callback for later replies and also runs it at once if a notice is already held. With
// no notice yet, the first run comes from Apply().
void NoticeInfo::GetNoticedes(luacallback callback) {
  luacall = std::move(callback);
  if (!noticedes.empty() && luacall) luacall();
}

// Stores the time of the current notice as seen, under the same key that Apply() reads: NOTICEID
// followed by the login channel. isnew keeps its value until the next accepted reply.
void NoticeInfo::SaveNoticeTime() {
  if (time.empty()) return;
  const UpdateEnv& env = UpdateEnv::Get();
  env.setString(std::string(NOTICEID) + env.LoginChannel(), time);
}

void NoticeInfo::httpback(const host::WebRequestPtr& uwr) {
  if (uwr->IsNetworkError() || uwr->IsHttpError()) {
    host::weblog::Warning(
        std::string("Noticedes拉取失败 uwr.isHttpError = ") + Flag(uwr->IsHttpError()) +
        "uwr.isNetworkError = " + Flag(uwr->IsNetworkError()) + "  URL = " + uwr->Url());
    // The notice from an earlier reply, if there is one, stays in place.
    return;
  }
  Apply(uwr->Text(), true);
}

void NoticeInfo::Apply(const std::string& body, bool warnRet) {
  NoticeData reply;
  if (!ParseReply(body, reply)) {
    if (warnRet) host::weblog::Warning("Noticedes拉取失败 reply is no JSON object");
    return;
  }
  // Rejected before a field is touched, so a refused reply neither clears the old notice nor runs
  // the callback.
  if (reply.ret != 1) {
    if (warnRet)
      host::weblog::Warning("Noticedes拉取失败 notice.ret = " + std::to_string(reply.ret));
    return;
  }
  time = reply.data.time;
  noticedes = reply.data.content;
  const UpdateEnv& env = UpdateEnv::Get();
  std::string seen = env.getString(std::string(NOTICEID) + env.LoginChannel());
  // False only if a saved time exists and equals the new one as text. Nothing saved, or any
  // differing time, even an earlier one, makes the notice new.
  isnew = !(!seen.empty() && seen == time);
  host::weblog::Info(Flag(isnew));
  // Runs after time, noticedes and isnew are set, so the script reads the new notice.
  if (luacall) {
    try {
      luacall();
    } catch (const std::exception&) {
      // The notice stands; a failing script callback must not undo it.
    }
  }
}

void NoticeInfo::OnWebRequestSuccess(const std::string& userData, const std::string& body) {
  if (userData != NOTICEID) return;
  Apply(body, false);
}

void NoticeInfo::OnWebRequestFailure(const std::string& userData, const std::string& error) {
  if (userData != NOTICEID) return;
  host::weblog::Info("Noticedes web request failed: " + error);
}
