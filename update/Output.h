// Byte sinks of the patch path: a staged file hashed as it is written, and a capped buffer.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "update/Sha1.h"

namespace vdb {

class Output {
 public:
  virtual ~Output() = default;
  // False once the sink cannot take the bytes (write error, size cap); Error() says why.
  virtual bool Write(const uint8_t* data, size_t size) = 0;
  const std::string& Error() const { return m_error; }

 protected:
  std::string m_error;
};

class FileOutput : public Output {
 public:
  // Creates the file's folders and the file (replacing it); null with error when it cannot.
  static std::unique_ptr<FileOutput> Create(const std::filesystem::path& path, uint64_t cap,
                                            std::string* error);
  ~FileOutput() override;

  bool Write(const uint8_t* data, size_t size) override;
  // Flushes and closes; the digest and size are final afterwards.
  bool Close();
  // Closes and removes the file.
  void Discard();

  uint64_t Size() const { return m_size; }
  const std::string& Digest() const { return m_digest; }
  const std::filesystem::path& Path() const { return m_path; }

 private:
  FileOutput(int fd, std::filesystem::path path, uint64_t cap);
  bool Flush();
  // Digests and writes one block.
  bool Emit(const uint8_t* data, size_t size);

  int m_fd;
  std::filesystem::path m_path;
  uint64_t m_cap;
  uint64_t m_size = 0;
  Sha1 m_hash;
  std::string m_digest;
  std::vector<uint8_t> m_buf;
};

class MemoryOutput : public Output {
 public:
  explicit MemoryOutput(uint64_t cap) : m_cap(cap) {}
  bool Write(const uint8_t* data, size_t size) override;
  std::vector<uint8_t>& Bytes() { return m_bytes; }

 private:
  uint64_t m_cap;
  std::vector<uint8_t> m_bytes;
};

}  // namespace vdb
