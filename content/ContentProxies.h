// The script-facing content services the root object keeps: scene, resource, preload and
// sound proxies. Each is a singleton created on first use.
#pragma once

#include "content/IStaticClear.h"

namespace KVL::Proxy {

class SceneCompProxy {
 public:
  static SceneCompProxy& Instance();
};

class ResManCompProxy {
 public:
  static ResManCompProxy& Instance();
};

class PreManCompProxy : public IStaticClear {
 public:
  static PreManCompProxy& Instance();
  void Clear() override {}
};

class SoundManCompProxy : public IStaticClear {
 public:
  static SoundManCompProxy& Instance();
  void Clear() override {}
  // Stops every playing sound of the framework's sound service.
  void StopAllSound();
};

}  // namespace KVL::Proxy
