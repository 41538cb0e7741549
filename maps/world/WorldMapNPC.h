// One army of the world map: plans timed paths, walks them leg by leg and reports its moves.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/math/Vector3.h"
#include "host/nav/NavMeshAgent.h"
#include "host/object/ScriptComponent.h"
#include "host/physics/Physics.h"
#include "host/render/Camera.h"

class WorldMapMainScene;

class WorldMapNPC : public host::ScriptComponent {
  HOST_CLASS(WorldMapNPC, host::ScriptComponent, "WorldMapNPC")

 public:
  // One corner of a timed path: where, and the server second at which the army gets there.
  struct ScornersData {
    host::Vector3 scorners;
    double time = 0;
  };
  using CornerList = std::vector<ScornersData>;
  // Shared so the scene's table can hold the army's own list, as a stop makes it do.
  using CornerListPtr = std::shared_ptr<CornerList>;

  bool CanRun = true;
  bool log = false;
  bool IsSelf = false;
  uint32_t PlayerId = 0;
  int32_t PlayerRanksId = 0;
  std::shared_ptr<host::NavMeshAgent> agent;
  std::shared_ptr<host::Component> m_cam;
  std::shared_ptr<host::GameObject> obj;
  std::shared_ptr<host::GameObject> objLine;
  CornerListPtr scorners = std::make_shared<CornerList>();
  int32_t LoadModelId = 0;
  std::map<std::string, host::ObjectPtr> SpriteIdleDic, SpriteMoveDic;
  bool isEndSign = false;
  bool islong = false;
  host::Vector3 Oldlong;

  static void DeclareFields(host::FieldBuilder<WorldMapNPC>& f);

  int64_t RanksKey() const { return int64_t{PlayerId} * 16 + PlayerRanksId; }

  void StartPathfinding(host::Vector3 point);
  void DoStartPathfinding(host::Vector3 point);
  void DoStopPathfinding(const std::shared_ptr<host::GameObject>& self);
  void ReStartFind(host::Vector3 v);
  void DoStartFind(host::Vector3 v);
  void DoStartFindOver(const std::vector<host::Vector3>& sscorners, bool inprovince);
  void InitDataPoint(double time, float dx, float dy);
  void ReSetOverPoint(const CornerListPtr& list);
  void InitData(const CornerListPtr&) {}
  void ChangePlayerState();
  void SetLastClickItem(host::Vector3 target, int32_t Sign, int32_t id);
  // A tap while this army is chosen; true lets the scene go on to its region query.
  bool GetMouseButtonDown(const std::shared_ptr<host::Camera>& camera);
  // The army's collider entered another trigger collider.
  void OnTriggerEnter(const std::shared_ptr<host::GameObject>& other);

  // Nearest edge point, then the sample within 100 of p when there is one.
  static host::Vector3 PlainSnap(host::Vector3 p);
  // Nearest edge point, then the sample within 100 of that.
  static host::Vector3 ChainedSnap(host::Vector3 p);
  // Corners stamped from t0 on by leg length over speed, summed in single precision.
  static CornerListPtr StampTimes(const std::vector<host::Vector3>& corners, double t0,
                                  float speed);
  // Where the army stands at server time t on the leg ending at corner i.
  static host::Vector3 GetNowVec3(const CornerList& list, int i, double t);
  static float GetAllWay(const CornerList* list);
  // Half-to-even rounding to the given number of decimals, as the server expects.
  static double RoundEven(double v, int decimals = 0);
  // The decimal id in part `index` of a "_"-separated object name; 0 when absent or not a number.
  static int32_t NamePart(const std::string& name, size_t index);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void StartFind(host::Vector3 v);
  void OpenFairyGUI(host::Vector3 v);
  void End();
  void SetTargetEnabled(bool b);
  void SetTargetTransform(host::Vector3 v);
  void FindAgent();
  void WarpAgent(host::Vector3 p);
  void RestartAgent();
  bool MapObjectTap();
  bool RegionTap(const host::RaycastHit& h);
  void DealClickMonster();
  void DealClickPreciousAlone();
  const std::string& LastClickItemName() const;
  void SetLastClickItemName(std::string name);
  void Log(const std::string& line) const;
  host::Vector3 Position() const;
  void SetPosition(host::Vector3 p);

  double lastsavetime = 0;
  float nextfind = 0;
  bool isdie = false;
  host::Vector3 LastPoint{1000, 1000, 1000};
  bool newhand = false;
  host::RaycastHit hit;
  bool SeverIsGet = false;

  friend class WorldMapMainScene;
};
