// Online translation of window labels: one background request per label, with a time-out, so
// the main thread never waits for the translation service.
#include <stdexcept>

#include "app/GameMain.h"
#include "host/object/GameObject.h"
#include "host/object/RectTransform.h"
#include "host/system/Log.h"
#include "host/ui/LayoutUtility.h"
#include "host/ui/Text.h"
#include "host/web/WebForm.h"
#include "net/HTTP.h"
#include "platform/PlatformJson.h"
#include "platform/PlatformRoot.h"
#include "platform/ScriptFunction.h"

namespace KVL {

namespace {

// The translation: element 0 of each segment of the reply's element 0, in order.
std::string ReadTranslation(const std::string& body) {
  auto reply = Platform::ParseJson(body);
  if (!reply || !reply->is_array() || reply->empty() || !(*reply)[0].is_array())
    throw std::runtime_error("translation reply is not a segment list");
  std::string out;
  for (const auto& segment : (*reply)[0]) {
    if (!segment.is_array() || segment.empty() || !segment[0].is_string())
      throw std::runtime_error("translation segment without text");
    out += segment[0].get<std::string>();
  }
  return out;
}

// The record of `label`, if any. A record whose label has gone is dropped: the address is a key
// only, and a new label allocated there is another label.
template <class Map>
typename Map::iterator FindRecord(Map& labels, const std::shared_ptr<host::Text>& label) {
  auto it = labels.find(label.get());
  if (it == labels.end() || it->second.label.lock() == label) return it;
  labels.erase(it);
  return labels.end();
}

// A label's size follows its text only through its layout, so every text change rebuilds it.
void RebuildLayout(const host::Text& label) {
  host::LayoutRebuilder::ForceRebuildLayoutImmediate(
      std::dynamic_pointer_cast<host::RectTransform>(label.GetTransform()));
}

}  // namespace

void GameMain::ClearTranslate(const std::string& window) {
  dic[window].clear();
}

bool GameMain::DoTranslate(const std::string& text, const std::string& tl,
                           const std::shared_ptr<host::Text>& label, int key,
                           const std::string& window) {
  auto& labels = dic.at(window);
  if (!label) return false;
  auto it = FindRecord(labels, label);
  if (it != labels.end() && it->second.record->oldStr == text) {
    if (!it->second.record->ing) {
      label->text = it->second.record->newStr;
      RebuildLayout(*label);
    }
    return false;
  }
  auto record = std::make_shared<Translate>();
  record->oldStr = label->text;
  record->ing = true;
  labels[label.get()] = {label, record};

  const auto& settings = Platform::PlatformSettings::Current();
  std::string url = settings.translateUrl +
                    "/translate_a/single?client=gtx&dt=t&sl=auto&tl=" + host::WebForm::Escape(tl) +
                    "&q=" + host::WebForm::Escape(text);
  std::weak_ptr<host::Text> weakLabel = label;
  HTTP::GET(url, settings.translateTimeoutSeconds,
            [record, weakLabel, key, window](const host::WebRequestPtr& uwr) {
              std::string translated;
              try {
                if (uwr->IsHttpError() || uwr->IsNetworkError())
                  throw std::runtime_error("translation request failed: " + uwr->Error());
                translated = ReadTranslation(uwr->Text());
              } catch (const std::exception& e) {
                host::Log::Warning(std::string("Error: ") + e.what());
                translated = record->oldStr;
              }
              auto label = weakLabel.lock();
              auto windowIt = dic.find(window);
              // Only the request of the label's current record may apply its result; a newer
              // request or an undo has replaced or dropped this one.
              bool current = label && windowIt != dic.end() &&
                             windowIt->second.count(label.get()) &&
                             windowIt->second[label.get()].record == record;
              if (current && record->ing) {
                // The script writes the translation into the label itself.
                Platform::CallScript(window, "DoLing",
                                     {Platform::ScriptFunction::Arg::FromObject(
                                          std::static_pointer_cast<host::Object>(label)),
                                      translated, key});
                RebuildLayout(*label);
                record->newStr = label->text;
              }
              record->ing = false;
            });
  return true;
}

void GameMain::UnDoTranslate(const std::shared_ptr<host::Text>& label, const std::string& window) {
  auto& labels = dic.at(window);
  if (!label) return;
  auto it = FindRecord(labels, label);
  if (it == labels.end()) return;
  label->text = it->second.record->oldStr;
  RebuildLayout(*label);
  if (it->second.record->ing) labels.erase(it);
}

}  // namespace KVL
