// Field readers of the patch records.
#include "update/PatchRecord.h"

namespace vdb {

// Decodes patch records one at a time: read_record takes the action byte, creates the matching
// record type and lets its read fill the fields in stored order. Names are loaded into memory,
// while blobs are only located and skipped. When a field fails, its message gets the offset of the
// record's first byte added.
bool CTRL::readname(Cursor& in, std::string& name, std::string& error) {
  uint16_t len = 0;
  if (!read16(in, len)) {
    error = "record cut short in a name length";
    return false;
  }
  // Tested before the resize, so a length the source cannot satisfy allocates nothing.
  if (len > in.Remaining()) {
    error = "name of " + std::to_string(len) + " bytes runs past the end of the patch";
    return false;
  }
  name.resize(len);
  if (!in.Read(name.data(), len)) {
    error = "cannot read a name";
    return false;
  }
  return true;
}

bool CTRL::readdata(Cursor& in, Blob& blob, std::string& error) {
  uint32_t len = 0;
  if (!read32(in, len)) {
    error = "record cut short in a blob length";
    return false;
  }
  // The limit itself passes: 0x7fffffff is accepted, 0x80000000 is not.
  if (len > kMaxBlob) {
    error = "blob length " + std::to_string(len) + " is not below 2^31";
    return false;
  }
  // Taken after the count and before the skip, so it points at the blob's first byte.
  blob.offset = in.Position();
  blob.length = len;
  if (!in.Skip(len)) {
    error = "blob of " + std::to_string(len) + " bytes runs past the end of the patch";
    return false;
  }
  return true;
}

bool CTRL::readarr(Cursor& in, std::vector<uint8_t>& bytes, uint32_t cap, std::string& error) {
  uint32_t len = 0;
  if (!read32(in, len)) {
    error = "record cut short in a blob length";
    return false;
  }
  // Both limits hold, so a cap above kMaxBlob does not widen the range.
  if (len > kMaxBlob || len > cap) {
    error = "blob of " + std::to_string(len) + " bytes is above the cap";
    return false;
  }
  if (len > in.Remaining()) {
    error = "blob of " + std::to_string(len) + " bytes runs past the end of the patch";
    return false;
  }
  bytes.resize(len);
  if (!in.Read(bytes.data(), len)) {
    error = "cannot read a blob";
    return false;
  }
  return true;
}

bool NEW::read(Cursor& in, std::string& error) {
  return readname(in, name, error) && readdata(in, data, error);
}

bool DFF::read(Cursor& in, std::string& error) {
  return readname(in, name, error) && readdata(in, patch, error);
}

// The order must match WriteDfx: name, namea, then the blob. The && chain stops at the first field
// that fails and leaves the later ones untouched.
bool DFX::read(Cursor& in, std::string& error) {
  return readname(in, name, error) && readname(in, namea, error) && readdata(in, patch, error);
}

bool CPY::read(Cursor& in, std::string& error) {
  return readname(in, name, error) && readname(in, namea, error);
}

bool DEL::read(Cursor& in, std::string& error) {
  return readname(in, name, error);
}

ReadResult read_record(Cursor& in, std::unique_ptr<CTRL>& record, std::string& error) {
  record.reset();
  // A clean end exists only between records; a source that ends inside one gives Broken.
  if (in.AtEnd()) return ReadResult::End;
  uint64_t at = in.Position();
  uint8_t act = 0;
  if (!in.Read8(act)) {
    error = "cannot read an action byte";
    return ReadResult::Broken;
  }
  switch (static_cast<action>(act)) {
    case action::CTRL_NEW:
      record = std::make_unique<NEW>();
      break;
    case action::CTRL_DFF:
      record = std::make_unique<DFF>();
      break;
    case action::CTRL_DFX:
      record = std::make_unique<DFX>();
      break;
    case action::CTRL_CPY:
      record = std::make_unique<CPY>();
      break;
    case action::CTRL_DEL:
      record = std::make_unique<DEL>();
      break;
    // A record carries no total length, so an unknown one cannot be stepped over and reading has
    // to stop.
    default:
      error = "unknown action byte " + std::to_string(act) + " at offset " + std::to_string(at);
      return ReadResult::Broken;
  }
  std::string why;
  if (!record->read(in, why)) {
    error = why + " (record at offset " + std::to_string(at) + ")";
    // Drops the half-filled record, so the caller holds one only together with ReadResult::Record.
    record.reset();
    return ReadResult::Broken;
  }
  return ReadResult::Record;
}

}  // namespace vdb
