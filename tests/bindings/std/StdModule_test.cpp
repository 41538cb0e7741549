// The standard-library module as scripts reach it after the registry's pass: collection control,
// the hash table, the generic containers by their generated names and their delegate types.
#include <memory>
#include <vector>

#include "bindings/std/StdScriptTypes.h"
#include "host/lua/ArgObjects.h"
#include "host/render/Material.h"
#include "tests/support/BoundLua.h"

namespace {

// Adds nothing to the Lua fixture; the tests need only the bound state and its helpers Results,
// Errors, Error, Eval and Run.
class StdModuleTest : public kvltest::BoundLua<> {};

TEST_F(StdModuleTest, CollectionControlAndEventArgs) {
  Results({
      {"HostStd.GC.Collect() return HostStd.GC.MaxGeneration", "0"},
      {"return int64.tonumber(HostStd.GC.GetTotalMemory(true)) > 0", "true"},
      {"return tostring(HostStd.GCCollectionMode.Forced)", "Forced"},
      {"return tostring(HostStd.EventArgs.New())", "HostStd.EventArgs"},
  });
}

TEST_F(StdModuleTest, GeneratedContainerClassesAreDeclaredInOrder) {
  // A generated name joins the container kind and its type arguments with underscores, and dots in
  // a type name become underscores too: a list of HostEngine.GameObject is
  // List_HostEngine_GameObject. Nested containers follow the same pattern, as in
  // Map_int32_List_battle_report_change.
  const char* names[] = {
      "List_battle_report_change",
      "Map_long_InterCmdCtrl_BattleAllReportData",
      "Pair_int32_List_battle_report_change",
      "Map_int32_List_battle_report_change",
      "Map_int32_boolean",
      "List_int32",
      "Map_string_HostEngine_GameObject",
      "List_HostEngine_Object",
      "List_WorldMap_HexCell_GridInfo",
      "List_HostEngine_GameObject",
      "List_string",
      "Map_int32_string",
      "List_HostStd_Collections_Hashtable",
      "Map_int32_InterCmdCtrl_BattleChange",
      "Map_int32_float32",
      "List_HostEngine_Vector2Int",
      "List_HostEngine_Material",
      "List_HostEngine_RaycastHit",
  };
  // A class that is absent would not give "table". The expectation does not stop the loop, and the
  // streamed name tells which class failed.
  for (const char* n : names)
    EXPECT_EQ(Eval(std::string("return type(HostStd.Collections.Generic.") + n + ")"), "table")
        << n;
}

TEST_F(StdModuleTest, ContainersWithDelegatesFromTheirConstructors) {
  // In the first row the loop adds 5, 4, 3, 2, 1, the sort makes it 1 to 5, and RemoveAll takes
  // out 1, 3 and 5 and returns 3, leaving "2 4" for ForEach. In the second, the table given to the
  // delegate's constructor arrives as the function's first argument, so s.n becomes 2 + 5 = 7. A
  // delegate made from nil is accepted by ForEach and leaves the one-element list unchanged.
  Results({
      {"local l = HostStd.Collections.Generic.List_int32.New() "
       "for i = 1, 5 do l:Add(6 - i) end "
       "l:Sort(HostStd.Comparison_int32(function(a, b) return a - b end)) "
       "local odd = l:RemoveAll(HostStd.Predicate_int32(function(x) return x % 2 == 1 end)) "
       "local seen = {} l:ForEach(HostStd.Action_int32(function(x) seen[#seen + 1] = x end)) "
       "return odd, table.concat(seen, ' ')",
       "3,2 4"},
      {"local self = {n = 0} local f = HostStd.Action_int32(function(s, x) s.n = s.n + x end, "
       "self) "
       "local l = HostStd.Collections.Generic.List_int32.New() l:Add(2) l:Add(5) l:ForEach(f) "
       "return self.n",
       "7"},
      {"local l = HostStd.Collections.Generic.List_string.New() l:Add('b') l:Add('a') "
       "l:Sort(HostStd.Comparison_string(function(a, b) return a < b and -1 or 1 end)) "
       "return l[1], l:Find(HostStd.Predicate_string(function(s) return s == 'b' end))",
       "a,b"},
      {"local l = HostStd.Collections.Generic.List_int32.New() l:Add(1) "
       "l:ForEach(HostStd.Action_int32(nil)) return l.Count",
       "1"},
      {"local m = HostStd.Collections.Generic.Map_int32_boolean.New() m[3] = true "
       "return m[3], m:ContainsKey(4)",
       "true,false"},
  });
  // Delegate types are told apart by their element type: a string comparison is refused by an
  // integer list even though the list is empty and the function would never run.
  Errors({
      {"HostStd.Collections.Generic.List_int32.New():Sort(HostStd.Comparison_string(function() "
       "return 0 end))",
       "bad argument #2 to 'HostStd.Collections.Generic.List_int32.Sort' "
       "(HostStd.Comparison_int32 expected, got HostStd.Comparison_string)"},
  });
}

TEST_F(StdModuleTest, HashTableKeysValuesAndIteration) {
  // String and number keys live side by side, and pairs visits them in the order they were added:
  // a, 2, c. Items can be reached by index or by get_Item and set_Item. After Remove the key reads
  // as nil and raises no error.
  Results({
      {"local t = HostStd.Collections.Hashtable.New() t:set_Item('a', 1) t[2] = 'two' "
       "t:Add('c', true) "
       "local seen = {} for k, v in t:pairs() do seen[#seen + 1] = tostring(k) .. '=' .. "
       "tostring(v) end "
       "return t.Count, t:get_Item('a'), t[2], t:ContainsKey('c'), table.concat(seen, ',')",
       "3,1,two,true,a=1,2=two,c=true"},
      {"local t = HostStd.Collections.Hashtable.New() t[1] = 'x' t:Remove(1) "
       "return t.Count, t[1]",
       "0,nil"},
  });
  // Add raises an error on a key that is already present instead of replacing its value. A Lua
  // table cannot be a key; the message lists the kinds that can.
  Errors({
      {"local t = HostStd.Collections.Hashtable.New() t:Add('a', 1) t:Add('a', 2)",
       "an element with the same key is already in the hash table"},
      {"HostStd.Collections.Hashtable.New():set_Item({}, 1)",
       "bad argument #2 to 'HostStd.Collections.Hashtable.set_Item' (key (number, string, "
       "boolean or object) expected, got table)"},
  });
}

TEST_F(StdModuleTest, HashTableTextForm) {
  auto t = std::make_shared<HostStd::Collections::Hashtable>();
  // The shared pointer itself is pushed, so what the script sets below is what t->ToJson() reads
  // afterwards.
  host::lua::Push(L(), t);
  lua_setglobal(L(), "t");
  Run("t:set_Item('item', 'gold') t:set_Item('count', 3) t:set_Item('price', 1.5) "
      "t:set_Item('ok', true) local inner = HostStd.Collections.Hashtable.New() "
      "inner:set_Item('id', 7) t:set_Item('extra', inner) t:set_Item('fn', print)");
  // Keys come out in the order they were set, 3 stays an integer while 1.5 keeps its fraction, and
  // the inner hash table becomes a nested object. The function stored under 'fn' has no entry in
  // the output.
  EXPECT_EQ(t->ToJson().dump(),
            R"({"item":"gold","count":3,"price":1.5,"ok":true,"extra":{"id":7}})");
}

TEST_F(StdModuleTest, ContainersOverEngineValuesWithTheirDelegates) {
  // In the first row sorting by x gives (1, 2), (3, 1): l[1].x is 1, the y values sum to 3, and
  // Find returns (3, 1), whose y is 1. Contains is given a newly built vector and still finds it,
  // so vectors compare by value. The 2.5 in the float map is exact in binary, so ContainsValue can
  // match it without rounding trouble.
  Results({
      {"local G = HostStd.Collections.Generic local l = G.List_HostEngine_Vector2Int.New() "
       "l:Add(HostEngine.Vector2Int.New(3, 1)) l:Add(HostEngine.Vector2Int.New(1, 2)) "
       "l:Sort(HostStd.Comparison_HostEngine_Vector2Int(function(a, b) return a.x - b.x end)) "
       "local sum = 0 l:ForEach(HostStd.Action_HostEngine_Vector2Int(function(v) sum = sum + v.y "
       "end)) "
       "local big = l:Find(HostStd.Predicate_HostEngine_Vector2Int(function(v) return v.x > 2 "
       "end)) "
       "return l[1].x, sum, big.y, l:Contains(HostEngine.Vector2Int.New(3, 1))",
       "1,3,1,true"},
      {"local m = HostStd.Collections.Generic.Map_int32_float32.New() m[4] = 2.5 "
       "return m[4], m:ContainsValue(2.5), m.Count",
       "2.5,true,1"},
      {"local m = HostStd.Collections.Generic.Map_int32_InterCmdCtrl_BattleChange.New() "
       "m:Add(7, InterCmdCtrl.NewBattleChange(2, 5, nil)) return m[7].mSkill, m:ContainsKey(7)",
       "5,true"},
      {"local l = HostStd.Collections.Generic.List_HostEngine_RaycastHit.New() "
       "l:Add(HostEngine.RaycastHit.New()) "
       "return l.Count, l[1].distance, "
       "l:Exists(HostStd.Predicate_HostEngine_RaycastHit(function(h) return h.distance == 0 end))",
       "1,0,true"},
  });
  // For the map's Add the arguments count as map, key and value, which makes the wrong value
  // argument 3.
  Errors({
      {"HostStd.Collections.Generic.List_HostEngine_Vector2Int.New():Add(5)",
       "bad argument #2 to 'HostStd.Collections.Generic.List_HostEngine_Vector2Int.Add' "
       "(HostEngine.Vector2Int expected, got number)"},
      {"HostStd.Collections.Generic.Map_int32_float32.New():Add(1, 'x')",
       "bad argument #3 to 'HostStd.Collections.Generic.Map_int32_float32.Add' (number expected, "
       "got string)"},
  });
}

TEST_F(StdModuleTest, LiveMaterialListChangedByScriptIsTheCppList) {
  auto list = std::make_shared<HostStd::Types::MaterialList>();
  auto a = std::make_shared<host::Material>("stone");
  auto b = std::make_shared<host::Material>("glass");
  list->push_back(a);
  list->push_back(b);
  // Pushes the shared list, not a copy, so the script and the C++ checks below work on one
  // container.
  host::lua::Push(L(), list);
  lua_setglobal(L(), "mats");
  // ForEach runs before the removal and so sees both names. RemoveAll then drops "glass" and
  // returns 1, and adding mats[1] stores "stone" a second time, giving a count of 2. The
  // comparison returns 0 for any pair, and sorting with it must still finish and keep both
  // entries.
  Results({
      {"local names = {} "
       "mats:ForEach(HostStd.Action_HostEngine_Material(function(m) names[#names + 1] = m.name "
       "end)) "
       "local n = mats:RemoveAll(HostStd.Predicate_HostEngine_Material(function(m) "
       "return m.name == 'glass' end)) "
       "mats:Add(mats[1]) "
       "mats:Sort(HostStd.Comparison_HostEngine_Material(function(x, y) return 0 end)) "
       "return table.concat(names, ','), n, mats.Count",
       "stone,glass,1,2"},
  });
  // Guards the two index reads below. Both slots must hold the very pointer a, since the script
  // added the existing material back and did not make a new one.
  ASSERT_EQ(list->size(), 2u);
  EXPECT_EQ((*list)[0], a);
  EXPECT_EQ((*list)[1], a);
  EXPECT_EQ(Error("mats:Add(HostEngine.Vector2Int.New(1, 1))"),
            "bad argument #2 to 'HostStd.Collections.Generic.List_HostEngine_Material.Add' "
            "(HostEngine.Material expected, got HostEngine.Vector2Int)");
  EXPECT_EQ(list->size(), 2u) << "a refused write leaves the list as it was";
}

TEST_F(StdModuleTest, FrameworkEventArgumentsAreStandardEventArguments) {
  // A minimal concrete class: it overrides Id and Clear so that it can be instantiated, and its 9
  // is the number the script reads back.
  struct Args : QuarnFramework::Event::QuarnEventArgs {
    int Id() const override { return 9; }
    void Clear() override {}
  };
  // Pushed as a pointer to QuarnEventArgs, so the script sees it through that type, while the
  // virtual Id still answers from Args.
  host::lua::Arg<std::shared_ptr<QuarnFramework::Event::QuarnEventArgs>>::Push(
      L(), std::make_shared<Args>());
  lua_setglobal(L(), "e");
  // A member a script gives the standard base reaches the framework's arguments.
  Results(
      {{"function HostStd.EventArgs.Kind(self) return 'args ' .. self.Id end "
        "return e:Kind()",
        "args 9"}});
  // Checks the link in the type chain behind the lookup above: e has no Kind of its own and finds
  // it on HostStd.EventArgs through this base.
  EXPECT_EQ(host::lua::TypeOf<QuarnFramework::QuarnFrameworkEventArgs>().Base(),
            &host::lua::TypeOf<HostStd::EventArgs>());
}

}  // namespace
