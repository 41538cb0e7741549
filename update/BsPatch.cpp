// Streaming BSDIFF40 applier with the bounds checks that classic bspatch lacked.
#include "update/BsPatch.h"

#include <bzlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <limits>
#include <vector>

#include "host/web/WebLog.h"

namespace vdb {

namespace {

// Rebuilds a new file from an old one and a patch in chunks of at most 1 MiB. Apply checks the
// header, opens three decompressors over neighbouring parts of the patch, and lets each control
// triple say how much to draw from the other two. The new position only grows towards the size in
// the header, while the old one may jump either way. ApplyFiles adds the files and a temporary
// output around this, and the C entry point reduces the outcome to a return code and a log line.
constexpr size_t kChunk = 1 << 20;

// One bzip2 stream over a window of the patch, read out in exact amounts.
class BzReader {
 public:
  // A zeroed bz_stream makes libbz2 use its default allocator. A failed init is only remembered
  // here; the first Read of one or more bytes reports it.
  BzReader(ByteSource& src, uint64_t begin, uint64_t end) : m_src(src), m_pos(begin), m_end(end) {
    std::memset(&m_bz, 0, sizeof m_bz);
    m_ok = BZ2_bzDecompressInit(&m_bz, 0, 0) == BZ_OK;
    m_in.resize(size_t{64} * 1024);
  }
  ~BzReader() { BZ2_bzDecompressEnd(&m_bz); }
  BzReader(const BzReader&) = delete;
  BzReader& operator=(const BzReader&) = delete;

  // Returns true only once exactly size bytes are out. Decoder state and unused input stay between
  // calls, so a later Read continues where the last one stopped.
  bool Read(uint8_t* out, size_t size) {
    while (size > 0) {
      if (!m_ok || m_done) return false;
      if (m_bz.avail_in == 0 && m_pos < m_end) {
        size_t n = static_cast<size_t>(std::min<uint64_t>(m_in.size(), m_end - m_pos));
        if (!m_src.ReadAt(m_pos, m_in.data(), n)) return false;
        m_pos += n;
        m_bz.next_in = reinterpret_cast<char*>(m_in.data());
        m_bz.avail_in = static_cast<unsigned int>(n);
      }
      // avail_out is an unsigned int: feed at most 1 GiB at a time.
      size_t want = std::min<size_t>(size, size_t{1} << 30);
      m_bz.next_out = reinterpret_cast<char*>(out);
      m_bz.avail_out = static_cast<unsigned int>(want);
      int rc = BZ2_bzDecompress(&m_bz);
      size_t got = want - m_bz.avail_out;
      out += got;
      size -= got;
      if (rc == BZ_STREAM_END) {
        m_done = true;
        // Ending exactly on the last wanted byte is a success; the next nonempty Read then fails
        // through m_done.
        if (size > 0) return false;
      } else if (rc != BZ_OK || (got == 0 && m_bz.avail_in == 0 && m_pos >= m_end)) {
        return false;  // a decoder error, or the stream is cut short
      }
    }
    return true;
  }

