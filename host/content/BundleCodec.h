// How a bundle asset's bytes lie in the archive. Small assets keep the archive's own deflate;
// large ones are LZ4 frames, which decode near memory speed, or lie as they are when compressing
// them gains little (images, sounds, or data LZ4 cannot shrink).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace host {

struct BundleCodec {
  // Names in the manifest's "codec" member; the archive's own compression has none.
  static constexpr const char* kStored = "stored";
  static constexpr const char* kLz4 = "lz4";
  // Below this an asset keeps the archive's compression and its checksum.
  static constexpr size_t kMinFrameBytes = 64u << 10;

  static bool IsKnown(std::string_view codec);
  // Picks the codec for `bytes` and returns it; for "lz4", `bytes` becomes the frame.
  static std::string Choose(std::string& bytes);
  // Whether bytes start like an already-compressed image or sound.
  static bool LooksCompressed(std::string_view bytes);
  // Decodes one whole LZ4 frame that must declare its size, at most `maxBytes`, and nothing
  // after it; false with a reason otherwise.
  static bool DecodeLz4(std::string_view frame, std::string& out, uint64_t maxBytes,
                        std::string& error);
  static std::string EncodeLz4(std::string_view bytes);
};

}  // namespace host
