// Which battle class binding fills which slot of the registry.
#include "bindings/battle/BattleWraps.h"

#include <string>
#include <unordered_map>

namespace BattleWraps {

// Paths are matched whole and case counts: "InterCmdCtrl.BattleChange" finds a binding, while
// "BattleChange" alone gives null.
host::lua::Registrar::RegisterFn For(std::string_view path) {
  // Filled on the first call and constant afterwards. A new binding needs a row here as well as
  // its declaration, or lookups for it return null.
  static const std::unordered_map<std::string, host::lua::Registrar::RegisterFn> kSlots = {
      {"InterCmdCtrl", &InterCmdCtrl},
      {"InterCmdCtrl.BattleAllReportData", &BattleAllReportData},
      {"InterCmdCtrl.BattleChange", &BattleChange},
      {"battle.report.change", &ReportChange},
      {"battle.report.groundinfo", &ReportGroundinfo},
      {"battle.report.over", &ReportOver},
      {"battle.report.attack", &ReportAttack},
      {"battle.report.wirep", &ReportWirep},
      {"zprotobuf.iwirep", &Iwirep},
      {"zprotobuf.wire", &Wire},
      {"BattleSceneSys", &BattleSceneSys},
      {"BattleSceneSys.BattleClass", &BattleClass},
      {"BattleCamera", &BattleCamera},
      {"UIBattleWnd", &UIBattleWnd},
      {"ShowCard", &ShowCard},
      {"SprintP", &SprintP},
      {"boxBeating", &boxBeating},
      {"UIReportWnd", &UIReportWnd},
      {"SpriteSequence", &SpriteSequence},
      {"HostUIImageAnimation", &HostUIImageAnimation},
      {"LabelEff", &LabelEff},
      {"UIReportListWnd", &UIReportListWnd},
  };
  // The view is copied into a string because the map's keys are strings and its default hash takes
  // no string_view.
  auto it = kSlots.find(std::string(path));
  return it == kSlots.end() ? nullptr : it->second;
}

}  // namespace BattleWraps
