// Waits that own what they wait on: everything they hold is destroyed exactly once, whether the
// routine goes on or is stopped while waiting.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <utility>

#include "host/object/Engine.h"
#include "host/object/GameObject.h"
#include "host/object/Routine.h"
#include "host/object/ScriptComponent.h"
#include "host/object/TypeRegistry.h"

namespace rw {

// Only something to start routines on; it adds no behaviour.
class Host : public host::ScriptComponent {
  HOST_CLASS(Host, host::ScriptComponent, "Test.RoutineWaitsHost")
};
HOST_CLASS_DEFINE(Host)

}  // namespace rw

namespace {

// Counts its copies and notices a destruction of one that is not alive.
struct Owned {
  // Addresses of the instances that exist now. Constructors add theirs and the destructor removes
  // it, so whatever is left after a case was never freed.
  static std::set<const Owned*>& Alive() {
    static std::set<const Owned*> alive;
    return alive;
  }
  static int& Strays() {
    static int strays = 0;
    return strays;
  }
  std::string text;
  explicit Owned(std::string t) : text(std::move(t)) { Alive().insert(this); }
  Owned(const Owned& o) : text(o.text) { Alive().insert(this); }
  // A move creates a further object, and the one moved from still gets its own destruction, so
  // both have to be in the set.
  Owned(Owned&& o) noexcept : text(std::move(o.text)) { Alive().insert(this); }
  // Assignment creates no object, so the set needs no change.
  Owned& operator=(const Owned&) = default;
  Owned& operator=(Owned&&) = default;
  ~Owned() {
    // erase returns how many entries it removed. Zero means this address was not alive, as on a
    // second destruction.
    if (Alive().erase(this) == 0) ++Strays();
  }
};

struct Flag {
  bool done = false;
  bool IsDone() const { return done; }
};

// Forwards the argument with its value category, so the check can tell a named wait from a
// temporary. It looks only at a member operator co_await.
template <class T>
concept AwaitableInPlace = requires(T&& t) {
  std::forward<T>(t).operator co_await();
};

TEST(RoutineWaitsShapeTest, WaitsThatOwnSomethingAreAwaitedByNameOnly) {
  static_assert(AwaitableInPlace<host::WaitUntil&>);
  static_assert(AwaitableInPlace<const host::WaitUntil&>);
  static_assert(!AwaitableInPlace<host::WaitUntil>);
  // Checked apart from the non-const case because an operator meant for const named waits could
  // also bind to a const temporary.
  static_assert(!AwaitableInPlace<const host::WaitUntil>);
  static_assert(AwaitableInPlace<host::WaitForRoutine&>);
  static_assert(!AwaitableInPlace<host::WaitForRoutine>);
  static_assert(std::is_same_v<decltype(host::WaitFor(std::shared_ptr<Flag>())), host::WaitUntil>);
  // The waits awaited in place hold nothing a second destruction could free.
  static_assert(std::is_trivially_destructible_v<host::WaitForSeconds>);
  static_assert(std::is_trivially_destructible_v<host::WaitUntil::Awaiter>);
  static_assert(std::is_trivially_destructible_v<host::WaitForRoutine::Awaiter>);
  // The checks above are made at compile time, so a violation stops the build and there is nothing
  // left to test at run time.
  SUCCEED();
}

class RoutineWaitsTest : public ::testing::Test {
 public:
  // Declaration order matters: the engine takes the clock, and the component below is created once
  // the engine exists.
  std::shared_ptr<host::ManualClock> clock = std::make_shared<host::ManualClock>();
  host::Engine engine{clock};
  std::shared_ptr<rw::Host> on = host::GameObject::Create("waits")->AddComponent<rw::Host>();
  std::shared_ptr<Flag> flag = std::make_shared<Flag>();
  int steps = 0;

