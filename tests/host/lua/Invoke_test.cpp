// Out and ref parameters, value write-back and the count rule of one-form functions.
#include "LuaCase.h"

namespace tl {
namespace {

using C = LuaCase;

class Invoke : public LuaTest {};

TEST_F(Invoke, OutAndRefValuesFollowTheResult) {
  Run({
      C{"out needs its position", "return T.Over.TryGet(5, nil)", {"true", "10"}},
      C{"out is never read", "return T.Over.TryGet(-1, {})", {"false", "-2"}},
      C{"out position counted",
        "return T.Over.TryGet(5)",
        {},
        "no overload for method takes '1' arguments",
        Trace::Without},
      C{"ref read and pushed again", "return T.Over.Twice(4)", {"8"}},
      C{"ref read checks its kind",
        "return T.Over.Twice('x')",
        {},
        "bad argument #1 to 'T.Over.Twice' (number expected, got string)"},
  });
}

TEST_F(Invoke, InstanceStateSurvivesBetweenCalls) {
  Run({
      C{"member on a plain object", "local o = T.Over.New() o:Add(2) return o:Add(3)", {"5"}},
      C{"value receiver of another type",
        "return T.Coord.Sum(vec3.New())",
        {},
        "bad argument #1 to 'T.Coord.Sum' (T.Coord expected, got vec3)"},
  });
}

// Each kind of failure a handler meets leaves through the same guard: a protected call sees the
// exact text, the trace only where the text asks for one, and the state goes on working.
TEST_F(Invoke, FailuresOfEveryKindAreCaughtAndTheStateGoesOn) {
  const std::string catchOne =
      "local ok, e = pcall(...) return ok, (e:match('^[^\\n]*')), "
      "e:find('stack traceback', 1, true) ~= nil, T.Over.Twice(2)";
  auto chunk = [&](const std::string& call) {
    return "return (function(...) " + catchOne + " end)(" + call + ")";
  };
  Run({
      C{"member raising",
        chunk("T.Base.Make('b').Throws, T.Base.Make('b')"),
        {"false", "member failed", "false", "4"}},
      C{"argument of the wrong kind",
        chunk("T.Over.Twice, 'x'"),
        {"false", "bad argument #1 to 'T.Over.Twice' (number expected, got string)", "false", "4"}},
      C{"wrong count",
        chunk("T.Over.Twice"),
        {"false", "no overload for method takes '0' arguments", "false", "4"}},
      C{"no form matches, with the trace",
        chunk("T.Over.Pick, {}"),
        {"false", "invalid arguments to method: T.Over.Pick", "true", "4"}},
      C{"many failures in a row",
        "for i = 1, 200 do pcall(T.Over.Twice, 'x') pcall(T.Base.Make('b').Throws, "
        "T.Base.Make('b')) end return T.Over.Twice(3)",
        {"6"}},
  });
}

}  // namespace
}  // namespace tl
