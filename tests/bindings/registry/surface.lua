---@meta
-- The script surface of the client, in registration order: modules, classes with
-- their members, enumerations, delegate constructors and preloads. Generated; to
-- write it again: kvl-client --script-surface <file>

HostLua = {}

---@class HostLua.Object
HostLua.Object = {}

HostEngine = {}

---@class HostEngine.Object : HostLua.Object
---@field name string
HostEngine.Object = {}

---@return int64
function HostEngine.Object:GetInstanceID() end

---@class vec2
---@field x number
---@field y number
vec2 = {}

---@return vec2
---@overload fun(a1: number, a2: number): vec2
function vec2.New() end
-- operator __add
-- operator __sub
-- operator __mul
-- operator __eq

---@class vec3
---@field x number
---@field y number
---@field z number
vec3 = {}

---@return vec3
---@overload fun(a1: number, a2: number, a3: number): vec3
function vec3.New() end
-- operator __add
-- operator __sub
-- operator __mul
-- operator __eq

---@class vec4
---@field x number
---@field y number
---@field z number
---@field w number
vec4 = {}

---@return vec4
---@overload fun(a1: number, a2: number, a3: number, a4: number): vec4
function vec4.New() end
-- operator __add
-- operator __sub
-- operator __mul
-- operator __eq

---@class colour
---@field r number
---@field g number
---@field b number
---@field a number
colour = {}

---@return colour
---@overload fun(a1: number, a2: number, a3: number, a4: number): colour
function colour.New() end
-- operator __add
-- operator __sub
-- operator __mul
-- operator __eq

---@class rotation
---@field x number
---@field y number
---@field z number
---@field w number
rotation = {}

---@return rotation
---@overload fun(a1: number, a2: number, a3: number, a4: number): rotation
function rotation.New() end
-- operator __eq

---@class bounds
---@field center vec3
---@field extents vec3
---@field size vec3
bounds = {}

---@return bounds
---@overload fun(a1: vec3, a2: vec3): bounds
function bounds.New() end
-- operator __eq

-- reopened HostEngine

---@class HostEngine.Routine : HostLua.Object
---@field isStarted boolean @read-only
HostEngine.Routine = {}

---@class HostEngine.Coroutine : HostLua.Object
---@field isDone boolean @read-only
---@field isStopped boolean @read-only
---@field isOver boolean @read-only
HostEngine.Coroutine = {}

---@class LuaLog : HostLua.Object
LuaLog = {}

---@param a1 string
function LuaLog.Log(a1) end

---@param a1 string
function LuaLog.LogWarning(a1) end

---@param a1 string
function LuaLog.LogError(a1) end

---@class LuaProfiler : HostLua.Object
LuaProfiler = {}

---@param a1 string
function LuaProfiler.BeginSample(a1) end

function LuaProfiler.EndSample() end

---@class UIMainWorldMapWnd : HostEngine.ScriptComponent
---@field ShowMapBattle HostEngine.RectTransform
---@field ShowCityBtn HostEngine.RectTransform
---@field ConscriptionSliderSign boolean
---@field ConscriptionSliderSpeed number
---@field ConscriptionSlider HostEngine.UI.Slider
---@field Multiple number
UIMainWorldMapWnd = {}

---@param a1 KVL.WorldMap.WorldMapResManager
---@return WorldMapMainScene
function UIMainWorldMapWnd:OnInit(a1) end

---@param a1 vec3
---@overload fun(self: UIMainWorldMapWnd, a1: string)
function UIMainWorldMapWnd:SetAxes(a1) end

---@param a1 HostEngine.GameObject
---@param a2 number
---@param a3 number
---@param a4 number
function UIMainWorldMapWnd:SetPos(a1, a2, a3, a4) end

---@param a1 HostEngine.GameObject
---@param a2 function
function UIMainWorldMapWnd:AddClick(a1, a2) end

---@param a1 int64
---@param a2 HostEngine.Object
---@return HostEngine.GameObject
function UIMainWorldMapWnd:CloneNPCBack(a1, a2) end

function UIMainWorldMapWnd:MoveHeadOver() end

function UIMainWorldMapWnd:CloseFlyMove() end

---@param a1 number
---@param a2 number
function UIMainWorldMapWnd:OnClickRanks(a1, a2) end

function UIMainWorldMapWnd:StartGoHome() end

function UIMainWorldMapWnd:StopGoHome() end

---@class WorldMapMainScene : HostEngine.ScriptComponent
---@field lastClickItemName string
---@field ObjFindWayArrow HostEngine.GameObject
---@field Do_ReqMoveSelfVecEndSign number @static
---@field CloseList HostStd.Collections.Generic.List_HostEngine_GameObject
---@field pBuildPackage WorldMapMainScene @static
---@field SeverTime number
---@field MouseSpeed number
---@field DampingSpeed number
---@field min_xy vec2
---@field max_xy vec2
---@field CamChoose int64
---@field NowChoose int64 @static
---@field CloudFrom HostEngine.Transform
---@field CloudTo HostEngine.Transform
---@field ScornersDataDic HostStd.Collections.Generic.Map_long_List_WorldMapNPC_ScornersData
---@field PlayerList HostStd.Collections.Generic.Map_long_HostEngine_GameObject
---@field PlayerUIList HostStd.Collections.Generic.Map_long_HostEngine_GameObject
---@field MoveCityList HostStd.Collections.Generic.Map_long_HostEngine_GameObject
---@field MoveCityUIList HostStd.Collections.Generic.Map_long_HostEngine_GameObject
---@field SelfPlayerList HostStd.Collections.Generic.List_long
---@field majorDoorplateOffsetsSelf vec3
---@field NewMaterial HostEngine.Object
---@field NPCList HostEngine.Transform
---@field CloneMonster HostEngine.Transform
---@field AreaList HostEngine.Transform
---@field ObstacleObj HostEngine.Transform
---@field City HostEngine.Transform
---@field CityList HostEngine.Transform
---@field ResourceSpot HostEngine.Transform
---@field ResourceSpotList HostEngine.Transform
---@field Model HostEngine.Transform
---@field ModelSphere HostEngine.Transform
---@field ScenesCamera HostEngine.Camera
---@field mDynamicBuildMap DynamicBuildMap
---@field mFlyVector3 vec3
---@field CloudList HostEngine.GameObject[]
---@field selfSaveVec HostStd.Collections.Generic.Map_long_vec3
---@field OpenBeginSample boolean
---@field MoveDownPositionIndex1 number
---@field MoveDownPositionIndex2 number
---@field MouseSpeedX number
---@field MouseSpeedY number
---@field PWorldMapResManager KVL.WorldMap.WorldMapResManager @read-only
WorldMapMainScene = {}

---@param a1 number
---@param a2 number
---@return int64
function WorldMapMainScene.GetKey(a1, a2) end

function WorldMapMainScene.Clear() end

---@param a1 boolean
function WorldMapMainScene:SetCloseList(a1) end

function WorldMapMainScene:UpdataScornersDataDic() end

---@param a1 number
---@param a2 number
---@return vec3
function WorldMapMainScene:GetSelfVec3(a1, a2) end

---@param a1 int64
---@return HostEngine.Transform
function WorldMapMainScene:GetSelfTransform(a1) end

---@param a1 vec3
---@param a2 vec3
function WorldMapMainScene:GetFromAndTo(a1, a2) end

---@param a1 UIMainWorldMapWnd
---@param a2 KVL.WorldMap.WorldMapResManager
function WorldMapMainScene:InitData(a1, a2) end

---@return HostEngine.Routine
function WorldMapMainScene:WillBuildMap() end

---@param a1 int64
---@param a2 HostEngine.GameObject
---@param a3 HostEngine.GameObject
function WorldMapMainScene:BuildCityObj(a1, a2, a3) end

---@param a1 int64
function WorldMapMainScene:RemoveCityObj(a1) end

---@param a1 int64
function WorldMapMainScene:RemoveNPC(a1) end

---@param a1 number
---@param a2 number
---@param a3 boolean
function WorldMapMainScene:SetCanRun(a1, a2, a3) end

---@param a1 number
---@param a2 number
---@param a3 number
---@param a4 number
function WorldMapMainScene:SetNPCVec3(a1, a2, a3, a4) end

---@param a1 number
---@param a2 number
---@param a3 HostEngine.GameObject
function WorldMapMainScene:UpDataMoldel(a1, a2, a3) end

---@param a1 number
---@param a2 number
---@param a3 HostEngine.GameObject
function WorldMapMainScene:UpDataMoldelS(a1, a2, a3) end

---@param a1 number
---@param a2 boolean
---@param a3 number
---@param a4 number
---@param a5 number
---@param a6 number
---@param a7 number
---@param a8 number
---@param a9 number
---@param a10 number
---@param a11 number
function WorldMapMainScene:BuildNPC(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11) end

---@param a1 boolean
---@param a2 number
---@param a3 number
---@param a4 number
---@param a5 number
---@param a6 number
---@param a7 number
---@param a8 number
---@param a9 number
---@param a10 number
function WorldMapMainScene:InitNPCData(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10) end

---@param a1 number
---@param a2 number
---@param a3 number
---@param a4 number
function WorldMapMainScene:SetLastClickItem(a1, a2, a3, a4) end

function WorldMapMainScene:CloseFlyMove() end

---@param a1 number
---@param a2 number
function WorldMapMainScene:OnClickRanks(a1, a2) end

---@return number
function WorldMapMainScene:GetNPCDistance() end

function WorldMapMainScene:ClearData() end

function WorldMapMainScene:ReClearData() end

---@param a1 number
---@param a2 number
---@return boolean
function WorldMapMainScene:IsBuildModel(a1, a2) end

---@param a1 vec3
function WorldMapMainScene:AddFindWayList(a1) end

function WorldMapMainScene:ClearFindWayList() end

---@param a1 number
---@param a2 number
function WorldMapMainScene:DoStartFindOver(a1, a2) end

---@param a1 vec3
---@param a2 boolean
function WorldMapMainScene:SetmFlyVector3(a1, a2) end

---@param a1 HostEngine.Object
function WorldMapMainScene:UpDateNPC(a1) end

---@param a1 vec3
function WorldMapMainScene:SetObjPathfinding(a1) end

function WorldMapMainScene:StopObjPathfinding() end

---@param a1 int64
function WorldMapMainScene:ClearScornersDataDic(a1) end

---@class WorldMapNPC : HostEngine.ScriptComponent
---@field CanRun boolean
---@field log boolean
---@field IsSelf boolean
---@field PlayerId number
---@field PlayerRanksId number
---@field agent HostEngine.AI.NavMeshAgent
---@field m_cam HostEngine.Camera
---@field obj HostEngine.GameObject
---@field objLine HostEngine.GameObject
---@field scorners HostStd.Collections.Generic.List_WorldMapNPC_ScornersData
---@field LoadModelId number
---@field SpriteIdleDic HostStd.Collections.Generic.Map_string_HostEngine_Object
---@field SpriteMoveDic HostStd.Collections.Generic.Map_string_HostEngine_Object
---@field isEndSign boolean
---@field islong boolean
---@field Oldlong vec3
---@field RanksKey int64 @read-only
WorldMapNPC = {}

---@param a1 vec3
function WorldMapNPC:DoStartFind(a1) end

---@param a1 vec3[]
---@param a2 boolean
function WorldMapNPC:DoStartFindOver(a1, a2) end

---@param a1 HostEngine.Camera
---@return boolean
function WorldMapNPC:GetMouseButtonDown(a1) end

---@param a1 vec3
---@param a2 number
---@param a3 number
function WorldMapNPC:SetLastClickItem(a1, a2, a3) end

---@param a1 vec3
function WorldMapNPC:ReStartFind(a1) end

---@param a1 HostStd.Collections.Generic.List_WorldMapNPC_ScornersData
function WorldMapNPC:InitData(a1) end

---@param a1 HostStd.Collections.Generic.List_WorldMapNPC_ScornersData
function WorldMapNPC:ReSetOverPoint(a1) end

---@param a1 vec3
function WorldMapNPC:StartPathfinding(a1) end

---@param a1 vec3
function WorldMapNPC:DoStartPathfinding(a1) end

---@param a1 HostEngine.GameObject
function WorldMapNPC:DoStopPathfinding(a1) end

---@param a1 number
---@param a2 number
---@param a3 number
function WorldMapNPC:InitDataPoint(a1, a2, a3) end

function WorldMapNPC:ChangePlayerState() end

---@class UIBattleWnd : HostEngine.ScriptComponent
---@field NowSpeed number @static
---@field majorDoorplateOffsetsSelf vec3
---@field GetNowSpeedFloat number @read-only static
UIBattleWnd = {}

function UIBattleWnd:ClearExtraDate() end

---@param a1 number
---@param a2 number
function UIBattleWnd:AddExtraDate(a1, a2) end

---@param a1 number
---@return number
function UIBattleWnd:GetExtraDate(a1) end

---@param a1 number
---@param a2 string
---@param a3 number
function UIBattleWnd:ShowText(a1, a2, a3) end

---@param a1 string
---@return HostEngine.GameObject
function UIBattleWnd:CloneText(a1) end

---@param a1 bytes
function UIBattleWnd:InitData(a1) end

---@param a1 number
function UIBattleWnd:CloneNPC(a1) end

---@param a1 number
---@param a2 HostEngine.GameObject
function UIBattleWnd:CloneNPCBack(a1, a2) end

function UIBattleWnd:ReSave() end

function UIBattleWnd:ReBattle() end

---@param a1 number
function UIBattleWnd:SetSpeed(a1) end

---@param a1 number
function UIBattleWnd:SettimeScale(a1) end

---@return number
function UIBattleWnd:GetTimeScale() end

function UIBattleWnd:ClearData() end

---@return number
function UIBattleWnd:GetEnergy() end

---@param a1 number
---@return boolean
function UIBattleWnd:Setskill(a1) end

---@param a1 boolean
---@return boolean
function UIBattleWnd:SetAuto(a1) end

function UIBattleWnd:SetResultUIData() end

---@class BattleCamera : HostEngine.ScriptComponent
---@field MainVector3 vec3
---@field MainTime number
---@field StartMove boolean
---@field mCamera HostEngine.Camera
---@field mCameraMoveShow HostEngine.Camera
---@field focusing number
---@field xVelocity number
---@field ShakeVelocity number
---@field MoveType boolean
---@field MouseSpeed number
---@field DampingSpeed number
---@field min_x number
---@field max_x number
---@field mFlyVector3 vec3
---@field max number
---@field maxindex number
BattleCamera = {}

---@return HostEngine.Camera
function BattleCamera:GetNowChooseCamera() end

---@param a1 number
function BattleCamera:SetCameraShake(a1) end

---@param a1 number
function BattleCamera:CameraMoveformId(a1) end

---@param a1 number
---@param a2 vec3
---@param a3 BattleCamera.Callback
---@overload fun(self: BattleCamera, a1: number, a2: vec3, a3: string)
---@overload fun(self: BattleCamera, a1: number, a2: vec3)
function BattleCamera:CameraMoveformVec(a1, a2, a3) end

---@param a1 number
function BattleCamera:SetMainTime(a1) end

function BattleCamera:ClearDate() end

---@param a1 BattleSceneSys
function BattleCamera:InitData(a1) end

---@param a1 vec3
---@param a2 BattleCamera.Callback
function BattleCamera:OnMove(a1, a2) end

---@param fn function?
---@param self table?
---@return BattleCamera.Callback
function BattleCamera.Callback(fn, self) end

---@class BattleSceneSys : HostEngine.ScriptComponent
---@field BattleLog boolean @static
---@field BattleLog1 boolean @static
---@field pBattleSceneSys BattleSceneSys @static
---@field mGameObjectMap HostEngine.GameObject
---@field mBiuBiuBiu HostEngine.GameObject
---@field mDuangDuangDuang HostEngine.GameObject
---@field mUIBattleWnd UIBattleWnd
---@field mBattleCamera BattleCamera
---@field mBattleLoading BattleLoading
---@field MaxNum number
---@field ResourceRole HostStd.Collections.Generic.Map_string_HostEngine_GameObject
---@field ResourceEffect HostStd.Collections.Generic.Map_string_HostEngine_GameObject
---@field addx number
---@field addxx number
---@field majorDoorplateOffsetsSelf vec3
---@field isRePlayer boolean @static
---@field NPCDic HostStd.Collections.Generic.Map_int32_BattleRole
---@field PlayerUIList HostStd.Collections.Generic.Map_int32_UIBattleHPWnd
---@field ActionOverDic HostStd.Collections.Generic.Map_int32_BattleRole
---@field NPCSelfList HostStd.Collections.Generic.List_BattleRole
---@field NPCOtherList HostStd.Collections.Generic.List_BattleRole
---@field mBattleMainList HostStd.Collections.Generic.List_BattleSceneSys_BattleClass
---@field herohp HostStd.Collections.Generic.Map_int32_float32
---@field index number
---@field EffectChain number
---@field isRead boolean
---@field ScenesCamera HostEngine.Camera @read-only
---@field GetIsRePlayer boolean @read-only
---@field GetMainBattle BattleSceneSys.BattleClass @read-only
---@field BattleGetHitFront vec3 @read-only
---@field BattleGetHit vec3 @read-only
---@field BattleGetHitAfter vec3 @read-only
BattleSceneSys = {}

---@param a1 HostEngine.GameObject
---@param a2 HostEngine.GameObject
function BattleSceneSys:RoleAddAnimation(a1, a2) end

---@param a1 string
---@return boolean
function BattleSceneSys:BuildStartRole(a1) end

---@param a1 string
---@return boolean
function BattleSceneSys:BuildStartEffect(a1) end

---@param a1 string
---@param a2 HostEngine.GameObject
function BattleSceneSys:BuildEndRole(a1, a2) end

---@param a1 string
---@param a2 HostEngine.GameObject
function BattleSceneSys:BuildEndEffect(a1, a2) end

---@param a1 string
---@return HostEngine.GameObject
function BattleSceneSys:GetResourceRole(a1) end

---@param a1 string
---@return HostEngine.GameObject
function BattleSceneSys:GetResourceEffect(a1) end

---@param a1 string
---@param a2 HostEngine.GameObject
function BattleSceneSys:AddResourceRole(a1, a2) end

---@param a1 string
---@param a2 HostEngine.GameObject
function BattleSceneSys:AddResourceEffect(a1, a2) end

---@param a1 string
---@return HostEngine.GameObject
function BattleSceneSys:BuildResourceEffect(a1) end

---@param a1 boolean
function BattleSceneSys:SetisInAction(a1) end

function BattleSceneSys:DoClear() end

---@param a1 number
---@return number
function BattleSceneSys:Getmonster(a1) end

---@param a1 number
---@return number
function BattleSceneSys:GetHeroId(a1) end

---@param a1 UIBattleWnd
---@param a2 bytes
function BattleSceneSys:InitData(a1, a2) end

function BattleSceneSys:LoadOver() end

function BattleSceneSys:OpenBattle() end

---@param a1 number
---@return boolean
function BattleSceneSys.TagIsMonster(a1) end

---@param a1 number
---@return number
function BattleSceneSys.TagIsAwake(a1) end

function BattleSceneSys:BGLoadOver() end

function BattleSceneSys:DoInitData() end

function BattleSceneSys:CameraStartMoveOver() end

---@return boolean
function BattleSceneSys:GetNextAction() end

---@return number
function BattleSceneSys:GetTlement() end

function BattleSceneSys:Settlement() end

---@param a1 number
---@param a2 number
function BattleSceneSys:SetXMLData(a1, a2) end

---@param a1 number
---@param a2 string
---@param a3 number
function BattleSceneSys:FlyWorld(a1, a2, a3) end

---@param a1 number
---@param a2 number
function BattleSceneSys:ChangeHP(a1, a2) end

---@param a1 number
---@param a2 number
function BattleSceneSys:ShowHPChange(a1, a2) end

---@param a1 number
---@param a2 number
---@param a3 boolean
function BattleSceneSys:ShowSoldierChange(a1, a2, a3) end

function BattleSceneSys:Do_Hit() end

---@param a1 number
---@param a2 string
function BattleSceneSys:GetHitAll(a1, a2) end

function BattleSceneSys:WatchOver() end

---@param a1 number
---@param a2 number
---@param a3 string
function BattleSceneSys:GetHitOne(a1, a2, a3) end

---@param a1 number
function BattleSceneSys:ShowReport(a1) end

function BattleSceneSys:AddNilHitAction() end

---@param a1 number
function BattleSceneSys:AddOtherAction(a1) end

---@param a1 number
---@param a2 string
function BattleSceneSys:HitAction1(a1, a2) end

---@param a1 number
---@param a2 string
---@param a3 string
---@param a4 number
---@param a5 number
function BattleSceneSys:HitAction2(a1, a2, a3, a4, a5) end

---@param a1 HostStd.Collections.Generic.List_battle_report_change
function BattleSceneSys:SetMainChange(a1) end

---@param a1 number
function BattleSceneSys:SetChange6(a1) end

---@param a1 number
function BattleSceneSys:SetChange7(a1) end

---@param a1 HostEngine.GameObject
---@param a2 number
---@param a3 boolean
---@param a4 number
function BattleSceneSys:DoStartAtkExById(a1, a2, a3, a4) end

---@param a1 number
---@param a2 number
---@param a3 HostEngine.GameObject
---@param a4 number
---@param a5 number
---@param a6 number
---@param a7 number
---@param a8 number
function BattleSceneSys:DoAddEffect(a1, a2, a3, a4, a5, a6, a7, a8) end

---@param a1 number
---@param a2 number
---@param a3 number
function BattleSceneSys:DoRemoveEffect(a1, a2, a3) end

---@param a1 number
---@param a2 number
---@param a3 HostEngine.GameObject
---@param a4 HostEngine.GameObject
---@param a5 number
---@param a6 string
---@param a7 number
---@param a8 number
---@param a9 number
---@param a10 number
function BattleSceneSys:SetBowEffectAll(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10) end

---@param a1 string
function BattleSceneSys:ReInitRanksPosition(a1) end

---@param a1 string
function BattleSceneSys:SetRanksSorting(a1) end

---@param a1 number
---@param a2 vec3
---@param a3 HostTween.Tweening.TweenCallback
---@overload fun(self: BattleSceneSys, a1: number, a2: vec3)
function BattleSceneSys:InitPos(a1, a2, a3) end

---@param a1 number
---@return vec3
function BattleSceneSys:GetVector3byRanks(a1) end

---@param a1 number
---@return vec3
function BattleSceneSys:GetVector3byNowPos(a1) end

---@param a1 vec3
---@param a2 vec3
---@return number
function BattleSceneSys:GetMoveTimeFromTo(a1, a2) end

---@param a1 vec3
---@return number
function BattleSceneSys:GetMoveTimeFromToByHitid(a1) end

---@return BattleRole
function BattleSceneSys:GetHitData() end

---@param a1 number
---@param a2 number
---@return number
function BattleSceneSys:GetSoldierNum(a1, a2) end

---@param a1 number
---@param a2 number
function BattleSceneSys:SetMaxNumber(a1, a2) end

---@param a1 number
---@param a2 number
function BattleSceneSys:SetXSpacing(a1, a2) end

---@param a1 string
function BattleSceneSys:SetAllAnimAction(a1) end

---@param a1 number
---@param a2 number
---@param a3 string
---@param a4 boolean
function BattleSceneSys:SetAnimAction(a1, a2, a3, a4) end

---@param a1 number
---@param a2 vec3
---@param a3 number
---@param a4 string
---@param a5 number
---@overload fun(self: BattleSceneSys, a1: number, a2: vec3, a3: number, a4: string)
function BattleSceneSys:SetMoveAction(a1, a2, a3, a4, a5) end

---@param a1 number
---@return number
function BattleSceneSys.GetHeroIdByPos(a1) end

---@param a1 number
function BattleSceneSys:CameraMoveformId(a1) end

---@param a1 number
---@param a2 vec3
---@param a3 BattleCamera.Callback
---@overload fun(self: BattleSceneSys, a1: number, a2: vec3)
function BattleSceneSys:CameraMoveformVec(a1, a2, a3) end

---@return bytes
function BattleSceneSys:GetBattleBytes() end

---@return bytes
function BattleSceneSys:GetBattleReport() end

---@param a1 int64
function BattleSceneSys:SaveReport(a1) end

---@class InterCmdCtrl : HostEngine.ScriptComponent
---@field IsAtk boolean @static
---@field pBattleAllReportDataDic HostStd.Collections.Generic.Map_long_InterCmdCtrl_BattleAllReportData @static
---@field mBattleSaveGroundinfo battle.report.groundinfo @static
---@field mBattleSaveList HostStd.Collections.Generic.List_BattleSceneSys_BattleClass @static
---@field mBattleChangeDic HostStd.Collections.Generic.Map_int32_InterCmdCtrl_BattleChange @static
---@field mBattleOverDate battle.report.over @static
---@field mBattleExtraDate HostStd.Collections.Generic.Map_int32_int32 @static
---@field pBattleBytes bytes @static
---@field pBattleReport bytes @static
---@field pSelfSkillDic HostStd.Collections.Generic.Map_int32_battle_report_heroinfo @static
---@field sChangeDataElem number @static
InterCmdCtrl = {}

---@param a1 int64
function InterCmdCtrl.SaveReport(a1) end

function InterCmdCtrl:JumpBattle() end

---@param a1 number
---@return boolean
function InterCmdCtrl.mSetskill(a1) end

---@param a1 number
---@return boolean
function InterCmdCtrl.mSetmanual(a1) end

---@param a1 bytes
---@param a2 boolean
---@return battle.report.groundinfo
---@overload fun(a1: bytes): battle.report.groundinfo
function InterCmdCtrl.mGetGroundinfo(a1, a2) end

---@param a1 HostStd.Collections.Generic.List_BattleSceneSys_BattleClass
---@return battle.report.attack
function InterCmdCtrl.mGetNextAction(a1) end

---@return bytes
function InterCmdCtrl.GetBattleBytes() end

---@return bytes
function InterCmdCtrl.GetBattleByReport() end

function InterCmdCtrl.mClear() end

---@param a1 number
---@return InterCmdCtrl.BattleChange
function InterCmdCtrl.GetChangeById(a1) end

---@param a1 battle.report.groundinfo
---@param a2 HostStd.Collections.Generic.List_BattleSceneSys_BattleClass
---@param a3 HostStd.Collections.Generic.Map_int32_InterCmdCtrl_BattleChange
function InterCmdCtrl.GetInterCmdText(a1, a2, a3) end

---@param a1 BattleSceneSys.BattleClass
---@param a2 string
function InterCmdCtrl.DoTextChangeError(a1, a2) end

---@param a1 BattleSceneSys.BattleClass
---@param a2 HostStd.Collections.Generic.List_battle_report_change
---@param a3 HostStd.Collections.Generic.Map_int32_InterCmdCtrl_BattleChange
---@param a4 HostStd.Collections.Generic.Map_int32_float32
---@param a5 string
---@param a6 boolean
---@overload fun(a1: BattleSceneSys.BattleClass, a2: HostStd.Collections.Generic.List_battle_report_change, a3: HostStd.Collections.Generic.Map_int32_InterCmdCtrl_BattleChange, a4: HostStd.Collections.Generic.Map_int32_float32, a5: string)
function InterCmdCtrl.DoTextChange(a1, a2, a3, a4, a5, a6) end

---@param a1 number
---@return number
function InterCmdCtrl.GetHidByPosid(a1) end

---@param a1 bytes
---@param a2 int64
function InterCmdCtrl.ShowReportGroundinfo(a1, a2) end

---@param a1 HostStd.Collections.Generic.List_BattleSceneSys_BattleClass
---@param a2 int64
function InterCmdCtrl.ShowReportNextAction(a1, a2) end

---@param a1 number
---@param a2 InterCmdCtrl.HeroTag
---@return number
function InterCmdCtrl.GetHeroTagIsMonsterOrIsAwake(a1, a2) end

---@param a1 number
---@param a2 battle.report.groundinfo
---@return number
function InterCmdCtrl.Getmonster(a1, a2) end

---@param a1 number
---@param a2 battle.report.groundinfo
---@return battle.report.heroinfo
function InterCmdCtrl.GetGroundinfoOneData(a1, a2) end

---@param a1 number
---@param a2 number
---@param a3 battle.report.change
---@return InterCmdCtrl.BattleChange
function InterCmdCtrl.NewBattleChange(a1, a2, a3) end

---@param a1 InterCmdCtrl.BattleChange
---@param a2 number
---@param a3 number
---@param a4 battle.report.change
---@return InterCmdCtrl.BattleChange
function InterCmdCtrl.ChangeBattleChange(a1, a2, a3, a4) end

---@param a1 HostStd.Collections.Generic.Map_int32_List_battle_report_change
---@param a2 number
function InterCmdCtrl.Newlistchange(a1, a2) end

---@class WorldBigMapUI : HostEngine.ScriptComponent
---@field mOutMapUIVector2 vec2
---@field mMaxOutMap number
---@field mOutMapLine number
---@field Coefficient number
---@field nowchoose WorldBigMapUI.SelfTransform
---@field GetRatioX number @read-only
---@field GetRatioY number @read-only
WorldBigMapUI = {}

---@param a1 number
---@param a2 number
---@return vec2
function WorldBigMapUI:GetPositionFormUI(a1, a2) end

---@param a1 vec2
---@return vec3
function WorldBigMapUI:GetPositionFormMap(a1) end

---@param a1 number
function WorldBigMapUI:SetNowChooseRanks(a1) end

function WorldBigMapUI:WantDoBtnOnWorldMap() end

---@param a1 number
function WorldBigMapUI:WantDoBtnOnCity(a1) end

---@param a1 boolean
---@param a2 number
---@param a3 number
function WorldBigMapUI:DoBtnOnWorldMap(a1, a2, a3) end

---@param a1 vec3
function WorldBigMapUI:SetmFlyVector3(a1) end

---@param a1 vec3
function WorldBigMapUI:SetPathfinding(a1) end

---@param a1 HostEngine.GameObject
---@param a2 number
---@param a3 number
function WorldBigMapUI:AddTransForm(a1, a2, a3) end

function WorldBigMapUI:InitOpen() end

---@param a1 number
---@param a2 number
---@overload fun(self: WorldBigMapUI, a1: number, a2: number, a3: boolean)
function WorldBigMapUI:MoveMap(a1, a2) end

---@param a1 boolean
function WorldBigMapUI:SetObjGo(a1) end

---@param a1 boolean
function WorldBigMapUI:SetObjCity(a1) end

---@param a1 HostEngine.GameObject
---@param a2 HostEngine.GameObject
---@param a3 number
---@param a4 string
function WorldBigMapUI:DOMove(a1, a2, a3, a4) end

---@class WarMapWnd : HostEngine.ScriptComponent
---@field NowChoose HostEngine.GameObject
WarMapWnd = {}

---@param a1 KVL.WorldMap.WarMapResManager
---@return WarMapScene
function WarMapWnd:DoInit(a1) end

function WarMapWnd:Choose() end

---@param a1 HostEngine.GameObject
function WarMapWnd:ClearOptions(a1) end

---@param a1 HostEngine.GameObject
---@param a2 string
function WarMapWnd:SetDropdown(a1, a2) end

---@class WarMapScene : HostEngine.ScriptComponent
---@field pBuildPackage WarMapScene @static
---@field MouseSpeed number
---@field DampingSpeed number
---@field min_xy vec2
---@field max_xy vec2
---@field line number
---@field columns number
---@field majorDoorplateOffsetsSelf vec3
---@field DefendMain HostEngine.Transform
---@field Defend HostEngine.Transform
---@field Safe HostEngine.Transform
---@field FortMain HostEngine.Transform
---@field Fort HostEngine.Transform
---@field Battle HostEngine.Transform
---@field CityMainBuild HostEngine.Transform
---@field ScenesCamera HostEngine.Camera
---@field mPoint HostEngine.SpriteRenderer
---@field NowChoose HostEngine.Transform
---@field mFlyMove boolean
---@field mFlyVector3 vec3
---@field Model HostEngine.Transform
---@field ModelY HostEngine.Transform
---@field ModelD HostEngine.Transform
---@field ModelSphere HostEngine.Transform
---@field WarMainFlag HostEngine.Transform
---@field WarSign HostEngine.Transform
---@field MapUITran HostEngine.RectTransform
---@field MapUIMovIndex number
---@field LookNPC HostEngine.GameObject
---@field LookNpcInterval number
---@field CloudFrom HostEngine.Transform
---@field CloudTo HostEngine.Transform
---@field PointDataDic HostStd.Collections.Generic.Map_HostEngine_GameObject_PointData
---@field NPCListDic HostStd.Collections.Generic.Map_long_HostEngine_GameObject
---@field NPCUIListDic HostStd.Collections.Generic.Map_long_HostEngine_GameObject
---@field SynchroListDic HostStd.Collections.Generic.Map_long_HostEngine_GameObject
---@field SynchroUIListDic HostStd.Collections.Generic.Map_long_HostEngine_GameObject
---@field MouseSpeedX number
---@field MouseSpeedY number
---@field PWarMapResManager KVL.WorldMap.WarMapResManager @read-only
---@field MousePosition vec3 @read-only
---@field mapWidth number @read-only
---@field mapHeight number @read-only
WarMapScene = {}

---@param a1 vec3
---@param a2 vec3
function WarMapScene:GetFromAndTo(a1, a2) end

function WarMapScene:ClearWarMapPoint() end

---@param a1 KVL.WorldMap.WarMapResManager
function WarMapScene:InitData(a1) end

---@param a1 HostEngine.GameObject
function WarMapScene.AddPointDataList(a1) end

---@param a1 HostEngine.GameObject
function WarMapScene.RemovePointDataList(a1) end

---@param a1 int64
---@param a2 HostEngine.GameObject
---@param a3 HostEngine.GameObject
function WarMapScene:BuildSynchro(a1, a2, a3) end

---@param a1 int64
function WarMapScene:RemoveSynchro(a1) end

---@param a1 int64
---@param a2 HostEngine.GameObject
---@param a3 HostEngine.GameObject
---@param a4 number
function WarMapScene:BuildNPC(a1, a2, a3, a4) end

---@param a1 int64
function WarMapScene:RemoveNPC(a1) end

---@param a1 HostEngine.GameObject
---@param a2 HostEngine.GameObject
---@param a3 vec3
---@param a4 vec3
---@param a5 number
---@param a6 string
function WarMapScene:SetTweener(a1, a2, a3, a4, a5, a6) end

---@param a1 HostEngine.GameObject
---@param a2 vec3
---@param a3 vec3
function WarMapScene:SetLineRenderer(a1, a2, a3) end

---@param a1 HostEngine.GameObject
---@param a2 HostEngine.GameObject
function WarMapScene:SetLineRendererUpdata(a1, a2) end

function WarMapScene:SetSendWatch() end

---@param a1 number
---@param a2 number
---@param a3 int32[]
---@param a4 int32[]
---@return float32[]
function WarMapScene:GetMinXY(a1, a2, a3, a4) end

---@param a1 number
---@param a2 number
function WarMapScene:SetmFlyVector3(a1, a2) end

---@param a1 int64
---@param a2 boolean
---@param a3 boolean
---@param a4 boolean
function WarMapScene:SetLookNPC(a1, a2, a3, a4) end

function WarMapScene:ReMoveLookNPCObj() end

---@param a1 boolean
function WarMapScene:SetIsSetBirth(a1) end

