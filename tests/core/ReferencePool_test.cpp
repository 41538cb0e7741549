/*
 * Covers the static reference pool, which keeps a separate store of idle objects for each type. A
 * released object goes into the store of its type and a later Acquire hands it out again, cleared.
 * Count reports idle objects, for one type or for all of them. The stores are shared by the whole
 * process, so the fixture empties them after each test.
 */
#include "core/ReferencePool.h"

#include <gtest/gtest.h>

#include "core/QuarnFrameworkException.h"

namespace Pooled {
struct Item : QuarnFramework::IReference {
  int value = 0;
  // Clear does not reset this, so a reused object can be told from a new one.
  int clears = 0;
  void Clear() override {
    value = 0;
    ++clears;
  }
};
struct Other : QuarnFramework::IReference {
  void Clear() override {}
};
struct Derived : Item {};
struct NotAReference {};
struct Abstract : QuarnFramework::IReference {
  virtual void F() = 0;
};
}  // namespace Pooled

namespace reference_pool_test_local {
namespace {

using QuarnFramework::QuarnFrameworkException;
using QuarnFramework::ReferencePool;
using QuarnFramework::Type;

std::string ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const QuarnFrameworkException& e) {
    return e.what();
  }
  return "(no error)";
}

class ReferencePoolTest : public ::testing::Test {
 protected:
  void TearDown() override { ReferencePool::ClearAll(); }
};

TEST_F(ReferencePoolTest, ReleasedInstancesComeBackCleared) {
  auto a = ReferencePool::Acquire<Pooled::Item>();
  a->value = 7;
  // The plain address lets the later check prove that the very same object comes back.
  Pooled::Item* raw = a.get();
  ReferencePool::Release(a);
  EXPECT_EQ(1, ReferencePool::Count<Pooled::Item>());
  auto b = ReferencePool::Acquire<Pooled::Item>();
  EXPECT_EQ(raw, b.get());
  EXPECT_EQ(0, b->value);
  EXPECT_EQ(1, b->clears);
  // An acquired object has left the pool and is no longer counted.
  EXPECT_EQ(0, ReferencePool::Count<Pooled::Item>());
}

TEST_F(ReferencePoolTest, CountsAddRemoveAndClear) {
  ReferencePool::Add<Pooled::Item>(2);
  ReferencePool::Add<Pooled::Other>(3);
  EXPECT_EQ(5, ReferencePool::Count());
  // Asking for more than is stored is allowed: with 2 items pooled, removing 5 leaves 0 and does
  // not touch the 3 of the other type.
  ReferencePool::Remove<Pooled::Item>(5);
  EXPECT_EQ(0, ReferencePool::Count<Pooled::Item>());
  EXPECT_EQ(3, ReferencePool::Count<Pooled::Other>());
  ReferencePool::Clear<Pooled::Other>();
  EXPECT_EQ(0, ReferencePool::Count());
  // A type that was never pooled can be named here without an error.
  ReferencePool::Remove<Pooled::Derived>(1);
  EXPECT_EQ(0, ReferencePool::Count());
}

TEST_F(ReferencePoolTest, MisuseTexts) {
  EXPECT_EQ("Reference type is invalid.", ErrorOf([] { ReferencePool::Acquire(nullptr); }));
  EXPECT_EQ("Reference type is not a non-abstract class type.",
            ErrorOf([] { ReferencePool::Acquire<Pooled::Abstract>(); }));
  EXPECT_EQ("Reference type is not a non-abstract class type.",
            ErrorOf([] { ReferencePool::Acquire(&Type::Of<int>()); }));
  // A concrete class that does not derive from IReference passes the class check above but fails
  // this one, which names the type.
  EXPECT_EQ("Reference type 'Pooled.NotAReference' is invalid.",
            ErrorOf([] { ReferencePool::Add(&Type::Of<Pooled::NotAReference>(), 1); }));
  EXPECT_EQ("Reference is invalid.",
            ErrorOf([] { ReferencePool::Release(std::shared_ptr<Pooled::Item>()); }));
  // The object's run-time type must equal the pool's type exactly, so even a derived object is
  // refused.
  EXPECT_EQ(
      "Reference type 'Pooled.Item' not equals to reference's type 'Pooled.Derived'.",
      ErrorOf([] { ReferencePool::Release<Pooled::Item>(std::make_shared<Pooled::Derived>()); }));
}

}  // namespace
}  // namespace reference_pool_test_local
