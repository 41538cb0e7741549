// Timed steps: due times on scaled time, repeating with catch-up.
#include "host/object/TimerQueue.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/object/ScriptComponent.h"

namespace host {

void TimerQueue::Add(ScriptComponent& owner, std::string_view name, double due, double interval) {
  m_entries.push_back({owner.weak_from_this(), &owner, std::string(name), due, interval});
}

void TimerQueue::Cancel(const ScriptComponent* owner, std::string_view name) {
  for (auto& e : m_entries)
    if (e.owner == owner && (name.empty() || e.name == name)) e.cancelled = true;
  if (!m_running)
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [](const Entry& e) { return e.cancelled; }),
                    m_entries.end());
}

bool TimerQueue::IsPending(const ScriptComponent* owner, std::string_view name) const {
  for (const auto& e : m_entries)
    if (!e.cancelled && e.owner == owner && (name.empty() || e.name == name)) return true;
  return false;
}

size_t TimerQueue::Count() const {
  return static_cast<size_t>(std::count_if(m_entries.begin(), m_entries.end(),
                                           [](const Entry& e) { return !e.cancelled; }));
}

void TimerQueue::Run(double now) {
  m_running = true;
  // Timers added by the steps wait for the next run. Entries are reached by index only:
  // a step that adds timers moves the vector.
  const size_t n = m_entries.size();
  for (size_t i = 0; i < n; ++i) {
    for (int fired = 0; fired < kMaxFiresPerFrame; ++fired) {
      if (m_entries[i].cancelled || m_entries[i].due > now) break;
      auto owner = m_entries[i].ownerRef.lock();
      if (!owner || owner->IsDestroyed()) {
        m_entries[i].cancelled = true;
        break;
      }
      const double interval = m_entries[i].interval;
      const std::string name = m_entries[i].name;
      if (interval < 0)
        m_entries[i].cancelled = true;
      else if (interval > 0)
        m_entries[i].due += interval;
      else  // a rate of 0 cannot catch up; it fires once per run
        m_entries[i].due = std::nextafter(now, std::numeric_limits<double>::infinity());
      auto* sc = static_cast<ScriptComponent*>(owner.get());
      CallGuarded(*sc, "Invoke(" + name + ")", [sc, &name] { sc->RunStep(name); });
      if (interval <= 0) break;
    }
    Entry& e = m_entries[i];
    if (!e.cancelled && e.interval > 0 && e.due <= now) {
      // Over the per-frame limit: drop the backlog instead of carrying it forever.
      e.due = now + e.interval;
    }
  }
  m_running = false;
  m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                 [](const Entry& e) { return e.cancelled; }),
                  m_entries.end());
}

}  // namespace host
