// The notice board as scripts reach it.
#include "tests/support/BoundLua.h"
#include "update/NoticeInfo.h"

namespace {

// Reads and writes notice objects from Lua and checks how GetNoticedes calls a script function
// back. GetInstance is read like a variable, without parentheses, and yields one shared object;
// the rows that change anything use fresh objects from New.
class NoticeInfoWrapTest : public kvltest::BoundLua<> {};

TEST_F(NoticeInfoWrapTest, VariablesReadAndWriteTheBoard) {
  Results({
      {"local n = NoticeInfo.New() n.noticedes = 'hi' n.isnew = true n.time = '5' "
       "return n.noticedes, n.isnew, n.time",
       "hi,true,5"},
      {"return NoticeInfo.GetInstance == NoticeInfo.GetInstance", "true"},
      {"return rawequal(NoticeInfo.New(), NoticeInfo.GetInstance)", "false"},
  });
  // The boolean field takes no number, although Lua itself would treat 1 as true.
  Errors({
      {"NoticeInfo.New(1)", "invalid arguments to ctor method: NoticeInfo.New"},
      {"NoticeInfo.New().isnew = 1",
       "bad argument #2 to 'NoticeInfo.isnew' (boolean expected, got number)"},
  });
}

// With a description already set, the callback runs before GetNoticedes returns, so the same chunk
// reads called as 1. A luacallback made with a second value passes it as the function's first
// argument, here the table t. A nil callback is allowed.
TEST_F(NoticeInfoWrapTest, GetNoticedesCallsTheScriptBack) {
  Results({
      {"called = 0 local n = NoticeInfo.New() n.noticedes = 'x' "
       "n:GetNoticedes(function() called = called + 1 end) return called",
       "1"},
      {"local t = {} local n = NoticeInfo.New() n.noticedes = 'x' "
       "n:GetNoticedes(NoticeInfo.luacallback(function(self) seen = self == t end, t)) "
       "return seen",
       "true"},
      {"local n = NoticeInfo.New() n.noticedes = 'x' n:GetNoticedes(nil) return 1", "1"},
  });
  // The refused callback is argument #2, since the notice object comes first.
  Errors({{"NoticeInfo.New():GetNoticedes(5)",
           "bad argument #2 to 'NoticeInfo.GetNoticedes' (NoticeInfo.luacallback expected, got "
           "number)"}});
}

}  // namespace
