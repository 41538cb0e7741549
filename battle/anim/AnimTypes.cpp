// Registers the frame players, unit animation sets and small effect components by name.
#include "battle/anim/AnimTypes.h"

#include "battle/anim/ExParabola.h"
#include "battle/anim/HostUIImageAnimation.h"
#include "battle/anim/HostUISpriteAnimation.h"
#include "battle/anim/LabelEff.h"
#include "battle/anim/ShowCard.h"
#include "battle/anim/SmallEffects.h"
#include "battle/anim/Sprints.h"
#include "battle/anim/SpriteSequence.h"
#include "battle/anim/SpriteWarSequence.h"
#include "host/object/TypeRegistry.h"
#include "host/render/TrailRenderer.h"
#include "host/ui/UiTypes.h"

// Runs the host's line-render and UI registrations inside the initialiser of a function-local
// static. The language runs that initialiser a single time, and threads arriving during it wait
// until it has finished.
void RegisterAnimTypes() {
  static const bool done = [] {
    host::RegisterLineRenderTypes();
    host::RegisterUiTypes();
    return true;
  }();
  (void)done;
}
