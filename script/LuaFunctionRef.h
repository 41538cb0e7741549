// A reference to a script function that knows whether its script state is still open.
#pragma once

#include <memory>

struct lua_State;

namespace HostQuarnFramework::Runtime {

// Shared by a script state and the references into it; closing the state marks it dead.
struct LuaStateToken {
  lua_State* state = nullptr;
  bool alive = true;
};

class LuaFunctionRef {
 public:
  LuaFunctionRef() = default;
  LuaFunctionRef(std::shared_ptr<LuaStateToken> token, int ref)
      : m_token(std::move(token)), m_ref(ref) {}

  // False once the state it came from has been closed, or when empty.
  bool IsValid() const {
    auto token = m_token.lock();
    return token && token->alive && m_ref > 0;
  }
  // Pushes the function onto its state's stack; false (nothing pushed) when not valid.
  bool Push() const;
  lua_State* State() const;
  void Reset() {
    m_token.reset();
    m_ref = 0;
  }

 private:
  std::weak_ptr<LuaStateToken> m_token;
  int m_ref = 0;
};

}  // namespace HostQuarnFramework::Runtime
