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
-- slot [runtime log functions] (empty)
-- slot [runtime profiler markers] (empty)

---@class UIMainWorldMapWnd : HostEngine.Object
---@field ShowMapBattle HostEngine.RectTransform
---@field ShowCityBtn HostEngine.RectTransform
UIMainWorldMapWnd = {}

---@param a1 vec3
---@overload fun(self: UIMainWorldMapWnd, a1: string)
function UIMainWorldMapWnd:SetAxes(a1) end

---@class WorldMapMainScene : HostEngine.Object
---@field lastClickItemName string
---@field ObjFindWayArrow HostEngine.GameObject
---@field Do_ReqMoveSelfVecEndSign number @static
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

---@class WorldMapNPC : HostEngine.Object
---@field CanRun boolean
---@field log boolean
---@field IsSelf boolean
---@field PlayerId number
---@field PlayerRanksId number
---@field agent HostEngine.AI.NavMeshAgent
---@field m_cam HostEngine.Camera
---@field obj HostEngine.GameObject
---@field objLine HostEngine.GameObject
---@field LoadModelId number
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

---@class UIBattleWnd : HostEngine.Object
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

---@class BattleCamera : HostEngine.Object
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

---@class BattleSceneSys : HostEngine.Object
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
---@field ResourceRole [map text to scene object]
---@field ResourceEffect [map text to scene object]
---@field addx number
---@field addxx number
---@field majorDoorplateOffsetsSelf vec3
---@field isRePlayer boolean @static
---@field NPCDic [map int32 to BattleRole]
---@field PlayerUIList [map int32 to UIBattleHPWnd]
---@field ActionOverDic [map int32 to BattleRole]
---@field NPCSelfList [list of BattleRole]
---@field NPCOtherList [list of BattleRole]
---@field mBattleMainList [list of BattleSceneSys.BattleClass]
---@field herohp [map int32 to float]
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

---@param a1 [list of battle.report.change]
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

---@class InterCmdCtrl : HostEngine.Object
---@field IsAtk boolean @static
---@field pBattleAllReportDataDic [map int64 to InterCmdCtrl.BattleAllReportData] @static
---@field mBattleSaveGroundinfo battle.report.groundinfo @static
---@field mBattleSaveList [list of BattleSceneSys.BattleClass] @static
---@field mBattleChangeDic [map int32 to InterCmdCtrl.BattleChange] @static
---@field mBattleOverDate battle.report.over @static
---@field mBattleExtraDate [map int32 to int32] @static
---@field pBattleBytes bytes @static
---@field pBattleReport bytes @static
---@field pSelfSkillDic [map int32 to battle.report.heroinfo] @static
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

---@param a1 [list of BattleSceneSys.BattleClass]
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
---@param a2 [list of BattleSceneSys.BattleClass]
---@param a3 [map int32 to InterCmdCtrl.BattleChange]
function InterCmdCtrl.GetInterCmdText(a1, a2, a3) end

---@param a1 BattleSceneSys.BattleClass
---@param a2 string
function InterCmdCtrl.DoTextChangeError(a1, a2) end

---@param a1 BattleSceneSys.BattleClass
---@param a2 [list of battle.report.change]
---@param a3 [map int32 to InterCmdCtrl.BattleChange]
---@param a4 [map int32 to float]
---@param a5 string
---@param a6 boolean
---@overload fun(a1: BattleSceneSys.BattleClass, a2: [list of battle.report.change], a3: [map int32 to InterCmdCtrl.BattleChange], a4: [map int32 to float], a5: string)
function InterCmdCtrl.DoTextChange(a1, a2, a3, a4, a5, a6) end

---@param a1 number
---@return number
function InterCmdCtrl.GetHidByPosid(a1) end

---@param a1 bytes
---@param a2 int64
function InterCmdCtrl.ShowReportGroundinfo(a1, a2) end

---@param a1 [list of BattleSceneSys.BattleClass]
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

---@param a1 [map int32 to list of battle.report.change]
---@param a2 number
function InterCmdCtrl.Newlistchange(a1, a2) end

---@class WorldBigMapUI : HostEngine.Object
---@field mOutMapUIVector2 vec2
---@field mMaxOutMap number
---@field mOutMapLine number
---@field Coefficient number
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

---@class WarMapWnd : HostEngine.Object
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

---@class WarMapScene : HostEngine.Object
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
---@field MouseSpeedX number
---@field MouseSpeedY number
---@field PWarMapResManager KVL.WorldMap.WarMapResManager @read-only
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

---@param a1 number
---@param a2 number
---@return number
function WarMapScene:GetPointXYToId(a1, a2) end

---@param a1 number
---@return vec2
function WarMapScene:GetIdToPointXY(a1) end

---@class PracticeMapWnd : HostEngine.Object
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

---@class PracticeMapScene : HostEngine.Object
---@field pBuildPackage PracticeMapScene @static
---@field ScenesCamera HostEngine.Camera
---@field mFlyMove boolean
---@field CloudFrom HostEngine.Transform
---@field CloudTo HostEngine.Transform
---@field PPracticeMapResManager KVL.WorldMap.PracticeMapResManager @read-only
PracticeMapScene = {}

---@param a1 vec3
---@param a2 vec3
function PracticeMapScene:GetFromAndTo(a1, a2) end

---@param a1 KVL.WorldMap.PracticeMapResManager
function PracticeMapScene:InitData(a1) end

---@param a1 HostEngine.GameObject
function PracticeMapScene.RemovePointDataList(a1) end

