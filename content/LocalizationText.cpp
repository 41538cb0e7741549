// Localised UI text: key lookups on language switches and the numeric roll-up.
#include "content/LocalizationText.h"

#include <charconv>
#include <stdexcept>

#include "content/LocalizationManCompProxy.h"
#include "host/object/GameObject.h"
#include "host/object/TypeRegistry.h"

namespace KVL::Proxy {

// Shows a text by its key and looks it up again on language switches until code sets the text
// itself. Awake subscribes Reread and OnDestroy hands the token back; SetText sets modifybl, after
// which Reread changes nothing. With texteff on, a large enough rise is counted up across frames
// by a LocalizationRollUp on the same object, while falls and small rises appear at once.
bool LocalizationText::ParseInt(const std::string& s, int64_t& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

void LocalizationText::DeclareFields(host::FieldBuilder<LocalizationText>& f) {
  f.Field("m_languagekey", &LocalizationText::m_languagekey)
      .Field("modifybl", &LocalizationText::modifybl)
      .Field("texteff", &LocalizationText::texteff);
}

void LocalizationText::Awake() {
  // The subscription lives in a singleton, so a strong pointer there would keep this component
  // alive.
  auto weak = std::weak_ptr<LocalizationText>(
      std::static_pointer_cast<LocalizationText>(shared_from_this()));
  m_token = LocalizationManCompProxy::Instance().AddLocalizeDelegate([weak] {
    if (auto self = weak.lock()) self->Reread();
  });
  if (!modifybl) text = LocalizationManCompProxy::Instance().GetLanguageKeyToValue(m_languagekey);
}

void LocalizationText::OnDestroy() {
  if (m_token) LocalizationManCompProxy::Instance().RemoveLocalizeDelegate(m_token);
  m_token = 0;
}

void LocalizationText::Reread() {
  if (!modifybl) text = LocalizationManCompProxy::Instance().GetLanguageKeyToValue(m_languagekey);
}

void LocalizationText::SetText(const std::string& value) {
  modifybl = true;
  if (value.empty()) {
    text.clear();
    return;
  }
  if (value == text) return;
  if (!texteff) {
    text = value;
    return;
  }
  nextstr = value;
  if (text.empty()) {
    text = value;
    return;
  }
  int64_t target = 0;
  if (!ParseInt(nextstr, target))
    throw std::invalid_argument("roll-up target '" + nextstr + "' is not a decimal integer");
  int64_t shown = 0;
  // The reset matters: for "12a" ParseInt fails but has already stored 12.
  if (!ParseInt(text, shown)) shown = 0;
  // Saturating: the difference of two far-apart 64-bit values must not overflow.
  int64_t diff = 0;
  if (__builtin_sub_overflow(target, shown, &diff)) diff = target > shown ? INT64_MAX : INT64_MIN;
  // From 100 to 159 the step is 59 / 10 = 5. A rise below 10 gives 0 and a fall gives 0 or less,
  // so both skip the roll-up.
  int64_t step = diff / 10;
  if (step <= 0) {
    text = nextstr;
    return;
  }
  auto go = GetGameObject();
  auto driver = go ? go->GetComponent<LocalizationRollUp>() : nullptr;
  if (go && !driver) driver = go->AddComponent<LocalizationRollUp>();
  auto self = std::static_pointer_cast<LocalizationText>(shared_from_this());
  if (!driver || !driver->StartRoutine(LocalizationRollUp::Run(self, shown, target, step)))
    text = nextstr;  // nowhere to run across frames: show the value at once
}

// Parameters are taken by value because the routine outlives the call that starts it.
host::Routine LocalizationRollUp::Run(std::weak_ptr<LocalizationText> weak, int64_t shown,
                                      int64_t target, int64_t step) {
  int64_t remaining = 0;
  if (__builtin_sub_overflow(target, shown, &remaining)) remaining = INT64_MAX;
  for (;;) {
    auto t = weak.lock();
    if (!t) co_return;
    shown += step;
    remaining -= step;
    // The last step writes the target itself: 100 to 159 in fives reaches 155, then shows 159
    // instead of 160.
    t->text = remaining <= 0 ? std::to_string(target) : std::to_string(shown);
    if (remaining <= 0) co_return;
    // Released before the wait, so the suspended routine does not keep the text alive.
    t.reset();
    co_await host::WaitForSeconds(kInterval);
  }
}

}  // namespace KVL::Proxy
