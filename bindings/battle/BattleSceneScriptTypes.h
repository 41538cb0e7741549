// Script names of the battle scene, its camera, windows and effects, and of the containers and
// callbacks their members take.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/UIReportListWnd.h"
#include "battle/UIReportWnd.h"
#include "battle/anim/HostUIImageAnimation.h"
#include "battle/anim/LabelEff.h"
#include "battle/anim/ShowCard.h"
#include "battle/anim/SmallEffects.h"
#include "battle/anim/Sprints.h"
#include "battle/anim/SpriteSequence.h"
#include "battle/roles/BattleRole.h"
#include "battle/scene/BattleCamera.h"
#include "battle/scene/BattleLoading.h"
#include "battle/scene/BattleSceneSys.h"
#include "battle/scene/UIBattleHPWnd.h"
#include "battle/scene/UIBattleWnd.h"
#include "bindings/battle/BattleScriptTypes.h"
#include "bindings/delegates/DelegateTypes.h"
#include "bindings/ui/RecycleListTypes.h"
#include "host/lua/Bridge.h"
#include "host/render/Camera.h"

namespace BattleScriptTypes {
using RoleMap = std::map<int32_t, std::shared_ptr<BattleRole>>;
using RoleList = std::vector<std::shared_ptr<BattleRole>>;
using PlateMap = std::map<int32_t, std::shared_ptr<UIBattleHPWnd>>;
using ObjectMap = std::map<std::string, std::shared_ptr<host::GameObject>>;
using SpriteList = HostUIImageAnimation::SpriteList;
}  // namespace BattleScriptTypes
