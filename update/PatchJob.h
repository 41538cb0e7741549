// Work of one patch record or one verified file, done in slices of bounded size.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "update/ByteSource.h"
#include "update/DiffApplier.h"
#include "update/Output.h"
#include "update/Sha1.h"

namespace vdb {

class PatchJob {
 public:
  enum class Result { More, Done, Failed };
  virtual ~PatchJob() = default;
  // Does about budget bytes of work.
  virtual Result Step(uint64_t budget) = 0;
  const std::string& Error() const { return m_error; }

 protected:
  std::string m_error;
};

// Copies length bytes from offset of a source into an output.
class CopyJob : public PatchJob {
 public:
  CopyJob(ByteSource* source, uint64_t offset, uint64_t length, Output* out)
      : m_source(source), m_pos(offset), m_left(length), m_out(out) {}
  Result Step(uint64_t budget) override;

 private:
  ByteSource* m_source;
  uint64_t m_pos;
  uint64_t m_left;
  Output* m_out;
  std::vector<uint8_t> m_buf;
};

class DiffJob : public PatchJob {
 public:
  DiffJob(ByteSource* installed, Cursor diff, Output* out)
      : m_applier(installed, std::move(diff), out) {}
  Result Step(uint64_t budget) override;

 private:
  DiffApplier m_applier;
};

// SHA-1 of a whole source.
class HashJob : public PatchJob {
 public:
  explicit HashJob(std::unique_ptr<ByteSource> source) : m_source(std::move(source)) {}
  Result Step(uint64_t budget) override;
  const std::string& Digest() const { return m_digest; }
  const ByteSource* Source() const { return m_source.get(); }

 private:
  std::unique_ptr<ByteSource> m_source;
  uint64_t m_pos = 0;
  Sha1 m_hash;
  std::string m_digest;
  std::vector<uint8_t> m_buf;
};

}  // namespace vdb
