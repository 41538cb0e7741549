// A UI text shown by localisation key, following language switches, with a numeric roll-up.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/object/Routine.h"
#include "host/object/ScriptComponent.h"
#include "host/ui/Text.h"

namespace KVL::Proxy {

class LocalizationText : public host::Text {
  HOST_CLASS(LocalizationText, host::Text, "LocalizationText")

 public:
  std::string m_languagekey;
  bool modifybl = false;  // set once code has set the text; the key no longer drives it
  bool texteff = false;   // roll numbers up when the text is set
  std::string nextstr;

  const std::string& loncalekey() const { return m_languagekey; }
  // Only stores the key; the next language switch shows it.
  void set_loncalekey(const std::string& key) { m_languagekey = key; }
  const std::string& GetText() const { return text; }
  // Throws std::invalid_argument when a roll-up target is not a decimal integer.
  void SetText(const std::string& value);

  static void DeclareFields(host::FieldBuilder<LocalizationText>& f);

  void Awake() override;
  void OnDestroy() override;
  void Reread();

  // The value of a shown text for the roll-up: 0 when it is not a decimal integer.
  static bool ParseInt(const std::string& text, int64_t& out);

 private:
  int m_token = 0;
};

// Drives the roll-ups of the text on its object (a text component cannot own routines).
class LocalizationRollUp : public host::ScriptComponent {
  HOST_CLASS(LocalizationRollUp, host::ScriptComponent, "KVL.LocalizationRollUp")

 public:
  static constexpr float kInterval = 0.03f;
  static host::Routine Run(std::weak_ptr<LocalizationText> text, int64_t shown, int64_t target,
                           int64_t step);
};

}  // namespace KVL::Proxy
