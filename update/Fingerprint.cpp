// Fingerprint parser and writer.
#include "update/Fingerprint.h"

namespace vdb {

namespace {

// The line feed is left out because Parse() has already split the text there.
bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

Fingerprint Fingerprint::Parse(std::string_view bytes) {
  Fingerprint fp;
  size_t pos = 0;
  while (pos < bytes.size()) {
    size_t end = bytes.find('\n', pos);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(pos, end - pos);
    pos = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // A line holding just blanks is not empty at this point: it yields no words and is skipped
    // below, without ending the list.
    if (line.empty()) break;
    std::string_view words[2];
    int count = 0;
    size_t i = 0;
    while (i < line.size() && count < 2) {
      while (i < line.size() && IsSpace(line[i])) ++i;
      size_t start = i;
      while (i < line.size() && !IsSpace(line[i])) ++i;
      if (i > start) words[count++] = line.substr(start, i - start);
    }
    if (count < 2) continue;
    std::string name(words[1]);
    auto it = fp.m_index.find(name);
    // With "aa x", "bb y", "cc x" the third line finds x at index 0 and replaces its digest,
    // giving x=cc, y=bb in that order.
    if (it != fp.m_index.end()) {
      fp.m_entries[it->second].digest = std::string(words[0]);
    } else {
      // The index is taken before the push, so the current size is the place the new entry will
      // get.
      fp.m_index.emplace(name, fp.m_entries.size());
      fp.m_entries.push_back({std::move(name), std::string(words[0])});
    }
  }
  return fp;
}

std::string Fingerprint::Format(const std::vector<Entry>& entries) {
  std::string out;
  for (const auto& e : entries) {
    out += e.digest;
    out.push_back(' ');
    out += e.name;
    out.push_back('\n');
  }
  return out;
}

// The pointer refers into m_entries, so it must not be used after this fingerprint is gone.
const std::string* Fingerprint::Find(std::string_view name) const {
  auto it = m_index.find(std::string(name));
  return it == m_index.end() ? nullptr : &m_entries[it->second].digest;
}

}  // namespace vdb
