// Serving, fault injection and the request log of the dev server's HTTP side.
#include "tools/kvl-devserver/DevHttp.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

#include "tools/kvl-devserver/DevAccount.h"
#include "update/Sha1.h"

namespace fs = std::filesystem;

namespace devserver {

namespace {

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// "//" read as "/", as static servers do: the client joins "res/" and "/latest/".
std::string Collapsed(const std::string& path) {
  std::string out;
  out.reserve(path.size());
  // A slash is skipped when the last character kept is one too, so "res//latest" becomes
  // "res/latest" and a single leading slash stays.
  for (char c : path)
    if (c != '/' || out.empty() || out.back() != '/') out.push_back(c);
  return out;
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  // The search goes on behind the inserted text, so a replacement that contains the marker is not
  // expanded again. The marker must not be empty, as an empty one is found at each position and
  // the loop would not end.
  for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
    text.replace(at, from.size(), to);
  return text;
}

// The accepted socket of a request, found by its two ends (httplib does not hand it out).
int FindSocket(const httplib::Request& req, int localPort) {
  // Lists the open descriptors of the whole process; files, pipes and the listening socket drop
  // out because getpeername fails on them.
  for (const auto& e : fs::directory_iterator("/proc/self/fd")) {
    int fd = std::atoi(e.path().filename().c_str());
    sockaddr_storage peer{}, local{};
    socklen_t pl = sizeof peer, ll = sizeof local;
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &pl) != 0) continue;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &ll) != 0) continue;
    // Only IPv4 peers are compared, so a request over IPv6 ends in -1.
    if (peer.ss_family != AF_INET) continue;
    auto* p = reinterpret_cast<sockaddr_in*>(&peer);
    auto* l = reinterpret_cast<sockaddr_in*>(&local);
    char ip[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &p->sin_addr, ip, sizeof ip);
    // The client's address and port alone could also match its connection to another port of this
    // process, so the local port is checked as well.
    if (ntohs(l->sin_port) == localPort && ntohs(p->sin_port) == req.remote_port &&
        req.remote_addr == ip)
      return fd;
  }
  return -1;
}

// Drops the connection with a reset; the descriptor number stays valid (on /dev/null) for
// httplib, which still owns it.
void ResetSocket(int fd) {
  if (fd < 0) return;
  // Lingering switched on with zero seconds makes the close send a reset instead of an orderly
  // end.
  linger l{1, 0};
  setsockopt(fd, SOL_SOCKET, SO_LINGER, &l, sizeof l);
  int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
  if (null >= 0) {
    // dup2 closes the socket and takes over its number in one step. With a separate close, another
    // thread could be given that number for a new connection, and httplib's later close would hit
    // the wrong one.
    dup2(null, fd);
    ::close(null);
  }
}

}  // namespace

