/*
 * Checks how events reach their handlers through the event component, either at once with FireNow
 * or queued with Fire until the next update. Handlers and a small probe module append to one
 * shared list, so the order of its entries shows what ran first. Each handler call also notes its
 * thread, which proves that events fired from a worker are handled on the thread that runs the
 * frames.
 */
#include "core/runtime/EventComponent.h"

#include <thread>

#include "FrameworkFixture.h"
#include "core/QuarnFrameworkException.h"

namespace QuarnFramework::EventComponentTest {

// The framework creates the probe itself, so the fixture's list reaches it through this global. It
// is null outside a test, and the probe then records nothing.
std::vector<std::string>* g_order = nullptr;

class IProbe {
 public:
  using InterfaceType = IProbe;
  virtual ~IProbe() = default;
};
// A priority-0 module that notes when it updates, to see events dispatched before it.
class Probe : public QuarnFramework::QuarnFrameworkModule, public IProbe {
 public:
  void Update(float, float) override {
    if (g_order) g_order->push_back("probe");
  }
  void Shutdown() override {}
};

struct Args : QuarnFramework::Event::QuarnEventArgs {
  static int EventId() { return QuarnFramework::EventIdOf<Args>(); }
  int Id() const override { return EventId(); }
  void Clear() override { value = 0; }
  int value = 0;
};

// The unchecked cast in On is valid only while the handler is subscribed under the id of Args.
struct Owner {
  std::vector<std::string>* order;
  std::vector<std::thread::id> threads;
  void On(const QuarnFramework::Sender&, const QuarnFramework::Event::QuarnEventArgs& e) {
    order->push_back("event" + std::to_string(static_cast<const Args&>(e).value));
    threads.push_back(std::this_thread::get_id());
  }
};

}  // namespace QuarnFramework::EventComponentTest

namespace {

using namespace HostQuarnFramework::Runtime;
using namespace QuarnFramework::EventComponentTest;
using QuarnFramework::QuarnFrameworkEntry;

class EventComponentFixture : public kvltest::FrameworkFixture {
 protected:
  void SetUp() override {
    FrameworkFixture::SetUp();
    g_order = &order;
    QuarnFrameworkEntry::RegisterModule<Probe, IProbe>();
    Add<BaseComponent>();
    events = Add<EventComponent>();
    // The returned module is not needed. Asking for it brings the probe into being, so that it
    // takes part in the updates.
    QuarnFrameworkEntry::GetModule<IProbe>();
  }
  void TearDown() override {
    // The list is a member of this fixture, so the pointer is cleared before the base class shuts
    // the modules down and the fixture goes away.
    g_order = nullptr;
    FrameworkFixture::TearDown();
  }
  std::shared_ptr<Args> Make(int value) {
    auto e = std::make_shared<Args>();
    e->value = value;
    return e;
  }
  std::vector<std::string> order;
  std::shared_ptr<EventComponent> events;
};

TEST_F(EventComponentFixture, SubscribingAgainReplacesTheEarlierSubscription) {
  Owner owner{&order, {}};
  auto handler = EventComponent::Handler::Bind(&owner, &Owner::On);
  events->Subscribe(Args::EventId(), handler);
  events->Subscribe(Args::EventId(), handler);
  // Two subscriptions of an equal handler give one "event1", not two.
  events->FireNow(nullptr, Make(1));
  EXPECT_EQ((std::vector<std::string>{"event1"}), order);
  // One Unsubscribe is enough after the double Subscribe, and the handler can then be added
  // afresh.
  events->Unsubscribe(Args::EventId(), handler);
  events->Subscribe(Args::EventId(), handler);
  order.clear();
  events->FireNow(nullptr, Make(2));
  EXPECT_EQ((std::vector<std::string>{"event2"}), order);
  // Straight on the module the same subscription is a duplicate.
  auto module = QuarnFrameworkEntry::GetModule<QuarnFramework::Event::IEventManager>();
  try {
    // The handler is still subscribed from above, so the module throws here, where the component
    // would replace it.
    module->Subscribe(Args::EventId(), handler);
    FAIL();
  } catch (const QuarnFramework::QuarnFrameworkException& e) {
    EXPECT_EQ("Event '" + std::to_string(Args::EventId()) + "' not allow duplicate handler.",
              std::string(e.what()));
  }
}

TEST_F(EventComponentFixture,
       EventsFromAnotherThreadAreDispatchedNextUpdateInOrderBeforeOtherModules) {
  Owner owner{&order, {}};
  events->Subscribe(Args::EventId(), EventComponent::Handler::Bind(&owner, &Owner::On));
  // Lets the components start first. The clear that follows removes the probe line this frame
  // leaves behind.
  Frames(1);
  order.clear();
  std::thread worker([&] {
    for (int i = 0; i < 3; ++i) events->Fire(nullptr, Make(i));
  });
  worker.join();
  // Fire only queues: after the worker has been joined, three events wait and no handler has run.
  EXPECT_TRUE(order.empty());
  EXPECT_EQ(3, events->Count());
  Frames(1);
  // A single update hands out the three events in the order they were fired and only then reaches
  // the probe.
  EXPECT_EQ((std::vector<std::string>{"event0", "event1", "event2", "probe"}), order);
  for (auto id : owner.threads) EXPECT_EQ(std::this_thread::get_id(), id);
}

TEST_F(EventComponentFixture, FireNowDispatchesAtOnceAndUnhandledEventsAreDropped) {
  Owner owner{&order, {}};
  // Without a subscriber the event vanishes. It is not kept for the handler added below, which
  // sees only the second one.
  events->FireNow(nullptr, Make(7));
  EXPECT_TRUE(order.empty());
  events->Subscribe(Args::EventId(), EventComponent::Handler::Bind(&owner, &Owner::On));
  // A second Bind of the same object and method equals the first, so a handler need not be stored
  // to be found again.
  EXPECT_TRUE(events->Check(Args::EventId(), EventComponent::Handler::Bind(&owner, &Owner::On)));
  events->FireNow(nullptr, Make(7));
  EXPECT_EQ((std::vector<std::string>{"event7"}), order);
}

}  // namespace