---@param a1 number
---@param a2 number
function WarMapScene:SetColorDataDic(a1, a2) end

---@param a1 number
function WarMapScene:RemoveColorDataDic(a1) end

---@param a1 number
function WarMapScene:SetBirthType(a1) end

---@param a1 int32[]
function WarMapScene:SetBirthLevelList(a1) end

---@param a1 number
---@return MapCellData.PointPicData
function WarMapScene:GetPointData(a1) end

---@param a1 number
---@param a2 number
---@return number
function WarMapScene:GetPointXYToId(a1, a2) end

---@param a1 number
---@return vec2
function WarMapScene:GetIdToPointXY(a1) end

---@param a1 string
---@return MapCellData.PointPicData
function WarMapScene:GetPointPicData(a1) end

---@class PracticeMapWnd : HostEngine.ScriptComponent
---@field NowChoose HostEngine.GameObject
PracticeMapWnd = {}

---@param a1 KVL.WorldMap.PracticeMapResManager
---@return PracticeMapScene
function PracticeMapWnd:DoInit(a1) end

function PracticeMapWnd:Choose() end

---@param a1 HostEngine.GameObject
function PracticeMapWnd:ClearOptions(a1) end

---@param a1 HostEngine.GameObject
---@param a2 string
function PracticeMapWnd:SetDropdown(a1, a2) end

---@class PracticeMapScene : HostEngine.ScriptComponent
---@field pBuildPackage PracticeMapScene @static
---@field MouseSpeed number
---@field DampingSpeed number
---@field min_xy vec2
---@field max_xy vec2
---@field line number
---@field columns number
---@field majorDoorplateOffsetsSelf vec3
---@field DefendMain HostEngine.Transform
---@field Defend HostEngine.Transform
---@field Safe HostEngine.Transform
---@field FortMain HostEngine.Transform
---@field Fort HostEngine.Transform
---@field Battle HostEngine.Transform
---@field CityMainBuild HostEngine.Transform
---@field ScenesCamera HostEngine.Camera
---@field mPoint HostEngine.SpriteRenderer
---@field NowChoose HostEngine.Transform
---@field mFlyMove boolean
---@field mFlyVector3 vec3
---@field Model HostEngine.Transform
---@field ModelSphere HostEngine.Transform
---@field WarMainFlag HostEngine.Transform
---@field WarSign HostEngine.Transform
---@field PracticeGridList HostEngine.Transform
---@field PracticeGrid HostEngine.Transform
---@field MapUITran HostEngine.RectTransform
---@field MapUIMovIndex number
---@field LookNPC HostEngine.GameObject
---@field CloudFrom HostEngine.Transform
---@field CloudTo HostEngine.Transform
---@field PointDataDic HostStd.Collections.Generic.Map_HostEngine_GameObject_PointData
---@field NPCListDic HostStd.Collections.Generic.Map_long_HostEngine_GameObject
---@field NPCUIListDic HostStd.Collections.Generic.Map_long_HostEngine_GameObject
---@field SynchroListDic HostStd.Collections.Generic.Map_int32_vec3
---@field SynchroUIListDic HostStd.Collections.Generic.Map_int32_HostEngine_GameObject
---@field MouseSpeedX number
---@field MouseSpeedY number
---@field PPracticeMapResManager KVL.WorldMap.PracticeMapResManager @read-only
---@field MousePosition vec3 @read-only
---@field mapWidth number @read-only
---@field mapHeight number @read-only
PracticeMapScene = {}

---@param a1 vec3
---@param a2 vec3
function PracticeMapScene:GetFromAndTo(a1, a2) end

function PracticeMapScene:ClearPracticeMapPoint() end

---@param a1 KVL.WorldMap.PracticeMapResManager
function PracticeMapScene:InitData(a1) end

---@param a1 HostEngine.GameObject
function PracticeMapScene.AddPointDataList(a1) end

---@param a1 HostEngine.GameObject
function PracticeMapScene.RemovePointDataList(a1) end

function PracticeMapScene:ClearData() end

---@param a1 number
---@param a2 vec3
---@param a3 HostEngine.GameObject
function PracticeMapScene:BuildSynchro(a1, a2, a3) end

---@param a1 number
function PracticeMapScene:RemoveSynchro(a1) end

---@param a1 int64
---@param a2 HostEngine.GameObject
---@param a3 HostEngine.GameObject
---@param a4 number
function PracticeMapScene:BuildNPC(a1, a2, a3, a4) end

---@param a1 int64
function PracticeMapScene:RemoveNPC(a1) end

---@param a1 HostEngine.GameObject
---@param a2 HostEngine.GameObject
---@param a3 vec3
---@param a4 vec3
---@param a5 number
---@param a6 string
function PracticeMapScene:SetTweener(a1, a2, a3, a4, a5, a6) end

---@param a1 HostEngine.GameObject
---@param a2 vec3
---@param a3 vec3
function PracticeMapScene:SetLineRenderer(a1, a2, a3) end

---@param a1 HostEngine.GameObject
---@param a2 HostEngine.GameObject
function PracticeMapScene:SetLineRendererUpdata(a1, a2) end

function PracticeMapScene:SetSendWatch() end

---@param a1 number
---@param a2 number
---@param a3 int32[]
---@param a4 int32[]
---@return float32[]
function PracticeMapScene:GetMinXY(a1, a2, a3, a4) end

---@param a1 number
---@param a2 number
function PracticeMapScene:SetmFlyVector3(a1, a2) end

---@param a1 int64
---@param a2 boolean
---@param a3 boolean
---@param a4 boolean
function PracticeMapScene:SetLookNPC(a1, a2, a3, a4) end

function PracticeMapScene:ReMoveLookNPCObj() end

---@param a1 boolean
function PracticeMapScene:SetIsSetBirth(a1) end

---@param a1 number
---@param a2 number
function PracticeMapScene:SetColorDataDic(a1, a2) end

---@param a1 number
function PracticeMapScene:RemoveColorDataDic(a1) end

---@param a1 number
function PracticeMapScene:SetBirthType(a1) end

---@param a1 int32[]
function PracticeMapScene:SetBirthLevelList(a1) end

---@param a1 number
---@return MapCellData.PointPicData
function PracticeMapScene:GetPointData(a1) end

---@param a1 number
---@param a2 number
---@return number
function PracticeMapScene:GetPointXYToId(a1, a2) end

---@param a1 number
---@return vec2
function PracticeMapScene:GetIdToPointXY(a1) end

---@param a1 string
---@return MapCellData.PointPicData
function PracticeMapScene:GetPointPicData(a1) end

---@class PointData : HostEngine.ScriptComponent
---@field id number
---@field colortype number
---@field pointtype number
---@field SetColorGreen boolean
---@field SetColorBlue boolean
---@field SetColorRed boolean
---@field SetColorNo boolean
---@field Biubiubiu boolean
---@field SetDefendMain boolean
---@field SetDefend boolean
---@field SetSafe boolean
---@field SetFortMain boolean
---@field SetFort boolean
---@field SetBattle boolean
PointData = {}

function PointData:Clear() end

function PointData:SetData() end

function PointData:DoUpdate() end

---@class UIHomeWnd : HostEngine.ScriptComponent
---@field UIHomeRowList HostStd.Collections.Generic.List_UIHomeRow
---@field MoveSize number
---@field mRectContent HostEngine.RectTransform
UIHomeWnd = {}

function UIHomeWnd:InitData() end

---@param a1 HostEngine.GameObject
---@param a2 HostEngine.GameObject
---@param a3 number
---@param a4 string
function UIHomeWnd:DOMove(a1, a2, a3, a4) end

---@param a1 vec3
---@param a2 vec3
---@return number
function UIHomeWnd.GetDistance(a1, a2) end

---@param a1 HostEngine.GameObject
---@param a2 number
---@param a3 number
---@param a4 number
---@param a5 string
function UIHomeWnd:DOScale(a1, a2, a3, a4, a5) end

---@param a1 number
---@return string
function UIHomeWnd:TransTimeSecondIntToString(a1) end

---@class UIReportWnd : HostEngine.ScriptComponent
---@field mBattleAllReportData InterCmdCtrl.BattleAllReportData
UIReportWnd = {}

---@param a1 int64
function UIReportWnd:InitData(a1) end

---@param a1 number
---@param a2 HostEngine.GameObject
function UIReportWnd:DoLong(a1, a2) end

---@return number
function UIReportWnd:GetTlement() end

---@param a1 number
---@return number
function UIReportWnd:GetExtraDate(a1) end

---@param a1 number
---@return number
function UIReportWnd:Getmonster(a1) end

---@param a1 number
---@return number
function UIReportWnd:GetHeroId(a1) end

---@param a1 number
---@return number
function UIReportWnd:Getmonsterposid(a1) end

function UIReportWnd:SetResultUIData() end

function UIReportWnd:SetAddarmAndrace() end

---@param a1 bytes
---@param a2 int64
function UIReportWnd:ShowReportGroundinfo(a1, a2) end

---@class UIReportListWnd : HostEngine.ScriptComponent
---@field mLoopListView KVL.RecycleList.RecyclingListView
---@field maxnum number
---@field ModuleName string
---@field IsOnDraging boolean
---@field IsOnEndDrag boolean
UIReportListWnd = {}

---@param a1 number
function UIReportListWnd:SetLoadingTipStatus(a1) end

---@param a1 KVL.RecycleList.RecyclingListItem
function UIReportListWnd:UpdateLoadingTip(a1) end

---@param a1 int64
function UIReportListWnd:InitData(a1) end

function UIReportListWnd:Choose() end

---@param a1 HostEngine.GameObject
---@param a2 string
function UIReportListWnd:SetDropdown(a1, a2) end

---@param a1 HostEngine.UI.InputField
function UIReportListWnd:InitInputFieldData(a1) end

---@class UIHeroRecruitWnd : HostEngine.ScriptComponent
UIHeroRecruitWnd = {}

---@param a1 number
function UIHeroRecruitWnd:setSuperCpount(a1) end

---@param a1 HostEngine.Transform
---@param a2 number
---@param a3 number
---@param a4 number
function UIHeroRecruitWnd:addItem(a1, a2, a3, a4) end

---@param a1 number
function UIHeroRecruitWnd:ShowPlay(a1) end

---@param a1 HostEngine.GameObject
---@param a2 number
function UIHeroRecruitWnd:ShowPlaySuperHero(a1, a2) end

---@param a1 HostEngine.GameObject
---@param a2 number
---@param a3 string
function UIHeroRecruitWnd:SetDropdown(a1, a2, a3) end

---@param a1 HostEngine.GameObject
---@param a2 number
function UIHeroRecruitWnd:SetDropdownValue(a1, a2) end

---@class LoginLoading : HostEngine.ScriptComponent
---@field bStart number
---@field bEnd number
LoginLoading = {}

function LoginLoading:InitData() end

---@class RecruitSettingSlider : HostEngine.ScriptComponent
RecruitSettingSlider = {}

---@class UIResourcePointAndProductionWnd : HostEngine.ScriptComponent
UIResourcePointAndProductionWnd = {}

---@class UILeagueMemberWnd : HostEngine.ScriptComponent
UILeagueMemberWnd = {}

---@param a1 HostEngine.GameObject
---@param a2 number
function UILeagueMemberWnd:initDrop(a1, a2) end

---@param a1 HostEngine.GameObject
---@param a2 number
---@param a3 string
function UILeagueMemberWnd:SetDropdown(a1, a2, a3) end

---@param a1 HostEngine.GameObject
---@param a2 number
function UILeagueMemberWnd:SetDropdownValue(a1, a2) end

function UILeagueMemberWnd:Choose1() end

function UILeagueMemberWnd:Choose2() end

---@param a1 HostEngine.GameObject
---@param a2 number
function UILeagueMemberWnd:Playflashing(a1, a2) end

---@param a1 HostEngine.UI.InputField
function UILeagueMemberWnd:InitInputFieldData1(a1) end

function UILeagueMemberWnd:InitSecondRun() end

---@class UILeagueFoundStateWnd : HostEngine.ScriptComponent
UILeagueFoundStateWnd = {}

---@param a1 HostEngine.GameObject
---@param a2 number
function UILeagueFoundStateWnd:initDrop(a1, a2) end

---@param a1 HostEngine.GameObject
---@param a2 number
---@param a3 string
function UILeagueFoundStateWnd:SetDropdown(a1, a2, a3) end

---@param a1 HostEngine.GameObject
---@param a2 number
function UILeagueFoundStateWnd:SetDropdownValue(a1, a2) end

---@param a1 HostEngine.UI.InputField
function UILeagueFoundStateWnd:InitInputFieldData(a1) end

---@class UILeagueMainWnd : HostEngine.ScriptComponent
UILeagueMainWnd = {}

---@param a1 HostEngine.UI.Slider
function UILeagueMainWnd:InitDonate(a1) end

---@param a1 HostEngine.UI.InputField
function UILeagueMainWnd:InitInputFieldData(a1) end

---@class UIChangeNameWnd : HostEngine.ScriptComponent
UIChangeNameWnd = {}

---@param a1 HostEngine.UI.InputField
function UIChangeNameWnd:InitData(a1) end

---@param a1 HostEngine.Transform
---@param a2 HostEngine.GameObject
function UIChangeNameWnd:Move(a1, a2) end

---@return HostEngine.Routine
function UIChangeNameWnd:ShowCreate() end

---@class UIResourcPointDetailsWnd : HostEngine.ScriptComponent
UIResourcPointDetailsWnd = {}

---@param a1 HostEngine.GameObject
---@param a2 number
function UIResourcPointDetailsWnd:PlayArrow(a1, a2) end

---@param a1 HostEngine.GameObject
---@param a2 number
---@param a3 number
function UIResourcPointDetailsWnd:PlayBothSides(a1, a2, a3) end

---@class UITaskAndRewardWnd : HostEngine.ScriptComponent
UITaskAndRewardWnd = {}

---@param a1 number
function UITaskAndRewardWnd:ShowPlay(a1) end

---@param a1 HostEngine.Transform
---@param a2 number
---@param a3 number
function UITaskAndRewardWnd:addItem(a1, a2, a3) end

---@param a1 HostEngine.Transform
function UITaskAndRewardWnd:addScaleItem(a1) end

function UITaskAndRewardWnd:DoScale() end

function UITaskAndRewardWnd:showMove() end

---@param a1 HostEngine.Transform
---@param a2 number
function UITaskAndRewardWnd:DoMove(a1, a2) end

---@class UISchoolWnd : HostEngine.ScriptComponent
UISchoolWnd = {}

---@param a1 string
function UISchoolWnd:InitData(a1) end

---@class UIHomeRowUpDate : HostEngine.ScriptComponent
---@field MainRowObj HostEngine.Transform
UIHomeRowUpDate = {}

---@class UIFlag : HostEngine.Behaviour
---@field curId number
---@field curLevel number
UIFlag = {}

---@param a1 number
function UIFlag:InitData(a1) end

---@param a1 number
function UIFlag:InitLevel(a1) end

---@class TweenerImageColor : HostEngine.ScriptComponent
---@field toColor colour
---@field duration number
TweenerImageColor = {}

---@class TweenerImageColor2 : HostEngine.ScriptComponent
---@field toColor colour
---@field duration number
TweenerImageColor2 = {}

---@class UIActivityCenterWnd : HostEngine.ScriptComponent
UIActivityCenterWnd = {}

function UIActivityCenterWnd:InitData() end

function UIActivityCenterWnd:clearData() end

---@class UIWorldTrendWnd : HostEngine.ScriptComponent
UIWorldTrendWnd = {}

---@class ScrollRectCenter : HostEngine.ScriptComponent
---@field MoveToCenterSpeed number
ScrollRectCenter = {}

---@param a1 number
function ScrollRectCenter:InitData(a1) end

---@param a1 HostEngine.EventSystems.PointerEventData
function ScrollRectCenter:OnDrag(a1) end

---@param a1 HostEngine.EventSystems.PointerEventData
function ScrollRectCenter:OnEndDrag(a1) end

---@param a1 HostEngine.EventSystems.PointerEventData
function ScrollRectCenter:OnBeginDrag(a1) end

---@class UIShowPaly : HostEngine.ScriptComponent
UIShowPaly = {}

---@param a1 boolean
function UIShowPaly:ShowPlay(a1) end

---@class WriteFile : HostEngine.ScriptComponent
WriteFile = {}

---@param a1 string
---@param a2 string
function WriteFile:SetString(a1, a2) end

---@param a1 string
---@return string
function WriteFile:GetString(a1) end

---@param a1 string
function WriteFile:DeleteKey(a1) end

---@class UIExploreCardPackageWnd : HostEngine.ScriptComponent
---@field ListObj HostStd.Collections.Generic.Map_long_vec3
---@field ListUI HostStd.Collections.Generic.Map_long_HostEngine_GameObject
---@field sMajorDoorplateOffsetsSelf vec3
UIExploreCardPackageWnd = {}

---@param a1 HostEngine.GameObject
---@param a2 string
function UIExploreCardPackageWnd:AddSpriteRenderer(a1, a2) end

---@param a1 number
---@param a2 HostEngine.GameObject
---@param a3 vec3
function UIExploreCardPackageWnd:updatePos(a1, a2, a3) end

---@param a1 int64
function UIExploreCardPackageWnd:RemoveObj(a1) end

---@param a1 int64
---@param a2 HostEngine.GameObject
---@param a3 vec3
function UIExploreCardPackageWnd:getScreenVec(a1, a2, a3) end

---@param a1 number
function UIExploreCardPackageWnd:ShowPaly(a1) end

---@class UIQuickPositionWnd : HostEngine.ScriptComponent
UIQuickPositionWnd = {}

---@param a1 HostEngine.Camera
---@param a2 vec3
function UIQuickPositionWnd:GetVector3WithShow(a1, a2) end

---@param a1 HostEngine.GameObject
---@param a2 HostEngine.Transform
---@param a3 HostEngine.RectTransform
---@param a4 HostEngine.Camera
---@param a5 vec3
---@param a6 HostEngine.Transform
function UIQuickPositionWnd:setPos(a1, a2, a3, a4, a5, a6) end

---@class UIShowSuperHeroWnd : HostEngine.ScriptComponent
UIShowSuperHeroWnd = {}

---@param a1 number
function UIShowSuperHeroWnd:setSuperCount(a1) end

---@param a1 HostEngine.GameObject
---@param a2 number
function UIShowSuperHeroWnd:ShowPlaySuperHero(a1, a2) end

---@class UIInputField : HostEngine.ScriptComponent
UIInputField = {}

---@param a1 HostEngine.GameObject
function UIInputField:OnPointerClick(a1) end

---@class UIPersonalSettingWnd : HostEngine.ScriptComponent
UIPersonalSettingWnd = {}

---@param a1 HostEngine.UI.InputField
function UIPersonalSettingWnd:InitData(a1) end

---@class UICopyToClipboard : HostEngine.ScriptComponent
UICopyToClipboard = {}

---@param a1 string
function UICopyToClipboard:CopyText(a1) end

---@param a1 string
function UICopyToClipboard.CopyToClipboard(a1) end

---@class UIMailEditorWnd : HostEngine.ScriptComponent
UIMailEditorWnd = {}

---@param a1 HostEngine.UI.InputField
function UIMailEditorWnd:InitData(a1) end

---@class IRE : HostLua.Object
IRE = {}

---@param a1 IRL.AssetRequest
function IRE:load(a1) end

---@class RStack : IRE
---@field Instance RStack @read-only static
RStack = {}

---@param a1 IRL.AssetRequest
function RStack:load(a1) end

---@param a1 RFrame
function RStack:open(a1) end

function RStack:close() end

---@param a1 string
---@return RFrame
---@overload fun(self: RStack): RFrame
function RStack:push(a1) end

function RStack:pop() end

function RStack:stop() end

---@return RStack
function RStack.New() end

---@class RFrame : HostLua.Object
---@field name string
RFrame = {}

---@param a1 IRL.AssetRequest
function RFrame:record(a1) end

function RFrame:dispose() end

---@return RFrame
function RFrame.New() end

---@class MyLineDrawer : HostEngine.ScriptComponent
---@field arrow HostEngine.UI.Image
---@field pa vec3
---@field pb vec3
MyLineDrawer = {}

function MyLineDrawer:DoUpdate() end

---@return number
function MyLineDrawer:GetAngle() end

---@class SprintP : HostEngine.ScriptComponent
---@field FromVector3 vec3
---@field ToVector3 vec3
---@field AddVector3 vec3
---@field speed number
SprintP = {}

---@class SpriteWorldSequence : HostEngine.ScriptComponent
---@field FPS number
---@field isMove number
---@field LockisMove boolean
---@field Idle_n HostStd.Collections.Generic.List_HostEngine_Object
---@field Idle_nw HostStd.Collections.Generic.List_HostEngine_Object
---@field Idle_s HostStd.Collections.Generic.List_HostEngine_Object
---@field Idle_sw HostStd.Collections.Generic.List_HostEngine_Object
---@field Idle_w HostStd.Collections.Generic.List_HostEngine_Object
---@field Move_n HostStd.Collections.Generic.List_HostEngine_Object
---@field Move_nw HostStd.Collections.Generic.List_HostEngine_Object
---@field Move_s HostStd.Collections.Generic.List_HostEngine_Object
---@field Move_sw HostStd.Collections.Generic.List_HostEngine_Object
---@field Move_w HostStd.Collections.Generic.List_HostEngine_Object
---@field MainSpriteDic HostStd.Collections.Generic.Map_string_List_HostEngine_Object
SpriteWorldSequence = {}

function SpriteWorldSequence:DoStart() end

function SpriteWorldSequence:DoPlay() end

---@return string
function SpriteWorldSequence:GetNowEnumFlyByTran() end

---@class InlineText : HostEngine.UI.Text
---@field showcolor boolean
---@field OnHrefClick InlineText.HrefClickEvent
---@field delbrackets boolean
---@field preferredWidth number @read-only
---@field preferredHeight number @read-only
InlineText = {}

function InlineText:ActiveText() end

function InlineText:SetVerticesDirty() end

---@param a1 HostEngine.EventSystems.PointerEventData
function InlineText:OnPointerClick(a1) end

---@class PScrollView : HostEngine.ScriptComponent
---@field cSetAllMax number
---@field cSetSpacing number
---@field cSetEachPageNum number
---@field cSetEachPageSpacing number
---@field cSetfirst number
---@field outSetTopSpacing number
---@field ShowMax number
---@field _PageMaxNum number
---@field _NowFirst number
---@field start number
---@field end number
---@field DoSign boolean
---@field DelegateInitDate PScrollView.DelegateDate
---@field ClickCallback HostEngine.UI.Button.ButtonClickedEvent
PScrollView = {}

---@param a1 number
---@param a2 number
---@param a3 number
---@param a4 number
---@param a5 number
---@param a6 function
function PScrollView:SetPScrollViewLua(a1, a2, a3, a4, a5, a6) end

---@param a1 number
---@param a2 number
---@param a3 number
---@param a4 number
---@param a5 number
---@param a6 PScrollView.DelegateDate
function PScrollView:SetPScrollView(a1, a2, a3, a4, a5, a6) end

---@param a1 HostEngine.GameObject
---@param a2 number
function PScrollView:InitItemDataMain(a1, a2) end

---@param fn function?
---@param self table?
---@return PScrollView.DelegateDate
function PScrollView.DelegateDate(fn, self) end

---@class EventTriggerListener : HostEngine.EventSystems.EventTrigger
---@field onPointerEnter EventTriggerListener.PointerEventDelegate
---@field onPointerExit EventTriggerListener.PointerEventDelegate
---@field onPointerDown EventTriggerListener.PointerEventDelegate
---@field onPointerUp EventTriggerListener.PointerEventDelegate
---@field onPointerClick EventTriggerListener.PointerEventDelegate
---@field onInitializePotentialDrag EventTriggerListener.PointerEventDelegate
---@field onBeginDrag EventTriggerListener.PointerEventDelegate
---@field onDrag EventTriggerListener.PointerEventDelegate
---@field onEndDrag EventTriggerListener.PointerEventDelegate
---@field onDrop EventTriggerListener.PointerEventDelegate
---@field onScroll EventTriggerListener.PointerEventDelegate
---@field onUpdateSelected EventTriggerListener.BaseEventDelegate
---@field onSelect EventTriggerListener.BaseEventDelegate
---@field onDeselect EventTriggerListener.BaseEventDelegate
---@field onMove EventTriggerListener.AxisEventDelegate
---@field onSubmit EventTriggerListener.BaseEventDelegate
---@field onCancel EventTriggerListener.BaseEventDelegate
EventTriggerListener = {}

---@param a1 HostEngine.GameObject
---@return EventTriggerListener
function EventTriggerListener.GetListener(a1) end

---@param a1 HostEngine.EventSystems.PointerEventData
function EventTriggerListener:OnPointerEnter(a1) end

---@param a1 HostEngine.EventSystems.PointerEventData
function EventTriggerListener:OnPointerExit(a1) end

---@param a1 HostEngine.EventSystems.PointerEventData
function EventTriggerListener:OnPointerDown(a1) end

---@param a1 HostEngine.EventSystems.PointerEventData
function EventTriggerListener:OnPointerUp(a1) end

---@param a1 HostEngine.EventSystems.PointerEventData
function EventTriggerListener:OnPointerClick(a1) end

---@param a1 HostEngine.EventSystems.PointerEventData
function EventTriggerListener:OnInitializePotentialDrag(a1) end

---@param a1 HostEngine.EventSystems.PointerEventData
function EventTriggerListener:OnBeginDrag(a1) end

---@param a1 HostEngine.EventSystems.PointerEventData
function EventTriggerListener:OnDrag(a1) end

---@param a1 HostEngine.EventSystems.PointerEventData
function EventTriggerListener:OnEndDrag(a1) end

---@param a1 HostEngine.EventSystems.PointerEventData
function EventTriggerListener:OnDrop(a1) end

---@param a1 HostEngine.EventSystems.PointerEventData
function EventTriggerListener:OnScroll(a1) end

---@param a1 HostEngine.EventSystems.BaseEventData
function EventTriggerListener:OnUpdateSelected(a1) end

---@param a1 HostEngine.EventSystems.BaseEventData
function EventTriggerListener:OnSelect(a1) end

---@param a1 HostEngine.EventSystems.BaseEventData
function EventTriggerListener:OnDeselect(a1) end

---@param a1 HostEngine.EventSystems.AxisEventData
function EventTriggerListener:OnMove(a1) end

---@param a1 HostEngine.EventSystems.BaseEventData
function EventTriggerListener:OnSubmit(a1) end

---@param a1 HostEngine.EventSystems.BaseEventData
function EventTriggerListener:OnCancel(a1) end

---@param fn function?
---@param self table?
---@return EventTriggerListener.BaseEventDelegate
function EventTriggerListener.BaseEventDelegate(fn, self) end

---@param fn function?
---@param self table?
---@return EventTriggerListener.AxisEventDelegate
function EventTriggerListener.AxisEventDelegate(fn, self) end

---@param fn function?
---@param self table?
---@return EventTriggerListener.PointerEventDelegate
function EventTriggerListener.PointerEventDelegate(fn, self) end

---@class PointerClickListener : HostEngine.Behaviour
---@field scrollRect HostEngine.UI.ScrollRect
---@field onClick PointerClickListener.VoidDelegate
---@field moveItem DragItem
---@field _uid number
PointerClickListener = {}

---@param a1 HostEngine.UI.ScrollRect
---@overload fun(self: PointerClickListener, a1: HostEngine.UI.ScrollRect, a2: DragItem)
function PointerClickListener:Init(a1) end

---@param a1 number
---@param a2 HostEngine.UI.ScrollRect
---@param a3 PointerClickListener.VoidDelegate
function PointerClickListener:InitClick(a1, a2, a3) end

---@param a1 HostEngine.GameObject
---@return PointerClickListener
function PointerClickListener.Get(a1) end

---@param a1 HostEngine.EventSystems.PointerEventData
function PointerClickListener:OnPointerClick(a1) end

---@param a1 HostEngine.EventSystems.PointerEventData
function PointerClickListener:OnBeginDrag(a1) end

---@param a1 HostEngine.EventSystems.PointerEventData
function PointerClickListener:OnDrag(a1) end

---@param a1 HostEngine.EventSystems.PointerEventData
function PointerClickListener:OnEndDrag(a1) end

---@param fn function?
---@param self table?
---@return PointerClickListener.VoidDelegate
function PointerClickListener.VoidDelegate(fn, self) end

---@class boxBeating : HostEngine.ScriptComponent
boxBeating = {}

---@class DragItem : HostEngine.ScriptComponent
---@field originalPosition vec3
---@field movePar HostEngine.Transform
---@field childItem HostEngine.Transform
---@field index number
---@field pos number
---@field team number
---@field DelegateEndBack DragItem.DelegateEndDrag
---@field OnClick DragItem.DelegateOnClick
---@field OnPointer DragItem.DelegatePointerClick
---@field UnHero DragItem.DelegateUnHero
---@field onPointerDownDelegate DragItem.DelegatePointerDown
---@field oncontinuedPointerDelegate DragItem.DelegateContinuedPointer
---@field dragback DragItem.DragBack
DragItem = {}

---@param a1 HostEngine.EventSystems.PointerEventData
function DragItem:OnPointerClick(a1) end

---@param a1 HostEngine.EventSystems.PointerEventData
function DragItem:OnPointerUp(a1) end

---@param a1 HostEngine.EventSystems.PointerEventData
function DragItem:OnPointerDown(a1) end

---@param a1 HostEngine.Transform
---@param a2 HostEngine.Transform
---@param a3 number
---@param a4 DragItem.DelegateEndDrag
---@param a5 DragItem.DelegateOnClick
---@param a6 DragItem.DelegateUnHero
---@param a7 DragItem.DelegatePointerClick
---@param a8 DragItem.DelegatePointerDown
---@param a9 DragItem.DelegateContinuedPointer
---@param a10 DragItem.DragBack
function DragItem:Init(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10) end

---@param a1 HostEngine.Transform
---@param a2 HostEngine.Transform
---@param a3 number
---@param a4 number
---@param a5 DragItem.DelegateEndDrag
---@param a6 DragItem.DelegateOnClick
---@param a7 DragItem.DelegateUnHero
function DragItem:InitTeam(a1, a2, a3, a4, a5, a6, a7) end

---@param a1 HostEngine.EventSystems.PointerEventData
function DragItem:OnBeginDrag(a1) end

---@param a1 HostEngine.EventSystems.PointerEventData
function DragItem:OnDrag(a1) end

---@param a1 HostEngine.EventSystems.PointerEventData
function DragItem:OnEndDrag(a1) end

---@param fn function?
---@param self table?
---@return DragItem.DelegateEndDrag
function DragItem.DelegateEndDrag(fn, self) end

---@param fn function?
---@param self table?
---@return DragItem.DelegateOnClick
function DragItem.DelegateOnClick(fn, self) end

---@param fn function?
---@param self table?
---@return DragItem.DelegateUnHero
function DragItem.DelegateUnHero(fn, self) end

---@param fn function?
---@param self table?
---@return DragItem.DelegatePointerClick
function DragItem.DelegatePointerClick(fn, self) end

---@param fn function?
---@param self table?
---@return DragItem.DelegatePointerDown
function DragItem.DelegatePointerDown(fn, self) end

---@param fn function?
---@param self table?
---@return DragItem.DelegateContinuedPointer
function DragItem.DelegateContinuedPointer(fn, self) end

---@param fn function?
---@param self table?
---@return DragItem.DragBack
function DragItem.DragBack(fn, self) end

---@class DragItemClickListener : HostEngine.ScriptComponent
---@field originalPosition vec3
---@field movePar HostEngine.Transform
---@field childItem HostEngine.Transform
---@field index number
---@field pos number
---@field DelegateEndBack DragItemClickListener.DelegateEndDrag
---@field scrollRect HostEngine.UI.ScrollRect
---@field OnPointer DragItemClickListener.DelegatePointerClick
---@field onPointerDownDelegate DragItemClickListener.DelegatePointerDown
---@field oncontinuedPointerDelegate DragItemClickListener.DelegateContinuedPointer
---@field dragback DragItemClickListener.DragBack
---@field onClick DragItemClickListener.VoidDelegate
DragItemClickListener = {}

---@param a1 HostEngine.EventSystems.PointerEventData
function DragItemClickListener:OnPointerClick(a1) end

---@param a1 HostEngine.EventSystems.PointerEventData
function DragItemClickListener:OnPointerUp(a1) end

---@param a1 HostEngine.EventSystems.PointerEventData
function DragItemClickListener:OnPointerDown(a1) end

---@param a1 HostEngine.Transform
---@param a2 HostEngine.Transform
---@param a3 number
---@param a4 DragItemClickListener.DelegateEndDrag
---@param a5 DragItemClickListener.VoidDelegate
---@param a6 HostEngine.UI.ScrollRect
---@param a7 DragItemClickListener.DelegatePointerClick
---@param a8 DragItemClickListener.DelegatePointerDown
---@param a9 DragItemClickListener.DelegateContinuedPointer
---@param a10 DragItemClickListener.DragBack
function DragItemClickListener:Init(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10) end

---@param a1 HostEngine.EventSystems.PointerEventData
function DragItemClickListener:OnBeginDrag(a1) end

---@param a1 HostEngine.EventSystems.PointerEventData
function DragItemClickListener:OnDrag(a1) end

---@param a1 HostEngine.EventSystems.PointerEventData
function DragItemClickListener:OnEndDrag(a1) end

---@param fn function?
---@param self table?
---@return DragItemClickListener.DelegateEndDrag
function DragItemClickListener.DelegateEndDrag(fn, self) end

---@param fn function?
---@param self table?
---@return DragItemClickListener.VoidDelegate
function DragItemClickListener.VoidDelegate(fn, self) end

---@param fn function?
---@param self table?
---@return DragItemClickListener.DelegatePointerClick
function DragItemClickListener.DelegatePointerClick(fn, self) end

---@param fn function?
---@param self table?
---@return DragItemClickListener.DelegatePointerDown
function DragItemClickListener.DelegatePointerDown(fn, self) end

---@param fn function?
---@param self table?
---@return DragItemClickListener.DelegateContinuedPointer
function DragItemClickListener.DelegateContinuedPointer(fn, self) end

---@param fn function?
---@param self table?
---@return DragItemClickListener.DragBack
function DragItemClickListener.DragBack(fn, self) end

---@class SliderDrag : HostEngine.Behaviour
---@field _up SliderDrag.IPointerUpDelegata
---@field _down SliderDrag.IPoniteDownDelegate
SliderDrag = {}

---@param a1 HostEngine.UI.Slider
---@param a2 SliderDrag.IPointerUpDelegata
---@param a3 SliderDrag.IPoniteDownDelegate
---@param a4 number
function SliderDrag:Init(a1, a2, a3, a4) end

---@param a1 HostEngine.EventSystems.PointerEventData
function SliderDrag:OnBeginDrag(a1) end

---@param a1 HostEngine.EventSystems.PointerEventData
function SliderDrag:OnDrag(a1) end

---@param a1 HostEngine.EventSystems.PointerEventData
function SliderDrag:OnEndDrag(a1) end

---@param fn function?
---@param self table?
---@return SliderDrag.IPointerUpDelegata
function SliderDrag.IPointerUpDelegata(fn, self) end

