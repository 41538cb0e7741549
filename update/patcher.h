// The delta patcher and content verifier of the hot update, a per-frame state machine.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "update/ByteSource.h"
#include "update/Downloader.h"
#include "update/Fingerprint.h"
#include "update/Output.h"
#include "update/PatchJob.h"
#include "update/PatchRecord.h"
#include "update/Sha1.h"

namespace vdb {

// Applying a patch: every record is built in the staging folder, hashed as it is written; the
// staged files and the new fingerprint are verified; the deletions are staged as a list; only
// then is the staged fingerprint written, which marks the staging folder as complete. The
// merge moves the staged files over the read-write root, applies the staged deletions and
// moves the fingerprint last. Each of its steps can be repeated, so a merge cut off at any
// point is finished by checkcontinue on the next start: the installed version changes only
// once every file is in place, and unverified bytes never reach the read-write root.
class patcher {
 public:
  enum class state {
    PATCH = 1,
    DELETE = 2,
    VERIFY = 3,
    MERGE = 4,
    FINISH = 5,
    OVER = 6,
    VERIFYALL = 7
  };

  using finish_cb_t = std::function<void(int32_t status)>;
  using hash_cb_t = std::function<void(const std::string* digest)>;
  using verify_cb_t = std::function<void(const std::vector<std::string>& names)>;
  using read_cb_t = std::function<void(const std::vector<uint8_t>* bytes)>;

  // "patch.json": missing members keep 0 and the empty text.
  struct infor {
    int64_t add = 0, dff = 0, cpy = 0, del = 0, size = 0;
    std::string hash;
    static bool parse(const std::string& json, infor& out, std::string* error = nullptr);
  };

  // Thrown by the interrupt hook of tests to stop the machine mid-step, like a killed process.
  struct interrupted : std::runtime_error {
    using std::runtime_error::runtime_error;
  };
  // Test seam: called at every point where a real process could be cut off.
  static void set_interrupt_hook(std::function<void(const std::string& point)> hook);
  static void interrupt_point(const char* point);

  static constexpr const char* kDeleteList = "_delete list";  // cannot be a content name

  static void start();
  static patcher* instance();

  int32_t total = 100;
  int32_t current = 0;
  Downloader downloader;
  int32_t substep = 0;
  state sm = state::OVER;
  bool verifyok = false;
  finish_cb_t finish_cb;
  Sha1 hashmethod;
  std::vector<std::string> modified;
  std::vector<std::string> fails;
  std::vector<std::unique_ptr<DEL>> dellist;
  std::string fingerhash;
  std::vector<uint8_t> fingercontent;
  verify_cb_t verify_cb;
  Fingerprint fingerprint;

  // Work per update step, in bytes read and written; outputs above the cap are refused.
  uint64_t step_bytes = uint64_t{4} << 20;
  uint64_t max_output = uint64_t{4} << 30;
  uint64_t max_fingerprint = uint64_t{64} << 20;

  patcher();
  ~patcher();

  void apply(const std::string& fingerhash, const infor& info, finish_cb_t cb);
  void checkcontinue(const std::string& fingerhash, const finish_cb_t& cb);
  void verifyall(verify_cb_t cb);
  void hash_of_finger(const hash_cb_t& cb);
  void set_fingerprint(std::vector<uint8_t> bytes) { fingercontent = std::move(bytes); }
  // False (and nothing written) when the fingerprint lists a name that cannot be a path.
  bool save_fingerprint();
  void readfile_byname(const std::string& name, const read_cb_t& cb);
  void update();

  // The next record of a patch source.
  static ReadResult read(Cursor& in, std::unique_ptr<CTRL>& record, std::string& error) {
    return read_record(in, record, error);
  }
  // name -> digest, as Fingerprint::Parse reads it.
  static Fingerprint finger_parse(const std::vector<uint8_t>& bytes);

  // The installed file (read-write copy, else packaged copy), or null.
  static std::unique_ptr<ByteSource> open_installed(const std::string& name, std::string* error);

 private:
  struct Staged {
    std::string digest;
    uint64_t size = 0;
  };
  struct Pending {
    std::string name;
    std::unique_ptr<ByteSource> installed;
    std::unique_ptr<FileOutput> file;
    std::unique_ptr<MemoryOutput> memory;
    std::unique_ptr<PatchJob> job;
  };

  void step_patch();
  bool start_record(std::unique_ptr<CTRL> record);
  void finish_record(bool ok, const std::string& error);
  void step_delete();
  void step_verify();
  void step_verifyall();
  void verify_entry_done(bool ok);
  void finish_verifyall();
  void fail_patch(const std::string& error);
  bool merge(std::string* error);
  void clear_staging();
  void go(state s);

  infor m_info;
  std::unique_ptr<FileSource> m_patch;
  Cursor m_cursor;
  Pending m_pending;
  bool m_fingerset = false;
  std::unordered_map<std::string, Staged> m_staged;
  std::vector<std::string> m_deletes;
  size_t m_verifyPos = 0;
  std::string m_verifyName;
  std::unique_ptr<HashJob> m_verifyJob;
};

}  // namespace vdb
