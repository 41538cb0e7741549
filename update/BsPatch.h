// The project's own applier of bsdiff-format ("BSDIFF40") patches over libbz2, streaming.
#pragma once

#include <cstdint>
#include <string>

#include "update/ByteSource.h"
#include "update/Output.h"

namespace vdb {

class BsPatch {
 public:
  static constexpr uint64_t kDefaultMaxNewSize = uint64_t{4} << 30;

  // A 32-byte header ("BSDIFF40", then the compressed sizes of the control and diff blocks and
  // the new size, each 8-byte little-endian sign-magnitude), then three bzip2 streams:
  // control triples (add x diff bytes to old bytes, copy y extra bytes, seek old by z), diff
  // bytes and extra bytes. Every value is checked before use: negative or overflowing
  // lengths, writes past the new size, streams that end early and new sizes above
  // maxNewSize are refused; old bytes outside the old file count as 0.
  static bool Apply(ByteSource& old, ByteSource& patch, Output& out, uint64_t maxNewSize,
                    std::string* error);

  // Writes newPath from oldPath and patchPath through newPath + ".part", renamed into place
  // only when the whole patch applied. 0 on success, 1 on failure.
  static int ApplyFiles(const std::string& oldPath, const std::string& newPath,
                        const std::string& patchPath, std::string* error = nullptr,
                        uint64_t maxNewSize = kDefaultMaxNewSize);

  // 8 bytes little-endian, sign in the top bit of the last byte.
  static int64_t offtin(const uint8_t* buf);
};

}  // namespace vdb

// The native entry point the device helper calls (old path, new path, patch path).
extern "C" int com_quarn_bsdiff_bspatch(const char* oldPath, const char* newPath,
                                        const char* patchPath);
