// Writes a bundle archive: the assets and scenes given, plus the manifest that lists them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "host/content/BundleManifest.h"

namespace host {

class BundleWriter {
 public:
  // `name` is lower-cased; false with a reason when it is unsafe or already added. How the
  // bytes are packed is chosen per asset (BundleCodec).
  bool AddAsset(const std::string& name, const std::string& type, std::string bytes,
                std::string& error);
  bool AddScene(const std::string& name, const std::string& path, std::string bytes,
                std::string& error);
  // Writes to a temporary file beside `out` and renames it, so a failed write leaves no
  // half-made bundle under the final name.
  bool Write(const std::filesystem::path& out, std::string& error) const;
  const BundleManifest& Manifest() const { return m_manifest; }

 private:
  BundleManifest m_manifest;
  struct Entry {
    std::string name, bytes;
    bool store;  // kept uncompressed by the archive
  };
  std::vector<Entry> m_entries;
};

}  // namespace host
