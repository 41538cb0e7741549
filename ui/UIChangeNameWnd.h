// Form windows of mail, name change, personal settings and hero dismantling: input, slider
// and dropdown forwarders, the name window's move and fade-in, and the dropdown click.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/lua/Reference.h"
#include "host/object/ScriptComponent.h"
#include "host/ui/Dropdown.h"
#include "host/ui/EventHandlers.h"
#include "host/ui/InputField.h"
#include "host/ui/Slider.h"

class UIMailEditorWnd : public host::ScriptComponent {
  HOST_CLASS(UIMailEditorWnd, host::ScriptComponent, "UIMailEditorWnd")

 public:
  void InitData(const std::shared_ptr<host::InputField>& input);
};

class UIPersonalSettingWnd : public host::ScriptComponent {
  HOST_CLASS(UIPersonalSettingWnd, host::ScriptComponent, "UIPersonalSettingWnd")

 public:
  void InitData(const std::shared_ptr<host::InputField>& input);
};

class UIChangeNameWnd : public host::ScriptComponent {
  HOST_CLASS(UIChangeNameWnd, host::ScriptComponent, "UIChangeNameWnd")

 public:
  void InitData(const std::shared_ptr<host::InputField>& input);
  void Move(const std::shared_ptr<host::Transform>& obj, std::shared_ptr<host::GameObject> obj2);
  // The fade-in of the create panel, unstarted: the caller runs it on this window.
  host::Routine ShowCreate();

 private:
  std::shared_ptr<host::GameObject> createObj;
};

class UISliderBack : public host::ScriptComponent {
  HOST_CLASS(UISliderBack, host::ScriptComponent, "UISliderBack")

 public:
  std::shared_ptr<host::Slider> mSlider;
  std::string MainLua;
  std::string MainCall;
  void OnMoveType();
};

class UIDismantlingWnd : public host::ScriptComponent {
  HOST_CLASS(UIDismantlingWnd, host::ScriptComponent, "UIDismantlingWnd")

 public:
  void InitDrop(const std::shared_ptr<host::GameObject>& obj, int index);
  void SetDropdown(const std::shared_ptr<host::GameObject>& obj, int index, const std::string& str);
  // An empty list appends nothing and keeps the caption; the listener is still added.
  void SetDropDownList(const std::shared_ptr<host::GameObject>& obj, int index,
                       const std::vector<std::string>& strList);
  void SetDropdownValue(const std::shared_ptr<host::GameObject>& obj, int value);
  void Choose(int index);
  std::shared_ptr<host::Dropdown> DropdownAt(int index) const;

 private:
  void ListenChoose(const std::shared_ptr<host::Dropdown>& dd);
  std::map<int, std::shared_ptr<host::Dropdown>> mDropdown;
};

// Opens the dropdown on its object and then calls the dismantling window's click function.
class DropdownClick : public host::ScriptComponent, public host::IPointerClickHandler {
  HOST_CLASS(DropdownClick, host::ScriptComponent, "DropdownClick")

 public:
  void OnPointerClick(const host::PointerEventDataPtr& e) override;
  bool HasScriptFunction() const { return m_fn.IsAlive(); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  host::lua::Function m_fn;
};
