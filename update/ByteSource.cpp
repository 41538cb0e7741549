// File and memory sources, and the buffered cursor.
#include "update/ByteSource.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace vdb {

namespace {
// Gives bounds-checked access to bytes in a file or in memory, and reads a window of them in
// order. A file is mapped when possible and otherwise read with pread, behind the same ReadAt. A
// cursor holds only a pointer to its source, so the source must outlive it and the windows taken
// from it. Its small reads go through a 64 KiB buffer, and the integer readers build on Read.
constexpr size_t kCursorBuffer = size_t{64} * 1024;
}

std::unique_ptr<FileSource> FileSource::Open(const std::filesystem::path& path,
                                             std::string* error) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (error) *error = std::string("cannot open ") + path.string() + ": " + std::strerror(errno);
    return nullptr;
  }
  struct stat st {};
  // st_size is the length of the contents only for a regular file, and the bounds checks depend on
  // it.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    if (error) *error = "not a regular file: " + path.string();
    ::close(fd);
    return nullptr;
  }
  return std::unique_ptr<FileSource>(new FileSource(fd, static_cast<uint64_t>(st.st_size)));
}

FileSource::FileSource(int fd, uint64_t size) : m_fd(fd), m_size(size) {
  // mmap refuses a length of zero, so an empty file stays unmapped. A failed mapping is no error
  // either: m_map stays null and ReadAt falls back to pread.
  if (size > 0 && size <= SIZE_MAX) {
    void* p = ::mmap(nullptr, static_cast<size_t>(size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (p != MAP_FAILED) m_map = static_cast<const uint8_t*>(p);
  }
}

FileSource::~FileSource() {
  if (m_map) ::munmap(const_cast<uint8_t*>(m_map), static_cast<size_t>(m_size));
  ::close(m_fd);
}

const uint8_t* FileSource::View(uint64_t offset, size_t size) const {
  // The offset is tested first so that the subtraction cannot wrap. In a 100-byte file, offset 90
  // with size 20 fails because only 10 bytes remain.
  if (!m_map || offset > m_size || size > m_size - offset) return nullptr;
  return m_map + offset;
}

bool FileSource::ReadAt(uint64_t offset, void* out, size_t size) {
  if (offset > m_size || size > m_size - offset) return false;
  if (m_map) {
    if (size) std::memcpy(out, m_map + offset, size);
    return true;
  }
  auto* p = static_cast<uint8_t*>(out);
  while (size > 0) {
    ssize_t n = ::pread(m_fd, p, size, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    // Zero means end of file, which can happen here if the file shrank after Open recorded its
    // size.
    if (n <= 0) return false;
    p += n;
    size -= static_cast<size_t>(n);
    offset += static_cast<uint64_t>(n);
  }
  return true;
}

bool MemorySource::ReadAt(uint64_t offset, void* out, size_t size) {
  if (offset > m_size || size > m_size - offset) return false;
  if (size) std::memcpy(out, m_data + offset, size);
  return true;
}

// The end is clamped to the source's size and the begin to that end, so a null source or a window
// past the end gives an empty cursor.
Cursor::Cursor(ByteSource* source, uint64_t begin, uint64_t end)
    : m_source(source), m_pos(begin), m_end(std::min(end, source ? source->Size() : 0)) {
  if (m_pos > m_end) m_pos = m_end;
  m_bufStart = m_pos;
}

bool Cursor::Fill() {
  uint64_t want = std::min<uint64_t>(kCursorBuffer, m_end - m_pos);
  m_buf.resize(static_cast<size_t>(want));
  m_bufStart = m_pos;
  if (want == 0) return false;
  return m_source->ReadAt(m_pos, m_buf.data(), m_buf.size());
}

bool Cursor::Read(void* out, size_t size) {
  if (size > Remaining()) return false;
  auto* p = static_cast<uint8_t*>(out);
  while (size > 0) {
    uint64_t bufEnd = m_bufStart + m_buf.size();
    // Skip and Take move m_pos without touching the buffer, so the position may lie outside it. A
    // 70000-byte read with 100 bytes still buffered copies those 100 first, then reads the other
    // 69900 straight from the source.
    if (m_pos < m_bufStart || m_pos >= bufEnd) {
      // Large reads skip the buffer.
      if (size >= kCursorBuffer) {
        if (!m_source->ReadAt(m_pos, p, size)) return false;
        m_pos += size;
        return true;
      }
      if (!Fill()) return false;
      bufEnd = m_bufStart + m_buf.size();
    }
    size_t n = static_cast<size_t>(std::min<uint64_t>(size, bufEnd - m_pos));
    std::memcpy(p, m_buf.data() + (m_pos - m_bufStart), n);
    p += n;
    size -= n;
    m_pos += n;
  }
  return true;
}

bool Cursor::Read8(uint8_t& v) {
  return Read(&v, 1);
}

bool Cursor::Read16(uint16_t& v) {
  uint8_t b[2];
  if (!Read(b, 2)) return false;
  v = static_cast<uint16_t>(b[0] | (b[1] << 8));
  return true;
}

bool Cursor::Read32(uint32_t& v) {
  uint8_t b[4];
  if (!Read(b, 4)) return false;
  // Each byte is widened before shifting, since a promoted int shifted by 24 could reach the sign
  // bit.
  v = uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24);
  return true;
}

bool Cursor::Skip(uint64_t size) {
  if (size > Remaining()) return false;
  m_pos += size;
  return true;
}

bool Cursor::Take(uint64_t size, Cursor& window) {
  if (size > Remaining()) return false;
  window = Cursor(m_source, m_pos, m_pos + size);
  m_pos += size;
  return true;
}

}  // namespace vdb
