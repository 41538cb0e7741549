// The registration of every class this layer declares with HOST_CLASS, compiled once here.
#include "battle/InterCmdCtrl.h"
#include "battle/UIReportListWnd.h"
#include "battle/UIReportWnd.h"
#include "battle/anim/ExParabola.h"
#include "battle/anim/HostUIImageAnimation.h"
#include "battle/anim/HostUISpriteAnimation.h"
#include "battle/anim/LabelEff.h"
#include "battle/anim/ShowCard.h"
#include "battle/anim/SmallEffects.h"
#include "battle/anim/Sprints.h"
#include "battle/anim/SpriteSequence.h"
#include "battle/anim/SpriteWarSequence.h"
#include "battle/roles/BattleRole.h"
#include "battle/scene/BattleCamera.h"
#include "battle/scene/BattleLoading.h"
#include "battle/scene/BattleSceneSys.h"
#include "battle/scene/UIBattleHPWnd.h"
#include "battle/scene/UIBattleWnd.h"
#include "host/object/TypeRegistry.h"

// Registers the battle layer's script-visible classes, with one HOST_CLASS_DEFINE line for each
// class and no other code. Each name has to be spelled exactly as its class is declared in one of
// the headers included above, UIReprotListItem among them. A new class therefore needs both its
// header in the include list and its own line here. The lines are kept in byte order, which puts
// the two names that start with a small letter at the end.
HOST_CLASS_DEFINE(BattleBGMove)
HOST_CLASS_DEFINE(BattleCamera)
HOST_CLASS_DEFINE(BattleLoading)
HOST_CLASS_DEFINE(BattleRole)
HOST_CLASS_DEFINE(BattleSceneSys)
HOST_CLASS_DEFINE(Delay)
HOST_CLASS_DEFINE(ExParabola)
HOST_CLASS_DEFINE(HostUIImageAnimation)
HOST_CLASS_DEFINE(HostUISpriteAnimation)
HOST_CLASS_DEFINE(InterCmdCtrl)
HOST_CLASS_DEFINE(LabelEff)
HOST_CLASS_DEFINE(ShowCard)
HOST_CLASS_DEFINE(SprintA)
HOST_CLASS_DEFINE(SprintP)
HOST_CLASS_DEFINE(SprintR)
HOST_CLASS_DEFINE(SprintSByOnEnable)
HOST_CLASS_DEFINE(SpriteSequence)
HOST_CLASS_DEFINE(SpriteSequenceMain)
HOST_CLASS_DEFINE(SpriteWarSequence)
HOST_CLASS_DEFINE(TrailDelay)
HOST_CLASS_DEFINE(UIBattleHPWnd)
HOST_CLASS_DEFINE(UIBattleWnd)
HOST_CLASS_DEFINE(UIReportListWnd)
HOST_CLASS_DEFINE(UIReportWnd)
HOST_CLASS_DEFINE(UIReprotListItem)
HOST_CLASS_DEFINE(arrowBeating)
HOST_CLASS_DEFINE(boxBeating)
