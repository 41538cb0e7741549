// A bound script state beside one scene object, with helpers that hand objects to scripts.
#pragma once

#include <memory>

#include "bindings/engine/UiEngineTypes.h"
#include "host/lua/ArgObjects.h"
#include "host/object/GameObject.h"
#include "tests/support/BoundLua.h"

namespace kvltest {

class EngineUiTest : public BoundLua<> {
 protected:
  EngineUiTest() : m_go(host::GameObject::Create("Window")) {}
  ~EngineUiTest() override { host::Object::DestroyImmediate(m_go); }

  template <class T>
  void Global(const char* name, const std::shared_ptr<T>& v) {
    host::lua::Arg<std::shared_ptr<T>>::Push(L(), v);
    lua_setglobal(L(), name);
  }
  // A component on a child of the window, handed to scripts under `name`.
  template <class T>
  std::shared_ptr<T> Add(const char* name) {
    auto child = host::GameObject::Create(name);
    child->GetTransform()->SetParent(m_go->GetTransform());
    auto c = child->AddComponent<T>();
    Global(name, c);
    return c;
  }

  std::shared_ptr<host::GameObject> m_go;
};

}  // namespace kvltest
