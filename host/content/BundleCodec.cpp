// LZ4 frames through liblz4, one call each way over whole buffers.
#include "host/content/BundleCodec.h"

#include <lz4frame.h>

#include <array>
#include <cstring>
#include <memory>

#include "host/content/FillBuffer.h"

namespace host {

namespace {

// Lets a unique_ptr free the decoder on every return path of DecodeLz4.
struct DctxFree {
  void operator()(LZ4F_dctx* d) const { LZ4F_freeDecompressionContext(d); }
};

bool StartsWith(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && s.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

bool BundleCodec::IsKnown(std::string_view codec) {
  return codec.empty() || codec == kStored || codec == kLz4;
}

bool BundleCodec::LooksCompressed(std::string_view bytes) {
  // Only the leading bytes are compared, so a match says what the data looks like, not that it is
  // well formed.
  static constexpr std::array<std::string_view, 6> kMagic = {
      std::string_view("\x89PNG", 4),  std::string_view("\xFF\xD8\xFF", 3), "OggS", "ID3",
      std::string_view("\xFF\xFB", 2), std::string_view("PK\x03\x04", 4)};
  for (auto m : kMagic)
    if (StartsWith(bytes, m)) return true;
  return false;
}

std::string BundleCodec::EncodeLz4(std::string_view bytes) {
  LZ4F_preferences_t prefs{};
  prefs.frameInfo.blockSizeID = LZ4F_max4MB;
  prefs.frameInfo.blockMode = LZ4F_blockIndependent;
  // Written into the frame header; DecodeLz4 refuses a frame without it.
  prefs.frameInfo.contentSize = bytes.size();
  // Sized for the worst case, then cut to the bytes really written.
  std::string frame(LZ4F_compressFrameBound(bytes.size(), &prefs), '\0');
  const size_t n =
      LZ4F_compressFrame(frame.data(), frame.size(), bytes.data(), bytes.size(), &prefs);
  if (LZ4F_isError(n)) return {};
  frame.resize(n);
  return frame;
}

std::string BundleCodec::Choose(std::string& bytes) {
  // The empty codec leaves compression to the archive. The cheap tests run first, so small or
  // already compressed data is not encoded in vain.
  if (bytes.size() < kMinFrameBytes) return {};
  if (LooksCompressed(bytes)) return kStored;
  // Encoded into a separate buffer, so bytes stay untouched if the result is "stored". For 80000
  // bytes the frame may take at most 70000.
  std::string frame = EncodeLz4(bytes);
  // A frame must save an eighth to be worth decoding; otherwise the bytes lie as they are.
  if (frame.empty() || frame.size() > bytes.size() - bytes.size() / 8) return kStored;
  bytes = std::move(frame);
  return kLz4;
}

bool BundleCodec::DecodeLz4(std::string_view frame, std::string& out, uint64_t maxBytes,
                            std::string& error) {
  LZ4F_dctx* raw = nullptr;
  if (LZ4F_isError(LZ4F_createDecompressionContext(&raw, LZ4F_VERSION))) {
    error = "LZ4 decoding could not start";
    return false;
  }
  std::unique_ptr<LZ4F_dctx, DctxFree> dctx(raw);
  LZ4F_frameInfo_t info{};
  // On entry the bytes available, on return the bytes the header took; decoding goes on from
  // there.
  size_t used = frame.size();
  size_t rc = LZ4F_getFrameInfo(dctx.get(), &info, frame.data(), &used);
  if (LZ4F_isError(rc)) {
    error = std::string("not an LZ4 frame: ") + LZ4F_getErrorName(rc);
    return false;
  }
  // Frames are written for large assets only, so one without a size is not one of ours.
  if (info.contentSize == 0) {
    error = "LZ4 frame does not declare its size";
    return false;
  }
  // Tested before the buffer is sized, so a header cannot demand more memory than the caller
  // allows.
  if (info.contentSize > maxBytes) {
    error = "LZ4 frame holds " + std::to_string(info.contentSize) + " bytes, more than the " +
            std::to_string(maxBytes) + " allowed";
    return false;
  }
  ResizeForFilling(out, static_cast<size_t>(info.contentSize));
  size_t in = used, done = 0;
  LZ4F_decompressOptions_t opts{};
  // Promises liblz4 that output already written stays in place between calls, so out must not be
  // resized inside the loop.
  opts.stableDst = 1;
  // rc is liblz4's hint of how much input it wants next; 0 means the frame is complete.
  while (rc != 0) {
    // Both lengths go in as room and input left, and come back as bytes written and read.
    size_t dstLen = out.size() - done, srcLen = frame.size() - in;
    rc = LZ4F_decompress(dctx.get(), out.data() + done, &dstLen, frame.data() + in, &srcLen, &opts);
    if (LZ4F_isError(rc)) {
      error = std::string("LZ4 frame is corrupt: ") + LZ4F_getErrorName(rc);
      return false;
    }
    done += dstLen;
    in += srcLen;
    // Without progress in either direction the loop would never end.
    if (rc != 0 && srcLen == 0 && dstLen == 0) {
      error = "LZ4 frame is cut short";
      return false;
    }
  }
  // The whole output must be filled and the whole input used, which catches both a wrong declared
  // size and trailing data.
  if (done != out.size() || in != frame.size()) {
    error = done != out.size() ? "LZ4 frame holds fewer bytes than it declares"
                               : "LZ4 frame is followed by other bytes";
    return false;
  }
  return true;
}

}  // namespace host
