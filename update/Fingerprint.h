// The content fingerprint: one "digest name" line per content file; its digest names the version.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vdb {

class Fingerprint {
 public:
  struct Entry {
    std::string name;
    std::string digest;
  };

  // Lines split at line feeds; the first empty line (a lone carriage return counts as empty)
  // ends the list; each line is split at runs of white space into digest and name, further
  // words ignored; a line without a name is skipped; a name listed again takes the later
  // digest but keeps its first place.
  static Fingerprint Parse(std::string_view bytes);

  // "digest name\n" per entry, in the order given.
  static std::string Format(const std::vector<Entry>& entries);

  const std::vector<Entry>& Entries() const { return m_entries; }
  size_t Size() const { return m_entries.size(); }
  bool Empty() const { return m_entries.empty(); }
  // The digest listed for name, or null.
  const std::string* Find(std::string_view name) const;

 private:
  std::vector<Entry> m_entries;
  std::unordered_map<std::string, size_t> m_index;
};

}  // namespace vdb
