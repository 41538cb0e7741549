// Registration and clean-up shared by all framework components.
#include "core/runtime/QuarnFrameworkComponent.h"

#include <algorithm>

#include "core/QuarnFrameworkEntry.h"
#include "core/runtime/EventComponent.h"
#include "core/runtime/GameEntry.h"

namespace HostQuarnFramework::Runtime {

// Ties a component's lifetime to two registries: GameEntry, joined in Awake and left in OnDestroy,
// and the event module, whose owned subscriptions are mirrored in a local list so that OnDestroy
// can undo them.
QuarnFrameworkComponent::~QuarnFrameworkComponent() = default;

void QuarnFrameworkComponent::Awake() {
  GameEntry::RegisterComponent(SharedAs<QuarnFrameworkComponent>());
}

void QuarnFrameworkComponent::SubscribeOwnedEvent(
    int id, const QuarnFramework::Event::QuarnEventHandler& handler) {
  EventComponent::SubscribeThroughModule(id, handler);
  m_ownedSubscriptions.emplace_back(id, handler);
}

void QuarnFrameworkComponent::UnsubscribeOwnedEvent(
    int id, const QuarnFramework::Event::QuarnEventHandler& handler) {
  auto it = std::find_if(m_ownedSubscriptions.rbegin(), m_ownedSubscriptions.rend(),
                         [&](const auto& s) { return s.first == id && s.second == handler; });
  // Converts the reverse iterator to the forward one erase needs: for a match at index 1 of 3,
  // it.base() is index 2 and std::next(it).base() is index 1.
  if (it != m_ownedSubscriptions.rend()) m_ownedSubscriptions.erase(std::next(it).base());
  EventComponent::UnsubscribeThroughModule(id, handler);
}

void QuarnFrameworkComponent::OnDestroy() {
  // The event module outlives every component; a handler left in it would call a dead object.
  auto owned = std::move(m_ownedSubscriptions);
  // Newest first, over a list already moved out of the member, so an unsubscribe made meanwhile
  // cannot disturb the loop.
  for (auto it = owned.rbegin(); it != owned.rend(); ++it)
    EventComponent::UnsubscribeThroughModule(it->first, it->second);
  GameEntry::UnregisterComponent(this);
}

}  // namespace HostQuarnFramework::Runtime
