// A little-endian writer or reader over an in-memory stream; one mode for its whole life.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class ByteBuffer {
 public:
  // A writer over an empty, growable stream.
  ByteBuffer();
  // A reader over a copy of exactly these bytes.
  explicit ByteBuffer(std::span<const uint8_t> data);
  // A reader over the array, or a writer when there is none.
  explicit ByteBuffer(const std::vector<uint8_t>* data);

  bool IsWriter() const { return m_writer; }
  bool IsClosed() const { return m_closed; }

  void WriteByte(uint8_t v);
  void WriteUShort(uint16_t v);
  void WriteInt(int32_t v);
  void WriteUInt(uint32_t v);
  void WriteBytes(std::span<const uint8_t> bytes);

  // Reads past the end, or in the wrong mode, throw std::out_of_range / std::logic_error.
  uint8_t ReadByte();
  uint16_t ReadUShort();
  int32_t ReadInt();
  uint32_t ReadUInt();
  size_t Position() const { return m_position; }
  size_t Remaining() const { return m_stream.size() - m_position; }

  // A copy of everything written.
  std::vector<uint8_t> ToBytes() const;
  // Drops the stream; any later use throws std::logic_error.
  void Close();

 private:
  void CheckWrite() const;
  uint64_t ReadLe(size_t width);
  void WriteLe(uint64_t v, size_t width);

  std::vector<uint8_t> m_stream;
  size_t m_position = 0;
  bool m_writer;
  bool m_closed = false;
};
