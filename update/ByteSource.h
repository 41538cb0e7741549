// Random-access byte sources (files, memory) and a bounds-checked sequential cursor over them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace vdb {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual uint64_t Size() const = 0;
  // Reads exactly size bytes at offset; false when they are not all there.
  virtual bool ReadAt(uint64_t offset, void* out, size_t size) = 0;
  // The bytes in place, when the source holds them in memory (a mapped file); else null.
  virtual const uint8_t* View(uint64_t offset, size_t size) const {
    (void)offset, (void)size;
    return nullptr;
  }
};

class FileSource : public ByteSource {
 public:
  static std::unique_ptr<FileSource> Open(const std::filesystem::path& path,
                                          std::string* error = nullptr);
  ~FileSource() override;
  uint64_t Size() const override { return m_size; }
  bool ReadAt(uint64_t offset, void* out, size_t size) override;
  const uint8_t* View(uint64_t offset, size_t size) const override;

 private:
  FileSource(int fd, uint64_t size);
  int m_fd;
  uint64_t m_size;
  const uint8_t* m_map = nullptr;  // the whole file, read-only: one copy less per read
};

// Does not own the bytes.
class MemorySource : public ByteSource {
 public:
  MemorySource(const void* data, size_t size)
      : m_data(static_cast<const uint8_t*>(data)), m_size(size) {}
  uint64_t Size() const override { return m_size; }
  bool ReadAt(uint64_t offset, void* out, size_t size) override;
  const uint8_t* View(uint64_t offset, size_t size) const override {
    return offset <= m_size && size <= m_size - offset ? m_data + offset : nullptr;
  }

 private:
  const uint8_t* m_data;
  uint64_t m_size;
};

// Reads [begin, end) of a source front to back through a small buffer. Every read is checked
// against the end, so a length from the data can never take it past the window.
class Cursor {
 public:
  Cursor() = default;
  Cursor(ByteSource* source, uint64_t begin, uint64_t end);
  explicit Cursor(ByteSource* source) : Cursor(source, 0, source->Size()) {}

  uint64_t Position() const { return m_pos; }
  uint64_t End() const { return m_end; }
  uint64_t Remaining() const { return m_end - m_pos; }
  bool AtEnd() const { return m_pos >= m_end; }

  bool Read8(uint8_t& v);
  bool Read16(uint16_t& v);  // little-endian
  bool Read32(uint32_t& v);  // little-endian
  bool Read(void* out, size_t size);
  bool Skip(uint64_t size);
  // A sub-window of the next size bytes, and the cursor moved past them.
  bool Take(uint64_t size, Cursor& window);

 private:
  bool Fill();
  ByteSource* m_source = nullptr;
  uint64_t m_pos = 0;
  uint64_t m_end = 0;
  std::vector<uint8_t> m_buf;
  uint64_t m_bufStart = 0;  // source offset of m_buf[0]
};

}  // namespace vdb
