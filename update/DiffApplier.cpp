// The COPY/INSERT diff interpreter.
#include "update/DiffApplier.h"

#include <algorithm>
#include <limits>

#include "update/PatchRecord.h"

namespace vdb {

namespace {
// Runs the diff as a resumable state machine: Step decodes an operation's head, then moves its
// bytes to the output in chunks until its budget is spent. The current operation, its source
// position and the bytes left live in members, so the next Step continues in the middle of a COPY
// or INSERT. patch_content drives the same machine to its end over memory.
constexpr size_t kChunk = 1 << 20;
}

DiffApplier::DiffApplier(ByteSource* installed, Cursor diff, Output* out)
    : m_old(installed), m_diff(std::move(diff)), m_out(out) {}

DiffApplier::Result DiffApplier::Fail(std::string text) {
  m_error = std::move(text);
  return Result::Failed;
}

DiffApplier::Result DiffApplier::Step(uint64_t budget) {
  if (!m_error.empty()) return Result::Failed;
  if (!m_started) {
    m_started = true;
    // Taking the minimum lets a diff shorter than 4 bytes count as having no operations, rather
    // than fail.
    if (!m_diff.Skip(std::min<uint64_t>(4, m_diff.Remaining()))) return Fail("cannot read diff");
  }
  // A null installed file has size 0, so a COPY that gets past the bounds check has length 0 and
  // never reaches m_old.
  uint64_t oldSize = m_old ? m_old->Size() : 0;
  uint64_t work = 0;
  while (work < budget) {
    if (m_op == Op::None) {
      if (m_diff.AtEnd()) return Result::Done;
      uint64_t before = m_diff.Position();
      uint8_t op = 0;
      m_diff.Read8(op);
      if (op == static_cast<uint8_t>(action::PATCH_COPY)) {
        uint32_t offset = 0, length = 0;
        if (!m_diff.Read32(offset) || !m_diff.Read32(length))
          return Fail("diff cut short in a COPY at offset " + std::to_string(before));
        // 64-bit sum: two 32-bit values can never wrap it.
        if (uint64_t(offset) + uint64_t(length) > oldSize) {
          m_truncated = true;
          return Result::Done;
        }
        m_op = Op::Copy;
        m_src = offset;
        m_left = length;
      } else if (op == static_cast<uint8_t>(action::PATCH_INSERT)) {
        uint32_t length = 0;
        if (!m_diff.Read32(length))
          return Fail("diff cut short in an INSERT at offset " + std::to_string(before));
        if (length > m_diff.Remaining())
          return Fail("INSERT of " + std::to_string(length) +
                      " bytes runs past the end of the diff");
        m_op = Op::Insert;
        m_left = length;
      }
      // Head bytes count as work too, so a long run of skipped bytes or empty operations still
      // uses up the budget.
      work += m_diff.Position() - before;
      if (m_left == 0) m_op = Op::None;
      continue;
    }
    // With a budget of 100, a COPY of 1000 spends 9 on its head and moves 91 bytes; the remaining
    // 909 wait for later Steps.
    size_t n = static_cast<size_t>(std::min<uint64_t>({m_left, kChunk, budget - work}));
    // Mapped or in-memory bytes are written without a copy. An INSERT goes through m_buf, because
    // the cursor can only copy out.
    const uint8_t* bytes = m_op == Op::Copy ? m_old->View(m_src, n) : nullptr;
    if (!bytes) {
      if (m_buf.size() < n) m_buf.resize(n);
      bool ok =
          m_op == Op::Copy ? m_old->ReadAt(m_src, m_buf.data(), n) : m_diff.Read(m_buf.data(), n);
      if (!ok)
        return Fail(m_op == Op::Copy ? "cannot read the installed file" : "cannot read diff");
      bytes = m_buf.data();
    }
    if (!m_out->Write(bytes, n)) return Fail(m_out->Error());
    m_src += n;
    m_left -= n;
    m_produced += n;
    work += n;
    if (m_left == 0) m_op = Op::None;
  }
  // A spent budget gives More even if the diff has just ended; the next call finds the end and
  // returns Done.
  return Result::More;
}

bool patch_content(const std::vector<uint8_t>& installed, const std::vector<uint8_t>& diff,
                   std::vector<uint8_t>& out, uint64_t cap, std::string* error) {
  MemorySource oldSrc(installed.data(), installed.size());
  MemorySource diffSrc(diff.data(), diff.size());
  MemoryOutput sink(cap);
  DiffApplier applier(&oldSrc, Cursor(&diffSrc), &sink);
  DiffApplier::Result r;
  do {
    r = applier.Step(std::numeric_limits<uint64_t>::max());
  } while (r == DiffApplier::Result::More);
  if (r == DiffApplier::Result::Failed) {
    if (error) *error = applier.Error();
    return false;
  }
  // out is replaced only here, so a failure leaves the caller's bytes unchanged.
  out = std::move(sink.Bytes());
  return true;
}

}  // namespace vdb