---@param a1 HostEngine.GameObject
---@param a2 HostEngine.GameObject
---@param a3 vec3
---@param a4 vec3
---@param a5 number
---@param a6 string
function PracticeMapScene:SetTweener(a1, a2, a3, a4, a5, a6) end

---@class PointData : HostEngine.Object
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

---@class UIHomeWnd : HostEngine.Object
---@field UIHomeRowList List<UIHomeRow>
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
function UIHomeWnd.TransTimeSecondIntToString(a1) end

---@class UIReportWnd : HostEngine.Object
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

---@class UIReportListWnd : HostEngine.Object
---@field mLoopListView [recycling list view]
---@field maxnum number
---@field ModuleName string
---@field IsOnDraging boolean
---@field IsOnEndDrag boolean
UIReportListWnd = {}

---@param a1 number
function UIReportListWnd:SetLoadingTipStatus(a1) end

---@param a1 HostEngine.GameObject
function UIReportListWnd:UpdateLoadingTip(a1) end

---@param a1 int64
function UIReportListWnd:InitData(a1) end

function UIReportListWnd:Choose() end

---@param a1 HostEngine.GameObject
---@param a2 string
function UIReportListWnd:SetDropdown(a1, a2) end

---@param a1 [UI input field]
function UIReportListWnd:InitInputFieldData(a1) end

---@class UIHeroRecruitWnd : HostEngine.Object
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
-- slot LoginLoading (empty)

---@class RecruitSettingSlider : HostEngine.Object
RecruitSettingSlider = {}

---@class UIResourcePointAndProductionWnd : HostEngine.Object
UIResourcePointAndProductionWnd = {}

---@class UILeagueMemberWnd : HostEngine.Object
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

---@class UILeagueFoundStateWnd : HostEngine.Object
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

---@class UILeagueMainWnd : HostEngine.Object
UILeagueMainWnd = {}

---@param a1 HostEngine.UI.Slider
function UILeagueMainWnd:InitDonate(a1) end

---@param a1 HostEngine.UI.InputField
function UILeagueMainWnd:InitInputFieldData(a1) end

---@class UIChangeNameWnd : HostEngine.Object
UIChangeNameWnd = {}

---@param a1 HostEngine.UI.InputField
function UIChangeNameWnd:InitData(a1) end

---@param a1 HostEngine.Transform
---@param a2 HostEngine.GameObject
function UIChangeNameWnd:Move(a1, a2) end

---@class UIResourcPointDetailsWnd : HostEngine.Object
UIResourcPointDetailsWnd = {}

---@param a1 HostEngine.GameObject
---@param a2 number
function UIResourcPointDetailsWnd:PlayArrow(a1, a2) end

---@param a1 HostEngine.GameObject
---@param a2 number
---@param a3 number
function UIResourcPointDetailsWnd:PlayBothSides(a1, a2, a3) end

---@class UITaskAndRewardWnd : HostEngine.Object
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

---@class UISchoolWnd : HostEngine.Object
UISchoolWnd = {}

---@param a1 string
function UISchoolWnd:InitData(a1) end

---@class UIHomeRowUpDate : HostEngine.Object
---@field MainRowObj HostEngine.Transform
UIHomeRowUpDate = {}

---@class UIFlag : HostEngine.Object
---@field curId number
---@field curLevel number
UIFlag = {}

---@param a1 number
function UIFlag:InitData(a1) end

---@param a1 number
function UIFlag:InitLevel(a1) end

---@class TweenerImageColor : HostEngine.Object
---@field toColor colour
---@field duration number
TweenerImageColor = {}

---@class TweenerImageColor2 : HostEngine.Object
---@field toColor colour
---@field duration number
TweenerImageColor2 = {}

---@class UIActivityCenterWnd : HostEngine.Object
UIActivityCenterWnd = {}

function UIActivityCenterWnd:InitData() end

function UIActivityCenterWnd:clearData() end

---@class UIWorldTrendWnd : HostEngine.Object
UIWorldTrendWnd = {}

---@class ScrollRectCenter : HostEngine.Object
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

---@class UIShowPaly : HostEngine.Object
UIShowPaly = {}

---@param a1 boolean
function UIShowPaly:ShowPlay(a1) end
-- slot WriteFile (empty)

---@class UIExploreCardPackageWnd : HostEngine.Object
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

---@class UIQuickPositionWnd : HostEngine.Object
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

---@class UIShowSuperHeroWnd : HostEngine.Object
UIShowSuperHeroWnd = {}

---@param a1 number
function UIShowSuperHeroWnd:setSuperCount(a1) end

---@param a1 HostEngine.GameObject
---@param a2 number
function UIShowSuperHeroWnd:ShowPlaySuperHero(a1, a2) end

---@class UIInputField : HostEngine.Object
UIInputField = {}

---@param a1 HostEngine.GameObject
function UIInputField:OnPointerClick(a1) end

---@class UIPersonalSettingWnd : HostEngine.Object
UIPersonalSettingWnd = {}

---@param a1 HostEngine.UI.InputField
function UIPersonalSettingWnd:InitData(a1) end

---@class UICopyToClipboard : HostEngine.Object
UICopyToClipboard = {}

---@param a1 string
function UICopyToClipboard:CopyText(a1) end

---@param a1 string
function UICopyToClipboard.CopyToClipboard(a1) end

---@class UIMailEditorWnd : HostEngine.Object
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
RFrame = {}

---@param a1 IRL.AssetRequest
function RFrame:record(a1) end

function RFrame:dispose() end

---@return RFrame
function RFrame.New() end

---@class MyLineDrawer : HostEngine.Object
---@field arrow HostEngine.UI.Image
---@field pa vec3
---@field pb vec3
MyLineDrawer = {}

