// The 2048 by 2048 ground grid, made once when the component is created.
#include "maps/world/XX.h"

#include "host/object/GameObject.h"
#include "host/render/MeshFilter.h"
#include "host/system/Log.h"
#include "maps/hex/MeshCreater.h"

void XX::Awake() {
  auto filter = GetComponent<host::MeshFilter>();
  if (!filter) {
    host::Log::Warning("XX: no mesh filter on " + GetGameObject()->GetName());
    return;
  }
  filter->mesh = MeshCreater(2048, 2048, 32).generate();
}
