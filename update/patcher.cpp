// The patcher's public operations, installed-file reads, the merge and its resumption.
#include "update/patcher.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <limits>

#include "host/web/WebLog.h"
#include "update/PathConst.h"
#include "update/SafeName.h"

namespace fs = std::filesystem;

namespace vdb {

namespace {

// Brings installed content to a new state in steps. apply and verifyall only set up a job;
// repeated calls of update advance it, and an applied patch ends with its result going to the
// stored callback. merge moves staged files over the read-write root, and the staged _fingerprint
// marks that a merge is still owed. checkcontinue uses this marker to finish a merge that was cut
// short. Reads of installed files prefer the read-write root to the read-only one.
std::unique_ptr<patcher> g_instance;
std::function<void(const std::string&)> g_interrupt;

void Interrupt(const char* point) {
  patcher::interrupt_point(point);
}

// Clamps instead of wrapping, so a count of 3000000000 shows as 2147483647 and not as a negative
// total.
int32_t Saturate(int64_t v) {
  if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

// Whole small file into memory; false when missing, unreadable or above cap.
bool ReadSmallFile(const fs::path& path, uint64_t cap, std::vector<uint8_t>& out) {
  auto src = FileSource::Open(path);
  // The size is checked before the buffer is allocated, so an oversized file costs no memory.
  if (!src || src->Size() > cap) return false;
  out.resize(static_cast<size_t>(src->Size()));
  return src->ReadAt(0, out.data(), out.size());
}

}  // namespace

bool patcher::infor::parse(const std::string& json, infor& out, std::string* error) {
  // With exceptions switched off, bad JSON comes back as a discarded value.
  auto doc = nlohmann::json::parse(json, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    if (error) *error = "patch.json is not a JSON object";
    return false;
  }
  // Filled separately, so out is untouched when any member is refused.
  infor r;
  for (auto [key, field] : {std::pair<const char*, int64_t*>{"add", &r.add},
                            {"dff", &r.dff},
                            {"cpy", &r.cpy},
                            {"del", &r.del},
                            {"size", &r.size}}) {
    auto it = doc.find(key);
    if (it == doc.end()) continue;
    // An absent member keeps its default, but a present one must be a JSON integer; 3.0 is
    // refused.
    if (!it->is_number_integer()) {
      if (error) *error = std::string("patch.json member \"") + key + "\" is not an integer";
      return false;
    }
    *field = it->get<int64_t>();
  }
  auto h = doc.find("hash");
  if (h != doc.end()) {
    if (!h->is_string()) {
      if (error) *error = "patch.json member \"hash\" is not a text";
      return false;
    }
    r.hash = h->get<std::string>();
  }
  out = r;
  return true;
}

void patcher::set_interrupt_hook(std::function<void(const std::string&)> hook) {
  g_interrupt = std::move(hook);
}

void patcher::interrupt_point(const char* point) {
  if (g_interrupt) g_interrupt(point);
}

// Replaces and destroys an earlier patcher, so pointers taken from instance() before this call are
// no longer valid. Until the first call instance() returns null.
void patcher::start() {
  g_instance = std::make_unique<patcher>();
  host::weblog::Info("New patcher");
}

patcher* patcher::instance() {
  return g_instance.get();
}

patcher::patcher() {
  downloader.localfiles = true;
  downloader.max_memory_body = max_fingerprint;
}

patcher::~patcher() = default;

void patcher::go(state s) {
  sm = s;
  // Each state starts counting its substeps from zero.
  substep = 0;
}

Fingerprint patcher::finger_parse(const std::vector<uint8_t>& bytes) {
  return Fingerprint::Parse(
      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::unique_ptr<ByteSource> patcher::open_installed(const std::string& name, std::string* error) {
  std::string why;
  // The order matters: an updated file in the read-write root hides the packaged one of the same
  // name.
  for (const std::string* root : {&PathConst::patchdir_rw(), &PathConst::patchdir_r()}) {
    if (root->empty()) continue;
    auto path = SafeName::Resolve(*root, name, &why);
    if (!path) continue;
    std::error_code ec;
    if (!fs::is_regular_file(*path, ec)) continue;
    if (auto src = FileSource::Open(*path, &why)) return src;
  }
  if (error) *error = "no installed file " + name + (why.empty() ? "" : " (" + why + ")");
  return nullptr;
}

// For a refused name or a file in the read-write root, cb runs before this method returns; for a
// read-only file it runs when the downloader completes. The bytes may be gone once cb returns, so
// cb must copy what it keeps.
void patcher::readfile_byname(const std::string& name, const read_cb_t& cb) {
  std::string why;
  if (!SafeName::Check(name, &why)) {
    host::weblog::Error("readfile_byname: refused name '" + name + "': " + why);
    cb(nullptr);
    return;
  }
  if (auto path = SafeName::Resolve(PathConst::patchdir_rw(), name)) {
    std::vector<uint8_t> bytes;
    if (ReadSmallFile(*path, max_fingerprint, bytes)) {
      cb(&bytes);
      return;
    }
  }
  const std::string& r = PathConst::patchdir_r();
  // Only an absolute path or an address with a scheme can be handed to the downloader.
  if (r.empty() || (r.front() != '/' && r.find("://") == std::string::npos)) {
    cb(nullptr);
    return;
  }
  downloader.max_memory_body = max_fingerprint;
  // Root and name are joined as plain text, so the root has to bring its own trailing separator.
  downloader.start(r + name, nullptr, false,
                   [cb](int64_t status, const std::vector<uint8_t>* body, const std::string*) {
                     try {
                       cb(status == Downloader::kStatusOk ? body : nullptr);
                     } catch (const std::exception& e) {
                       host::weblog::Info(std::string("readfile_byname:") + e.what());
                     }
                   });
}

// The digest covers the raw bytes of the file, not its parsed entries. The text passed to cb lives
// only during the call.
void patcher::hash_of_finger(const hash_cb_t& cb) {
  readfile_byname("_fingerprint", [cb](const std::vector<uint8_t>* bytes) {
    if (!bytes) {
      cb(nullptr);
      return;
    }
    Sha1 h;
    h.Update(bytes->data(), bytes->size());
    std::string digest = h.FinalHex();
    cb(&digest);
  });
}

bool patcher::save_fingerprint() {
  Fingerprint fp = Fingerprint::Parse(
      std::string_view(reinterpret_cast<const char*>(fingercontent.data()), fingercontent.size()));
  // All names are checked before anything is written, so one bad entry leaves the installed
  // fingerprint as it is.
  for (const auto& e : fp.Entries()) {
    std::string why;
    if (!SafeName::Check(e.name, &why) || SafeName::IsReserved(e.name)) {
      host::weblog::Error("save_fingerprint: refused name '" + e.name +
                          "': " + (why.empty() ? "reserved name" : why));
      return false;
    }
  }
  fs::path root(PathConst::patchdir_rw());
  // The space keeps this name apart from content files, since SafeName refuses white space.
  fs::path part = root / "_fingerprint part";
  std::string error;
  auto out = FileOutput::Create(part, max_fingerprint, &error);
  if (!out || !out->Write(fingercontent.data(), fingercontent.size()) || !out->Close()) {
    host::weblog::Error("save_fingerprint: " + (out ? out->Error() : error));
    if (out) out->Discard();
    return false;
  }
  std::error_code ec;
  // Renaming a completely written file means that a failed write never leaves a half-filled
  // _fingerprint behind.
  fs::rename(part, root / "_fingerprint", ec);
  if (ec) {
    host::weblog::Error("save_fingerprint: " + ec.message());
    fs::remove(part, ec);
    return false;
  }
  return true;
}

void patcher::clear_staging() {
  std::error_code ec;
  fs::remove_all(PathConst::patchtmp(), ec);
}

bool patcher::merge(std::string* error) {
  fs::path root(PathConst::patchdir_rw());
  fs::path tmp(PathConst::patchtmp());
  std::error_code ec;
  // The list is complete before the first move, because renaming files during the walk would
  // change the folder being iterated.
  std::vector<std::pair<fs::path, std::string>> files;
  for (auto it = fs::recursive_directory_iterator(tmp, ec); !ec && it != fs::end(it);
       it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    std::string rel = it->path().lexically_relative(tmp).generic_string();
    // Both control files stay behind: the delete list is read after the moves, and the fingerprint
    // has to go last.
    if (rel == "_fingerprint" || rel == kDeleteList) continue;
    files.emplace_back(it->path(), rel);
  }
  if (ec) {
    *error = "cannot list the staging folder: " + ec.message();
    return false;
  }
  for (const auto& [from, rel] : files) {
    std::string why;
    auto target = SafeName::Resolve(root, rel, &why);
    if (!target || SafeName::IsReserved(rel)) {
      *error = "staged name '" + rel + "' refused: " + (why.empty() ? "reserved name" : why);
      return false;
    }
    // An error here is not tested by itself; the rename then fails and reports.
    fs::create_directories(target->parent_path(), ec);
    fs::rename(from, *target, ec);
    if (ec) {
      *error = "cannot move " + rel + " into place: " + ec.message();
      return false;
    }
    Interrupt("move");
  }
  // Deletes follow the moves and can be repeated: a name that is already gone is passed over when
  // an interrupted merge runs again.
  std::ifstream list(tmp / kDeleteList);
  for (std::string name; std::getline(list, name);) {
    if (!SafeName::Check(name) || SafeName::IsReserved(name) || name == "_fingerprint") continue;
    auto target = SafeName::Resolve(root, name);
    if (!target) continue;
    // The status of the link itself is taken, so a link is removed and not its target, and a
    // directory is left alone.
    auto st = fs::symlink_status(*target, ec);
    if (fs::is_regular_file(st) || fs::is_symlink(st)) fs::remove(*target, ec);
    Interrupt("delete");
  }
  // This is the commit point. Until here the marker stays in staging, so a stopped merge is run
  // again with the files still left there; afterwards the leftovers count as junk.
  fs::rename(tmp / "_fingerprint", root / "_fingerprint", ec);
  if (ec) {
    *error = "cannot move the fingerprint into place: " + ec.message();
    return false;
  }
  Interrupt("fingerprint");
  fs::remove_all(tmp, ec);
  Interrupt("clean");
  return true;
}

// Reports through cb before returning: 0 when no merge was pending, 1 when one was completed, -1
// when it failed or the staged fingerprint was unreadable or had another hash.
void patcher::checkcontinue(const std::string& hash, const finish_cb_t& cb) {
  int32_t status = 0;
  std::vector<uint8_t> staged;
  fs::path marker = fs::path(PathConst::patchtmp()) / "_fingerprint";
  std::error_code ec;
  if (!fs::exists(marker, ec)) {
    // Without its marker a staging folder is either unverified or already merged: junk.
    clear_staging();
  } else if (ReadSmallFile(marker, max_fingerprint, staged)) {
    Sha1 h;
    h.Update(staged.data(), staged.size());
    if (h.FinalHex() == hash) {
      std::string error;
      status = merge(&error) ? 1 : -1;
      if (status < 0) host::weblog::Error("checkcontinue: " + error);
    } else {
      clear_staging();
      status = -1;
    }
  } else {
    clear_staging();
    status = -1;
  }
  cb(status);
}

void patcher::apply(const std::string& hash, const infor& info, finish_cb_t cb) {
  verifyok = false;
  fingerhash = hash;
  finish_cb = std::move(cb);
  current = 0;
  // Changed and added files count twice. With cpy 3, del 1, dff 2 and add 4 the total is 3 + 1 + 2
  // * 6 = 16.
  total = Saturate(info.cpy + info.del + 2 * (info.dff + info.add));
  m_info = info;
  modified.clear();
  fails.clear();
  dellist.clear();
  m_staged.clear();
  m_deletes.clear();
  fingercontent.clear();
  m_fingerset = false;
  m_pending = {};
  go(state::PATCH);
}

// Works on fingercontent, which must be filled beforehand; apply empties it.
void patcher::verifyall(verify_cb_t cb) {
  modified.clear();
  fails.clear();
  fingerprint = Fingerprint::Parse(
      std::string_view(reinterpret_cast<const char*>(fingercontent.data()), fingercontent.size()));
  m_verifyPos = 0;
  m_verifyJob.reset();
  current = 0;
  total = Saturate(static_cast<int64_t>(fingerprint.Size()));
  verify_cb = std::move(cb);
  go(state::VERIFYALL);
}

void patcher::update() {
  downloader.update();
  try {
    switch (sm) {
      case state::PATCH:
        step_patch();
        break;
      case state::DELETE:
        step_delete();
        break;
      case state::VERIFY:
        step_verify();
        break;
      case state::MERGE: {
        std::string error;
        if (!merge(&error)) {
          host::weblog::Error("patch merge failed: " + error);
          // The job still passes through FINISH, so the callback hears of the failure as -1.
          verifyok = false;
        }
        go(state::FINISH);
        break;
      }
      case state::FINISH: {
        // The callback is taken out and the state set to OVER before the call, so a callback may
        // start a new job without having it overwritten here.
        finish_cb_t cb = std::move(finish_cb);
        finish_cb = nullptr;
        go(state::OVER);
        if (cb) cb(verifyok ? 0 : -1);
        break;
      }
      case state::OVER:
        break;
      case state::VERIFYALL:
        step_verifyall();
        break;
    }
  } catch (const interrupted&) {
    // Passed on untouched, so that an interruption is not recorded as a failed patch.
    throw;
  } catch (const std::exception& e) {
    // An exception during verification counts against the current entry only, while in a patch
    // state it fails the whole patch.
    if (sm == state::VERIFYALL) {
      host::weblog::Error(std::string("verifyall: ") + e.what());
      m_verifyJob.reset();
      verify_entry_done(false);
    } else if (sm != state::OVER && sm != state::FINISH) {
      fail_patch(e.what());
    }
  }
}

}  // namespace vdb
