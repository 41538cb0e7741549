// The framework localization service.
#include "core/runtime/LocalizationComponent.h"

#include "core/UtilityText.h"
#include "core/runtime/BaseComponent.h"
#include "core/runtime/GameEntry.h"

namespace HostQuarnFramework::Runtime {

using QuarnFramework::Localization::Language;
using Lang = QuarnFramework::Localization::Language;

Language DefaultLocalizationHelper::FromSystemLanguage(host::SystemLanguage language) {
  switch (language) {
    case host::SystemLanguage::Chinese:
      return Language::ChineseSimplified;
    case host::SystemLanguage::Portuguese:
      return Language::PortuguesePortugal;
    case host::SystemLanguage::Unknown:
      return Language::Unspecified;
    default:
      break;
  }
  return QuarnFramework::Localization::LanguageFromName(host::SystemLanguageName(language));
}

Language DefaultLocalizationHelper::SystemLanguage() const {
  return FromSystemLanguage(host::Application::DeviceLanguage());
}

bool DefaultLocalizationHelper::ParseDictionary(const std::string& text) {
  QuarnFramework::Log::Warning("Can not parse dictionary '{0}'.", text);
  return false;
}

void LocalizationComponent::Awake() {
  QuarnFrameworkComponent::Awake();
  FetchOwnModule("Localization manager is invalid.");
  if (Module()) Module()->SetLocalizationHelper(std::make_shared<DefaultLocalizationHelper>());
}

void LocalizationComponent::Start() {
  if (!Module()) return;
  QuarnFramework::Localization::Language language = Lang::Unspecified;
  auto base = GameEntry::GetComponent<BaseComponent>();
  if (base && base->EditorResourceMode()) language = base->EditorLanguage();
  if (language == Lang::Unspecified) language = Module()->SystemLanguage();
  // An unrecognised device language would make the start fail; English keeps the game going.
  if (language == Lang::Unspecified) {
    QuarnFramework::Log::Warning("Device language is not recognised, using '{0}'.",
                                 QuarnFramework::Localization::ToString(Lang::English));
    language = Lang::English;
  }
  Module()->SetLanguage(language);
}

}  // namespace HostQuarnFramework::Runtime
