// The records of "patch.dat" and their reader; blobs stay in the file and are read on demand.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "update/ByteSource.h"

namespace vdb {

enum class action : uint8_t {
  PATCH_COPY = 1,
  PATCH_INSERT = 2,
  CTRL_NEW = 16,
  CTRL_DFF = 32,
  CTRL_DFX = 48,
  CTRL_CPY = 64,
  CTRL_DEL = 80,
};

// Where a blob's bytes lie in the patch source.
struct Blob {
  uint64_t offset = 0;
  uint32_t length = 0;
};

class CTRL {
 public:
  static constexpr uint32_t kMaxBlob = 0x7fffffffu;  // blob counts stay below 2^31

  explicit CTRL(action a) : act(a) {}
  virtual ~CTRL() = default;

  action act;
  std::string name;

  // Reads the fields after the action byte; false with error on truncation or a bad count.
  virtual bool read(Cursor& in, std::string& error) = 0;

  static bool read16(Cursor& in, uint16_t& v) { return in.Read16(v); }
  static bool read32(Cursor& in, uint32_t& v) { return in.Read32(v); }
  static bool readname(Cursor& in, std::string& name, std::string& error);
  // Notes the blob's place and moves past it, checked against what the source still holds.
  static bool readdata(Cursor& in, Blob& blob, std::string& error);
  // Reads a blob into memory, refusing blobs above cap before allocating.
  static bool readarr(Cursor& in, std::vector<uint8_t>& bytes, uint32_t cap, std::string& error);
};

class NEW : public CTRL {
 public:
  NEW() : CTRL(action::CTRL_NEW) {}
  bool read(Cursor& in, std::string& error) override;
  Blob data;
};

class DFF : public CTRL {
 public:
  DFF() : CTRL(action::CTRL_DFF) {}
  bool read(Cursor& in, std::string& error) override;
  Blob patch;
};

class DFX : public CTRL {
 public:
  DFX() : CTRL(action::CTRL_DFX) {}
  bool read(Cursor& in, std::string& error) override;
  std::string namea;
  Blob patch;
};

class CPY : public CTRL {
 public:
  CPY() : CTRL(action::CTRL_CPY) {}
  bool read(Cursor& in, std::string& error) override;
  std::string namea;
};

class DEL : public CTRL {
 public:
  DEL() : CTRL(action::CTRL_DEL) {}
  bool read(Cursor& in, std::string& error) override;
};

enum class ReadResult { Record, End, Broken };

// Reads the next record: End at the end of the source, Broken (with error) for an unknown
// action byte or a record cut short.
ReadResult read_record(Cursor& in, std::unique_ptr<CTRL>& record, std::string& error);

}  // namespace vdb
