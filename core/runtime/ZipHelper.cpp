// GZip decompression for the framework's zip service.
#include "core/runtime/ZipHelper.h"

#include <zlib.h>

#include "core/Log.h"
#include "core/QuarnFrameworkException.h"
#include "core/UtilityText.h"

namespace HostQuarnFramework::Runtime {

using QuarnFramework::QuarnFrameworkException;

// Inflates one GZip stream held in memory, 4096 bytes of output at a time, and gathers the pieces
// into a vector. Every failure after the inflate state is set up calls inflateEnd before it
// throws, since nothing else frees that state. Bytes that follow the end of the first stream are
// ignored, because the loop stops at Z_STREAM_END. Compress takes no part in this: it logs and
// hands back an empty vector.
std::vector<uint8_t> ZipHelper::Compress(std::span<const uint8_t> /*bytes*/) {
  QuarnFramework::Log::Fatal("Compress is not implemented.");
  return {};
}

std::vector<uint8_t> ZipHelper::Decompress(std::span<const uint8_t> bytes) {
  if (bytes.empty()) return {};
  // Zeroed because inflateInit2 reads the allocator and input fields; null allocators select
  // zlib's own.
  z_stream zs{};
  // 15 + 16: a GZip wrapper, as the content tools write it.
  if (inflateInit2(&zs, 15 + 16) != Z_OK)
    throw QuarnFrameworkException("GZip inflate init failed.");
  std::vector<uint8_t> out;
  uint8_t buffer[4096];
  size_t consumed = 0;
  int rc = Z_OK;
  while (rc != Z_STREAM_END) {
    if (zs.avail_in == 0 && consumed < bytes.size()) {
      // avail_in is a uInt, usually 32 bits, so larger input goes in by slices of at most 1 GiB:
      // 2.5 GiB takes three.
      size_t chunk = std::min<size_t>(bytes.size() - consumed, 1u << 30);
      zs.next_in = const_cast<Bytef*>(bytes.data() + consumed);
      zs.avail_in = static_cast<uInt>(chunk);
      consumed += chunk;
    }
    zs.next_out = buffer;
    zs.avail_out = sizeof buffer;
    rc = inflate(&zs, Z_NO_FLUSH);
    if (rc != Z_OK && rc != Z_STREAM_END) {
      std::string reason =
          zs.msg ? zs.msg : (rc == Z_BUF_ERROR ? "truncated stream" : "corrupt stream");
      inflateEnd(&zs);
      throw QuarnFrameworkException(
          QuarnFramework::Utility::Text::Format("GZip data is invalid: {0}.", reason));
    }
    size_t produced = sizeof buffer - zs.avail_out;
    // Checked before the append, so out never grows past the limit; a result of exactly
    // m_maxOutputBytes passes.
    if (out.size() + produced > m_maxOutputBytes) {
      inflateEnd(&zs);
      throw QuarnFrameworkException(QuarnFramework::Utility::Text::Format(
          "GZip data inflates beyond {0} bytes.", m_maxOutputBytes));
    }
    out.insert(out.end(), buffer, buffer + produced);
    // inflate can return Z_OK for input it consumed without producing output, so a stream cut
    // inside its header ends here.
    if (rc == Z_OK && produced == 0 && zs.avail_in == 0 && consumed >= bytes.size()) {
      inflateEnd(&zs);
      throw QuarnFrameworkException("GZip data is invalid: truncated stream.");
    }
  }
  inflateEnd(&zs);
  return out;
}

}  // namespace HostQuarnFramework::Runtime
