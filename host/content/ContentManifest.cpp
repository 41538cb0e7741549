// Content manifest parsing and dependency walks.
#include "host/content/ContentManifest.h"

#include <deque>
#include <nlohmann/json.hpp>
#include <set>

#include "host/content/ContentPath.h"

namespace host {

using nlohmann::json;

// Reads the bundle list from JSON and answers questions about which bundles need which. Parse
// checks the whole text and builds the object only if everything holds, so a failure returns null
// and no partial manifest. The queries go through Find, a linear search over the bundles in listed
// order, and return copies. The constructor is public and checks nothing, so the queries also cope
// with dependencies that are not listed.
std::shared_ptr<ContentManifest> ContentManifest::Parse(std::string name, std::string_view text,
                                                        std::string& error) {
  json doc = json::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    error = "content manifest is not a JSON object";
    return nullptr;
  }
  auto list = doc.find("bundles");
  if (list == doc.end() || !list->is_array()) {
    error = "content manifest lacks the array \"bundles\"";
    return nullptr;
  }
  std::vector<Bundle> bundles;
  std::set<std::string> names;
  for (const auto& b : *list) {
    if (!b.is_object() || !b.contains("name") || !b["name"].is_string()) {
      error = "content manifest has a bundle without a name";
      return nullptr;
    }
    Bundle entry{b["name"].get<std::string>(), {}};
    std::string why;
    if (!IsSafeRelativeName(entry.name, &why)) {
      error = "content manifest bundle name '" + entry.name + "' is unsafe: " + why;
      return nullptr;
    }
    if (!names.insert(entry.name).second) {
      error = "content manifest lists bundle '" + entry.name + "' twice";
      return nullptr;
    }
    // A bundle without this key simply has no dependencies.
    if (auto deps = b.find("dependencies"); deps != b.end()) {
      if (!deps->is_array()) {
        error = "dependencies of bundle '" + entry.name + "' are not an array";
        return nullptr;
      }
      for (const auto& d : *deps) {
        if (!d.is_string()) {
          error = "bundle '" + entry.name + "' has a dependency that is not text";
          return nullptr;
        }
        entry.dependencies.push_back(d.get<std::string>());
      }
    }
    bundles.push_back(std::move(entry));
  }
  // A second pass, because a bundle may depend on one listed after it; all names must be known
  // first. Cycles pass this check.
  for (const auto& b : bundles)
    for (const auto& d : b.dependencies)
      if (!names.count(d)) {
        error = "bundle '" + b.name + "' depends on the unlisted bundle '" + d + "'";
        return nullptr;
      }
  return std::make_shared<ContentManifest>(std::move(name), std::move(bundles));
}

// Writes the shape Parse reads, indented by one space. The object's own name is not part of it.
std::string ContentManifest::ToJson() const {
  json list = json::array();
  for (const auto& b : m_bundles)
    list.push_back({{"name", b.name}, {"dependencies", b.dependencies}});
  return json{{"bundles", list}}.dump(1);
}

// The pointer leads into m_bundles and is valid no longer than this manifest; null when the name
// is not listed.
const ContentManifest::Bundle* ContentManifest::Find(const std::string& name) const {
  for (const auto& b : m_bundles)
    if (b.name == name) return &b;
  return nullptr;
}

std::vector<std::string> ContentManifest::GetAllAssetBundles() const {
  std::vector<std::string> out;
  for (const auto& b : m_bundles) out.push_back(b.name);
  return out;
}

// An unknown bundle gives the same empty list as one without dependencies.
std::vector<std::string> ContentManifest::GetDirectDependencies(const std::string& bundle) const {
  const Bundle* b = Find(bundle);
  return b ? b->dependencies : std::vector<std::string>{};
}

// Breadth-first walk. With main needing a and b, a needing c, and c needing main, the queue takes
// main, a, b, c and the result is a, b, c. The start is in `seen` from the beginning, so a cycle
// back to it neither lists it nor walks it again.
std::vector<std::string> ContentManifest::GetAllDependencies(const std::string& bundle) const {
  std::vector<std::string> out;
  std::set<std::string> seen{bundle};
  std::deque<std::string> todo{bundle};
  while (!todo.empty()) {
    const Bundle* b = Find(todo.front());
    todo.pop_front();
    // An unlisted name leads no further, though it stays in the result if some bundle depends on
    // it.
    if (!b) continue;
    for (const auto& d : b->dependencies)
      if (seen.insert(d).second) {
        out.push_back(d);
        todo.push_back(d);
      }
  }
  return out;
}

}  // namespace host
