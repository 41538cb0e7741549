// The older loader: one transfer that starts as it is made (a GET, or a POST of a form) and is
// read once done. Local files stay closed to it, as to every request from a script.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/web/WebForm.h"
#include "host/web/WebRequest.h"

namespace host {

class WebLoader {
 public:
  explicit WebLoader(std::string url);
  WebLoader(std::string url, const WebForm& form);
  WebLoader(const WebLoader&) = delete;
  WebLoader& operator=(const WebLoader&) = delete;

  const std::string& Url() const { return m_request->Url(); }
  bool IsDone() const { return m_request->IsDone(); }
  float Progress() const { return m_request->DownloadProgress(); }
  // Empty while running and after success; an HTTP failure reads as its status.
  std::string Error() const;
  // The body once done; empty before.
  std::string Text() const;
  const std::vector<uint8_t>& Bytes() const;
  long ResponseCode() const { return m_request->ResponseCode(); }
  // Ends a running transfer; its error then reads "Request aborted".
  void Dispose() { m_request->Abort(); }

 private:
  std::shared_ptr<WebRequest> m_request;
};

}  // namespace host
