// Wake-up of the hex map root, its per-frame follow of the camera rig, the widget refresh and
// the blurred camera snapshots.
#include "maps/hex/NewMapMain.h"

#include "host/object/Instantiate.h"
#include "host/object/TypeRegistry.h"
#include "host/system/Log.h"
#include "host/ui/Canvas.h"
#include "maps/hex/HexScriptTypes.h"
#include "maps/hex/WidgetRender.h"
#include "script/Module_CallToLua.h"
#include "util/Map2DCamera.h"
#include "util/PublicFunction.h"

namespace WorldMap {

// Wakes the hex map root, keeps the camera background on the rig and takes blurred snapshots.
// Awake publishes the root, builds the scene and finds the emitters that the weather channels
// drive; Update then copies the rig's position each frame. Both snapshot calls take the same path:
// SnapshotCamera supplies a camera copy kept in its own slot, and Snapshot renders that copy once
// into a cached texture. The remaining methods place UI elements over map points, refresh the
// widget renderers and declare the component's fields.
NewMapMain::NewMapMain()
    : idSmoothness01(host::Shader::PropertyToID("_Smoothness_01")),
      idSmoothness02(host::Shader::PropertyToID("_Smoothness_02")),
      idSmoothness03(host::Shader::PropertyToID("_Smoothness_03")),
      idRippleLake(host::Shader::PropertyToID("_RippleLake")),
      idRippleGround(host::Shader::PropertyToID("_RippleGround")) {}

void NewMapMain::Awake() {
  if (m_cam) m_cam->clearFlags = host::CameraClearFlags::SolidColor;
  Module_CallToLua::DoStart();
  // Published before the scene is built, so Live() can already find this root while HexScene is
  // being constructed.
  mNewMapMain = SharedAs<NewMapMain>();
  scene = std::make_shared<HexScene>(GetTransform(), HexSceneSign);
  if (!host::Object::IsNull(terrain)) terrainrenderer = terrain->GetComponent<host::MeshRenderer>();
  host::Transform* rig = m_cam ? m_cam->TransformPtr()->ParentPtr() : nullptr;
  // The order must match m_emitters: InitDataTest drives entries 0 and 1 as rain and entry 2 as
  // snow, by index alone.
  const char* names[] = {"RainEff", "RainEff1", "SnowEff"};
  if (!rig) host::Log::Warning("NewMapMain: no camera rig; rain and snow stay off");
  // Without a rig the loop never runs and the emitters stay null, which the rain and snow channels
  // tolerate by skipping them.
  for (size_t i = 0; rig && i < m_emitters.size(); ++i) {
    auto child = rig->Find(names[i]);
    m_emitters[i] = child ? child->GetGameObject()->GetComponent<host::ParticleSystem>() : nullptr;
    if (!m_emitters[i])
      host::Log::Warning(std::string("NewMapMain: no particle effect \"") + names[i] +
                         "\" under the camera rig");
  }
  InitDataTest();
  if (auto bg = host::GameObject::Find("Camerabg")) Camerabg = bg->GetTransform();
}

// Copies only the position, so the background keeps its own rotation and scale. Camerabg is held
// weakly, so once that object is gone the update does nothing.
void NewMapMain::Update() {
  auto bg = Camerabg.lock();
  host::Transform* rig = m_cam ? m_cam->TransformPtr()->ParentPtr() : nullptr;
  if (host::Object::IsNull(bg) || host::Object::IsNull(rig)) return;
  bg->SetPosition(rig->GetPosition());
}

// The position is read once per call, so uivec follows a moving object only while the caller keeps
// calling. z is passed on but has no effect.
void NewMapMain::DoShowSelfUpdate(const std::shared_ptr<host::Transform>& objvec,
                                  const std::shared_ptr<host::Transform>& uivec, float x, float y,
                                  float z) {
  if (host::Object::IsNull(objvec)) return;
  DoShowSelfUpdatePos(objvec->GetPosition(), uivec, x, y, z);
}

// If the converted point is (300, 200, 5), with x = 10, y = -20 and uivec at depth 90, uivec ends
// at (310, 180, 90).
void NewMapMain::DoShowSelfUpdatePos(host::Vector3 objvec,
                                     const std::shared_ptr<host::Transform>& uivec, float x,
                                     float y, float) {
  if (host::Object::IsNull(uivec)) return;
  const host::Vector3 p = KVL::PublicFunction::GetVector3WithShow(m_cam, objvec);
  uivec->SetPosition(host::Vector3(p.x + x, p.y + y, uivec->GetPosition().z));
}

void NewMapMain::DoWidgetRender(float x, float z) {
  if (mWidgetRender) mWidgetRender->RefreshIfReady(x, z);
  if (mLakeRender) mLakeRender->RefreshIfReady(x, z);
}

}  // namespace WorldMap

