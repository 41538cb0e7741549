// The client's own frame in the demo's busiest stretch. The client starts as kvl-client does on
// the built demo, through the hot update against kvl-devserver on a loopback port; the content's
// Main then runs a walk of this bench instead of the demo's: the world map from its template
// streams blocks while a drag moves its camera back and forth, and meanwhile a recorded battle
// replays and plays on a battle scene and window built from their templates, paced by the frames
// (troops, plates, the result cards), then the next one starts. Start-up and the walk's set-up are
// outside the timed region; each timed frame is one engine frame (component updates, script
// routines, tweens and animations, deferred destroys). Counters: the median and the longest frame
// in microseconds, of wall time and of the main thread's processor time (the frame's work, without
// the waits for a core on a busy machine), and what the frames did (blocks streamed, battle
// actions and change records played, battles settled, their troops and how many fell). An error
// line while timed voids the run.
#include <benchmark/benchmark.h>

#include <lua.hpp>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/GameMain.h"
#include "bench/LoopbackDevServer.h"
#include "client/ClientApp.h"
#include "client/Registration.h"
#include "client/Wiring.h"
#include "host/content/BuiltinResources.h"
#include "host/content/ContentRoots.h"
#include "host/device/LoopbackSdk.h"
#include "host/object/Clock.h"
#include "host/object/Engine.h"
#include "host/scene/SceneList.h"
#include "host/scene/SceneManager.h"
#include "host/store/SettingsStore.h"
#include "host/system/Application.h"
#include "host/system/Log.h"
#include "script/LuaComponent.h"
#include "update/AppUpdater.h"
#include "update/PathConst.h"

