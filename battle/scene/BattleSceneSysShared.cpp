// Battle speed factor shared by the troops, animations and camera.
#include "battle/scene/BattleSceneSysShared.h"

float UIBattleWndShared::GetNowSpeedFloat() {
  // A NaN or zero speed must not turn every wait into infinity.
  if (!(NowSpeed != 0.0f) || NowSpeed != NowSpeed) return 0.0f;
  return 1.0f / NowSpeed;
}
