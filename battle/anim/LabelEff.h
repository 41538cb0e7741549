// A number label that counts up to each new value in about ten steps.
#pragma once

#include <memory>
#include <string>

#include "host/object/ScriptComponent.h"
#include "host/ui/Text.h"

class LabelEff : public host::ScriptComponent {
  HOST_CLASS(LabelEff, host::ScriptComponent, "LabelEff")

 public:
  // The value last written.
  std::string nextstr;

  // The text shown now.
  std::string GetText() const;
  // Shows value: at once on an empty label, otherwise by counting from the number shown.
  void SetText(const std::string& value);

 protected:
  void Awake() override;

 private:
  host::Routine Count(long long from, long long to);
  void Show(const std::string& s);
  std::shared_ptr<host::Text> m_label;
  host::RoutineHandle m_count;
};