---@param fn function?
---@param self table?
---@return SliderDrag.IPoniteDownDelegate
function SliderDrag.IPoniteDownDelegate(fn, self) end

---@class UIDismantlingWnd : HostEngine.ScriptComponent
UIDismantlingWnd = {}

---@param a1 HostEngine.GameObject
---@param a2 number
function UIDismantlingWnd:InitDrop(a1, a2) end

---@param a1 HostEngine.GameObject
---@param a2 number
---@param a3 string
function UIDismantlingWnd:SetDropdown(a1, a2, a3) end

---@param a1 HostEngine.GameObject
---@param a2 number
---@param a3 string[]
function UIDismantlingWnd:SetDropDownList(a1, a2, a3) end

---@param a1 HostEngine.GameObject
---@param a2 number
function UIDismantlingWnd:SetDropdownValue(a1, a2) end

---@param a1 number
function UIDismantlingWnd:Choose(a1) end

---@class DragItemPond : HostEngine.Behaviour
---@field pos number
---@field teamid number
DragItemPond = {}

---@class DragItemMove : HostEngine.ScriptComponent
---@field originalPosition vec3
---@field movePar HostEngine.Transform
---@field childItem HostEngine.Transform
---@field index number
---@field pos number
---@field delegateEndBack DragItemMove.DelegateEndDrag
---@field scrollRect HostEngine.UI.ScrollRect
---@field onPointer DragItemMove.DelegatePonterClick
---@field stardrag DragItemMove.DelegateStartDrag
---@field removeHero DragItemMove.DelegateRemove
---@field moveleft DragItemMove.movedelegate
DragItemMove = {}

---@param a1 HostEngine.Transform
---@param a2 HostEngine.Transform
---@param a3 number
---@param a4 DragItemMove.DelegatePonterClick
---@param a5 DragItemMove.DelegateEndDrag
---@param a6 DragItemMove.DelegateRemove
---@param a7 HostEngine.UI.ScrollRect
---@param a8 boolean
function DragItemMove:Init(a1, a2, a3, a4, a5, a6, a7, a8) end

---@param a1 HostEngine.Transform
---@param a2 HostEngine.Transform
---@param a3 number
---@param a4 number
---@param a5 DragItemMove.DelegatePonterClick
---@param a6 DragItemMove.DelegateEndDrag
---@param a7 DragItemMove.DelegateRemove
---@param a8 HostEngine.UI.ScrollRect
---@param a9 boolean
---@param a10 DragItemMove.DelegateStartDrag
function DragItemMove:NewInit(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10) end

---@param a1 HostEngine.Transform
---@param a2 HostEngine.Transform
---@param a3 number
---@param a4 number
---@param a5 DragItemMove.DelegatePonterClick
---@param a6 DragItemMove.DelegateEndDrag
---@param a7 DragItemMove.DelegateRemove
---@param a8 DragItemMove.DelegateStartDrag
---@overload fun(self: DragItemMove, a1: HostEngine.Transform, a2: HostEngine.Transform, a3: number, a4: number, a5: DragItemMove.DelegatePonterClick, a6: DragItemMove.DelegateEndDrag, a7: DragItemMove.DelegateRemove, a8: DragItemMove.DelegateStartDrag, a9: number, a10: DragItemMove.movedelegate, a11: number, a12: number)
function DragItemMove:NewInitPit(a1, a2, a3, a4, a5, a6, a7, a8) end

---@param a1 HostEngine.EventSystems.PointerEventData
function DragItemMove:OnBeginDrag(a1) end

---@param a1 HostEngine.EventSystems.PointerEventData
function DragItemMove:OnDrag(a1) end

---@param a1 HostEngine.EventSystems.PointerEventData
function DragItemMove:OnEndDrag(a1) end

---@param a1 HostEngine.EventSystems.PointerEventData
function DragItemMove:OnPointerClick(a1) end

---@param fn function?
---@param self table?
---@return DragItemMove.DelegatePonterClick
function DragItemMove.DelegatePonterClick(fn, self) end

---@param fn function?
---@param self table?
---@return DragItemMove.DelegateEndDrag
function DragItemMove.DelegateEndDrag(fn, self) end

---@param fn function?
---@param self table?
---@return DragItemMove.DelegateRemove
function DragItemMove.DelegateRemove(fn, self) end

---@param fn function?
---@param self table?
---@return DragItemMove.DelegateStartDrag
function DragItemMove.DelegateStartDrag(fn, self) end

---@param fn function?
---@param self table?
---@return DragItemMove.movedelegate
function DragItemMove.movedelegate(fn, self) end

---@class Contentsizefitter : HostEngine.ScriptComponent
---@field obj HostEngine.GameObject
---@field height number
---@field width number
---@field callUIName string
---@field setContent HostEngine.GameObject
---@field flag number
---@field IsAutomatic boolean
Contentsizefitter = {}

---@param a1 HostEngine.GameObject
---@return vec2
function Contentsizefitter:GetPreferredSize(a1) end

---@class MailContentsizefitter : HostEngine.ScriptComponent
---@field obj HostEngine.GameObject
---@field height number
---@field module string
MailContentsizefitter = {}

---@param a1 HostEngine.GameObject
---@return vec2
function MailContentsizefitter:GetPreferredSize(a1) end

---@class PublicFunction : HostEngine.ScriptComponent
---@field CamMoveIndex number @static
PublicFunction = {}

---@param a1 vec3
---@param a2 vec3
---@return number
function PublicFunction.GetDistance(a1, a2) end

---@param a1 HostEngine.Transform
---@param a2 vec3
---@return number
function PublicFunction.GetDistance1pposition(a1, a2) end

---@param a1 HostEngine.Transform
---@param a2 HostEngine.Transform
---@return number
function PublicFunction.GetDistanceByTransform(a1, a2) end

---@param a1 WorldMap.CubeCoord
---@param a2 WorldMap.CubeCoord
---@return number
function PublicFunction.GetCubeCoordDistance(a1, a2) end

---@param a1 number
---@param a2 number
---@param a3 number
---@param a4 number
---@return number
function PublicFunction.GetCubeCoordDistances(a1, a2, a3, a4) end

---@param a1 HostEngine.Transform
---@param a2 number
---@param a3 number
---@return number
function PublicFunction.GetCubeCoordDistances1(a1, a2, a3) end

---@param a1 string
function PublicFunction.BeginSample(a1) end

function PublicFunction.EndSample() end

---@param a1 HostEngine.GameObject
---@param a2 number
function PublicFunction.SetSortingOrder(a1, a2) end

---@param a1 HostEngine.GameObject
---@param a2 number
function PublicFunction.UISetSortingOrder(a1, a2) end

---@param a1 HostEngine.Camera
---@param a2 number
function PublicFunction.AddCameraCullingMask(a1, a2) end

---@param a1 HostEngine.Camera
---@param a2 number
function PublicFunction.RemCameraCullingMask(a1, a2) end

---@param a1 HostEngine.Camera
---@param a2 HostStd.Collections.Generic.List_HostEngine_GameObject
---@param a3 HostStd.Collections.Generic.List_HostEngine_GameObject
---@param a4 vec3
---@overload fun(a1: HostEngine.Camera, a2: HostStd.Collections.Generic.Map_long_HostEngine_GameObject, a3: HostStd.Collections.Generic.Map_long_HostEngine_GameObject, a4: vec3)
---@overload fun(a1: HostEngine.Camera, a2: HostStd.Collections.Generic.Map_int32_HostEngine_GameObject, a3: HostStd.Collections.Generic.Map_int32_vec3, a4: vec3)
---@overload fun(a1: HostEngine.Camera, a2: HostStd.Collections.Generic.Map_int32_UIBattleHPWnd, a3: HostStd.Collections.Generic.Map_int32_BattleRole, a4: vec3)
function PublicFunction.ShowSelfUpdate(a1, a2, a3, a4) end

---@param a1 HostEngine.Camera
---@param a2 vec3
---@return vec3
function PublicFunction.GetVector3WithShow(a1, a2) end

---@return vec2
function PublicFunction.GetUIRootSize() end

---@param a1 HostEngine.TextMesh
---@return number
function PublicFunction.GetLong(a1) end

---@param a1 HostEngine.GameObject
---@param a2 boolean
function PublicFunction.SetActive(a1, a2) end

---@param a1 vec3
---@return vec2
function PublicFunction.CoordinateMapToData(a1) end

---@param a1 vec2
---@return vec3
function PublicFunction.CoordinateDataToMap(a1) end

---@param a1 HostEngine.Transform
---@param a2 number
---@param a3 number
---@param a4 number
function PublicFunction.SetlocalPosition(a1, a2, a3, a4) end

---@param a1 HostEngine.Transform
---@param a2 number
---@param a3 number
---@param a4 number
function PublicFunction.SetlocalRotation(a1, a2, a3, a4) end

---@param a1 HostEngine.Transform
---@param a2 number
---@param a3 number
---@param a4 number
---@param a5 number
---@param a6 number
function PublicFunction.SetAngyAndScaAndPos(a1, a2, a3, a4, a5, a6) end

---@param a1 HostEngine.Transform
---@param a2 number
---@param a3 number
---@param a4 number
---@param a5 number
---@param a6 number
function PublicFunction.SetAngAndScaAndPos(a1, a2, a3, a4, a5, a6) end

---@param a1 HostEngine.Transform
---@param a2 number
---@param a3 number
---@param a4 number
---@param a5 number
---@param a6 number
function PublicFunction.SetAngAndScaAndPos16(a1, a2, a3, a4, a5, a6) end

---@param a1 number
---@param a2 number
---@param a3 HostEngine.Transform
---@param a4 vec3
---@param a5 vec3
---@param a6 vec3
function PublicFunction.SetPosByRaycastHit(a1, a2, a3, a4, a5, a6) end

---@param a1 HostEngine.Transform
---@param a2 HostEngine.Transform
function PublicFunction.SetPosByPos(a1, a2) end

---@param a1 HostEngine.Transform
---@param a2 HostEngine.GameObject
function PublicFunction.SetPosByPosG(a1, a2) end

---@param a1 HostEngine.Transform
---@param a2 WorldMap.CubeCoord
function PublicFunction.SetPosByCubeCoord(a1, a2) end

---@param a1 HostEngine.UI.Image
---@param a2 number
---@param a3 number
---@param a4 number
---@param a5 number
function PublicFunction.SetColor(a1, a2, a3, a4, a5) end

---@param a1 HostEngine.UI.Image
---@param a2 number
---@param a3 number
function PublicFunction.SetColorByff(a1, a2, a3) end

---@param a1 number
---@param a2 number
---@return vec4
function PublicFunction.GetColorToVector4(a1, a2) end

---@param a1 HostEngine.SpriteRenderer
---@param a2 number
---@param a3 number
---@param a4 number
---@param a5 number
---@param a6 number
---@param a7 number
function PublicFunction.ColorTweenTextBySpriteRenderer(a1, a2, a3, a4, a5, a6, a7) end

---@param a1 HostEngine.UI.Graphic
---@param a2 number
---@param a3 number
---@param a4 number
---@param a5 number
---@param a6 number
---@param a7 number
function PublicFunction.ColorTweenTextByInlineText(a1, a2, a3, a4, a5, a6, a7) end

---@param a1 HostEngine.UI.Image
---@param a2 number
---@param a3 number
---@param a4 number
---@param a5 number
---@param a6 number
---@param a7 number
function PublicFunction.ColorTweenText(a1, a2, a3, a4, a5, a6, a7) end

---@param a1 HostEngine.Transform
---@param a2 number
---@param a3 number
---@return HostTween.Tweening.Tween
function PublicFunction.DOScale(a1, a2, a3) end

---@param a1 HostEngine.CanvasGroup
---@param a2 number
---@param a3 number
---@return HostTween.Tweening.Tween
function PublicFunction.DOFade(a1, a2, a3) end

---@param a1 HostEngine.Transform
---@param a2 number
---@param a3 number
---@return HostTween.Tweening.Tween
function PublicFunction.DORotateZ(a1, a2, a3) end

---@param a1 HostEngine.Transform
---@param a2 number
---@param a3 number
---@param a4 number
---@param a5 number
---@return HostTween.Tweening.Tween
function PublicFunction.DOScales(a1, a2, a3, a4, a5) end

---@param a1 HostEngine.RectTransform
---@param a2 number
---@param a3 number
function PublicFunction.SetSizeDelta(a1, a2, a3) end

---@param a1 HostEngine.Transform
---@param a2 number
function PublicFunction.SetlocalScale(a1, a2) end

---@param a1 HostEngine.Transform
---@param a2 number
---@param a3 number
---@param a4 number
function PublicFunction.SetlocalScaleS(a1, a2, a3, a4) end

---@param a1 HostEngine.RectTransform
---@param a2 number
---@param a3 number
function PublicFunction.SetanchoredPosition(a1, a2, a3) end

---@param a1 HostEngine.RectTransform
---@param a2 HostEngine.Transform
function PublicFunction.SetanchoredPositionByMap(a1, a2) end

---@param a1 HostEngine.RectTransform
---@param a2 HostEngine.Transform
---@param a3 number
function PublicFunction.SetanchoredPositionByMapB(a1, a2, a3) end

---@param a1 HostEngine.RectTransform
---@param a2 number
---@param a3 number
function PublicFunction.SetsizeDelta(a1, a2, a3) end

---@param a1 HostEngine.Transform
---@param a2 HostEngine.RectTransform
function PublicFunction.SetlocalScaleCenterPoint(a1, a2) end

---@param a1 HostEngine.Transform
---@param a2 vec3
---@param a3 number
function PublicFunction.SetSmoothDamp(a1, a2, a3) end

---@param a1 HostEngine.Transform
---@param a2 HostEngine.Transform
---@param a3 number
function PublicFunction.SetSmoothDamp1(a1, a2, a3) end

---@param a1 HostEngine.GameObject
---@return HostEngine.GameObject
---@overload fun(a1: HostEngine.Transform): HostEngine.GameObject
---@overload fun(a1: HostEngine.Object): HostEngine.Object
function PublicFunction.Clone(a1) end

---@param a1 HostEngine.Transform
function PublicFunction.DestoryTran(a1) end

---@param a1 HostEngine.GameObject
function PublicFunction.DestoryTargeAllChildren(a1) end

---@param a1 HostEngine.GameObject
function PublicFunction.HideTargeAllChildren(a1) end

---@return boolean
function PublicFunction.IsPointerOverGameObject() end

---@param a1 HostEngine.Transform
---@param a2 boolean
function PublicFunction.SetNavMeshObstacle(a1, a2) end

---@param a1 string
---@param a2 string
---@param a3 string
---@param a4 HostEngine.Events.Action<string>
function PublicFunction:Run(a1, a2, a3, a4) end

---@param a1 string
---@param a2 string
---@param a3 string
---@param a4 HostEngine.Events.Action<string>
---@return HostEngine.Routine
function PublicFunction.TranslateAsync(a1, a2, a3, a4) end

---@class SceneUseList : HostEngine.ScriptComponent
---@field mMainMaterial HostEngine.Object
---@field pMainMaterial HostEngine.Object @static
---@field Str_Areg HostStd.Collections.Generic.List_string
---@field Str_Build HostStd.Collections.Generic.List_string
---@field Str_Ground HostStd.Collections.Generic.List_string
---@field Str_Hide HostStd.Collections.Generic.List_string
---@field Str_Lake HostStd.Collections.Generic.List_string
---@field Str_Pvp HostStd.Collections.Generic.List_string
---@field Str_Road HostStd.Collections.Generic.List_string
---@field Str_Snow HostStd.Collections.Generic.List_string
---@field Str_WorldMapWnd HostStd.Collections.Generic.List_string
---@field Str_HomeWnd HostStd.Collections.Generic.List_string
---@field LoadSprite HostStd.Collections.Generic.List_HostEngine_Object @static
---@field pLoadSpritePic HostStd.Collections.Generic.Map_string_HostEngine_Object @static
---@field pGroundIndex HostStd.Collections.Generic.Map_string_int32 @static
---@field LogList HostStd.Collections.Generic.List_string @static
---@field Dic HostStd.Collections.Generic.Map_string_HostEngine_GameObject @static
---@field bol boolean @static
SceneUseList = {}

function SceneUseList.Clear() end

---@param a1 HostEngine.GameObject
---@param a2 string
function SceneUseList.LoadBack(a1, a2) end

---@param a1 string
---@return HostEngine.Object
function SceneUseList.LoadSpritePic(a1) end

---@class SetTerrain : HostEngine.ScriptComponent
---@field isUpdatey boolean
SetTerrain = {}

---@class MonsterLookTo : HostEngine.ScriptComponent
MonsterLookTo = {}

---@class SpriteSequence : HostEngine.ScriptComponent
---@field Attack01 HostStd.Collections.Generic.List_HostEngine_Object
---@field Attack01rate number
---@field Attack02 HostStd.Collections.Generic.List_HostEngine_Object
---@field Attack02rate number
---@field Attack03 HostStd.Collections.Generic.List_HostEngine_Object
---@field Attack03rate number
---@field Attack04 HostStd.Collections.Generic.List_HostEngine_Object
---@field Attack04rate number
---@field Attack05 HostStd.Collections.Generic.List_HostEngine_Object
---@field Attack05rate number
---@field Attack06 HostStd.Collections.Generic.List_HostEngine_Object
---@field Attack06rate number
---@field Attack07 HostStd.Collections.Generic.List_HostEngine_Object
---@field Attack07rate number
---@field Attack08 HostStd.Collections.Generic.List_HostEngine_Object
---@field Attack08rate number
---@field Die HostStd.Collections.Generic.List_HostEngine_Object
---@field Dierate number
---@field Die2 HostStd.Collections.Generic.List_HostEngine_Object
---@field Die2move number
---@field Die2rate number
---@field Hit HostStd.Collections.Generic.List_HostEngine_Object
---@field Hitrate number
---@field Idle HostStd.Collections.Generic.List_HostEngine_Object
---@field Idlerate number
---@field SpeIdle HostStd.Collections.Generic.List_HostEngine_Object
---@field SpeIdlerate number
---@field Run HostStd.Collections.Generic.List_HostEngine_Object
---@field Runrate number
---@field Run2 HostStd.Collections.Generic.List_HostEngine_Object
---@field Run2rate number
---@field T_ActName string
---@field T_ActLoop boolean
---@field Do boolean
---@field LastActname string
---@field mCallBack HostEngine.Events.Action
SpriteSequence = {}

function SpriteSequence:DoUpdate() end

---@param a1 SpriteSequence
function SpriteSequence:InitData(a1) end

---@param a1 string
---@param a2 boolean
---@param a3 HostEngine.Events.Action
---@overload fun(self: SpriteSequence, a1: string, a2: boolean)
function SpriteSequence:Play(a1, a2, a3) end

function SpriteSequence:PlayEnd() end

---@param a1 string
---@return number
function SpriteSequence:Getduration(a1) end

---@class CanvasGroupChange : HostEngine.ScriptComponent
---@field group HostEngine.CanvasGroup
---@field MainVelue number
---@field Speed number
CanvasGroupChange = {}

---@class InputEventLook : HostEngine.ScriptComponent
---@field fromat HostEngine.RectTransform
---@field lookat HostEngine.RectTransform
---@field mLineRenderer HostEngine.LineRenderer
---@field doingfrom boolean
---@field doingto boolean
InputEventLook = {}

---@param a1 boolean
function InputEventLook:SetmLineRenderer(a1) end

---@param a1 boolean
function InputEventLook:SetmLineRendererfrom(a1) end

---@param a1 boolean
function InputEventLook:SetmLineRendererto(a1) end

---@param a1 number
---@param a2 vec2
function InputEventLook:SetPosition(a1, a2) end

---@class AppUpdater : HostEngine.ScriptComponent
---@field pAppUpdater AppUpdater @static
---@field allProvinceName HostStd.Collections.Generic.Map_string_string
AppUpdater = {}

---@param a1 string
---@return string
function AppUpdater:SetallProvinceName(a1) end

---@param a1 boolean
function AppUpdater:InitData(a1) end

function AppUpdater:OnClose() end

---@class HostUIImageAnimation : HostEngine.ScriptComponent
---@field FPS number
---@field SpriteFrames HostStd.Collections.Generic.List_HostEngine_Object
---@field SpriteFrames1 HostStd.Collections.Generic.List_HostEngine_Object
---@field IsPlaying boolean
---@field Foward boolean
---@field AutoPlay boolean
---@field PingPong boolean
---@field Loop boolean
---@field IsSetNativeSize boolean
---@field InterspersedNum number
---@field FrameCount number @read-only
HostUIImageAnimation = {}

function HostUIImageAnimation:Play() end

function HostUIImageAnimation:PlayReverse() end

function HostUIImageAnimation:restart() end

function HostUIImageAnimation:Pause() end

function HostUIImageAnimation:Resume() end

function HostUIImageAnimation:Stop() end

function HostUIImageAnimation:Rewind() end

---@class VersionInfo : HostLua.Object
---@field versionnow string
---@field versionlowest string
---@field versionhighest string
---@field oldfinger string
---@field newfinger string
---@field res_url string
---@field app_url string
---@field serverlist_url string
---@field writeuserinfo_url string
---@field paycreateorder_url string
---@field payverifyorder_url string
---@field logintoken_url string
---@field notice_url string
---@field redemptioncode_url string
---@field uploadidfaurl string
---@field communityurl string
---@field payshield boolean
---@field smartroute boolean
---@field route_smart_time number
---@field route_gate_time number
---@field route_game_port number
---@field route_lobby_port number
---@field route_server string
VersionInfo = {}

---@return bytes
function VersionInfo.form() end

---@param a1 string
function VersionInfo:parse(a1) end

---@return VersionInfo
function VersionInfo.New() end

---@class ScrollViewItemClickListener : HostEngine.Behaviour
---@field scrollRect HostEngine.UI.ScrollRect
---@field onClick ScrollViewItemClickListener.DelegatePointerClick
ScrollViewItemClickListener = {}

---@param a1 HostEngine.EventSystems.PointerEventData
function ScrollViewItemClickListener:OnBeginDrag(a1) end

---@param a1 HostEngine.EventSystems.PointerEventData
function ScrollViewItemClickListener:OnDrag(a1) end

---@param a1 HostEngine.EventSystems.PointerEventData
function ScrollViewItemClickListener:OnEndDrag(a1) end

---@param a1 HostEngine.EventSystems.PointerEventData
function ScrollViewItemClickListener:OnPointerClick(a1) end

---@param a1 HostEngine.UI.ScrollRect
---@param a2 ScrollViewItemClickListener.DelegatePointerClick
function ScrollViewItemClickListener:Init(a1, a2) end

---@param fn function?
---@param self table?
---@return ScrollViewItemClickListener.DelegatePointerClick
function ScrollViewItemClickListener.DelegatePointerClick(fn, self) end

---@class SDKProxy : HostLua.Object
---@field payitemidtoid HostStd.Collections.Generic.Map_string_string @static
---@field NoQuickLoginSign boolean @static
---@field nickname string
---@field LoginType string
---@field GetAppid HostStd.Collections.UntypedList @read-only
---@field PayType number @read-only
---@field sdkpaydata HostStd.Collections.Generic.List_HostStd_Collections_Hashtable @read-only
---@field PayQuantityList HostStd.Collections.Generic.List_int32 @read-only
---@field LastLoginType string
---@field qxloginlist HostStd.Collections.Generic.List_int32
---@field Instance SDKProxy @read-only static
SDKProxy = {}

function SDKProxy.Game_SDK_Start() end

function SDKProxy.Game_SDK_Init() end

---@param a1 string
function SDKProxy.Game_SDK_Login(a1) end

function SDKProxy.Game_SDK_Logout() end

function SDKProxy.Game_HideSplashScreen() end

function SDKProxy.Game_SDK_PayWithAmount() end

---@return number
function SDKProxy.Game_CallBack_NetworkStatus() end

---@param a1 number
function SDKProxy.QXSDK_SelectLoginTypeSetlogintype(a1) end

---@param a1 number
function SDKProxy.QXSDK_SelectLoginType(a1) end

---@param a1 string
function SDKProxy.Monitor_UpLoad(a1) end

---@param a1 string
function SDKProxy.QXSDK_Createorder(a1) end

---@param a1 string
function SDKProxy.QXSDK_VerifyOrderResult(a1) end

function SDKProxy.QXSDK_VerifyOrderPolling() end

---@param a1 string
function SDKProxy.QXSDK_VerifyPayItemID(a1) end

---@param a1 string
function SDKProxy.QXSDK_AppleStoreTicket(a1) end

function SDKProxy.Game_OtherLogin() end

---@param a1 string
function SDKProxy.Game_PayItemConsume(a1) end

---@param a1 string
function SDKProxy.Game_ServerOrder(a1) end

---@param a1 string
function SDKProxy.Game_SendData(a1) end

---@param a1 string
function SDKProxy:AntiAddiction(a1) end

---@param a1 string
function SDKProxy.SystemCopyBuffer(a1) end

---@param a1 string
function SDKProxy:SDKLoginSwitchCallBack(a1) end

---@param a1 string
function SDKProxy:SDKLoginToken(a1) end

---@param a1 string
function SDKProxy:SDKLoginTokenName(a1) end

---@param a1 string
function SDKProxy:SDKIDFAUpLoad(a1) end

---@param a1 string
function SDKProxy:SDKPushInit(a1) end

---@param a1 string
function SDKProxy:SetToken(a1) end

---@param a1 string
function SDKProxy:Setprojectid(a1) end

---@param a1 string
function SDKProxy:SDKPayType(a1) end

function SDKProxy:textsetprice() end

---@param a1 string
function SDKProxy:SDKCallBack(a1) end

---@param a1 string
function SDKProxy:LoginSuccessCallBack(a1) end

---@param a1 string
function SDKProxy:LoginFailCallBack(a1) end

---@param a1 string
function SDKProxy:LogoutCallBack(a1) end

---@param a1 string
function SDKProxy:ReachablitCallBack(a1) end

---@param a1 string
function SDKProxy:LoginSwitchCallBack(a1) end

---@param a1 string
---@param a2 string
function SDKProxy:sendgamedata(a1, a2) end

function SDKProxy:InitProxy() end

function SDKProxy:Init() end

function SDKProxy:Login() end

function SDKProxy:Logout() end

function SDKProxy:PayWithAmount() end

function SDKProxy:HideSplashScreen() end

---@return SDKProxy
function SDKProxy.New() end

---@class MoveItemClick : HostEngine.ScriptComponent
---@field triggerdis number
---@field index number
---@field mendback MoveItemClick.DelegateEndDrag
---@field onPointer MoveItemClick.DelegatePonterClick
MoveItemClick = {}

---@param a1 number
---@param a2 MoveItemClick.DelegateEndDrag
---@param a3 HostEngine.UI.ScrollRect
---@param a4 MoveItemClick.DelegatePonterClick
function MoveItemClick:InitData(a1, a2, a3, a4) end

---@param a1 number
---@param a2 MoveItemClick.DelegateEndDrag
---@param a3 KVLScrollRect
---@param a4 MoveItemClick.DelegatePonterClick
function MoveItemClick:InitDataNew(a1, a2, a3, a4) end

---@param a1 HostEngine.EventSystems.PointerEventData
function MoveItemClick:OnBeginDrag(a1) end

---@param a1 HostEngine.EventSystems.PointerEventData
function MoveItemClick:OnDrag(a1) end

---@param a1 HostEngine.EventSystems.PointerEventData
function MoveItemClick:OnEndDrag(a1) end

---@param a1 HostEngine.EventSystems.PointerEventData
function MoveItemClick:OnPointerClick(a1) end

---@param fn function?
---@param self table?
---@return MoveItemClick.DelegateEndDrag
function MoveItemClick.DelegateEndDrag(fn, self) end

---@param fn function?
---@param self table?
---@return MoveItemClick.DelegatePonterClick
function MoveItemClick.DelegatePonterClick(fn, self) end

---@class ButtonSize : HostEngine.UI.Button
ButtonSize = {}

---@param a1 HostEngine.EventSystems.PointerEventData
function ButtonSize:OnPointerClick(a1) end

---@param a1 HostEngine.EventSystems.PointerEventData
function ButtonSize:OnPointerUp(a1) end

---@param a1 HostEngine.EventSystems.PointerEventData
function ButtonSize:OnPointerDown(a1) end

---@param a1 HostEngine.Events.Action
function ButtonSize:AddListener(a1) end

---@class LabelEff : HostEngine.ScriptComponent
---@field text string
LabelEff = {}

---@class IRL : HostLua.Object
IRL = {}

---@param a1 IRL.init_cb_t
function IRL:start(a1) end

function IRL:stop() end

---@param a1 string
---@param a2 Type
---@return IRL.AssetRequest
---@overload fun(self: IRL, a1: string): IRL.AssetRequest
function IRL:load_asset(a1, a2) end

---@param a1 string
---@param a2 Type
---@param a3 IRL.load_cb_t
---@param a4 number
function IRL:load_asset_async(a1, a2, a3, a4) end

---@param a1 string
---@overload fun(self: IRL, a1: IRL.AssetRequest)
---@overload fun(self: IRL, a1: HostEngine.Object)
function IRL:unload_asset(a1) end

---@param a1 string
---@return IRL.BundleRequest
function IRL:load_bundle(a1) end

---@param a1 IRL.BundleRequest
function IRL:unload_bundle(a1) end

---@param a1 string
---@param a2 HostEngine.SceneManagement.LoadSceneMode
function IRL:load_scene(a1, a2) end

---@param a1 string
---@param a2 HostEngine.SceneManagement.LoadSceneMode
---@return HostEngine.AsyncOperation
function IRL:load_scene_async(a1, a2) end

---@param a1 string
---@return HostEngine.AsyncOperation
function IRL:unload_scene_async(a1) end

---@param a1 string
function IRL:set_active_scene(a1) end

function IRL:update() end

---@param fn function?
---@param self table?
---@return IRL.init_cb_t
function IRL.init_cb_t(fn, self) end

---@param fn function?
---@param self table?
---@return IRL.load_cb_t
function IRL.load_cb_t(fn, self) end

---@class RL : HostLua.Object
---@field Instance IRL @read-only static
RL = {}

---@param a1 RL.Mode
function RL.start(a1) end

---@return RL
function RL.New() end

---@class NoticeInfo : HostLua.Object
---@field noticedes string
---@field isnew boolean
---@field time string
---@field GetInstance NoticeInfo @read-only static
NoticeInfo = {}

function NoticeInfo:SetNoticedes() end

---@param a1 any
---@param a2 QuarnFramework.Event.QuarnEventArgs
function NoticeInfo:RequestNoticedesSuccess(a1, a2) end

---@param a1 NoticeInfo.luacallback
function NoticeInfo:GetNoticedes(a1) end

function NoticeInfo:SaveNoticeTime() end

---@return NoticeInfo
function NoticeInfo.New() end

---@param fn function?
---@param self table?
---@return NoticeInfo.luacallback
function NoticeInfo.luacallback(fn, self) end

---@class TweenerImageColorMove : HostEngine.ScriptComponent
---@field orcolor colour
---@field endcolor colour
---@field colorduration number
---@field colordelay number
---@field colorease HostTween.Tweening.Ease
---@field loop number
---@field loopType HostTween.Tweening.LoopType
TweenerImageColorMove = {}

function TweenerImageColorMove:Play() end

---@class TweenerImagePosMove : HostEngine.ScriptComponent
---@field orpos vec3
---@field endpos vec3
---@field posduration number
---@field posdelay number
---@field posease HostTween.Tweening.Ease
---@field loop number
---@field loopType HostTween.Tweening.LoopType
TweenerImagePosMove = {}

function TweenerImagePosMove:Play() end

---@class KVLScrollRect : MultiTouchScrollRect
KVLScrollRect = {}

---@param a1 HostEngine.EventSystems.PointerEventData
function KVLScrollRect:OnBeginDrag(a1) end

---@param a1 HostEngine.EventSystems.PointerEventData
function KVLScrollRect:OnEndDrag(a1) end

---@param a1 HostEngine.EventSystems.PointerEventData
function KVLScrollRect:OnDrag(a1) end

function KVLScrollRect:StopMovement() end

---@param a1 KVLScrollRect.callb
function KVLScrollRect:AddOnBeginDragCB(a1) end

---@param a1 KVLScrollRect.callb
function KVLScrollRect:AddOnDragCB(a1) end

---@param a1 KVLScrollRect.callb
function KVLScrollRect:AddEndDrag(a1) end

---@param a1 KVLScrollRect.stopcb
function KVLScrollRect:AddStopMovement(a1) end

function KVLScrollRect:LayoutComplete() end

---@param fn function?
---@param self table?
---@return KVLScrollRect.callb
function KVLScrollRect.callb(fn, self) end

---@param fn function?
---@param self table?
---@return KVLScrollRect.stopcb
function KVLScrollRect.stopcb(fn, self) end

---@class RM : IRL
RM = {}

---@param a1 IRL.init_cb_t
function RM:start(a1) end

function RM:stop() end

---@param a1 string
---@return IRL.AssetRequest
---@overload fun(self: RM, a1: string, a2: Type): IRL.AssetRequest
function RM:load_asset(a1) end

---@param a1 IRL.AssetRequest
---@overload fun(self: RM, a1: HostEngine.Object)
---@overload fun(self: RM, a1: string)
function RM:unload_asset(a1) end

---@param a1 string
---@param a2 Type
---@param a3 IRL.load_cb_t
---@param a4 number
function RM:load_asset_async(a1, a2, a3, a4) end

---@param a1 string
---@return IRL.BundleRequest
function RM:load_bundle(a1) end

---@param a1 IRL.BundleRequest
function RM:unload_bundle(a1) end

---@param a1 string
---@param a2 HostEngine.SceneManagement.LoadSceneMode
function RM:load_scene(a1, a2) end

---@param a1 string
---@param a2 HostEngine.SceneManagement.LoadSceneMode
---@return HostEngine.AsyncOperation
function RM:load_scene_async(a1, a2) end

---@param a1 string
---@return HostEngine.AsyncOperation
function RM:unload_scene_async(a1) end

---@param a1 string
function RM:set_active_scene(a1) end

function RM:update() end

---@return RM
function RM.New() end

---@class MonitorProxy : HostLua.Object
---@field Instance MonitorProxy @read-only static
---@field account string
MonitorProxy = {}

---@param a1 string
function MonitorProxy:setGameAccount(a1) end

---@param a1 string
function MonitorProxy:SetGameData(a1) end

function MonitorProxy:LoginMonitor() end

function MonitorProxy:RegisterMonitor() end

---@param a1 string
function MonitorProxy:PayOrderMonitor(a1) end

---@param a1 string
function MonitorProxy:PaySuccessMonitor(a1) end

---@param a1 string
function MonitorProxy:GameEvent(a1) end

---@return MonitorProxy
function MonitorProxy.New() end

---@class HTTP : HostEngine.Behaviour
HTTP = {}

function HTTP.Clear() end

---@param a1 string
---@param a2 number
---@param a3 HTTP.http_cb_t
function HTTP.GET(a1, a2, a3) end

---@param a1 string
---@param a2 string
---@param a3 number
---@param a4 HTTP.http_cb_t
---@overload fun(a1: string, a2: HostEngine.WWWForm, a3: number, a4: HTTP.http_cb_t)
function HTTP.POST(a1, a2, a3, a4) end

function HTTP.Update() end

