// Encoding of patch records and diffs.
#include "update/PatchWriter.h"

#include <algorithm>

#include "update/PatchRecord.h"

namespace vdb {

namespace {

// Encodes numbers low byte first and builds diffs in memory and patch records in a file.
// DiffBuilder collects operations and fills in its leading size when Bytes is called; such a diff
// becomes the blob of a DFF or DFX record. PatchWriter sends its output through Put, which refuses
// to write after the first failure, so a chain of writes can be judged by its last result or by
// Close.
std::string Le16(uint16_t v) {
  return {char(v & 0xff), char(v >> 8)};
}
std::string Le32(uint32_t v) {
  return {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char(v >> 24)};
}

}  // namespace

DiffBuilder::DiffBuilder() {
  // Holds the place of the size field, whose value is known only once the operations are in.
  m_bytes.resize(4);
}

void DiffBuilder::Put32(uint32_t v) {
  for (int i = 0; i < 4; ++i) m_bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// An operation's length has 32 bits, so 0x100000000 bytes become one copy of 0xffffffff and one of
// 1. The offset must fit 32 bits too, which Delta ensures by indexing only that range.
void DiffBuilder::Copy(uint64_t offset, uint64_t length) {
  while (length > 0) {
    uint64_t n = std::min<uint64_t>(length, 0xffffffffu);
    m_bytes.push_back(static_cast<uint8_t>(action::PATCH_COPY));
    Put32(static_cast<uint32_t>(offset));
    Put32(static_cast<uint32_t>(n));
    offset += n;
    length -= n;
    m_output += n;
  }
}

// Size 0 emits nothing, so Delta may call this between two adjacent matches. Each chunk of a
// larger input gets its own operation byte and count.
void DiffBuilder::Insert(const uint8_t* data, size_t size) {
  while (size > 0) {
    size_t n = std::min<size_t>(size, 0x7fffffffu);
    m_bytes.push_back(static_cast<uint8_t>(action::PATCH_INSERT));
    Put32(static_cast<uint32_t>(n));
    m_bytes.insert(m_bytes.end(), data, data + n);
    data += n;
    size -= n;
    m_output += n;
  }
}

// Rewrites the size field on each call, so operations may still be added afterwards. The reference
// is to the live buffer, not to a snapshot.
const std::vector<uint8_t>& DiffBuilder::Bytes() {
  uint32_t low = static_cast<uint32_t>(m_output);
  for (int i = 0; i < 4; ++i) m_bytes[i] = static_cast<uint8_t>(low >> (8 * i));
  return m_bytes;
}

std::string PatchWriter::Name(std::string_view name) {
  return Le16(static_cast<uint16_t>(name.size())) + std::string(name);
}

std::string PatchWriter::Blob(std::string_view data) {
  return Le32(static_cast<uint32_t>(data.size())) + std::string(data);
}

PatchWriter::PatchWriter(const std::filesystem::path& path)
    : m_out(path, std::ios::binary | std::ios::trunc) {
  m_ok = static_cast<bool>(m_out);
}

bool PatchWriter::Put(std::string_view bytes) {
  if (!m_ok) return false;
  m_out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  m_size += bytes.size();
  m_ok = static_cast<bool>(m_out);
  return m_ok;
}

bool PatchWriter::PutName(std::string_view name) {
  // Tested before Name narrows the size to 16 bits, where 65536 would turn into 0.
  if (name.size() > 0xffff) return m_ok = false;
  return Put(Name(name));
}

// Kept apart from the blob's bytes so that WriteNewFromFile can stream them after the count.
bool PatchWriter::PutBlobHeader(uint64_t size) {
  if (size > CTRL::kMaxBlob) return m_ok = false;
  return Put(Le32(static_cast<uint32_t>(size)));
}

bool PatchWriter::WriteNew(std::string_view name, std::string_view data) {
  return Put(std::string(1, char(action::CTRL_NEW))) && PutName(name) &&
         PutBlobHeader(data.size()) && Put(data);
}

// The count goes out before the content, so exactly that many bytes must follow. The file is
// copied in pieces of 1 MiB and never held whole.
bool PatchWriter::WriteNewFromFile(std::string_view name, const std::filesystem::path& file) {
  std::error_code ec;
  uint64_t size = std::filesystem::file_size(file, ec);
  std::ifstream in(file, std::ios::binary);
  if (ec || !in) return m_ok = false;
  if (!(Put(std::string(1, char(action::CTRL_NEW))) && PutName(name) && PutBlobHeader(size)))
    return false;
  std::vector<char> buf(1 << 20);
  uint64_t left = size;
  while (left > 0 && m_ok) {
    size_t n = static_cast<size_t>(std::min<uint64_t>(left, buf.size()));
    // A file that became shorter after its size was taken ends here. The count is already written,
    // so m_ok stays false and later records are refused as well.
    if (!in.read(buf.data(), static_cast<std::streamsize>(n))) return m_ok = false;
    Put(std::string_view(buf.data(), n));
    left -= n;
  }
  return m_ok;
}

bool PatchWriter::WriteDff(std::string_view name, const std::vector<uint8_t>& diff) {
  return Put(std::string(1, char(action::CTRL_DFF))) && PutName(name) &&
         PutBlobHeader(diff.size()) &&
         Put(std::string_view(reinterpret_cast<const char*>(diff.data()), diff.size()));
}

bool PatchWriter::WriteDfx(std::string_view name, std::string_view namea,
                           const std::vector<uint8_t>& diff) {
  return Put(std::string(1, char(action::CTRL_DFX))) && PutName(name) && PutName(namea) &&
         PutBlobHeader(diff.size()) &&
         Put(std::string_view(reinterpret_cast<const char*>(diff.data()), diff.size()));
}

bool PatchWriter::WriteCpy(std::string_view name, std::string_view namea) {
  return Put(std::string(1, char(action::CTRL_CPY))) && PutName(name) && PutName(namea);
}

bool PatchWriter::WriteDel(std::string_view name) {
  return Put(std::string(1, char(action::CTRL_DEL))) && PutName(name);
}

bool PatchWriter::Close() {
  if (m_out.is_open()) m_out.close();
  // Closing flushes buffered bytes and can itself fail, so success is known only from this result.
  return m_ok && !m_out.fail();
}

}  // namespace vdb
