// Reading "version.dat", every count and length checked against the bytes that remain.
#include "content/PackageList.h"

#include <functional>
#include <stdexcept>

#include "core/QuarnFrameworkException.h"
#include "core/UtilityEncryption.h"
#include "core/UtilityText.h"

namespace QuarnFramework::Resource {

namespace {

// A forward-only cursor over the caller's bytes. It holds a view, not a copy, so those bytes must
// outlive it. Every read goes through Take, which is therefore the one place where the end of the
// list is checked.
class Reader {
 public:
  explicit Reader(std::span<const uint8_t> bytes) : m_bytes(bytes) {}

  std::span<const uint8_t> Take(size_t count) {
    // m_pos never passes the size, so the subtraction cannot wrap. Comparing count with the
    // remainder also avoids an overflow that m_pos + count could have.
    if (count > m_bytes.size() - m_pos) throw std::out_of_range("the list ends early");
    auto part = m_bytes.subspan(m_pos, count);
    m_pos += count;
    return part;
  }
  uint8_t U8() { return Take(1)[0]; }
  uint16_t U16() {
    auto b = Take(2);
    // The low byte comes first: 0x34 0x12 reads as 0x1234.
    return static_cast<uint16_t>(b[0] | (b[1] << 8));
  }
  int32_t I32() {
    auto b = Take(4);
    // Each byte is widened to unsigned before it is shifted, since shifting a high byte into the
    // sign bit of an int is best avoided. The result is then taken as signed.
    return static_cast<int32_t>(static_cast<uint32_t>(b[0]) | (static_cast<uint32_t>(b[1]) << 8) |
                                (static_cast<uint32_t>(b[2]) << 16) |
                                (static_cast<uint32_t>(b[3]) << 24));
  }
  // A count of items of at least minBytes each, which must fit in what remains.
  size_t Count(size_t minBytes) {
    int32_t count = I32();
    // The product is formed in 64 bits so that a huge count cannot wrap and pass. Callers reserve
    // memory by this count, so it is bounded here first: with 100 bytes left and 15 per item, 6 is
    // accepted (90) and 7 is refused (105).
    if (count < 0 || static_cast<uint64_t>(count) * minBytes > m_bytes.size() - m_pos)
      throw std::out_of_range("a count of " + std::to_string(count) + " does not fit the list");
    return static_cast<size_t>(count);
  }
  std::string String(std::span<const uint8_t> key) {
    // One length byte precedes the text, so a string has at most 255 bytes. The stored bytes are
    // XORed with the key to give the plain text.
    auto raw = Take(U8());
    auto plain = Utility::Encryption::GetXorBytes(raw, key, 0);
    return std::string(plain.begin(), plain.end());
  }

 private:
  std::span<const uint8_t> m_bytes;
  size_t m_pos = 0;
};

// Splits the hash code into key bytes, lowest first: 0x11223344 gives 44 33 22 11. The cast to
// unsigned keeps the shifts free of sign extension.
std::array<uint8_t, 4> KeyOf(int32_t hashCode) {
  auto v = static_cast<uint32_t>(hashCode);
  return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
          static_cast<uint8_t>(v >> 24)};
}

}  // namespace

PackageList PackageList::Parse(std::span<const uint8_t> bytes,
                               const std::function<void()>& onResource) {
  PackageList list;
  Reader r(bytes);
  try {
    auto header = r.Take(3);
    if (header[0] != 'Q' || header[1] != 'X' || header[2] != 'P')
      throw QuarnFrameworkException("Package list header is invalid.");
    if (r.U8() != 0) throw QuarnFrameworkException("Package list version is invalid.");
    // The key is stored unencoded ahead of the first string, because every string after it needs a
    // key.
    auto keySpan = r.Take(4);
    std::array<uint8_t, 4> key{keySpan[0], keySpan[1], keySpan[2], keySpan[3]};
    list.ApplicableGameVersion = r.String(key);
    list.InternalResourceVersion = r.I32();
    list.AssetCount = r.I32();
    // The smallest resource record is 15 bytes: name length, variant length and load type at one
    // byte each, then length, hash code and asset count at four each.
    size_t resourceCount = r.Count(1 + 1 + 1 + 4 + 4 + 4);
    list.Resources.reserve(resourceCount);
    for (size_t i = 0; i < resourceCount; ++i) {
      Resource res;
      res.Name = r.String(key);
      uint8_t variantLength = r.U8();
      // Zero length leaves Variant unset rather than empty. FullName depends on the difference: an
      // empty variant would turn "ui" into "ui.".
      if (variantLength > 0) {
        auto plain = Utility::Encryption::GetXorBytes(r.Take(variantLength), key, 0);
        res.Variant = std::string(plain.begin(), plain.end());
      }
      uint8_t loadType = r.U8();
      if (loadType > 3) throw std::out_of_range("load type " + std::to_string(loadType));
      res.ResourceLoadType = static_cast<LoadType>(loadType);
      res.Length = r.I32();
      res.HashCode = r.I32();
      // Names of assets and their dependencies use a key made from this resource's hash code, not
      // the key of the list, so HashCode must be read before them.
      auto assetKey = KeyOf(res.HashCode);
      size_t assetCount = r.Count(1 + 4);
      res.Assets.reserve(assetCount);
      for (size_t a = 0; a < assetCount; ++a) {
        Asset asset;
        asset.Name = r.String(assetKey);
        size_t dependencies = r.Count(1);
        for (size_t d = 0; d < dependencies; ++d)
          asset.DependencyAssetNames.push_back(r.String(assetKey));
        res.Assets.push_back(std::move(asset));
      }
      list.Resources.push_back(std::move(res));
      if (onResource) onResource();
    }
    size_t groupCount = r.Count(1 + 4);
    for (size_t g = 0; g < groupCount; ++g) {
      Group group;
      group.Name = r.String(key);
      size_t members = r.Count(2);
      for (size_t m = 0; m < members; ++m) {
        uint16_t index = r.U16();
        // Groups refer to resources by position, so the resources must have been read by now.
        // Users of the list can index with these values without another range check.
        if (index >= list.Resources.size())
          throw QuarnFrameworkException(
              Utility::Text::Format("Package index '{0}' is invalid, resource count is '{1}'.",
                                    index, list.Resources.size()));
        group.ResourceIndices.push_back(index);
      }
      list.Groups.push_back(std::move(group));
    }
  } catch (const QuarnFrameworkException&) {
    // Framework errors keep their own message. The handler below wraps the rest, such as the
    // reader's out_of_range.
    throw;
  } catch (const std::exception& e) {
    throw QuarnFrameworkException(
        Utility::Text::Format("Parse package list exception '{0}'.", e.what()));
  }
  return list;
}

}  // namespace QuarnFramework::Resource
