// What a download agent needs of the object that performs its HTTP requests.
#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "core/EventHandler.h"

namespace QuarnFramework::Download {

struct DownloadAgentHelperUpdateEventArgs {
  int Length = 0;              // bytes of this request so far
  std::vector<uint8_t> Bytes;  // the new bytes; empty when the helper keeps them to the end
  long ResponseCode = 0;       // the HTTP status, 0 when unknown
};
struct DownloadAgentHelperCompleteEventArgs {
  int Length = 0;
  std::vector<uint8_t> Bytes;
  long ResponseCode = 0;
};
struct DownloadAgentHelperErrorEventArgs {
  std::string ErrorMessage;
  long ResponseCode = 0;
};

class IDownloadAgentHelper {
 public:
  using InterfaceType = IDownloadAgentHelper;
  virtual ~IDownloadAgentHelper() = default;

  virtual void AddDownloadAgentHelperUpdate(
      const EventHandler<DownloadAgentHelperUpdateEventArgs>& handler) = 0;
  virtual void RemoveDownloadAgentHelperUpdate(
      const EventHandler<DownloadAgentHelperUpdateEventArgs>& handler) = 0;
  virtual void AddDownloadAgentHelperComplete(
      const EventHandler<DownloadAgentHelperCompleteEventArgs>& handler) = 0;
  virtual void RemoveDownloadAgentHelperComplete(
      const EventHandler<DownloadAgentHelperCompleteEventArgs>& handler) = 0;
  virtual void AddDownloadAgentHelperError(
      const EventHandler<DownloadAgentHelperErrorEventArgs>& handler) = 0;
  virtual void RemoveDownloadAgentHelperError(
      const EventHandler<DownloadAgentHelperErrorEventArgs>& handler) = 0;

  virtual void Download(const std::string& downloadUri, const std::any& userData) = 0;
  virtual void Download(const std::string& downloadUri, int fromPosition,
                        const std::any& userData) = 0;
  virtual void Download(const std::string& downloadUri, int fromPosition, int toPosition,
                        const std::any& userData) = 0;
  virtual void Reset() = 0;
};

}  // namespace QuarnFramework::Download