DevHttp::DevHttp(fs::path root, bool quiet)
    : m_root(std::move(root)), m_quiet(quiet), m_server(std::make_unique<httplib::Server>()) {
  auto& s = *m_server;
  // One request per connection: a client never sees a fault on a reused connection, which it
  // would quietly retry.
  s.set_keep_alive_max_count(1);
  // Connections that send nothing hold a worker each only briefly, so a crowd of them cannot
  // keep a real request waiting.
  s.set_read_timeout(1, 0);
  // A stalled or trickled reply occupies its worker the whole time, so the pool is wide enough for
  // others to go on. httplib takes ownership of the pool and deletes it.
  s.new_task_queue = [] { return new httplib::ThreadPool(64); };
  // Recorded before the reply goes out, so a client that has its answer finds it in the log.
  s.set_post_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
    // Control requests stay out of the log, so reading or resetting it does not change what a test
    // finds there.
    if (req.path.rfind("/_", 0) == 0) return;
    Record(req.method + " " + Collapsed(req.path) + " " + std::to_string(res.status));
  });
  s.Post("/_fault", [this](const httplib::Request& req, httplib::Response& res) {
    Fault f;
    if (!ParseMode(req.get_param_value("mode"), f.mode) || !req.has_param("route")) {
      res.status = 400;
      res.set_content("route and mode (off 404 500 stall trickle truncate wrong reset)",
                      "text/plain");
      return;
    }
    // Fields left out keep the defaults of Fault. atoi turns text that is no number into 0, which
    // TakeFault treats as a count without limit.
    if (req.has_param("count")) f.count = std::atoi(req.get_param_value("count").c_str());
    if (req.has_param("param")) f.param = std::atoi(req.get_param_value("param").c_str());
    SetFault(req.get_param_value("route"), f);
    res.set_content("ok", "text/plain");
  });
  s.Post("/_reset", [this](const httplib::Request&, httplib::Response& res) {
    // Must run before the lock below: it takes the same non-recursive mutex itself and would
    // deadlock under it.
    ClearFaults();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_log.clear();
    res.set_content("ok", "text/plain");
  });
  s.Get("/_log", [this](const httplib::Request&, httplib::Response& res) {
    std::string text;
    for (const auto& line : Log()) text += line + "\n";
    res.set_content(text, "text/plain");
  });
  // Returns the request as the server parsed it, so a client can check what really arrived.
  auto echo = [](const httplib::Request& req, httplib::Response& res) {
    nlohmann::json j = {{"method", req.method},
                        {"path", req.path},
                        {"content_type", req.get_header_value("Content-Type")},
                        {"body", req.body}};
    res.set_content(j.dump(), "application/json");
  };
  s.Get("/_game", [this](const httplib::Request&, httplib::Response& res) {
    // Port 0 means that no game peer has been announced.
    if (m_gamePort == 0) {
      res.status = 404;
      return;
    }
    res.set_content(m_host + ":" + std::to_string(m_gamePort), "text/plain");
  });
  s.Get("/_echo", echo);
  s.Post("/_echo", echo);
  AddAccountRoutes(s);
  auto serve = [this](const httplib::Request& req, httplib::Response& res) { Serve(req, res); };
  // Registered last because httplib takes the first pattern that matches; placed earlier, these
  // would swallow the control and account routes.
  s.Get(".*", serve);
  s.Post(".*", serve);
}

DevHttp::~DevHttp() {
  Stop();
}

bool DevHttp::Bind(const std::string& host, int port) {
  m_host = host;
  // bind_to_any_port returns the chosen port or -1, and the other branch also yields -1 on
  // failure, so one test of m_port decides both. Run and Base need a successful Bind first.
  if (port == 0) {
    m_port = m_server->bind_to_any_port(host);
  } else {
    m_port = m_server->bind_to_port(host, port) ? port : -1;
  }
  return m_port > 0;
}

void DevHttp::Run() {
  // Blocks the calling thread until Stop.
  m_server->listen_after_bind();
}

void DevHttp::Stop() {
  // Set before stopping, because stalled and trickling handlers watch this flag. httplib joins its
  // workers before listen_after_bind returns, so without it a stall could hold up Run for minutes.
  m_stopping = true;
  m_server->stop();
}

std::string DevHttp::Base() const {
  return "http://" + m_host + ":" + std::to_string(m_port);
}

bool DevHttp::ParseMode(const std::string& t, Mode& mode) {
  static const std::map<std::string, Mode> kModes = {
      {"off", Mode::Off},     {"404", Mode::NotFound},    {"500", Mode::ServerError},
      {"stall", Mode::Stall}, {"trickle", Mode::Trickle}, {"truncate", Mode::Truncate},
      {"wrong", Mode::Wrong}, {"reset", Mode::Reset}};
  auto it = kModes.find(t);
  // An unknown name leaves the caller's mode untouched.
  if (it == kModes.end()) return false;
  mode = it->second;
  return true;
}

void DevHttp::SetFault(const std::string& route, Fault fault) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // Off is not stored but removes the route's entry; any other mode replaces the entry together
  // with what was left of its count.
  if (fault.mode == Mode::Off) {
    m_faults.erase(route);
  } else {
    m_faults[route] = fault;
  }
}

void DevHttp::ClearFaults() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_faults.clear();
}