namespace WorldMap {

// Each string is the name its member is declared under. It is separate from the C++ identifier, so
// renaming a member does not rename the declared field. Runtime state such as scene, treeobjlist,
// the pools and the channels is not declared.
void NewMapMain::DeclareFields(host::FieldBuilder<NewMapMain>& f) {
  using M = NewMapMain;
  f.Field("point", &M::point)
      .Field("terrain", &M::terrain)
      .Field("m_cam", &M::m_cam)
      .Field("HexSceneSign", &M::HexSceneSign)
      .Field("mWidgetRender", &M::mWidgetRender)
      .Field("mLakeRender", &M::mLakeRender)
      .Field("width", &M::width)
      .Field("height", &M::height)
      .Field("step", &M::step)
      .Field("treeList", &M::treeList)
      .Field("TreeVector3Show2", &M::TreeVector3Show2)
      .Field("TreeVector3Show3", &M::TreeVector3Show3)
      .Field("TreeVector3Show4", &M::TreeVector3Show4)
      .Field("treenoise", &M::treenoise)
      .Field("treenoiseDown", &M::treenoiseDown)
      .Field("treenoisescale", &M::treenoisescale)
      .Field("SaveTreeLong", &M::SaveTreeLong)
      .Field("NumIndex", &M::NumIndex)
      .Field("NumIndexMax", &M::NumIndexMax)
      .Field("TreeType", &M::TreeType)
      .Field("RanIndex", &M::RanIndex)
      .Field("VecIndex", &M::VecIndex)
      .Field("target", &M::target)
      .Field("objList", &M::objList)
      .Field("materialList", &M::materialList)
      .Field("spriteList", &M::spriteList)
      .Field("resList1", &M::resList1)
      .Field("resList2", &M::resList2)
      .Field("resList3", &M::resList3)
      .Field("resList4", &M::resList4)
      .Field("resList5", &M::resList5)
      .Field("NumList", &M::NumList)
      .Field("MiniMapList", &M::MiniMapList)
      .Field("widthheightlist", &M::widthheightlist)
      .Field("m_camBlur", &M::m_camBlur)
      .Field("oldq", &M::oldq)
      .Field("oldr", &M::oldr);
}

// The Blur on scam is checked on every call, before slot is touched, so a failed call leaves an
// existing copy alone. Once slot is filled, a call with a different camera still uses the first
// copy; a destroyed copy is made again.
host::Blur* NewMapMain::SnapshotCamera(std::shared_ptr<host::Camera>& slot,
                                       const std::shared_ptr<host::Camera>& scam,
                                       const char* what) {
  auto source = host::Object::IsNull(scam) ? nullptr : scam->GetComponent<host::Blur>();
  if (!source) {
    host::Log::Warning(std::string("NewMapMain: ") + what + " needs a camera with a Blur effect");
    return nullptr;
  }
  if (host::Object::IsNull(slot)) {
    // The copy is parented to the source camera and its local position zeroed, so it moves with
    // the source without further updates.
    auto copy = host::Instantiate(scam->GetGameObject(), scam->TransformPtr());
    copy->GetTransform()->SetLocalPosition({0, 0, 0});
    slot = copy->GetComponent<host::Camera>();
    // The material is no content field, so the copy would lose it.
    if (auto blur = copy->GetComponent<host::Blur>()) blur->mat = source->mat;
  }
  // The pointer is borrowed from the copy's component. It is null when the copy carries no Blur,
  // and callers must test it before using the slot.
  return slot->GetComponent<host::Blur>().get();
}

// The copy is enabled only for this one manual render and left disabled, so it does not also draw
// every frame. DownSample is forced to 1 for the snapshot and then restored: a setting of 4
// renders at 1 and is 4 again afterwards. Clearing targetTexture detaches the camera from the
// snapshot texture.
void NewMapMain::Snapshot(host::Camera& cam, host::Blur& blur,
                          const std::shared_ptr<host::RenderTexture>& target) {
  cam.SetEnabled(true);
  blur.SetEnabled(true);
  const int32_t down = blur.DownSample;
  blur.DownSample = 1;
  cam.targetTexture = target;
  cam.Render();
  cam.targetTexture = nullptr;
  blur.DownSample = down;
  blur.SetEnabled(false);
  cam.SetEnabled(false);
}

void NewMapMain::SetCamBlur(const std::shared_ptr<host::Camera>& scam) {
  host::Blur* blur = SnapshotCamera(CamBlurCamera, scam, "SetCamBlur");
  if (!blur) return;
  // The copy keeps the field of view it was created with, so a zoom of the source since then has
  // to be carried over before rendering.
  CamBlurCamera->fieldOfView = scam->fieldOfView;
  Snapshot(*CamBlurCamera, *blur, GetBlurTexture());
}

void NewMapMain::SetCamBlurUI(const std::shared_ptr<host::Camera>& scam) {
  host::Blur* blur = SnapshotCamera(CamBlurUICamera, scam, "SetCamBlurUI");
  if (!blur) return;
  // The map's labels draw with the canvas's camera, so the copy sees them only while the canvas
  // points at it.
  const std::shared_ptr<host::Canvas> canvas =
      host::Object::IsNull(Map2DCamera::canvas) ? nullptr : Map2DCamera::canvas;
  if (canvas) canvas->worldCamera = CamBlurUICamera;
  Snapshot(*CamBlurUICamera, *blur, GetBlurTextureUI());
  // Afterwards the canvas points at scam, whichever camera it had before the call. Leaving it on
  // the copy would tie it to a camera that Snapshot has just disabled.
  if (canvas) canvas->worldCamera = scam;
}

void NewMapMain::SetCamBlurEnabled(const std::shared_ptr<host::Camera>& scam, bool bol) {
  auto blur = host::Object::IsNull(scam) ? nullptr : scam->GetComponent<host::Blur>();
  if (!blur) {
    host::Log::Warning("NewMapMain: no Blur effect to switch on the camera");
    return;
  }
  blur->SetEnabled(bol);
}

}  // namespace WorldMap
