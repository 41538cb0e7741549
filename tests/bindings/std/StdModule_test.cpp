// The standard-library module as scripts reach it after the registry's pass: collection control,
// the hash table, the generic containers by their generated names and their delegate types.
#include <memory>

#include "bindings/std/StdScriptTypes.h"
#include "tests/support/BoundLua.h"

namespace {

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
  };
  for (const char* n : names)
    EXPECT_EQ(Eval(std::string("return type(HostStd.Collections.Generic.") + n + ")"), "table")
        << n;
}

TEST_F(StdModuleTest, ContainersWithDelegatesFromTheirConstructors) {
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
  Errors({
      {"HostStd.Collections.Generic.List_int32.New():Sort(HostStd.Comparison_string(function() "
       "return 0 end))",
       "bad argument #2 to 'HostStd.Collections.Generic.List_int32.Sort' "
       "(HostStd.Comparison_int32 expected, got HostStd.Comparison_string)"},
  });
}

TEST_F(StdModuleTest, HashTableKeysValuesAndIteration) {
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
  host::lua::Push(L(), t);
  lua_setglobal(L(), "t");
  Run("t:set_Item('item', 'gold') t:set_Item('count', 3) t:set_Item('price', 1.5) "
      "t:set_Item('ok', true) local inner = HostStd.Collections.Hashtable.New() "
      "inner:set_Item('id', 7) t:set_Item('extra', inner) t:set_Item('fn', print)");
  EXPECT_EQ(t->ToJson().dump(),
            R"({"item":"gold","count":3,"price":1.5,"ok":true,"extra":{"id":7}})");
}

}  // namespace
