// Native modules by name with entry points bound on first use, as a dynamic loader would.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace host::battlelib {

// A binding method whose native entry the module lacks.
class NotSupported : public std::runtime_error {
 public:
  explicit NotSupported(const std::string& method)
      : std::runtime_error("native entry not supported: " + method), m_method(method) {}
  const std::string& Method() const { return m_method; }

 private:
  std::string m_method;
};

class NativeModule {
 public:
  using Entries = std::map<std::string, void*>;

  // The module of that name; "battle" is built in.
  static NativeModule& Get(const std::string& name);
  // Tests put a module of their own in place (or the built-in one back with Restore).
  static void Replace(const std::string& name, Entries entries);
  static void Restore(const std::string& name);

  // The entry, or NotSupported naming the binding method that asked for it.
  template <class F>
  F Bind(const std::string& entry, const std::string& method) {
    auto it = m_entries.find(entry);
    if (it == m_entries.end() || !it->second) throw NotSupported(method);
    return reinterpret_cast<F>(it->second);
  }
  // Bumped whenever a module is replaced, so callers know to bind again.
  static unsigned Generation();

  explicit NativeModule(Entries e) : m_entries(std::move(e)) {}

 private:
  Entries m_entries;
};

// The entries of the built-in battle library.
NativeModule::Entries BattleEntries();

}  // namespace host::battlelib