function MyLineDrawer:DoUpdate() end

---@return number
function MyLineDrawer:GetAngle() end

---@class SprintP : HostEngine.Object
---@field FromVector3 vec3
---@field ToVector3 vec3
---@field AddVector3 vec3
---@field speed number
SprintP = {}

---@class SpriteWorldSequence : HostEngine.Object
---@field FPS number
---@field isMove number
---@field LockisMove boolean
SpriteWorldSequence = {}

function SpriteWorldSequence:DoStart() end

function SpriteWorldSequence:DoPlay() end

---@return string
function SpriteWorldSequence:GetNowEnumFlyByTran() end
-- slot InlineText (empty)
-- slot PScrollView (empty)
-- slot EventTriggerListener (empty)
-- slot PointerClickListener (empty)

---@class boxBeating : HostEngine.Object
boxBeating = {}
-- slot DragItem (empty)
-- slot DragItemClickListener (empty)
-- slot SliderDrag (empty)

---@class UIDismantlingWnd : HostEngine.Object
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

---@class DragItemPond : HostEngine.Object
---@field pos number
---@field teamid number
DragItemPond = {}
-- slot DragItemMove (empty)

---@class Contentsizefitter : HostEngine.Object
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
function Contentsizefitter.GetPreferredSize(a1) end

---@class MailContentsizefitter : HostEngine.Object
---@field obj HostEngine.GameObject
---@field height number
---@field module string
MailContentsizefitter = {}

---@param a1 HostEngine.GameObject
---@return vec2
function MailContentsizefitter.GetPreferredSize(a1) end

---@class PublicFunction : HostEngine.Object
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

---@param a1 string
function PublicFunction.BeginSample(a1) end

function PublicFunction.EndSample() end

---@param a1 HostEngine.GameObject
---@param a2 boolean
function PublicFunction.SetActive(a1, a2) end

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

---@param a1 HostEngine.Transform
---@param a2 HostEngine.Transform
function PublicFunction.SetPosByPos(a1, a2) end

---@param a1 HostEngine.Transform
---@param a2 HostEngine.GameObject
function PublicFunction.SetPosByPosG(a1, a2) end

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

---@param a1 HostEngine.UI.Image
---@param a2 number
---@param a3 number
---@param a4 number
---@param a5 number
---@param a6 number
---@param a7 number
function PublicFunction.ColorTweenText(a1, a2, a3, a4, a5, a6, a7) end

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
---@param a2 number
---@param a3 number
function PublicFunction.SetsizeDelta(a1, a2, a3) end

---@param a1 HostEngine.Transform
---@param a2 HostEngine.RectTransform
function PublicFunction.SetlocalScaleCenterPoint(a1, a2) end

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

---@class SceneUseList : HostEngine.Object
---@field mMainMaterial HostEngine.Object
---@field pMainMaterial HostEngine.Object @static
---@field bol boolean @static
SceneUseList = {}

function SceneUseList.Clear() end

---@param a1 HostEngine.GameObject
---@param a2 string
function SceneUseList.LoadBack(a1, a2) end

---@param a1 string
---@return HostEngine.Object
function SceneUseList.LoadSpritePic(a1) end

---@class SetTerrain : HostEngine.Object
---@field isUpdatey boolean
SetTerrain = {}

---@class MonsterLookTo : HostEngine.Object
MonsterLookTo = {}

---@class SpriteSequence : HostEngine.Object
---@field Attack01 [list of sprite]
---@field Attack01rate number
---@field Attack02 [list of sprite]
---@field Attack02rate number
---@field Attack03 [list of sprite]
---@field Attack03rate number
---@field Attack04 [list of sprite]
---@field Attack04rate number
---@field Attack05 [list of sprite]
---@field Attack05rate number
---@field Attack06 [list of sprite]
---@field Attack06rate number
---@field Attack07 [list of sprite]
---@field Attack07rate number
---@field Attack08 [list of sprite]
---@field Attack08rate number
---@field Die [list of sprite]
---@field Dierate number
---@field Die2 [list of sprite]
---@field Die2move number
---@field Die2rate number
---@field Hit [list of sprite]
---@field Hitrate number
---@field Idle [list of sprite]
---@field Idlerate number
---@field SpeIdle [list of sprite]
---@field SpeIdlerate number
---@field Run [list of sprite]
---@field Runrate number
---@field Run2 [list of sprite]
---@field Run2rate number
---@field T_ActName string
---@field T_ActLoop boolean
---@field Do boolean
---@field LastActname string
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

---@class CanvasGroupChange : HostEngine.Object
---@field group HostEngine.CanvasGroup
---@field MainVelue number
---@field Speed number
CanvasGroupChange = {}

---@class InputEventLook : HostEngine.Object
---@field fromat HostEngine.RectTransform
---@field lookat HostEngine.RectTransform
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

---@class AppUpdater : HostEngine.Object
---@field pAppUpdater AppUpdater @static
AppUpdater = {}

---@param a1 string
---@return string
function AppUpdater:SetallProvinceName(a1) end

---@param a1 boolean
function AppUpdater:InitData(a1) end

function AppUpdater:OnClose() end

---@class HostUIImageAnimation : HostEngine.Object
---@field FPS number
---@field SpriteFrames [list of sprite]
---@field SpriteFrames1 [list of sprite]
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
-- slot ScrollViewItemClickListener (empty)

---@class SDKProxy : HostLua.Object
---@field NoQuickLoginSign boolean @static
---@field nickname string
---@field LoginType string
---@field PayType number @read-only
---@field LastLoginType string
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
function SDKProxy:SDKLoginToken(a1) end