namespace demo_frame_bench_local {
namespace {

using HostQuarnFramework::Runtime::LuaComponent;

// Takes the place of the demo's walk ("DemoSlice", which Main requires) in the bench's state.
// It builds on the content's own names: the world map template and its parts, the recorded
// report, the battle scene and window templates and the unit frames. DemoFrame tells the bench how
// far it got and what the frames did.
constexpr char kWalk[] = R"lua(
local walk = {}
DemoFrame = { phase = "starting", blocks = 0, actions = 0, changes = 0, battles = 0, troops = 0,
              fell = 0 }
local bench = DemoFrame

-- Set-up waits are bounded by the bench on wall time.
local function await(test)
  while not test() do WaitFrames(1) end
end

local function loadAsset(name, kind)
  local got = {}
  RL.Instance:load_asset_async(name, kind, function(obj) got.obj, got.done = obj, true end, 0)
  await(function() return got.done end)
  return got.obj
end

-- What the world map asks of the game's scripts while it streams.
local function quiet()
  return setmetatable({}, { __index = function() return function() end end })
end
Module = Module or {}
Module.WorldMapProxy = Module.WorldMapProxy or quiet()
WorldMap = WorldMap or {}
WorldMap.MapData = WorldMap.MapData or quiet()
UI = UI or {}
UI.WorldMapWnd = UI.WorldMapWnd or quiet()
WorldMapData = WorldMapData or {}
function WorldMapData.LoadCallback(loaded)
  bench.loaded = loaded
end
function WorldMapData.OnLoadTiledCallBack(list)
  bench.blocks = bench.blocks + #list
end

-- The tile sprites the maps' tile sets name, where the content carries them; the tile maps take
-- them from the sprite cache.
local TILE_SPRITES = { "Ground_00", "Ground_01", "Ground_02", "Ground_03", "Road_00", "Lake_00",
                       "Build_00", "Build_01" }
local function cacheTileSprites()
  local cache = SceneUseList.pLoadSpritePic
  for _, name in ipairs(TILE_SPRITES) do
    local sprite = loadAsset("Assets/Res/Maps/Tiles/" .. name .. ".png", typeof(HostEngine.Sprite))
    if sprite ~= nil then cache:set_Item(name, sprite) end
  end
end

-- Drawn tiles in the live blocks under the show root; parked blocks are named "save".
local function shownTiles(show)
  local tiles = 0
  local t = show.transform
  for i = 0, t.childCount - 1 do
    local block = t:GetChild(i)
    if block.name ~= "save" then
      for j = 0, block.childCount - 1 do
        local layer = block:GetChild(j)
        for k = 0, layer.childCount - 1 do
          local sr = layer:GetChild(k):GetComponent("HostEngine.SpriteRenderer")
          if sr ~= nil and sr.sprite ~= nil then tiles = tiles + 1 end
        end
      end
    end
  end
  return tiles
end

local function worldMap()
  cacheTileSprites()
  local template = loadAsset("Assets/Res/Maps/WorldMap.prefab", typeof(HostEngine.GameObject))
  assert(template ~= nil, "the world map template did not load")
  local root = HostEngine.Object.Instantiate(template)
  local mainMap = root.transform:Find("MainMap").gameObject
  mainMap.transform:SetParent(nil, false)
  local show = mainMap.transform:Find("MainMapShow").gameObject
  function bench.tiles()
    return shownTiles(show)
  end
  local scene = root:GetComponent("WorldMapMainScene")
  local manager = root:GetComponent("KVL.WorldMap.WorldMapResManager")
  local rig = root.transform:Find("Rig").gameObject
  scene.ScenesCamera = rig.transform:Find("Camera"):GetComponent("HostEngine.Camera")
  scene.mDynamicBuildMap = rig:GetComponent("DynamicBuildMap")
  scene:InitData(nil, manager)
  rig.transform.position = vec3.New(200, 0, -100)
  manager:Load()
  await(function() return bench.loaded ~= nil end)
  assert(bench.loaded, "the tile-map assets did not load")
  WaitFrames(1)
  return rig
end

-- The battles: each replays the recorded report anew (a report id of its own, so the driver runs
-- the simulator through it instead of taking the cached copy) and plays it on a battle scene and
-- window instantiated from their templates, paced by the frames until it settles, as the demo's
-- walk does; then the next one starts.
MainBattle = MainBattle or {}
UIBattleWnd = UIBattleWnd or {}
local battle = { id = 5000 }
local BATTLE_SPEED = 8
-- A battle that has not settled after this many frames is stuck.
local BATTLE_FRAMES = 3000

local function troopAt(position)
  return battle.scene.NPCDic:ContainsKey(position)
end
local function unhex(text)
  return (string.gsub(text, "%x%x", function(h) return string.char(tonumber(h, 16)) end))
end

-- The replay hands each change of an attack to the scripts, which file it with its action.
function MainBattle.Savechange(attack, change, action)
  action.ChangeList2:Add(change)
end
function MainBattle.SetChange()
  bench.changes = bench.changes + 1
end
function MainBattle.InitData(go)
  battle.scene = go:GetComponent("BattleSceneSys")
  battle.scene:DoInitData()
end
-- No model or effect templates to load: the troop template is the scene's own.
function UIBattleWnd.SetBattleMap()
  battle.scene:BGLoadOver()
end
function UIBattleWnd.CloneNPC(position)
  battle.window:CloneNPCBack(position, battle.plate)
  battle.plates = battle.plates + 1
end
function UIBattleWnd.StartOpenBattleUI()
  battle.loaded = true
end
function MainBattle.StartAction(empty)
  if empty then return battle.scene:Settlement() end
  battle.scene:SetisInAction(false)
end
-- The camera reached the acting troop: its changes are staged, the attack plays and its targets
-- are the troops the scene waits for.
function MainBattle.DoStartAction()
  local scene = battle.scene
  local action = scene.GetMainBattle
  bench.actions = bench.actions + 1
  scene:SetMainChange(action.ChangeListDBuffFirst)
  scene:SetMainChange(action.ChangeList2)
  scene:SetMainChange(action.ChangeList3)
  scene:SetMainChange(action.ChangeList4)
  scene:SetMainChange(action.ChangeList5)
  if troopAt(action.atkid) then scene:SetAnimAction(action.atkid, 1, "Attack01", false) end
  scene:AddNilHitAction()
  scene:WatchOver()
end
function MainBattle.RoleAddAnimation(sprite)
  battle.scene:RoleAddAnimation(sprite, battle.clips)
end
MainBattle.SRoleAddAnimation = MainBattle.RoleAddAnimation
-- The result cards: the troops each position has left at the end of the report.
function UIBattleWnd.SetResultCardData(position, heroid, troops)
  if troopAt(position) then battle.scene:ChangeHP(position, troops) end
end
local function closeAction()
  if battle.scene.mBattleMainList.Count == 1 then battle.window:SetResultUIData() end
  battle.scene:ReInitRanksPosition("AfterDeaths")
end
MainBattle.BackAction = closeAction
MainBattle.DieAction = closeAction
function MainBattle.AfterDeaths()
  battle.scene:SetRanksSorting("AfterRanks")
end
function MainBattle.AfterRanks(empty)
  if empty and battle.scene:GetNextAction() then return battle.scene:Settlement() end
  battle.scene:SetisInAction(false)
end
function MainBattle.Settlement(result)
  battle.result = result
end

local function loadBattle()
  battle.report = unhex(require("DemoReport"))
  battle.sceneTemplate = loadAsset("BattleScene.template.json", typeof(HostEngine.GameObject))
  battle.windowTemplate = loadAsset("BattleWnd.template.json", typeof(HostEngine.GameObject))
  assert(battle.sceneTemplate ~= nil and battle.windowTemplate ~= nil,
         "the battle scene or window template did not load")
  battle.frames = {}
  for i = 0, 2 do
    local frame = loadAsset("Battle/Unit" .. i .. ".png", typeof(HostEngine.Sprite))
    assert(frame ~= nil, "unit frame " .. i .. " did not load")
    battle.frames[#battle.frames + 1] = frame
  end
end

local function playBattle()
  battle.id = battle.id + 1
  InterCmdCtrl.ShowReportGroundinfo(battle.report, battle.id)
  assert(InterCmdCtrl.mBattleOverDate ~= nil, "the report did not replay to its end")
  local sceneGo = HostEngine.Object.Instantiate(battle.sceneTemplate)
  sceneGo.name = "BattleSceneSys"
  local clips = sceneGo.transform:Find("Clips"):GetComponent("SpriteSequence")
  for _, clip in ipairs({ clips.Idle, clips.Run, clips.Attack01, clips.Hit, clips.Die }) do
    for _, frame in ipairs(battle.frames) do clip:Add(frame) end
  end
  battle.clips = clips.gameObject
  local windowGo = HostEngine.Object.Instantiate(battle.windowTemplate)
  local window = windowGo:GetComponent("UIBattleWnd")
  battle.window, battle.plate = window, windowGo.transform:Find("Plate").gameObject
  battle.plates, battle.loaded, battle.opened, battle.result = 0, nil, nil, nil
  window:SettimeScale(BATTLE_SPEED)
  window:ReSave()
  window:InitData(nil)
  local troops, frames = 0, 0
  while battle.result == nil do
    -- The troops' plates are all made: the battle opens.
    if battle.loaded and not battle.opened and battle.plates == battle.scene.NPCDic.Count then
      battle.opened, troops = true, battle.plates
      battle.scene:OpenBattle()
    end
    frames = frames + 1
    assert(frames < BATTLE_FRAMES, "a battle did not settle")
    WaitFrames(1)
  end
  bench.troops = bench.troops + troops
  bench.fell = bench.fell + troops - battle.scene.NPCDic.Count
  bench.battles = bench.battles + 1
  window:SettimeScale(1)
  window:ReBattle()
  HostEngine.Object.Destroy(windowGo)
  HostEngine.Object.Destroy(sceneGo)
  -- The next scene is found by name once this one is gone.
  WaitFrames(1)
end

local function guarded(fn)
  return function()
    local done, err = pcall(fn)
    if not done then bench.phase = "failed: " .. tostring(err) end
  end
end

local function battles()
  while true do playBattle() end
end

local function run()
  local rig = worldMap()
  loadBattle()
  bench.phase = "ready"
  StartRoutine(guarded(battles))
  -- The drag: 60 frames east and south at half a block a frame, then back, and again.
  local f = 0
  while true do
    f = f + 1
    local t = f % 120
    local s = t < 60 and t or 120 - t
    rig.transform.position = vec3.New(200 + s * 5, 0, -100 - s * 2.5)
    WaitFrames(1)
  end
end

function walk.Run()
  StartRoutine(guarded(run))
end

return walk
)lua";

void InstallWalk(lua_State* L) {
  lua_getglobal(L, "package");
  lua_getfield(L, -1, "preload");
  if (luaL_loadbuffer(L, kWalk, sizeof kWalk - 1, "=DemoFrameWalk") == 0) {
    lua_setfield(L, -2, "DemoSlice");
  } else {
    const char* why = lua_tostring(L, -1);
    host::Log::Error(std::string("the bench's walk does not load: ") + (why ? why : "?"));
    lua_pop(L, 1);
  }
  lua_pop(L, 2);
}

// The log while the client runs: stdout stays quiet so the figures stay readable, the last
// lines are kept to explain a failed start, and error lines are counted.
class LogTap {
 public:
  LogTap() {
    host::Log::SetEchoToStdout(false);
    m_id = host::Log::AddReceiver(
        [this](const std::string& text, const std::string&, host::LogType type) {
          if (type == host::LogType::Error || type == host::LogType::Exception) {
            ++errors;
            firstError = firstError.empty() ? text : firstError;
          }
          m_last.push_back(text);
          if (m_last.size() > 12) m_last.pop_front();
        });
  }
  ~LogTap() {
    host::Log::RemoveReceiver(m_id);
    host::Log::SetEchoToStdout(true);
  }
  LogTap(const LogTap&) = delete;
  LogTap& operator=(const LogTap&) = delete;

