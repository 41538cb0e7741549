// Writes "patch.dat" records and COPY/INSERT diffs (the patch generator and test fixtures).
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace vdb {

// A diff under construction: the 4 leading bytes hold the low 32 bits of the output size,
// which the applier never reads.
class DiffBuilder {
 public:
  DiffBuilder();
  void Copy(uint64_t offset, uint64_t length);  // split into 32-bit operations as needed
  void Insert(const uint8_t* data, size_t size);
  void Insert(std::string_view bytes) {
    Insert(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  }
  // Any other operation byte, which the applier skips.
  void Raw(uint8_t byte) { m_bytes.push_back(byte); }
  const std::vector<uint8_t>& Bytes();
  uint64_t OutputSize() const { return m_output; }

 private:
  void Put32(uint32_t v);
  std::vector<uint8_t> m_bytes;
  uint64_t m_output = 0;
};

// Records appended to a file. Every method returns false once a write failed or a field does
// not fit its count (names up to 65535 bytes, blobs below 2^31).
class PatchWriter {
 public:
  explicit PatchWriter(const std::filesystem::path& path);
  bool WriteNew(std::string_view name, std::string_view data);
  bool WriteNewFromFile(std::string_view name, const std::filesystem::path& file);
  bool WriteDff(std::string_view name, const std::vector<uint8_t>& diff);
  bool WriteDfx(std::string_view name, std::string_view namea, const std::vector<uint8_t>& diff);
  bool WriteCpy(std::string_view name, std::string_view namea);
  bool WriteDel(std::string_view name);
  bool Close();
  uint64_t Size() const { return m_size; }

  // The record bytes alone, for fixtures held in memory.
  static std::string Name(std::string_view name);
  static std::string Blob(std::string_view data);

 private:
  bool Put(std::string_view bytes);
  bool PutName(std::string_view name);
  bool PutBlobHeader(uint64_t size);

  std::ofstream m_out;
  uint64_t m_size = 0;
  bool m_ok = true;
};

}  // namespace vdb
