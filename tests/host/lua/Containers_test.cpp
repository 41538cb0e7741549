// Lists and maps held by C++ as scripts see them: live, type-checked on every write.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "LuaCase.h"
#include "host/lua/Containers.h"

namespace ct {
// Holds the containers that the scripts work on. Numbers returns the member itself while Copy
// returns a separate vector, and the tests rely on that difference: a change through the first
// reaches the holder, a change through the second does not.
struct Holder {
  std::vector<int32_t> numbers;
  std::map<int32_t, std::string> names;
  std::vector<std::string> words;
  std::vector<double> ratios;  // its class is declared on first push
  std::vector<int32_t>& Numbers() { return numbers; }
  std::vector<int32_t> Copy() const { return numbers; }
  int32_t Sum(const std::vector<int32_t>& v) const {
    int32_t s = 0;
    for (int32_t x : v) s += x;
    return s;
  }
};
}  // namespace ct

HOST_LUA_CLASS(ct::Holder, "CT.Holder", void)
HOST_LUA_TYPE_DEFINE(ct::Holder)

namespace tl {
namespace {

using C = LuaCase;
using Ints = std::vector<int32_t>;
using Names = std::map<int32_t, std::string>;
using Words = std::vector<std::string>;

// Fixture that binds the holder and its container classes to a fresh state, then exposes one
// holder to scripts as the global h. Tests change the containers from the script side or through
// the holder member and check the result from the other, so both must refer to the same storage.
class Containers : public LuaTest {
 protected:
  Containers() {
    // The lambda captures nothing and gets the state as its parameter, so registration cannot
    // touch the holder; its contents are set only after this returns.
    host::lua::RunProtected(
        L(),
        [](lua_State* L, void*) {
          // Module calls nest, and each BeginModule needs its EndModule. The lists end up under
          // HostStd.Collections.Generic, which is the path that the scripts and the expected error
          // texts use, while the two delegate constructors sit directly under HostStd. The list of
          // double is left out of this block because a later test needs it undeclared.
          host::lua::Registrar r(L);
          r.BeginModule("CT");
          r.Class<ct::Holder>("Holder")
              .Fn<&ct::Holder::Numbers>()
              .Fn<&ct::Holder::Copy>()
              .Fn<&ct::Holder::Sum>()
              .Field<&ct::Holder::numbers>()
              .Field<&ct::Holder::names>()
              .Field<&ct::Holder::words>()
              .Field<&ct::Holder::ratios>()
              .End();
          r.EndModule();
          r.BeginModule("HostStd");
          r.DelegateConstructor<host::lua::Predicate<int32_t>>("Predicate_int32");
          r.DelegateConstructor<host::lua::Comparison<int32_t>>("Comparison_int32");
          r.BeginModule("Collections");
          r.BeginModule("Generic");
          host::lua::RegisterList<Ints>(r, "List_int32");
          host::lua::RegisterList<Words>(r, "List_string");
          host::lua::RegisterMap<Names>(r, "Map_int32_string");
          r.EndModule();
          r.EndModule();
          r.EndModule();
        },
        nullptr);
    // The counts, sums and positions expected by the tests start from these values.
    holder->numbers = {1, 2, 3};
    holder->names = {{1, "one"}, {2, "two"}};
    // The handle shares ownership of the holder, so the object has two owners from here: the
    // member below and the script's h.
    host::lua::Push(L(), holder);
    lua_setglobal(L(), "h");
  }
  // Member initializers run before the constructor body, so the holder already exists when the
  // body fills it.
  std::shared_ptr<ct::Holder> holder = std::make_shared<ct::Holder>();
};

// The list is a member of the holder, so a list handle that did not keep its owner alive would
// refer to freed memory as soon as the other owners were gone.
TEST_F(Containers, AListReturnedByReferenceKeepsItsHolderAlive) {
  std::weak_ptr<ct::Holder> weak = holder;
  Run(C{"take the list and drop the holder", "kept = h:Numbers() h = nil", {}});
  // Drops the last C++ owner. With h already nil, only the list handle in kept can hold the object
  // through the collections that follow.
  holder.reset();
  lua_gc(L(), LUA_GCCOLLECT, 0);
  lua_gc(L(), LUA_GCCOLLECT, 0);
  ASSERT_FALSE(weak.expired());
  // Adding 4 to {1, 2, 3} makes it the fourth element. The check through weak then shows that the
  // holder's own vector grew and not a copy.
  Run(C{"the list is still the holder's", "kept:Add(4) return kept.Count, kept[4]", {"4", "4"}});
  EXPECT_EQ(weak.lock()->numbers.size(), 4u);
  // Once the list handle goes, nothing else owns the holder, so the object must be released with
  // it.
  Run(C{"let the list go", "kept = nil", {}});
  lua_gc(L(), LUA_GCCOLLECT, 0);
  lua_gc(L(), LUA_GCCOLLECT, 0);
  EXPECT_TRUE(weak.expired());
}

// The cases build on one another: each starts from the list its predecessor left, so their order
// and their expected values belong together.
TEST_F(Containers, ListIsLiveBothWays) {
  // The loop reads 1, 2 and 3 for a sum of 6 and writes back 10, 20 and 30. Add puts 7 at the end
  // and Insert puts 5 in front, which gives 5, 10, 20, 30, 7.
  Run({
      C{"read",
        "local l = h.numbers return l.Count, l[1], l[3], l:get_Item(2)",
        {"3", "1", "3", "2"}},
      C{"iterate and change",
        R"(
        local l = h.numbers
        local s = 0
        for i, v in l:ipairs() do s = s + v; l[i] = v * 10 end
        l:Add(7) l:Insert(1, 5)
        return s, l.Count)",
        {"6", "5"}},
  });
  EXPECT_EQ(holder->numbers, (Ints{5, 10, 20, 30, 7}));
  // Grows the vector behind the script's back; the next case must find 99 at index 6 without
  // fetching anything special.
  holder->numbers.push_back(99);
  // Starting from 5, 10, 20, 30, 7, 99, Remove(5) and RemoveAt(1) leave 20, 30, 7, 99, and Reverse
  // gives 99, 7, 30, 20. Find therefore meets 99 first and 20 sits at index 4. Sorting gives 7,
  // 20, 30, 99, and RemoveAll takes out the last two, so the sum is 7 + 20 = 27.
  Run({
      C{"C++ changes are seen",
        "return h.numbers.Count, h.numbers[6], h:Numbers()[6]",
        {"6", "99", "99"}},
      C{"one handle per list",
        "return h.numbers == h.numbers, rawequal(h.numbers, h:Numbers())",
        {"true", "true"}},
      C{"a value result is a copy",
        "local c = h:Copy() c:Clear() return c.Count, h.numbers.Count",
        {"0", "6"}},
      C{"contains, index, remove",
        "local l = h.numbers return l:Contains(7), l:IndexOf(7), l:IndexOf(8), l:Remove(5), "
        "l:Remove(5), l:Contains(5)",
        {"true", "5", "0", "true", "false", "false"}},
      C{"remove at and reverse",
        "local l = h.numbers l:RemoveAt(1) l:Reverse() return l[1], l.Count",
        {"99", "4"}},
      C{"find with a plain function",
        "return h.numbers:Find(function(x) return x > 20 end), h.numbers:FindIndex(function(x) "
        "return x == 20 end), h.numbers:Exists(function(x) return x < 0 end)",
        {"99", "4", "false"}},
      C{"sort with a comparison delegate",
        "h.numbers:Sort(HostStd.Comparison_int32(function(a, b) return a - b end)) return "
        "h.numbers[1], h.numbers[4]",
        {"7", "99"}},
      C{"remove all",
        "return h.numbers:RemoveAll(function(x) return x >= 30 end), h.numbers.Count",
        {"2", "2"}},
      C{"a list where a list is taken", "return h:Sum(h.numbers)", {"27"}},
  });
  EXPECT_EQ(holder->numbers, (Ints{7, 20}));
}

// A write must be checked in full before the list changes. The table {1, 'x'} fails only at its
// second element, and the predicate fails only at 3 after accepting 1 and 2, yet neither may leave
// a partial change. Argument numbers count the list as #1. Insert allows one position more than a
// read, 1..4 for three elements, because it may append.
TEST_F(Containers, WrongElementTypeLeavesTheListAsItWas) {
  Run({
      C{"add",
        "h.numbers:Add({})",
        {},
        "bad argument #2 to 'HostStd.Collections.Generic.List_int32.Add' (number expected, got "
        "table)"},
      C{"index write",
        "h.numbers[1] = 'x'",
        {},
        "bad argument #3 to 'HostStd.Collections.Generic.List_int32.Item' (number expected, got "
        "string)"},
      C{"insert",
        "h.numbers:Insert(1, true)",
        {},
        "bad argument #3 to 'HostStd.Collections.Generic.List_int32.Insert' (number expected, got "
        "boolean)"},
      C{"out of range", "return h.numbers[4]", {}, "list index 4 out of range (1..3)"},
      C{"insert past the end", "h.numbers:Insert(5, 1)", {}, "list index 5 out of range (1..4)"},
      C{"field assignment",
        "h.numbers = {1, 'x'}",
        {},
        "bad argument #2 to 'CT.Holder.numbers' (number at element 2 expected, got string)"},
      C{"a failing predicate",
        "h.numbers:RemoveAll(function(x) if x == 3 then error('boom') end return true end)",
        {},
        "case:1: boom"},
      C{"nil receiver",
        "h.numbers.Add(nil, 1)",
        {},
        "attempt to call HostStd.Collections.Generic.List_int32.Add on a nil object"},
  });
  EXPECT_EQ(holder->numbers, (Ints{1, 2, 3}));
}

// Cases run on the same map in turn. Reading or re-adding has strict rules: a missing key and a
// duplicate Add raise, whereas an index write creates the entry. TryGetValue takes nil in the
// place of its output and returns the flag followed by the value. Removing each visited key must
// not disturb the walk, which still yields 2, 3 and 4 in key order.
TEST_F(Containers, MapGetSetRemoveContains) {
  Run({
      C{"read",
        "local m = h.names return m.Count, m[1], m:get_Item(2), m:ContainsKey(3), "
        "m:ContainsValue('two')",
        {"2", "one", "two", "false", "true"}},
      C{"write", "local m = h.names m[3] = 'three' m:Add(4, 'four') return m.Count", {"4"}},
      C{"try get", "return h.names:TryGetValue(3, nil)", {"true", "three"}},
      C{"try get missing", "return h.names:TryGetValue(9, nil)", {"false", "nil"}},
      C{"remove", "return h.names:Remove(1), h.names:Remove(1)", {"true", "false"}},
      C{"iterate while removing",
        R"(
        local seen = {}
        for k, v in h.names:pairs() do seen[#seen + 1] = k .. '=' .. v; h.names:Remove(k) end
        h.names[10] = 'ten'
        return table.concat(seen, ','), h.names.Count)",
        {"2=two,3=three,4=four", "1"}},
      C{"missing key", "return h.names[11]", {}, "the key is not in the map"},
      C{"duplicate add",
        "h.names:Add(10, 'x')",
        {},
        "an element with the same key is already in the map"},
      C{"wrong value type",
        "h.names[12] = {}",
        {},
        "bad argument #3 to 'HostStd.Collections.Generic.Map_int32_string.Item' (string expected, "
        "got table)"},
      C{"wrong key type",
        "h.names:set_Item({}, 'x')",
        {},
        "bad argument #2 to 'HostStd.Collections.Generic.Map_int32_string.set_Item' (number "
        "expected, got table)"},
  });
  // Only the entry written after the loop remains; the failed writes for key 12 and for the table
  // key must have added nothing.
  EXPECT_EQ(holder->names, (Names{{10, "ten"}}));
}

// A number added to a list of strings is stored as text, so Add(3) reads back as 3. Assigning a
// table to h.words fills the holder's vector, and the Add that follows works on that vector, not
// on the assigned table.
TEST_F(Containers, NewContainersAndNames) {
  Run({
      C{"new list",
        "local l = HostStd.Collections.Generic.List_string.New() l:Add('a') l:Add(3) return "
        "l.Count, l[2], tostring(l)",
        {"2", "3", "HostStd.Collections.Generic.List_string"}},
      C{"list of text field",
        "h.words = {'x', 'y'} h.words:Add('z') return h.words:ToTable()[3]",
        {"z"}},
  });
  EXPECT_EQ(holder->words, (Words{"x", "y", "z"}));
}

// The order matters: the first case sees no List_float64, and reading h.ratios in the second is
// what declares it. 0.5 and 0.25 are exact in binary, so their sum compares exactly with 0.75.
TEST_F(Containers, AnInstantiationTheRegistryDidNotDeclareGetsItsClassOnFirstPush) {
  Run({
      C{"before", "return HostStd.Collections.Generic.List_float64", {"nil"}},
      C{"pushed",
        "h.ratios:Add(0.5) h.ratios:Add(0.25) return h.ratios[1] + h.ratios[2], "
        "type(HostStd.Collections.Generic.List_float64)",
        {"0.75", "table"}},
  });
  EXPECT_EQ(holder->ratios, (std::vector<double>{0.5, 0.25}));
}

// The handle l is taken before 1000 elements are added, so its reads must follow the vector if
// growth moves its storage. With 3 elements at the start, the last one is at 1003 and holds 1000.
// The final case calls the integer list's reader on a list of strings, which must be refused by
// class before any element is read.
TEST_F(Containers, ListsOfNumbersReadFastAndStillCheck) {
  Run({
      C{"sum",
        "local l = h.numbers local s = 0 for i = 1, l.Count do s = s + l[i] end return s",
        {"6"}},
      C{"after growth",
        "local l = h.numbers for i = 1, 1000 do l:Add(i) end return l[1003], l.Count",
        {"1000", "1003"}},
      C{"fraction", "return h.numbers[1.5]", {}, "list index 1.5 out of range (1..1003)"},
      C{"past the end", "return h.numbers[1004]", {}, "list index 1004 out of range (1..1003)"},
      C{"zero", "return h.numbers[0]", {}, "list index 0 out of range (1..1003)"},
      C{"another handle through the same reader",
        "local read = getmetatable(h.numbers).__index return read(h.words, 1)",
        {},
        "bad argument #1 to 'HostStd.Collections.Generic.List_int32.Item' "
        "(HostStd.Collections.Generic.List_int32 expected, got "
        "HostStd.Collections.Generic.List_string)"},
  });
}

}  // namespace
}  // namespace tl
