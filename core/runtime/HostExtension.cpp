// Transform helpers.
#include "core/runtime/HostExtension.h"

#include "host/object/Transform.h"

namespace HostQuarnFramework::Runtime {

// Each setter changes one coordinate in a copy of the local position and writes the whole vector
// back, so the other coordinates keep their values.
void HostExtension::SetLocalPositionX(host::Transform& transform, float newValue) {
  host::Vector3 p = transform.GetLocalPosition();
  p.x = newValue;
  transform.SetLocalPosition(p);
}

void HostExtension::SetLocalPositionY(host::Transform& transform, float newValue) {
  host::Vector3 p = transform.GetLocalPosition();
  p.y = newValue;
  transform.SetLocalPosition(p);
}

}  // namespace HostQuarnFramework::Runtime
