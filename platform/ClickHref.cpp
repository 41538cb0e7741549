// Link clicks of inline-text labels.
#include "platform/ClickHref.h"

#include "host/object/GameObject.h"
#include "platform/ScriptFunction.h"

// Finds the first link label among the object's components and listens to it while the component
// is enabled, passing each click's name and id to a script module.
void ClickHref::DeclareFields(host::FieldBuilder<ClickHref>& f) {
  f.Field("module", &ClickHref::module);
}

void ClickHref::Awake() {
  // The label of this object, when the UI layer attached one as a component.
  if (_text) return;
  if (auto go = GetGameObject())
    for (const auto& c : go->GetAllComponents())
      if (auto label = std::dynamic_pointer_cast<IHrefLabel>(c)) {
        _text = label;
        break;
      }
}

void ClickHref::OnEnable() {
  // The this pointer is the key with which OnDisable removes the handler. OnHrefClick is virtual,
  // so a ClickTest receives the click in its own override.
  if (_text)
    _text->AddHrefClick(this, [this](const std::string& name, int id) { OnHrefClick(name, id); });
}

void ClickHref::OnDisable() {
  if (_text) _text->RemoveHrefClick(this);
}

void ClickHref::OnHrefClick(const std::string& name, int id) {
  if (module.empty()) return;
  KVL::Platform::CallScript(module, "OnHrefClick", {name, static_cast<double>(id)});
}

void ClickTest::OnHrefClick(const std::string& name, int id) {
  KVL::Platform::CallScript("UIChatWnd", "OnHrefClick", {name, static_cast<double>(id)});
}
