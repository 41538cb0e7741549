// Staged file writer with hashing, and the capped memory sink.
#include "update/Output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>

namespace vdb {

namespace {
constexpr size_t kWriteBuffer = size_t{256} * 1024;

// A helper thread that digests a block while the caller writes the same block out, so a staged
// file costs the longer of the two instead of their sum. The block belongs to the caller for the
// whole call: both sides only read it, and the call returns once the digest has taken it all.
class HashAside {
 public:
  // The helper of this process, or null when no thread can be started; a child made by fork()
  // gets its own, as it inherits none.
  static HashAside* Get() {
    static std::mutex made;
    static HashAside* helper = nullptr;
    std::lock_guard<std::mutex> lock(made);
    if (!helper || helper->m_pid != ::getpid()) {
      try {
        helper = new HashAside();  // lives to the exit
      } catch (const std::system_error&) {
        helper = nullptr;
      }
    }
    return helper;
  }

  // hash.Update(data, size) beside write(data, size); the write's result.
  template <class Write>
  bool Run(Sha1& hash, const uint8_t* data, size_t size, Write&& write) {
    std::lock_guard<std::mutex> one(m_use);
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_hash = &hash, m_data = data, m_size = size;
      m_busy = true;
    }
    m_wake.notify_one();
    const bool ok = write(data, size);
    std::unique_lock<std::mutex> lock(m_mutex);
    m_done.wait(lock, [this] { return !m_busy; });
    return ok;
  }

 private:
  HashAside() : m_pid(::getpid()) {
    std::thread([this] { Loop(); }).detach();
  }

  [[noreturn]] void Loop() {
    for (;;) {
      std::unique_lock<std::mutex> lock(m_mutex);
      m_wake.wait(lock, [this] { return m_busy; });
      lock.unlock();
      m_hash->Update(m_data, m_size);
      lock.lock();
      m_busy = false;
      lock.unlock();
      m_done.notify_one();
    }
  }

  const pid_t m_pid;
  std::mutex m_use;  // one caller at a time
  std::mutex m_mutex;
  std::condition_variable m_wake, m_done;
  Sha1* m_hash = nullptr;
  const uint8_t* m_data = nullptr;
  size_t m_size = 0;
  bool m_busy = false;
};

// Smaller blocks are digested in place: handing them over would cost more than it saves.
constexpr size_t kHashAside = size_t{64} * 1024;
}  // namespace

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
  m_size += size;
  if (m_buf.size() + size > kWriteBuffer && !Flush()) return false;
  if (size >= kWriteBuffer) return Emit(data, size);
  m_buf.insert(m_buf.end(), data, data + size);
  return true;
}

bool FileOutput::Flush() {
  const bool ok = Emit(m_buf.data(), m_buf.size());
  m_buf.clear();
  return ok;
}

bool FileOutput::Emit(const uint8_t* data, size_t size) {
  auto write = [this](const uint8_t* p, size_t left) {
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
    return true;
  };
  HashAside* aside = size >= kHashAside ? HashAside::Get() : nullptr;
  if (aside) return aside->Run(m_hash, data, size, write);
  m_hash.Update(data, size);
  return write(data, size);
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
