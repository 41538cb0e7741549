// The two content roots: packaged (read-only, shipped) and persistent (read-write, patched).
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace host {

class ContentRoots {
 public:
  ContentRoots() = default;
  ContentRoots(std::filesystem::path packaged, std::filesystem::path persistent)
      : m_packaged(std::move(packaged)), m_persistent(std::move(persistent)) {}

  const std::filesystem::path& Packaged() const { return m_packaged; }
  const std::filesystem::path& Persistent() const { return m_persistent; }

  // The persistent copy when it exists, else the packaged one. Nothing for an unsafe name.
  std::optional<std::filesystem::path> ResolveRead(std::string_view rel) const;
  // Always below the persistent root (the packaged root is never written); parent folders
  // are created. Nothing for an unsafe name or when the folders cannot be made.
  std::optional<std::filesystem::path> PathForWrite(std::string_view rel) const;

  // The roots the running client uses.
  static const ContentRoots& Current();
  static void SetCurrent(ContentRoots roots);

 private:
  std::filesystem::path m_packaged;
  std::filesystem::path m_persistent;
};

}  // namespace host
