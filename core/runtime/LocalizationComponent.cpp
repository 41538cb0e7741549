// The framework localization service.
#include "core/runtime/LocalizationComponent.h"

#include <exception>
#include <string>
#include <vector>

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
  if (!m_manager) {
    QuarnFramework::Log::Warning("Localization manager is invalid.");
    return false;
  }
  try {
    for (const std::string& line : QuarnFramework::Utility::Text::SplitToLines(text)) {
      if (line.empty() || line[0] == '#') continue;
      std::vector<std::string> columns;
      size_t start = 0;
      for (;;) {
        size_t tab = line.find('\t', start);
        columns.push_back(line.substr(start, tab == std::string::npos ? tab : tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
      }
      if (columns.size() != 4) {
        QuarnFramework::Log::Warning("Can not parse dictionary '{0}'.", text);
        return false;
      }
      if (!m_manager->AddRawString(columns[1], columns[3])) {
        QuarnFramework::Log::Warning(
            "Can not add raw string with key '{0}' which may be invalid or duplicate.", columns[1]);
        return false;
      }
    }
    return true;
  } catch (const std::exception& e) {
    QuarnFramework::Log::Warning("Can not parse dictionary '{0}' with exception '{1}'.", text,
                                 e.what());
    return false;
  }
}

void LocalizationComponent::Awake() {
  QuarnFrameworkComponent::Awake();
  FetchOwnModule("Localization manager is invalid.");
  if (!Module()) return;
  auto helper = std::make_shared<DefaultLocalizationHelper>();
  helper->SetManager(Module().get());
  Module()->SetLocalizationHelper(helper);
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
