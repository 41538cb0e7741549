// Built-in resources folder: indexing and loading by name.
#include "host/content/BuiltinResources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "host/content/Assets.h"
#include "host/content/ContentLog.h"
#include "host/content/TemplateLoader.h"
#include "host/object/GameObject.h"

namespace host {

namespace {
constexpr const char* kTemplateSuffix = ".template.json";
constexpr uintmax_t kMaxFileBytes = 64u << 20;

// A static inside a function is built on first use, so it is ready even for calls made during
// start-up of other statics.
std::shared_ptr<BuiltinResources>& CurrentResources() {
  static std::shared_ptr<BuiltinResources> current;
  return current;
}

bool ReadFile(const std::filesystem::path& p, std::string& out, std::string& error) {
  std::error_code ec;
  // The size is checked before reading, so a file over 64 MiB is refused without being loaded.
  const auto size = std::filesystem::file_size(p, ec);
  if (ec || size > kMaxFileBytes) {
    error = p.string() + (ec ? ": cannot read" : ": larger than the allowed size");
    return false;
  }
  std::ifstream in(p, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  // This also catches a file that failed to open, since that sets the fail bit without end of
  // file.
  if (!in && !in.eof()) {
    error = p.string() + ": cannot read";
    return false;
  }
  out = ss.str();
  return true;
}
}  // namespace

BuiltinResources::BuiltinResources(std::filesystem::path folder) : m_folder(std::move(folder)) {
  std::error_code ec;
  // A missing folder is not an error: the index stays empty and later loads report the missing
  // name.
  if (!std::filesystem::is_directory(m_folder, ec)) return;
  std::vector<std::filesystem::path> files;
  // The error_code forms do not throw on a file system error; the walk ends there and the files
  // found so far are indexed.
  for (auto it = std::filesystem::recursive_directory_iterator(m_folder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    if (it->is_regular_file(ec)) files.push_back(it->path());
  // Directory order is unspecified, so sorting makes it predictable which of two files with the
  // same name is kept.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    // Names use forward slashes on every platform.
    std::string rel = file.lexically_relative(m_folder).generic_string();
    const std::string suffix = kTemplateSuffix;
    const bool isTemplate = rel.size() > suffix.size() &&
                            rel.compare(rel.size() - suffix.size(), suffix.size(), suffix) == 0;
    std::string name;
    if (isTemplate) {
      name = rel.substr(0, rel.size() - suffix.size());
    } else {
      const size_t slash = rel.rfind('/');
      const size_t dot = rel.rfind('.');
      // The last dot starts an extension only if it lies in the file name and, below a subfolder,
      // is not its first character: "a/Lan.txt" gives "a/Lan", while "a.b/Lan" and "a/.cfg" stay
      // whole.
      name = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1)
                 ? rel.substr(0, dot)
                 : rel;
    }
    // "Lan.json" and "Lan.txt" both map to "Lan"; the first in sorted order wins.
    if (m_files.count(name)) {
      ContentLogWarning("built-in resource '" + name + "' has two files; keeping " +
                        m_files[name].path.filename().string());
      continue;
    }
    m_files[name] = File{file, isTemplate};
  }
}

std::vector<std::string> BuiltinResources::Names() const {
  std::vector<std::string> out;
  for (const auto& [name, file] : m_files) out.push_back(name);
  return out;
}

ObjectPtr BuiltinResources::Load(const std::string& name, const std::string& type) {
  auto it = m_files.find(name);
  if (it == m_files.end()) {
    ContentLogWarning("built-in resource '" + name + "' does not exist in " + m_folder.string());
    return nullptr;
  }
  const std::string kind = it->second.isTemplate ? "GameObject" : "TextAsset";
  // Checked before the cache and the file, so what is returned matches the requested kind. The
  // static casts in LoadText and LoadTemplate rely on this.
  if (type != "Object" && type != kind) {
    ContentLogWarning("built-in resource '" + name + "' is a " + kind + ", not a " + type);
    return nullptr;
  }
  // A cached object that now counts as null is loaded afresh and replaces its entry.
  if (auto l = m_loaded.find(name); l != m_loaded.end() && !Object::IsNull(l->second))
    return l->second;
  std::string bytes, error;
  if (!ReadFile(it->second.path, bytes, error)) {
    ContentLogError(error);
    return nullptr;
  }
  ObjectPtr obj;
  if (it->second.isTemplate) {
    obj = LoadTemplateObject(bytes, it->second.path.string(), error);
    if (!obj) {
      ContentLogError(error);
      return nullptr;
    }
  } else {
    // The asset is named by the last part only: "Localization/ChineseSimplified/Lan" becomes
    // "Lan".
    obj = std::make_shared<TextAsset>(std::filesystem::path(name).filename().string(),
                                      std::move(bytes));
  }
  // Only successes are stored, so a failed load is tried again on the next call.
  m_loaded[name] = obj;
  return obj;
}

std::shared_ptr<TextAsset> BuiltinResources::LoadText(const std::string& name) {
  return std::static_pointer_cast<TextAsset>(Load(name, "TextAsset"));
}

std::shared_ptr<GameObject> BuiltinResources::LoadTemplate(const std::string& name) {
  return std::static_pointer_cast<GameObject>(Load(name, "GameObject"));
}

BuiltinResources* BuiltinResources::Current() {
  return CurrentResources().get();
}
// Replacing the resources drops this share of the old ones; a raw pointer from Current does not
// keep them alive.
void BuiltinResources::SetCurrent(std::shared_ptr<BuiltinResources> r) {
  CurrentResources() = std::move(r);
}

}  // namespace host