---@param a1 string
function SDKProxy:SDKIDFAUpLoad(a1) end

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

---@class MoveItemClick : HostEngine.Object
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

---@param fn function?
---@param self table?
---@return MoveItemClick.DelegateEndDrag
function MoveItemClick.DelegateEndDrag(fn, self) end

---@param fn function?
---@param self table?
---@return MoveItemClick.DelegatePonterClick
function MoveItemClick.DelegatePonterClick(fn, self) end
-- slot ButtonSize (empty)

---@class LabelEff : HostEngine.Object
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

---@class TweenerImageColorMove : HostEngine.Object
---@field orcolor colour
---@field endcolor colour
---@field colorduration number
---@field colordelay number
---@field colorease HostTween.Tweening.Ease
---@field loop number
---@field loopType HostTween.Tweening.LoopType
TweenerImageColorMove = {}

function TweenerImageColorMove:Play() end

---@class TweenerImagePosMove : HostEngine.Object
---@field orpos vec3
---@field endpos vec3
---@field posduration number
---@field posdelay number
---@field posease HostTween.Tweening.Ease
---@field loop number
---@field loopType HostTween.Tweening.LoopType
TweenerImagePosMove = {}

function TweenerImagePosMove:Play() end
-- slot KVLScrollRect (empty)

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

---@class HTTP : HostEngine.Object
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

---@class LocalizationText : HostEngine.Object
---@field modifybl boolean
---@field texteff boolean
---@field loncalekey string
---@field text string
LocalizationText = {}

---@class ShowCard : HostEngine.Object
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
-- slot [crash-report client] (empty)
-- slot [crash-report log severity] (empty)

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

---@class InputCall : HostEngine.Object
---@field MouseScrollCall string
---@field MouseScrollVoid string
---@field RaycastHitCall string
---@field RaycastHitVoid string
---@field HitCallOneStr string
InputCall = {}

---@param a1 HostEngine.Camera
---@param a2 table
function InputCall:HitCallOneNew(a1, a2) end

---@param a1 HostEngine.Camera
---@param a2 table
function InputCall:HitCallOne(a1, a2) end

---@class Map2DCamera : HostEngine.Object
---@field Cam HostEngine.Camera @static
---@field canvas HostEngine.Canvas @static
---@field mCanvas HostEngine.Canvas
Map2DCamera = {}

---@class MyLineDrawer3D : HostEngine.Object
---@field arrow HostEngine.SpriteRenderer
---@field fromobj HostEngine.Transform
---@field pa vec3
---@field pb vec3
MyLineDrawer3D = {}

function MyLineDrawer3D:DoShow() end

---@class MyLineDrawer3DScene : HostEngine.Object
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

---@class CountyColor : HostEngine.Object
---@field colors vec4[]
CountyColor = {}

---@param a1 number
---@param a2 number
---@param a3 number
function CountyColor:Setcolors(a1, a2, a3) end

function CountyColor:DoOnValidate() end
-- slot MultiTouchScrollRect (empty)

-- reopened HostLua
-- slot HostLua.[injection station] (empty)
-- slot HostLua.[injection kind] (empty)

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
-- slot HostTween.Tweening.Core.[getter of rect] (empty)
-- slot HostTween.Tweening.Core.[setter of rect] (empty)
-- slot HostTween.Tweening.Core.[getter of rect offset] (empty)
-- slot HostTween.Tweening.Core.[setter of rect offset] (empty)

-- reopened HostEngine
-- slot HostEngine.[component] (empty)
-- slot HostEngine.[transform] (empty)
-- slot HostEngine.[light] (empty)
-- slot HostEngine.[material] (empty)
-- slot HostEngine.[camera] (empty)
-- slot HostEngine.[audio source] (empty)
-- slot HostEngine.[canvas group] (empty)
-- slot HostEngine.[UI transform] (empty)
-- slot HostEngine.[rect] (empty)
-- slot HostEngine.[behaviour] (empty)
-- slot HostEngine.[script-component base] (empty)
-- slot HostEngine.[scene object] (empty)
-- slot HostEngine.[tracked reference] (empty)
-- slot HostEngine.[collider] (empty)
-- slot HostEngine.[texture] (empty)
-- slot HostEngine.[2D texture] (empty)
-- slot HostEngine.[shader] (empty)
-- slot HostEngine.[renderer] (empty)
-- slot HostEngine.[older web loader] (empty)
-- slot HostEngine.[audio clip] (empty)
-- slot HostEngine.[asset bundle] (empty)
-- slot HostEngine.[particle system] (empty)
-- slot HostEngine.[asynchronous operation] (empty)
-- slot HostEngine.[animator] (empty)
-- slot HostEngine.[skinned mesh renderer] (empty)
-- slot HostEngine.[debug log] (empty)
-- slot HostEngine.[sprite renderer] (empty)
-- slot HostEngine.[int vec2] (empty)
-- slot HostEngine.[sprite] (empty)
-- slot HostEngine.[canvas] (empty)
-- slot HostEngine.[UI-transform utility] (empty)
-- slot HostEngine.[web form] (empty)
-- slot HostEngine.[application] (empty)
-- slot HostEngine.[physics] (empty)
-- slot HostEngine.[time] (empty)
-- slot HostEngine.[screen] (empty)
-- slot HostEngine.[sleep time-out] (empty)
-- slot HostEngine.[input] (empty)
-- slot HostEngine.[quality settings] (empty)
-- slot HostEngine.[render settings] (empty)
-- slot HostEngine.[built-in resources] (empty)
-- slot HostEngine.[camera clear flags] (empty)
-- slot HostEngine.[light type] (empty)
-- slot HostEngine.[key code] (empty)
-- slot HostEngine.[space] (empty)
-- slot HostEngine.[animation blend mode] (empty)
-- slot HostEngine.[queue mode] (empty)
-- slot HostEngine.[play mode] (empty)
-- slot HostEngine.[wrap mode] (empty)

