// Timed calls of named steps on script components (Invoke, InvokeRepeating).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class Object;
class ScriptComponent;

class TimerQueue {
 public:
  // interval < 0: once; interval >= 0: repeating.
  void Add(ScriptComponent& owner, std::string_view name, double due, double interval);
  // Empty name cancels every timer of the owner.
  void Cancel(const ScriptComponent* owner, std::string_view name = {});
  bool IsPending(const ScriptComponent* owner, std::string_view name = {}) const;
  // Fires every timer due at scaled time now.
  void Run(double now);
  void Clear() { m_entries.clear(); }
  size_t Count() const;

  static constexpr int kMaxFiresPerFrame = 1000;

 private:
  struct Entry {
    std::weak_ptr<Object> ownerRef;
    const ScriptComponent* owner;
    std::string name;
    double due;
    double interval;
    bool cancelled = false;
  };
  std::vector<Entry> m_entries;
  bool m_running = false;
};

}  // namespace host