---@param fn function?
---@param self table?
---@return HTTP.http_cb_t
function HTTP.http_cb_t(fn, self) end

---@class LocalizationText : HostEngine.UI.Text
---@field modifybl boolean
---@field texteff boolean
---@field loncalekey string
---@field text string
LocalizationText = {}

---@class ShowCard : HostEngine.ScriptComponent
---@field oriderpos vec3
ShowCard = {}

---@param a1 ShowCard.luacallback
function ShowCard:PlayShowEff(a1) end

---@param a1 vec3
---@param a2 ShowCard.luacallback
function ShowCard:PlayShowEffReset(a1, a2) end

---@param fn function?
---@param self table?
---@return ShowCard.luacallback
function ShowCard.luacallback(fn, self) end

---@class CrashReporter : HostLua.Object
---@field hasLogCallback boolean @read-only static
CrashReporter = {}

---@param a1 string
function CrashReporter.Init(a1) end

---@param a1 string
function CrashReporter.SetUserId(a1) end

---@param a1 CrashLogSeverity
function CrashReporter.SetAutoReportLevel(a1) end

---@param a1 CrashLogSeverity
---@param a2 string
function CrashReporter.Log(a1, a2) end

---@param a1 string
---@param a2 string
---@overload fun(a1: string, a2: string, a3: string)
function CrashReporter.ReportException(a1, a2) end

---@param a1 CrashReporter.LogMessageCallback
function CrashReporter.RegisterLogCallback(a1) end

---@enum CrashLogSeverity
CrashLogSeverity = {
  Log = 0,
  Debug = 1,
  Info = 2,
  Warning = 3,
  Assert = 4,
  Error = 5,
  Exception = 6,
}

---@class ABM : IRL
---@field progress_total number @read-only
---@field progress_current number @read-only
ABM = {}

---@param a1 IRL.init_cb_t
function ABM:start(a1) end

function ABM:stop() end

---@param a1 string
---@return IRL.AssetRequest
---@overload fun(self: ABM, a1: string, a2: Type): IRL.AssetRequest
function ABM:load_asset(a1) end

---@param a1 IRL.AssetRequest
---@overload fun(self: ABM, a1: HostEngine.Object)
---@overload fun(self: ABM, a1: string)
function ABM:unload_asset(a1) end

---@param a1 string
---@param a2 Type
---@param a3 IRL.load_cb_t
---@param a4 number
function ABM:load_asset_async(a1, a2, a3, a4) end

---@param a1 string
---@return IRL.BundleRequest
function ABM:load_bundle(a1) end

---@param a1 IRL.BundleRequest
function ABM:unload_bundle(a1) end

---@param a1 string
---@param a2 HostEngine.SceneManagement.LoadSceneMode
function ABM:load_scene(a1, a2) end

---@param a1 string
---@param a2 HostEngine.SceneManagement.LoadSceneMode
---@return HostEngine.AsyncOperation
function ABM:load_scene_async(a1, a2) end

---@param a1 string
---@return HostEngine.AsyncOperation
function ABM:unload_scene_async(a1) end

---@param a1 string
function ABM:set_active_scene(a1) end

function ABM:update() end

---@return ABM
function ABM.New() end

---@class InputCall : HostEngine.ScriptComponent
---@field MouseScrollCall string
---@field MouseScrollVoid string
---@field RaycastHitCall string
---@field RaycastHitVoid string
---@field HitCallOneStr string
InputCall = {}

---@param a1 HostEngine.Camera
---@return HostStd.Collections.Generic.List_HostEngine_RaycastHit
function InputCall:HitCall(a1) end

---@param a1 HostEngine.Camera
---@param a2 vec3
---@return HostStd.Collections.Generic.List_HostEngine_RaycastHit
function InputCall:HitCallS(a1, a2) end

---@param a1 HostEngine.Camera
---@param a2 table
function InputCall:HitCallOneNew(a1, a2) end

---@param a1 HostEngine.Camera
---@param a2 table
function InputCall:HitCallOne(a1, a2) end

---@class Map2DCamera : HostEngine.ScriptComponent
---@field Cam HostEngine.Camera @static
---@field canvas HostEngine.Canvas @static
---@field mCanvas HostEngine.Canvas
Map2DCamera = {}

---@class MyLineDrawer3D : HostEngine.ScriptComponent
---@field arrow HostEngine.SpriteRenderer
---@field fromobj HostEngine.Transform
---@field pa vec3
---@field pb vec3
MyLineDrawer3D = {}

function MyLineDrawer3D:DoShow() end

---@class MyLineDrawer3DScene : HostEngine.ScriptComponent
---@field fromobj HostEngine.Transform
---@field pa vec3
---@field pb vec3
MyLineDrawer3DScene = {}

---@param a1 number
---@param a2 number
---@param a3 number
---@param a4 number
function MyLineDrawer3DScene:DoStart(a1, a2, a3, a4) end

---@param a1 number
---@param a2 number
---@param a3 number
---@param a4 number
function MyLineDrawer3DScene:SetColor(a1, a2, a3, a4) end

---@param a1 number
function MyLineDrawer3DScene:Setfade(a1) end

function MyLineDrawer3DScene:DoShow() end

---@class CountyColor : HostEngine.ScriptComponent
---@field colors vec4[]
CountyColor = {}

---@param a1 number
---@param a2 number
---@param a3 number
function CountyColor:Setcolors(a1, a2, a3) end

function CountyColor:DoOnValidate() end

---@class MultiTouchScrollRect : HostEngine.UI.ScrollRect
---@field MultiTouchPosition vec2 @read-only
MultiTouchScrollRect = {}

---@param a1 HostEngine.EventSystems.PointerEventData
function MultiTouchScrollRect:OnBeginDrag(a1) end

---@param a1 HostEngine.EventSystems.PointerEventData
function MultiTouchScrollRect:OnDrag(a1) end

---@param a1 HostEngine.EventSystems.PointerEventData
function MultiTouchScrollRect:OnEndDrag(a1) end

-- reopened HostLua

---@class HostLua.InjectionStation : HostLua.Object
---@field injectedCount number @read-only static
HostLua.InjectionStation = {}

---@param a1 string
---@return boolean
function HostLua.InjectionStation.IsInjected(a1) end

---@param a1 string
---@return HostLua.InjectionKind
function HostLua.InjectionStation.GetInjectionKind(a1) end

---@enum HostLua.InjectionKind
HostLua.InjectionKind = {
  None = 0,
  Before = 1,
  After = 2,
  Replace = 3,
}

HostTween = {}

HostTween.Tweening = {}

---@class HostTween.Tweening.TweenController : HostLua.Object
HostTween.Tweening.TweenController = {}

---@param a1 HostEngine.Object
---@return number
---@overload fun(a1: HostEngine.Object, a2: boolean): number
function HostTween.Tweening.TweenController.Kill(a1) end

---@overload fun(a1: boolean)
function HostTween.Tweening.TweenController.KillAll() end

---@param a1 HostEngine.Object
---@return number
function HostTween.Tweening.TweenController.Pause(a1) end

---@param a1 HostEngine.Object
---@return number
function HostTween.Tweening.TweenController.Play(a1) end

---@param a1 HostEngine.Object
---@return boolean
function HostTween.Tweening.TweenController.IsTweening(a1) end

---@return number
function HostTween.Tweening.TweenController.TotalActiveTweens() end

---@return HostTween.Tweening.Sequence
function HostTween.Tweening.TweenController.Sequence() end

---@param a1 HostTween.Tweening.Core.FloatGetter
---@param a2 HostTween.Tweening.Core.FloatSetter
---@param a3 number
---@param a4 number
---@return HostTween.Tweening.Tween
---@overload fun(a1: HostTween.Tweening.Core.Vector3Getter, a2: HostTween.Tweening.Core.Vector3Setter, a3: vec3, a4: number): HostTween.Tweening.Tween
---@overload fun(a1: HostTween.Tweening.Core.ColorGetter, a2: HostTween.Tweening.Core.ColorSetter, a3: colour, a4: number): HostTween.Tweening.Tween
---@overload fun(a1: HostTween.Tweening.Core.RectOffsetGetter, a2: HostTween.Tweening.Core.RectOffsetSetter, a3: HostEngine.RectOffset, a4: number): HostTween.Tweening.Tween
function HostTween.Tweening.TweenController.To(a1, a2, a3, a4) end

---@class HostTween.Tweening.TweenShortcuts : HostLua.Object
HostTween.Tweening.TweenShortcuts = {}

---@param a1 HostEngine.Transform
---@param a2 vec3
---@param a3 number
---@return HostTween.Tweening.Tween
function HostTween.Tweening.TweenShortcuts.DOMove(a1, a2, a3) end

---@param a1 HostEngine.Transform
---@param a2 vec3
---@param a3 number
---@return HostTween.Tweening.Tween
function HostTween.Tweening.TweenShortcuts.DOLocalMove(a1, a2, a3) end

---@param a1 HostEngine.Transform
---@param a2 number
---@param a3 number
---@return HostTween.Tweening.Tween
function HostTween.Tweening.TweenShortcuts.DOLocalMoveX(a1, a2, a3) end

---@param a1 HostEngine.Transform
---@param a2 number
---@param a3 number
---@return HostTween.Tweening.Tween
function HostTween.Tweening.TweenShortcuts.DOLocalMoveY(a1, a2, a3) end

---@param a1 HostEngine.Transform
---@param a2 vec3
---@param a3 number
---@return HostTween.Tweening.Tween
---@overload fun(a1: HostEngine.Transform, a2: number, a3: number): HostTween.Tweening.Tween
function HostTween.Tweening.TweenShortcuts.DOScale(a1, a2, a3) end

---@param a1 HostEngine.Transform
---@param a2 vec3
---@param a3 number
---@return HostTween.Tweening.Tween
---@overload fun(a1: HostEngine.Transform, a2: vec3, a3: number, a4: HostTween.Tweening.RotateMode): HostTween.Tweening.Tween
function HostTween.Tweening.TweenShortcuts.DORotate(a1, a2, a3) end

---@param a1 HostEngine.Transform
---@param a2 vec3
---@param a3 number
---@return HostTween.Tweening.Tween
---@overload fun(a1: HostEngine.Transform, a2: vec3, a3: number, a4: HostTween.Tweening.RotateMode): HostTween.Tweening.Tween
function HostTween.Tweening.TweenShortcuts.DOLocalRotate(a1, a2, a3) end

---@param a1 HostEngine.UI.Graphic
---@param a2 number
---@param a3 number
---@return HostTween.Tweening.Tween
---@overload fun(a1: HostEngine.CanvasGroup, a2: number, a3: number): HostTween.Tweening.Tween
function HostTween.Tweening.TweenShortcuts.DOFade(a1, a2, a3) end

---@param a1 HostEngine.UI.Graphic
---@param a2 colour
---@param a3 number
---@return HostTween.Tweening.Tween
function HostTween.Tweening.TweenShortcuts.DOColor(a1, a2, a3) end

---@param a1 HostEngine.Object
---@return number
---@overload fun(a1: HostEngine.Object, a2: boolean): number
function HostTween.Tweening.TweenShortcuts.DOKill(a1) end

---@class HostTween.Tweening.Tween : HostEngine.Object
HostTween.Tweening.Tween = {}

---@param a1 HostTween.Tweening.Ease
---@return HostTween.Tweening.Tween
---@overload fun(self: HostTween.Tweening.Tween, a1: HostTween.Tweening.Ease, a2: number): HostTween.Tweening.Tween
---@overload fun(self: HostTween.Tweening.Tween, a1: HostTween.Tweening.Ease, a2: number, a3: number): HostTween.Tweening.Tween
function HostTween.Tweening.Tween:SetEase(a1) end

---@param a1 number
---@return HostTween.Tweening.Tween
function HostTween.Tweening.Tween:SetDelay(a1) end

---@param a1 number
---@return HostTween.Tweening.Tween
---@overload fun(self: HostTween.Tweening.Tween, a1: number, a2: HostTween.Tweening.LoopType): HostTween.Tweening.Tween
function HostTween.Tweening.Tween:SetLoops(a1) end

---@param a1 boolean
---@return HostTween.Tweening.Tween
function HostTween.Tweening.Tween:SetUpdate(a1) end

---@param a1 boolean
---@return HostTween.Tweening.Tween
function HostTween.Tweening.Tween:SetAutoKill(a1) end

---@param a1 HostTween.Tweening.TweenCallback
---@return HostTween.Tweening.Tween
function HostTween.Tweening.Tween:OnComplete(a1) end

---@param a1 HostTween.Tweening.TweenCallback
---@return HostTween.Tweening.Tween
function HostTween.Tweening.Tween:OnKill(a1) end

---@param a1 HostTween.Tweening.TweenCallback
---@return HostTween.Tweening.Tween
function HostTween.Tweening.Tween:OnUpdate(a1) end

---@overload fun(self: HostTween.Tweening.Tween, a1: boolean)
function HostTween.Tweening.Tween:Kill() end

function HostTween.Tweening.Tween:Pause() end

function HostTween.Tweening.Tween:Play() end

---@overload fun(self: HostTween.Tweening.Tween, a1: boolean)
function HostTween.Tweening.Tween:Restart() end

---@return boolean
function HostTween.Tweening.Tween:IsActive() end

---@return boolean
function HostTween.Tweening.Tween:IsPlaying() end

---@return boolean
function HostTween.Tweening.Tween:IsComplete() end

---@return number
function HostTween.Tweening.Tween:Duration() end

---@return number
function HostTween.Tweening.Tween:Delay() end

---@return number
function HostTween.Tweening.Tween:Loops() end

---@return number
function HostTween.Tweening.Tween:CompletedLoops() end

---@class HostTween.Tweening.Sequence : HostTween.Tweening.Tween
HostTween.Tweening.Sequence = {}

---@param a1 HostTween.Tweening.Tween
---@return HostTween.Tweening.Sequence
function HostTween.Tweening.Sequence:Append(a1) end

---@param a1 HostTween.Tweening.Tween
---@return HostTween.Tweening.Sequence
function HostTween.Tweening.Sequence:Join(a1) end

---@param a1 number
---@param a2 HostTween.Tweening.Tween
---@return HostTween.Tweening.Sequence
function HostTween.Tweening.Sequence:Insert(a1, a2) end

---@param a1 HostTween.Tweening.Tween
---@return HostTween.Tweening.Sequence
function HostTween.Tweening.Sequence:Prepend(a1) end

---@param a1 number
---@return HostTween.Tweening.Sequence
function HostTween.Tweening.Sequence:AppendInterval(a1) end

---@param a1 number
---@return HostTween.Tweening.Sequence
function HostTween.Tweening.Sequence:PrependInterval(a1) end

---@return number
function HostTween.Tweening.Sequence:Count() end

---@class HostTween.Tweening.Tweener : HostTween.Tweening.Tween
HostTween.Tweening.Tweener = {}

---@enum HostTween.Tweening.LoopType
HostTween.Tweening.LoopType = {
  Restart = 0,
  Yoyo = 1,
}

---@enum HostTween.Tweening.Ease
HostTween.Tweening.Ease = {
  Unset = 0,
  Linear = 1,
  InSine = 2,
  OutSine = 3,
  InOutSine = 4,
  InQuad = 5,
  OutQuad = 6,
  InOutQuad = 7,
  InCubic = 8,
  OutCubic = 9,
  InOutCubic = 10,
  InQuart = 11,
  OutQuart = 12,
  InOutQuart = 13,
  InQuint = 14,
  OutQuint = 15,
  InOutQuint = 16,
  InExpo = 17,
  OutExpo = 18,
  InOutExpo = 19,
  InCirc = 20,
  OutCirc = 21,
  InOutCirc = 22,
  InElastic = 23,
  OutElastic = 24,
  InOutElastic = 25,
  InBack = 26,
  OutBack = 27,
  InOutBack = 28,
  InBounce = 29,
  OutBounce = 30,
  InOutBounce = 31,
  Flash = 32,
  InFlash = 33,
  OutFlash = 34,
  InOutFlash = 35,
}

---@enum HostTween.Tweening.PathMode
HostTween.Tweening.PathMode = {
  Ignore = 0,
  Full3D = 1,
  TopDown2D = 2,
  Sidescroller2D = 3,
}

---@enum HostTween.Tweening.PathType
HostTween.Tweening.PathType = {
  Linear = 0,
  CatmullRom = 1,
}

---@enum HostTween.Tweening.RotateMode
HostTween.Tweening.RotateMode = {
  Fast = 0,
  FastBeyond360 = 1,
}

---@param fn function?
---@param self table?
---@return HostTween.Tweening.TweenCallback
function HostTween.Tweening.TweenCallback(fn, self) end

HostTween.Tweening.Core = {}

---@class HostTween.Tweening.Core.FloatTweener : HostTween.Tweening.Tweener
HostTween.Tweening.Core.FloatTweener = {}

---@class HostTween.Tweening.Core.ColorTweener : HostTween.Tweening.Tweener
HostTween.Tweening.Core.ColorTweener = {}

---@class HostTween.Tweening.Core.Vector3Tweener : HostTween.Tweening.Tweener
HostTween.Tweening.Core.Vector3Tweener = {}

---@class HostTween.Tweening.Core.RotationTweener : HostTween.Tweening.Tweener
HostTween.Tweening.Core.RotationTweener = {}

---@param fn function?
---@param self table?
---@return HostTween.Tweening.Core.ColorGetter
function HostTween.Tweening.Core.ColorGetter(fn, self) end

---@param fn function?
---@param self table?
---@return HostTween.Tweening.Core.ColorSetter
function HostTween.Tweening.Core.ColorSetter(fn, self) end

---@param fn function?
---@param self table?
---@return HostTween.Tweening.Core.FloatGetter
function HostTween.Tweening.Core.FloatGetter(fn, self) end

---@param fn function?
---@param self table?
---@return HostTween.Tweening.Core.FloatSetter
function HostTween.Tweening.Core.FloatSetter(fn, self) end

---@param fn function?
---@param self table?
---@return HostTween.Tweening.Core.DoubleGetter
function HostTween.Tweening.Core.DoubleGetter(fn, self) end

---@param fn function?
---@param self table?
---@return HostTween.Tweening.Core.DoubleSetter
function HostTween.Tweening.Core.DoubleSetter(fn, self) end

---@param fn function?
---@param self table?
---@return HostTween.Tweening.Core.IntGetter
function HostTween.Tweening.Core.IntGetter(fn, self) end

---@param fn function?
---@param self table?
---@return HostTween.Tweening.Core.IntSetter
function HostTween.Tweening.Core.IntSetter(fn, self) end

---@param fn function?
---@param self table?
---@return HostTween.Tweening.Core.UIntGetter
function HostTween.Tweening.Core.UIntGetter(fn, self) end

---@param fn function?
---@param self table?
---@return HostTween.Tweening.Core.UIntSetter
function HostTween.Tweening.Core.UIntSetter(fn, self) end

---@param fn function?
---@param self table?
---@return HostTween.Tweening.Core.LongGetter
function HostTween.Tweening.Core.LongGetter(fn, self) end

---@param fn function?
---@param self table?
---@return HostTween.Tweening.Core.LongSetter
function HostTween.Tweening.Core.LongSetter(fn, self) end

---@param fn function?
---@param self table?
---@return HostTween.Tweening.Core.ULongGetter
function HostTween.Tweening.Core.ULongGetter(fn, self) end

---@param fn function?
---@param self table?
---@return HostTween.Tweening.Core.ULongSetter
function HostTween.Tweening.Core.ULongSetter(fn, self) end

---@param fn function?
---@param self table?
---@return HostTween.Tweening.Core.StringGetter
function HostTween.Tweening.Core.StringGetter(fn, self) end

---@param fn function?
---@param self table?
---@return HostTween.Tweening.Core.StringSetter
function HostTween.Tweening.Core.StringSetter(fn, self) end

---@param fn function?
---@param self table?
---@return HostTween.Tweening.Core.Vector2Getter
function HostTween.Tweening.Core.Vector2Getter(fn, self) end

---@param fn function?
---@param self table?
---@return HostTween.Tweening.Core.Vector2Setter
function HostTween.Tweening.Core.Vector2Setter(fn, self) end

---@param fn function?
---@param self table?
---@return HostTween.Tweening.Core.Vector3Getter
function HostTween.Tweening.Core.Vector3Getter(fn, self) end

---@param fn function?
---@param self table?
---@return HostTween.Tweening.Core.Vector3Setter
function HostTween.Tweening.Core.Vector3Setter(fn, self) end

---@param fn function?
---@param self table?
---@return HostTween.Tweening.Core.Vector4Getter
function HostTween.Tweening.Core.Vector4Getter(fn, self) end

---@param fn function?
---@param self table?
---@return HostTween.Tweening.Core.Vector4Setter
function HostTween.Tweening.Core.Vector4Setter(fn, self) end

---@param fn function?
---@param self table?
---@return HostTween.Tweening.Core.QuaternionGetter
function HostTween.Tweening.Core.QuaternionGetter(fn, self) end

---@param fn function?
---@param self table?
---@return HostTween.Tweening.Core.QuaternionSetter
function HostTween.Tweening.Core.QuaternionSetter(fn, self) end

---@param fn function?
---@param self table?
---@return HostTween.Tweening.Core.RectGetter
function HostTween.Tweening.Core.RectGetter(fn, self) end

---@param fn function?
---@param self table?
---@return HostTween.Tweening.Core.RectSetter
function HostTween.Tweening.Core.RectSetter(fn, self) end

---@param fn function?
---@param self table?
---@return HostTween.Tweening.Core.RectOffsetGetter
function HostTween.Tweening.Core.RectOffsetGetter(fn, self) end

---@param fn function?
---@param self table?
---@return HostTween.Tweening.Core.RectOffsetSetter
function HostTween.Tweening.Core.RectOffsetSetter(fn, self) end

-- reopened HostEngine

---@class HostEngine.Component : HostEngine.Object
---@field gameObject HostEngine.GameObject @read-only
---@field transform HostEngine.Transform @read-only
HostEngine.Component = {}

---@param a1 Type
---@return HostEngine.Component
---@overload fun(self: HostEngine.Component, a1: string): HostEngine.Component
function HostEngine.Component:GetComponent(a1) end

---@param a1 Type
---@return HostEngine.Component[]
function HostEngine.Component:GetComponents(a1) end

---@param a1 Type
---@return HostEngine.Component
---@overload fun(self: HostEngine.Component, a1: string): HostEngine.Component
---@overload fun(self: HostEngine.Component, a1: Type, a2: boolean): HostEngine.Component
---@overload fun(self: HostEngine.Component, a1: string, a2: boolean): HostEngine.Component
function HostEngine.Component:GetComponentInChildren(a1) end

---@param a1 Type
---@return HostEngine.Component[]
---@overload fun(self: HostEngine.Component, a1: Type, a2: boolean): HostEngine.Component[]
function HostEngine.Component:GetComponentsInChildren(a1) end

---@param a1 Type
---@return HostEngine.Component
function HostEngine.Component:GetComponentInParent(a1) end

---@class HostEngine.Transform : HostEngine.Component
---@field position vec3
---@field localPosition vec3
---@field rotation rotation
---@field localRotation rotation
---@field eulerAngles vec3
---@field localEulerAngles vec3
---@field localScale vec3
---@field lossyScale vec3 @read-only
---@field parent HostEngine.Transform
---@field childCount number @read-only
---@field root HostEngine.Transform @read-only
---@field forward vec3 @read-only
---@field right vec3 @read-only
---@field up vec3 @read-only
HostEngine.Transform = {}

---@param a1 HostEngine.Transform
---@overload fun(self: HostEngine.Transform, a1: HostEngine.Transform, a2: boolean)
function HostEngine.Transform:SetParent(a1) end

---@param a1 number
---@return HostEngine.Transform
function HostEngine.Transform:GetChild(a1) end

---@param a1 string
---@return HostEngine.Transform
function HostEngine.Transform:Find(a1) end

---@return number
function HostEngine.Transform:GetSiblingIndex() end

---@param a1 number
function HostEngine.Transform:SetSiblingIndex(a1) end

function HostEngine.Transform:SetAsFirstSibling() end

function HostEngine.Transform:SetAsLastSibling() end

---@param a1 HostEngine.Transform
---@return boolean
function HostEngine.Transform:IsChildOf(a1) end

function HostEngine.Transform:DetachChildren() end

---@param a1 vec3
---@return vec3
function HostEngine.Transform:TransformPoint(a1) end

---@param a1 vec3
---@return vec3
function HostEngine.Transform:InverseTransformPoint(a1) end

---@param a1 vec3
---@return vec3
function HostEngine.Transform:TransformDirection(a1) end

---@param a1 vec3
---@return vec3
function HostEngine.Transform:InverseTransformDirection(a1) end

---@param a1 vec3
---@return vec3
function HostEngine.Transform:TransformVector(a1) end

---@param a1 vec3
---@return vec3
function HostEngine.Transform:InverseTransformVector(a1) end

---@param a1 vec3
---@overload fun(self: HostEngine.Transform, a1: vec3, a2: HostEngine.Space)
function HostEngine.Transform:Translate(a1) end

---@param a1 vec3
---@overload fun(self: HostEngine.Transform, a1: vec3, a2: HostEngine.Space)
---@overload fun(self: HostEngine.Transform, a1: vec3, a2: number)
---@overload fun(self: HostEngine.Transform, a1: vec3, a2: number, a3: HostEngine.Space)
function HostEngine.Transform:Rotate(a1) end

---@param a1 vec3
---@overload fun(self: HostEngine.Transform, a1: HostEngine.Transform)
---@overload fun(self: HostEngine.Transform, a1: vec3, a2: vec3)
---@overload fun(self: HostEngine.Transform, a1: HostEngine.Transform, a2: vec3)
function HostEngine.Transform:LookAt(a1) end

---@param a1 vec3
---@param a2 rotation
function HostEngine.Transform:SetPositionAndRotation(a1, a2) end

---@class HostEngine.Light : HostEngine.Behaviour
---@field type HostEngine.LightType
---@field color colour
---@field intensity number
---@field range number
---@field spotAngle number
---@field shadowStrength number
---@field cullingMask number
HostEngine.Light = {}

---@class HostEngine.Material : HostEngine.Object
---@field color colour
---@field mainTexture HostEngine.Object
HostEngine.Material = {}

---@param a1 number
---@param a2 number
---@overload fun(self: HostEngine.Material, a1: string, a2: number)
function HostEngine.Material:SetFloat(a1, a2) end

---@param a1 number
---@return number
---@overload fun(self: HostEngine.Material, a1: string): number
function HostEngine.Material:GetFloat(a1) end

---@param a1 string
function HostEngine.Material:EnableKeyword(a1) end

---@param a1 string
function HostEngine.Material:DisableKeyword(a1) end

---@param a1 string
---@return boolean
function HostEngine.Material:IsKeywordEnabled(a1) end

---@param a1 HostEngine.Material
---@return HostEngine.Material
function HostEngine.Material.New(a1) end

---@class HostEngine.Camera : HostEngine.Behaviour
---@field fieldOfView number
---@field orthographic boolean
---@field orthographicSize number
---@field nearClipPlane number
---@field farClipPlane number
---@field cullingMask number
---@field clearFlags HostEngine.CameraClearFlags
---@field pixelWidth number @read-only
---@field pixelHeight number @read-only
---@field aspect number @read-only
HostEngine.Camera = {}

---@param a1 vec3
---@return vec3
function HostEngine.Camera:WorldToScreenPoint(a1) end

---@param a1 vec3
---@return vec3
function HostEngine.Camera:ScreenToWorldPoint(a1) end

---@param a1 vec3
---@return HostEngine.Ray
function HostEngine.Camera:ScreenPointToRay(a1) end

function HostEngine.Camera:Render() end

---@class HostEngine.AudioSource : HostEngine.Behaviour
---@field clip HostEngine.AudioClip
---@field loop boolean
---@field mute boolean
---@field playOnAwake boolean
---@field pitch number
---@field volume number
---@field time number
---@field isPlaying boolean @read-only
HostEngine.AudioSource = {}

function HostEngine.AudioSource:Play() end

function HostEngine.AudioSource:Stop() end

function HostEngine.AudioSource:Pause() end

function HostEngine.AudioSource:UnPause() end

---@param a1 HostEngine.AudioClip
---@overload fun(self: HostEngine.AudioSource, a1: HostEngine.AudioClip, a2: number)
function HostEngine.AudioSource:PlayOneShot(a1) end

---@class HostEngine.CanvasGroup : HostEngine.Behaviour
---@field alpha number
---@field interactable boolean
---@field blocksRaycasts boolean
---@field ignoreParentGroups boolean
HostEngine.CanvasGroup = {}

---@class HostEngine.RectTransform : HostEngine.Transform
---@field anchorMin vec2
---@field anchorMax vec2
---@field anchoredPosition vec2
---@field anchoredPosition3D vec3
---@field sizeDelta vec2
---@field pivot vec2
---@field offsetMin vec2
---@field offsetMax vec2
---@field rect HostEngine.Rect @read-only
HostEngine.RectTransform = {}

---@param a1 HostEngine.RectTransform.Axis
---@param a2 number
function HostEngine.RectTransform:SetSizeWithCurrentAnchors(a1, a2) end

---@param a1 vec3[]
---@return vec3[]
function HostEngine.RectTransform:GetWorldCorners(a1) end

---@param a1 vec3[]
---@return vec3[]
function HostEngine.RectTransform:GetLocalCorners(a1) end

---@class HostEngine.Rect
---@field x number
---@field y number
---@field width number
---@field height number
---@field xMin number @read-only
---@field xMax number @read-only
---@field yMin number @read-only
---@field yMax number @read-only
---@field center vec2 @read-only
---@field size vec2 @read-only
---@field position vec2 @read-only
HostEngine.Rect = {}

---@param a1 vec2
---@return boolean
function HostEngine.Rect:Contains(a1) end

---@param a1 HostEngine.Rect
---@return boolean
function HostEngine.Rect:Overlaps(a1) end

---@return HostEngine.Rect
---@overload fun(a1: number, a2: number, a3: number, a4: number): HostEngine.Rect
function HostEngine.Rect.New() end
-- operator __eq

---@class HostEngine.Behaviour : HostEngine.Component
---@field enabled boolean
---@field isActiveAndEnabled boolean @read-only
HostEngine.Behaviour = {}

---@class HostEngine.ScriptComponent : HostEngine.Behaviour
HostEngine.ScriptComponent = {}

---@param a1 string
---@param a2 number
function HostEngine.ScriptComponent:Invoke(a1, a2) end

---@param a1 string
---@param a2 number
---@param a3 number
function HostEngine.ScriptComponent:InvokeRepeating(a1, a2, a3) end

---@overload fun(self: HostEngine.ScriptComponent, a1: string)
function HostEngine.ScriptComponent:CancelInvoke() end

---@return boolean
---@overload fun(self: HostEngine.ScriptComponent, a1: string): boolean
function HostEngine.ScriptComponent:IsInvoking() end

---@class HostEngine.GameObject : HostEngine.Object
---@field transform HostEngine.Transform @read-only
---@field gameObject HostEngine.GameObject @read-only
---@field activeSelf boolean @read-only
---@field activeInHierarchy boolean @read-only
---@field layer number
---@field tag string
HostEngine.GameObject = {}

---@param a1 boolean
function HostEngine.GameObject:SetActive(a1) end

---@param a1 string
---@return boolean
function HostEngine.GameObject:CompareTag(a1) end

---@param a1 Type
---@return HostEngine.Component
---@overload fun(self: HostEngine.GameObject, a1: string): HostEngine.Component
function HostEngine.GameObject:GetComponent(a1) end

---@param a1 Type
---@return HostEngine.Component[]
function HostEngine.GameObject:GetComponents(a1) end

---@param a1 Type
---@return HostEngine.Component
---@overload fun(self: HostEngine.GameObject, a1: string): HostEngine.Component
---@overload fun(self: HostEngine.GameObject, a1: Type, a2: boolean): HostEngine.Component
---@overload fun(self: HostEngine.GameObject, a1: string, a2: boolean): HostEngine.Component
function HostEngine.GameObject:GetComponentInChildren(a1) end

---@param a1 Type
---@return HostEngine.Component[]
---@overload fun(self: HostEngine.GameObject, a1: Type, a2: boolean): HostEngine.Component[]
function HostEngine.GameObject:GetComponentsInChildren(a1) end

---@param a1 Type
---@return HostEngine.Component
function HostEngine.GameObject:GetComponentInParent(a1) end

---@param a1 Type
---@return HostEngine.Component
---@overload fun(self: HostEngine.GameObject, a1: string): HostEngine.Component
function HostEngine.GameObject:AddComponent(a1) end

---@param a1 string
---@return HostEngine.GameObject
function HostEngine.GameObject.Find(a1) end

---@return HostEngine.GameObject
---@overload fun(a1: string): HostEngine.GameObject
function HostEngine.GameObject.New() end

---@class HostEngine.TrackedReference : HostEngine.Object
HostEngine.TrackedReference = {}

---@class HostEngine.Collider : HostEngine.Behaviour
---@field isTrigger boolean
---@field attachedRigidbody HostEngine.Rigidbody @read-only
---@field bounds bounds @read-only
HostEngine.Collider = {}

---@class HostEngine.Texture : HostEngine.Object
---@field width number @read-only
---@field height number @read-only
---@field anisoLevel number
HostEngine.Texture = {}

---@class HostEngine.Texture2D : HostEngine.Texture
---@field width number @read-only
---@field height number @read-only
HostEngine.Texture2D = {}

---@class HostEngine.Shader : HostLua.Object
HostEngine.Shader = {}

---@param a1 string
---@return number
function HostEngine.Shader.PropertyToID(a1) end

---@class HostEngine.Renderer : HostEngine.Behaviour
---@field sortingOrder number
---@field sortingLayerName string
---@field sharedMaterial HostEngine.Material
---@field material HostEngine.Material
---@field bounds bounds @read-only
HostEngine.Renderer = {}

---@class HostEngine.WWW : HostLua.Object
---@field url string @read-only
---@field isDone boolean @read-only
---@field progress number @read-only
---@field error string @read-only
---@field text string @read-only
---@field bytes bytes @read-only
---@field responseCode number @read-only
HostEngine.WWW = {}

function HostEngine.WWW:Dispose() end

---@param a1 string
---@return HostEngine.WWW
---@overload fun(a1: string, a2: HostEngine.WWWForm): HostEngine.WWW
function HostEngine.WWW.New(a1) end

---@class HostEngine.AudioClip : HostEngine.Object
---@field length number @read-only
---@field channels number @read-only
---@field frequency number @read-only
---@field samples int64 @read-only
HostEngine.AudioClip = {}

---@class HostEngine.AssetBundle : HostEngine.Object
HostEngine.AssetBundle = {}

---@param a1 string
---@return HostEngine.Object
---@overload fun(self: HostEngine.AssetBundle, a1: string, a2: Type): HostEngine.Object
function HostEngine.AssetBundle:LoadAsset(a1) end

---@param a1 string
---@return boolean
function HostEngine.AssetBundle:Contains(a1) end

---@return string[]
function HostEngine.AssetBundle:GetAllAssetNames() end

---@param a1 boolean
function HostEngine.AssetBundle:Unload(a1) end

---@class HostEngine.ParticleSystem : HostEngine.Component
---@field emissionRate number
HostEngine.ParticleSystem = {}

