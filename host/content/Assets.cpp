// Header readers behind the metadata-only texture and audio clip assets; unloading one asset.
#include "host/content/Assets.h"

#include <cstring>

#include "host/content/ContentLog.h"
#include "host/object/Component.h"
#include "host/object/GameObject.h"

namespace host {

namespace {

uint32_t Be32(const unsigned char* p) {
  // Each byte is widened to unsigned before the shift, since a top byte of 0x80 or more shifted by
  // 24 would not fit a signed int. Bytes 00 00 02 80 give 640.
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}
uint16_t Be16(const unsigned char* p) {
  return static_cast<uint16_t>((p[0] << 8) | p[1]);
}
uint32_t Le32(const unsigned char* p) {
  return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
uint16_t Le16(const unsigned char* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// Header fields are unsigned but the assets keep signed sizes: 0x80000000 becomes 0x7fffffff
// instead of a negative number.
int32_t Clamp31(uint32_t v) {
  return v > 0x7fffffffu ? 0x7fffffff : static_cast<int32_t>(v);
}

bool PngSize(std::string_view b, int32_t& w, int32_t& h) {
  static const unsigned char kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // 24 bytes cover the signature (8), the chunk length (4), the type IHDR (4), and the width and
  // height (4 each), so the reads below stay inside.
  if (b.size() < 24 || std::memcmp(b.data(), kSig, 8) != 0 || b.substr(12, 4) != "IHDR")
    return false;
  auto p = reinterpret_cast<const unsigned char*>(b.data());
  w = Clamp31(Be32(p + 16));
  h = Clamp31(Be32(p + 20));
  return true;
}

// Walks the JPEG segments up to the first start-of-frame marker.
bool JpegSize(std::string_view b, int32_t& w, int32_t& h) {
  auto p = reinterpret_cast<const unsigned char*>(b.data());
  if (b.size() < 4 || p[0] != 0xff || p[1] != 0xd8) return false;
  size_t i = 2;
  while (i + 4 <= b.size()) {
    if (p[i] != 0xff) return false;
    unsigned char marker = p[i + 1];
    // Extra 0xff bytes may pad the space before a marker; step over one and look again.
    if (marker == 0xff) {
      ++i;
      continue;
    }
    // The segment length counts its own two bytes but not the marker, so less than 2 is malformed,
    // and a length of 16 moves i by 18.
    size_t len = Be16(p + i + 2);
    if (len < 2) return false;
    // C4, C8 and CC lie in the start-of-frame range but are not frame headers, so they carry no
    // size.
    const bool sof =
        marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (sof) {
      // After marker and length come one byte of precision, then height at 5 and width at 7, which
      // takes 9 bytes in all.
      if (i + 9 > b.size()) return false;
      h = Be16(p + i + 5);
      w = Be16(p + i + 7);
      return true;
    }
    i += 2 + len;
  }
  return false;
}

}  // namespace

bool UnloadAsset(const ObjectPtr& asset) {
  if (!asset) return true;
  if (std::dynamic_pointer_cast<GameObject>(asset) || std::dynamic_pointer_cast<Component>(asset)) {
    ContentLogWarning("UnloadAsset: '" + asset->GetName() +
                      "' is a scene object or component, not an asset");
    return false;
  }
  // An object that is not an Asset has nothing to release here and still yields true.
  if (auto unloadable = std::dynamic_pointer_cast<Asset>(asset)) unloadable->Unload();
  return true;
}

std::shared_ptr<Texture2D> Texture2D::FromEncodedBytes(std::string name, std::string_view bytes) {
  int32_t w = 0, h = 0;
  // A failed reader must not leave a partial size behind, so both are zeroed; the byte size is
  // recorded either way.
  if (!PngSize(bytes, w, h) && !JpegSize(bytes, w, h)) w = h = 0;
  return std::make_shared<Texture2D>(std::move(name), w, h, bytes.size());
}

std::shared_ptr<AudioClip> AudioClip::FromEncodedBytes(std::string name, std::string_view bytes) {
  auto p = reinterpret_cast<const unsigned char*>(bytes.data());
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
    return std::make_shared<AudioClip>(std::move(name), 0, 0, 0);
  int32_t channels = 0, frequency = 0, blockAlign = 0;
  int64_t samples = 0;
  size_t i = 12;
  while (i + 8 <= bytes.size()) {
    std::string_view id = bytes.substr(i, 4);
    uint64_t len = Le32(p + i + 4);
    size_t body = i + 8;
    // Offsets within the chunk body: channels at 2, sample rate at 4, bytes per sample frame at
    // 12.
    if (id == "fmt " && len >= 16 && body + 16 <= bytes.size()) {
      channels = Le16(p + body + 2);
      frequency = Clamp31(Le32(p + body + 4));
      blockAlign = Le16(p + body + 12);
    } else if (id == "data") {
      uint64_t avail = bytes.size() - body;
      // A data chunk may declare more than the file holds, so only the bytes present are counted.
      uint64_t dataLen = len < avail ? len : avail;
      // 176400 bytes at 4 bytes a frame give 44100 samples. If "data" comes before "fmt ",
      // blockAlign is still 0 and samples stays 0.
      if (blockAlign > 0)
        samples = static_cast<int64_t>(dataLen / static_cast<uint64_t>(blockAlign));
      break;
    }
    // RIFF chunks are padded to an even length, so a chunk of 5 bytes moves on by 6.
    i = body + static_cast<size_t>(len + (len & 1));
    // A sum that wrapped around would send the walk backwards, so it ends here.
    if (i < body) break;
  }
  return std::make_shared<AudioClip>(std::move(name), channels, frequency, samples);
}

}  // namespace host
