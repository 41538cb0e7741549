// Read-only zip access over libzip.
#include "host/content/ZipReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "host/content/Crc32.h"

namespace host {

namespace {
// Opens a zip from a file or from bytes in memory and reads whole entries, relying on libzip for
// names, sizes and expected CRCs. An ordinary read goes through libzip's stream. A stored read
// first tries to find the raw bytes itself, through the directory and the entry's local header,
// and falls back to the ordinary read when it cannot. The offset table for that is built once and
// shared by later stored reads. The reader owns the libzip archive, the kept descriptor and the
// memory buffer, which must outlive the archive.
uint32_t Le16(const uint8_t* p) {
  return uint32_t{p[0]} | (uint32_t{p[1]} << 8);
}
// Low half first: the bytes 50 4B 05 06 give 0x4B50 and 0x0605, joined as 0x06054B50.
uint32_t Le32(const uint8_t* p) {
  return Le16(p) | (Le16(p + 2) << 16);
}

// A file descriptor closed on scope exit.
struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

// Read and summed piece by piece: small enough to stay in the cache between the two.
constexpr size_t kReadPiece = 256u << 10;

std::string ZipErrorText(int code) {
  zip_error_t err;
  zip_error_init_with_code(&err, code);
  std::string text = zip_error_strerror(&err);
  zip_error_fini(&err);
  return text;
}
}  // namespace

ZipReader::ZipReader(zip* archive, std::shared_ptr<std::vector<uint8_t>> memory, int fd)
    : m_zip(archive), m_memory(std::move(memory)), m_fd(fd) {}

ZipReader::~ZipReader() {
  // Closes without writing anything back. This body runs before the members are destroyed, so the
  // buffer libzip reads from is still alive here.
  if (m_zip) zip_discard(m_zip);
  if (m_fd >= 0) ::close(m_fd);
}

std::unique_ptr<ZipReader> ZipReader::OpenFile(const std::filesystem::path& path,
                                               std::string& error) {
  // Stored entries are read through this descriptor; it is kept only when it names the file
  // libzip opened, so a bundle replaced on disk meanwhile is never read at the old offsets.
  Fd own{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  int code = 0;
  zip* z = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (!z) {
    error =
        code == ZIP_ER_NOZIP || code == ZIP_ER_INCONS ? "not a zip archive" : ZipErrorText(code);
    return nullptr;
  }
  struct stat mine {
  }, named{};
  if (own.fd >= 0 && (::fstat(own.fd, &mine) != 0 || ::stat(path.c_str(), &named) != 0 ||
                      mine.st_ino != named.st_ino || mine.st_dev != named.st_dev)) {
    ::close(own.fd);
    own.fd = -1;
  }
  const int fd = own.fd;
  // Ownership passes to the reader, so the scope exit must not close it. With -1 the reader still
  // works, but its stored entries go through libzip.
  own.fd = -1;
  return std::unique_ptr<ZipReader>(new ZipReader(z, nullptr, fd));
}

std::unique_ptr<ZipReader> ZipReader::OpenMemory(std::vector<uint8_t> bytes, std::string& error) {
  auto memory = std::make_shared<std::vector<uint8_t>>(std::move(bytes));
  zip_error_t err;
  zip_error_init(&err);
  // The 0 tells libzip not to free the bytes: they stay owned by memory, which is handed to the
  // reader below.
  zip_source_t* src = zip_source_buffer_create(memory->data(), memory->size(), 0, &err);
  if (!src) {
    error = zip_error_strerror(&err);
    zip_error_fini(&err);
    return nullptr;
  }
  zip* z = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &err);
  if (!z) {
    const int code = zip_error_code_zip(&err);
    error = code == ZIP_ER_NOZIP || code == ZIP_ER_INCONS ? "not a zip archive"
                                                          : zip_error_strerror(&err);
    zip_error_fini(&err);
    // A failed open leaves the source with the caller; after a successful one the archive owns it.
    zip_source_free(src);
    return nullptr;
  }
  zip_error_fini(&err);
  return std::unique_ptr<ZipReader>(new ZipReader(z, std::move(memory), -1));
}

bool ZipReader::Contains(const std::string& entry) const {
  return zip_name_locate(m_zip, entry.c_str(), 0) >= 0;
}

std::optional<uint64_t> ZipReader::EntrySize(const std::string& entry) const {
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat(m_zip, entry.c_str(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
    return std::nullopt;
  return st.size;
}

bool ZipReader::Read(const std::string& entry, std::string& out, std::string& error,
                     uint64_t maxBytes) const {
  zip_int64_t index = zip_name_locate(m_zip, entry.c_str(), 0);
  if (index < 0) {
    error = "entry '" + entry + "' is missing";
    return false;
  }
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(m_zip, static_cast<zip_uint64_t>(index), 0, &st) != 0 ||
      !(st.valid & ZIP_STAT_SIZE)) {
    error = "entry '" + entry + "' has no size";
    return false;
  }
  // Up to this point a failure leaves out as the caller passed it; once reading has begun, a
  // failure clears it.
  if (st.size > maxBytes) {
    error = "entry '" + entry + "' is " + std::to_string(st.size) + " bytes, more than the " +
            std::to_string(maxBytes) + " allowed";
    return false;
  }
  zip_file_t* f = zip_fopen_index(m_zip, static_cast<zip_uint64_t>(index), 0);
  if (!f) {
    error = "entry '" + entry + "' cannot be opened: " + zip_strerror(m_zip);
    return false;
  }
  out.assign(static_cast<size_t>(st.size), '\0');
  uint64_t done = 0;
  bool ok = true;
  while (done < st.size) {
    // One call may return fewer bytes than asked, so done advances by what came. Zero before
    // st.size is reached means the stream ended early.
    zip_int64_t n = zip_fread(f, out.data() + done, st.size - done);
    if (n < 0) {
      error = "entry '" + entry + "' is corrupt: " + zip_file_strerror(f);
      ok = false;
      break;
    }
    if (n == 0) {
      error = "entry '" + entry + "' is shorter than its directory says";
      ok = false;
      break;
    }
    done += static_cast<uint64_t>(n);
  }
  // Reading one byte more both detects a longer stream and makes libzip check the CRC.
  if (ok) {
    char extra;
    zip_int64_t n = zip_fread(f, &extra, 1);
    if (n != 0) {
      error = n < 0 ? "entry '" + entry + "' is corrupt: " + zip_file_strerror(f)
                    : "entry '" + entry + "' is longer than its directory says";
      ok = false;
    }
  }
  zip_fclose(f);
  if (!ok) out.clear();
  return ok;
}

uint64_t ZipReader::ArchiveSize() const {
  if (m_memory) return m_memory->size();
  struct stat st {};
  // A size of 0 on failure makes StoredDataOffset give up, since it needs at least 22 bytes.
  return ::fstat(m_fd, &st) == 0 ? static_cast<uint64_t>(st.st_size) : 0;
}

bool ZipReader::ReadAt(int fd, uint64_t offset, char* dst, uint64_t size) const {
  if (m_memory) {
    // Compared by subtraction so that offset plus size cannot wrap: in 100 bytes, offset 90 with
    // size 20 fails because 20 > 10.
    if (offset > m_memory->size() || size > m_memory->size() - offset) return false;
    std::memcpy(dst, m_memory->data() + offset, size);
    return true;
  }
  while (size > 0) {
    const ssize_t n = ::pread(fd, dst, size, static_cast<off_t>(offset));
    // End of file counts as failure too, because the caller wants exactly size bytes; dst may then
    // be partly filled.
    if (n <= 0) return false;
    dst += n;
    offset += static_cast<uint64_t>(n);
    size -= static_cast<uint64_t>(n);
  }
  return true;
}

std::optional<uint64_t> ZipReader::StoredDataOffset(int fd, const std::string& entry,
                                                    uint64_t size) const {
  const uint64_t archiveSize = ArchiveSize();
  // The table is created before parsing, so a directory that cannot be used leaves it empty and is
  // not parsed again; later lookups miss and ReadStored goes to libzip.
  if (!m_localHeaders) {
    // The end record lies within the last 64 KiB + 22 bytes; archives that need zip64 records
    // are left to libzip.
    m_localHeaders.emplace();
    // A comment of up to 65535 bytes may follow the 22-byte record, hence 65557; a smaller archive
    // is read whole.
    const uint64_t tail = std::min<uint64_t>(archiveSize, 65557);
    std::vector<uint8_t> end(tail);
    if (tail < 22 || !ReadAt(fd, archiveSize - tail, reinterpret_cast<char*>(end.data()), tail))
      return std::nullopt;
    // Scans backwards from the last place a whole record fits. For a tail of 1000 bytes, at starts
    // at 979 and the first test is at 978; stepping below 0 wraps it to size_t(-1), which means
    // not found.
    size_t at = tail - 22 + 1;
    while (at-- > 0)
      if (Le32(&end[at]) == 0x06054b50) break;
    if (at == static_cast<size_t>(-1)) return std::nullopt;
    const uint32_t count = Le16(&end[at + 10]), dirSize = Le32(&end[at + 12]),
                   dirOffset = Le32(&end[at + 16]);
    if (count == 0xFFFF || dirOffset == 0xFFFFFFFF || uint64_t{dirOffset} + dirSize > archiveSize)
      return std::nullopt;
    std::vector<uint8_t> dir(dirSize);
    if (!ReadAt(fd, dirOffset, reinterpret_cast<char*>(dir.data()), dirSize)) return std::nullopt;
    for (size_t p = 0, i = 0; i < count; ++i) {
      // A malformed record ends the walk but keeps the offsets already gathered; names after it
      // are left to libzip.
      if (p + 46 > dir.size() || Le32(&dir[p]) != 0x02014b50) break;
      const size_t nameLen = Le16(&dir[p + 28]), extraLen = Le16(&dir[p + 30]),
                   commentLen = Le16(&dir[p + 32]);
      if (p + 46 + nameLen > dir.size()) break;
      m_localHeaders->emplace(std::string(reinterpret_cast<const char*>(&dir[p + 46]), nameLen),
                              Le32(&dir[p + 42]));
      // An 8-byte name with no extra field or comment moves p by 54.
      p += 46 + nameLen + extraLen + commentLen;
    }
  }
  const auto it = m_localHeaders->find(entry);
  if (it == m_localHeaders->end() || it->second == 0xFFFFFFFF) return std::nullopt;
  uint8_t header[30];
  // The local header must also say the entry is stored and not encrypted (flag bit 0), otherwise
  // the raw bytes would not be its contents.
  if (!ReadAt(fd, it->second, reinterpret_cast<char*>(header), sizeof header) ||
      Le32(header) != 0x04034b50 || Le16(header + 8) != ZIP_CM_STORE || (Le16(header + 6) & 1))
    return std::nullopt;
  // The lengths come from the local header because its extra field may differ in length from the
  // directory's. A header at 100 with an 8-byte name and 4 extra bytes puts the data at 142.
  const uint64_t data = it->second + 30 + Le16(header + 26) + Le16(header + 28);
  if (data > archiveSize || size > archiveSize - data) return std::nullopt;
  return data;
}

bool ZipReader::ReadStored(const std::string& entry, std::string& out, std::string& error,
                           uint64_t maxBytes) const {
  zip_int64_t index = zip_name_locate(m_zip, entry.c_str(), 0);
  if (index < 0) {
    error = "entry '" + entry + "' is missing";
    return false;
  }
  zip_stat_t st;
  zip_stat_init(&st);
  const zip_uint64_t needed = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD;
  if (zip_stat_index(m_zip, static_cast<zip_uint64_t>(index), 0, &st) != 0 ||
      (st.valid & needed) != needed) {
    error = "entry '" + entry + "' has no size";
    return false;
  }
  if (st.comp_method != ZIP_CM_STORE || st.comp_size != st.size ||
      ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)) {
    error = "entry '" + entry + "' is not stored uncompressed";
    return false;
  }
  if (st.size > maxBytes) {
    error = "entry '" + entry + "' is " + std::to_string(st.size) + " bytes, more than the " +
            std::to_string(maxBytes) + " allowed";
    return false;
  }
  // The bytes straight from where they lie into the caller's buffer, each piece summed while it
  // is still in the cache instead of in a second pass over the whole entry.
  if (m_memory || m_fd >= 0)
    if (auto offset = StoredDataOffset(m_fd, entry, st.size)) {
      const auto size = static_cast<size_t>(st.size);
      out.clear();
      out.resize(size);
      const bool check = (st.valid & ZIP_STAT_CRC) != 0;
      uint32_t crc = 0;
      for (size_t done = 0; done < size;) {
        // A 600 KiB entry is read as pieces of 256, 256 and 88 KiB.
        const size_t piece = std::min(kReadPiece, size - done);
        if (!ReadAt(m_fd, *offset + done, out.data() + done, piece)) {
          out.clear();
          error = "entry '" + entry + "' cannot be read";
          return false;
        }
        if (check) crc = Crc32(crc, out.data() + done, piece);
        done += piece;
      }
      // A damaged download must fail here as it does through libzip.
      if (check && crc != st.crc) {
        out.clear();
        error = "entry '" + entry + "' is corrupt: CRC error";
        return false;
      }
      return true;
    }
  // Reached when no direct offset was found. A read or CRC failure on the direct path has already
  // returned and is not retried here.
  return Read(entry, out, error, maxBytes);
}

}  // namespace host
