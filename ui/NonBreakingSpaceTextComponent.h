// Keeps a text from breaking lines at spaces (they become no-break spaces) and moves a
// bracketed token that a line break would split onto a line of its own.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "host/object/ScriptComponent.h"
#include "host/ui/Text.h"

class NonBreakingSpaceTextComponent : public host::ScriptComponent {
  HOST_CLASS(NonBreakingSpaceTextComponent, host::ScriptComponent, "NonBreakingSpaceTextComponent")

 public:
  static constexpr const char* kNoBreakSpace = "\u00A0";

  std::string logoStr;
  std::string addStr;
  std::string lastLogoStr;

  const std::string& InitText() const { return initText; }

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnTextChanged();
  void TokenStep();

  std::shared_ptr<host::Text> text;
  host::Text::DirtyCallbackId m_callback = 0;
  std::map<std::string, std::string> TextDic;
  std::map<int, int> setIndexs;
  std::string initText;
  // Set while this component changes the text: the notices its own changes raise are not
  // handled again, so a change never recurses.
  bool m_busy = false;
};
