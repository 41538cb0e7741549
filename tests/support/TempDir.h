// A scratch folder per test, removed when the test ends.
#pragma once

#include <filesystem>
#include <string>

namespace kvltest {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return m_path; }
  std::filesystem::path operator/(const std::string& rel) const { return m_path / rel; }

  // Writes a file below the folder, creating parent folders.
  void Write(const std::string& rel, const std::string& bytes) const;
  std::string Read(const std::string& rel) const;

 private:
  std::filesystem::path m_path;
};

}  // namespace kvltest
