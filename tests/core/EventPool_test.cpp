/*
 * Checks how the event pool stores handlers by event id and delivers events to them. FireNow
 * dispatches inside the call, while Fire only queues and leaves delivery to the next Update on the
 * thread that calls it. The mode flags given to the constructor decide whether an id may have
 * several handlers, equal handlers or none. Listener and the two argument types supply handlers
 * and ids, and the tests read the order of calls from a shared log.
 */
#include "core/EventPool.h"

#include <gtest/gtest.h>

#include <thread>

#include "core/EventArgs.h"

namespace EventTest {

struct FiveArgs : QuarnFramework::BaseEventArgs {
  int Id() const override { return 5; }
  void Clear() override {}
  // Tells events of the same id apart, so a test can check their order.
  int payload = 0;
};
struct SixArgs : QuarnFramework::BaseEventArgs {
  int Id() const override { return 6; }
  void Clear() override {}
};

}  // namespace EventTest

namespace event_pool_test_local {
namespace {

using namespace QuarnFramework;
using Pool = EventPool<BaseEventArgs>;
using Handler = Pool::Handler;

// Turns a framework exception into its text; "(no error)" stands for a call that returned
// normally.
std::string ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const QuarnFrameworkException& e) {
    return e.what();
  }
  return "(no error)";
}

// Two methods of the same signature let handlers differ by member as well as by owner.
struct Listener {
  std::vector<std::string>* log;
  std::string name;
  void OnEvent(const Sender&, const BaseEventArgs& e) {
    log->push_back(name + std::to_string(e.Id()));
  }
  void OnOther(const Sender&, const BaseEventArgs&) { log->push_back(name + "other"); }
};

TEST(EventPool, SubscriptionRulesFollowTheMode) {
  std::vector<std::string> log;
  Listener a{&log, "a"};
  Handler h = Handler::Bind(&a, &Listener::OnEvent);

  Pool single(EventPoolMode::Default);
  // In the default mode one id takes one handler, so the next Subscribe fails for that reason and
  // not because the handler is a duplicate.
  single.Subscribe(5, h);
  EXPECT_EQ("Event '5' not allow multi hander.", ErrorOf([&] { single.Subscribe(5, h); }));

  Pool multi(EventPoolMode::AllowMultiHandler);
  // Several handlers are allowed here but must differ: the same owner and member is refused, while
  // OnOther of the same owner is accepted.
  multi.Subscribe(5, h);
  EXPECT_EQ("Event '5' not allow duplicate handler.", ErrorOf([&] { multi.Subscribe(5, h); }));
  multi.Subscribe(5, Handler::Bind(&a, &Listener::OnOther));

  Pool duplicates(EventPoolMode::AllowMultiHandler | EventPoolMode::AllowDuplicateHandler);
  // With both flags set, one handler subscribed twice must also run twice.
  duplicates.Subscribe(5, h);
  duplicates.Subscribe(5, h);
  duplicates.FireNow(nullptr, std::make_shared<EventTest::FiveArgs>());
  EXPECT_EQ((std::vector<std::string>{"a5", "a5"}), log);

  // An empty handler is refused on all three paths, whatever the mode.
  EXPECT_EQ("Event handler is null.", ErrorOf([&] { multi.Subscribe(5, Handler()); }));
  EXPECT_EQ("Event handler is null.", ErrorOf([&] { multi.Check(5, Handler()); }));
  EXPECT_EQ("Event handler is null.", ErrorOf([&] { multi.Unsubscribe(5, Handler()); }));
}

TEST(EventPool, HandlersCompareByOwnerAndMember) {
  std::vector<std::string> log;
  Listener a{&log, "a"}, b{&log, "b"};
  EXPECT_EQ(Handler::Bind(&a, &Listener::OnEvent), Handler::Bind(&a, &Listener::OnEvent));
  EXPECT_NE(Handler::Bind(&a, &Listener::OnEvent), Handler::Bind(&b, &Listener::OnEvent));
  EXPECT_NE(Handler::Bind(&a, &Listener::OnEvent), Handler::Bind(&a, &Listener::OnOther));
  Handler lambda([](const Sender&, const BaseEventArgs&) {});
  // A copied lambda handler keeps its identity, but one built from a second lambda is different
  // even when the code reads the same. To unsubscribe a lambda, keep the handler or a copy of it.
  Handler copy = lambda;
  EXPECT_EQ(lambda, copy);
  EXPECT_NE(lambda, Handler([](const Sender&, const BaseEventArgs&) {}));
  // An explicit owner and number decide equality here, although the two functions differ.
  EXPECT_EQ(Handler(&a, 7, lambda), Handler(&a, 7, [](const Sender&, const BaseEventArgs&) {}));
}

