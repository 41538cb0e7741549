// The patcher's per-frame steps: records into the staging folder, staged deletions, checks.
#include <algorithm>
#include <filesystem>
#include <set>

#include "host/web/WebLog.h"
#include "update/PathConst.h"
#include "update/SafeName.h"
#include "update/patcher.h"

namespace fs = std::filesystem;

namespace vdb {

namespace {

// The record under this name never becomes a staged file while the patch runs: its bytes are
// collected in memory, and step_verify writes them to the staging folder last, as the marker of a
// complete set.
constexpr const char* kFingerprintName = "_fingerprint";

void Interrupt(const char* point) {
  patcher::interrupt_point(point);
}

}  // namespace

// Gives the whole patch up from any step. The pending job reads through a raw pointer into
// m_patch, so it is dropped before the source is closed. Callers return right after it, since the
// pending record is gone and the machine stands at FINISH.
void patcher::fail_patch(const std::string& error) {
  host::weblog::Error("patch failed: " + error);
  if (m_pending.file) m_pending.file->Discard();
  m_pending = {};
  m_patch.reset();
  clear_staging();
  verifyok = false;
  go(state::FINISH);
}

void patcher::step_patch() {
  // Opening takes a frame of its own. A stated size of 0 means no limit; with a size of 1000, a
  // file of 1001 bytes is refused here while one of 900 passes.
  if (substep == 0) {
    // Pieces left by an interrupted run never join this patch.
    clear_staging();
    std::string error;
    m_patch = FileSource::Open(PathConst::patchfile(), &error);
    if (!m_patch) return fail_patch(error);
    if (m_info.size > 0 && m_patch->Size() > static_cast<uint64_t>(m_info.size))
      return fail_patch("patch.dat holds " + std::to_string(m_patch->Size()) +
                        " bytes, more than its size " + std::to_string(m_info.size));
    m_cursor = Cursor(m_patch.get());
    host::weblog::Info("step_patch");
    substep = 1;
    return;
  }
  // An unfinished job goes on before another record is read, so records are built strictly one
  // after the other and a large file is spread over several frames.
  if (m_pending.job) {
    PatchJob::Result r = m_pending.job->Step(step_bytes);
    if (r == PatchJob::Result::More) return;
    finish_record(r == PatchJob::Result::Done, m_pending.job->Error());
    return;
  }
  std::unique_ptr<CTRL> record;
  std::string error;
  switch (read(m_cursor, record, error)) {
    case ReadResult::Broken:
      return fail_patch("patch.dat: " + error);
    case ReadResult::End:
      m_patch.reset();
      // A failed record does not stop the reading, so the later records still run and log their
      // own errors; the patch is given up only here.
      if (!fails.empty()) return fail_patch(std::to_string(fails.size()) + " records failed");
      go(state::DELETE);
      return;
    case ReadResult::Record:
      break;
  }
  // False means fail_patch has already run. True without a job means a queued deletion or a record
  // already counted as failed. A live job gets its first slice in the same frame, so a small
  // record can start and finish in one call.
  if (!start_record(std::move(record)) || !m_pending.job) return;
  PatchJob::Result r = m_pending.job->Step(step_bytes);
  if (r != PatchJob::Result::More)
    finish_record(r == PatchJob::Result::Done, m_pending.job->Error());
}

// Turns one record into a queued deletion or a pending job. A refused name ends the whole patch
// and returns false; a record that merely cannot be built goes to fails and returns true, so that
// reading continues.
bool patcher::start_record(std::unique_ptr<CTRL> record) {
  const std::string name = record->name;
  std::string why;
  // The name becomes a path below the staging folder, so it is checked before any use. An empty
  // reason means that Check accepted it and IsReserved did not.
  if (!SafeName::Check(name, &why) || SafeName::IsReserved(name)) {
    fail_patch("refused record name '" + name + "': " + (why.empty() ? "reserved name" : why));
    return false;
  }
  if (record->act == action::CTRL_DEL) {
    if (name == kFingerprintName) {
      fail_patch("a patch cannot delete the fingerprint");
      return false;
    }
    // The act has already shown that this is a DEL, so the cast holds; release() hands the
    // ownership to dellist, and nothing is deleted yet.
    dellist.emplace_back(static_cast<DEL*>(record.release()));
    Interrupt("record");
    return true;
  }
  // Noted before anything is built, so step_delete can tell that the patch also makes this name. A
  // name may appear twice; step_verify skips the repeat.
  modified.push_back(name);
  current += 1;
  m_pending = {};
  m_pending.name = name;

  std::unique_ptr<PatchJob> job;
  Output* out = nullptr;
  // The job gets a raw pointer to the output, which m_pending owns until finish_record. The cases
  // below call this after openSource, so a missing source leaves no empty staged file behind.
  auto makeOutput = [&]() -> bool {
    if (name == kFingerprintName) {
      m_pending.memory = std::make_unique<MemoryOutput>(max_fingerprint);
      out = m_pending.memory.get();
      return true;
    }
    auto staged = SafeName::Resolve(PathConst::patchtmp(), name, &why);
    std::string error;
    if (staged) m_pending.file = FileOutput::Create(*staged, max_output, &error);
    if (!m_pending.file) {
      host::weblog::Info("cannot stage " + name + ": " + (staged ? error : why));
      return false;
    }
    out = m_pending.file.get();
    return true;
  };
  auto openSource = [&](const std::string& source) -> bool {
    std::string error;
    if (source != kFingerprintName &&
        (!SafeName::Check(source, &why) || SafeName::IsReserved(source))) {
      fail_patch("refused source name '" + source + "': " + (why.empty() ? "reserved name" : why));
      return false;
    }
    // Sources come from the installed content and not from the staging folder, so a record sees
    // the old version of a file even when an earlier record has rebuilt it.
    m_pending.installed = open_installed(source, &error);
    if (!m_pending.installed) host::weblog::Info(name + ": " + error);
    return m_pending.installed != nullptr;
  };

  switch (record->act) {
    case action::CTRL_NEW: {
      auto* r = static_cast<NEW*>(record.get());
      if (!makeOutput()) break;
      job = std::make_unique<CopyJob>(m_patch.get(), r->data.offset, r->data.length, out);
      break;
    }
    case action::CTRL_DFF:
    case action::CTRL_DFX: {
      const Blob& blob = record->act == action::CTRL_DFF ? static_cast<DFF*>(record.get())->patch
                                                         : static_cast<DFX*>(record.get())->patch;
      // A DFF record patches the installed file of its own name; a DFX record builds its name out
      // of another file, namea.
      std::string source =
          record->act == action::CTRL_DFF ? name : static_cast<DFX*>(record.get())->namea;
      if (!openSource(source)) {
        // openSource returns false for two reasons. After a refused name the patch is already over
        // and sm has left PATCH, so finish_record must not run; a source that cannot be opened is
        // just one failed record.
        if (sm != state::PATCH) return false;
        break;
      }
      if (!makeOutput()) break;
      // The cursor is bounded to the blob's own bytes: offset 100 and length 50 give the bounds
      // 100 and 150.
      job = std::make_unique<DiffJob>(m_pending.installed.get(),
                                      Cursor(m_patch.get(), blob.offset, blob.offset + blob.length),
                                      out);
      break;
    }
    case action::CTRL_CPY: {
      if (!openSource(static_cast<CPY*>(record.get())->namea)) {
        if (sm != state::PATCH) return false;
        break;
      }
      if (!makeOutput()) break;
      job =
          std::make_unique<CopyJob>(m_pending.installed.get(), 0, m_pending.installed->Size(), out);
      break;
    }
    default:
      break;
  }
  // The reason was logged where it arose, so the error passed on is empty.
  if (!job) {
    finish_record(false, {});
    return true;
  }
  m_pending.job = std::move(job);
  return true;
}

void patcher::finish_record(bool ok, const std::string& error) {
  std::string why = error;
  if (m_pending.memory) {
    if (ok) {
      // A later fingerprint record replaces an earlier one.
      fingercontent = std::move(m_pending.memory->Bytes());
      m_fingerset = true;
    }
  } else if (m_pending.file) {
    // Closing can still fail and turns a finished job into a failed record, so it comes before the
    // digest and size are noted.
    if (ok) ok = m_pending.file->Close();
    if (ok) {
      m_staged[m_pending.name] = {m_pending.file->Digest(), m_pending.file->Size()};
    } else {
      if (why.empty()) why = m_pending.file->Error();
      m_pending.file->Discard();
    }
  } else {
    // With neither output the record failed before it had anything to write to.
    ok = false;
  }
  if (!ok) {
    if (!why.empty()) host::weblog::Info(m_pending.name + ": " + why);
    fails.push_back(m_pending.name);
  }
  m_pending = {};
  Interrupt("record");
}

// Deletes nothing itself: it writes the names to a list in the staging folder, one per line, so
// "a" and "b" become "a\nb\n". No list file is made when no name is left.
void patcher::step_delete() {
  std::string list;
  for (const auto& d : dellist) {
    // A name the patch also builds keeps its new file, as if deleted before the move.
    if (m_staged.count(d->name) ||
        std::find(modified.begin(), modified.end(), d->name) != modified.end())
      continue;
    // A deletion that cannot happen (through a link out of the root) fails the patch instead
    // of being skipped while the patch reports success.
    std::string why;
    if (!SafeName::Resolve(PathConst::patchdir_rw(), d->name, &why))
      return fail_patch("cannot delete '" + d->name + "': " + why);
    m_deletes.push_back(d->name);
    list += d->name;
    list.push_back('\n');
  }
  // Skipped deletions count as progress too.
  current += static_cast<int32_t>(dellist.size());
  if (!list.empty()) {
    std::string error;
    auto out =
        FileOutput::Create(fs::path(PathConst::patchtmp()) / kDeleteList, max_output, &error);
    if (!out || !out->Write(reinterpret_cast<const uint8_t*>(list.data()), list.size()) ||
        !out->Close())
      return fail_patch("cannot stage the delete list: " + (out ? out->Error() : error));
  }
  Interrupt("stage");
  go(state::VERIFY);
}

void patcher::step_verify() {
  // Bytes handed in through set_fingerprint do not set this flag; the fingerprint has to come from
  // the patch's own records.
  if (!m_fingerset) {
    host::weblog::Error("patch verification failed: the patch brought no fingerprint");
    clear_staging();
    return go(state::FINISH);
  }
  fingerprint = Fingerprint::Parse(
      std::string_view(reinterpret_cast<const char*>(fingercontent.data()), fingercontent.size()));
  for (const auto& e : fingerprint.Entries()) {
    std::string why;
    if (!SafeName::Check(e.name, &why) || SafeName::IsReserved(e.name))
      return fail_patch("new fingerprint lists a refused name '" + e.name +
                        "': " + (why.empty() ? "reserved name" : why));
  }
  std::set<std::string> checked;
  for (const auto& name : modified) {
    if (name == kFingerprintName || !checked.insert(name).second) continue;
    current += 1;
    auto staged = m_staged.find(name);
    const std::string* expected = fingerprint.Find(name);
    std::error_code ec;
    auto path = SafeName::Resolve(PathConst::patchtmp(), name);
    // The digest was taken while the file was written, so the file is not read again here; its
    // presence and its size on disk are compared instead.
    bool ok = staged != m_staged.end() && expected && *expected == staged->second.digest && path &&
              fs::is_regular_file(*path, ec) && fs::file_size(*path, ec) == staged->second.size;
    if (!ok) fails.push_back(name);
  }
  // A name the new content lists may only go from the read-write root when the packaged copy
  // that readers fall back to is the listed one.
  for (const auto& name : m_deletes) {
    const std::string* expected = fingerprint.Find(name);
    if (!expected) continue;
    std::unique_ptr<ByteSource> packaged;
    if (!PathConst::patchdir_r().empty())
      if (auto path = SafeName::Resolve(PathConst::patchdir_r(), name))
        packaged = FileSource::Open(*path);
    // Without a packaged copy the job has no source, ok stays false, and the deletion counts as a
    // failure.
    HashJob hash(std::move(packaged));
    bool ok = false;
    if (hash.Source()) {
      // The whole copy is hashed within this call; step_bytes sets the size of a slice but does
      // not spread the work over frames.
      while (hash.Step(step_bytes) == PatchJob::Result::More) {
      }
      ok = hash.Error().empty() && hash.Digest() == *expected;
    }
    if (!ok) fails.push_back(name);
  }
  // The version is the SHA-1 of the fingerprint's bytes. As the fingerprint lists the digests,
  // this one comparison ties the staged files checked above to the version that apply was asked
  // for.
  Sha1 h;
  h.Update(fingercontent.data(), fingercontent.size());
  std::string version = h.FinalHex();
  if (!fails.empty() || version != fingerhash) {
    host::weblog::Error("patch verification failed: " + std::to_string(fails.size()) +
                        " files differ, new content version " + version + ", expected " +
                        fingerhash);
    clear_staging();
    return go(state::FINISH);
  }
  verifyok = true;
  std::string error;
  // Written after all checks have passed, because its presence declares the staging folder
  // complete. If it cannot be written, fail_patch takes verifyok back.
  auto marker = FileOutput::Create(fs::path(PathConst::patchtmp()) / kFingerprintName,
                                   max_fingerprint, &error);
  if (!marker || !marker->Write(fingercontent.data(), fingercontent.size()) || !marker->Close()) {
    if (marker) marker->Discard();
    return fail_patch("cannot stage the fingerprint: " + (marker ? marker->Error() : error));
  }
  Interrupt("marker");
  go(state::MERGE);
}

// m_verifyPos already points past this entry, so after the last one the run ends in the same
// frame. Dropping the job makes the next step take a new entry.
void patcher::verify_entry_done(bool ok) {
  if (!ok) fails.push_back(m_verifyName);
  current += 1;
  m_verifyJob.reset();
  if (m_verifyPos >= fingerprint.Size()) finish_verifyall();
}

// The callback is moved out, the names are copied and the state is set to OVER before the call, so
// a callback that starts new work does not have it overwritten afterwards.
void patcher::finish_verifyall() {
  verify_cb_t cb = std::move(verify_cb);
  verify_cb = nullptr;
  std::vector<std::string> names = fails;
  go(state::OVER);
  if (cb) cb(names);
}

// Handles at most one entry per frame. A refused name or a file that cannot be opened counts as
// failed and the run goes on; an empty fingerprint finishes at once.
void patcher::step_verifyall() {
  if (!m_verifyJob) {
    if (m_verifyPos >= fingerprint.Size()) return finish_verifyall();
    const auto& entry = fingerprint.Entries()[m_verifyPos++];
    m_verifyName = entry.name;
    std::string why;
    if (!SafeName::Check(entry.name, &why)) {
      host::weblog::Error("verifyall: refused name '" + entry.name + "': " + why);
      return verify_entry_done(false);
    }
    auto source = open_installed(entry.name, &why);
    if (!source) return verify_entry_done(false);
    m_verifyJob = std::make_unique<HashJob>(std::move(source));
  }
  PatchJob::Result r = m_verifyJob->Step(step_bytes);
  if (r == PatchJob::Result::More) return;
  const std::string* expected = fingerprint.Find(m_verifyName);
  verify_entry_done(r == PatchJob::Result::Done && expected && *expected == m_verifyJob->Digest());
}

}  // namespace vdb