 private:
  ByteSource& m_src;
  uint64_t m_pos, m_end;
  bz_stream m_bz;
  std::vector<uint8_t> m_in;
  bool m_ok = false;
  bool m_done = false;
};

bool Fail(std::string* error, const std::string& text) {
  if (error) *error = text;
  return false;
}

// Tests the sum without forming it, because signed overflow is undefined. For b = 10, an a above
// the maximum minus 10 is refused.
bool AddOverflows(int64_t a, int64_t b) {
  return (b > 0 && a > std::numeric_limits<int64_t>::max() - b) ||
         (b < 0 && a < std::numeric_limits<int64_t>::min() - b);
}

}  // namespace

int64_t BsPatch::offtin(const uint8_t* buf) {
  // The sign bit is masked off, so the magnitude fits 63 bits and negating it cannot overflow.
  // Bytes 05 00 00 00 00 00 00 80 give -5.
  uint64_t y = buf[7] & 0x7f;
  for (int i = 6; i >= 0; --i) y = (y << 8) | buf[i];
  return (buf[7] & 0x80) ? -static_cast<int64_t>(y) : static_cast<int64_t>(y);
}

bool BsPatch::Apply(ByteSource& old, ByteSource& patch, Output& out, uint64_t maxNewSize,
                    std::string* error) {
  uint8_t header[32];
  if (patch.Size() < 32 || !patch.ReadAt(0, header, 32))
    return Fail(error, "patch shorter than its header");
  if (std::memcmp(header, "BSDIFF40", 8) != 0) return Fail(error, "not a BSDIFF40 patch");
  int64_t ctrlLen = offtin(header + 8), diffLen = offtin(header + 16),
          newSize = offtin(header + 24);
  if (ctrlLen < 0 || diffLen < 0 || newSize < 0)
    return Fail(error, "negative length in the header");
  uint64_t body = patch.Size() - 32;
  // Subtracting from body avoids a sum of lengths. With a body of 1000 and a control length of
  // 600, a diff length of 500 is refused because only 400 bytes remain.
  if (uint64_t(ctrlLen) > body || uint64_t(diffLen) > body - uint64_t(ctrlLen))
    return Fail(error, "header lengths run past the end of the patch");
  if (uint64_t(newSize) > maxNewSize) return Fail(error, "new size above the cap");

  BzReader ctrl(patch, 32, 32 + uint64_t(ctrlLen));
  BzReader diff(patch, 32 + uint64_t(ctrlLen), 32 + uint64_t(ctrlLen) + uint64_t(diffLen));
  // The header carries no length for the extra block, so it takes whatever follows the diff block.
  BzReader extra(patch, 32 + uint64_t(ctrlLen) + uint64_t(diffLen), patch.Size());
  const int64_t oldSize = static_cast<int64_t>(std::min<uint64_t>(old.Size(), INT64_MAX));
  std::vector<uint8_t> buf, oldBuf;
  int64_t newPos = 0, oldPos = 0;
  while (newPos < newSize) {
    uint8_t triple[24];
    if (!ctrl.Read(triple, 24)) return Fail(error, "control block ends early or is corrupt");
    int64_t x = offtin(triple), y = offtin(triple + 8), z = offtin(triple + 16);
    if (x < 0 || y < 0) return Fail(error, "negative length in a control triple");
    // Together with the check on y below, this keeps newPos from passing newSize, so the loop can
    // only finish on the exact size.
    if (x > newSize - newPos) return Fail(error, "diff length runs past the new size");
    for (int64_t done = 0; done < x;) {
      size_t n = static_cast<size_t>(std::min<int64_t>(x - done, kChunk));
      buf.resize(n);
      if (!diff.Read(buf.data(), n)) return Fail(error, "diff block ends early or is corrupt");
      // Only the part of [oldPos + done, +n) inside the old file adds old bytes.
      int64_t from = oldPos + done, lo = std::max<int64_t>(from, 0),
              hi = std::min<int64_t>(from + int64_t(n), oldSize);
      if (lo < hi) {
        oldBuf.resize(size_t(hi - lo));
        if (!old.ReadAt(uint64_t(lo), oldBuf.data(), oldBuf.size()))
          return Fail(error, "cannot read the old file");
        // lo - from skips the bytes that lie before the old file's start. With from = -10, n = 50
        // and an old size of 100, lo is 0 and hi is 40: the first 10 diff bytes stay as they are
        // and the next 40 get old bytes added, modulo 256.
        uint8_t* p = buf.data() + (lo - from);
        for (size_t i = 0; i < oldBuf.size(); ++i) p[i] = uint8_t(p[i] + oldBuf[i]);
      }
      if (!out.Write(buf.data(), n)) return Fail(error, out.Error());
      done += int64_t(n);
    }
    newPos += x;
    if (AddOverflows(oldPos, x)) return Fail(error, "old position overflows");
    oldPos += x;
    if (y > newSize - newPos) return Fail(error, "extra length runs past the new size");
    for (int64_t done = 0; done < y;) {
      size_t n = static_cast<size_t>(std::min<int64_t>(y - done, kChunk));
      buf.resize(n);
      if (!extra.Read(buf.data(), n)) return Fail(error, "extra block ends early or is corrupt");
      if (!out.Write(buf.data(), n)) return Fail(error, out.Error());
      done += int64_t(n);
    }
    newPos += y;
    if (AddOverflows(oldPos, z)) return Fail(error, "old position overflows");
    oldPos += z;
  }
  return true;
}

int BsPatch::ApplyFiles(const std::string& oldPath, const std::string& newPath,
                        const std::string& patchPath, std::string* error, uint64_t maxNewSize) {
  std::string why;
  auto old = FileSource::Open(oldPath, &why);
  auto patch = old ? FileSource::Open(patchPath, &why) : nullptr;
  auto out = patch ? FileOutput::Create(newPath + ".part", maxNewSize, &why) : nullptr;
  bool ok = out && Apply(*old, *patch, *out, maxNewSize, &why) && out->Close();
  // When Apply succeeded but Close did not, nothing has filled why yet, so the reason comes from
  // the output.
  if (!ok && out && why.empty()) why = out->Error();
  std::error_code ec;
  if (ok) {
    // newPath is untouched until this rename, so a patch that fails earlier leaves any existing
    // file there as it was.
    std::filesystem::rename(newPath + ".part", newPath, ec);
    if (ec) {
      ok = false;
      why = "cannot place " + newPath + ": " + ec.message();
    }
  }
  if (!ok) {
    if (out) out->Discard();
    std::filesystem::remove(newPath + ".part", ec);
    if (error) *error = why;
    return 1;
  }
  return 0;
}

}  // namespace vdb

extern "C" int com_quarn_bsdiff_bspatch(const char* oldPath, const char* newPath,
                                        const char* patchPath) {
  // Building a std::string from a null pointer is undefined, so null paths must be turned away
  // first.
  if (!oldPath || !newPath || !patchPath) return 1;
  std::string error;
  int rc = vdb::BsPatch::ApplyFiles(oldPath, newPath, patchPath, &error);
  if (rc != 0) host::weblog::Error(std::string("bspatch ") + patchPath + ": " + error);
  return rc;
}
