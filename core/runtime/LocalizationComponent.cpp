// The framework localization service.
#include "core/runtime/LocalizationComponent.h"

#include <exception>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "core/ReferencePool.h"
#include "core/UtilityText.h"
#include "core/runtime/BaseComponent.h"
#include "core/runtime/EventComponent.h"
#include "core/runtime/GameEntry.h"
#include "core/runtime/ResourceComponent.h"
#include "host/content/Assets.h"
#include "host/object/GameObject.h"
#include "host/object/Transform.h"

namespace HostQuarnFramework::Runtime {

using QuarnFramework::EventHandler;
using QuarnFramework::Log;
using QuarnFramework::ReferencePool;
using QuarnFramework::Localization::Language;
using Lang = QuarnFramework::Localization::Language;
namespace L10n = QuarnFramework::Localization;

namespace {

// Connects the localization module to the engine side: it builds the helper that parses
// dictionaries, starts loads and republishes the module's load callbacks as framework events.
// Awake must succeed in fetching the module before anything else here is set up; Start then
// supplies the resource manager and the language. A load carries its name and the caller's data in
// one LoadDictionaryInfo, which the helper unpacks for parsing and the callbacks unpack for
// subscribers. Key and value pairs from either text format end up in the manager through
// AddRawString.
const char* const kRefusedKey =
    "Can not add raw string with key '{0}' which may be invalid or duplicate.";
const char* const kParseException = "Can not parse dictionary '{0}' with exception '{1}'.";

// Without a registered event component the event is dropped silently. The sender is null, so
// subscribers must rely on the arguments alone.
template <class E>
void FireEvent(std::shared_ptr<E> e) {
  if (auto events = GameEntry::GetComponent<EventComponent>()) events->Fire(nullptr, e);
}

}  // namespace

Language DefaultLocalizationHelper::FromSystemLanguage(host::SystemLanguage language) {
  // These cases are settled before the lookup by name. A host language needs a case of its own
  // only when its name does not lead to the wanted Language value.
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

void DefaultLocalizationHelper::Start() {
  // Only loading needs them, so their absence is reported, not raised.
  if (!GameEntry::GetComponent<ResourceComponent>()) Log::Warning("Resource component is invalid.");
  if (!m_manager) Log::Warning("Localization manager is invalid.");
}

bool DefaultLocalizationHelper::LoadDictionary(const std::any& dictionaryAsset,
                                               const std::any& userData) {
  // The pointer form of any_cast gives null on another type instead of throwing, so plain user
  // data is accepted too. The dictionary name is then empty, which affects only the warnings.
  if (const auto* info = std::any_cast<LoadDictionaryInfo>(&userData))
    return LoadDictionary(info->DictionaryName, dictionaryAsset, info->UserData);
  return LoadDictionary(std::string(), dictionaryAsset, userData);
}

bool DefaultLocalizationHelper::LoadDictionary(const std::string& dictionaryName,
                                               const std::any& dictionaryAsset,
                                               const std::any& userData) {
  std::shared_ptr<host::TextAsset> text;
  // An any matches only the exact type stored in it, so a text asset held as a general object
  // pointer and one held as a TextAsset pointer need separate tests. An object of another class
  // becomes null in the dynamic cast and is refused below.
  if (const auto* object = std::any_cast<host::ObjectPtr>(&dictionaryAsset))
    text = std::dynamic_pointer_cast<host::TextAsset>(*object);
  else if (const auto* typed = std::any_cast<std::shared_ptr<host::TextAsset>>(&dictionaryAsset))
    text = *typed;
  if (!text) {
    Log::Warning("Dictionary asset '{0}' is invalid.", dictionaryName);
    return false;
  }
  if (!m_manager || !m_manager->ParseDictionary(text->GetText(), userData)) {
    Log::Warning("Dictionary asset '{0}' parse failure.", dictionaryName);
    return false;
  }
  return true;
}

void DefaultLocalizationHelper::ReleaseDictionaryAsset(const std::any& dictionaryAsset) {
  if (auto resources = GameEntry::GetComponent<ResourceComponent>())
    resources->UnloadAsset(dictionaryAsset);
}

bool DefaultLocalizationHelper::ParseDictionary(const std::string& text, const std::any&) {
  if (!m_manager) {
    QuarnFramework::Log::Warning("Localization manager is invalid.");
    return false;
  }
  // Exceptions from splitting or from the manager end as a warning and a false result, so callers
  // have only the return value to check.
  try {
    for (const std::string& line : QuarnFramework::Utility::Text::SplitToLines(text)) {
      if (line.empty() || line[0] == '#') continue;
      std::vector<std::string> columns;
      size_t start = 0;
      // Splits at every tab and keeps empty columns, so two tabs in a row still count as a column
      // between them. The last column has no tab after it: find returns npos, substr takes the
      // rest of the line and the loop ends.
      for (;;) {
        size_t tab = line.find('\t', start);
        columns.push_back(line.substr(start, tab == std::string::npos ? tab : tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
      }
      // One line with another column count fails the whole text. Pairs added from earlier lines
      // stay in the manager, as nothing is rolled back.
      if (columns.size() != 4) {
        QuarnFramework::Log::Warning("Can not parse dictionary '{0}'.", text);
        return false;
      }
      // The first and third columns are not used. A line with the columns 1, HELLO, note and Hi
      // adds the key HELLO with the value Hi.
      if (!m_manager->AddRawString(columns[1], columns[3])) {
        QuarnFramework::Log::Warning(kRefusedKey, columns[1]);
        return false;
      }
    }
    return true;
  } catch (const std::exception& e) {
    QuarnFramework::Log::Warning(kParseException, text, e.what());
    return false;
  }
}

bool XmlLocalizationHelper::ParseDictionary(const std::string& text, const std::any&) {
  if (!Manager()) {
    Log::Warning("Localization manager is invalid.");
    return false;
  }
  try {
    pugi::xml_document document;
    pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    // pugixml reports a syntax error in its result, not by throwing; raising it here sends it to
    // the same warning as other failures.
    if (!parsed) throw std::runtime_error(parsed.description());
    // Entries are chosen for the language set at this moment, so the manager's language must be
    // set before the text is parsed.
    const std::string language = L10n::ToString(Manager()->GetLanguage());
    // A missing "Dictionaries" root gives an empty range, so such a text, or one without the
    // current language, adds nothing and still returns true. If several dictionaries name the
    // language, all of them are read.
    for (pugi::xml_node dictionary : document.child("Dictionaries").children("Dictionary")) {
      if (language != dictionary.attribute("Language").value()) continue;
      for (pugi::xml_node entry : dictionary.children("String")) {
        // pugixml returns an empty string for a missing attribute, so an entry without "Key"
        // reaches AddRawString with an empty key.
        std::string key = entry.attribute("Key").value();
        if (!Manager()->AddRawString(key, entry.attribute("Value").value())) {
          Log::Warning(kRefusedKey, key);
          return false;
        }
      }
    }
    return true;
  } catch (const std::exception& e) {
    Log::Warning(kParseException, text, e.what());
    return false;
  }
}

// The helper type name decides which class Awake creates. The four switches are read inside the
// callbacks, so a change to one counts from the next callback on.
void LocalizationComponent::DeclareFields(host::FieldBuilder<LocalizationComponent>& f) {
  f.Field("m_EnableLoadDictionarySuccessEvent",
          &LocalizationComponent::m_EnableLoadDictionarySuccessEvent)
      .Field("m_EnableLoadDictionaryFailureEvent",
             &LocalizationComponent::m_EnableLoadDictionaryFailureEvent)
      .Field("m_EnableLoadDictionaryUpdateEvent",
             &LocalizationComponent::m_EnableLoadDictionaryUpdateEvent)
      .Field("m_EnableLoadDictionaryDependencyAssetEvent",
             &LocalizationComponent::m_EnableLoadDictionaryDependencyAssetEvent)
      .Field("m_LocalizationHelperTypeName", &LocalizationComponent::m_LocalizationHelperTypeName);
}

void LocalizationComponent::Awake() {
  QuarnFrameworkComponent::Awake();
  FetchOwnModule("Localization manager is invalid.");
  // Without the module there is nothing to attach a helper to, so no object is created and no
  // callback is hooked up.
  if (!Module()) return;
  auto object = host::GameObject::Create("Localization Helper");
  // The class is created from its configured name and must be DefaultLocalizationHelper or derive
  // from it; a component of another class gives null here, just like a failed creation.
  auto helper = std::dynamic_pointer_cast<DefaultLocalizationHelper>(
      object->AddComponent(m_LocalizationHelperTypeName));
  if (!helper) {
    Log::Error("Can not create localization helper.");
    // The object was made only to carry the helper, so it must not stay in the scene without one.
    host::Object::Destroy(object);
    return;
  }
  // The helper refuses to parse without a manager, so this comes before the module receives the
  // helper. It is a raw pointer that the helper does not own.
  helper->SetManager(Module().get());
  object->GetTransform()->SetParent(GetGameObject()->GetTransform());
  object->GetTransform()->SetLocalScale({1, 1, 1});
  Module()->SetLocalizationHelper(helper);
  Subscribe();
}

// The four handlers share this component as owner and differ by the numbers 1 to 4, so a further
// handler needs a number of its own. Each one copies the module's arguments into a pooled event,
// because Fire only queues it and it is read after the callback has returned.
void LocalizationComponent::Subscribe() {
  Module()->AddLoadDictionarySuccess(EventHandler<L10n::LoadDictionarySuccessEventArgs>(
      this, 1, [this](const auto&, const L10n::LoadDictionarySuccessEventArgs& e) {
        if (!m_EnableLoadDictionarySuccessEvent) return;
        auto args = ReferencePool::Acquire<LoadDictionarySuccessEventArgs>();
        args->DictionaryAssetName = e.DictionaryAssetName;
        args->Duration = e.Duration;
        args->UserData = UserDataOf(e.UserData);
        FireEvent(args);
      }));
  Module()->AddLoadDictionaryFailure(EventHandler<L10n::LoadDictionaryFailureEventArgs>(
      this, 2, [this](const auto&, const L10n::LoadDictionaryFailureEventArgs& e) {
        // Logged before the switch is tested, so a failed load leaves a trace even when its event
        // is turned off.
        Log::Warning("Load dictionary failure, asset name '{0}', error message '{1}'.",
                     e.DictionaryAssetName, e.ErrorMessage);
        if (!m_EnableLoadDictionaryFailureEvent) return;
        auto args = ReferencePool::Acquire<LoadDictionaryFailureEventArgs>();
        args->DictionaryAssetName = e.DictionaryAssetName;
        args->ErrorMessage = e.ErrorMessage;
        args->UserData = UserDataOf(e.UserData);
        FireEvent(args);
      }));
  Module()->AddLoadDictionaryUpdate(EventHandler<L10n::LoadDictionaryUpdateEventArgs>(
      this, 3, [this](const auto&, const L10n::LoadDictionaryUpdateEventArgs& e) {
        if (!m_EnableLoadDictionaryUpdateEvent) return;
        auto args = ReferencePool::Acquire<LoadDictionaryUpdateEventArgs>();
        args->DictionaryAssetName = e.DictionaryAssetName;
        args->Progress = e.Progress;
        args->UserData = UserDataOf(e.UserData);
        FireEvent(args);
      }));
  Module()->AddLoadDictionaryDependencyAsset(
      EventHandler<L10n::LoadDictionaryDependencyAssetEventArgs>(
          this, 4, [this](const auto&, const L10n::LoadDictionaryDependencyAssetEventArgs& e) {
            if (!m_EnableLoadDictionaryDependencyAssetEvent) return;
            auto args = ReferencePool::Acquire<LoadDictionaryDependencyAssetEventArgs>();
            args->DictionaryAssetName = e.DictionaryAssetName;
            args->DependencyAssetName = e.DependencyAssetName;
            args->LoadedCount = e.LoadedCount;
            args->TotalCount = e.TotalCount;
            args->UserData = UserDataOf(e.UserData);
            FireEvent(args);
          }));
}

// Subscribers get back what the caller of LoadDictionary gave, not the load's own record.
std::any LocalizationComponent::UserDataOf(const std::any& userData) {
  // A load started on the module without this component has no LoadDictionaryInfo; its user data
  // passes through unchanged.
  if (const auto* info = std::any_cast<LoadDictionaryInfo>(&userData)) return info->UserData;
  return userData;
}

void LocalizationComponent::LoadDictionary(const std::string& dictionaryName,
                                           const std::string& dictionaryAssetName,
                                           const std::any& userData) {
  if (dictionaryName.empty()) {
    Log::Error("Dictionary name is invalid.");
    return;
  }
  // The asset name is what the module loads; the dictionary name only travels along in the record.
  Module()->LoadDictionary(dictionaryAssetName, LoadDictionaryInfo{dictionaryName, userData});
}

void LocalizationComponent::Start() {
  if (!Module()) return;
  // A missing resource manager is passed over without a message, and the language is still set.
  if (auto resources = QuarnFramework::QuarnFrameworkEntry::GetModule<
          QuarnFramework::Resource::IResourceManager>())
    Module()->SetResourceManager(resources);
  QuarnFramework::Localization::Language language = Lang::Unspecified;
  auto base = GameEntry::GetComponent<BaseComponent>();
  // The editor's language counts only in editor resource mode, and if it is Unspecified the device
  // language is asked next. Outside that mode, a device language of Unspecified therefore ends as
  // English.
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
