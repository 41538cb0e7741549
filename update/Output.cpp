// Staged file writer with hashing, and the capped memory sink.
#include "update/Output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vdb {

namespace {
constexpr size_t kWriteBuffer = size_t{256} * 1024;
}

std::unique_ptr<FileOutput> FileOutput::Create(const std::filesystem::path& path, uint64_t cap,
                                               std::string* error) {
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (error) *error = "cannot create " + path.string() + ": " + std::strerror(errno);
    return nullptr;
  }
  return std::unique_ptr<FileOutput>(new FileOutput(fd, path, cap));
}

FileOutput::FileOutput(int fd, std::filesystem::path path, uint64_t cap)
    : m_fd(fd), m_path(std::move(path)), m_cap(cap) {
  m_buf.reserve(kWriteBuffer);
}

FileOutput::~FileOutput() {
  if (m_fd >= 0) ::close(m_fd);
}

bool FileOutput::Write(const uint8_t* data, size_t size) {
  if (m_fd < 0) {
    if (m_error.empty()) m_error = "write after close: " + m_path.string();
    return false;
  }
  if (size > m_cap || m_size > m_cap - size) {
    m_error = "output above the size cap: " + m_path.string();
    return false;
  }
  m_hash.Update(data, size);
  m_size += size;
  if (m_buf.size() + size > kWriteBuffer && !Flush()) return false;
  if (size >= kWriteBuffer) {
    while (size > 0) {
      ssize_t n = ::write(m_fd, data, size);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        m_error = "cannot write " + m_path.string() + ": " + std::strerror(errno);
        return false;
      }
      data += n;
      size -= static_cast<size_t>(n);
    }
    return true;
  }
  m_buf.insert(m_buf.end(), data, data + size);
  return true;
}

bool FileOutput::Flush() {
  const uint8_t* p = m_buf.data();
  size_t left = m_buf.size();
  while (left > 0) {
    ssize_t n = ::write(m_fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      m_error = "cannot write " + m_path.string() + ": " + std::strerror(errno);
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  m_buf.clear();
  return true;
}

bool FileOutput::Close() {
  if (m_fd < 0) return m_error.empty();
  bool ok = Flush();
  if (::close(m_fd) != 0 && ok) {
    m_error = "cannot close " + m_path.string() + ": " + std::strerror(errno);
    ok = false;
  }
  m_fd = -1;
  m_digest = m_hash.FinalHex();
  return ok;
}

void FileOutput::Discard() {
  if (m_fd >= 0) ::close(m_fd);
  m_fd = -1;
  std::error_code ec;
  std::filesystem::remove(m_path, ec);
}

bool MemoryOutput::Write(const uint8_t* data, size_t size) {
  if (size > m_cap || m_bytes.size() > m_cap - size) {
    m_error = "output above the size cap";
    return false;
  }
  m_bytes.insert(m_bytes.end(), data, data + size);
  return true;
}

}  // namespace vdb