std::vector<std::string> DevHttp::Log() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  // A copy made under the lock, so the caller can walk it while workers keep recording.
  return {m_log.begin(), m_log.end()};
}

void DevHttp::Record(const std::string& line) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_log.push_back(line);
  // Beyond the limit the oldest line goes, which bounds the memory of a long run.
  if (m_log.size() > kMaxLogLines) m_log.pop_front();
  // Printing under the lock keeps the output in the order of the log, and the flush makes each
  // line visible at once to a reader on a pipe.
  if (!m_quiet) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  }
}

// Picks the longest route that is a prefix of the path: with faults on "/res" and "/res/a", a
// request for "/res/a.txt" takes the second. The match is by characters, not by path segments.
bool DevHttp::TakeFault(const std::string& path, Fault& fault) {
  std::lock_guard<std::mutex> lock(m_mutex);
  const std::string* best = nullptr;
  for (auto& [route, f] : m_faults)
    if (path.rfind(route, 0) == 0 && (!best || route.size() > best->size())) best = &route;
  if (!best) return false;
  Fault& f = m_faults[*best];
  // Copied out first, since the entry may be erased on the next line. A count of 2 serves two
  // requests and is gone for the third; 0 or less is not counted down and lasts until it is
  // cleared or replaced.
  fault = f;
  if (f.count > 0 && --f.count == 0) m_faults.erase(*best);
  return true;
}

// Maps a request path to a file under the root and returns an empty path for whatever must not or
// cannot be served, which Serve answers with 404.
fs::path DevHttp::Locate(const std::string& path) const {
  std::vector<std::string> segs;
  std::stringstream ss(path);
  for (std::string seg; std::getline(ss, seg, '/');) {
    if (seg.empty()) continue;  // "//" joins
    // A NUL would cut the name short in the file system: "a.txt\0.png" is no name at all.
    if (seg == "." || seg == ".." || seg.find('\0') != std::string::npos) return {};
    segs.push_back(seg);
  }
  auto build = [&](const std::vector<std::string>& parts) {
    fs::path p = m_root;
    for (const auto& s : parts) p /= s;
    return p;
  };
  std::error_code ec;
  fs::path direct = build(segs);
  // This check follows links, so a link to a file outside the root still passes here and is caught
  // by the comparison below.
  if (!fs::is_regular_file(direct, ec)) return {};
  // A link inside the root may point anywhere: only what really lies under the root is served.
  const fs::path real = fs::canonical(direct, ec);
  if (ec) return {};
  // The root is resolved too, because it may itself contain links, and then no resolved file would
  // begin with it.
  const fs::path root = fs::canonical(m_root, ec);
  if (ec) return {};
  // Compares whole path components, so a root of "/srv/data" does not match "/srv/data2/x" as a
  // plain string prefix would. Reaching the end of root means that all its components matched.
  auto [r, d] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
  if (r != root.end()) return {};
  return real;
}

