// Protocol-buffer wire bytes to Lua tables, by the field tables of a PbSchema.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/luamod/PbSchema.h"
#include "host/luamod/PbWire.h"

struct lua_State;

namespace host::luamod {

// Marks the metatable that holds a decoded message's defaults: encode reads past it.
inline constexpr const char* kPbDefaultsMark = "__pbdefaults";

class PbDecoder {
 public:
  // Nesting deeper than this (messages and groups, known or skipped) is refused.
  static constexpr int kMaxDepth = 100;

  PbDecoder(lua_State* L, PbSchema& schema) : m_L(L), m_schema(schema) {}

  // Pushes the table decoded from data as msg. Throws PbError on bad bytes; every length
  // is checked against the input before it is used.
  void Decode(const PbMessage& msg, const char* data, size_t size);

 private:
  void PushNew(const PbMessage& msg);  // a table holding the defaults
  void PushDefault(const PbField& f);
  void Fill(const PbMessage& msg, int table, PbReader& r, int depth, uint32_t endGroup);
  void PushValue(const PbMessage& owner, const PbField& f, PbReader& r, int depth);
  void MergeInto(const PbField& f, int target, PbReader& r, int depth);
  void AppendPacked(const PbMessage& owner, const PbField& f, int array, PbReader& r, int depth);
  void AddMapEntry(const PbMessage& owner, const PbField& f, int map, PbReader& r, int depth);
  void Skip(const PbMessage& owner, PbReader& r, uint32_t wire, uint32_t number, int depth);
  [[noreturn]] void Fail(const PbMessage& msg, const char* what);

  lua_State* m_L;
  PbSchema& m_schema;
};

}  // namespace host::luamod
