// Read-only access to a zip archive (libzip) with sizes checked before anything is allocated.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct zip;

namespace host {

class ZipReader {
 public:
  // Largest entry read into memory; entry sizes come from the archive and are checked first.
  static constexpr uint64_t kMaxEntryBytes = 512ull << 20;

  static std::unique_ptr<ZipReader> OpenFile(const std::filesystem::path& path, std::string& error);
  // The bytes are copied, so the caller's buffer may go away.
  static std::unique_ptr<ZipReader> OpenMemory(std::vector<uint8_t> bytes, std::string& error);
  ~ZipReader();
  ZipReader(const ZipReader&) = delete;
  ZipReader& operator=(const ZipReader&) = delete;

  bool Contains(const std::string& entry) const;
  std::optional<uint64_t> EntrySize(const std::string& entry) const;
  // Reads a whole entry; fails (with a reason) when it is missing, larger than `maxBytes`,
  // shorter than its directory says, or fails its checksum.
  bool Read(const std::string& entry, std::string& out, std::string& error,
            uint64_t maxBytes = kMaxEntryBytes) const;
  // Reads an uncompressed entry's bytes in one read, as they lie, checked against the archive's
  // checksum. Fails for an entry the archive compressed or encrypted.
  bool ReadStored(const std::string& entry, std::string& out, std::string& error,
                  uint64_t maxBytes = kMaxEntryBytes) const;

 private:
  ZipReader(zip* archive, std::shared_ptr<std::vector<uint8_t>> memory, int fd);
  // Where a stored entry's bytes start, from the archive's directory and the entry's local
  // header; nothing when that cannot be told plainly (the caller then goes through libzip).
  std::optional<uint64_t> StoredDataOffset(int fd, const std::string& entry, uint64_t size) const;
  bool ReadAt(int fd, uint64_t offset, char* dst, uint64_t size) const;
  uint64_t ArchiveSize() const;

  zip* m_zip;
  std::shared_ptr<std::vector<uint8_t>> m_memory;
  int m_fd;  // the archive file, for stored reads; -1 for memory or when it could not be kept
  // Local header offsets by entry name, read from the directory on the first stored read.
  mutable std::optional<std::unordered_map<std::string, uint64_t>> m_localHeaders;
};

}  // namespace host
