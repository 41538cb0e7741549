// Tree comparison and record choice of the patch generator.
#include "update/PatchMaker.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>

#include "update/PatchWriter.h"
#include "update/SafeName.h"
#include "update/Sha1.h"

namespace fs = std::filesystem;

namespace vdb {

namespace {

// A read-only view of a whole file.
class Mapped {
 public:
  explicit Mapped(const fs::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st {};
    // mmap refuses a length of zero, so an empty file is not mapped and m_data stays null.
    if (::fstat(fd, &st) == 0 && st.st_size > 0) {
      // The mapping remains valid after the descriptor is closed, so the object need not keep the
      // file open.
      void* p = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
      if (p != MAP_FAILED) {
        m_data = static_cast<const uint8_t*>(p);
        m_size = static_cast<size_t>(st.st_size);
      }
    }
    m_ok = st.st_size == 0 || m_data;
    ::close(fd);
  }
  ~Mapped() {
    if (m_data) ::munmap(const_cast<uint8_t*>(m_data), m_size);
  }
  bool Ok() const { return m_ok; }
  // An empty file yields a non-null pointer with size 0, so hashing and diffing need no special
  // case.
  const uint8_t* Data() const { return m_data ? m_data : reinterpret_cast<const uint8_t*>(""); }
  size_t Size() const { return m_size; }

 private:
  const uint8_t* m_data = nullptr;
  size_t m_size = 0;
  bool m_ok = false;
};

// Leaves digest untouched when the file cannot be read.
bool HashFile(const fs::path& path, std::string& digest) {
  Mapped m(path);
  if (!m.Ok()) return false;
  Sha1 h;
  h.Update(m.Data(), m.Size());
  digest = h.FinalHex();
  return true;
}

// Returns false so that callers can set the text and leave in one statement; a null error drops
// the text.
bool Fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

}  // namespace

// Lists the files below dir with their SHA-1 digests, sorted by name. The first file that cannot
// be content or cannot be read ends the scan with false, and out may then hold part of the list.
bool PatchMaker::ScanTree(const fs::path& dir, std::vector<Fingerprint::Entry>& out,
                          std::string* error) {
  out.clear();
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return Fail(error, "not a folder: " + dir.string());
  for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::end(it);
       it.increment(ec)) {
    if (it->is_directory(ec)) continue;
    // Names are relative to the tree and use forward slashes, so the two trees can be compared by
    // name.
    std::string name = it->path().lexically_relative(dir).generic_string();
    // The fingerprint at the root describes the content and is not part of it; Make() gives it a
    // record of its own. The name is the full relative path, so a file of that name in a subfolder
    // is not skipped here.
    if (name == "_fingerprint") continue;
    if (!it->is_regular_file(ec)) return Fail(error, "not a regular file: " + name);
    std::string why;
    if (!SafeName::Check(name, &why))
      return Fail(error,
                  std::string("name '").append(name).append("' cannot be content: ").append(why));
    if (SafeName::IsReserved(name)) return Fail(error, "name '" + name + "' is reserved");
    Fingerprint::Entry e{name, {}};
    if (!HashFile(it->path(), e.digest)) return Fail(error, "cannot read " + it->path().string());
    out.push_back(std::move(e));
  }
  // A listing error ends the loop just as the last entry does, so it has to be told apart here.
  if (ec) return Fail(error, "cannot list " + dir.string() + ": " + ec.message());
  // Directory order is unspecified. Sorting makes the fingerprint text, and so the version digest,
  // the same for equal trees, and fixes which name counts as first in Make()'s maps.
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  return true;
}