  std::string Last() const {
    std::string out;
    for (const auto& line : m_last) out += "\n  " + line;
    return out;
  }

  int errors = 0;
  std::string firstError;

 private:
  host::Log::ReceiverId m_id = 0;
  std::deque<std::string> m_last;
};

struct WalkCounts {
  std::string phase;
  double blocks = 0, actions = 0, changes = 0, battles = 0, troops = 0, fell = 0;
};

// The client as kvl-client runs it on the built demo, with the frames in the bench's hands: a
// manual clock that follows the wall clock during start-up, so replies from the loopback server
// come in the time they take, and moves by the fixed step of an unpaced run while timed.
class DemoClient {
 public:
  static constexpr double kStep = 1.0 / 30;

  DemoClient() = default;
  DemoClient(const DemoClient&) = delete;
  DemoClient& operator=(const DemoClient&) = delete;

  ~DemoClient() {
    m_engine.reset();
    if (m_hooked) {
      LuaComponent::Setup() = m_savedSetup;
      AppUpdater::Hooks::Current().configure = m_savedConfigure;
    }
    host::SettingsStore::SetDefault(nullptr);
    host::BuiltinResources::SetCurrent(nullptr);
    m_server.reset();
    std::error_code ec;
    if (!m_dir.empty()) std::filesystem::remove_all(m_dir, ec);
    host::Application::Reset();
  }