HostEngine.UI = {}
-- slot HostEngine.UI.[graphic] (empty)
-- slot HostEngine.UI.[masked graphic] (empty)
-- slot HostEngine.UI.[image] (empty)
-- slot HostEngine.UI.[raw image] (empty)
-- slot HostEngine.UI.[text] (empty)
-- slot HostEngine.UI.[selectable] (empty)
-- slot HostEngine.UI.[button] (empty)
-- slot HostEngine.UI.[toggle] (empty)
-- slot HostEngine.UI.[toggle group] (empty)
-- slot HostEngine.UI.[slider] (empty)
-- slot HostEngine.UI.[scrollbar] (empty)
-- slot HostEngine.UI.[input field] (empty)
-- slot HostEngine.UI.[dropdown] (empty)
-- slot HostEngine.UI.[scroll view] (empty)
-- slot HostEngine.UI.[shadow effect] (empty)
-- slot HostEngine.UI.[layout group] (empty)
-- slot HostEngine.UI.[horizontal layout group] (empty)
-- slot HostEngine.UI.[vertical layout group] (empty)
-- slot HostEngine.UI.[grid layout group] (empty)
-- slot HostEngine.UI.[layout element] (empty)

HostEngine.UI.InputField = {}
-- slot HostEngine.UI.InputField.[input-field change event] (empty)
-- slot HostEngine.UI.InputField.[input validation] (empty)

HostEngine.UI.Slider = {}
-- slot HostEngine.UI.Slider.[slider event] (empty)

HostEngine.UI.Button = {}
-- slot HostEngine.UI.Button.[button click event] (empty)

HostEngine.EventSystem = {}
-- slot HostEngine.EventSystem.[pointer event] (empty)
-- slot HostEngine.EventSystem.[UI behaviour] (empty)
-- slot HostEngine.EventSystem.[event trigger] (empty)
-- slot HostEngine.EventSystem.[UI event] (empty)
-- slot HostEngine.EventSystem.[event data base] (empty)

HostEngine.UITransform = {}
-- slot HostEngine.UITransform.[UI-transform axis] (empty)
-- slot HostEngine.UITransform.[driven-properties callback] (empty)

HostEngine.Web = {}
-- slot HostEngine.Web.[web request] (empty)
-- slot HostEngine.Web.[download handler] (empty)
-- slot HostEngine.Web.[buffer download handler] (empty)

HostEngine.Events = {}
-- slot HostEngine.Events.[event base] (empty)
-- slot HostEngine.Events.[event] (empty)
-- slot HostEngine.Events.[event of text] (empty)
-- slot HostEngine.Events.[event of float32] (empty)
-- slot HostEngine.Events.[callback] (empty)
-- slot HostEngine.Events.[callback of text] (empty)
-- slot HostEngine.Events.[callback of float32] (empty)

HostEngine.Camera = {}

---@param fn function?
---@param self table?
---@return HostEngine.Camera.CameraCallback
function HostEngine.Camera.CameraCallback(fn, self) end

HostEngine.Application = {}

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

HostEngine.AudioClip = {}

---@param fn function?
---@param self table?
---@return HostEngine.AudioClip.SampleReaderCallback
function HostEngine.AudioClip.SampleReaderCallback(fn, self) end

---@param fn function?
---@param self table?
---@return HostEngine.AudioClip.SamplePositionCallback
function HostEngine.AudioClip.SamplePositionCallback(fn, self) end

HostEngine.Canvas = {}

---@param fn function?
---@param self table?
---@return HostEngine.Canvas.BeforeRenderCallback
function HostEngine.Canvas.BeforeRenderCallback(fn, self) end

KVL = {}

---@class KVL.GameMain : HostEngine.Object
---@field LoadingLan string
---@field UseAB boolean
---@field UseUpdata boolean
---@field UpdaterSetActive boolean
---@field testUpdate boolean
---@field appInfoURL string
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
---@field Event HostQuarnFramework.Runtime.EventComponent @read-only static
---@field Fsm HostQuarnFramework.Runtime.FsmComponent @read-only static
---@field Localization HostQuarnFramework.Runtime.LocalizationComponent @read-only static
---@field Network HostQuarnFramework.Runtime.NetworkComponent @read-only static
---@field ObjectPool HostQuarnFramework.Runtime.ObjectPoolComponent @read-only static
---@field Procedure HostQuarnFramework.Runtime.ProcedureComponent @read-only static
---@field Resource HostQuarnFramework.Runtime.ResourceComponent @read-only static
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

---@class KVL.UIFormLuaLogic : HostQuarnFramework.Runtime.UIFormLogic
---@field rframe RFrame @read-only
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
---@param a2 string
function KVL.UIFormLuaLogic:SetLabel(a1, a2) end

---@param a1 HostEngine.GameObject
---@param a2 string
---@param a3 string
function KVL.UIFormLuaLogic:SetLabelGradientColor(a1, a2, a3) end

---@param a1 number
---@param a2 number
---@param a3 number
---@param a4 number
---@return colour
function KVL.UIFormLuaLogic:Color(a1, a2, a3, a4) end

