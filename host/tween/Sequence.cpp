// The sequence timeline: placement of its tweens and seeking them to the eased position.
#include "host/tween/Sequence.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/tween/TweenManager.h"

namespace host {

// Runs a set of tweens from one timeline: the add methods give each a start time and stretch the
// duration to cover it, and the base tween calls back with eased progress, which SeekTimeline
// turns into a position for each child. The default is linear so that children keep the shape of
// their own easing.
Sequence::Sequence()
    : Tween(std::weak_ptr<Object>(), 0, nullptr, [this](float k) { SeekTimeline(k); }) {
  SetEase(Ease::Linear);
}

bool Sequence::Accept(const TweenPtr& t) const {
  return t && t.get() != this && t->IsActive() && !t->IsNested();
}

void Sequence::Place(float at, const TweenPtr& t) {
  // From here on Accept refuses this tween, so adding it twice places it once.
  t->SetNested();
  m_items.push_back({at, t});
  m_lastStart = at;
  SetDuration(std::max(Duration(), at + t->FullDuration()));
}

Sequence& Sequence::Append(const TweenPtr& t) {
  if (!Accept(t)) return *this;
  Place(m_end, t);
  m_end += t->FullDuration();
  return *this;
}

Sequence& Sequence::Join(const TweenPtr& t) {
  if (!Accept(t)) return *this;
  // After appending 2 s and 3 s tweens the last start is 2, so a joined 4 s tween runs from 2 to 6
  // and moves the end from 5 to 6.
  float at = m_lastStart;
  Place(at, t);
  m_end = std::max(m_end, at + t->FullDuration());
  return *this;
}

Sequence& Sequence::Insert(float atPosition, const TweenPtr& t) {
  if (!Accept(t)) return *this;
  float at = std::isfinite(atPosition) && atPosition > 0 ? atPosition : 0;
  Place(at, t);
  return *this;
}

void Sequence::Shift(float seconds) {
  for (Item& i : m_items) i.start += seconds;
  m_end += seconds;
  SetDuration(Duration() + seconds);
}

Sequence& Sequence::Prepend(const TweenPtr& t) {
  if (!Accept(t)) return *this;
  // Must come before Place, or the new tween would be shifted along with the others.
  Shift(t->FullDuration());
  Place(0, t);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (!std::isfinite(seconds) || seconds <= 0) return *this;
  m_end += seconds;
  SetDuration(std::max(Duration(), m_end));
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (!std::isfinite(seconds) || seconds <= 0) return *this;
  Shift(seconds);
  return *this;
}

void Sequence::SeekTimeline(float eased) {
  int loop = CompletedLoops();
  // Rearming comes before the seek below and happens once per change of the completed-loop count.
  if (loop != m_lastLoop) {
    m_lastLoop = loop;
    for (Item& i : m_items) i.tween->Rearm();
  }
  // At the end every tween reaches its own end, whatever the rounding of the position.
  float position = eased >= 1 ? std::numeric_limits<float>::max() : eased * Duration();
  // Copied: a completion callback may append to or kill this sequence.
  std::vector<Item> items = m_items;
  // With a duration of 5 and eased 0.5 the position is 2.5: a tween starting at 2 is sought to
  // 0.5, one starting at 3 to -0.5.
  for (Item& i : items) i.tween->Seek(position - i.start);
}

std::shared_ptr<Sequence> NewSequence() {
  auto s = std::make_shared<Sequence>();
  TweenManager::Instance().Add(s);
  return s;
}

}  // namespace host
