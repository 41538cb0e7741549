// The dev server's HTTP side: update content from a folder, a request log and fault modes.
#pragma once

#include <atomic>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace devserver {

// Folder layout served:
//   version.xml            GET /appinfo; "${BASE}" becomes this server's address and
//                          "${FINGER}" the digest of res/latest/_fingerprint,
//                          "${GAMEHOST}"/"${GAMEPORT}" the game peer's address
//   notice.json            GET /notice
//   anything else          GET or POST of its path, e.g. res/<version>/patch.json,
//                          res/<version>/patch.dat, res/latest/_fingerprint, res/latest/<name>
// Doubled slashes are tolerated, and so is a version glued to the folder before it
// ("/res<version>/patch.json"), since the client joins addresses as written.
// Control routes: POST /_fault?route=/prefix&mode=M[&count=N][&param=P], POST /_reset,
// GET /_log (one "METHOD PATH STATUS" line per request), GET or POST /_echo, GET /_game (the
// game peer's "host:port").
class DevHttp {
 public:
  enum class Mode { Off, NotFound, ServerError, Stall, Trickle, Truncate, Wrong, Reset };
  struct Fault {
    Mode mode = Mode::Off;
    int count = -1;  // requests still affected; -1 for all
    int param = 0;   // trickle: milliseconds between bytes
  };

  explicit DevHttp(std::filesystem::path root, bool quiet = false);
  ~DevHttp();

  // Binds host:port (0 for any free port); false when it cannot.
  bool Bind(const std::string& host, int port);
  void Run();  // serves until Stop
  void Stop();
  int Port() const { return m_port; }
  std::string Base() const;
  // The game peer's port that the version file and /_game tell; 0 when there is none.
  void SetGamePort(int port) { m_gamePort = port; }

  static bool ParseMode(const std::string& text, Mode& mode);
  void SetFault(const std::string& route, Fault fault);
  void ClearFaults();
  std::vector<std::string> Log() const;

 private:
  void Serve(const httplib::Request& req, httplib::Response& res);
  bool TakeFault(const std::string& path, Fault& fault);
  std::filesystem::path Locate(const std::string& path) const;
  void Record(const std::string& line);

  std::filesystem::path m_root;
  bool m_quiet;
  std::unique_ptr<httplib::Server> m_server;
  std::string m_host = "127.0.0.1";
  int m_port = 0;
  std::atomic<int> m_gamePort{0};
  std::atomic<bool> m_stopping{false};
  mutable std::mutex m_mutex;
  std::map<std::string, Fault> m_faults;
  // The newest requests only: a long run (or a flood) must not grow without bound.
  static constexpr size_t kMaxLogLines = 10000;
  std::deque<std::string> m_log;
};

}  // namespace devserver