---@class HostEngine.AsyncOperation : HostLua.Object
---@field isDone boolean @read-only
---@field progress number @read-only
HostEngine.AsyncOperation = {}

---@class HostEngine.Animator : HostEngine.Behaviour
---@field speed number
---@field applyRootMotion boolean
HostEngine.Animator = {}

---@param a1 string
---@param a2 number
function HostEngine.Animator:SetFloat(a1, a2) end

---@param a1 string
---@return number
function HostEngine.Animator:GetFloat(a1) end

---@param a1 string
---@param a2 number
function HostEngine.Animator:SetInteger(a1, a2) end

---@param a1 string
---@return number
function HostEngine.Animator:GetInteger(a1) end

---@param a1 string
---@param a2 boolean
function HostEngine.Animator:SetBool(a1, a2) end

---@param a1 string
---@return boolean
function HostEngine.Animator:GetBool(a1) end

---@param a1 string
function HostEngine.Animator:SetTrigger(a1) end

---@param a1 string
function HostEngine.Animator:ResetTrigger(a1) end

---@param a1 string
---@overload fun(self: HostEngine.Animator, a1: string, a2: number)
---@overload fun(self: HostEngine.Animator, a1: string, a2: number, a3: number)
function HostEngine.Animator:Play(a1) end

---@param a1 string
---@param a2 number
function HostEngine.Animator:CrossFade(a1, a2) end

function HostEngine.Animator:Rebind() end

---@class HostEngine.SkinnedMeshRenderer : HostEngine.Renderer
---@field quality HostEngine.SkinWeights
---@field updateWhenOffscreen boolean
---@field localBounds bounds
HostEngine.SkinnedMeshRenderer = {}

---@class HostEngine.Debug : HostLua.Object
HostEngine.Debug = {}

---@param a1 any
function HostEngine.Debug.Log(a1) end

---@param a1 any
function HostEngine.Debug.LogWarning(a1) end

---@param a1 any
function HostEngine.Debug.LogError(a1) end

---@class HostEngine.SpriteRenderer : HostEngine.Renderer
---@field sprite HostEngine.Object
---@field color colour
---@field flipX boolean
---@field flipY boolean
---@field size vec2
HostEngine.SpriteRenderer = {}

---@class HostEngine.Vector2Int
---@field x number
---@field y number
HostEngine.Vector2Int = {}

---@return HostEngine.Vector2Int
---@overload fun(a1: number, a2: number): HostEngine.Vector2Int
function HostEngine.Vector2Int.New() end
-- operator __add
-- operator __sub
-- operator __eq

---@class HostEngine.Sprite : HostEngine.Object
---@field texture HostEngine.Texture2D @read-only
HostEngine.Sprite = {}

---@class HostEngine.Canvas : HostEngine.Behaviour
---@field sortingOrder number
---@field overrideSorting boolean
---@field scaleFactor number @read-only
---@field isRootCanvas boolean @read-only
---@field sortingLayerName string
---@field renderMode number
---@field worldCamera HostEngine.Camera
HostEngine.Canvas = {}

---@class HostEngine.RectTransformUtility : HostLua.Object
HostEngine.RectTransformUtility = {}

---@param a1 HostEngine.RectTransform
---@param a2 vec2
---@param a3 HostEngine.Object
---@param a4 vec3
---@return boolean
function HostEngine.RectTransformUtility.ScreenPointToWorldPointInRectangle(a1, a2, a3, a4) end

---@param a1 HostEngine.RectTransform
---@param a2 vec2
---@param a3 HostEngine.Object
---@param a4 vec2
---@return boolean
function HostEngine.RectTransformUtility.ScreenPointToLocalPointInRectangle(a1, a2, a3, a4) end

---@param a1 HostEngine.RectTransform
---@param a2 vec2
---@return boolean
function HostEngine.RectTransformUtility.RectangleContainsScreenPoint(a1, a2) end

---@class HostEngine.WWWForm : HostLua.Object
HostEngine.WWWForm = {}

---@param a1 string
---@param a2 string
function HostEngine.WWWForm:AddField(a1, a2) end

---@return HostEngine.WWWForm
function HostEngine.WWWForm.New() end

---@class HostEngine.Application : HostLua.Object
---@field platform number @read-only static
---@field isEditor boolean @read-only static
---@field version string @read-only static
---@field identifier string @read-only static
---@field dataPath string @read-only static
---@field streamingAssetsPath string @read-only static
---@field persistentDataPath string @read-only static
---@field temporaryCachePath string @read-only static
---@field internetReachability number @read-only static
---@field targetFrameRate number @static
---@field runInBackground boolean @static
HostEngine.Application = {}

---@overload fun(a1: number)
function HostEngine.Application.Quit() end

---@class HostEngine.Ray
---@field origin vec3 @read-only
---@field direction vec3 @read-only
HostEngine.Ray = {}

---@param a1 number
---@return vec3
function HostEngine.Ray:GetPoint(a1) end

---@return HostEngine.Ray
---@overload fun(a1: vec3, a2: vec3): HostEngine.Ray
function HostEngine.Ray.New() end

---@class HostEngine.RaycastHit
---@field point vec3 @read-only
---@field distance number @read-only
---@field transform HostEngine.Transform @read-only
---@field collider HostEngine.BoxCollider @read-only
HostEngine.RaycastHit = {}

---@return HostEngine.RaycastHit
function HostEngine.RaycastHit.New() end

---@class HostEngine.Physics : HostLua.Object
HostEngine.Physics = {}

---@param a1 HostEngine.Ray
---@param a2 HostEngine.RaycastHit
---@return boolean
---@overload fun(a1: HostEngine.Ray, a2: HostEngine.RaycastHit, a3: number): boolean
function HostEngine.Physics.Raycast(a1, a2) end

---@class HostEngine.Time : HostLua.Object
---@field deltaTime number @read-only static
---@field unscaledDeltaTime number @read-only static
---@field fixedDeltaTime number @static
---@field timeScale number @static
---@field time number @read-only static
---@field unscaledTime number @read-only static
---@field realtimeSinceStartup number @read-only static
---@field frameCount number @read-only static
HostEngine.Time = {}

---@class HostEngine.Screen : HostLua.Object
---@field width number @read-only static
---@field height number @read-only static
---@field sleepTimeout number @static
HostEngine.Screen = {}

---@param a1 number
---@param a2 number
function HostEngine.Screen.SetResolution(a1, a2) end

---@class HostEngine.SleepTimeout : HostLua.Object
---@field NeverSleep number @constant -1
---@field SystemSetting number @constant -2
HostEngine.SleepTimeout = {}

---@class HostEngine.Input : HostLua.Object
---@field mousePosition vec3 @read-only static
HostEngine.Input = {}

---@param a1 number
---@return boolean
function HostEngine.Input.GetMouseButton(a1) end

---@param a1 number
---@return boolean
function HostEngine.Input.GetMouseButtonDown(a1) end

---@param a1 number
---@return boolean
function HostEngine.Input.GetMouseButtonUp(a1) end

---@param a1 HostEngine.KeyCode
---@return boolean
function HostEngine.Input.GetKey(a1) end

---@param a1 HostEngine.KeyCode
---@return boolean
function HostEngine.Input.GetKeyDown(a1) end

---@param a1 string
---@return number
function HostEngine.Input.GetAxis(a1) end

---@class HostEngine.QualitySettings : HostLua.Object
---@field names string[] @read-only static
---@field vSyncCount number @static
---@field antiAliasing number @static
---@field shadowDistance number @static
HostEngine.QualitySettings = {}

---@return number
function HostEngine.QualitySettings.GetQualityLevel() end

---@param a1 number
---@overload fun(a1: number, a2: boolean)
function HostEngine.QualitySettings.SetQualityLevel(a1) end

---@class HostEngine.RenderSettings : HostLua.Object
---@field ambientLight colour @static
HostEngine.RenderSettings = {}

---@class HostEngine.Resources : HostLua.Object
HostEngine.Resources = {}

---@param a1 string
---@return HostEngine.Object
---@overload fun(a1: string, a2: Type): HostEngine.Object
function HostEngine.Resources.Load(a1) end

---@enum HostEngine.CameraClearFlags
HostEngine.CameraClearFlags = {
  Skybox = 1,
  SolidColor = 2,
  Depth = 3,
  Nothing = 4,
}

---@enum HostEngine.LightType
HostEngine.LightType = {
  Spot = 0,
  Directional = 1,
  Point = 2,
  Area = 3,
}

---@enum HostEngine.KeyCode
HostEngine.KeyCode = {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,
  Space = 32,
  Alpha0 = 48,
  Alpha1 = 49,
  Alpha2 = 50,
  Alpha3 = 51,
  Alpha4 = 52,
  Alpha5 = 53,
  Alpha6 = 54,
  Alpha7 = 55,
  Alpha8 = 56,
  Alpha9 = 57,
  A = 97,
  D = 100,
  S = 115,
  W = 119,
  UpArrow = 273,
  DownArrow = 274,
  RightArrow = 275,
  LeftArrow = 276,
  Mouse0 = 323,
  Mouse1 = 324,
  Mouse2 = 325,
}

---@enum HostEngine.Space
HostEngine.Space = {
  World = 0,
  Self = 1,
}

---@enum HostEngine.AnimationBlendMode
HostEngine.AnimationBlendMode = {
  Blend = 0,
  Additive = 1,
}

---@enum HostEngine.QueueMode
HostEngine.QueueMode = {
  CompleteOthers = 0,
  PlayNow = 2,
}

---@enum HostEngine.PlayMode
HostEngine.PlayMode = {
  StopSameLayer = 0,
  StopAll = 4,
}

---@enum HostEngine.WrapMode
HostEngine.WrapMode = {
  Default = 0,
  Once = 1,
  Loop = 2,
  PingPong = 4,
  ClampForever = 8,
}

HostEngine.UI = {}

---@class HostEngine.UI.Graphic : HostEngine.EventSystems.UIBehaviour
---@field color colour
---@field raycastTarget boolean
---@field alpha number
---@field rectTransform HostEngine.RectTransform @read-only
---@field canvas HostEngine.Canvas @read-only
HostEngine.UI.Graphic = {}

---@param a1 number
---@param a2 number
---@param a3 boolean
function HostEngine.UI.Graphic:CrossFadeAlpha(a1, a2, a3) end

---@param a1 colour
---@param a2 number
---@param a3 boolean
---@param a4 boolean
function HostEngine.UI.Graphic:CrossFadeColor(a1, a2, a3, a4) end

---@class HostEngine.UI.MaskableGraphic : HostEngine.UI.Graphic
---@field maskable boolean
HostEngine.UI.MaskableGraphic = {}

---@class HostEngine.UI.Image : HostEngine.UI.MaskableGraphic
---@field sprite HostEngine.Object
---@field fillAmount number
---@field preserveAspect boolean
---@field alphaHitTestMinimumThreshold number
HostEngine.UI.Image = {}

---@class HostEngine.UI.RawImage : HostEngine.UI.MaskableGraphic
---@field texture HostEngine.Object
HostEngine.UI.RawImage = {}

---@class HostEngine.UI.Text : HostEngine.UI.MaskableGraphic
---@field text string
---@field fontSize number
---@field lineSpacing number
---@field supportRichText boolean
---@field preferredWidth number @read-only
---@field preferredHeight number @read-only
HostEngine.UI.Text = {}

---@class HostEngine.UI.Selectable : HostEngine.EventSystems.UIBehaviour
---@field interactable boolean
HostEngine.UI.Selectable = {}

---@return boolean
function HostEngine.UI.Selectable:IsInteractable() end

---@class HostEngine.UI.Button : HostEngine.UI.Selectable
---@field interactable boolean
---@field onClick HostEngine.UI.Button.ButtonClickedEvent @read-only
HostEngine.UI.Button = {}

---@return boolean
function HostEngine.UI.Button:IsInteractable() end

---@class HostEngine.UI.Toggle : HostEngine.UI.Selectable
---@field interactable boolean
---@field isOn boolean
---@field group HostEngine.UI.ToggleGroup
---@field onValueChanged HostEngine.UI.ToggleEvent @read-only
HostEngine.UI.Toggle = {}

---@param a1 boolean
function HostEngine.UI.Toggle:SetIsOnWithoutNotify(a1) end

---@return boolean
function HostEngine.UI.Toggle:IsInteractable() end

---@class HostEngine.UI.ToggleEvent : HostEngine.Events.UiEventBase
HostEngine.UI.ToggleEvent = {}

---@param a1 HostEngine.UI.Toggle.UiBoolCallback
function HostEngine.UI.ToggleEvent:AddListener(a1) end

---@param a1 HostEngine.UI.Toggle.UiBoolCallback
function HostEngine.UI.ToggleEvent:RemoveListener(a1) end

function HostEngine.UI.ToggleEvent:RemoveAllListeners() end

---@param a1 boolean
function HostEngine.UI.ToggleEvent:Invoke(a1) end

---@class HostEngine.UI.ToggleGroup : HostEngine.Behaviour
---@field allowSwitchOff boolean
HostEngine.UI.ToggleGroup = {}

---@return boolean
function HostEngine.UI.ToggleGroup:AnyTogglesOn() end

function HostEngine.UI.ToggleGroup:SetAllTogglesOff() end

---@class HostEngine.UI.Slider : HostEngine.UI.Selectable
---@field minValue number
---@field maxValue number
---@field wholeNumbers boolean
---@field interactable boolean
---@field onValueChanged HostEngine.UI.Slider.SliderEvent @read-only
---@field value number
---@field normalizedValue number
HostEngine.UI.Slider = {}

---@param a1 number
function HostEngine.UI.Slider:SetValueWithoutNotify(a1) end

---@class HostEngine.UI.Scrollbar : HostEngine.UI.Selectable
---@field onValueChanged HostEngine.Events.UiFloatEvent @read-only
---@field value number
---@field size number
---@field numberOfSteps number
HostEngine.UI.Scrollbar = {}

---@param a1 number
function HostEngine.UI.Scrollbar:SetValueWithoutNotify(a1) end

---@class HostEngine.UI.InputField : HostEngine.UI.Selectable
---@field interactable boolean
---@field onValueChanged HostEngine.UI.InputField.OnChangeEvent @read-only
---@field onEndEdit HostEngine.Events.UiTextEvent @read-only
---@field text string
---@field isFocused boolean @read-only
HostEngine.UI.InputField = {}

function HostEngine.UI.InputField:ActivateInputField() end

function HostEngine.UI.InputField:DeactivateInputField() end

---@class HostEngine.UI.Dropdown : HostEngine.UI.Selectable
---@field captionText HostEngine.UI.Text
---@field interactable boolean
---@field onValueChanged HostEngine.UI.DropdownEvent @read-only
---@field value number
HostEngine.UI.Dropdown = {}

function HostEngine.UI.Dropdown:ClearOptions() end

function HostEngine.UI.Dropdown:RefreshShownValue() end

function HostEngine.UI.Dropdown:Show() end

function HostEngine.UI.Dropdown:Hide() end

---@class HostEngine.UI.DropdownEvent : HostEngine.Events.UiEventBase
HostEngine.UI.DropdownEvent = {}

---@param a1 HostEngine.UI.Dropdown.UiIntCallback
function HostEngine.UI.DropdownEvent:AddListener(a1) end

---@param a1 HostEngine.UI.Dropdown.UiIntCallback
function HostEngine.UI.DropdownEvent:RemoveListener(a1) end

function HostEngine.UI.DropdownEvent:RemoveAllListeners() end

---@param a1 number
function HostEngine.UI.DropdownEvent:Invoke(a1) end

---@class HostEngine.UI.ScrollRect : HostEngine.ScriptComponent
---@field content HostEngine.RectTransform
---@field viewport HostEngine.RectTransform
---@field horizontal boolean
---@field vertical boolean
---@field inertia boolean
---@field decelerationRate number
---@field scrollSensitivity number
---@field velocity vec2
---@field normalizedPosition vec2 @read-only
HostEngine.UI.ScrollRect = {}

function HostEngine.UI.ScrollRect:StopMovement() end

---@class HostEngine.UI.Shadow : HostEngine.EventSystems.UIBehaviour
---@field effectColor colour
---@field useGraphicAlpha boolean
---@field effectDistance vec2
HostEngine.UI.Shadow = {}

---@class HostEngine.UI.LayoutGroup : HostEngine.EventSystems.UIBehaviour
---@field padding HostEngine.RectOffset
---@field childAlignment HostEngine.TextAnchor
HostEngine.UI.LayoutGroup = {}

function HostEngine.UI.LayoutGroup:SetLayoutHorizontal() end

function HostEngine.UI.LayoutGroup:SetLayoutVertical() end

---@class HostEngine.UI.HorizontalLayoutGroup : HostEngine.UI.LayoutGroup
---@field spacing number
---@field childForceExpandWidth boolean
---@field childForceExpandHeight boolean
---@field childControlWidth boolean
---@field childControlHeight boolean
HostEngine.UI.HorizontalLayoutGroup = {}

---@class HostEngine.UI.VerticalLayoutGroup : HostEngine.UI.LayoutGroup
---@field spacing number
---@field childForceExpandWidth boolean
---@field childForceExpandHeight boolean
---@field childControlWidth boolean
---@field childControlHeight boolean
HostEngine.UI.VerticalLayoutGroup = {}

---@class HostEngine.UI.GridLayoutGroup : HostEngine.UI.LayoutGroup
---@field cellSize vec2
---@field spacing vec2
---@field constraint HostEngine.UI.GridLayoutGroup.Constraint
---@field constraintCount number
HostEngine.UI.GridLayoutGroup = {}

---@class HostEngine.UI.LayoutElement : HostEngine.EventSystems.UIBehaviour
---@field ignoreLayout boolean
---@field minWidth number
---@field minHeight number
---@field preferredWidth number
---@field preferredHeight number
---@field flexibleWidth number
---@field flexibleHeight number
---@field layoutPriority number
HostEngine.UI.LayoutElement = {}

-- reopened HostEngine.UI.InputField

---@class HostEngine.UI.InputField.OnChangeEvent : HostEngine.Events.UiTextEvent
HostEngine.UI.InputField.OnChangeEvent = {}

---@param fn function?
---@param self table?
---@return HostEngine.UI.InputField.OnValidateInput
function HostEngine.UI.InputField.OnValidateInput(fn, self) end

-- reopened HostEngine.UI.Slider

---@class HostEngine.UI.Slider.SliderEvent : HostEngine.Events.UiFloatEvent
HostEngine.UI.Slider.SliderEvent = {}

-- reopened HostEngine.UI.Button

---@class HostEngine.UI.Button.ButtonClickedEvent : HostEngine.Events.UiAction
HostEngine.UI.Button.ButtonClickedEvent = {}

HostEngine.EventSystems = {}

---@class HostEngine.EventSystems.PointerEventData : HostEngine.EventSystems.BaseEventData
---@field pointerId number
---@field position vec2
---@field delta vec2
---@field pressPosition vec2
---@field scrollDelta vec2
---@field pointerPress HostEngine.GameObject
---@field pointerDrag HostEngine.GameObject
---@field pointerEnter HostEngine.GameObject
---@field eligibleForClick boolean
---@field dragging boolean
---@field clickCount number
---@field clickTime number
---@field useDragThreshold boolean
HostEngine.EventSystems.PointerEventData = {}

---@return boolean
function HostEngine.EventSystems.PointerEventData:IsPointerMoving() end

---@class HostEngine.EventSystems.UIBehaviour : HostEngine.Behaviour
HostEngine.EventSystems.UIBehaviour = {}

---@return boolean
function HostEngine.EventSystems.UIBehaviour:IsActive() end

---@class HostEngine.EventSystems.EventTrigger : HostEngine.Behaviour
HostEngine.EventSystems.EventTrigger = {}

---@class HostEngine.EventSystems.EventSystem : HostEngine.Behaviour
---@field current HostEngine.EventSystems.EventSystem @read-only static
---@field pointerPosition vec2
HostEngine.EventSystems.EventSystem = {}

---@return boolean
function HostEngine.EventSystems.EventSystem:IsPointerOverGameObject() end

---@class HostEngine.EventSystems.BaseEventData : HostEngine.Object
---@field selectedObject HostEngine.GameObject
---@field used boolean @read-only
HostEngine.EventSystems.BaseEventData = {}

function HostEngine.EventSystems.BaseEventData:Use() end

function HostEngine.EventSystems.BaseEventData:Reset() end

-- reopened HostEngine.RectTransform

---@enum HostEngine.RectTransform.Axis
HostEngine.RectTransform.Axis = {
  Horizontal = 0,
  Vertical = 1,
}

---@param fn function?
---@param self table?
---@return HostEngine.RectTransform.ReapplyDrivenProperties
function HostEngine.RectTransform.ReapplyDrivenProperties(fn, self) end

HostEngine.Web = {}

---@class HostEngine.Web.WebRequest : HostLua.Object
---@field url string @read-only
---@field method string @read-only
---@field isDone boolean @read-only
---@field isNetworkError boolean @read-only
---@field isHttpError boolean @read-only
---@field responseCode number @read-only
---@field error string @read-only
---@field downloadedBytes number @read-only
---@field downloadProgress number @read-only
---@field downloadHandler HostEngine.Web.DownloadHandlerBuffer @read-only
---@field timeout number
HostEngine.Web.WebRequest = {}

---@param a1 string
---@return HostEngine.Web.WebRequest
function HostEngine.Web.WebRequest.Get(a1) end

---@param a1 string
---@param a2 string
---@param a3 string
---@return HostEngine.Web.WebRequest
function HostEngine.Web.WebRequest.Post(a1, a2, a3) end

---@return boolean
function HostEngine.Web.WebRequest:SendWebRequest() end

function HostEngine.Web.WebRequest:Abort() end

---@param a1 string
---@param a2 string
function HostEngine.Web.WebRequest:SetRequestHeader(a1, a2) end

---@class HostEngine.Web.DownloadHandler : HostLua.Object
---@field text string @read-only
---@field data bytes @read-only
---@field isDone boolean @read-only
HostEngine.Web.DownloadHandler = {}

---@class HostEngine.Web.DownloadHandlerBuffer : HostEngine.Web.DownloadHandler
HostEngine.Web.DownloadHandlerBuffer = {}

HostEngine.Events = {}

---@class HostEngine.Events.UiEventBase : HostLua.Object
HostEngine.Events.UiEventBase = {}

function HostEngine.Events.UiEventBase:RemoveAllListeners() end

---@return number
function HostEngine.Events.UiEventBase:GetListenerCount() end

---@class HostEngine.Events.UiAction : HostEngine.Events.UiEventBase
HostEngine.Events.UiAction = {}

---@param a1 HostEngine.Events.UiCallback
function HostEngine.Events.UiAction:AddListener(a1) end

---@param a1 HostEngine.Events.UiCallback
function HostEngine.Events.UiAction:RemoveListener(a1) end

function HostEngine.Events.UiAction:Invoke() end

---@class HostEngine.Events.UiTextEvent : HostEngine.Events.UiEventBase
HostEngine.Events.UiTextEvent = {}

---@param a1 HostEngine.Events.UiTextCallback
function HostEngine.Events.UiTextEvent:AddListener(a1) end

---@param a1 HostEngine.Events.UiTextCallback
function HostEngine.Events.UiTextEvent:RemoveListener(a1) end

---@param a1 string
function HostEngine.Events.UiTextEvent:Invoke(a1) end

---@class HostEngine.Events.UiFloatEvent : HostEngine.Events.UiEventBase
HostEngine.Events.UiFloatEvent = {}

---@param a1 HostEngine.Events.UiFloatCallback
function HostEngine.Events.UiFloatEvent:AddListener(a1) end

---@param a1 HostEngine.Events.UiFloatCallback
function HostEngine.Events.UiFloatEvent:RemoveListener(a1) end

---@param a1 number
function HostEngine.Events.UiFloatEvent:Invoke(a1) end

---@param fn function?
---@param self table?
---@return HostEngine.Events.UiCallback
function HostEngine.Events.UiCallback(fn, self) end

---@param fn function?
---@param self table?
---@return HostEngine.Events.UiTextCallback
function HostEngine.Events.UiTextCallback(fn, self) end

---@param fn function?
---@param self table?
---@return HostEngine.Events.UiFloatCallback
function HostEngine.Events.UiFloatCallback(fn, self) end

-- reopened HostEngine.Camera

---@param fn function?
---@param self table?
---@return HostEngine.Camera.CameraCallback
function HostEngine.Camera.CameraCallback(fn, self) end

-- reopened HostEngine.Application

---@param fn function?
---@param self table?
---@return HostEngine.Application.LowMemoryCallback
function HostEngine.Application.LowMemoryCallback(fn, self) end

---@param fn function?
---@param self table?
---@return HostEngine.Application.AdvertisingIdentifierCallback
function HostEngine.Application.AdvertisingIdentifierCallback(fn, self) end

---@param fn function?
---@param self table?
---@return HostEngine.Application.LogCallback
function HostEngine.Application.LogCallback(fn, self) end

-- reopened HostEngine.AudioClip

---@param fn function?
---@param self table?
---@return HostEngine.AudioClip.SampleReaderCallback
function HostEngine.AudioClip.SampleReaderCallback(fn, self) end

---@param fn function?
---@param self table?
---@return HostEngine.AudioClip.SamplePositionCallback
function HostEngine.AudioClip.SamplePositionCallback(fn, self) end

-- reopened HostEngine.Canvas

---@param fn function?
---@param self table?
---@return HostEngine.Canvas.BeforeRenderCallback
function HostEngine.Canvas.BeforeRenderCallback(fn, self) end

---@param a1 HostEngine.Transform
---@param a2 vec3
---@param a3 number
---@return HostTween.Tweening.Tween
function HostEngine.Transform.DOMove(a1, a2, a3) end

---@param a1 HostEngine.Transform
---@param a2 vec3
---@param a3 number
---@return HostTween.Tweening.Tween
function HostEngine.Transform.DOLocalMove(a1, a2, a3) end

---@param a1 HostEngine.Transform
---@param a2 number
---@param a3 number
---@return HostTween.Tweening.Tween
function HostEngine.Transform.DOLocalMoveX(a1, a2, a3) end

---@param a1 HostEngine.Transform
---@param a2 number
---@param a3 number
---@return HostTween.Tweening.Tween
function HostEngine.Transform.DOLocalMoveY(a1, a2, a3) end

---@param a1 HostEngine.Transform
---@param a2 vec3
---@param a3 number
---@return HostTween.Tweening.Tween
---@overload fun(a1: HostEngine.Transform, a2: number, a3: number): HostTween.Tweening.Tween
function HostEngine.Transform.DOScale(a1, a2, a3) end

---@param a1 HostEngine.Transform
---@param a2 vec3
---@param a3 number
---@return HostTween.Tweening.Tween
---@overload fun(a1: HostEngine.Transform, a2: vec3, a3: number, a4: HostTween.Tweening.RotateMode): HostTween.Tweening.Tween
function HostEngine.Transform.DORotate(a1, a2, a3) end

---@param a1 HostEngine.Transform
---@param a2 vec3
---@param a3 number
---@return HostTween.Tweening.Tween
---@overload fun(a1: HostEngine.Transform, a2: vec3, a3: number, a4: HostTween.Tweening.RotateMode): HostTween.Tweening.Tween
function HostEngine.Transform.DOLocalRotate(a1, a2, a3) end

---@param a1 HostEngine.UI.Graphic
---@param a2 number
---@param a3 number
---@return HostTween.Tweening.Tween
function HostEngine.UI.Graphic.DOFade(a1, a2, a3) end

---@param a1 HostEngine.UI.Graphic
---@param a2 colour
---@param a3 number
---@return HostTween.Tweening.Tween
function HostEngine.UI.Graphic.DOColor(a1, a2, a3) end

---@param a1 HostEngine.CanvasGroup
---@param a2 number
---@param a3 number
---@return HostTween.Tweening.Tween
function HostEngine.CanvasGroup.DOFade(a1, a2, a3) end

---@param a1 HostEngine.Object
---@return number
---@overload fun(a1: HostEngine.Object, a2: boolean): number
function HostEngine.Component.DOKill(a1) end

KVL = {}

---@class KVL.GameMain : HostEngine.ScriptComponent
---@field LoadingLan string
---@field UseAB boolean
---@field UseUpdata boolean
---@field closelist HostStd.Collections.Generic.List_HostEngine_GameObject
---@field UpdaterSetActive boolean
---@field testUpdate boolean
---@field appInfoURL string
---@field VERSION VersionInfo
---@field gamesetting GameMain.GameSetting
---@field current HostEngine.SystemLanguage
---@field weburlwnd WebURLWnd
---@field SelfToken string @static
---@field pushchannel string @static
---@field projectid string @static
---@field BRAND string @static
---@field MODEL string @static
---@field isGooglePlay boolean @static
---@field restart boolean
---@field HaveGuide boolean
---@field BattleLog boolean
---@field BattleFile boolean
---@field TestURLSign boolean
---@field TestServerListURL string
---@field CanFly boolean
---@field CanCrusade boolean
---@field NETLog boolean @static
---@field GetPlatform string @read-only
---@field GetGameBundleID string @read-only
---@field GetLoginChannel string @read-only
---@field ReStartGame boolean @read-only static
---@field Base HostQuarnFramework.Runtime.BaseComponent @read-only static
---@field Debugger HostQuarnFramework.Runtime.DebuggerComponent @read-only static
---@field Download HostQuarnFramework.Runtime.DownloadComponent @read-only static
---@field Entity HostQuarnFramework.Runtime.EntityComponent @read-only static
---@field Event HostQuarnFramework.Runtime.EventComponent @read-only static
---@field Fsm HostQuarnFramework.Runtime.FsmComponent @read-only static
---@field Localization HostQuarnFramework.Runtime.LocalizationComponent @read-only static
---@field Network HostQuarnFramework.Runtime.NetworkComponent @read-only static
---@field ObjectPool HostQuarnFramework.Runtime.ObjectPoolComponent @read-only static
---@field Procedure HostQuarnFramework.Runtime.ProcedureComponent @read-only static
---@field Resource HostQuarnFramework.Runtime.ResourceComponent @read-only static
---@field Scene HostQuarnFramework.Runtime.SceneComponent @read-only static
---@field Setting HostQuarnFramework.Runtime.SettingComponent @read-only static
---@field Sound HostQuarnFramework.Runtime.SoundComponent @read-only static
---@field UI HostQuarnFramework.Runtime.UIComponent @read-only static
---@field Lua HostQuarnFramework.Runtime.LuaComponent @read-only static
---@field WebRequest HostQuarnFramework.Runtime.WebRequestComponent @read-only static
---@field LobbyNetwork KVL.Network.LobbyNetworkChannelHelper @read-only static
---@field GameNetwork KVL.Network.GameNetworkChannelHelper @read-only static
---@field Instance KVL.GameMain @read-only static
---@field SceneProxy KVL.Proxy.SceneCompProxy @read-only static
---@field ResManProxy KVL.Proxy.ResManCompProxy @read-only static
---@field PreManProxy KVL.Proxy.PreManCompProxy @read-only static
---@field WebRequestProxy KVL.Network.WebRequestCompProxy @read-only static
---@field RechargeProcxy KVL.Proxy.RechargeManCompProxy @read-only static
---@field SoundProxy KVL.Proxy.SoundManCompProxy @read-only static
---@field LoadLuaSuccess function @read-only static
KVL.GameMain = {}

function KVL.GameMain:DoStart() end

function KVL.GameMain:ShowUIPrivacyBySDK() end

function KVL.GameMain:AppUpdater1() end

---@param a1 string
function KVL.GameMain:ClearTranslate(a1) end

---@param a1 string
---@param a2 string
---@param a3 HostEngine.UI.Text
---@param a4 number
---@param a5 string
---@return boolean
function KVL.GameMain:DoTranslate(a1, a2, a3, a4, a5) end

---@param a1 HostEngine.UI.Text
---@param a2 string
function KVL.GameMain:UnDoTranslate(a1, a2) end

function KVL.GameMain:ToggleTokenOnInit() end

---@param a1 string
function KVL.GameMain:Subscribe(a1) end

---@param a1 string
function KVL.GameMain:Unsubscribe(a1) end

---@param a1 string
---@param a2 string
---@param a3 HostEngine.LogType
function KVL.GameMain:CrashReportLog(a1, a2, a3) end

---@param a1 string
function KVL.GameMain:ReachablitCallBack(a1) end

---@param a1 string
---@param a2 number
---@param a3 string
---@param a4 string
function KVL.GameMain:LoginSuccessCallBack(a1, a2, a3, a4) end

---@param a1 string
---@param a2 string
---@param a3 string
function KVL.GameMain:QuickLogin(a1, a2, a3) end

function KVL.GameMain:LogoutSuccessCallBack() end

function KVL.GameMain:CloseApp() end

---@param a1 string
---@param a2 string
---@param a3 string
---@param a4 string
---@param a5 string
---@param a6 string
---@overload fun(self: KVL.GameMain, a1: string, a2: string, a3: string, a4: string, a5: string, a6: string, a7: string, a8: string, a9: string, a10: string)
function KVL.GameMain:HTTPPOST(a1, a2, a3, a4, a5, a6) end

function KVL.GameMain:QXSDKPayAppleStoreTicketPolling() end

---@param a1 string
function KVL.GameMain:GameSDKCallBack(a1) end

---@param a1 string
function KVL.GameMain:QXSDKPayAppleStoreCallBack(a1) end

---@param a1 boolean
function KVL.GameMain.SetReStartGame(a1) end

---@param a1 table
function KVL.GameMain.ShowTree(a1) end

---@class KVL.UIFormLuaLogic : HostQuarnFramework.Runtime.UIFormLogic
---@field sortorderobj HostStd.Collections.Generic.List_HostEngine_GameObject
---@field sortinggrouplist HostStd.Collections.Generic.List_HostEngine_Rendering_SortingGroup
---@field rframe RFrame
KVL.UIFormLuaLogic = {}

---@param a1 number
function KVL.UIFormLuaLogic:SetCanvas(a1) end

---@param a1 string
---@return boolean
function KVL.UIFormLuaLogic.GetIsShowTweenerOpenWnd(a1) end

---@param a1 string
---@return boolean
function KVL.UIFormLuaLogic.GetIsShowAlphaOpenWnd(a1) end

---@param a1 function
---@overload fun(self: KVL.UIFormLuaLogic, a1: HostEngine.GameObject, a2: function)
function KVL.UIFormLuaLogic:AddClick(a1) end

---@param a1 HostEngine.GameObject
function KVL.UIFormLuaLogic:RemoveClick(a1) end

function KVL.UIFormLuaLogic:ClearClick() end

---@param a1 HostEngine.Transform
---@param a2 number
---@param a3 number
function KVL.UIFormLuaLogic:SetPosition(a1, a2, a3) end

---@param a1 HostEngine.Transform
---@param a2 number
function KVL.UIFormLuaLogic:SetLocalPositionY(a1, a2) end

---@param a1 HostEngine.GameObject
function KVL.UIFormLuaLogic:DestoryObj(a1) end

---@param a1 HostEngine.GameObject
function KVL.UIFormLuaLogic:DestroyImmediate(a1) end

---@param a1 HostEngine.GameObject
function KVL.UIFormLuaLogic:DestoryTargeAllChildren(a1) end

---@param a1 HostEngine.GameObject
---@return HostEngine.GameObject
function KVL.UIFormLuaLogic:Clone(a1) end