---@param a1 HostEngine.GameObject
---@return boolean
---@overload fun(a1: HostEngine.Transform): boolean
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
-- slot KVL.[outline component] (empty)

---@class KVL.Outline1 : HostEngine.Object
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

---@return KVL.Proxy.ResManCompProxy
function KVL.Proxy.ResManCompProxy.New() end

---@class KVL.Proxy.PreManCompProxy : KVL.Proxy.IStaticClear
---@field Instance KVL.Proxy.PreManCompProxy @read-only static
KVL.Proxy.PreManCompProxy = {}

function KVL.Proxy.PreManCompProxy:Clear() end

---@param a1 string
function KVL.Proxy.PreManCompProxy:InstanceAsset(a1) end

---@param a1 HostEngine.Object
---@param a2 string
---@param a3 number
function KVL.Proxy.PreManCompProxy:LoadAssetSuccessCallbackX(a1, a2, a3) end

---@return KVL.Proxy.PreManCompProxy
function KVL.Proxy.PreManCompProxy.New() end

---@class KVL.Proxy.RechargeManCompProxy : KVL.Proxy.IStaticClear
---@field Instance KVL.Proxy.RechargeManCompProxy @read-only static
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

---@param a1 string
---@param a2 number
function KVL.Proxy.RechargeManCompProxy:SendCreatOrderType(a1, a2) end

---@return KVL.Proxy.RechargeManCompProxy
function KVL.Proxy.RechargeManCompProxy.New() end

---@class KVL.Proxy.SoundManCompProxy : KVL.Proxy.IStaticClear
---@field Instance KVL.Proxy.SoundManCompProxy @read-only static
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
---@field Instance KVL.Proxy.LocalizationManCompProxy @read-only static
---@field GetCurrentLanguage number @read-only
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
-- slot KVL.RecycleList.[list item] (empty)
-- slot KVL.RecycleList.[list view] (empty)
-- slot KVL.RecycleList.[click listener] (empty)

KVL.WorldMap = {}

---@class KVL.WorldMap.WorldMapResManager : HostEngine.Object
---@field loadSuccess boolean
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

---@class KVL.WorldMap.WarMapResManager : HostEngine.Object
---@field loadSuccess boolean @static
---@field mapCellData IMapCellData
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

---@param a1 HostEngine.GameObject
function KVL.WorldMap.WarMapResManager:CloseAndSaveMapObj(a1) end

---@class KVL.WorldMap.PracticeMapResManager : HostEngine.Object
---@field loadSuccess boolean @static
---@field mapCellData IMapCellData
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

---@param a1 HostEngine.Transform
---@return HostEngine.GameObject
function KVL.WorldMap.PracticeMapResManager:GetListObj(a1) end

---@param a1 HostEngine.GameObject
function KVL.WorldMap.PracticeMapResManager:CloseAndSaveMapObj(a1) end

KVL.UI = {}
-- slot KVL.UI.Utility (empty)

KVL.Startup = {}
-- slot KVL.Startup.UpdateManager (empty)

HostQuarnFramework = {}

HostQuarnFramework.Runtime = {}

---@class HostQuarnFramework.Runtime.UIComponent : HostQuarnFramework.Runtime.QuarnFrameworkComponent
HostQuarnFramework.Runtime.UIComponent = {}

---@param a1 string
---@return boolean
function HostQuarnFramework.Runtime.UIComponent:HasUIGroup(a1) end

---@param a1 string
---@overload fun(self: HostQuarnFramework.Runtime.UIComponent, a1: string, a2: number)
function HostQuarnFramework.Runtime.UIComponent:AddUIGroup(a1) end

---@param a1 number
---@return HostQuarnFramework.Runtime.UIForm
function HostQuarnFramework.Runtime.UIComponent:GetUIForm(a1) end

---@param a1 number
---@return boolean
function HostQuarnFramework.Runtime.UIComponent:IsLoadingUIForm(a1) end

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

---@param a1 string
---@overload fun(self: HostQuarnFramework.Runtime.UIComponent, a1: string, a2: any)
function HostQuarnFramework.Runtime.UIComponent:CloseAllUIFormsByGroupName(a1) end

---@class HostQuarnFramework.Runtime.LuaComponent : HostQuarnFramework.Runtime.QuarnFrameworkComponent
---@field useLuaAB boolean
HostQuarnFramework.Runtime.LuaComponent = {}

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
---@field ResourceMode QuarnFramework.Resource.ResourceMode @read-only
---@field InternalResourceVersion number @read-only
HostQuarnFramework.Runtime.ResourceComponent = {}

---@param a1 QuarnFramework.Resource.ResourceMode
function HostQuarnFramework.Runtime.ResourceComponent:SetResourceMode(a1) end

---@param a1 QuarnFramework.Resource.InitResourcesCompleteCallback
function HostQuarnFramework.Runtime.ResourceComponent:InitResources(a1) end

---@param a1 boolean
function HostQuarnFramework.Runtime.ResourceComponent:ForceUnloadUnusedAssets(a1) end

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

---@return HostQuarnFramework.Runtime.WebRequestFailureEventArgs
function HostQuarnFramework.Runtime.WebRequestFailureEventArgs.New() end

---@class HostQuarnFramework.Runtime.UIForm : HostEngine.Object
---@field m_rf RFrame
---@field UILayer number @read-only
---@field rf RFrame @read-only
---@field SerialId number @read-only
---@field UIFormAssetName string @read-only
---@field Handle HostEngine.GameObject @read-only
---@field DepthInUIGroup number @read-only
---@field PauseCoveredUIForm boolean @read-only
---@field Logic HostQuarnFramework.Runtime.UIFormLogic @read-only
HostQuarnFramework.Runtime.UIForm = {}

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
-- slot HostQuarnFramework.Runtime.EntityComponent (empty)

