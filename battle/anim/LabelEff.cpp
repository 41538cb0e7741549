// A number label that counts up to each new value in about ten steps.
#include "battle/anim/LabelEff.h"

#include <charconv>
#include <optional>

namespace {
std::optional<long long> WholeNumber(const std::string& s) {
  long long v = 0;
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, v);
  if (ec != std::errc() || p != end || s.empty()) return std::nullopt;
  return v;
}
}  // namespace

void LabelEff::Awake() {
  m_label = GetComponent<host::Text>();
}

std::string LabelEff::GetText() const {
  return m_label ? m_label->text : std::string();
}

void LabelEff::Show(const std::string& s) {
  if (m_label) m_label->text = s;
}

void LabelEff::SetText(const std::string& value) {
  nextstr = value;
  if (!m_label) m_label = GetComponent<host::Text>();
  if (!m_label) return;
  auto target = WholeNumber(value);
  if (m_label->text.empty() || !target) {
    // Nothing to count from, or nothing to count to: the value simply appears.
    Show(value);
    return;
  }
  long long from = WholeNumber(m_label->text).value_or(0);
  if (m_count) StopRoutine(m_count);
  if (*target <= from) {
    // Counting only ever runs upwards; a lower value is shown as it is.
    Show(value);
    return;
  }
  m_count = StartRoutine(Count(from, *target));
  if (!m_count) Show(value);
}

host::Routine LabelEff::Count(long long o, long long n) {
  long long rise = n - o;
  // Rises below ten would make no progress at a tenth per pass.
  const long long step = rise / 10 > 0 ? rise / 10 : 1;
  while (rise > 0) {
    o += step;
    Show(std::to_string(o));
    rise -= step;
    if (rise <= 0) Show(std::to_string(n));
    co_await host::WaitForSeconds(0.03f);
  }
}
