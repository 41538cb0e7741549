// Transform helpers: set one coordinate of a local position.
#pragma once

namespace host {
class Transform;
}

namespace HostQuarnFramework::Runtime {

class HostExtension {
 public:
  static void SetLocalPositionX(host::Transform& transform, float newValue);
  static void SetLocalPositionY(host::Transform& transform, float newValue);
};

}  // namespace HostQuarnFramework::Runtime