---@param a1 HostEngine.GameObject
---@param a2 string
function KVL.UIFormLuaLogic:SetLabel(a1, a2) end

---@param a1 HostEngine.GameObject
---@param a2 string
---@param a3 string
function KVL.UIFormLuaLogic:SetLabelGradientColor(a1, a2, a3) end

---@param a1 HostEngine.GameObject
---@param a2 vec3
---@param a3 number
---@return HostTween.Tweening.Tween
function KVL.UIFormLuaLogic:DORotate(a1, a2, a3) end

---@param a1 HostEngine.GameObject
---@param a2 vec3
---@param a3 number
---@return HostTween.Tweening.Tween
function KVL.UIFormLuaLogic:DOMove(a1, a2, a3) end

---@param a1 HostEngine.GameObject
---@param a2 vec3
---@param a3 number
---@return HostTween.Tweening.Tween
function KVL.UIFormLuaLogic:DOScale(a1, a2, a3) end

---@param a1 HostEngine.GameObject
---@param a2 number
---@param a3 number
function KVL.UIFormLuaLogic:SetTweenerDORotate(a1, a2, a3) end

---@param a1 HostEngine.GameObject
---@param a2 HostEngine.GameObject
---@param a3 number
function KVL.UIFormLuaLogic:SetTweenerDOMove(a1, a2, a3) end

---@param a1 HostEngine.GameObject
---@param a2 HostEngine.GameObject
---@param a3 number
function KVL.UIFormLuaLogic:SetTweenerDOMove2(a1, a2, a3) end

---@param a1 HostEngine.GameObject
---@param a2 HostEngine.GameObject
---@param a3 number
function KVL.UIFormLuaLogic:SetTweenerDOScale(a1, a2, a3) end

---@param a1 number
---@param a2 number
---@param a3 number
---@param a4 number
---@return colour
function KVL.UIFormLuaLogic:Color(a1, a2, a3, a4) end

---@param a1 HostEngine.GameObject
---@return boolean
---@overload fun(a1: HostEngine.UI.Image): boolean
---@overload fun(a1: HostEngine.Transform): boolean
---@overload fun(a1: WorldMapMainScene): boolean
---@overload fun(a1: HostEngine.UI.Text): boolean
---@overload fun(a1: HostEngine.SpriteRenderer): boolean
---@overload fun(a1: HostEngine.TextMesh): boolean
function KVL.UIFormLuaLogic.GameObjectIsNull(a1) end

---@param a1 string
function KVL.UIFormLuaLogic.Log(a1) end

---@param a1 vec3
---@param a2 vec3
---@return number
function KVL.UIFormLuaLogic:GetDistance(a1, a2) end

---@param a1 string
---@param a2 string
---@param a3 string
---@return string
function KVL.UIFormLuaLogic:Replace(a1, a2, a3) end

---@param a1 string
---@return string
function KVL.UIFormLuaLogic:Replace00A0(a1) end

---@param a1 HostEngine.GameObject
---@param a2 number
function KVL.UIFormLuaLogic:Alignment(a1, a2) end

---@param a1 HostEngine.GameObject
---@param a2 number
function KVL.UIFormLuaLogic:HorizontalFit(a1, a2) end

---@param a1 HostEngine.GameObject
---@param a2 number
function KVL.UIFormLuaLogic:VerticalFit(a1, a2) end

---@param a1 string
---@return number
function KVL.UIFormLuaLogic:GetTextType(a1) end

---@param a1 string
---@param a2 string
---@return HostEngine.Transform
function KVL.UIFormLuaLogic:GetComponentByLocalPath(a1, a2) end

function KVL.UIFormLuaLogic:UnloadUnusedAssets() end

---@class KVL.Outline : HostEngine.EventSystems.UIBehaviour
---@field effectColor colour
---@field useGraphicAlpha boolean
---@field effectDistance vec2
KVL.Outline = {}

---@class KVL.Outline1 : HostEngine.ScriptComponent
---@field color number
---@field eraseRenderer boolean
---@field IsFindOutline2 boolean
---@field Renderer HostEngine.SpriteRenderer @read-only
KVL.Outline1 = {}

function KVL.Outline1:OpenLine() end

function KVL.Outline1:CloseLine() end

KVL.Network = {}

---@class KVL.Network.WebRequestCompProxy : HostLua.Object
---@field Instance KVL.Network.WebRequestCompProxy @read-only static
KVL.Network.WebRequestCompProxy = {}

function KVL.Network.WebRequestCompProxy:Init() end

---@param a1 string
---@return number
---@overload fun(self: KVL.Network.WebRequestCompProxy, a1: string, a2: bytes): number
---@overload fun(self: KVL.Network.WebRequestCompProxy, a1: string, a2: HostEngine.WWWForm): number
---@overload fun(self: KVL.Network.WebRequestCompProxy, a1: string, a2: any): number
---@overload fun(self: KVL.Network.WebRequestCompProxy, a1: string, a2: string, a3: string, a4: string): number
function KVL.Network.WebRequestCompProxy:AddWebRequest(a1) end

---@return KVL.Network.WebRequestCompProxy
function KVL.Network.WebRequestCompProxy.New() end

---@class KVL.Network.LobbyNetworkChannelHelper : HostLua.Object
---@field ChannelId number @read-only static
---@field HEADER_LENGTH number @constant 24
---@field Instance KVL.Network.LobbyNetworkChannelHelper @read-only static
---@field NetworkChannelId number @read-only
---@field PacketHeaderLength number @read-only
KVL.Network.LobbyNetworkChannelHelper = {}

---@param a1 bytes
---@param a2 any
---@return QuarnFramework.Network.IPacketBody
function KVL.Network.LobbyNetworkChannelHelper:DeserializePacket(a1, a2) end

---@param a1 bytes
---@param a2 any
---@return QuarnFramework.Network.IPacketHeader
function KVL.Network.LobbyNetworkChannelHelper:DeserializePacketHeader(a1, a2) end

---@param a1 QuarnFramework.Network.INetworkChannel
function KVL.Network.LobbyNetworkChannelHelper:Initialize(a1) end

---@param a1 any
---@param a2 QuarnFramework.Event.QuarnEventArgs
function KVL.Network.LobbyNetworkChannelHelper:OnNetConnectedEvent(a1, a2) end

---@param a1 any
---@param a2 QuarnFramework.Event.QuarnEventArgs
function KVL.Network.LobbyNetworkChannelHelper:OnNetErrorEvent(a1, a2) end

---@param a1 any
---@param a2 QuarnFramework.Event.QuarnEventArgs
function KVL.Network.LobbyNetworkChannelHelper:OnNetCloseEvent(a1, a2) end

---@return boolean
function KVL.Network.LobbyNetworkChannelHelper:IsConnected() end

---@return boolean
function KVL.Network.LobbyNetworkChannelHelper:SendHeartBeat() end

---@param a1 number
---@param a2 bytes
function KVL.Network.LobbyNetworkChannelHelper:Send(a1, a2) end

---@param a1 QuarnFramework.Network.Packet
---@return bytes
function KVL.Network.LobbyNetworkChannelHelper:Serialize(a1) end

function KVL.Network.LobbyNetworkChannelHelper:Shutdown() end

function KVL.Network.LobbyNetworkChannelHelper:CreateNetworkChannel() end

---@param a1 string
---@param a2 number
function KVL.Network.LobbyNetworkChannelHelper:Connect(a1, a2) end

function KVL.Network.LobbyNetworkChannelHelper:Close() end

---@class KVL.Network.GameNetworkChannelHelper : HostLua.Object
---@field ChannelId number @read-only static
---@field HEADER_LENGTH number @constant 24
---@field Instance KVL.Network.GameNetworkChannelHelper @read-only static
---@field NetworkChannelId number @read-only
---@field PacketHeaderLength number @read-only
KVL.Network.GameNetworkChannelHelper = {}

---@param a1 bytes
---@param a2 any
---@return QuarnFramework.Network.IPacketBody
function KVL.Network.GameNetworkChannelHelper:DeserializePacket(a1, a2) end

---@param a1 bytes
---@param a2 any
---@return QuarnFramework.Network.IPacketHeader
function KVL.Network.GameNetworkChannelHelper:DeserializePacketHeader(a1, a2) end

---@param a1 QuarnFramework.Network.INetworkChannel
function KVL.Network.GameNetworkChannelHelper:Initialize(a1) end

---@param a1 any
---@param a2 QuarnFramework.Event.QuarnEventArgs
function KVL.Network.GameNetworkChannelHelper:OnNetConnectedEvent(a1, a2) end

---@param a1 any
---@param a2 QuarnFramework.Event.QuarnEventArgs
function KVL.Network.GameNetworkChannelHelper:OnNetErrorEvent(a1, a2) end

---@param a1 any
---@param a2 QuarnFramework.Event.QuarnEventArgs
function KVL.Network.GameNetworkChannelHelper:OnNetCloseEvent(a1, a2) end

---@return boolean
function KVL.Network.GameNetworkChannelHelper:IsConnected() end

---@return boolean
function KVL.Network.GameNetworkChannelHelper:SendHeartBeat() end

---@param a1 number
---@param a2 bytes
function KVL.Network.GameNetworkChannelHelper:Send(a1, a2) end

---@param a1 QuarnFramework.Network.Packet
---@return bytes
function KVL.Network.GameNetworkChannelHelper:Serialize(a1) end

function KVL.Network.GameNetworkChannelHelper:Shutdown() end

function KVL.Network.GameNetworkChannelHelper:CreateNetworkChannel() end

---@param a1 number
---@param a2 number
function KVL.Network.GameNetworkChannelHelper:Connect(a1, a2) end

function KVL.Network.GameNetworkChannelHelper:Close() end

function KVL.Network.GameNetworkChannelHelper:backToLobby() end

---@class KVL.Network.PacketHandler : HostLua.Object
---@field Id number
KVL.Network.PacketHandler = {}

---@param a1 any
---@param a2 QuarnFramework.Network.Packet
function KVL.Network.PacketHandler:Handle(a1, a2) end

---@param a1 number
---@return KVL.Network.PacketHandler
function KVL.Network.PacketHandler.New(a1) end

---@class KVL.Network.PacketBody : HostLua.Object
---@field Buffer string @read-only
KVL.Network.PacketBody = {}

function KVL.Network.PacketBody:Clear() end

---@param a1 bytes
---@return KVL.Network.PacketBody
function KVL.Network.PacketBody.New(a1) end

---@class KVL.Network.PacketHeader : HostLua.Object
---@field MsgSize number
---@field MsgMagic number
---@field MsgType number
---@field MsgID number
---@field MsgError number
---@field MsgParams1 number
---@field MsgParams2 number
---@field PacketLength number
KVL.Network.PacketHeader = {}

---@return KVL.Network.PacketHeader
function KVL.Network.PacketHeader.New() end

KVL.Proxy = {}

---@class KVL.Proxy.SceneCompProxy : HostLua.Object
---@field Instance KVL.Proxy.SceneCompProxy @read-only static
KVL.Proxy.SceneCompProxy = {}

function KVL.Proxy.SceneCompProxy:Init() end

---@param a1 string
---@overload fun(self: KVL.Proxy.SceneCompProxy, a1: string, a2: any)
function KVL.Proxy.SceneCompProxy:LoadScene(a1) end

---@param a1 string
---@overload fun(self: KVL.Proxy.SceneCompProxy, a1: string, a2: any)
function KVL.Proxy.SceneCompProxy:UnloadScene(a1) end

---@return KVL.Proxy.SceneCompProxy
function KVL.Proxy.SceneCompProxy.New() end

---@class KVL.Proxy.ResManCompProxy : HostLua.Object
---@field Instance KVL.Proxy.ResManCompProxy @read-only static
KVL.Proxy.ResManCompProxy = {}

---@param a1 string
---@overload fun(self: KVL.Proxy.ResManCompProxy, a1: string, a2: number)
---@overload fun(self: KVL.Proxy.ResManCompProxy, a1: string, a2: number, a3: any)
---@overload fun(self: KVL.Proxy.ResManCompProxy, a1: string, a2: any)
function KVL.Proxy.ResManCompProxy:LoadAsset(a1) end

---@param a1 HostEngine.Object
function KVL.Proxy.ResManCompProxy:UnloadAsset(a1) end

---@param a1 any
---@param a2 string
---@param a3 number
function KVL.Proxy.ResManCompProxy:LoadAssetSuccessCallbackX(a1, a2, a3) end

---@param a1 string
---@param a2 any
---@param a3 number
---@param a4 any
function KVL.Proxy.ResManCompProxy:LoadAssetSuccessCallback(a1, a2, a3, a4) end

---@param a1 string
---@param a2 QuarnFramework.Resource.LoadResourceStatus
---@param a3 string
---@param a4 any
function KVL.Proxy.ResManCompProxy:LoadAssetFailureCallback(a1, a2, a3, a4) end

---@return KVL.Proxy.ResManCompProxy
function KVL.Proxy.ResManCompProxy.New() end

---@class KVL.Proxy.PreManCompProxy : KVL.Proxy.IStaticClear
---@field Instance KVL.Proxy.PreManCompProxy @read-only static
---@field Premancompfailure function @read-only
---@field Premancompsuccess function @read-only
KVL.Proxy.PreManCompProxy = {}

function KVL.Proxy.PreManCompProxy:Clear() end

---@param a1 string
function KVL.Proxy.PreManCompProxy:InstanceAsset(a1) end

---@param a1 HostEngine.Object
---@param a2 string
---@param a3 number
function KVL.Proxy.PreManCompProxy:LoadAssetSuccessCallbackX(a1, a2, a3) end

---@param a1 string
---@param a2 any
---@param a3 number
---@param a4 any
function KVL.Proxy.PreManCompProxy:LoadAssetSuccessCallback(a1, a2, a3, a4) end

---@param a1 string
---@param a2 QuarnFramework.Resource.LoadResourceStatus
---@param a3 string
---@param a4 any
function KVL.Proxy.PreManCompProxy:LoadAssetFailureCallback(a1, a2, a3, a4) end

---@return KVL.Proxy.PreManCompProxy
function KVL.Proxy.PreManCompProxy.New() end

---@class KVL.Proxy.RechargeManCompProxy : KVL.Proxy.IStaticClear
---@field Instance KVL.Proxy.RechargeManCompProxy @read-only static
---@field Errorcodewnd function @read-only
---@field closepcbtn function @read-only
---@field Setcurrentprice function @read-only
KVL.Proxy.RechargeManCompProxy = {}

function KVL.Proxy.RechargeManCompProxy:Clear() end

function KVL.Proxy.RechargeManCompProxy:Closeurlwnd() end

---@param a1 string
---@param a2 string
---@param a3 string
function KVL.Proxy.RechargeManCompProxy:SendAppStoreTicket(a1, a2, a3) end

---@param a1 string
---@param a2 string
---@param a3 string
---@param a4 string
function KVL.Proxy.RechargeManCompProxy:SendCreateOrder(a1, a2, a3, a4) end

---@param a1 HostStd.Collections.Hashtable
function KVL.Proxy.RechargeManCompProxy:SendVerificationOrder(a1) end

---@param a1 string
---@param a2 number
function KVL.Proxy.RechargeManCompProxy:SendCreatOrderType(a1, a2) end

---@param a1 string
---@param a2 string
---@param a3 string
---@param a4 HostStd.Collections.Hashtable
function KVL.Proxy.RechargeManCompProxy:SendCreatServerOrder(a1, a2, a3, a4) end

---@param a1 string
---@param a2 string
---@param a3 string
---@param a4 HostStd.Collections.Hashtable
function KVL.Proxy.RechargeManCompProxy:SendCreatPCServerOrder(a1, a2, a3, a4) end

---@return KVL.Proxy.RechargeManCompProxy
function KVL.Proxy.RechargeManCompProxy.New() end

---@class KVL.Proxy.SoundManCompProxy : KVL.Proxy.IStaticClear
---@field Instance KVL.Proxy.SoundManCompProxy @read-only static
---@field Soundcompfailure function @read-only
---@field Soundcompsuccess function @read-only
KVL.Proxy.SoundManCompProxy = {}

function KVL.Proxy.SoundManCompProxy:Clear() end

---@param a1 string
function KVL.Proxy.SoundManCompProxy:InitSoundGroup(a1) end

---@param a1 string
---@param a2 string
---@param a3 string
---@param a4 number
function KVL.Proxy.SoundManCompProxy:PlaySound(a1, a2, a3, a4) end

---@param a1 string
---@param a2 string
---@param a3 string
---@param a4 number
function KVL.Proxy.SoundManCompProxy:PlayMusic(a1, a2, a3, a4) end

---@param a1 number
---@param a2 number
function KVL.Proxy.SoundManCompProxy:StopSound(a1, a2) end

function KVL.Proxy.SoundManCompProxy:StopAllSound() end

---@param a1 string
---@param a2 boolean
function KVL.Proxy.SoundManCompProxy:MuteSound(a1, a2) end

---@param a1 string
function KVL.Proxy.SoundManCompProxy:StopSoundToName(a1) end

---@param a1 string
---@param a2 number
function KVL.Proxy.SoundManCompProxy:PlaySoundTime(a1, a2) end

---@return KVL.Proxy.SoundManCompProxy
function KVL.Proxy.SoundManCompProxy.New() end

---@class KVL.Proxy.LocalizationManCompProxy : KVL.Proxy.IStaticClear
---@field Lanmanlua function @read-only
---@field Luamanrefreshcallback function @read-only
---@field Instance KVL.Proxy.LocalizationManCompProxy @read-only static
---@field GetCurrentLanguage number @read-only
---@field OnLocalize KVL.Proxy.LocalizationManCompProxy.GameRefreshDelegate
KVL.Proxy.LocalizationManCompProxy = {}

---@param a1 KVL.Proxy.LocalizationManCompProxy.GameRefreshDelegate
function KVL.Proxy.LocalizationManCompProxy:AddLocalizeDelegate(a1) end

---@param a1 KVL.Proxy.LocalizationManCompProxy.GameRefreshDelegate
function KVL.Proxy.LocalizationManCompProxy:RemoveLocalizeDelegate(a1) end

function KVL.Proxy.LocalizationManCompProxy:PlayLocalizeDelegate() end

---@param a1 table
function KVL.Proxy.LocalizationManCompProxy:SetLanguageDic(a1) end

---@param a1 number
function KVL.Proxy.LocalizationManCompProxy:InitCurLocalization(a1) end

---@param a1 string
---@return string
function KVL.Proxy.LocalizationManCompProxy:GetLanguageKeyToValue(a1) end

---@param a1 number
function KVL.Proxy.LocalizationManCompProxy:SaveLanguagetype(a1) end

---@param a1 number
function KVL.Proxy.LocalizationManCompProxy:SetCurrentLanguage(a1) end

function KVL.Proxy.LocalizationManCompProxy:Clear() end

---@return KVL.Proxy.LocalizationManCompProxy
function KVL.Proxy.LocalizationManCompProxy.New() end

---@param fn function?
---@param self table?
---@return KVL.Proxy.LocalizationManCompProxy.GameRefreshDelegate
function KVL.Proxy.LocalizationManCompProxy.GameRefreshDelegate(fn, self) end

---@class KVL.Proxy.IStaticClear : HostLua.Object
KVL.Proxy.IStaticClear = {}

function KVL.Proxy.IStaticClear:Clear() end

function KVL.Proxy.IStaticClear.ClearData() end

-- reopened KVL.Proxy.LocalizationManCompProxy

---@param fn function?
---@param self table?
---@return KVL.Proxy.LocalizationManCompProxy.GameRefreshDelegate
function KVL.Proxy.LocalizationManCompProxy.GameRefreshDelegate(fn, self) end

KVL.RecycleList = {}

---@class KVL.RecycleList.RecyclingListItem : HostEngine.ScriptComponent
---@field itemIndex number @read-only
---@field templateName string @read-only
---@field parentListView KVL.RecycleList.RecyclingListView @read-only
---@field itemId number
---@field userIntData1 number
---@field userIntData2 number
---@field userStringData string
KVL.RecycleList.RecyclingListItem = {}

---@class KVL.RecycleList.RecyclingListView : HostEngine.UI.ScrollRect
---@field itemTotalCount number @read-only
---@field shownItemCount number @read-only
---@field onItemClicked HostStd.Action_KVL_RecycleList_RecyclingListView_KVL_RecycleList_RecyclingListItem
KVL.RecycleList.RecyclingListView = {}

---@param a1 number
---@param a2 HostStd.Func_KVL_RecycleList_RecyclingListView_int32_KVL_RecycleList_RecyclingListItem
function KVL.RecycleList.RecyclingListView:InitListView(a1, a2) end

---@param a1 string
---@return KVL.RecycleList.RecyclingListItem
function KVL.RecycleList.RecyclingListView:NewListViewItem(a1) end

---@param a1 number
---@overload fun(self: KVL.RecycleList.RecyclingListView, a1: number, a2: boolean)
function KVL.RecycleList.RecyclingListView:SetListItemCount(a1) end

function KVL.RecycleList.RecyclingListView:RefreshAllShownItem() end

---@param a1 number
---@return KVL.RecycleList.RecyclingListItem
function KVL.RecycleList.RecyclingListView:GetShownItemByItemIndex(a1) end

---@param a1 number
---@overload fun(self: KVL.RecycleList.RecyclingListView, a1: number, a2: number)
function KVL.RecycleList.RecyclingListView:MovePanelToItemIndex(a1) end

---@return HostStd.Collections.Generic.List_KVL_RecycleList_RecyclingListItem
function KVL.RecycleList.RecyclingListView:GetShownItems() end

---@class KVL.RecycleList.RecyclingListClickListener : HostEngine.ScriptComponent
---@field onClick HostStd.Action_KVL_RecycleList_RecyclingListItem_any
---@field ownerItem KVL.RecycleList.RecyclingListItem @read-only
KVL.RecycleList.RecyclingListClickListener = {}

KVL.WorldMap = {}

---@class KVL.WorldMap.WorldMapResManager : HostEngine.ScriptComponent
---@field loadSuccess boolean
---@field pSaveMapData HostStd.Collections.Generic.Map_HostEngine_Transform_List_HostEngine_GameObject
---@field pSaveMapDataList HostStd.Collections.Generic.Set_HostEngine_GameObject
---@field pSaveTargetPointData HostStd.Collections.Generic.List_HostEngine_GameObject
---@field pSaveObjectData HostStd.Collections.Generic.List_HostEngine_GameObject
KVL.WorldMap.WorldMapResManager = {}

function KVL.WorldMap.WorldMapResManager:Load() end

---@param a1 HostEngine.Object
---@param a2 string
---@param a3 number
function KVL.WorldMap.WorldMapResManager:LoadAssetSuccessCallbackX(a1, a2, a3) end

---@param a1 string
---@param a2 any
---@param a3 number
---@param a4 any
function KVL.WorldMap.WorldMapResManager:LoadAssetSuccessCallback(a1, a2, a3, a4) end

---@param a1 string
---@param a2 QuarnFramework.Resource.LoadResourceStatus
---@param a3 string
---@param a4 any
function KVL.WorldMap.WorldMapResManager:LoadAssetFailureCallback(a1, a2, a3, a4) end

---@param a1 number
---@param a2 number
---@return HostEngine.GameObject
function KVL.WorldMap.WorldMapResManager:LoadTiled(a1, a2) end

---@param a1 number
---@param a2 number
---@return number
function KVL.WorldMap.WorldMapResManager:GetRegionID(a1, a2) end

---@param a1 number
---@param a2 string
function KVL.WorldMap.WorldMapResManager:SetRegionInfo(a1, a2) end

---@param a1 number
---@param a2 string
function KVL.WorldMap.WorldMapResManager:SetRegionHaveLock(a1, a2) end

---@param a1 number
function KVL.WorldMap.WorldMapResManager:DoNowUnLock(a1) end

---@param a1 HostStd.Collections.Generic.List_HostEngine_Vector2Int
function KVL.WorldMap.WorldMapResManager:OnLoadTiled(a1) end

---@param a1 number
---@param a2 number
---@param a3 number
function KVL.WorldMap.WorldMapResManager:OnClickMonster(a1, a2, a3) end

---@param a1 number
function KVL.WorldMap.WorldMapResManager:OnClickPreciousAlone(a1) end

---@param a1 HostEngine.Transform
---@return HostEngine.GameObject
function KVL.WorldMap.WorldMapResManager:GetListObj(a1) end

---@param a1 HostEngine.GameObject
function KVL.WorldMap.WorldMapResManager:AddpSaveMapData(a1) end

---@param a1 HostEngine.GameObject
function KVL.WorldMap.WorldMapResManager:CloseAndSaveMapObj(a1) end

---@class KVL.WorldMap.WarMapResManager : HostEngine.ScriptComponent
---@field loadSuccess boolean @static
---@field mapCellData IMapCellData
---@field pSaveTargetPointData HostStd.Collections.Generic.List_HostEngine_GameObject
---@field pSaveObjectData HostStd.Collections.Generic.List_HostEngine_GameObject
---@field pSavePointData HostStd.Collections.Generic.List_HostEngine_GameObject
---@field GetmapWidth number @read-only
KVL.WorldMap.WarMapResManager = {}

function KVL.WorldMap.WarMapResManager.RemoveCity() end

---@param a1 string
function KVL.WorldMap.WarMapResManager:Load(a1) end

---@param a1 any
---@param a2 string
---@param a3 number
function KVL.WorldMap.WarMapResManager:LoadAssetSuccessCallbackX(a1, a2, a3) end

---@param a1 string
---@param a2 any
---@param a3 number
---@param a4 any
function KVL.WorldMap.WarMapResManager:LoadAssetSuccessCallback(a1, a2, a3, a4) end

---@param a1 string
---@param a2 QuarnFramework.Resource.LoadResourceStatus
---@param a3 string
---@param a4 any
function KVL.WorldMap.WarMapResManager:LoadAssetFailureCallback(a1, a2, a3, a4) end

---@param a1 number
---@param a2 number
---@return HostEngine.GameObject
function KVL.WorldMap.WarMapResManager:LoadTiled(a1, a2) end

---@param a1 number
---@param a2 number
---@return number
function KVL.WorldMap.WarMapResManager:GetRegionID(a1, a2) end

---@param a1 number
---@param a2 string
function KVL.WorldMap.WarMapResManager:SetRegionInfo(a1, a2) end

---@param a1 HostStd.Collections.Generic.List_HostEngine_Vector2Int
function KVL.WorldMap.WarMapResManager:OnLoadTiled(a1) end

---@param a1 HostEngine.GameObject
function KVL.WorldMap.WarMapResManager:CloseAndSaveMapObj(a1) end

---@class KVL.WorldMap.PracticeMapResManager : HostEngine.ScriptComponent
---@field loadSuccess boolean @static
---@field mapCellData IMapCellData
---@field pSaveMapData HostStd.Collections.Generic.Map_HostEngine_Transform_List_HostEngine_GameObject
---@field pSaveMapDataList HostStd.Collections.Generic.Set_HostEngine_GameObject
---@field pSaveTargetPointData HostStd.Collections.Generic.List_HostEngine_GameObject
---@field pSaveObjectData HostStd.Collections.Generic.List_HostEngine_GameObject
---@field pSavePointData HostStd.Collections.Generic.List_HostEngine_GameObject
---@field GetmapWidth number @read-only
KVL.WorldMap.PracticeMapResManager = {}

function KVL.WorldMap.PracticeMapResManager.RemoveCity() end

---@param a1 string
function KVL.WorldMap.PracticeMapResManager:Load(a1) end

---@param a1 any
---@param a2 string
---@param a3 number
function KVL.WorldMap.PracticeMapResManager:LoadAssetSuccessCallbackX(a1, a2, a3) end

---@param a1 string
---@param a2 any
---@param a3 number
---@param a4 any
function KVL.WorldMap.PracticeMapResManager:LoadAssetSuccessCallback(a1, a2, a3, a4) end

---@param a1 string
---@param a2 QuarnFramework.Resource.LoadResourceStatus
---@param a3 string
---@param a4 any
function KVL.WorldMap.PracticeMapResManager:LoadAssetFailureCallback(a1, a2, a3, a4) end

---@param a1 number
---@param a2 number
---@return HostEngine.GameObject
function KVL.WorldMap.PracticeMapResManager:LoadTiled(a1, a2) end

---@param a1 number
---@param a2 number
---@return number
function KVL.WorldMap.PracticeMapResManager:GetRegionID(a1, a2) end

---@param a1 number
---@param a2 string
function KVL.WorldMap.PracticeMapResManager:SetRegionInfo(a1, a2) end

---@param a1 HostStd.Collections.Generic.List_HostEngine_Vector2Int
function KVL.WorldMap.PracticeMapResManager:OnLoadTiled(a1) end

---@param a1 HostEngine.Transform
---@return HostEngine.GameObject
function KVL.WorldMap.PracticeMapResManager:GetListObj(a1) end

---@param a1 HostEngine.GameObject
function KVL.WorldMap.PracticeMapResManager:CloseAndSaveMapObj(a1) end

KVL.UI = {}

---@class KVL.UI.Utility : HostLua.Object
KVL.UI.Utility = {}

function KVL.UI.Utility.RemoveGameStartupUI() end

---@return KVL.UI.Utility
function KVL.UI.Utility.New() end

KVL.Startup = {}

---@class KVL.Startup.UpdateManager : HostLua.Object
---@field AppInfo_URL string
---@field curAppVersion string
---@field newAppVersion string
---@field curResVersion number
---@field newResVersion number
---@field newResLength number
---@field newResHashCode number
---@field newResZipLength number
---@field newResZipHashCode number
---@field newApkPatchHashCode number
---@field newApkPatchLength number
---@field newApkHashCode number
---@field newApkLength number
---@field NeedUpdateApp boolean
---@field ForceUpdateApp boolean
---@field IsFullApk boolean
---@field GotoTheURL boolean
---@field ServerListURL string
---@field communityurl string
---@field ResURL string
---@field AppURL string
---@field UpdateImgURL string
---@field NoticeURL string
---@field RecordUserInfoURL string
---@field PayCreateOrderURL string
---@field PayVerifyOrderURL string
---@field UpdateDesc string
---@field UpdateImages HostStd.Collections.Generic.List_string
---@field appType KVL.Startup.UpdateManager.AppType
---@field updateState KVL.Startup.UpdateManager.UpdateState
---@field localization KVL.Startup.Localization
---@field Instance KVL.Startup.UpdateManager @read-only static
KVL.Startup.UpdateManager = {}

---@param a1 string
function KVL.Startup.UpdateManager:ParseURIConfig(a1) end

---@return HostEngine.WWWForm
function KVL.Startup.UpdateManager:GetAppInitPostData() end

---@param a1 string
function KVL.Startup.UpdateManager:ParseGameInitInfo(a1) end

---@return boolean
function KVL.Startup.UpdateManager:IsAppNeedUpdate() end

---@return QuarnFramework.Resource.CheckVersionListResult
function KVL.Startup.UpdateManager:CheckVersionList() end

function KVL.Startup.UpdateManager:UpdateVersionList() end

function KVL.Startup.UpdateManager:CheckResources() end

function KVL.Startup.UpdateManager:UpdateResources() end

HostQuarnFramework = {}

HostQuarnFramework.Runtime = {}

---@class HostQuarnFramework.Runtime.UIComponent : HostQuarnFramework.Runtime.QuarnFrameworkComponent
---@field UIGroupCount number @read-only
---@field InstanceRoot HostEngine.Transform @read-only
---@field InstanceAutoReleaseInterval number
---@field InstanceCapacity number
---@field InstanceExpireTime number
---@field InstancePriority number
HostQuarnFramework.Runtime.UIComponent = {}

---@param a1 string
---@return boolean
function HostQuarnFramework.Runtime.UIComponent:HasUIGroup(a1) end

---@param a1 string
---@return QuarnFramework.UI.IUIGroup
function HostQuarnFramework.Runtime.UIComponent:GetUIGroup(a1) end

---@return QuarnFramework.UI.IUIGroup[]
function HostQuarnFramework.Runtime.UIComponent:GetAllUIGroups() end

---@param a1 string
---@return boolean
---@overload fun(self: HostQuarnFramework.Runtime.UIComponent, a1: string, a2: number): boolean
function HostQuarnFramework.Runtime.UIComponent:AddUIGroup(a1) end

---@param a1 number
---@return boolean
---@overload fun(self: HostQuarnFramework.Runtime.UIComponent, a1: string): boolean
function HostQuarnFramework.Runtime.UIComponent:HasUIForm(a1) end

---@param a1 number
---@return HostQuarnFramework.Runtime.UIForm
---@overload fun(self: HostQuarnFramework.Runtime.UIComponent, a1: string): HostQuarnFramework.Runtime.UIForm
function HostQuarnFramework.Runtime.UIComponent:GetUIForm(a1) end

---@param a1 string
---@return HostQuarnFramework.Runtime.UIForm[]
function HostQuarnFramework.Runtime.UIComponent:GetUIForms(a1) end

---@return HostQuarnFramework.Runtime.UIForm[]
function HostQuarnFramework.Runtime.UIComponent:GetAllLoadedUIForms() end

---@return int32[]
function HostQuarnFramework.Runtime.UIComponent:GetAllLoadingUIFormSerialIds() end

---@param a1 number
---@return boolean
---@overload fun(self: HostQuarnFramework.Runtime.UIComponent, a1: string): boolean
function HostQuarnFramework.Runtime.UIComponent:IsLoadingUIForm(a1) end

---@param a1 HostQuarnFramework.Runtime.UIForm
---@return boolean
function HostQuarnFramework.Runtime.UIComponent:IsValidUIForm(a1) end

---@param a1 string
---@param a2 string
---@return number
---@overload fun(self: HostQuarnFramework.Runtime.UIComponent, a1: string, a2: string, a3: boolean): number
---@overload fun(self: HostQuarnFramework.Runtime.UIComponent, a1: string, a2: string, a3: any): number
---@overload fun(self: HostQuarnFramework.Runtime.UIComponent, a1: string, a2: string, a3: boolean, a4: any): number
function HostQuarnFramework.Runtime.UIComponent:OpenUIForm(a1, a2) end

---@param a1 number
---@overload fun(self: HostQuarnFramework.Runtime.UIComponent, a1: HostQuarnFramework.Runtime.UIForm)
---@overload fun(self: HostQuarnFramework.Runtime.UIComponent, a1: string)
---@overload fun(self: HostQuarnFramework.Runtime.UIComponent, a1: number, a2: any)
---@overload fun(self: HostQuarnFramework.Runtime.UIComponent, a1: HostQuarnFramework.Runtime.UIForm, a2: any)
---@overload fun(self: HostQuarnFramework.Runtime.UIComponent, a1: string, a2: any)
function HostQuarnFramework.Runtime.UIComponent:CloseUIForm(a1) end

---@overload fun(self: HostQuarnFramework.Runtime.UIComponent, a1: any)
function HostQuarnFramework.Runtime.UIComponent:CloseAllLoadedUIForms() end

---@param a1 string
---@overload fun(self: HostQuarnFramework.Runtime.UIComponent, a1: string, a2: any)
function HostQuarnFramework.Runtime.UIComponent:CloseAllUIFormsByGroupName(a1) end

function HostQuarnFramework.Runtime.UIComponent:CloseAllLoadingUIForms() end

