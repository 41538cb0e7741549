// The zip checksum (CRC-32 of the gzip polynomial) at memory speed where the processor offers
// carry-less multiplication, through zlib elsewhere; both give zlib's crc32 values.
#pragma once

#include <cstddef>
#include <cstdint>

namespace host {

// Continues `crc` (0 to start) over `size` bytes, as crc32_z(crc, data, size) does.
uint32_t Crc32(uint32_t crc, const void* data, size_t size);

}  // namespace host
