// Form windows of the league pages: dropdown helpers, input and slider forwarders, the
// member page's flash and grouping tick.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "host/object/ScriptComponent.h"
#include "host/ui/Dropdown.h"
#include "host/ui/InputField.h"
#include "host/ui/Slider.h"

// The dropdown operations the league pages share.
class UILeagueDropdowns : public host::ScriptComponent {
 public:
  void initDrop(const std::shared_ptr<host::GameObject>& obj, int index);
  void SetDropdown(const std::shared_ptr<host::GameObject>& obj, int index, const std::string& str);
  void SetDropdownValue(const std::shared_ptr<host::GameObject>& obj, int value);
  std::shared_ptr<host::Dropdown> DropdownAt(int index) const;

 protected:
  std::map<int, std::shared_ptr<host::Dropdown>> mDropdown;
};

class UILeagueFoundStateWnd : public UILeagueDropdowns {
  HOST_CLASS(UILeagueFoundStateWnd, host::ScriptComponent, "UILeagueFoundStateWnd")

 public:
  void InitInputFieldData(const std::shared_ptr<host::InputField>& input);
};

class UILeagueMainWnd : public host::ScriptComponent {
  HOST_CLASS(UILeagueMainWnd, host::ScriptComponent, "UILeagueMainWnd")

 public:
  void InitDonate(const std::shared_ptr<host::Slider>& slider);
  void InitInputFieldData(const std::shared_ptr<host::InputField>& input);
};

class UILeagueMemberWnd : public UILeagueDropdowns {
  HOST_CLASS(UILeagueMemberWnd, host::ScriptComponent, "UILeagueMemberWnd")

 public:
  UILeagueMemberWnd();
  void Choose1();
  void Choose2();
  // A 2 s flash of obj's image, ending visible; count does not change it.
  void Playflashing(const std::shared_ptr<host::GameObject>& obj, int count);
  void InitInputFieldData1(const std::shared_ptr<host::InputField>& input);
  // Starts the 0.1 s grouping tick unless it runs already.
  void InitSecondRun();

 private:
  void Choose(const char* func);
};

// Adds a value-changed listener to input that calls module.UpdateInputField.
void ForwardInputChanges(const std::shared_ptr<host::InputField>& input, const char* module);
