// The process-wide network host seam.
#include "net/NetworkHost.h"

namespace KVL::Network {

NetworkHost& NetworkHost::Get() {
  static NetworkHost* host = new NetworkHost();  // read from socket-thread notices until exit
  return *host;
}

}  // namespace KVL::Network
