/*
 * Creates a uniquely named folder under the system's temporary directory and removes it with all
 * its contents on destruction. Write and Read take paths relative to it and move bytes unchanged,
 * in binary mode.
 */
#include "support/TempDir.h"

#include <unistd.h>
#include <atomic>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace kvltest {

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  std::random_device rd;
  auto base = std::filesystem::temp_directory_path();
  for (;;) {
    // The pid separates processes and the counter separates objects within one.
    auto name = "kvl-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                std::to_string(rd() % 100000);
    m_path = base / name;
    // False means the name already exists, so another is tried; other errors throw.
    if (std::filesystem::create_directory(m_path)) break;
  }
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(m_path, ec);
}

void TempDir::Write(const std::string& rel, const std::string& bytes) const {
  auto p = m_path / rel;
  std::filesystem::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + p.string());
}

std::string TempDir::Read(const std::string& rel) const {
  std::ifstream in(m_path / rel, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + (m_path / rel).string());
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace kvltest
