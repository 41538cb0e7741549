// Script names taken from the members that registration lines name.
#include "host/lua/MemberName.h"

#include <gtest/gtest.h>

namespace {

namespace outer {
// Checks that MemberName turns a pointer to a member or function into its bare identifier, without
// namespace, class or template arguments. The types below supply the shapes of pointer, and the
// static_asserts settle the result at compile time.
struct Base {
  virtual ~Base() = default;
  virtual void Run() {}
  int count = 0;
};
struct Thing : Base {
  void start() {}
  int Get() const { return 0; }
  template <class T>
  void Typed() {}
  int value = 0;
  static inline int sLimit = 0;
  static int Instance() { return 0; }
};
template <class T>
struct Box {
  T held{};
  void Open() {}
};
}  // namespace outer

void Glue(outer::Thing&) {}
template <class T>
void GlueOf(T&) {}

using host::lua::MemberName;

static_assert(MemberName<&outer::Thing::start> == "start");
static_assert(MemberName<&outer::Thing::Get> == "Get");
// The pointer's type is void (Base::*)(), although it is spelled through Thing.
static_assert(MemberName<&outer::Thing::Run> == "Run");      // inherited virtual
static_assert(MemberName<&outer::Thing::count> == "count");  // inherited field
static_assert(MemberName<&outer::Thing::value> == "value");
static_assert(MemberName<&outer::Thing::sLimit> == "sLimit");
static_assert(MemberName<&outer::Thing::Instance> == "Instance");
// The template arguments after the name are dropped.
static_assert(MemberName<&outer::Thing::Typed<int>> == "Typed");
static_assert(MemberName<&outer::Box<outer::Thing>::held> == "held");
// The owner's arguments contain colons and angle brackets of their own, which must not be taken
// for the end of the owner.
static_assert(MemberName<&outer::Box<outer::Box<int>>::Open> == "Open");
static_assert(MemberName<&Glue> == "Glue");
static_assert(MemberName<&GlueOf<outer::Thing>> == "GlueOf");

// Uses the same constants at run time.
TEST(MemberName, IsTheMembersOwnName) {
  EXPECT_EQ(MemberName<&outer::Thing::start>, "start");
  EXPECT_EQ(MemberName<&outer::Thing::sLimit>, "sLimit");
}

}  // namespace
