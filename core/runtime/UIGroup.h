// A window group of the UI component: its name, depth, the object its windows sit under and
// its windows in opening order. Scripts hold groups and hand them back; they cannot make one.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/object/GameObject.h"

namespace HostQuarnFramework::Runtime {

class UIForm;

class UIGroup {
 public:
  UIGroup(std::string name, int depth, std::shared_ptr<host::GameObject> root)
      : m_name(std::move(name)), m_depth(depth), m_root(std::move(root)) {}

  const std::string& Name() const { return m_name; }
  int Depth() const { return m_depth; }
  const std::shared_ptr<host::GameObject>& Root() const { return m_root; }
  int UIFormCount() const { return static_cast<int>(forms.size()); }
  // The window on top; null in an empty group.
  std::shared_ptr<UIForm> CurrentUIForm() const { return forms.empty() ? nullptr : forms.back(); }

  // Oldest first; the UI component keeps this order.
  std::vector<std::shared_ptr<UIForm>> forms;

 private:
  std::string m_name;
  int m_depth;
  std::shared_ptr<host::GameObject> m_root;
};

}  // namespace HostQuarnFramework::Runtime
