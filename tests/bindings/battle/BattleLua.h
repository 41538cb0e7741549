// A bound script state beside the battle driver on its scripted simulator.
#pragma once

#include "tests/battle/BattleFixture.h"
#include "tests/support/BoundLua.h"

namespace bbt {

class BattleLua : public kvltest::BoundLua<battletest::DriverTest> {};

}  // namespace bbt
