// Writes package lists for tests: the same layout the packer of the framework produces.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kvltest {

struct PackageAssetEntry {
  std::string name;
  std::vector<std::string> dependencies;
};
struct PackageResourceEntry {
  std::string name;
  // Without a variant a single zero byte is written, the same bytes an empty string would give.
  std::optional<std::string> variant;
  uint8_t loadType = 0;
  // Also serves as the key for this resource's asset and dependency names, so changing it changes
  // those bytes too.
  int32_t hashCode = 0x11223344;
  std::vector<PackageAssetEntry> assets;
  int32_t length = 0;
};
struct PackageGroupEntry {
  std::string name;
  // Positions in the resource list. They are written unchecked, which lets a test produce an index
  // that is out of range.
  std::vector<uint16_t> indices;
};

class PackageListWriter {
 public:
  std::array<uint8_t, 4> key{0x5a, 0x13, 0x77, 0xc1};

  // The key goes out unscrambled right after the four header bytes, because a reader needs it
  // before the first string. Each count precedes its entries, so the order of the writes is the
  // format.
  std::string Write(const std::string& gameVersion, int32_t internalVersion,
                    const std::vector<PackageResourceEntry>& resources,
                    const std::vector<PackageGroupEntry>& groups) const {
    std::string out = "QXP";
    out.push_back('\0');
    out.append(key.begin(), key.end());
    String(out, gameVersion, key);
    I32(out, internalVersion);
    I32(out, 0);
    I32(out, static_cast<int32_t>(resources.size()));
    for (const auto& r : resources) {
      String(out, r.name, key);
      if (r.variant)
        String(out, *r.variant, key);
      else
        out.push_back('\0');
      out.push_back(static_cast<char>(r.loadType));
      I32(out, r.length);
      I32(out, r.hashCode);
      // The hash is split low byte first: 0x11223344 gives the key 44 33 22 11. The unsigned copy
      // keeps the shifts well defined for negative hashes.
      auto v = static_cast<uint32_t>(r.hashCode);
      std::array<uint8_t, 4> assetKey{static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8),
                                      static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 24)};
      I32(out, static_cast<int32_t>(r.assets.size()));
      for (const auto& a : r.assets) {
        String(out, a.name, assetKey);
        I32(out, static_cast<int32_t>(a.dependencies.size()));
        for (const auto& d : a.dependencies) String(out, d, assetKey);
      }
    }
    I32(out, static_cast<int32_t>(groups.size()));
    for (const auto& g : groups) {
      String(out, g.name, key);
      I32(out, static_cast<int32_t>(g.indices.size()));
      for (uint16_t i : g.indices) {
        out.push_back(static_cast<char>(i & 0xff));
        out.push_back(static_cast<char>(i >> 8));
      }
    }
    return out;
  }

  // Writes the low byte first whatever the host's byte order: 77 becomes 4d 00 00 00 and -7
  // becomes f9 ff ff ff.
  static void I32(std::string& out, int32_t value) {
    auto v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
  }
  // The length takes one plain byte, so a text may have at most 255 bytes. Only the characters are
  // combined with the repeating key: "b" under the key 05 00 00 00 becomes 01 67.
  static void String(std::string& out, const std::string& text, const std::array<uint8_t, 4>& k) {
    out.push_back(static_cast<char>(text.size()));
    for (size_t i = 0; i < text.size(); ++i)
      out.push_back(static_cast<char>(static_cast<uint8_t>(text[i]) ^ k[i % 4]));
  }
};

}  // namespace kvltest
