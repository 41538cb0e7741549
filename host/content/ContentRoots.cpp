// Resolution of content names against the packaged and persistent roots.
#include "host/content/ContentRoots.h"

#include "host/content/ContentLog.h"
#include "host/content/ContentPath.h"

namespace host {

namespace {
// Maps content names to file paths under two roots, with one process-wide pair held in the static
// here. ResolveRead and PathForWrite both check the name before joining it to a root, which keeps
// ".." and absolute names out of the join. SetCurrent assigns into the same object Current refers
// to, so references obtained earlier see the new roots.
ContentRoots& CurrentRoots() {
  static ContentRoots roots;
  return roots;
}
}  // namespace

std::optional<std::filesystem::path> ContentRoots::ResolveRead(std::string_view rel) const {
  std::string why;
  if (!IsSafeRelativeName(rel, &why)) {
    ContentLogWarning("content name '" + std::string(rel) + "' rejected: " + why);
    return std::nullopt;
  }
  std::error_code ec;
  auto patched = m_persistent / rel;
  // Without the empty check, a missing persistent root would make `patched` relative to the
  // working directory.
  if (!m_persistent.empty() && std::filesystem::exists(patched, ec)) return patched;
  // Returned without a look at the disk, so the caller must be ready for a file that does not
  // exist.
  return m_packaged / rel;
}

std::optional<std::filesystem::path> ContentRoots::PathForWrite(std::string_view rel) const {
  std::string why;
  // With no persistent root the name is not checked and `why` stays empty, which selects the
  // message below.
  if (m_persistent.empty() || !IsSafeRelativeName(rel, &why)) {
    ContentLogWarning("content name '" + std::string(rel) +
                      "' cannot be written: " + (why.empty() ? "no persistent root" : why));
    return std::nullopt;
  }
  auto path = m_persistent / rel;
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  if (ec) {
    ContentLogError("cannot create " + path.parent_path().string() + ": " + ec.message());
    return std::nullopt;
  }
  return path;
}

const ContentRoots& ContentRoots::Current() {
  return CurrentRoots();
}
void ContentRoots::SetCurrent(ContentRoots roots) {
  CurrentRoots() = std::move(roots);
}

}  // namespace host
