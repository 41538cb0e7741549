// The view of a web transfer's received body that scripts read: text and bytes as received so
// far. A request hands out one; it reads nothing once its request is gone.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace host {

class WebRequest;

class DownloadHandler {
 public:
  DownloadHandler(const DownloadHandler&) = delete;
  DownloadHandler& operator=(const DownloadHandler&) = delete;
  virtual ~DownloadHandler() = default;

  bool IsDone() const;
  std::string GetText() const;
  std::vector<uint8_t> GetData() const;

 protected:
  explicit DownloadHandler(const WebRequest* request) : m_request(request) {}

 private:
  friend class WebRequest;
  const WebRequest* m_request;
};

// The in-memory body the request keeps.
class DownloadHandlerBuffer final : public DownloadHandler {
 public:
  explicit DownloadHandlerBuffer(const WebRequest* request) : DownloadHandler(request) {}
};

}  // namespace host
