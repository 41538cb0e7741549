// The hot update's single-address GET: stall time-out, two extra tries, three statuses.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/HttpRequest.h"
#include "update/Output.h"
#include "update/Sha1.h"

// Statuses: 200 body received, 404 the server answered with an HTTP error (any code), 408 no
// answer (network failure or stall after the tries, or the body could not be stored).
//
// With a path the body streams to path + ".part", hashed as it arrives, and is renamed over
// path only when complete (and, when an expected digest is given, only when it matches), so
// the file at path is never half written. The callback then gets an empty body.
class Downloader {
 public:
  using finish_cb_t = std::function<void(int64_t status, const std::vector<uint8_t>* body,
                                         const std::string* digest)>;

  static constexpr int64_t kStatusOk = 200;
  static constexpr int64_t kStatusHttpError = 404;
  static constexpr int64_t kStatusNoAnswer = 408;

  float progress = 0.0f;
  std::optional<std::string> path;
  int32_t retry = 0;
  HttpRequest http;
  bool hashmethod = false;
  finish_cb_t finish_cb;

  // Allowed stall in whole seconds (5); tests shorten it together with the web client's clock.
  int64_t stall_timeout = 5;
  // Lets addresses that are local paths read the file system (the packaged content root).
  bool localfiles = false;
  // Largest body kept in memory, and largest body written to a file.
  uint64_t max_memory_body = uint64_t{64} << 20;
  uint64_t max_file_body = uint64_t{4} << 30;

  Downloader() = default;
  ~Downloader();
  Downloader(const Downloader&) = delete;
  Downloader& operator=(const Downloader&) = delete;

  // A request still running is aborted and forgotten; its callback never runs.
  void start(const std::string& uri, const std::string* path, bool hashmethod, finish_cb_t cb,
             const std::string& expect = {});
  void update();
  bool busy() const { return static_cast<bool>(finish_cb); }

  static std::string format_binary(const uint8_t* data, size_t size) {
    return vdb::Sha1::Hex(data, size);
  }

 private:
  void Begin();
  void Finish(int64_t status, const std::vector<uint8_t>* body, const std::string* digest);
  void DropPartial();

  std::string m_uri;
  std::string m_expect;
  vdb::Sha1 m_hash;
  std::vector<uint8_t> m_body;
  std::unique_ptr<vdb::FileOutput> m_file;
  std::string m_writeError;
};
