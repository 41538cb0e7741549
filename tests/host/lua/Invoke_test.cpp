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

}  // namespace
}  // namespace tl
