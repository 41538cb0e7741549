// The parts of the world map window the scene drives: its two panels and the axes text.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "host/lua/Reference.h"
#include "host/math/Vector3.h"
#include "host/object/RectTransform.h"
#include "host/object/ScriptComponent.h"
#include "host/object/TypeRegistry.h"
#include "host/ui/Slider.h"

class WorldMapMainScene;
class WorldBigMapUI;
namespace host {
class Text;
}
namespace KVL::WorldMap {
class WorldMapResManager;
}

class UIMainWorldMapWnd : public host::ScriptComponent {
  HOST_CLASS(UIMainWorldMapWnd, host::ScriptComponent, "UIMainWorldMapWnd")

 public:
  std::shared_ptr<host::RectTransform> ShowMapBattle;
  std::shared_ptr<host::RectTransform> ShowCityBtn;
  std::shared_ptr<WorldBigMapUI> mWorldBigMapUI;  // "BigMapUI", found by OnInit
  std::shared_ptr<host::Text> mAxes;              // "BigMap/axes", found by OnInit

  // Army heads, buttons and the go-home slider.
  std::shared_ptr<host::GameObject> NPC;
  bool ConscriptionSliderSign = false;
  float ConscriptionSliderSpeed = 1;
  std::shared_ptr<host::Slider> ConscriptionSlider;
  float Multiple = 0.5f;
  std::map<std::string, host::lua::Function> buttons;

  // Finds the window's parts still missing, then the world map scene object's scene,
  // initialised with this window and man; null without one.
  std::shared_ptr<WorldMapMainScene> OnInit(
      const std::shared_ptr<KVL::WorldMap::WorldMapResManager>& man);
  void SetPos(const std::shared_ptr<host::GameObject>& obj, float x, float y, float z);
  // A second button of an already registered name is refused (logged) and gets no listener.
  void AddClick(const std::shared_ptr<host::GameObject>& go, const host::lua::Function& luafunc);
  std::shared_ptr<host::GameObject> CloneNPCBack(int64_t key,
                                                 const std::shared_ptr<host::GameObject>& obj);
  void MoveHeadOver();
  void CloseFlyMove();
  void OnClickRanks(uint32_t uid, int32_t teamid);
  void StartGoHome();
  void StopGoHome();
  // One frame of the go-home slider.
  void GoHomeStep();

  // Shows the map coordinates of a world point as "<b>x,y</b>".
  void SetAxes(host::Vector3 v);
  // Shows the text as it is; null empties the axes.
  void SetAxes(const std::optional<std::string>& text);
  // Hides whichever of the two panels is shown.
  void HidePanels();
  const std::string& AxesText() const;

  static void DeclareFields(host::FieldBuilder<UIMainWorldMapWnd>& f);

 protected:
  void Awake() override;
  void Update() override { GoHomeStep(); }

 private:
  std::shared_ptr<host::Text> AxesLabel() const;
  int64_t m_lastX = INT64_MIN, m_lastY = INT64_MIN;
};
