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

// One entry of a named module, bound on its first call; each call site keeps its own, since
// several entries share a signature.
template <class F>
class LazyEntry {
 public:
  // Bound again when a module is replaced, so tests can swap the library under the binding.
  F Get(const std::string& module, const char* entry, const char* method) {
    unsigned now = NativeModule::Generation();
    if (!m_fn || m_generation != now) {
      m_fn = NativeModule::Get(module).Bind<F>(entry, method);
      m_generation = now;
    }
    return m_fn;
  }

 private:
  F m_fn = nullptr;
  unsigned m_generation = ~0u;
};

// The entries of the built-in battle library.
NativeModule::Entries BattleEntries();

}  // namespace host::battlelib