  // Start-up until the walk is ready to be timed; false with the reason otherwise.
  bool Start(std::string& why) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "kvl-demoframe-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return Fail(why, "no temporary folder");
    m_dir = pattern;
    m_server = std::make_unique<kvlbench::LoopbackDevServer>(KVL_DEVSERVER_PATH, KVL_DEMO_SITE);
    if (!m_server->Ok()) return Fail(why, m_server->Error());

    const fs::path data = kvlclient::DefaultDataDir();
    const fs::path persistent = m_dir / "p";
    std::string error;
    auto list = host::SceneList::Load(data, error);
    if (!list || list->Entries().empty()) return Fail(why, "no scene list in " + data.string());
    host::Application::Reset();
    host::Application::Set("dataPath", data.string());
    host::Application::Set("packagedDataPath", data.string());
    host::Application::Set("persistentDataPath", persistent.string());
    fs::create_directories(persistent);
    // The update takes its folders once a process; each run here is a fresh client.
    PathConst::Init(data.string(), persistent.string());
    host::ContentRoots::SetCurrent(host::ContentRoots(data, persistent));
    host::BuiltinResources::SetCurrent(std::make_shared<host::BuiltinResources>(data / "builtin"));
    host::SettingsStore::SetDefault(
        std::make_shared<host::SettingsStore>(persistent / "settings.json"));
    kvlclient::RegisterClientTypes();
    kvlclient::InstallServices();
    if (!host::SdkActivity::Current())
      host::SdkActivity::SetCurrent(std::make_shared<host::LoopbackSdk>());
    // The version file of the server on its chosen port, as kvl-client's --appinfo gives it.
    auto& hooks = AppUpdater::Hooks::Current();
    auto& setup = LuaComponent::Setup();
    m_savedConfigure = hooks.configure;
    m_savedSetup = setup;
    m_hooked = true;
    hooks.configure = [url = m_server->Base() + "/appinfo",
                       packaged = m_savedConfigure](SMUpdate& sm) {
      if (auto main = KVL::GameMain::Instance.lock()) main->appInfoURL = url;
      if (packaged) packaged(sm);
      sm.appInfoURL = url;
    };
    setup.delegates = [before = setup.delegates](lua_State* L) {
      if (before) before(L);
      InstallWalk(L);
    };
    host::SceneManager::SetSceneList(*list);

