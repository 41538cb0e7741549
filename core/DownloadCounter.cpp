// Speed bookkeeping of the download module.
#include "core/DownloadCounter.h"

#include <algorithm>

#include "core/QuarnFrameworkException.h"

namespace QuarnFramework::Download {

DownloadCounter::DownloadCounter(float updateInterval, float recordInterval)
    : m_UpdateInterval(updateInterval), m_RecordInterval(recordInterval) {
  // Written as a negated comparison so that NaN is refused too.
  if (!(updateInterval > 0)) throw QuarnFrameworkException("Update interval is invalid.");
  if (!(recordInterval > 0)) throw QuarnFrameworkException("Record interval is invalid.");
}

void DownloadCounter::RecordDownloadedLength(int downloadedLength) {
  if (downloadedLength <= 0) return;
  m_DownloadCounterNodes.push_back({downloadedLength, 0});
}

void DownloadCounter::Reset() {
  m_DownloadCounterNodes.clear();
  m_CurrentSpeed = 0;
  m_Accumulator = 0;
  m_TimeLeft = 0;
}

// Speed is the bytes still in the window divided by the time covered, capped at the record
// interval. From a fresh start, 3000 bytes and a 0.5 s step give 6000 per second; after another
// 0.5 s without data it is 3000.
void DownloadCounter::Update(float, float realElapseSeconds) {
  if (m_DownloadCounterNodes.empty()) return;
  m_Accumulator = std::min(m_Accumulator + realElapseSeconds, m_RecordInterval);
  m_TimeLeft -= realElapseSeconds;
  for (Node& node : m_DownloadCounterNodes) node.ElapseSeconds += realElapseSeconds;
  // All nodes age equally and new ones join at the back, so the expired ones are at the front.
  while (!m_DownloadCounterNodes.empty() &&
         m_DownloadCounterNodes.front().ElapseSeconds >= m_RecordInterval)
    m_DownloadCounterNodes.pop_front();
  if (m_DownloadCounterNodes.empty()) {
    // An empty window drops the speed to zero at once, without waiting for the next refresh.
    Reset();
    return;
  }
  if (m_TimeLeft > 0) return;
  double total = 0;
  for (const Node& node : m_DownloadCounterNodes) total += node.DownloadedLength;
  m_CurrentSpeed = m_Accumulator > 0 ? static_cast<float>(total / m_Accumulator) : 0;
  m_TimeLeft += m_UpdateInterval;
}

}  // namespace QuarnFramework::Download
