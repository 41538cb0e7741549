// Fuzz target: the patch record reader, the name checks and the diffs of DFF/DFX records.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "update/DiffApplier.h"
#include "update/PatchRecord.h"
#include "update/SafeName.h"

// Reads records from the input until the reader stops, and runs the blob of each DFF, DFX or NEW
// record as a diff against one fixed text. The blob is only an offset and length into the input,
// so its range is checked before a cursor is laid over it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string installed = "hello world, the installed file of every diff";
  vdb::MemorySource src(data, size);
  vdb::Cursor in(&src);
  std::unique_ptr<vdb::CTRL> record;
  std::string error;
  while (vdb::read_record(in, record, error) == vdb::ReadResult::Record) {
    (void)vdb::SafeName::Check(record->name);
    const vdb::Blob* blob = nullptr;
    if (auto* d = dynamic_cast<vdb::DFF*>(record.get())) blob = &d->patch;
    if (auto* d = dynamic_cast<vdb::DFX*>(record.get())) blob = &d->patch;
    // NEW data is not a diff, but it gives the applier more arbitrary bytes.
    if (auto* n = dynamic_cast<vdb::NEW*>(record.get())) blob = &n->data;
    if (!blob) continue;
    if (blob->offset + blob->length > size) __builtin_trap();  // the reader checked it
    vdb::MemorySource old(installed.data(), installed.size());
    vdb::MemoryOutput out(1 << 20);
    vdb::DiffApplier a(&old, vdb::Cursor(&src, blob->offset, blob->offset + blob->length), &out);
    while (a.Step(1 << 16) == vdb::DiffApplier::Result::More) {
    }
    // The output was created with a 1 MiB cap, which must hold however the applier stopped.
    if (out.Bytes().size() > (1u << 20)) __builtin_trap();
  }
  return 0;
}
