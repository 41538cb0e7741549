// Little-endian byte buffer.
#include "net/ByteBuffer.h"

#include <stdexcept>

ByteBuffer::ByteBuffer() : m_writer(true) {}

ByteBuffer::ByteBuffer(std::span<const uint8_t> data)
    : m_stream(data.begin(), data.end()), m_writer(false) {}

// Only a null pointer makes a writer; an empty array gives a reader with nothing to read.
ByteBuffer::ByteBuffer(const std::vector<uint8_t>* data) : m_writer(data == nullptr) {
  if (data) m_stream = *data;
}

void ByteBuffer::CheckWrite() const {
  if (m_closed) throw std::logic_error("ByteBuffer is closed");
  if (!m_writer) throw std::logic_error("ByteBuffer is a reader");
}

// Lowest byte first: 0x1234 with width 2 is stored as 34 12. Bits above the width are dropped.
void ByteBuffer::WriteLe(uint64_t v, size_t width) {
  CheckWrite();
  for (size_t i = 0; i < width; ++i) m_stream.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

uint64_t ByteBuffer::ReadLe(size_t width) {
  if (m_closed) throw std::logic_error("ByteBuffer is closed");
  if (m_writer) throw std::logic_error("ByteBuffer is a writer");
  // Checked before anything moves, so a failed read leaves the position where it was.
  if (Remaining() < width) throw std::out_of_range("Unable to read beyond the end of the stream.");
  uint64_t v = 0;
  // Widened before the shift, because a byte would otherwise be promoted to int, too narrow for
  // the shifts of an 8-byte value.
  for (size_t i = 0; i < width; ++i) v |= uint64_t(m_stream[m_position + i]) << (8 * i);
  m_position += width;
  return v;
}

void ByteBuffer::WriteByte(uint8_t v) {
  WriteLe(v, 1);
}
void ByteBuffer::WriteUShort(uint16_t v) {
  WriteLe(v, 2);
}
void ByteBuffer::WriteInt(int32_t v) {
  WriteLe(static_cast<uint32_t>(v), 4);
}
void ByteBuffer::WriteUInt(uint32_t v) {
  WriteLe(v, 4);
}

void ByteBuffer::WriteBytes(std::span<const uint8_t> bytes) {
  // Even an empty span must pass the mode check.
  CheckWrite();
  m_stream.insert(m_stream.end(), bytes.begin(), bytes.end());
}

uint8_t ByteBuffer::ReadByte() {
  return static_cast<uint8_t>(ReadLe(1));
}
uint16_t ByteBuffer::ReadUShort() {
  return static_cast<uint16_t>(ReadLe(2));
}
int32_t ByteBuffer::ReadInt() {
  return static_cast<int32_t>(static_cast<uint32_t>(ReadLe(4)));
}
uint32_t ByteBuffer::ReadUInt() {
  return static_cast<uint32_t>(ReadLe(4));
}

// Works for a reader too, and returns the whole stream, including bytes already read.
std::vector<uint8_t> ByteBuffer::ToBytes() const {
  if (m_closed) throw std::logic_error("ByteBuffer is closed");
  return m_stream;
}

// Resetting the position along with the stream keeps Remaining at 0 instead of wrapping below
// zero. Closing twice does no harm.
void ByteBuffer::Close() {
  m_closed = true;
  m_stream.clear();
  m_stream.shrink_to_fit();
  m_position = 0;
}