---@class HostQuarnFramework.Runtime.QuarnFrameworkComponent : HostEngine.Object
HostQuarnFramework.Runtime.QuarnFrameworkComponent = {}

---@class HostQuarnFramework.Runtime.UIFormLogic : HostEngine.Object
---@field UIForm HostQuarnFramework.Runtime.UIForm @read-only
---@field Name string @read-only
---@field IsAvailable boolean @read-only
---@field CachedTransform HostEngine.Transform @read-only
HostQuarnFramework.Runtime.UIFormLogic = {}

QuarnFramework = {}

---@class QuarnFramework.BaseEventArgs : QuarnFramework.QuarnFrameworkEventArgs
---@field Id number @read-only
QuarnFramework.BaseEventArgs = {}

function QuarnFramework.BaseEventArgs:Clear() end

---@class QuarnFramework.QuarnFrameworkEventArgs : HostLua.Object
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
-- slot HostStd.[GC control] (empty)
-- slot HostStd.[GC collection mode] (empty)
-- slot HostStd.[event-argument base] (empty)
-- slot HostStd.[callback] (empty)
-- slot HostStd.[predicate of int32] (empty)
-- slot HostStd.[callback of int32] (empty)
-- slot HostStd.[comparison of int32] (empty)
-- slot HostStd.[function of int32 to int32] (empty)
-- slot HostStd.[callback of asynchronous operation] (empty)
-- slot HostStd.[predicate of battle.report.change] (empty)
-- slot HostStd.[callback of battle.report.change] (empty)
-- slot HostStd.[comparison of battle.report.change] (empty)
-- slot HostStd.[predicate of int vec2] (empty)
-- slot HostStd.[callback of int vec2] (empty)
-- slot HostStd.[comparison of int vec2] (empty)
-- slot HostStd.[callback of list view and item] (empty)
-- slot HostStd.[function of list view and int32 to item] (empty)
-- slot HostStd.[callback of item and any value] (empty)
-- slot HostStd.[callback of scene object] (empty)
-- slot HostStd.[callback of text] (empty)
-- slot HostStd.[function to map text to text] (empty)
-- slot HostStd.[predicate of sprite] (empty)
-- slot HostStd.[callback of sprite] (empty)
-- slot HostStd.[comparison of sprite] (empty)
-- slot HostStd.[predicate of recycling-list item] (empty)
-- slot HostStd.[callback of recycling-list item] (empty)
-- slot HostStd.[comparison of recycling-list item] (empty)
-- slot HostStd.[predicate of WorldMap.HexCell.GridInfo] (empty)
-- slot HostStd.[callback of WorldMap.HexCell.GridInfo] (empty)
-- slot HostStd.[comparison of WorldMap.HexCell.GridInfo] (empty)
-- slot HostStd.[predicate of scene object] (empty)
-- slot HostStd.[comparison of scene object] (empty)
-- slot HostStd.[predicate of material] (empty)
-- slot HostStd.[callback of material] (empty)
-- slot HostStd.[comparison of material] (empty)
-- slot HostStd.[predicate of text] (empty)
-- slot HostStd.[comparison of text] (empty)
-- slot HostStd.[predicate of ray-cast hit] (empty)
-- slot HostStd.[callback of ray-cast hit] (empty)
-- slot HostStd.[comparison of ray-cast hit] (empty)
-- slot HostStd.[predicate of hash table] (empty)
-- slot HostStd.[callback of hash table] (empty)
-- slot HostStd.[comparison of hash table] (empty)

HostStd.Collections = {}
-- slot HostStd.Collections.[hash table] (empty)

HostStd.Collections.Generic = {}
-- slot HostStd.Collections.Generic.[list of battle.report.change] (empty)
-- slot HostStd.Collections.Generic.[map int32 to InterCmdCtrl.BattleChange] (empty)
-- slot HostStd.Collections.Generic.[map int64 to InterCmdCtrl.BattleAllReportData] (empty)
-- slot HostStd.Collections.Generic.[pair of int32 and list of battle.report.change] (empty)
-- slot HostStd.Collections.Generic.[map int32 to list of battle.report.change] (empty)
-- slot HostStd.Collections.Generic.[map int32 to bool] (empty)
-- slot HostStd.Collections.Generic.[map int32 to float32] (empty)
-- slot HostStd.Collections.Generic.[list of int vec2] (empty)
-- slot HostStd.Collections.Generic.[list of int32] (empty)
-- slot HostStd.Collections.Generic.[map text to scene object] (empty)
-- slot HostStd.Collections.Generic.[list of sprite] (empty)
-- slot HostStd.Collections.Generic.[list of recycling-list item] (empty)
-- slot HostStd.Collections.Generic.[list of WorldMap.HexCell.GridInfo] (empty)
-- slot HostStd.Collections.Generic.[list of scene object] (empty)
-- slot HostStd.Collections.Generic.[list of material] (empty)
-- slot HostStd.Collections.Generic.[list of text] (empty)
-- slot HostStd.Collections.Generic.[map int32 to text] (empty)
-- slot HostStd.Collections.Generic.[list of ray-cast hit] (empty)
-- slot HostStd.Collections.Generic.[list of hash table] (empty)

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
---@field hitid [list of int32]
---@field watchid [map int32 to bool]
---@field skill number
---@field IsSing number
---@field rankstypes number
---@field ChangeListDBuffFirst [list of battle.report.change]
---@field ChangeListDBuffFirsts [list of battle.report.change]
---@field ChangeList2 [list of battle.report.change]
---@field ChangeList3 [list of battle.report.change]
---@field ChangeList4 [list of battle.report.change]
---@field ChangeList5 [list of battle.report.change]
---@field ChangeList6 [map int32 to list of battle.report.change]
---@field ChangeList7 [map int32 to list of battle.report.change]
---@field ChangeList7List [list of battle.report.change]
BattleSceneSys.BattleClass = {}

