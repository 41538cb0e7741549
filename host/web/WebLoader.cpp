/*
 * Sends a WebRequest from either constructor and then answers from it, holding back error, text
 * and bytes until it is done. Send's result needs no check, since a failed start leaves the
 * request done with its error set.
 */
#include "host/web/WebLoader.h"

#include <utility>

namespace host {

WebLoader::WebLoader(std::string url) : m_request(WebRequest::Get(std::move(url))) {
  m_request->Send();
}

WebLoader::WebLoader(std::string url, const WebForm& form)
    : m_request(WebRequest::PostForm(std::move(url), form)) {
  m_request->Send();
}

std::string WebLoader::Error() const {
  if (!m_request->IsDone()) return {};
  if (m_request->IsNetworkError()) return m_request->Error();
  if (m_request->IsHttpError()) return std::to_string(m_request->ResponseCode());
  return {};
}

std::string WebLoader::Text() const {
  return m_request->IsDone() ? m_request->Text() : std::string();
}

const std::vector<uint8_t>& WebLoader::Bytes() const {
  static const std::vector<uint8_t> none;
  return m_request->IsDone() ? m_request->Body() : none;
}

}  // namespace host
