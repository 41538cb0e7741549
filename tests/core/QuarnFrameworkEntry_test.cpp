/*
 * Exercises the static module registry: a module is registered as a pair of implementation and
 * interface, created on the first GetModule for that interface, updated by descending priority and
 * shut down in reverse. The sample modules append a tag to one shared list on Update and Shutdown,
 * so the tests can read the call order from it. The registry outlives a single test, so the
 * fixture shuts it down after each one.
 */
#include "core/QuarnFrameworkEntry.h"

#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "core/QuarnFrameworkException.h"

namespace QuarnFramework::EntryTest {

// Set by the fixture to its own vector before a module can run; the modules write through it
// without a null check.
std::vector<std::string>* g_updates = nullptr;

// Gives a distinct module type for each pair of priority and tag. The tag tells modules of equal
// priority apart: 0 with 'a' logs "0a" on update and "down0a" on shutdown.
template <int P, char Tag>
class Prioritised : public QuarnFrameworkModule {
 public:
  int Priority() const override { return P; }
  void Update(float, float) override { g_updates->push_back(std::to_string(P) + Tag); }
  void Shutdown() override { g_updates->push_back("down" + std::to_string(P) + Tag); }
};

class IZeroA {
 public:
  using InterfaceType = IZeroA;
  virtual ~IZeroA() = default;
};
class ZeroA : public Prioritised<0, 'a'>, public IZeroA {};
class IHundred {
 public:
  using InterfaceType = IHundred;
  virtual ~IHundred() = default;
};
class Hundred : public Prioritised<100, 'h'>, public IHundred {};
class IZeroB {
 public:
  using InterfaceType = IZeroB;
  virtual ~IZeroB() = default;
};
class ZeroB : public Prioritised<0, 'b'>, public IZeroB {};
class ISixty {
 public:
  using InterfaceType = ISixty;
  virtual ~ISixty() = default;
};
class Sixty : public Prioritised<60, 's'>, public ISixty {};

// No RegisterModule call names this interface, so asking for it takes the not-found path.
class IMissing {
 public:
  using InterfaceType = IMissing;
  virtual ~IMissing() = default;
};

class IBroken {
 public:
  using InterfaceType = IBroken;
  virtual ~IBroken() = default;
};
class Broken : public QuarnFrameworkModule, public IBroken {
 public:
  // GetModule replaces this text with its own creation error, which names the module.
  Broken() { throw std::runtime_error("no"); }
  void Update(float, float) override {}
  void Shutdown() override {}
};

}  // namespace QuarnFramework::EntryTest

namespace Outside {
// Sits outside the QuarnFramework namespace and gets a different error from an unregistered
// framework interface.
class IOutsider {
 public:
  using InterfaceType = IOutsider;
  virtual ~IOutsider() = default;
};
}  // namespace Outside

namespace quarn_framework_entry_test_local {
namespace {

using namespace QuarnFramework;
using namespace QuarnFramework::EntryTest;

// Returns the framework exception's text so that tests can compare messages directly. Other
// exception types pass through and fail the test.
std::string ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const QuarnFrameworkException& e) {
    return e.what();
  }
  return "(no error)";
}

class EntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_updates = &m_updates;
    QuarnFrameworkEntry::RegisterModule<ZeroA, IZeroA>();
    QuarnFrameworkEntry::RegisterModule<Hundred, IHundred>();
    QuarnFrameworkEntry::RegisterModule<ZeroB, IZeroB>();
    QuarnFrameworkEntry::RegisterModule<Sixty, ISixty>();
    QuarnFrameworkEntry::RegisterModule<Broken, IBroken>();
  }
  // Also runs after a test that has shut the registry down itself, so a second Shutdown must be
  // accepted. The vector is still alive here, which the modules need because their Shutdown writes
  // to it.
  void TearDown() override { QuarnFrameworkEntry::Shutdown(); }
  std::vector<std::string> m_updates;
};

TEST_F(EntryTest, UpdatesInDescendingPriorityWithTiesInCreationOrder) {
  QuarnFrameworkEntry::GetModule<IZeroA>();
  QuarnFrameworkEntry::GetModule<IHundred>();
  QuarnFrameworkEntry::GetModule<IZeroB>();
  QuarnFrameworkEntry::GetModule<ISixty>();
  QuarnFrameworkEntry::Update(0.1f, 0.1f);
  // Creation order was 0a, 100h, 0b, 60s. Sorting by priority moves 100 and 60 to the front, and
  // the two zeros keep a before b.
  EXPECT_EQ((std::vector<std::string>{"100h", "60s", "0a", "0b"}), m_updates);
  m_updates.clear();
  QuarnFrameworkEntry::Shutdown();
  // The update order is walked backwards, so even the tied pair is reversed.
  EXPECT_EQ((std::vector<std::string>{"down0b", "down0a", "down60s", "down100h"}), m_updates);
  EXPECT_TRUE(QuarnFrameworkEntry::Modules().empty());
}

TEST_F(EntryTest, SameInterfaceGivesTheSameModule) {
  auto first = QuarnFrameworkEntry::GetModule<Event::IEventManager>();
  auto second = QuarnFrameworkEntry::GetModule<Event::IEventManager>();
  ASSERT_NE(nullptr, first);
  EXPECT_EQ(first, second);
  EXPECT_EQ(1u, QuarnFrameworkEntry::Modules().size());
  EXPECT_EQ(100, QuarnFrameworkEntry::Modules().front()->Priority());
}

TEST_F(EntryTest, MisuseTexts) {
  EXPECT_EQ("You must get module by interface, but 'QuarnFramework.Event.EventManager' is not.",
            ErrorOf([] { QuarnFrameworkEntry::GetModule<Event::EventManager>(); }));
  EXPECT_EQ("You must get a Quarn Framework module, but 'Outside.IOutsider' is not.",
            ErrorOf([] { QuarnFrameworkEntry::GetModule<Outside::IOutsider>(); }));
  // The name in the message is the interface's without its leading I.
  EXPECT_EQ("Can not find Quarn Framework module type 'QuarnFramework.EntryTest.Missing'.",
            ErrorOf([] { QuarnFrameworkEntry::GetModule<IMissing>(); }));
  EXPECT_EQ("Can not create module 'QuarnFramework.EntryTest.Broken'.",
            ErrorOf([] { QuarnFrameworkEntry::GetModule<IBroken>(); }));
  // A module whose constructor threw must leave no entry behind.
  EXPECT_TRUE(QuarnFrameworkEntry::Modules().empty());
}

}  // namespace
}  // namespace quarn_framework_entry_test_local
