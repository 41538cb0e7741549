// The static request list behind HTTP.GET/POST and its per-frame walk.
#include "net/HTTP.h"

#include <stdexcept>

#include "host/web/WebClient.h"
#include "host/web/WebLog.h"

namespace {
// Bumped by Clear, so a walk notices that a callback replaced the list under it.
uint64_t g_generation = 0;
}  // namespace

std::vector<HTTP::request>& HTTP::list() {
  static std::vector<request> pending;
  return pending;
}

void HTTP::Start(host::WebRequestPtr uwr, int timeout, http_cb_t cb) {
  if (timeout > 0) uwr->SetTimeout(int64_t{timeout} * 1000);
  uwr->Send();
  list().push_back({std::move(uwr), std::move(cb)});
}

void HTTP::GET(const std::string& url, int timeout, http_cb_t cb) {
  Start(host::WebRequest::Get(url), timeout, std::move(cb));
}

void HTTP::POST(const std::string& url, const std::string& post, int timeout, http_cb_t cb) {
  Start(host::WebRequest::Post(url, host::WebForm::Escape(post), host::WebForm::kContentType),
        timeout, std::move(cb));
}

void HTTP::POST(const std::string& url, const host::WebForm& form, int timeout, http_cb_t cb) {
  Start(host::WebRequest::PostForm(url, form), timeout, std::move(cb));
}

void HTTP::Update() {
  host::WebClient::Instance().Poll();
  auto& pending = list();
  const uint64_t generation = g_generation;
  size_t kept = 0;
  // The length is read anew at every step: callbacks may append requests.
  for (size_t i = 0; i < pending.size(); ++i) {
    if (!pending[i].uwr->IsDone()) {
      if (kept != i) pending[kept] = std::move(pending[i]);
      ++kept;
      continue;
    }
    request done = std::move(pending[i]);
    pending[i] = {};
    try {
      if (!done.cb) throw std::runtime_error("HTTP callback is null for " + done.uwr->Url());
      done.cb(done.uwr);
    } catch (const std::exception& e) {
      host::weblog::Error(e.what());
    }
    // A callback that ran Clear started a new list: nothing of this walk is left in it.
    if (generation != g_generation) return;
  }
  pending.resize(kept);
}

void HTTP::Clear() {
  auto& pending = list();
  ++g_generation;
  std::vector<request> dropped;
  dropped.swap(pending);
  for (auto& r : dropped)
    if (r.uwr) r.uwr->Abort();  // entries an interrupted walk already moved out are empty
}
