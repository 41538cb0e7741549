// The class bindings of the battle driver, its records, the battle scene and its windows, and the
// lookup the registry uses to find them by their full script path.
#pragma once

#include <string_view>

#include "host/lua/Registrar.h"

namespace BattleWraps {

void InterCmdCtrl(host::lua::Registrar& r);
void BattleAllReportData(host::lua::Registrar& r);
void BattleChange(host::lua::Registrar& r);
void ReportChange(host::lua::Registrar& r);
void ReportGroundinfo(host::lua::Registrar& r);
void ReportOver(host::lua::Registrar& r);
void ReportAttack(host::lua::Registrar& r);
void ReportWirep(host::lua::Registrar& r);
void Iwirep(host::lua::Registrar& r);
void Wire(host::lua::Registrar& r);
void BattleSceneSys(host::lua::Registrar& r);
void BattleClass(host::lua::Registrar& r);
void BattleCamera(host::lua::Registrar& r);
void UIBattleWnd(host::lua::Registrar& r);
void ShowCard(host::lua::Registrar& r);
void SprintP(host::lua::Registrar& r);
void boxBeating(host::lua::Registrar& r);
void UIReportWnd(host::lua::Registrar& r);
void SpriteSequence(host::lua::Registrar& r);
void HostUIImageAnimation(host::lua::Registrar& r);
void LabelEff(host::lua::Registrar& r);
void UIReportListWnd(host::lua::Registrar& r);

// The registration of the class at "module.Name" ("Name" in the global table); null when the
// battle bindings have none.
host::lua::Registrar::RegisterFn For(std::string_view path);

}  // namespace BattleWraps