---@param a1 HostQuarnFramework.Runtime.UIForm
---@overload fun(self: HostQuarnFramework.Runtime.UIComponent, a1: HostQuarnFramework.Runtime.UIForm, a2: any)
function HostQuarnFramework.Runtime.UIComponent:RefocusUIForm(a1) end

---@param a1 HostQuarnFramework.Runtime.UIForm
---@param a2 boolean
function HostQuarnFramework.Runtime.UIComponent:SetUIFormLocked(a1, a2) end

---@param a1 HostQuarnFramework.Runtime.UIForm
---@param a2 number
function HostQuarnFramework.Runtime.UIComponent:SetUIFormPriority(a1, a2) end

---@class HostQuarnFramework.Runtime.LuaComponent : HostQuarnFramework.Runtime.QuarnFrameworkComponent
---@field useLuaAB boolean
HostQuarnFramework.Runtime.LuaComponent = {}

---@return HostLua.LuaState
function HostQuarnFramework.Runtime.LuaComponent:GetStata() end

function HostQuarnFramework.Runtime.LuaComponent:InitLua() end

function HostQuarnFramework.Runtime.LuaComponent:InitStart() end

function HostQuarnFramework.Runtime.LuaComponent:StartMain() end

---@param a1 string
function HostQuarnFramework.Runtime.LuaComponent:DoFile(a1) end

function HostQuarnFramework.Runtime.LuaComponent:LuaGC() end

---@param a1 string
---@param ... any
function HostQuarnFramework.Runtime.LuaComponent:CallFunction(a1, ...) end

---@param a1 string
---@param a2 string
---@param ... any
function HostQuarnFramework.Runtime.LuaComponent:CallMethod(a1, a2, ...) end

function HostQuarnFramework.Runtime.LuaComponent:Close() end

---@class HostQuarnFramework.Runtime.ResourceComponent : HostQuarnFramework.Runtime.QuarnFrameworkComponent
---@field ReadOnlyPath string @read-only
---@field ReadWritePath string @read-only
---@field ResourceMode QuarnFramework.Resource.ResourceMode @read-only
---@field ReadWritePathType HostQuarnFramework.Runtime.ReadWritePathType @read-only
---@field CurrentVariant string @read-only
---@field UnloadUnusedAssetsInterval number
---@field ApplicableGameVersion string @read-only
---@field InternalResourceVersion number @read-only
---@field AssetCount number @read-only
---@field ResourceCount number @read-only
---@field ResourceGroupCount number @read-only
---@field UpdatePrefixUri string
---@field UpdateRetryCount number
---@field UpdateWaitingCount number @read-only
---@field UpdatingCount number @read-only
---@field LoadTotalAgentCount number @read-only
---@field LoadFreeAgentCount number @read-only
---@field LoadWorkingAgentCount number @read-only
---@field LoadWaitingTaskCount number @read-only
---@field AssetAutoReleaseInterval number
---@field AssetCapacity number
---@field AssetExpireTime number
---@field AssetPriority number
---@field ResourceAutoReleaseInterval number
---@field ResourceCapacity number
---@field ResourceExpireTime number
---@field ResourcePriority number
HostQuarnFramework.Runtime.ResourceComponent = {}

---@param a1 QuarnFramework.Resource.ResourceMode
function HostQuarnFramework.Runtime.ResourceComponent:SetResourceMode(a1) end

---@param a1 string
function HostQuarnFramework.Runtime.ResourceComponent:SetCurrentVariant(a1) end

---@param a1 QuarnFramework.Resource.DecryptResourceCallback
function HostQuarnFramework.Runtime.ResourceComponent:SetDecryptResourceCallback(a1) end

---@param a1 boolean
function HostQuarnFramework.Runtime.ResourceComponent:UnloadUnusedAssets(a1) end

---@param a1 boolean
function HostQuarnFramework.Runtime.ResourceComponent:ForceUnloadUnusedAssets(a1) end

---@param a1 QuarnFramework.Resource.InitResourcesCompleteCallback
function HostQuarnFramework.Runtime.ResourceComponent:InitResources(a1) end

---@param a1 number
---@return QuarnFramework.Resource.CheckVersionListResult
function HostQuarnFramework.Runtime.ResourceComponent:CheckVersionList(a1) end

---@param a1 number
---@param a2 number
---@param a3 number
---@param a4 number
---@param a5 QuarnFramework.UpdateVersionListCallbacks
function HostQuarnFramework.Runtime.ResourceComponent:UpdateVersionList(a1, a2, a3, a4, a5) end

---@param a1 QuarnFramework.Resource.CheckResourcesCompleteCallback
function HostQuarnFramework.Runtime.ResourceComponent:CheckResources(a1) end

---@param a1 QuarnFramework.Resource.UpdateResourcesCompleteCallback
function HostQuarnFramework.Runtime.ResourceComponent:UpdateResources(a1) end

---@param a1 string
---@return boolean
function HostQuarnFramework.Runtime.ResourceComponent:HasAsset(a1) end

---@param a1 string
---@param a2 QuarnFramework.LoadAssetCallbacks
---@overload fun(self: HostQuarnFramework.Runtime.ResourceComponent, a1: string, a2: number, a3: QuarnFramework.LoadAssetCallbacks)
---@overload fun(self: HostQuarnFramework.Runtime.ResourceComponent, a1: string, a2: Type, a3: QuarnFramework.LoadAssetCallbacks)
---@overload fun(self: HostQuarnFramework.Runtime.ResourceComponent, a1: string, a2: QuarnFramework.LoadAssetCallbacks, a3: any)
---@overload fun(self: HostQuarnFramework.Runtime.ResourceComponent, a1: string, a2: number, a3: QuarnFramework.LoadAssetCallbacks, a4: any)
---@overload fun(self: HostQuarnFramework.Runtime.ResourceComponent, a1: string, a2: Type, a3: number, a4: QuarnFramework.LoadAssetCallbacks)
---@overload fun(self: HostQuarnFramework.Runtime.ResourceComponent, a1: string, a2: Type, a3: QuarnFramework.LoadAssetCallbacks, a4: any)
---@overload fun(self: HostQuarnFramework.Runtime.ResourceComponent, a1: string, a2: Type, a3: number, a4: QuarnFramework.LoadAssetCallbacks, a5: any)
function HostQuarnFramework.Runtime.ResourceComponent:LoadAsset(a1, a2) end

---@param a1 any
function HostQuarnFramework.Runtime.ResourceComponent:UnloadAsset(a1) end

---@param a1 string
---@return boolean
function HostQuarnFramework.Runtime.ResourceComponent:GetResourceGroupReady(a1) end

---@param a1 string
---@return number
function HostQuarnFramework.Runtime.ResourceComponent:GetResourceGroupResourceCount(a1) end

---@param a1 string
---@return number
function HostQuarnFramework.Runtime.ResourceComponent:GetResourceGroupReadyResourceCount(a1) end

---@param a1 string
---@return number
function HostQuarnFramework.Runtime.ResourceComponent:GetResourceGroupTotalLength(a1) end

---@param a1 string
---@return number
function HostQuarnFramework.Runtime.ResourceComponent:GetResourceGroupTotalReadyLength(a1) end

---@param a1 string
---@return number
function HostQuarnFramework.Runtime.ResourceComponent:GetResourceGroupProgress(a1) end

---@class HostQuarnFramework.Runtime.NetworkComponent : HostQuarnFramework.Runtime.QuarnFrameworkComponent
---@field NetworkChannelCount number @read-only
HostQuarnFramework.Runtime.NetworkComponent = {}

---@param a1 string
---@return boolean
function HostQuarnFramework.Runtime.NetworkComponent:HasNetworkChannel(a1) end

---@param a1 string
---@return QuarnFramework.Network.INetworkChannel
function HostQuarnFramework.Runtime.NetworkComponent:GetNetworkChannel(a1) end

---@return QuarnFramework.Network.INetworkChannel[]
function HostQuarnFramework.Runtime.NetworkComponent:GetAllNetworkChannels() end

---@param a1 string
---@param a2 QuarnFramework.Network.INetworkChannelHelper
---@return QuarnFramework.Network.INetworkChannel
function HostQuarnFramework.Runtime.NetworkComponent:CreateNetworkChannel(a1, a2) end

---@param a1 string
---@return boolean
function HostQuarnFramework.Runtime.NetworkComponent:DestroyNetworkChannel(a1) end

---@class HostQuarnFramework.Runtime.WebRequestSuccessEventArgs : HostLua.Object
---@field EventId number @read-only static
---@field Id number @read-only
---@field SerialId number @read-only
---@field WebRequestUri string @read-only
---@field UserData any @read-only
HostQuarnFramework.Runtime.WebRequestSuccessEventArgs = {}

---@return string
function HostQuarnFramework.Runtime.WebRequestSuccessEventArgs:GetWebResponseBytes() end

function HostQuarnFramework.Runtime.WebRequestSuccessEventArgs:Clear() end

---@param a1 QuarnFramework.WebRequest.WebRequestSuccessEventArgs
---@return HostQuarnFramework.Runtime.WebRequestSuccessEventArgs
function HostQuarnFramework.Runtime.WebRequestSuccessEventArgs:Fill(a1) end

---@return HostQuarnFramework.Runtime.WebRequestSuccessEventArgs
function HostQuarnFramework.Runtime.WebRequestSuccessEventArgs.New() end

---@class HostQuarnFramework.Runtime.WebRequestFailureEventArgs : HostLua.Object
---@field EventId number @read-only static
---@field Id number @read-only
---@field SerialId number @read-only
---@field WebRequestUri string @read-only
---@field ErrorMessage string @read-only
---@field UserData any @read-only
HostQuarnFramework.Runtime.WebRequestFailureEventArgs = {}

function HostQuarnFramework.Runtime.WebRequestFailureEventArgs:Clear() end

---@param a1 QuarnFramework.WebRequest.WebRequestFailureEventArgs
---@return HostQuarnFramework.Runtime.WebRequestFailureEventArgs
function HostQuarnFramework.Runtime.WebRequestFailureEventArgs:Fill(a1) end

---@return HostQuarnFramework.Runtime.WebRequestFailureEventArgs
function HostQuarnFramework.Runtime.WebRequestFailureEventArgs.New() end

---@class HostQuarnFramework.Runtime.UIForm : HostEngine.Component
---@field m_rf RFrame
---@field UILayer number @read-only
---@field rf RFrame @read-only
---@field SerialId number @read-only
---@field UIFormAssetName string @read-only
---@field UIFormAsset HostEngine.Object @read-only
---@field Handle HostEngine.GameObject @read-only
---@field UIGroup QuarnFramework.UI.IUIGroup @read-only
---@field DepthInUIGroup number @read-only
---@field PauseCoveredUIForm boolean @read-only
---@field Logic HostQuarnFramework.Runtime.UIFormLogic @read-only
HostQuarnFramework.Runtime.UIForm = {}

---@param a1 RFrame
---@param a2 number
---@param a3 string
---@param a4 HostEngine.Object
---@param a5 QuarnFramework.UI.IUIGroup
---@param a6 boolean
---@param a7 boolean
---@param a8 any
function HostQuarnFramework.Runtime.UIForm:OnInit(a1, a2, a3, a4, a5, a6, a7, a8) end

function HostQuarnFramework.Runtime.UIForm:OnRecycle() end

---@param a1 any
function HostQuarnFramework.Runtime.UIForm:OnOpen(a1) end

---@param a1 any
function HostQuarnFramework.Runtime.UIForm:OnClose(a1) end

function HostQuarnFramework.Runtime.UIForm:OnPause() end

function HostQuarnFramework.Runtime.UIForm:OnResume() end

function HostQuarnFramework.Runtime.UIForm:OnCover() end

function HostQuarnFramework.Runtime.UIForm:OnReveal() end

---@param a1 any
function HostQuarnFramework.Runtime.UIForm:OnRefocus(a1) end

---@param a1 number
---@param a2 number
function HostQuarnFramework.Runtime.UIForm:OnUpdate(a1, a2) end

---@param a1 number
---@param a2 number
function HostQuarnFramework.Runtime.UIForm:OnDepthChanged(a1, a2) end

---@param a1 number
function HostQuarnFramework.Runtime.UIForm:OnUILayerChanged(a1) end

---@class HostQuarnFramework.Runtime.SettingComponent : HostQuarnFramework.Runtime.QuarnFrameworkComponent
HostQuarnFramework.Runtime.SettingComponent = {}

function HostQuarnFramework.Runtime.SettingComponent:Save() end

---@param a1 string
---@return boolean
function HostQuarnFramework.Runtime.SettingComponent:HasKey(a1) end

---@param a1 string
function HostQuarnFramework.Runtime.SettingComponent:RemoveKey(a1) end

function HostQuarnFramework.Runtime.SettingComponent:RemoveAllKeys() end

---@param a1 string
---@return boolean
---@overload fun(self: HostQuarnFramework.Runtime.SettingComponent, a1: string, a2: boolean): boolean
function HostQuarnFramework.Runtime.SettingComponent:GetBool(a1) end

---@param a1 string
---@param a2 boolean
function HostQuarnFramework.Runtime.SettingComponent:SetBool(a1, a2) end

---@param a1 string
---@return number
---@overload fun(self: HostQuarnFramework.Runtime.SettingComponent, a1: string, a2: number): number
function HostQuarnFramework.Runtime.SettingComponent:GetInt(a1) end

---@param a1 string
---@param a2 number
function HostQuarnFramework.Runtime.SettingComponent:SetInt(a1, a2) end

---@param a1 string
---@return number
---@overload fun(self: HostQuarnFramework.Runtime.SettingComponent, a1: string, a2: number): number
function HostQuarnFramework.Runtime.SettingComponent:GetFloat(a1) end

---@param a1 string
---@param a2 number
function HostQuarnFramework.Runtime.SettingComponent:SetFloat(a1, a2) end

---@param a1 string
---@return string
---@overload fun(self: HostQuarnFramework.Runtime.SettingComponent, a1: string, a2: string): string
function HostQuarnFramework.Runtime.SettingComponent:GetString(a1) end

---@param a1 string
---@param a2 string
function HostQuarnFramework.Runtime.SettingComponent:SetString(a1, a2) end

---@param a1 Type
---@param a2 string
---@return any
---@overload fun(self: HostQuarnFramework.Runtime.SettingComponent, a1: Type, a2: string, a3: any): any
function HostQuarnFramework.Runtime.SettingComponent:GetObject(a1, a2) end

---@param a1 string
---@param a2 any
function HostQuarnFramework.Runtime.SettingComponent:SetObject(a1, a2) end

---@class HostQuarnFramework.Runtime.EntityComponent : HostQuarnFramework.Runtime.QuarnFrameworkComponent
---@field EntityCount number @read-only
---@field EntityGroupCount number @read-only
HostQuarnFramework.Runtime.EntityComponent = {}

---@param a1 string
---@return boolean
function HostQuarnFramework.Runtime.EntityComponent:HasEntityGroup(a1) end

---@param a1 string
---@return QuarnFramework.Entity.IEntityGroup
function HostQuarnFramework.Runtime.EntityComponent:GetEntityGroup(a1) end

---@return QuarnFramework.Entity.IEntityGroup[]
function HostQuarnFramework.Runtime.EntityComponent:GetAllEntityGroups() end

---@param a1 string
---@param a2 number
---@param a3 number
---@param a4 number
---@param a5 number
---@return boolean
function HostQuarnFramework.Runtime.EntityComponent:AddEntityGroup(a1, a2, a3, a4, a5) end

---@param a1 number
---@return boolean
---@overload fun(self: HostQuarnFramework.Runtime.EntityComponent, a1: string): boolean
function HostQuarnFramework.Runtime.EntityComponent:HasEntity(a1) end

---@param a1 number
---@return HostQuarnFramework.Runtime.Entity
---@overload fun(self: HostQuarnFramework.Runtime.EntityComponent, a1: string): HostQuarnFramework.Runtime.Entity
function HostQuarnFramework.Runtime.EntityComponent:GetEntity(a1) end

---@param a1 string
---@return HostQuarnFramework.Runtime.Entity[]
function HostQuarnFramework.Runtime.EntityComponent:GetEntities(a1) end

---@return HostQuarnFramework.Runtime.Entity[]
function HostQuarnFramework.Runtime.EntityComponent:GetAllLoadedEntities() end

---@return int32[]
function HostQuarnFramework.Runtime.EntityComponent:GetAllLoadingEntityIds() end

---@param a1 number
---@return boolean
function HostQuarnFramework.Runtime.EntityComponent:IsLoadingEntity(a1) end

---@param a1 HostQuarnFramework.Runtime.Entity
---@return boolean
function HostQuarnFramework.Runtime.EntityComponent:IsValidEntity(a1) end

---@param a1 number
---@param a2 Type
---@param a3 string
---@param a4 string
---@overload fun(self: HostQuarnFramework.Runtime.EntityComponent, a1: number, a2: Type, a3: string, a4: string, a5: any)
function HostQuarnFramework.Runtime.EntityComponent:ShowEntity(a1, a2, a3, a4) end

---@param a1 number
---@overload fun(self: HostQuarnFramework.Runtime.EntityComponent, a1: HostQuarnFramework.Runtime.Entity)
---@overload fun(self: HostQuarnFramework.Runtime.EntityComponent, a1: number, a2: any)
---@overload fun(self: HostQuarnFramework.Runtime.EntityComponent, a1: HostQuarnFramework.Runtime.Entity, a2: any)
function HostQuarnFramework.Runtime.EntityComponent:HideEntity(a1) end

---@overload fun(self: HostQuarnFramework.Runtime.EntityComponent, a1: any)
function HostQuarnFramework.Runtime.EntityComponent:HideAllLoadedEntities() end

function HostQuarnFramework.Runtime.EntityComponent:HideAllLoadingEntities() end

---@param a1 number
---@return HostQuarnFramework.Runtime.Entity
---@overload fun(self: HostQuarnFramework.Runtime.EntityComponent, a1: HostQuarnFramework.Runtime.Entity): HostQuarnFramework.Runtime.Entity
function HostQuarnFramework.Runtime.EntityComponent:GetParentEntity(a1) end

---@param a1 number
---@return HostQuarnFramework.Runtime.Entity[]
---@overload fun(self: HostQuarnFramework.Runtime.EntityComponent, a1: HostQuarnFramework.Runtime.Entity): HostQuarnFramework.Runtime.Entity[]
function HostQuarnFramework.Runtime.EntityComponent:GetChildEntities(a1) end

---@param a1 number
---@param a2 number
---@overload fun(self: HostQuarnFramework.Runtime.EntityComponent, a1: number, a2: HostQuarnFramework.Runtime.Entity)
---@overload fun(self: HostQuarnFramework.Runtime.EntityComponent, a1: HostQuarnFramework.Runtime.Entity, a2: number)
---@overload fun(self: HostQuarnFramework.Runtime.EntityComponent, a1: HostQuarnFramework.Runtime.Entity, a2: HostQuarnFramework.Runtime.Entity)
---@overload fun(self: HostQuarnFramework.Runtime.EntityComponent, a1: number, a2: number, a3: string)
---@overload fun(self: HostQuarnFramework.Runtime.EntityComponent, a1: number, a2: number, a3: HostEngine.Transform)
---@overload fun(self: HostQuarnFramework.Runtime.EntityComponent, a1: number, a2: number, a3: any)
---@overload fun(self: HostQuarnFramework.Runtime.EntityComponent, a1: number, a2: HostQuarnFramework.Runtime.Entity, a3: string)
---@overload fun(self: HostQuarnFramework.Runtime.EntityComponent, a1: number, a2: HostQuarnFramework.Runtime.Entity, a3: HostEngine.Transform)
---@overload fun(self: HostQuarnFramework.Runtime.EntityComponent, a1: number, a2: HostQuarnFramework.Runtime.Entity, a3: any)
---@overload fun(self: HostQuarnFramework.Runtime.EntityComponent, a1: HostQuarnFramework.Runtime.Entity, a2: number, a3: HostEngine.Transform)
---@overload fun(self: HostQuarnFramework.Runtime.EntityComponent, a1: HostQuarnFramework.Runtime.Entity, a2: number, a3: string)
---@overload fun(self: HostQuarnFramework.Runtime.EntityComponent, a1: HostQuarnFramework.Runtime.Entity, a2: number, a3: any)
---@overload fun(self: HostQuarnFramework.Runtime.EntityComponent, a1: HostQuarnFramework.Runtime.Entity, a2: HostQuarnFramework.Runtime.Entity, a3: HostEngine.Transform)
---@overload fun(self: HostQuarnFramework.Runtime.EntityComponent, a1: HostQuarnFramework.Runtime.Entity, a2: HostQuarnFramework.Runtime.Entity, a3: string)
---@overload fun(self: HostQuarnFramework.Runtime.EntityComponent, a1: HostQuarnFramework.Runtime.Entity, a2: HostQuarnFramework.Runtime.Entity, a3: any)
---@overload fun(self: HostQuarnFramework.Runtime.EntityComponent, a1: number, a2: number, a3: string, a4: any)
---@overload fun(self: HostQuarnFramework.Runtime.EntityComponent, a1: number, a2: number, a3: HostEngine.Transform, a4: any)
---@overload fun(self: HostQuarnFramework.Runtime.EntityComponent, a1: number, a2: HostQuarnFramework.Runtime.Entity, a3: HostEngine.Transform, a4: any)
---@overload fun(self: HostQuarnFramework.Runtime.EntityComponent, a1: number, a2: HostQuarnFramework.Runtime.Entity, a3: string, a4: any)
---@overload fun(self: HostQuarnFramework.Runtime.EntityComponent, a1: HostQuarnFramework.Runtime.Entity, a2: number, a3: string, a4: any)
---@overload fun(self: HostQuarnFramework.Runtime.EntityComponent, a1: HostQuarnFramework.Runtime.Entity, a2: number, a3: HostEngine.Transform, a4: any)
---@overload fun(self: HostQuarnFramework.Runtime.EntityComponent, a1: HostQuarnFramework.Runtime.Entity, a2: HostQuarnFramework.Runtime.Entity, a3: string, a4: any)
---@overload fun(self: HostQuarnFramework.Runtime.EntityComponent, a1: HostQuarnFramework.Runtime.Entity, a2: HostQuarnFramework.Runtime.Entity, a3: HostEngine.Transform, a4: any)
function HostQuarnFramework.Runtime.EntityComponent:AttachEntity(a1, a2) end

---@param a1 number
---@overload fun(self: HostQuarnFramework.Runtime.EntityComponent, a1: HostQuarnFramework.Runtime.Entity)
---@overload fun(self: HostQuarnFramework.Runtime.EntityComponent, a1: number, a2: any)
---@overload fun(self: HostQuarnFramework.Runtime.EntityComponent, a1: HostQuarnFramework.Runtime.Entity, a2: any)
function HostQuarnFramework.Runtime.EntityComponent:DetachEntity(a1) end

---@param a1 number
---@overload fun(self: HostQuarnFramework.Runtime.EntityComponent, a1: HostQuarnFramework.Runtime.Entity)
---@overload fun(self: HostQuarnFramework.Runtime.EntityComponent, a1: number, a2: any)
---@overload fun(self: HostQuarnFramework.Runtime.EntityComponent, a1: HostQuarnFramework.Runtime.Entity, a2: any)
function HostQuarnFramework.Runtime.EntityComponent:DetachChildEntities(a1) end

---@param a1 HostQuarnFramework.Runtime.Entity
---@param a2 boolean
function HostQuarnFramework.Runtime.EntityComponent:SetInstanceLocked(a1, a2) end

---@param a1 HostQuarnFramework.Runtime.Entity
---@param a2 number
function HostQuarnFramework.Runtime.EntityComponent:SetInstancePriority(a1, a2) end

---@class HostQuarnFramework.Runtime.QuarnFrameworkComponent : HostEngine.ScriptComponent
HostQuarnFramework.Runtime.QuarnFrameworkComponent = {}

---@class HostQuarnFramework.Runtime.UIFormLogic : HostEngine.ScriptComponent
---@field isfullscreen HostQuarnFramework.Runtime.UIFormLogic.efullscreen
---@field UIForm HostQuarnFramework.Runtime.UIForm @read-only
---@field Name string
---@field IsAvailable boolean @read-only
---@field CachedTransform HostEngine.Transform @read-only
HostQuarnFramework.Runtime.UIFormLogic = {}

QuarnFramework = {}

---@class QuarnFramework.BaseEventArgs : QuarnFramework.QuarnFrameworkEventArgs
---@field Id number @read-only
QuarnFramework.BaseEventArgs = {}

function QuarnFramework.BaseEventArgs:Clear() end

---@class QuarnFramework.QuarnFrameworkEventArgs : HostStd.EventArgs
QuarnFramework.QuarnFrameworkEventArgs = {}

QuarnFramework.Network = {}

---@class QuarnFramework.Network.Packet : HostLua.Object
---@field NetworkChannelId number
---@field Id number @read-only
---@field PacketHeader QuarnFramework.Network.IPacketHeader
---@field PacketBody QuarnFramework.Network.IPacketBody
QuarnFramework.Network.Packet = {}

function QuarnFramework.Network.Packet:Clear() end

---@return QuarnFramework.Network.Packet
function QuarnFramework.Network.Packet.New() end

QuarnFramework.Event = {}

---@class QuarnFramework.Event.QuarnEventArgs : QuarnFramework.BaseEventArgs
QuarnFramework.Event.QuarnEventArgs = {}

QuarnFramework.Resource = {}

---@param fn function?
---@param self table?
---@return QuarnFramework.Resource.DecryptResourceCallback
function QuarnFramework.Resource.DecryptResourceCallback(fn, self) end

---@param fn function?
---@param self table?
---@return QuarnFramework.Resource.InitResourcesCompleteCallback
function QuarnFramework.Resource.InitResourcesCompleteCallback(fn, self) end

---@param fn function?
---@param self table?
---@return QuarnFramework.Resource.CheckResourcesCompleteCallback
function QuarnFramework.Resource.CheckResourcesCompleteCallback(fn, self) end

---@param fn function?
---@param self table?
---@return QuarnFramework.Resource.UpdateResourcesCompleteCallback
function QuarnFramework.Resource.UpdateResourcesCompleteCallback(fn, self) end

-- reopened WorldMapNPC

---@class WorldMapNPC.ScornersData : HostLua.Object
---@field scorners vec3
---@field time number
WorldMapNPC.ScornersData = {}

---@return WorldMapNPC.ScornersData
function WorldMapNPC.ScornersData.New() end

HostStd = {}

---@class HostStd.GC : HostLua.Object
---@field MaxGeneration number @constant 0
HostStd.GC = {}

---@enum HostStd.GCCollectionMode
HostStd.GCCollectionMode = {
  Default = 0,
  Forced = 1,
  Optimized = 2,
}

---@class HostStd.EventArgs : HostLua.Object
HostStd.EventArgs = {}

---@return HostStd.EventArgs
function HostStd.EventArgs.New() end

---@param fn function?
---@param self table?
---@return HostStd.Action
function HostStd.Action(fn, self) end

---@param fn function?
---@param self table?
---@return HostStd.Predicate_int32
function HostStd.Predicate_int32(fn, self) end

---@param fn function?
---@param self table?
---@return HostStd.Action_int32
function HostStd.Action_int32(fn, self) end

---@param fn function?
---@param self table?
---@return HostStd.Comparison_int32
function HostStd.Comparison_int32(fn, self) end

---@param fn function?
---@param self table?
---@return HostStd.Func_int32_int32
function HostStd.Func_int32_int32(fn, self) end

---@param fn function?
---@param self table?
---@return HostStd.Action_HostEngine_AsyncOperation
function HostStd.Action_HostEngine_AsyncOperation(fn, self) end

---@param fn function?
---@param self table?
---@return HostStd.Predicate_battle_report_change
function HostStd.Predicate_battle_report_change(fn, self) end

---@param fn function?
---@param self table?
---@return HostStd.Action_battle_report_change
function HostStd.Action_battle_report_change(fn, self) end

---@param fn function?
---@param self table?
---@return HostStd.Comparison_battle_report_change
function HostStd.Comparison_battle_report_change(fn, self) end

---@param fn function?
---@param self table?
---@return HostStd.Predicate_HostEngine_Vector2Int
function HostStd.Predicate_HostEngine_Vector2Int(fn, self) end

---@param fn function?
---@param self table?
---@return HostStd.Action_HostEngine_Vector2Int
function HostStd.Action_HostEngine_Vector2Int(fn, self) end

---@param fn function?
---@param self table?
---@return HostStd.Comparison_HostEngine_Vector2Int
function HostStd.Comparison_HostEngine_Vector2Int(fn, self) end

---@param fn function?
---@param self table?
---@return HostStd.Action_KVL_RecycleList_RecyclingListView_KVL_RecycleList_RecyclingListItem
function HostStd.Action_KVL_RecycleList_RecyclingListView_KVL_RecycleList_RecyclingListItem(fn, self) end

---@param fn function?
---@param self table?
---@return HostStd.Func_KVL_RecycleList_RecyclingListView_int32_KVL_RecycleList_RecyclingListItem
function HostStd.Func_KVL_RecycleList_RecyclingListView_int32_KVL_RecycleList_RecyclingListItem(fn, self) end

---@param fn function?
---@param self table?
---@return HostStd.Action_KVL_RecycleList_RecyclingListItem_any
function HostStd.Action_KVL_RecycleList_RecyclingListItem_any(fn, self) end

---@param fn function?
---@param self table?
---@return HostStd.Action_HostEngine_GameObject
function HostStd.Action_HostEngine_GameObject(fn, self) end

---@param fn function?
---@param self table?
---@return HostStd.Action_string
function HostStd.Action_string(fn, self) end

---@param fn function?
---@param self table?
---@return HostStd.Func_Map_string_string
function HostStd.Func_Map_string_string(fn, self) end

---@param fn function?
---@param self table?
---@return HostStd.Predicate_HostEngine_Object
function HostStd.Predicate_HostEngine_Object(fn, self) end

---@param fn function?
---@param self table?
---@return HostStd.Action_HostEngine_Object
function HostStd.Action_HostEngine_Object(fn, self) end

---@param fn function?
---@param self table?
---@return HostStd.Comparison_HostEngine_Object
function HostStd.Comparison_HostEngine_Object(fn, self) end

---@param fn function?
---@param self table?
---@return HostStd.Predicate_KVL_RecycleList_RecyclingListItem
function HostStd.Predicate_KVL_RecycleList_RecyclingListItem(fn, self) end

---@param fn function?
---@param self table?
---@return HostStd.Action_KVL_RecycleList_RecyclingListItem
function HostStd.Action_KVL_RecycleList_RecyclingListItem(fn, self) end

---@param fn function?
---@param self table?
---@return HostStd.Comparison_KVL_RecycleList_RecyclingListItem
function HostStd.Comparison_KVL_RecycleList_RecyclingListItem(fn, self) end

---@param fn function?
---@param self table?
---@return HostStd.Predicate_WorldMap_HexCell_GridInfo
function HostStd.Predicate_WorldMap_HexCell_GridInfo(fn, self) end

---@param fn function?
---@param self table?
---@return HostStd.Action_WorldMap_HexCell_GridInfo
function HostStd.Action_WorldMap_HexCell_GridInfo(fn, self) end

---@param fn function?
---@param self table?
---@return HostStd.Comparison_WorldMap_HexCell_GridInfo
function HostStd.Comparison_WorldMap_HexCell_GridInfo(fn, self) end

---@param fn function?
---@param self table?
---@return HostStd.Predicate_HostEngine_GameObject
function HostStd.Predicate_HostEngine_GameObject(fn, self) end

---@param fn function?
---@param self table?
---@return HostStd.Comparison_HostEngine_GameObject
function HostStd.Comparison_HostEngine_GameObject(fn, self) end

---@param fn function?
---@param self table?
---@return HostStd.Predicate_HostEngine_Material
function HostStd.Predicate_HostEngine_Material(fn, self) end

---@param fn function?
---@param self table?
---@return HostStd.Action_HostEngine_Material
function HostStd.Action_HostEngine_Material(fn, self) end

---@param fn function?
---@param self table?
---@return HostStd.Comparison_HostEngine_Material
function HostStd.Comparison_HostEngine_Material(fn, self) end

---@param fn function?
---@param self table?
---@return HostStd.Predicate_string
function HostStd.Predicate_string(fn, self) end

---@param fn function?
---@param self table?
---@return HostStd.Comparison_string
function HostStd.Comparison_string(fn, self) end

---@param fn function?
---@param self table?
---@return HostStd.Predicate_HostEngine_RaycastHit
function HostStd.Predicate_HostEngine_RaycastHit(fn, self) end

---@param fn function?
---@param self table?
---@return HostStd.Action_HostEngine_RaycastHit
function HostStd.Action_HostEngine_RaycastHit(fn, self) end

---@param fn function?
---@param self table?
---@return HostStd.Comparison_HostEngine_RaycastHit
function HostStd.Comparison_HostEngine_RaycastHit(fn, self) end

---@param fn function?
---@param self table?
---@return HostStd.Predicate_HostStd_Collections_Hashtable
function HostStd.Predicate_HostStd_Collections_Hashtable(fn, self) end

---@param fn function?
---@param self table?
---@return HostStd.Action_HostStd_Collections_Hashtable
function HostStd.Action_HostStd_Collections_Hashtable(fn, self) end

---@param fn function?
---@param self table?
---@return HostStd.Comparison_HostStd_Collections_Hashtable
function HostStd.Comparison_HostStd_Collections_Hashtable(fn, self) end

HostStd.Collections = {}

---@class HostStd.Collections.Hashtable : HostLua.Object
HostStd.Collections.Hashtable = {}

---@return HostStd.Collections.Hashtable
function HostStd.Collections.Hashtable.New() end

HostStd.Collections.Generic = {}

---@class HostStd.Collections.Generic.List_battle_report_change : HostLua.Object
HostStd.Collections.Generic.List_battle_report_change = {}

---@return HostStd.Collections.Generic.List_battle_report_change
function HostStd.Collections.Generic.List_battle_report_change.New() end

---@class HostStd.Collections.Generic.Map_int32_InterCmdCtrl_BattleChange : HostLua.Object
HostStd.Collections.Generic.Map_int32_InterCmdCtrl_BattleChange = {}

---@return HostStd.Collections.Generic.Map_int32_InterCmdCtrl_BattleChange
function HostStd.Collections.Generic.Map_int32_InterCmdCtrl_BattleChange.New() end

---@class HostStd.Collections.Generic.Map_long_InterCmdCtrl_BattleAllReportData : HostLua.Object
HostStd.Collections.Generic.Map_long_InterCmdCtrl_BattleAllReportData = {}

---@return HostStd.Collections.Generic.Map_long_InterCmdCtrl_BattleAllReportData
function HostStd.Collections.Generic.Map_long_InterCmdCtrl_BattleAllReportData.New() end

---@class HostStd.Collections.Generic.Pair_int32_List_battle_report_change : HostLua.Object
---@field Key number @read-only
---@field Value HostStd.Collections.Generic.List_battle_report_change @read-only
HostStd.Collections.Generic.Pair_int32_List_battle_report_change = {}

---@param a1 number
---@param a2 HostStd.Collections.Generic.List_battle_report_change
---@return HostStd.Collections.Generic.Pair_int32_List_battle_report_change
function HostStd.Collections.Generic.Pair_int32_List_battle_report_change.New(a1, a2) end

---@class HostStd.Collections.Generic.Map_int32_List_battle_report_change : HostLua.Object
HostStd.Collections.Generic.Map_int32_List_battle_report_change = {}

