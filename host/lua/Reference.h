// Script values held from C++ (functions, tables, any value) that know whether their state lives.
#pragma once

#include <lua.hpp>

#include <cstdint>
#include <memory>

#include "host/lua/StateData.h"

namespace host::lua {

// A shared handle on one registry reference. Copies share the slot; the last copy releases it.
// After the state is disposed, pushing fails with a script error and releasing does nothing.
class Reference {
 public:
  Reference() = default;
  Reference(const Reference&) = default;
  Reference& operator=(const Reference&) = default;
  // A moved-from reference is empty: it must not keep the slot it no longer holds.
  Reference(Reference&& o) noexcept
      : m_cell(std::move(o.m_cell)), m_token(o.m_token), m_slot(o.m_slot) {
    o.Clear();
  }
  Reference& operator=(Reference&& o) noexcept {
    if (this != &o) {
      m_cell = std::move(o.m_cell);
      m_token = o.m_token;
      m_slot = o.m_slot;
      o.Clear();
    }
    return *this;
  }

  // The value at idx; nil (or no value) gives a null reference.
  static Reference FromStack(lua_State* L, int idx);

  bool IsNull() const { return !m_cell; }
  bool IsAlive() const;
  const void* Identity() const;  // the value's address, for bridge reuse and equality
  uint64_t Generation() const;
  int LuaType() const;

  // Pushes the value onto L (nil for a null reference); throws ScriptError when its state is
  // gone or L belongs to another state.
  void Push(lua_State* L) const;

  // The main thread of the owning state; throws ScriptError when the state is gone.
  lua_State* MainThread() const { return LiveToken().L; }
  // The owning state's token; throws ScriptError when the state is gone.
  const StateToken& LiveToken() const {
    if (!m_token->alive) [[unlikely]]
      ThrowDisposed();
    return *m_token;
  }

  // For callers that have just had MainThread() succeed: the owning state's data and the
  // registry slot, with no second liveness check.
  StateData& OwnerData() const { return *m_token->data; }
  int Slot() const { return m_slot; }

  void Release() {
    m_cell.reset();
    Clear();
  }

  bool operator==(const Reference& o) const {
    return m_cell == o.m_cell ||
           (m_cell && o.m_cell && Identity() == o.Identity() && Generation() == o.Generation());
  }

 private:
  struct Cell {
    std::shared_ptr<StateToken> token;
    int ref = LUA_NOREF;
    const void* identity = nullptr;
    int type = LUA_TNIL;
    Cell() = default;
    Cell(const Cell&) = delete;
    Cell& operator=(const Cell&) = delete;
    ~Cell();
  };
  [[noreturn]] static void ThrowDisposed();
  void Clear() {
    m_token = &kNoState;
    m_slot = LUA_NOREF;
  }
  // Never alive: an empty reference fails the same single test as one whose state closed.
  static constexpr StateToken kNoState{};
  std::shared_ptr<Cell> m_cell;
  // The cell's token and slot, copied beside the cell so that a call reads them without
  // going through it; valid while m_cell is held.
  const StateToken* m_token = &kNoState;
  int m_slot = LUA_NOREF;
};

class Function : public Reference {
 public:
  Function() = default;
  // A function or nil at idx (anything else is the caller's mistake and gives a null function).
  static Function FromStack(lua_State* L, int idx);

 private:
  explicit Function(Reference r) : Reference(std::move(r)) {}
};

class Table : public Reference {
 public:
  Table() = default;
  static Table FromStack(lua_State* L, int idx);

 private:
  explicit Table(Reference r) : Reference(std::move(r)) {}
};

}  // namespace host::lua
