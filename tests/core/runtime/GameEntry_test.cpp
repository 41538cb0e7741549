#include "core/runtime/GameEntry.h"

#include "FrameworkFixture.h"
#include "core/runtime/EventComponent.h"
#include "core/runtime/ModuleComponents.h"

namespace {

using namespace HostQuarnFramework::Runtime;

class GameEntryTest : public kvltest::FrameworkFixture {};

TEST_F(GameEntryTest, EveryComponentRegistersAtCreationAndDuplicatesAreRefused) {
  auto base = Add<BaseComponent>();
  auto events = Add<EventComponent>();
  // The registry is shared across objects, so a second event component is refused even on another
  // object, and lookup still returns the first.
  auto second = host::GameObject::Create("Other")->AddComponent<EventComponent>();
  EXPECT_TRUE(log.Contains(host::LogType::Error,
                           "Quarn Framework component type "
                           "'HostQuarnFramework.Runtime.EventComponent' is already exist."));
  EXPECT_EQ(events, GameEntry::GetComponent<EventComponent>());
  EXPECT_EQ(2u, GameEntry::Components().size());
}

TEST_F(GameEntryTest, LookupIsByExactClassOrName) {
  Add<BaseComponent>();
  auto events = Add<EventComponent>();
  // Asking for the base class finds nothing although both components derive from it, and a type
  // that was not added gives null instead of throwing.
  EXPECT_EQ(nullptr, GameEntry::GetComponent<QuarnFrameworkComponent>());
  EXPECT_EQ(nullptr, GameEntry::GetComponent<FsmComponent>());
  EXPECT_EQ(events, GameEntry::GetComponent("EventComponent"));
  EXPECT_EQ(events, GameEntry::GetComponent("HostQuarnFramework.Runtime.EventComponent"));
  EXPECT_EQ(nullptr, GameEntry::GetComponent("QuarnFrameworkComponent"));
}

// Counts the events it receives. It subscribes through the base class helper, so the test need not
// unsubscribe by hand before the component dies.
struct Listener : QuarnFrameworkComponent {
  int calls = 0;
  void OnPing(const QuarnFramework::Sender&, const QuarnFramework::Event::QuarnEventArgs&) {
    ++calls;
  }
  void Listen(int id) {
    SubscribeOwnedEvent(id, EventComponent::Handler::Bind(this, &Listener::OnPing));
  }
};

struct PingArgs : QuarnFramework::Event::QuarnEventArgs {
  static int EventId() { return QuarnFramework::EventIdOf<PingArgs>(); }
  int Id() const override { return EventId(); }
  void Clear() override {}
};

TEST_F(GameEntryTest, RestartShutdownLeavesNoHandlerOfADeadComponent) {
  std::shared_ptr<host::GameObject> reloaded;
  // Plays the part of loading the scene: Shutdown calls it with index 0 and it leaves a new
  // framework object with two components.
  GameEntry::SceneReloader() = [&](int index) {
    EXPECT_EQ(0, index);
    reloaded = host::GameObject::Create("QuarnFramework");
    reloaded->AddComponent<BaseComponent>();
    reloaded->AddComponent<EventComponent>();
  };
  Add<BaseComponent>();
  auto events = Add<EventComponent>();
  auto listener = Add<Listener>();
  listener->Listen(PingArgs::EventId());
  events->Fire(nullptr, std::make_shared<PingArgs>());
  Frames(1);
  EXPECT_EQ(1, listener->calls);

  GameEntry::Shutdown(ShutdownType::Restart);
  EXPECT_TRUE(log.Contains(host::LogType::Log, "Shutdown Quarn Framework (Restart)..."));
  ASSERT_NE(nullptr, reloaded);
  Frames(1);  // the old framework object goes at the end of this frame
  // The test's shared pointer is still set, so the check has to ask whether the host object was
  // destroyed, not whether the pointer is empty.
  EXPECT_TRUE(host::Object::IsNull(listener));
  auto newEvents = GameEntry::GetComponent<EventComponent>();
  ASSERT_NE(nullptr, newEvents);
  EXPECT_NE(events, newEvents);
  newEvents->Fire(nullptr, std::make_shared<PingArgs>());
  Frames(2);
  // The ping uses the same event id through the new component, so a handler left from before the
  // restart would raise the count to 2.
  EXPECT_EQ(1, listener->calls);
  // Just the new base and event components remain, and the three from before the restart are gone.
  EXPECT_EQ(2u, GameEntry::Components().size());
  // Lets go of the new object while the engine still exists, as the fixture's teardown does for
  // its own.
  reloaded.reset();
}

TEST_F(GameEntryTest, QuitShutdownAsksTheApplicationToQuit) {
  Add<BaseComponent>();
  GameEntry::Shutdown(ShutdownType::Quit);
  // Both effects are visible straight after the call, without running a frame.
  EXPECT_TRUE(host::Application::IsQuitRequested());
  EXPECT_TRUE(GameEntry::Components().empty());
}

}  // namespace
