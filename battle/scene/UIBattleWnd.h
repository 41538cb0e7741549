// The battle window: the entry point of a battle, the battle speed, simulator switches, extra
// data, result cards, floating texts over troops and the making of name plates.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/scene/BattleSceneSysShared.h"
#include "host/math/Vector3.h"
#include "host/object/ScriptComponent.h"

class BattleRole;

class UIBattleWnd : public host::ScriptComponent, public UIBattleWndShared {
  HOST_CLASS(UIBattleWnd, host::ScriptComponent, "UIBattleWnd")

 public:
  using Bytes = std::shared_ptr<std::vector<uint8_t>>;
  using ObjectPtr = std::shared_ptr<host::GameObject>;

  bool VisitBattlebool = false;
  host::Vector3 majorDoorplateOffsetsSelf;
  std::vector<ObjectPtr> mObjlist;
  std::vector<ObjectPtr> mUIlist;
  std::vector<std::shared_ptr<BattleRole>> mBattleRolelist;
  Bytes mGroundinfo;

  void InitData(Bytes bytes);
  void ClearData();
  void SettimeScale(float speed);
  float GetTimeScale() const;
  void SetSpeed(int32_t speed);
  void ReSave();
  void ReBattle();
  bool Setskill(int32_t id);
  bool SetAuto(bool automatic);
  int32_t GetEnergy() const;
  void ClearExtraDate();
  void AddExtraDate(int32_t key, int32_t value);
  int32_t GetExtraDate(int32_t key) const;
  void SetResultUIData();
  void ShowText(int32_t position, const std::string& text, float delay);
  ObjectPtr CloneText(const std::string& text);
  void CloneNPC(int32_t position);
  void CloneNPCBack(int32_t position, const ObjectPtr& templ);
  // The per-frame work: the retried visit and the label placement.
  void Step();

 protected:
  void Update() override;

 private:
  bool Visit();
  host::Routine FlyText(int32_t position, std::string text, float delay);
  void FlyTextDone(const std::shared_ptr<host::GameObject>& carrier);
  void PlaceLabels();
};
