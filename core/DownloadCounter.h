// The download speed: bytes of the last record interval, refreshed once per update interval.
#pragma once

#include <deque>

namespace QuarnFramework::Download {

class DownloadCounter {
 public:
  // Both intervals must be positive.
  DownloadCounter(float updateInterval = 1.0f, float recordInterval = 30.0f);

  float UpdateInterval() const { return m_UpdateInterval; }
  float RecordInterval() const { return m_RecordInterval; }
  float CurrentSpeed() const { return m_CurrentSpeed; }

  void RecordDownloadedLength(int downloadedLength);
  void Update(float elapseSeconds, float realElapseSeconds);
  void Shutdown() { Reset(); }

 private:
  struct Node {
    int DownloadedLength;
    float ElapseSeconds;
  };
  void Reset();

  std::deque<Node> m_DownloadCounterNodes;
  float m_UpdateInterval;
  float m_RecordInterval;
  float m_CurrentSpeed = 0;
  float m_Accumulator = 0;
  float m_TimeLeft = 0;
};

}  // namespace QuarnFramework::Download
