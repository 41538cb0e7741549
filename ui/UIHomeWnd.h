// The home window: its one-second script tick, the pan that centres a spot of the picture
// with parallax rows following, a scale tween with a script callback and a duration text;
// and the small companions of other windows (activity tick, school model slots, flag data).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/math/Vector3.h"
#include "host/object/RectTransform.h"
#include "host/object/ScriptComponent.h"

class UIHomeRow : public host::ScriptComponent {
  HOST_CLASS(UIHomeRow, host::ScriptComponent, "UIHomeRow")

 public:
  float speed = 0;
  std::shared_ptr<host::RectTransform> MainRowObj;

  void DoStart();
  void DoUpdate();

 protected:
  void Start() override { DoStart(); }
  void Update() override { DoUpdate(); }

 private:
  std::shared_ptr<host::RectTransform> SelfRowObj;
};

class UIHomeRowUpDate : public host::ScriptComponent {
  HOST_CLASS(UIHomeRowUpDate, host::ScriptComponent, "UIHomeRowUpDate")

 public:
  std::shared_ptr<host::Transform> MainRowObj;

 protected:
  void Start() override;
  void Update() override;

 private:
  std::shared_ptr<host::Transform> SelfRowObj;
};

class UIHomeWnd : public host::ScriptComponent {
  HOST_CLASS(UIHomeWnd, host::ScriptComponent, "UIHomeWnd")

 public:
  UIHomeWnd();

  std::vector<std::shared_ptr<UIHomeRow>> UIHomeRowList;
  float MoveSize = 0;
  std::shared_ptr<host::RectTransform> mRectContent;

  void InitData();
  void DOMove(const std::shared_ptr<host::GameObject>& obj,
              const std::shared_ptr<host::GameObject>& target, float time,
              const std::string& Callback);
  void DOScale(const std::shared_ptr<host::GameObject>& obj, float from, float to, float time,
               const std::string& Callback);
  static double GetDistance(host::Vector3 p1, host::Vector3 p2);
  static std::string TransTimeSecondIntToString(int second);

 private:
  void UpdateRows();
  void CallBack(const std::string& Callback, const std::shared_ptr<host::GameObject>& parent);
};

class UIActivityCenterWnd : public host::ScriptComponent {
  HOST_CLASS(UIActivityCenterWnd, host::ScriptComponent, "UIActivityCenterWnd")

 public:
  UIActivityCenterWnd();
  // Starts the one-second tick unless it runs already.
  void InitData();
  void clearData();
};

class UISchoolWnd : public host::ScriptComponent {
  HOST_CLASS(UISchoolWnd, host::ScriptComponent, "UISchoolWnd")

 public:
  // Reports every transform named sname whose parent is named by a positive number.
  void InitData(const std::string& sname);
};

class UIFlag : public host::Behaviour {
  HOST_CLASS(UIFlag, host::Behaviour, "UIFlag")

 public:
  int32_t curId = 0;
  int32_t curLevel = 0;
  void InitData(int id) { curId = id; }
  void InitLevel(int level) { curLevel = level; }
};
