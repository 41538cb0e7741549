// The framework localization service: the current language and the device's language.
#pragma once

#include "core/LocalizationManager.h"
#include "core/runtime/ModuleComponents.h"
#include "host/system/Application.h"

namespace HostQuarnFramework::Runtime {

// Maps the device language by name: Chinese is ChineseSimplified, Portuguese is
// PortuguesePortugal, an unknown language is Unspecified.
class DefaultLocalizationHelper : public QuarnFramework::Localization::ILocalizationHelper {
 public:
  static QuarnFramework::Localization::Language FromSystemLanguage(host::SystemLanguage language);
  QuarnFramework::Localization::Language SystemLanguage() const override;
  // Lines of four tab-separated columns, key in the second and value in the fourth; empty
  // lines and lines starting with "#" are skipped. Every pair goes to the manager.
  bool ParseDictionary(const std::string& text) override;
  // The module that owns this helper; the component sets it.
  void SetManager(QuarnFramework::Localization::ILocalizationManager* manager) {
    m_manager = manager;
  }

 private:
  QuarnFramework::Localization::ILocalizationManager* m_manager = nullptr;
};

class LocalizationComponent
    : public ModuleComponent<QuarnFramework::Localization::ILocalizationManager> {
  HOST_CLASS(LocalizationComponent, HostQuarnFramework::Runtime::QuarnFrameworkComponent,
             "HostQuarnFramework.Runtime.LocalizationComponent")

 public:
  QuarnFramework::Localization::Language Language() const { return Module()->GetLanguage(); }
  void SetLanguage(QuarnFramework::Localization::Language language) {
    Module()->SetLanguage(language);
  }
  QuarnFramework::Localization::Language SystemLanguage() const {
    return Module()->SystemLanguage();
  }

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace HostQuarnFramework::Runtime
