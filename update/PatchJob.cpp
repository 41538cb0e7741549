// Sliced copy, diff and hash work.
#include "update/PatchJob.h"

#include <algorithm>

namespace vdb {

namespace {
// The most bytes taken in one pass of a loop, which also bounds the size of m_buf.
constexpr uint64_t kChunk = 1 << 20;
}

// With 2 MiB left and a budget of 1.5 MiB, one call copies 1 MiB, then 0.5 MiB, and returns More
// with 0.5 MiB left. A copy of zero length is Done on the first call.
PatchJob::Result CopyJob::Step(uint64_t budget) {
  uint64_t work = 0;
  while (m_left > 0 && work < budget) {
    size_t n = static_cast<size_t>(std::min({m_left, kChunk, budget - work}));
    const uint8_t* bytes = m_source->View(m_pos, n);
    // Without a direct view the bytes are read into m_buf, which grows to the largest piece needed
    // and is reused by later steps.
    if (!bytes) {
      if (m_buf.size() < n) m_buf.resize(n);
      if (!m_source->ReadAt(m_pos, m_buf.data(), n)) {
        m_error = "source ended early";
        return Result::Failed;
      }
      bytes = m_buf.data();
    }
    if (!m_out->Write(bytes, n)) {
      m_error = m_out->Error();
      return Result::Failed;
    }
    m_pos += n;
    m_left -= n;
    work += n;
  }
  return m_left == 0 ? Result::Done : Result::More;
}

PatchJob::Result DiffJob::Step(uint64_t budget) {
  // Progress is kept inside the applier; its error text is copied over so that Error() works as
  // for the other jobs.
  switch (m_applier.Step(budget)) {
    case DiffApplier::Result::More:
      return Result::More;
    case DiffApplier::Result::Done:
      return Result::Done;
    case DiffApplier::Result::Failed:
      break;
  }
  m_error = m_applier.Error();
  return Result::Failed;
}

PatchJob::Result HashJob::Step(uint64_t budget) {
  uint64_t size = m_source->Size();
  uint64_t work = 0;
  while (m_pos < size && work < budget) {
    size_t n = static_cast<size_t>(std::min({size - m_pos, kChunk, budget - work}));
    const uint8_t* bytes = m_source->View(m_pos, n);
    if (!bytes) {
      if (m_buf.size() < n) m_buf.resize(n);
      if (!m_source->ReadAt(m_pos, m_buf.data(), n)) {
        m_error = "file ended early";
        return Result::Failed;
      }
      bytes = m_buf.data();
    }
    m_hash.Update(bytes, n);
    m_pos += n;
    work += n;
  }
  // The digest is taken only once the whole source is hashed, so Digest() is empty until Done. An
  // empty source finishes on the first call.
  if (m_pos < size) return Result::More;
  m_digest = m_hash.FinalHex();
  return Result::Done;
}

}  // namespace vdb