// Writes patch.dat, _fingerprint and patch.json into outDir. Each new or changed file gets one
// record, chosen in the order diff against the same name, copy of an equal old file, diff against
// a moved file, whole file. On failure the files written so far remain and result is not set.
bool PatchMaker::Make(const fs::path& oldTree, const fs::path& newTree, const fs::path& outDir,
                      Result* result, std::string* error) {
  std::vector<Fingerprint::Entry> olds, news;
  if (!ScanTree(oldTree, olds, error) || !ScanTree(newTree, news, error)) return false;
  std::error_code ec;
  fs::create_directories(outDir, ec);

  std::string oldFinger;
  // The old tree's own fingerprint is used byte for byte when it exists, because the old version
  // is the digest of exactly these bytes and the fingerprint diff starts from them.
  if (fs::is_regular_file(oldTree / "_fingerprint", ec)) {
    std::ifstream in(oldTree / "_fingerprint", std::ios::binary);
    oldFinger.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } else {
    oldFinger = Fingerprint::Format(olds);
  }
  std::string newFinger = Fingerprint::Format(news);

  std::map<std::string, std::string> oldByName;
  std::map<std::string, std::string> oldByDigest;  // first name of each digest
  std::map<std::string, std::string> oldByBase;    // first name of each file name
  for (const auto& e : olds) {
    oldByName[e.name] = e.digest;
    // emplace keeps the entry already there, so with equal files "a" and "b" the source is "a".
    oldByDigest.emplace(e.digest, e.name);
    oldByBase.emplace(fs::path(e.name).filename().string(), e.name);
  }
  std::map<std::string, std::string> newByName;
  for (const auto& e : news) newByName[e.name] = e.digest;

  Result r;
  PatchWriter w(outDir / "patch.dat");
  for (const auto& e : news) {
    auto same = oldByName.find(e.name);
    // An unchanged file gets no record.
    if (same != oldByName.end() && same->second == e.digest) continue;
    fs::path newPath = newTree / e.name;
    std::string source;
    if (same != oldByName.end()) {
      source = e.name;
    } else if (auto d = oldByDigest.find(e.digest); d != oldByDigest.end()) {
      w.WriteCpy(e.name, d->second);
      ++r.cpy;
      continue;
    } else if (auto b = oldByBase.find(newPath.filename().string());
               b != oldByBase.end() && !newByName.count(b->second)) {
      source = b->second;
    }
    bool written = false;
    if (!source.empty()) {
      Mapped o(oldTree / source), n(newPath);
      if (!o.Ok() || !n.Ok()) return Fail(error, "cannot read " + e.name);
      auto diff = Delta(o.Data(), o.Size(), n.Data(), n.Size());
      // A diff that saves nothing gives way to the whole file: for a new file of 100 bytes, a diff
      // of 103 bytes is still used and one of 104 is not. The second limit keeps the diff within a
      // signed 32-bit length.
      if (diff.size() < n.Size() + 4 && diff.size() <= 0x7fffffffu) {
        written = source == e.name ? w.WriteDff(e.name, diff) : w.WriteDfx(e.name, source, diff);
        ++r.dff;
      }
    }
    if (!written) {
      if (!w.WriteNewFromFile(e.name, newPath))
        return Fail(error,
                    "cannot write the NEW record of " + e.name + " (files must stay below 2 GiB)");
      ++r.add;
    }
  }
  // Deletions come after the copy and diff records, which may name these old files as their
  // source.
  for (const auto& e : olds) {
    if (newByName.count(e.name)) continue;
    w.WriteDel(e.name);
    ++r.del;
  }
  auto fdiff = Delta(reinterpret_cast<const uint8_t*>(oldFinger.data()), oldFinger.size(),
                     reinterpret_cast<const uint8_t*>(newFinger.data()), newFinger.size());
  // Written even when the trees are equal, so dff is at least 1.
  w.WriteDff("_fingerprint", fdiff);
  ++r.dff;
  if (!w.Close()) return Fail(error, "cannot write " + (outDir / "patch.dat").string());

  {
    std::ofstream f(outDir / "_fingerprint", std::ios::binary | std::ios::trunc);
    f.write(newFinger.data(), static_cast<std::streamsize>(newFinger.size()));
    if (!f) return Fail(error, "cannot write " + (outDir / "_fingerprint").string());
  }
  r.size = w.Size();
  // The hash is taken from the file on disk, so the writer must be closed before this point.
  if (!HashFile(outDir / "patch.dat", r.hash)) return Fail(error, "cannot read back patch.dat");
  // A version is the SHA-1 of the fingerprint text, not of the content files themselves.
  r.oldVersion = Sha1::Of(oldFinger);
  r.newVersion = Sha1::Of(newFinger);
  nlohmann::json info = {{"add", r.add}, {"dff", r.dff},   {"cpy", r.cpy},
                         {"del", r.del}, {"size", r.size}, {"hash", r.hash}};
  std::ofstream j(outDir / "patch.json", std::ios::trunc);
  j << info.dump();
  if (!j) return Fail(error, "cannot write " + (outDir / "patch.json").string());
  if (result) *result = r;
  return true;
}

}  // namespace vdb
