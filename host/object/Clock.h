// Time sources for the frame loop: the real steady clock, or a manual one for tests.
#pragma once

#include <memory>

namespace host {

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds on a monotonic scale; only differences matter.
  virtual double Now() = 0;
  // Waits until Now() >= t (the real clock sleeps, the manual one jumps).
  virtual void SleepUntil(double t) = 0;
  virtual bool IsManual() const { return false; }
};

class SteadyClock final : public Clock {
 public:
  double Now() override;
  void SleepUntil(double t) override;
};

// Moves only when told, so frame times are exact and tests never wait.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(double start = 0) : m_now(start) {}
  double Now() override { return m_now; }
  void SleepUntil(double t) override {
    if (t > m_now) m_now = t;
  }
  bool IsManual() const override { return true; }
  void Advance(double seconds) { m_now += seconds; }
  void Set(double t) { m_now = t; }

 private:
  double m_now;
};

using ClockPtr = std::shared_ptr<Clock>;

}  // namespace host
