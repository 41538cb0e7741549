// Path helpers of the framework toolbox.
#include "core/UtilityPath.h"

#include <filesystem>
#include <system_error>

#include "core/QuarnFrameworkException.h"
#include "core/UtilityText.h"

namespace QuarnFramework::Utility {

namespace {

// Builds slash-separated paths, file URLs and resource file names, and prunes empty directory
// trees. GetRemotePath builds on GetCombinePath, which joins segments from left to right and then
// turns backslashes into slashes. RemoveEmptyDirectory is the only part that touches the disk.
bool EndsInSeparator(const std::string& s) {
  return !s.empty() && (s.back() == '/' || s.back() == '\\');
}

std::string Join(const std::string& left, const std::string& right) {
  if (right.empty()) return left;
  // A segment starting with '/' discards what came before it: "a" and "/b" give "/b".
  if (left.empty() || right.front() == '/') return right;
  return EndsInSeparator(left) ? left + right : left + "/" + right;
}

}  // namespace

std::string Path::GetRegularPath(std::string_view path) {
  std::string out(path);
  for (char& c : out)
    if (c == '\\') c = '/';
  return out;
}

std::optional<std::string> Path::GetCombinePath(const std::vector<std::string>& path) {
  if (path.empty()) return std::nullopt;
  std::string combined = path[0];
  for (size_t i = 1; i < path.size(); ++i) combined = Join(combined, path[i]);
  return GetRegularPath(combined);
}

std::optional<std::string> Path::GetRemotePath(const std::vector<std::string>& path) {
  auto combined = GetCombinePath(path);
  if (!combined) return std::nullopt;
  // Text that already holds a scheme is returned without the file prefix.
  if (combined->find("://") != std::string::npos) return combined;
  std::string remote = "file:///" + *combined;
  const std::string doubled = "file:////";
  for (size_t at = remote.find(doubled); at != std::string::npos; at = remote.find(doubled, at))
    remote.replace(at, doubled.size(), "file:///");
  return remote;
}

std::string Path::GetResourceNameWithSuffix(std::string_view resourceName) {
  if (resourceName.empty()) throw QuarnFrameworkException("Resource name is invalid.");
  return Text::Format("{0}.dat", resourceName);
}

std::string Path::GetResourceNameWithCrc32AndSuffix(std::string_view resourceName,
                                                    int32_t hashCode) {
  if (resourceName.empty()) throw QuarnFrameworkException("Resource name is invalid.");
  // The cast passes the hash as its unsigned bit pattern, so -1 becomes 0xffffffff.
  return Text::Format("{0}.{1:x8}.dat", resourceName, static_cast<uint32_t>(hashCode));
}

// Works depth first and returns true only if the directory itself was removed. A false result can
// still mean that empty subdirectories are gone: if a holds an empty b and a file, b is deleted
// and a stays.
bool Path::RemoveEmptyDirectory(const std::string& directoryName) {
  namespace fs = std::filesystem;
  if (directoryName.empty()) throw QuarnFrameworkException("Directory name is invalid.");
  std::error_code ec;
  if (!fs::is_directory(directoryName, ec)) return false;
  // Collected first so that nothing is deleted while the iterator is still walking the directory.
  std::vector<fs::path> subdirectories;
  bool hasFiles = false;
  for (fs::directory_iterator it(directoryName, ec), end; !ec && it != end; it.increment(ec)) {
    // A symbolic link to a directory counts as a file, so it is not followed and it keeps its
    // parent in place.
    if (it->is_directory(ec) && !it->is_symlink(ec))
      subdirectories.push_back(it->path());
    else
      hasFiles = true;
  }
  if (ec) return false;
  bool allGone = true;
  for (const auto& sub : subdirectories)
    if (!RemoveEmptyDirectory(sub.string())) allGone = false;
  if (hasFiles || !allGone) return false;
  return fs::remove(directoryName, ec) && !ec;
}

}  // namespace QuarnFramework::Utility