TEST(EventPool, DispatchRunsHandlersInSubscriptionOrderAndUnsubscribesTheLast) {
  std::vector<std::string> log;
  Listener a{&log, "a"}, b{&log, "b"};
  Pool pool(EventPoolMode::AllowMultiHandler | EventPoolMode::AllowDuplicateHandler |
            EventPoolMode::AllowNoHandler);
  pool.Subscribe(5, Handler::Bind(&a, &Listener::OnEvent));
  pool.Subscribe(5, Handler::Bind(&b, &Listener::OnEvent));
  pool.Subscribe(5, Handler::Bind(&a, &Listener::OnEvent));
  // One of the two equal entries goes, and it must be the last: a, b, a becomes a, b. Removing the
  // first would log b5 before a5.
  pool.Unsubscribe(5, Handler::Bind(&a, &Listener::OnEvent));
  pool.FireNow(nullptr, std::make_shared<EventTest::FiveArgs>());
  EXPECT_EQ((std::vector<std::string>{"a5", "b5"}), log);
  EXPECT_TRUE(pool.Check(5, Handler::Bind(&a, &Listener::OnEvent)));
  pool.Unsubscribe(5, Handler::Bind(&a, &Listener::OnEvent));
  pool.Unsubscribe(5, Handler::Bind(&b, &Listener::OnEvent));
  EXPECT_FALSE(pool.Check(5, Handler::Bind(&b, &Listener::OnEvent)));
  log.clear();
  pool.FireNow(nullptr, std::make_shared<EventTest::FiveArgs>());  // emptied entry: dropped
  EXPECT_TRUE(log.empty());
}

TEST(EventPool, UnhandledEventsRaiseUnlessAllowed) {
  Pool strict(EventPoolMode::Default);
  // No one has subscribed to id 6, and the default mode treats that as an error.
  EXPECT_EQ("Event '6' not allow no handler.",
            ErrorOf([&] { strict.FireNow(nullptr, std::make_shared<EventTest::SixArgs>()); }));
  Pool lenient(EventPoolMode::AllowNoHandler);
  // Fire alone only queues, so the event counts as one until Update takes it out.
  lenient.Fire(nullptr, std::make_shared<EventTest::SixArgs>());
  EXPECT_EQ(1, lenient.Count());
  lenient.Update(0, 0);
  EXPECT_EQ(0, lenient.Count());
}

TEST(EventPool, FiredEventsWaitForUpdateAndIncludeThoseFiredWhileDraining) {
  std::vector<std::string> log;
  Pool pool(EventPoolMode::AllowNoHandler | EventPoolMode::AllowMultiHandler);
  pool.Subscribe(
      5, Handler([&](const Sender&, const BaseEventArgs& e) {
        log.push_back("five" + std::to_string(static_cast<const EventTest::FiveArgs&>(e).payload));
        // Fires from inside a handler while Update is draining the queue. The new event must be
        // handled in the same Update, so one call gives both "five1" and "six".
        pool.Fire(nullptr, std::make_shared<EventTest::SixArgs>());
      }));
  pool.Subscribe(6, Handler([&](const Sender&, const BaseEventArgs&) { log.push_back("six"); }));
  auto first = std::make_shared<EventTest::FiveArgs>();
  first->payload = 1;
  pool.Fire(nullptr, first);
  EXPECT_TRUE(log.empty());
  pool.Update(0, 0);
  EXPECT_EQ((std::vector<std::string>{"five1", "six"}), log);
}

TEST(EventPool, EventsFiredOnAnotherThreadAreDispatchedInOrderOnTheUpdatingThread) {
  std::vector<int> seen;
  std::thread::id handlerThread;
  Pool pool(EventPoolMode::AllowNoHandler);
  pool.Subscribe(5, Handler([&](const Sender&, const BaseEventArgs& e) {
                   handlerThread = std::this_thread::get_id();
                   seen.push_back(static_cast<const EventTest::FiveArgs&>(e).payload);
                 }));
  // The worker only queues, with payloads 0 to 99 in order.
  std::thread worker([&] {
    for (int i = 0; i < 100; ++i) {
      auto e = std::make_shared<EventTest::FiveArgs>();
      e->payload = i;
      pool.Fire(nullptr, e);
    }
  });
  // Joining first makes it certain that all events are queued, and that an empty list means no
  // handler ran on the worker.
  worker.join();
  EXPECT_TRUE(seen.empty());
  pool.Update(0, 0);
  ASSERT_EQ(100u, seen.size());
  for (int i = 0; i < 100; ++i) EXPECT_EQ(i, seen[i]);
  EXPECT_EQ(std::this_thread::get_id(), handlerThread);
}

TEST(EventPool, ClearDropsTheQueueAndShutdownTheHandlers) {
  int calls = 0;
  Pool pool(EventPoolMode::AllowNoHandler);
  pool.Subscribe(5, Handler([&](const Sender&, const BaseEventArgs&) { ++calls; }));
  pool.Fire(nullptr, std::make_shared<EventTest::FiveArgs>());
  // Clear discards the waiting event, so the Update after it has nothing to deliver.
  pool.Clear();
  pool.Update(0, 0);
  EXPECT_EQ(0, calls);
  pool.Shutdown();
  // Shutdown has removed the handler. The pool allows events without handlers, so this call must
  // neither count nor raise an error.
  pool.FireNow(nullptr, std::make_shared<EventTest::FiveArgs>());
  EXPECT_EQ(0, calls);
}

}  // namespace
}  // namespace event_pool_test_local
