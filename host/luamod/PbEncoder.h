// Lua tables to protocol-buffer wire bytes, by the field tables of a PbSchema.
#pragma once

#include <string>

#include "host/luamod/LuaInt64.h"
#include "host/luamod/PbSchema.h"
#include "host/luamod/PbWire.h"

struct lua_State;

namespace host::luamod {

class PbEncoder {
 public:
  // Tables nested deeper than this are refused (a table that holds itself would never end).
  static constexpr int kMaxDepth = 100;

  PbEncoder(lua_State* L, PbSchema& schema) : m_L(L), m_schema(schema) {}

  // Encodes the table at stack index `table` as msg. Throws PbError naming the field at
  // fault. Fields are read with ordinary indexing (metatables apply); other keys are ignored.
  std::string Encode(const PbMessage& msg, int table);

 private:
  void Message(const PbMessage& msg, int table, int depth);
  void Single(const PbField& f, int value, int depth, bool skipZero);
  void Repeated(const PbField& f, int value, int depth);
  void Map(const PbField& f, int value, int depth);
  // Writes a scalar (no tag); returns false without writing when skipZero and it is zero.
  bool Scalar(const PbField& f, int value, bool skipZero);
  WideInt Integer(const PbField& f, int value, WideInt lo, WideInt hi);
  WideInt EnumNumber(const PbField& f, int value);
  [[noreturn]] void Fail(const PbField& f, const std::string& what);

  lua_State* m_L;
  PbSchema& m_schema;
  PbWriter m_w;
};

}  // namespace host::luamod
