// A 3D text shown by localisation key; the key is looked up when it is set, not on switches.
#pragma once

#include <memory>
#include <string>

#include "host/object/ScriptComponent.h"
#include "host/render/Renderer.h"

namespace KVL::Proxy {

class LocalizationTextMesh : public host::ScriptComponent {
  HOST_CLASS(LocalizationTextMesh, host::ScriptComponent, "KVL.Proxy.LocalizationTextMesh")

 public:
  std::string localizationKey;
  bool LocalizationBool = true;  // false: values set are shown as they come
  std::shared_ptr<host::TextMesh> currentTextMesh;

  const std::string& LocalizationKey() const { return localizationKey; }
  void SetLocalizationKey(const std::string& value);

  static void DeclareFields(host::FieldBuilder<LocalizationTextMesh>& f);

 protected:
  // The key content gives is set once the text it drives is known.
  void Awake() override;
};

}  // namespace KVL::Proxy