    m_clock = std::make_shared<host::ManualClock>();
    m_engine = std::make_unique<host::Engine>(m_clock);
    m_engine->MakeCurrent();
    host::SceneManager::InstallOperationPump(*m_engine);
    if (!host::SceneManager::LoadScene(0, host::LoadSceneMode::Single, &error))
      return Fail(why, error);

    using Wall = std::chrono::steady_clock;
    const auto started = Wall::now();
    auto last = started;
    for (;;) {
      const auto now = Wall::now();
      const double elapsed = std::chrono::duration<double>(now - last).count();
      last = now;
      m_clock->Advance(elapsed);
      m_engine->Frame(elapsed);
      const std::string phase = Read().phase;
      if (phase == "ready") return true;
      if (phase.rfind("failed", 0) == 0) return Fail(why, phase);
      if (host::Application::IsQuitRequested()) return Fail(why, "the client quit");
      if (now - started > std::chrono::seconds(30))
        return Fail(why, "the walk was not ready after 30 s (phase '" + phase +
                             "'; does the content's Main still run DemoSlice?)");
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  // One timed frame: wall time and the main thread's processor time, in microseconds. On a
  // busy machine a frame can wait for a core; the processor time is the frame's own work.
  struct Timing {
    double wall = 0, cpu = 0;
  };
  Timing Frame() {
    m_clock->Advance(kStep);
    const double c0 = ThreadCpuMicros();
    const auto t0 = std::chrono::steady_clock::now();
    m_engine->Frame(kStep);
    const auto t1 = std::chrono::steady_clock::now();
    const double c1 = ThreadCpuMicros();
    return {std::chrono::duration<double, std::micro>(t1 - t0).count(), c1 - c0};
  }

  // Drawn tiles in the world map's blocks shown now; -1 when the walk cannot tell.
  double ShownTiles() const {
    LuaComponent* lua = LuaComponent::Current();
    lua_State* L = lua ? lua->GetStata() : nullptr;
    if (!L) return -1;
    const int top = lua_gettop(L);
    double tiles = -1;
    lua_getglobal(L, "DemoFrame");
    if (lua_istable(L, -1)) {
      lua_getfield(L, -1, "tiles");
      if (lua_isfunction(L, -1) && lua_pcall(L, 0, 1, 0) == 0 && lua_isnumber(L, -1))
        tiles = lua_tonumber(L, -1);
    }
    lua_settop(L, top);
    return tiles;
  }

  WalkCounts Read() const {
    WalkCounts counts;
    LuaComponent* lua = LuaComponent::Current();
    lua_State* L = lua ? lua->GetStata() : nullptr;
    if (!L) return counts;
    const int top = lua_gettop(L);
    lua_getglobal(L, "DemoFrame");
    if (lua_istable(L, -1)) {
      lua_getfield(L, -1, "phase");
      if (const char* s = lua_tostring(L, -1)) counts.phase = s;
      lua_pop(L, 1);
      auto number = [L](const char* key) {
        lua_getfield(L, -1, key);
        const double value = lua_tonumber(L, -1);
        lua_pop(L, 1);
        return value;
      };
      counts.blocks = number("blocks");
      counts.actions = number("actions");
      counts.changes = number("changes");
      counts.battles = number("battles");
      counts.troops = number("troops");
      counts.fell = number("fell");
    }
    lua_settop(L, top);
    return counts;
  }

 private:
  static double ThreadCpuMicros() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) / 1e3;
  }

