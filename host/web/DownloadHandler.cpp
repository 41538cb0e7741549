// Reads of a request's body through its handler.
#include "host/web/DownloadHandler.h"

#include "host/web/WebRequest.h"

namespace host {

bool DownloadHandler::IsDone() const {
  return m_request && m_request->IsDone();
}

std::string DownloadHandler::GetText() const {
  return m_request ? m_request->Text() : std::string();
}

std::vector<uint8_t> DownloadHandler::GetData() const {
  return m_request ? m_request->Body() : std::vector<uint8_t>();
}

}  // namespace host
