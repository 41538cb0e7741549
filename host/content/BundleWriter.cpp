// Bundle archive writing over libzip.
#include "host/content/BundleWriter.h"

#include <zip.h>

#include <set>

#include "host/content/BundleCodec.h"
#include "host/content/ContentPath.h"

namespace host {

// Gathers assets and scenes in memory and then writes them out as one zip archive. AddAsset and
// AddScene check an item before they touch any state, then append one row to the manifest and one
// entry with the bytes, so a refused item leaves nothing behind and each row has its entry. The
// prefixes "a/" and "s/" keep assets, scenes and the manifest's own entry from colliding. Write
// comes last and changes neither list.
bool BundleWriter::AddAsset(const std::string& name, const std::string& type, std::string bytes,
                            std::string& error) {
  const std::string lower = ToLowerAscii(name);
  std::string why;
  if (!IsSafeRelativeName(lower, &why)) {
    error = "asset name '" + name + "' is unsafe: " + why;
    return false;
  }
  if (!BundleManifest::IsKnownAssetType(type)) {
    error = "asset '" + name + "' has the unknown type '" + type + "'";
    return false;
  }
  // Compares lower-cased names, so "UI/Icon.png" followed by "ui/icon.png" is refused.
  for (const auto& a : m_manifest.assets)
    if (a.name == lower) {
      error = "asset name '" + lower + "' is given twice (names ignore case)";
      return false;
    }
  // Taken from `name`, not `lower`, so the object keeps its case: "UI/Icon.v2.png" gives
  // "Icon.v2". A dot in first place is no extension, so ".cfg" stays whole.
  const size_t slash = name.rfind('/');
  std::string objectName = slash == std::string::npos ? name : name.substr(slash + 1);
  if (size_t dot = objectName.rfind('.'); dot != std::string::npos && dot > 0)
    objectName.resize(dot);
  // Both looks at the bytes must come before they are moved into the entry, and `store` must be
  // settled before `codec` is moved into the manifest row.
  std::string codec = BundleCodec::Choose(bytes);
  // Small images and sounds are compressed already: deflating them again only costs loads.
  const bool store = !codec.empty() || BundleCodec::LooksCompressed(bytes);
  m_manifest.assets.push_back({lower, type, "a/" + lower, objectName, std::move(codec)});
  m_entries.push_back({"a/" + lower, std::move(bytes), store});
  return true;
}

// Paths keep their case here, so two that differ just in case are separate scenes. Uniqueness is
// checked on the path alone: scenes in different folders may share a name.
bool BundleWriter::AddScene(const std::string& name, const std::string& path, std::string bytes,
                            std::string& error) {
  std::string why;
  if (!IsSafeRelativeName(path, &why)) {
    error = "scene path '" + path + "' is unsafe: " + why;
    return false;
  }
  if (name.empty() || name.find('/') != std::string::npos) {
    error = "scene name '" + name + "' is empty or holds a '/'";
    return false;
  }
  for (const auto& s : m_manifest.scenes)
    if (s.path == path) {
      error = "scene path '" + path + "' is given twice";
      return false;
    }
  m_manifest.scenes.push_back({name, path, "s/" + path});
  m_entries.push_back({"s/" + path, std::move(bytes), false});
  return true;
}

bool BundleWriter::Write(const std::filesystem::path& out, std::string& error) const {
  std::error_code ec;
  // An error here is not reported at once; if the folder is missing, zip_open fails below and
  // gives the message.
  if (out.has_parent_path()) std::filesystem::create_directories(out.parent_path(), ec);
  auto temp = out;
  // Appends to the file name rather than adding a path level: "out/main" becomes "out/main.tmp".
  // Staying in the same folder lets the final step be a plain rename.
  temp += ".tmp";
  std::filesystem::remove(temp, ec);
  int code = 0;
  zip_t* z = zip_open(temp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!z) {
    zip_error_t err;
    zip_error_init_with_code(&err, code);
    error = "cannot create " + temp.string() + ": " + zip_error_strerror(&err);
    zip_error_fini(&err);
    return false;
  }
  // Must live until zip_close: libzip reads source buffers only then, and the final 0 passed to
  // zip_source_buffer leaves ownership here. The same holds for the bytes in m_entries.
  const std::string manifest = m_manifest.ToJson();
  auto add = [&](const std::string& name, const std::string& bytes, bool store) {
    zip_source_t* src = zip_source_buffer(z, bytes.data(), bytes.size(), 0);
    if (!src) return false;
    const zip_int64_t index = zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      // zip_file_add takes over the source only on success; after a failure it is still ours to
      // free.
      zip_source_free(src);
      return false;
    }
    return !store ||
           zip_set_file_compression(z, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0) == 0;
  };
  bool ok = add(BundleManifest::kEntryName, manifest, false);
  // Once one add fails, the rest are skipped, so the error text read below belongs to that
  // failure.
  for (const auto& e : m_entries) ok = ok && add(e.name, e.bytes, e.store);
  if (!ok) {
    error = "cannot add to " + temp.string() + ": " + zip_strerror(z);
    zip_discard(z);
    std::filesystem::remove(temp, ec);
    return false;
  }
  // An archive with no entries would not be written at all; the manifest is always there.
  if (zip_close(z) != 0) {
    // A failed zip_close leaves the handle open, so it still has to be discarded, after its error
    // text has been read.
    error = "cannot write " + temp.string() + ": " + zip_strerror(z);
    zip_discard(z);
    std::filesystem::remove(temp, ec);
    return false;
  }
  std::filesystem::rename(temp, out, ec);
  if (ec) {
    // The message is built before the cleanup, because remove overwrites `ec`.
    error = "cannot rename " + temp.string() + " to " + out.string() + ": " + ec.message();
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace host