---@return HostStd.Collections.Generic.Map_int32_List_battle_report_change
function HostStd.Collections.Generic.Map_int32_List_battle_report_change.New() end

---@class HostStd.Collections.Generic.Map_int32_boolean : HostLua.Object
HostStd.Collections.Generic.Map_int32_boolean = {}

---@return HostStd.Collections.Generic.Map_int32_boolean
function HostStd.Collections.Generic.Map_int32_boolean.New() end

---@class HostStd.Collections.Generic.Map_int32_float32 : HostLua.Object
HostStd.Collections.Generic.Map_int32_float32 = {}

---@return HostStd.Collections.Generic.Map_int32_float32
function HostStd.Collections.Generic.Map_int32_float32.New() end

---@class HostStd.Collections.Generic.List_HostEngine_Vector2Int : HostLua.Object
HostStd.Collections.Generic.List_HostEngine_Vector2Int = {}

---@return HostStd.Collections.Generic.List_HostEngine_Vector2Int
function HostStd.Collections.Generic.List_HostEngine_Vector2Int.New() end

---@class HostStd.Collections.Generic.List_int32 : HostLua.Object
HostStd.Collections.Generic.List_int32 = {}

---@return HostStd.Collections.Generic.List_int32
function HostStd.Collections.Generic.List_int32.New() end

---@class HostStd.Collections.Generic.Map_string_HostEngine_GameObject : HostLua.Object
HostStd.Collections.Generic.Map_string_HostEngine_GameObject = {}

---@return HostStd.Collections.Generic.Map_string_HostEngine_GameObject
function HostStd.Collections.Generic.Map_string_HostEngine_GameObject.New() end

---@class HostStd.Collections.Generic.List_HostEngine_Object : HostLua.Object
HostStd.Collections.Generic.List_HostEngine_Object = {}

---@return HostStd.Collections.Generic.List_HostEngine_Object
function HostStd.Collections.Generic.List_HostEngine_Object.New() end

---@class HostStd.Collections.Generic.List_KVL_RecycleList_RecyclingListItem : HostLua.Object
HostStd.Collections.Generic.List_KVL_RecycleList_RecyclingListItem = {}

---@return HostStd.Collections.Generic.List_KVL_RecycleList_RecyclingListItem
function HostStd.Collections.Generic.List_KVL_RecycleList_RecyclingListItem.New() end

---@class HostStd.Collections.Generic.List_WorldMap_HexCell_GridInfo : HostLua.Object
HostStd.Collections.Generic.List_WorldMap_HexCell_GridInfo = {}

---@return HostStd.Collections.Generic.List_WorldMap_HexCell_GridInfo
function HostStd.Collections.Generic.List_WorldMap_HexCell_GridInfo.New() end

---@class HostStd.Collections.Generic.List_HostEngine_GameObject : HostLua.Object
HostStd.Collections.Generic.List_HostEngine_GameObject = {}

---@return HostStd.Collections.Generic.List_HostEngine_GameObject
function HostStd.Collections.Generic.List_HostEngine_GameObject.New() end

---@class HostStd.Collections.Generic.List_HostEngine_Material : HostLua.Object
HostStd.Collections.Generic.List_HostEngine_Material = {}

---@return HostStd.Collections.Generic.List_HostEngine_Material
function HostStd.Collections.Generic.List_HostEngine_Material.New() end

---@class HostStd.Collections.Generic.List_string : HostLua.Object
HostStd.Collections.Generic.List_string = {}

---@return HostStd.Collections.Generic.List_string
function HostStd.Collections.Generic.List_string.New() end

---@class HostStd.Collections.Generic.Map_int32_string : HostLua.Object
HostStd.Collections.Generic.Map_int32_string = {}

---@return HostStd.Collections.Generic.Map_int32_string
function HostStd.Collections.Generic.Map_int32_string.New() end

---@class HostStd.Collections.Generic.List_HostEngine_RaycastHit : HostLua.Object
HostStd.Collections.Generic.List_HostEngine_RaycastHit = {}

---@return HostStd.Collections.Generic.List_HostEngine_RaycastHit
function HostStd.Collections.Generic.List_HostEngine_RaycastHit.New() end

---@class HostStd.Collections.Generic.List_HostStd_Collections_Hashtable : HostLua.Object
HostStd.Collections.Generic.List_HostStd_Collections_Hashtable = {}

---@return HostStd.Collections.Generic.List_HostStd_Collections_Hashtable
function HostStd.Collections.Generic.List_HostStd_Collections_Hashtable.New() end

battle = {}

battle.report = {}

---@class battle.report.change : battle.report.wirep
---@field type number
---@field elem number
---@field hero number
---@field phase number
---@field id number
---@field value number
battle.report.change = {}

---@return string
function battle.report.change:_name() end

---@return battle.report.change
function battle.report.change.New() end

---@class battle.report.groundinfo : battle.report.wirep
---@field scene number
---@field mround number
---@field atk battle.report.heroinfo[]
---@field def battle.report.heroinfo[]
---@field skills int32[]
---@field masterpoint0 number
---@field masterpoint1 number
battle.report.groundinfo = {}

---@return string
function battle.report.groundinfo:_name() end

---@return battle.report.groundinfo
function battle.report.groundinfo.New() end

---@class battle.report.over : battle.report.wirep
---@field result number
---@field statistics battle.report.over.info[]
battle.report.over = {}

---@return string
function battle.report.over:_name() end

---@return battle.report.over
function battle.report.over.New() end

---@class battle.report.attack : battle.report.wirep
---@field atk number
---@field skill number
---@field changes battle.report.change[]
battle.report.attack = {}

---@return string
function battle.report.attack:_name() end

---@return battle.report.attack
function battle.report.attack.New() end

---@class battle.report.wirep : zprotobuf.iwirep
battle.report.wirep = {}

-- reopened BattleSceneSys

---@class BattleSceneSys.BattleClass : HostLua.Object
---@field atkid number
---@field saveindex number
---@field hitid HostStd.Collections.Generic.List_int32
---@field watchid HostStd.Collections.Generic.Map_int32_boolean
---@field skill number
---@field IsSing number
---@field rankstypes number
---@field ChangeListDBuffFirst HostStd.Collections.Generic.List_battle_report_change
---@field ChangeListDBuffFirsts HostStd.Collections.Generic.List_battle_report_change
---@field ChangeList2 HostStd.Collections.Generic.List_battle_report_change
---@field ChangeList3 HostStd.Collections.Generic.List_battle_report_change
---@field ChangeList4 HostStd.Collections.Generic.List_battle_report_change
---@field ChangeList5 HostStd.Collections.Generic.List_battle_report_change
---@field ChangeList6 HostStd.Collections.Generic.Map_int32_List_battle_report_change
---@field ChangeList7 HostStd.Collections.Generic.Map_int32_List_battle_report_change
---@field ChangeList7List HostStd.Collections.Generic.List_battle_report_change
BattleSceneSys.BattleClass = {}

---@return BattleSceneSys.BattleClass
function BattleSceneSys.BattleClass.New() end

-- reopened InterCmdCtrl

---@class InterCmdCtrl.BattleAllReportData : HostLua.Object
---@field Reportid int64
---@field mReportGroundinfo battle.report.groundinfo
---@field mReportSaveList HostStd.Collections.Generic.List_BattleSceneSys_BattleClass
---@field mReportChangeDic HostStd.Collections.Generic.Map_int32_InterCmdCtrl_BattleChange
---@field mReportOverDate battle.report.over
---@field mReportExtraDate HostStd.Collections.Generic.Map_int32_int32
InterCmdCtrl.BattleAllReportData = {}

---@return InterCmdCtrl.BattleAllReportData
function InterCmdCtrl.BattleAllReportData.New() end

---@class InterCmdCtrl.BattleChange : HostLua.Object
---@field mAtkid number
---@field mSkill number
---@field mChange battle.report.change
InterCmdCtrl.BattleChange = {}

---@return InterCmdCtrl.BattleChange
function InterCmdCtrl.BattleChange.New() end

MapCellData = {}

---@class MapCellData.PointPicData : HostLua.Object
---@field picname string
---@field type number
---@field level number
MapCellData.PointPicData = {}

---@return MapCellData.PointPicData
function MapCellData.PointPicData.New() end

HostUIGradient = {}

---@class HostUIGradient.GradientEffect : HostEngine.Behaviour
---@field topColor colour
---@field bottomColor colour
---@field direction HostUIGradient.GradientEffect.Direction
HostUIGradient.GradientEffect = {}

WorldMap = {}

---@class WorldMap.NewMapMain : HostEngine.ScriptComponent
---@field mNewMapMain WorldMap.NewMapMain @static
---@field target HostEngine.Transform
---@field width number
---@field height number
---@field step number
---@field point HostEngine.GameObject
---@field terrain HostEngine.GameObject
---@field objList HostStd.Collections.Generic.List_HostEngine_GameObject
---@field materialList HostStd.Collections.Generic.List_HostEngine_Material
---@field spriteList HostStd.Collections.Generic.List_HostEngine_Object
---@field resList1 HostStd.Collections.Generic.List_HostEngine_Object
---@field resList2 HostStd.Collections.Generic.List_HostEngine_Object
---@field resList3 HostStd.Collections.Generic.List_HostEngine_Object
---@field resList4 HostStd.Collections.Generic.List_HostEngine_Object
---@field resList5 HostStd.Collections.Generic.List_HostEngine_GameObject
---@field treeList HostStd.Collections.Generic.List_HostEngine_GameObject
---@field NumList HostStd.Collections.Generic.List_HostEngine_Object
---@field MiniMapList HostStd.Collections.Generic.List_HostEngine_GameObject
---@field HexSceneSign number
---@field scene WorldMap.HexScene
---@field mWidgetRender WorldMap.WidgetRender
---@field mLakeRender WorldMap.WidgetRender1
---@field widthheightlist HostStd.Collections.Generic.List_vec2
---@field m_cam HostEngine.Object
---@field m_camBlur HostEngine.Object
---@field BlurTexture HostEngine.Object
---@field BlurTextureUI HostEngine.Object
---@field PBRMaterial HostEngine.Object
---@field treeobjlist HostStd.Collections.Generic.Map_int32_WorldMap_NewMapMain_TreeDate
---@field treenoise number
---@field treenoiseDown number
---@field treenoisescale number
---@field oldq number
---@field oldr number
---@field SaveTreeLong number
---@field TreeVector3Show2 HostStd.Collections.Generic.List_vec3
---@field TreeVector3Show3 HostStd.Collections.Generic.List_vec3
---@field TreeVector3Show4 HostStd.Collections.Generic.List_vec3
---@field NumIndex number
---@field NumIndexMax number
---@field TreeType number
---@field RanIndex number
---@field VecIndex number
WorldMap.NewMapMain = {}

function WorldMap.NewMapMain:InitDataTest() end

---@param a1 number
---@param a2 number
---@param a3 number
function WorldMap.NewMapMain:SetAmbientLight(a1, a2, a3) end

---@param a1 number
---@param a2 number
---@overload fun(self: WorldMap.NewMapMain, a1: number, a2: number, a3: number)
function WorldMap.NewMapMain:SetSmoothness_01_Float(a1, a2) end

---@param a1 number
---@param a2 number
---@overload fun(self: WorldMap.NewMapMain, a1: number, a2: number, a3: number)
function WorldMap.NewMapMain:SetSmoothness_02_Float(a1, a2) end

---@param a1 number
---@param a2 number
---@overload fun(self: WorldMap.NewMapMain, a1: number, a2: number, a3: number)
function WorldMap.NewMapMain:SetSmoothness_03_Float(a1, a2) end

---@param a1 number
---@param a2 number
---@overload fun(self: WorldMap.NewMapMain, a1: number, a2: number, a3: number)
function WorldMap.NewMapMain:SetRippleGround_Float(a1, a2) end

---@param a1 number
---@param a2 number
---@overload fun(self: WorldMap.NewMapMain, a1: number, a2: number, a3: number)
function WorldMap.NewMapMain:SetRippleLake_Float(a1, a2) end

---@param a1 number
---@param a2 number
---@overload fun(self: WorldMap.NewMapMain, a1: number, a2: number, a3: number)
function WorldMap.NewMapMain:Set_AmbientLight_Float(a1, a2) end

---@param a1 number
---@param a2 number
---@overload fun(self: WorldMap.NewMapMain, a1: number, a2: number, a3: number)
function WorldMap.NewMapMain:Set_RainEff_Float(a1, a2) end

---@param a1 number
---@param a2 number
---@overload fun(self: WorldMap.NewMapMain, a1: number, a2: number, a3: number)
function WorldMap.NewMapMain:Set_SnowEff_Float(a1, a2) end

---@return HostEngine.Object
function WorldMap.NewMapMain:GetBlurTexture() end

---@return HostEngine.Object
function WorldMap.NewMapMain:GetBlurTextureUI() end

---@param a1 HostEngine.Transform
function WorldMap.NewMapMain:SetBlurTexture(a1) end

---@param a1 HostEngine.Transform
function WorldMap.NewMapMain:SetBlurTextureUI(a1) end

---@param a1 HostEngine.Object
function WorldMap.NewMapMain:ClearCamBlur(a1) end

---@param a1 HostEngine.Object
function WorldMap.NewMapMain:SetCamBlur(a1) end

---@param a1 HostEngine.Object
function WorldMap.NewMapMain:SetCamBlurUI(a1) end

---@param a1 HostEngine.Object
---@param a2 boolean
function WorldMap.NewMapMain:SetCamBlurEnabled(a1, a2) end

---@param a1 boolean
function WorldMap.NewMapMain:SetPBR(a1) end

---@param a1 string
---@param a2 boolean
function WorldMap.NewMapMain:SetKeyword(a1, a2) end

---@param a1 number
function WorldMap.NewMapMain:SetResolution(a1) end

---@param a1 number
---@param a2 number
function WorldMap.NewMapMain:DoWidgetRender(a1, a2) end

---@param a1 number
---@param a2 number
---@return HostEngine.GameObject
function WorldMap.NewMapMain:GetSaveTreeObj(a1, a2) end

---@param a1 number
function WorldMap.NewMapMain:RemoveSaveTree(a1) end

function WorldMap.NewMapMain:ClearSaveTreeList() end

---@param a1 table
function WorldMap.NewMapMain:Do_ShowTree(a1) end

---@param a1 table
---@param a2 number
---@param a3 number
---@param a4 number
function WorldMap.NewMapMain:InitDataShowTree(a1, a2, a3, a4) end

---@param a1 vec3
---@param a2 number
---@param a3 number
---@param a4 number
---@param a5 number
---@param a6 number
function WorldMap.NewMapMain:BuildShowTree(a1, a2, a3, a4, a5, a6) end

---@param a1 vec3
---@param a2 number
---@param a3 number
function WorldMap.NewMapMain:DoBuildTree(a1, a2, a3) end

---@param a1 HostEngine.Transform
---@param a2 HostEngine.Transform
---@param a3 number
---@param a4 number
---@param a5 number
function WorldMap.NewMapMain:DoShowSelfUpdate(a1, a2, a3, a4, a5) end

---@param a1 vec3
---@param a2 HostEngine.Transform
---@param a3 number
---@param a4 number
---@param a5 number
function WorldMap.NewMapMain:DoShowSelfUpdatePos(a1, a2, a3, a4, a5) end

---@param a1 number
---@param a2 number
function WorldMap.NewMapMain:Do_InitDataShowTree(a1, a2) end

---@class WorldMap.HexScene : HostLua.Object
---@field Center WorldMap.CubeCoord @read-only
WorldMap.HexScene = {}

---@param a1 vec3
function WorldMap.HexScene:LookAt(a1) end

---@param a1 HostEngine.Transform
function WorldMap.HexScene:LookAtByTran(a1) end

---@param a1 WorldMap.CubeCoord
function WorldMap.HexScene:Goto(a1) end

---@param a1 HostEngine.Transform
---@param a2 number
---@return WorldMap.HexScene
function WorldMap.HexScene.New(a1, a2) end

---@class WorldMap.HexCell : HostLua.Object
---@field grids HostStd.Collections.Generic.Map_WorldMap_CubeCoord_WorldMap_HexCell_GridInfo
---@field Center WorldMap.CubeCoord @read-only
WorldMap.HexCell = {}

---@param a1 WorldMap.CubeCoord
---@param a2 number
function WorldMap.HexCell:SetCoord(a1, a2) end

---@param a1 HostEngine.Transform
---@param a2 WorldMap.CubeCoord
---@param a3 number
---@return WorldMap.HexCell
function WorldMap.HexCell.New(a1, a2, a3) end

---@class WorldMap.CubeCoord
---@field q number
---@field r number
---@field x number @read-only
---@field z number @read-only
---@field y number @read-only
---@field Size number @constant 1
WorldMap.CubeCoord = {}

---@return string
function WorldMap.CubeCoord:ToString() end

---@return vec3
function WorldMap.CubeCoord:ToPoint() end

---@param a1 vec3
function WorldMap.CubeCoord:FromPoint(a1) end

---@param a1 number
---@return vec2
function WorldMap.CubeCoord:ToRect(a1) end

---@param a1 number
---@param a2 vec2
function WorldMap.CubeCoord:FromRect(a1, a2) end

---@param a1 number
---@return number
function WorldMap.CubeCoord.GridCount(a1) end

---@param a1 WorldMap.CubeCoord
---@return number
function WorldMap.CubeCoord:Distance(a1) end

---@param a1 WorldMap.CubeCoord
---@return number
function WorldMap.CubeCoord:Distance3D(a1) end

---@param a1 number
---@return WorldMap.CubeCoord
function WorldMap.CubeCoord.Direction(a1) end

---@param a1 WorldMap.CubeCoord
---@param a2 number
---@return WorldMap.CubeCoord
function WorldMap.CubeCoord:Neighbor(a1, a2) end

---@param a1 WorldMap.CubeCoord
---@param a2 WorldMap.CubeCoord[]
---@param a3 number
function WorldMap.CubeCoord.Movement(a1, a2, a3) end

---@param a1 number
---@param a2 WorldMap.CubeCoord.process_t
---@return boolean
function WorldMap.CubeCoord:Ring(a1, a2) end

---@param a1 number
---@param a2 WorldMap.CubeCoord.process_t
---@return boolean
function WorldMap.CubeCoord:Spiral(a1, a2) end

---@param a1 number
---@param a2 WorldMap.CubeCoord[]
function WorldMap.CubeCoord:WrapAround(a1, a2) end

---@return WorldMap.CubeCoord
---@overload fun(a1: vec3): WorldMap.CubeCoord
---@overload fun(a1: number, a2: number): WorldMap.CubeCoord
function WorldMap.CubeCoord.New() end
-- operator __add
-- operator __sub
-- operator __mul

---@param fn function?
---@param self table?
---@return WorldMap.CubeCoord.process_t
function WorldMap.CubeCoord.process_t(fn, self) end

---@class WorldMap.WidgetRender : HostEngine.ScriptComponent
---@field load_asset_async_Name string
---@field mNewMapMain WorldMap.NewMapMain
---@field MinDepth number
---@field MaxDepth number
---@field quad HostEngine.Object
---@field materials HostEngine.Material[]
---@field cam HostEngine.GameObject
---@field cam_bounds bounds
---@field BVHTree BVH_WorldMap_WidgetEntry
---@field Cloneobj HostEngine.GameObject
---@field ShowMountainList HostStd.Collections.Generic.List_HostEngine_Object
---@field TreeTypelist HostStd.Collections.Generic.List_vec3
WorldMap.WidgetRender = {}

function WorldMap.WidgetRender:DoStart() end

---@param a1 number
---@param a2 number
function WorldMap.WidgetRender:DoUpdate(a1, a2) end

---@class WorldMap.WidgetRender1 : HostEngine.ScriptComponent
---@field load_asset_async_Name string
---@field mNewMapMain WorldMap.NewMapMain
---@field cam HostEngine.GameObject
---@field cam_bounds bounds
---@field BVHTree BVH_WorldMap_WidgetEntry
---@field Cloneobj HostEngine.GameObject
WorldMap.WidgetRender1 = {}

function WorldMap.WidgetRender1:DoStart() end

---@param a1 number
---@param a2 number
function WorldMap.WidgetRender1:DoUpdate(a1, a2) end

-- reopened WorldMap.HexCell

---@class WorldMap.HexCell.GridInfo
---@field grid HostEngine.GameObject
---@field coord WorldMap.CubeCoord
WorldMap.HexCell.GridInfo = {}

---@return WorldMap.HexCell.GridInfo
---@overload fun(a1: HostEngine.GameObject, a2: WorldMap.CubeCoord): WorldMap.HexCell.GridInfo
function WorldMap.HexCell.GridInfo.New() end

-- reopened WorldMap.CubeCoord

---@param fn function?
---@param self table?
---@return WorldMap.CubeCoord.process_t
function WorldMap.CubeCoord.process_t(fn, self) end

zprotobuf = {}

---@class zprotobuf.iwirep : zprotobuf.wire
zprotobuf.iwirep = {}

---@param a1 bytes
---@return number
function zprotobuf.iwirep:_serialize(a1) end

---@param a1 lightuserdata
---@param a2 number
---@return number
---@overload fun(self: zprotobuf.iwirep, a1: bytes, a2: number): number
function zprotobuf.iwirep:_parse(a1, a2) end

---@param a1 bytes
---@param a2 number
---@param a3 bytes
---@return number
function zprotobuf.iwirep:_pack(a1, a2, a3) end

---@param a1 bytes
---@param a2 number
---@param a3 bytes
---@return number
function zprotobuf.iwirep:_unpack(a1, a2, a3) end

---@return number
function zprotobuf.iwirep:_tag() end

---@class zprotobuf.wire : HostLua.Object
zprotobuf.wire = {}

---@param a1 lightuserdata
---@param a2 number
---@param a3 lightuserdata
---@return number
function zprotobuf.wire:_encode(a1, a2, a3) end

---@param a1 lightuserdata
---@param a2 number
---@param a3 lightuserdata
---@return number
function zprotobuf.wire:_decode(a1, a2, a3) end

---@param a1 bytes
---@return number
function zprotobuf.wire:_serialize(a1) end

---@param a1 lightuserdata
---@param a2 number
---@return number
---@overload fun(self: zprotobuf.wire, a1: bytes, a2: number): number
function zprotobuf.wire:_parse(a1, a2) end

---@param a1 bytes
---@param a2 number
---@param a3 bytes
---@return number
function zprotobuf.wire:_pack(a1, a2, a3) end

---@param a1 bytes
---@param a2 number
---@param a3 bytes
---@return number
function zprotobuf.wire:_unpack(a1, a2, a3) end

---@return number
function zprotobuf.wire:_tag() end

---@return string
function zprotobuf.wire:_name() end

-- reopened PScrollView

---@param fn function?
---@param self table?
---@return PScrollView.DelegateDate
function PScrollView.DelegateDate(fn, self) end

-- reopened BattleCamera

---@param fn function?
---@param self table?
---@return BattleCamera.Callback
function BattleCamera.Callback(fn, self) end

-- reopened EventTriggerListener

---@param fn function?
---@param self table?
---@return EventTriggerListener.PointerEventDelegate
function EventTriggerListener.PointerEventDelegate(fn, self) end

---@param fn function?
---@param self table?
---@return EventTriggerListener.BaseEventDelegate
function EventTriggerListener.BaseEventDelegate(fn, self) end

---@param fn function?
---@param self table?
---@return EventTriggerListener.AxisEventDelegate
function EventTriggerListener.AxisEventDelegate(fn, self) end

-- reopened PointerClickListener

---@param fn function?
---@param self table?
---@return PointerClickListener.VoidDelegate
function PointerClickListener.VoidDelegate(fn, self) end

-- reopened DragItem

---@param fn function?
---@param self table?
---@return DragItem.DelegateEndDrag
function DragItem.DelegateEndDrag(fn, self) end

---@param fn function?
---@param self table?
---@return DragItem.DelegateOnClick
function DragItem.DelegateOnClick(fn, self) end

---@param fn function?
---@param self table?
---@return DragItem.DelegatePointerClick
function DragItem.DelegatePointerClick(fn, self) end

---@param fn function?
---@param self table?
---@return DragItem.DelegateUnHero
function DragItem.DelegateUnHero(fn, self) end

---@param fn function?
---@param self table?
---@return DragItem.DelegatePointerDown
function DragItem.DelegatePointerDown(fn, self) end

---@param fn function?
---@param self table?
---@return DragItem.DelegateContinuedPointer
function DragItem.DelegateContinuedPointer(fn, self) end

---@param fn function?
---@param self table?
---@return DragItem.DragBack
function DragItem.DragBack(fn, self) end

-- reopened DragItemClickListener

---@param fn function?
---@param self table?
---@return DragItemClickListener.DelegateEndDrag
function DragItemClickListener.DelegateEndDrag(fn, self) end

---@param fn function?
---@param self table?
---@return DragItemClickListener.DelegatePointerClick
function DragItemClickListener.DelegatePointerClick(fn, self) end

---@param fn function?
---@param self table?
---@return DragItemClickListener.DelegatePointerDown
function DragItemClickListener.DelegatePointerDown(fn, self) end

---@param fn function?
---@param self table?
---@return DragItemClickListener.DelegateContinuedPointer
function DragItemClickListener.DelegateContinuedPointer(fn, self) end

---@param fn function?
---@param self table?
---@return DragItemClickListener.DragBack
function DragItemClickListener.DragBack(fn, self) end

---@param fn function?
---@param self table?
---@return DragItemClickListener.VoidDelegate
function DragItemClickListener.VoidDelegate(fn, self) end

-- reopened SliderDrag

---@param fn function?
---@param self table?
---@return SliderDrag.IPointerUpDelegata
function SliderDrag.IPointerUpDelegata(fn, self) end

---@param fn function?
---@param self table?
---@return SliderDrag.IPoniteDownDelegate
function SliderDrag.IPoniteDownDelegate(fn, self) end

-- reopened DragItemMove

---@param fn function?
---@param self table?
---@return DragItemMove.DelegateEndDrag
function DragItemMove.DelegateEndDrag(fn, self) end

---@param fn function?
---@param self table?
---@return DragItemMove.DelegatePonterClick
function DragItemMove.DelegatePonterClick(fn, self) end

---@param fn function?
---@param self table?
---@return DragItemMove.DelegateStartDrag
function DragItemMove.DelegateStartDrag(fn, self) end

---@param fn function?
---@param self table?
---@return DragItemMove.DelegateRemove
function DragItemMove.DelegateRemove(fn, self) end

---@param fn function?
---@param self table?
---@return DragItemMove.movedelegate
function DragItemMove.movedelegate(fn, self) end

-- reopened ScrollViewItemClickListener

---@param fn function?
---@param self table?
---@return ScrollViewItemClickListener.DelegatePointerClick
function ScrollViewItemClickListener.DelegatePointerClick(fn, self) end

-- reopened MoveItemClick

---@param fn function?
---@param self table?
---@return MoveItemClick.DelegateEndDrag
function MoveItemClick.DelegateEndDrag(fn, self) end

---@param fn function?
---@param self table?
---@return MoveItemClick.DelegatePonterClick
function MoveItemClick.DelegatePonterClick(fn, self) end

-- reopened IRL

---@param fn function?
---@param self table?
---@return IRL.init_cb_t
function IRL.init_cb_t(fn, self) end

---@param fn function?
---@param self table?
---@return IRL.load_cb_t
function IRL.load_cb_t(fn, self) end

-- reopened NoticeInfo

---@param fn function?
---@param self table?
---@return NoticeInfo.luacallback
function NoticeInfo.luacallback(fn, self) end

-- reopened KVLScrollRect

---@param fn function?
---@param self table?
---@return KVLScrollRect.callb
function KVLScrollRect.callb(fn, self) end

---@param fn function?
---@param self table?
---@return KVLScrollRect.stopcb
function KVLScrollRect.stopcb(fn, self) end

-- reopened HTTP

---@param fn function?
---@param self table?
---@return HTTP.http_cb_t
function HTTP.http_cb_t(fn, self) end

-- reopened ShowCard

---@param fn function?
---@param self table?
---@return ShowCard.luacallback
function ShowCard.luacallback(fn, self) end

-- reopened CrashReporter

---@param fn function?
---@param self table?
---@return CrashReporter.LogMessageCallback
function CrashReporter.LogMessageCallback(fn, self) end

-- preload HostEngine.MeshRenderer: opened by require("HostEngine.MeshRenderer") or when a script first receives one

-- preload HostEngine.BoxCollider: opened by require("HostEngine.BoxCollider") or when a script first receives one

-- preload HostEngine.TextMesh: opened by require("HostEngine.TextMesh") or when a script first receives one

-- preload HostEngine.MeshCollider: opened by require("HostEngine.MeshCollider") or when a script first receives one

-- preload HostEngine.SphereCollider: opened by require("HostEngine.SphereCollider") or when a script first receives one

-- preload HostEngine.CharacterController: opened by require("HostEngine.CharacterController") or when a script first receives one

-- preload HostEngine.CapsuleCollider: opened by require("HostEngine.CapsuleCollider") or when a script first receives one

-- preload HostEngine.Animation: opened by require("HostEngine.Animation") or when a script first receives one

-- preload HostEngine.AnimationClip: opened by require("HostEngine.AnimationClip") or when a script first receives one

-- preload HostEngine.AnimationState: opened by require("HostEngine.AnimationState") or when a script first receives one

-- preload HostEngine.SkinWeights: opened by require("HostEngine.SkinWeights") or when a script first receives one

-- preload HostEngine.RenderTexture: opened by require("HostEngine.RenderTexture") or when a script first receives one

-- preload HostEngine.Rigidbody: opened by require("HostEngine.Rigidbody") or when a script first receives one

-- reopened HostEngine

---@class HostEngine.MeshRenderer : HostEngine.Renderer
HostEngine.MeshRenderer = {}

-- reopened HostEngine

---@class HostEngine.BoxCollider : HostEngine.Collider
---@field center vec3
---@field size vec3
---@field isTrigger boolean
HostEngine.BoxCollider = {}

-- reopened HostEngine

---@class HostEngine.TextMesh : HostEngine.Component
---@field text string
---@field fontSize number
---@field characterSize number
---@field color colour
HostEngine.TextMesh = {}

-- reopened HostEngine

---@class HostEngine.MeshCollider : HostEngine.Collider
---@field convex boolean
---@field sharedMesh HostEngine.Object
HostEngine.MeshCollider = {}

-- reopened HostEngine

---@class HostEngine.SphereCollider : HostEngine.Collider
---@field center vec3
---@field radius number
HostEngine.SphereCollider = {}

-- reopened HostEngine

---@class HostEngine.CharacterController : HostEngine.Collider
---@field center vec3
---@field radius number
---@field height number
---@field slopeLimit number
---@field stepOffset number
---@field skinWidth number
---@field minMoveDistance number
---@field velocity vec3 @read-only
---@field isGrounded boolean @read-only
HostEngine.CharacterController = {}

---@param a1 vec3
---@return number
function HostEngine.CharacterController:Move(a1) end

---@param a1 vec3
---@return boolean
function HostEngine.CharacterController:SimpleMove(a1) end

-- reopened HostEngine

---@class HostEngine.CapsuleCollider : HostEngine.Collider
---@field center vec3
---@field radius number
---@field height number
---@field direction number
HostEngine.CapsuleCollider = {}

-- reopened HostEngine

---@class HostEngine.Animation : HostEngine.Behaviour
---@field clip HostEngine.AnimationClip
---@field playAutomatically boolean
---@field wrapMode HostEngine.WrapMode
---@field isPlaying boolean @read-only
HostEngine.Animation = {}

---@return boolean
---@overload fun(self: HostEngine.Animation, a1: string): boolean
---@overload fun(self: HostEngine.Animation, a1: string, a2: HostEngine.PlayMode): boolean
function HostEngine.Animation:Play() end

---@param a1 string
---@overload fun(self: HostEngine.Animation, a1: string, a2: number)
---@overload fun(self: HostEngine.Animation, a1: string, a2: number, a3: HostEngine.PlayMode)
function HostEngine.Animation:CrossFade(a1) end

---@param a1 string
---@overload fun(self: HostEngine.Animation, a1: string, a2: number)
---@overload fun(self: HostEngine.Animation, a1: string, a2: number, a3: number)
function HostEngine.Animation:Blend(a1) end

---@param a1 string
---@return HostEngine.AnimationState
---@overload fun(self: HostEngine.Animation, a1: string, a2: HostEngine.QueueMode): HostEngine.AnimationState
function HostEngine.Animation:PlayQueued(a1) end

---@overload fun(self: HostEngine.Animation, a1: string)
function HostEngine.Animation:Stop() end

---@param a1 string
---@return boolean
function HostEngine.Animation:IsPlaying(a1) end

---@param a1 string
function HostEngine.Animation:Rewind(a1) end

---@param a1 HostEngine.AnimationClip
---@param a2 string
function HostEngine.Animation:AddClip(a1, a2) end

---@param a1 string
function HostEngine.Animation:RemoveClip(a1) end

---@return number
function HostEngine.Animation:GetClipCount() end

---@param a1 string
---@return HostEngine.AnimationState
function HostEngine.Animation:get_Item(a1) end

-- reopened HostEngine

---@class HostEngine.AnimationClip : HostEngine.Object
---@field length number
---@field frameRate number
---@field wrapMode HostEngine.WrapMode
---@field legacy boolean
---@field localBounds bounds
HostEngine.AnimationClip = {}

---@return HostEngine.AnimationClip
function HostEngine.AnimationClip.New() end

-- reopened HostEngine

---@class HostEngine.AnimationState : HostEngine.TrackedReference
---@field enabled boolean
---@field weight number
---@field time number
---@field speed number
---@field layer number
---@field wrapMode HostEngine.WrapMode
---@field blendMode HostEngine.AnimationBlendMode
---@field normalizedTime number
---@field length number @read-only
---@field clip HostEngine.AnimationClip @read-only
HostEngine.AnimationState = {}

-- reopened HostEngine

---@enum HostEngine.SkinWeights
HostEngine.SkinWeights = {
  OneBone = 1,
  TwoBones = 2,
  FourBones = 4,
  Unlimited = 255,
}

-- reopened HostEngine

---@class HostEngine.RenderTexture : HostEngine.Texture
---@field depth number
---@field format string
HostEngine.RenderTexture = {}

---@return boolean
function HostEngine.RenderTexture:Create() end

function HostEngine.RenderTexture:Release() end

---@return boolean
function HostEngine.RenderTexture:IsCreated() end

---@param a1 number
---@param a2 number
---@param a3 number
---@return HostEngine.RenderTexture
function HostEngine.RenderTexture.New(a1, a2, a3) end

-- reopened HostEngine

---@class HostEngine.Rigidbody : HostEngine.Component
---@field velocity vec3
---@field angularVelocity vec3
---@field drag number
---@field angularDrag number
---@field useGravity boolean
---@field isKinematic boolean
---@field mass number
HostEngine.Rigidbody = {}

---@param a1 vec3
function HostEngine.Rigidbody:AddForce(a1) end

---@param a1 vec3
function HostEngine.Rigidbody:MovePosition(a1) end

function HostEngine.Rigidbody:Sleep() end

function HostEngine.Rigidbody:WakeUp() end

---@return boolean
function HostEngine.Rigidbody:IsSleeping() end