  bool Fail(std::string& why, const std::string& text) {
    why = text;
    return false;
  }

  std::filesystem::path m_dir;
  std::unique_ptr<kvlbench::LoopbackDevServer> m_server;
  std::shared_ptr<host::ManualClock> m_clock;
  std::unique_ptr<host::Engine> m_engine;
  LuaComponent::StateSetup m_savedSetup;
  std::function<void(SMUpdate&)> m_savedConfigure;
  bool m_hooked = false;
};

void Ours_DemoFrame(benchmark::State& state) {
  // 30 seconds of game at 30 frames a second: five passes of the drag, several battles.
  constexpr int kFrames = 900;
  LogTap log;
  DemoClient client;
  std::string why;
  if (!client.Start(why)) {
    state.SkipWithError((why + log.Last()).c_str());
    return;
  }
  log.errors = 0;
  const WalkCounts before = client.Read();
  std::vector<double> frames, work;
  frames.reserve(kFrames);
  work.reserve(kFrames);
  for (auto _ : state)
    for (int f = 0; f < kFrames; ++f) {
      const auto timing = client.Frame();
      frames.push_back(timing.wall);
      work.push_back(timing.cpu);
    }
  const WalkCounts after = client.Read();
  if (after.phase != "ready") {
    state.SkipWithError(("the walk stopped: " + after.phase + log.Last()).c_str());
    return;
  }
  if (log.errors > 0) {
    state.SkipWithError(("error lines while timed: " + log.firstError).c_str());
    return;
  }
  // A stretch in which nothing streamed or no battle played measures the wrong frames.
  if (after.blocks <= before.blocks || after.actions <= before.actions ||
      after.battles <= before.battles) {
    state.SkipWithError("the timed frames streamed no blocks or played no battle to its end");
    return;
  }
  std::sort(frames.begin(), frames.end());
  std::sort(work.begin(), work.end());
  state.counters["median_us"] = frames.empty() ? 0 : frames[frames.size() / 2];
  state.counters["longest_us"] = frames.empty() ? 0 : frames.back();
  state.counters["median_cpu_us"] = work.empty() ? 0 : work[work.size() / 2];
  state.counters["longest_cpu_us"] = work.empty() ? 0 : work.back();
  state.counters["frames"] = static_cast<double>(frames.size());
  state.counters["blocks"] = after.blocks - before.blocks;
  state.counters["actions"] = after.actions - before.actions;
  state.counters["changes"] = after.changes - before.changes;
  state.counters["battles"] = after.battles - before.battles;
  state.counters["troops"] = after.troops - before.troops;
  state.counters["fell"] = after.fell - before.fell;
  state.counters["tiles_shown"] = client.ShownTiles();
}
// One run is the whole stretch; repetitions start the client afresh.
BENCHMARK(Ours_DemoFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace demo_frame_bench_local