void DevHttp::Serve(const httplib::Request& req, httplib::Response& res) {
  Fault fault;
  // Taken before the file is looked up, so a fault works on paths that do not exist, and each
  // request uses up one count even if it then ends in 404.
  bool faulty = TakeFault(Collapsed(req.path), fault);
  if (faulty && (fault.mode == Mode::NotFound || fault.mode == Mode::ServerError)) {
    res.status = fault.mode == Mode::NotFound ? 404 : 500;
    res.set_content("fault " + std::to_string(res.status), "text/plain");
    return;
  }
  if (faulty && fault.mode == Mode::Reset) {
    ResetSocket(FindSocket(req, m_port));
    // With the socket gone the client does not see this number; it marks the reset in the request
    // log, as 598 marks a stall.
    res.status = 599;
    return;
  }
  if (faulty && fault.mode == Mode::Stall) {
    int fd = FindSocket(req, m_port);
    auto until = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    while (!m_stopping && std::chrono::steady_clock::now() < until) {
      pollfd p{fd, POLLRDHUP, 0};
      // The 20 ms poll paces the loop, so a Stop is noticed quickly, and POLLRDHUP ends the wait
      // as soon as the client hangs up. If the socket was not found, the stall ends at once.
      if (fd < 0 || poll(&p, 1, 20) < 0 || (p.revents & (POLLRDHUP | POLLHUP | POLLERR))) break;
    }
    ResetSocket(fd);
    res.status = 598;
    return;
  }

  std::string body;
  fs::path file;
  std::string type = "application/octet-stream";
  // These two names map to fixed files in the root and bypass Locate; the check below catches them
  // when the file is missing.
  if (req.path == "/appinfo" || req.path == "/notice") {
    file = m_root / (req.path == "/appinfo" ? "version.xml" : "notice.json");
    type = req.path == "/appinfo" ? "text/xml" : "application/json";
  } else {
    file = Locate(req.path);
  }
  std::error_code ec;
  if (file.empty() || !fs::is_regular_file(file, ec)) {
    res.status = 404;
    res.set_content("not found", "text/plain");
    return;
  }
  // Bodies that get placeholders filled in or are damaged on purpose have to be in memory; the
  // rest is streamed.
  const bool filtered = req.path == "/appinfo" || (faulty && fault.mode != Mode::Off);
  if (!filtered) {
    // Streamed in pieces: a large file is never held whole in memory per request.
    auto in = std::make_shared<std::ifstream>(file, std::ios::binary);
    const auto size = static_cast<size_t>(fs::file_size(file, ec));
    if (ec || !*in) {
      res.status = 404;
      res.set_content("not found", "text/plain");
      return;
    }
    res.set_content_provider(
        size, type, [in](size_t offset, size_t length, httplib::DataSink& sink) {
          constexpr size_t kPiece = 64 * 1024;
          char buf[kPiece];
          in->seekg(static_cast<std::streamoff>(offset));
          // httplib calls again with a higher offset until the size is reached, so a file of 150
          // KiB goes out as 64, 64 and 22. The stream is shared with the lambda because these
          // calls come after Serve has returned.
          in->read(buf, static_cast<std::streamsize>(std::min(length, kPiece)));
          const auto got = static_cast<size_t>(in->gcount());
          // Nothing read before the announced size means the file shrank meanwhile; false aborts
          // the reply instead of calling again for ever.
          if (got == 0) return false;
          return sink.write(buf, got);
        });
    return;
  }
  body = ReadAll(file);
  if (req.path == "/appinfo") {
    body = Replace(body, "${BASE}", Base());
    // Hashed anew for each request, so a changed fingerprint file shows up without a restart.
    body = Replace(body, "${FINGER}", vdb::Sha1::Of(ReadAll(m_root / "res/latest/_fingerprint")));
    body = Replace(body, "${GAMEHOST}", m_host);
    body = Replace(body, "${GAMEPORT}", std::to_string(m_gamePort));
  }
  // Flips bits of the middle byte, index 5 of 10, and keeps the length, so a client can notice it
  // only by checking the content.
  if (faulty && fault.mode == Mode::Wrong && !body.empty()) body[body.size() / 2] ^= 0x5a;
  if (faulty && (fault.mode == Mode::Trickle || fault.mode == Mode::Truncate)) {
    auto shared = std::make_shared<std::string>(std::move(body));
    Mode mode = fault.mode;
    // For Trickle, param is the pause in milliseconds after each byte; at the default of 100 a
    // body of 50 bytes takes about 5 seconds.
    int gap = fault.param > 0 ? fault.param : 100;
    res.set_content_provider(
        shared->size(), type,
        [this, shared, mode, gap](size_t offset, size_t, httplib::DataSink& sink) {
          if (mode == Mode::Truncate) {
            // Of a 10-byte body 5 bytes go out, while the header has announced 10.
            if (offset == 0) sink.write(shared->data(), shared->size() / 2);
            return false;  // the connection closes before the announced length
          }
          if (m_stopping) return false;
          sink.write(shared->data() + offset, 1);
          std::this_thread::sleep_for(std::chrono::milliseconds(gap));
          return true;
        });
    return;
  }
  // Reached by /appinfo without a body fault and by bodies altered through Wrong.
  res.set_content(body, type);
}

}  // namespace devserver
