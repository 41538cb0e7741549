// Key lookups of localised 3D texts.
#include "content/LocalizationTextMesh.h"

#include "content/LocalizationManCompProxy.h"
#include "host/object/TypeRegistry.h"
#include "host/system/Log.h"

namespace KVL::Proxy {

void LocalizationTextMesh::DeclareFields(host::FieldBuilder<LocalizationTextMesh>& f) {
  f.Field("localizationKey", &LocalizationTextMesh::localizationKey)
      .Field("LocalizationBool", &LocalizationTextMesh::LocalizationBool)
      .Field("currentTextMesh", &LocalizationTextMesh::currentTextMesh);
}

// The base class wakes first. An empty key sets nothing, so the 3D text keeps what it already
// shows.
void LocalizationTextMesh::Awake() {
  ScriptComponent::Awake();
  if (!localizationKey.empty()) SetLocalizationKey(localizationKey);
}

// In key mode the key is stored before the text is checked, so it is kept even when there is no
// text to fill. With LocalizationBool false, a value of "Hi" is shown as "Hi" and localizationKey
// stays unchanged.
void LocalizationTextMesh::SetLocalizationKey(const std::string& value) {
  if (LocalizationBool) localizationKey = value;
  if (host::Object::IsNull(currentTextMesh)) {
    host::Log::Warning("LocalizationTextMesh: no 3D text on " + GetGameObject()->GetName());
    return;
  }
  currentTextMesh->text =
      LocalizationBool ? LocalizationManCompProxy::Instance().GetLanguageKeyToValue(value) : value;
}

}  // namespace KVL::Proxy