  // Clears the shared records too, so that leftovers of one failed case are not counted against
  // the next.
  void Reset() {
    Owned::Alive().clear();
    Owned::Strays() = 0;
    steps = 0;
    flag = std::make_shared<Flag>();
  }
  void ExpectAllFreedOnce() {
    EXPECT_TRUE(Owned::Alive().empty()) << Owned::Alive().size() << " copies left";
    EXPECT_EQ(Owned::Strays(), 0) << "a copy was destroyed twice";
  }
};

// Each routine takes what it keeps as parameters, so the frame owns them.
host::Routine PredicateOwningCaptures(std::shared_ptr<Flag> flag, int* steps) {
  // Captured by value below, so one instance lives in the frame and another in the predicate, and
  // each must be freed once.
  Owned owned("held by the predicate");
  auto shared = std::make_shared<Owned>("shared with the predicate");
  host::WaitUntil ready([owned, shared, flag] {
    return flag->done && owned.text == "held by the predicate" && shared.use_count() > 0;
  });
  co_await ready;
  ++*steps;
  // Awaiting the same wait again waits again.
  flag->done = false;
  co_await ready;
  ++*steps;
}

host::Routine PendingOperation(std::shared_ptr<Flag> flag, int* steps) {
  auto done = host::WaitFor(std::move(flag));
  co_await done;
  ++*steps;
}

host::Routine Child(Owned owned, std::shared_ptr<Flag> flag) {
  auto done = host::WaitFor(std::move(flag));
  co_await done;
  // Runs after the wait, so it shows that the argument outlived the suspension inside this
  // routine's frame.
  EXPECT_EQ(owned.text, "argument built in place");
}

host::Routine NestedWithArgumentBuiltInPlace(std::shared_ptr<Flag> flag, int* steps) {
  // The argument is made in the call and moved into the frame of Child, so more than one instance
  // comes to exist and each has to be destroyed exactly once.
  co_await Child(Owned(std::string("argument built ") + "in place"), std::move(flag));
  ++*steps;
}

host::Routine OtherRoutine(rw::Host* on, std::shared_ptr<Flag> flag, int* steps) {
  // The inner operation runs as a routine of its own and shares the counter, so this case ends
  // with 2 steps: one from it and one from here.
  auto finished = host::WaitForRoutine(on->StartRoutine(PendingOperation(std::move(flag), steps)));
  co_await finished;
  ++*steps;
}

TEST_F(RoutineWaitsTest, OwnedStateIsFreedOnceWhenTheRoutineGoesOnAndWhenItIsStopped) {
  using Start = host::Routine (*)(RoutineWaitsTest&);
  struct Case {
    const char* name;
    Start start;
    int stepsWhenDone;
  };
  const Case cases[] = {
      {"predicate with owning captures, awaited twice",
       [](RoutineWaitsTest& t) { return PredicateOwningCaptures(t.flag, &t.steps); }, 2},
      {"pending operation", [](RoutineWaitsTest& t) { return PendingOperation(t.flag, &t.steps); },
       1},
      {"nested routine with an owning argument",
       [](RoutineWaitsTest& t) { return NestedWithArgumentBuiltInPlace(t.flag, &t.steps); }, 1},
      {"routine started elsewhere",
       [](RoutineWaitsTest& t) { return OtherRoutine(t.on.get(), t.flag, &t.steps); }, 2},
  };
  for (const Case& c : cases) {
    for (bool stopWhileWaiting : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (stopWhileWaiting ? ", stopped while waiting" : ""));
      Reset();
      // Watches the flag without owning it, to tell whether the routine still holds it.
      std::weak_ptr<Flag> watched = flag;
      auto h = on->StartRoutine(c.start(*this));
      ASSERT_TRUE(h);
      flag.reset();  // the routine keeps what it waits on alive
      engine.RunFrames(3, 0.1);
      ASSERT_FALSE(watched.expired());
      EXPECT_EQ(steps, 0);
      if (stopWhileWaiting) {
        on->StopAllRoutines();
        EXPECT_TRUE(h->IsStopped());
      } else {
        // The second await of the reused wait needs the flag raised once more.
        for (int i = 0; i < 4 && !h->IsDone(); ++i) {
          // The strong reference lasts only for this statement, so the test itself does not keep
          // the flag alive while the frames run.
          if (auto f = watched.lock()) f->done = true;
          engine.RunFrames(2, 0.1);
        }
        EXPECT_TRUE(h->IsDone());
        EXPECT_EQ(steps, c.stepsWhenDone);
      }
      // The handle h still exists here, so a finished or stopped routine has to release what it
      // held even while someone keeps its handle.
      EXPECT_TRUE(watched.expired());
      ExpectAllFreedOnce();
    }
  }
}

}  // namespace
