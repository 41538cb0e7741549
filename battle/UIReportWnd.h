// The report window's component: shows a cached report as text and feeds its result cards.
#pragma once

#include <cstdint>
#include <memory>

#include "battle/InterCmdCtrl.h"
#include "host/object/RectTransform.h"
#include "host/object/ScriptComponent.h"

// Lets scripts pick a cached report by id and then query its heroes or have its result data sent
// back to them. InitData comes first, because the hero lookups and result methods work on the
// report it selects.
class UIReportWnd : public host::ScriptComponent {
  HOST_CLASS(UIReportWnd, host::ScriptComponent, "UIReportWnd")

 public:
  // Null until InitData finds a report.
  std::shared_ptr<InterCmdCtrl::BattleAllReportData> mBattleAllReportData;

  void InitData(int64_t id);
  void ShowReportGroundinfo(const host::lua::Bytes& bytes, int64_t id);
  int32_t GetTlement();
  int32_t GetExtraDate(int32_t id);
  int32_t Getmonster(int32_t pos);
  int32_t GetHeroId(int32_t pos);
  int32_t Getmonsterposid(int32_t hid);
  void SetResultUIData();
  void SetAddarmAndrace();
  void DoLong(int32_t longe, const std::shared_ptr<host::RectTransform>& target);
};
