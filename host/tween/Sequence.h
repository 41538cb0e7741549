// A tween made of tweens on one timeline: each placed at a start time, the whole eased, delayed,
// looped and killed as one tween.
#pragma once

#include <memory>
#include <vector>

#include "host/tween/Tween.h"

namespace host {

class Sequence : public Tween {
  HOST_CLASS(Sequence, Tween, "HostTween.Tweening.Sequence")

 public:
  Sequence();

  // Each returns the sequence so calls chain. A tween that is dead, already in a sequence or
  // the sequence itself is ignored: one tween has one timeline.
  Sequence& Append(const TweenPtr& t);
  // At the start of the tween appended (or inserted) last, or at 0 when there is none.
  Sequence& Join(const TweenPtr& t);
  Sequence& Insert(float atPosition, const TweenPtr& t);
  Sequence& Prepend(const TweenPtr& t);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);

  int Count() const { return static_cast<int>(m_items.size()); }

 private:
  struct Item {
    float start;
    TweenPtr tween;
  };
  bool Accept(const TweenPtr& t) const;
  void Place(float at, const TweenPtr& t);
  void Shift(float seconds);
  void SeekTimeline(float eased);

  std::vector<Item> m_items;
  float m_end = 0;        // where the next Append goes
  float m_lastStart = 0;  // where a Join goes
  int m_lastLoop = 0;
};

// A new empty sequence, running from the next tween phase on.
std::shared_ptr<Sequence> NewSequence();

}  // namespace host
