// The 64-bit integer values: exact text, wrapping arithmetic, comparison.
#include "LuaCase.h"

namespace tl {
namespace {

using C = LuaCase;

// Runs short Lua chunks on int64 and uint64 values through the LuaTest fixture. Results are
// compared as tostring() text, because a number result would round above 2^53 and hide a lost
// digit.
class Int64 : public LuaTest {};

TEST_F(Int64, ExactBeyondDoubles) {
  Run({
      C{"from text", "return int64.new('9007199254740993')", {"9007199254740993"}},
      C{"from number", "return int64.new(-2.9), uint64.new(-1)", {"-2", "0"}},
      C{"bad text", "return int64.new('12x')", {}, "invalid 64-bit integer text '12x'"},
      C{"to number",
        "return int64.new(7):tonumber() + 1, int64.tonumber(int64.new(3))",
        {"8", "3"}},
      C{"concatenation", "return 'v=' .. int64.new(5)", {"v=5"}},
  });
}

// Modulo is floored: -7 % 3 is 2, where C++ gives -1. The minimum over -1 would be 2^63, which
// does not fit, so it wraps back to the minimum.
TEST_F(Int64, ArithmeticWrapsAndChecksDivision) {
  Run({
      C{"mixed with numbers",
        "return int64.new(5) + 2, 10 - int64.new(3), int64.new(4) * int64.new(5)",
        {"7", "7", "20"}},
      C{"wraps", "return int64.new('9223372036854775807') + 1", {"-9223372036854775808"}},
      C{"minimum over -1",
        "return int64.new('-9223372036854775808') / -1",
        {"-9223372036854775808"}},
      C{"floored modulo", "return int64.new(-7) % 3, int64.new(7) / 2", {"2", "3"}},
      C{"by zero", "return int64.new(1) / 0", {}, "division by zero"},
      C{"unsigned", "return uint64.new('18446744073709551615') + 1, -int64.new(5)", {"0", "-5"}},
  });
}

// A plain C++ comparison would turn -1 into the largest unsigned value.
TEST_F(Int64, ComparisonIsExact) {
  Run({
      C{"equal values",
        "return int64.new(3) == int64.new(3), int64.new(3) == uint64.new(3)",
        {"true", "true"}},
      C{"order",
        "return int64.new(-1) < uint64.new(0), int64.new('9007199254740993') > "
        "int64.new('9007199254740992')",
        {"true", "true"}},
  });
}

}  // namespace
}  // namespace tl