---@return BattleSceneSys.BattleClass
function BattleSceneSys.BattleClass.New() end

-- reopened InterCmdCtrl

---@class InterCmdCtrl.BattleAllReportData : HostLua.Object
---@field Reportid int64
---@field mReportGroundinfo battle.report.groundinfo
---@field mReportSaveList [list of BattleSceneSys.BattleClass]
---@field mReportChangeDic [map int32 to InterCmdCtrl.BattleChange]
---@field mReportOverDate battle.report.over
---@field mReportExtraDate [map int32 to int32]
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
-- slot HostUIGradient.[gradient colour effect] (empty)

WorldMap = {}

---@class WorldMap.NewMapMain : HostEngine.Object
---@field mNewMapMain WorldMap.NewMapMain @static
---@field width number
---@field height number
---@field step number
---@field point HostEngine.GameObject
---@field terrain HostEngine.GameObject
---@field HexSceneSign number
---@field scene WorldMap.HexScene @read-only
---@field mWidgetRender WorldMap.WidgetRender
---@field mLakeRender WorldMap.WidgetRender1
---@field m_cam HostEngine.Object
---@field BlurTexture HostEngine.Object
---@field BlurTextureUI HostEngine.Object
---@field PBRMaterial HostEngine.Object
---@field treenoise number
---@field treenoiseDown number
---@field treenoisescale number
---@field SaveTreeLong number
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

---@param a1 boolean
function WorldMap.NewMapMain:SetPBR(a1) end

---@param a1 string
---@param a2 boolean
function WorldMap.NewMapMain:SetKeyword(a1, a2) end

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

---@class WorldMap.WidgetRender : HostEngine.Object
---@field load_asset_async_Name string
---@field mNewMapMain WorldMap.NewMapMain
---@field MinDepth number
---@field MaxDepth number
---@field cam HostEngine.GameObject
---@field cam_bounds bounds
---@field Cloneobj HostEngine.GameObject
WorldMap.WidgetRender = {}

function WorldMap.WidgetRender:DoStart() end

---@param a1 number
---@param a2 number
function WorldMap.WidgetRender:DoUpdate(a1, a2) end

---@class WorldMap.WidgetRender1 : HostEngine.Object
---@field load_asset_async_Name string
---@field mNewMapMain WorldMap.NewMapMain
---@field cam HostEngine.GameObject
---@field cam_bounds bounds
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

PScrollView = {}

---@param fn function?
---@param self table?
---@return PScrollView.DelegateDate
function PScrollView.DelegateDate(fn, self) end

-- reopened BattleCamera

---@param fn function?
---@param self table?
---@return BattleCamera.Callback
function BattleCamera.Callback(fn, self) end

EventTriggerListener = {}
-- slot EventTriggerListener.PointerEventDelegate (empty)
-- slot EventTriggerListener.BaseEventDelegate (empty)
-- slot EventTriggerListener.AxisEventDelegate (empty)

PointerClickListener = {}
-- slot PointerClickListener.VoidDelegate (empty)

DragItem = {}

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

DragItemClickListener = {}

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
-- slot DragItemClickListener.VoidDelegate (empty)

SliderDrag = {}

---@param fn function?
---@param self table?
---@return SliderDrag.IPointerUpDelegata
function SliderDrag.IPointerUpDelegata(fn, self) end

---@param fn function?
---@param self table?
---@return SliderDrag.IPoniteDownDelegate
function SliderDrag.IPoniteDownDelegate(fn, self) end

DragItemMove = {}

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

ScrollViewItemClickListener = {}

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

KVLScrollRect = {}
-- slot KVLScrollRect.callb (empty)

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

CrashReporter = {}
-- slot CrashReporter.[log message callback] (empty)

-- preload HostEngine.MeshRenderer: opened by require("HostEngine.MeshRenderer") or when a script first receives one

-- preload HostEngine.BoxCollider: opened by require("HostEngine.BoxCollider") or when a script first receives one

-- preload HostEngine.TextMesh: opened by require("HostEngine.TextMesh") or when a script first receives one
-- slot HostEngine.[mesh collider] (empty)
-- slot HostEngine.[sphere collider] (empty)
-- slot HostEngine.[character controller] (empty)
-- slot HostEngine.[capsule collider] (empty)
-- slot HostEngine.[animation player] (empty)
-- slot HostEngine.[animation clip] (empty)
-- slot HostEngine.[animation state] (empty)
-- slot HostEngine.[skinning bone weights] (empty)
-- slot HostEngine.[render texture] (empty)
-- slot HostEngine.[rigid body] (empty)

-- reopened HostEngine

---@class HostEngine.MeshRenderer : HostEngine.Object
HostEngine.MeshRenderer = {}

-- reopened HostEngine

---@class HostEngine.BoxCollider : HostEngine.Object
---@field center vec3
---@field size vec3
---@field isTrigger boolean
HostEngine.BoxCollider = {}

-- reopened HostEngine

---@class HostEngine.TextMesh : HostEngine.Object
---@field text string
---@field fontSize number
---@field characterSize number
---@field color colour
HostEngine.TextMesh = {}
