// Applies a COPY/INSERT diff to an installed file, streaming, in steps of bounded work.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "update/ByteSource.h"
#include "update/Output.h"

namespace vdb {

// The diff: 4 bytes that are never read, then operations. A COPY (1, u32 offset, u32 length)
// appends installed bytes; an INSERT (2, u32 length, bytes) appends its bytes; any other byte
// is skipped. A COPY reaching past the installed file ends the work with what was made so far
// (verification catches it); an operand or INSERT cut short by the end of the diff fails.
class DiffApplier {
 public:
  enum class Result { More, Done, Failed };

  DiffApplier(ByteSource* installed, Cursor diff, Output* out);

  // Works until about budget bytes have been read and written; Done when the diff is used up.
  Result Step(uint64_t budget);

  const std::string& Error() const { return m_error; }
  uint64_t Produced() const { return m_produced; }
  // True when a COPY past the installed file's end cut the output short.
  bool Truncated() const { return m_truncated; }

 private:
  Result Fail(std::string text);

  ByteSource* m_old;
  Cursor m_diff;
  Output* m_out;
  bool m_started = false;
  bool m_truncated = false;
  enum class Op { None, Copy, Insert } m_op = Op::None;
  uint64_t m_src = 0;
  uint64_t m_left = 0;
  uint64_t m_produced = 0;
  std::string m_error;
  std::vector<uint8_t> m_buf;
};

// The whole diff over bytes in memory (the fingerprint record); false with error when the
// diff is broken or the output would pass cap.
bool patch_content(const std::vector<uint8_t>& installed, const std::vector<uint8_t>& diff,
                   std::vector<uint8_t>& out, uint64_t cap, std::string* error = nullptr);

}  // namespace vdb
