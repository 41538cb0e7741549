// Wake-up of the hex map root, its per-frame follow of the camera rig and the widget refresh.
#include "maps/hex/NewMapMain.h"

#include "host/system/Log.h"
#include "maps/hex/HexScriptTypes.h"
#include "maps/hex/WidgetRender.h"
#include "script/Module_CallToLua.h"
#include "util/PublicFunction.h"

namespace WorldMap {

NewMapMain::NewMapMain()
    : idSmoothness01(host::Shader::PropertyToID("_Smoothness_01")),
      idSmoothness02(host::Shader::PropertyToID("_Smoothness_02")),
      idSmoothness03(host::Shader::PropertyToID("_Smoothness_03")),
      idRippleLake(host::Shader::PropertyToID("_RippleLake")),
      idRippleGround(host::Shader::PropertyToID("_RippleGround")) {}

void NewMapMain::Awake() {
  if (m_cam) m_cam->clearFlags = host::CameraClearFlags::SolidColor;
  Module_CallToLua::DoStart();
  mNewMapMain = SharedAs<NewMapMain>();
  scene = std::make_unique<HexScene>(GetTransform(), HexSceneSign);
  if (!host::Object::IsNull(terrain)) terrainrenderer = terrain->GetComponent<host::MeshRenderer>();
  host::Transform* rig = m_cam ? m_cam->TransformPtr()->ParentPtr() : nullptr;
  const char* names[] = {"RainEff", "RainEff1", "SnowEff"};
  if (!rig) host::Log::Warning("NewMapMain: no camera rig; rain and snow stay off");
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

void NewMapMain::Update() {
  auto bg = Camerabg.lock();
  host::Transform* rig = m_cam ? m_cam->TransformPtr()->ParentPtr() : nullptr;
  if (host::Object::IsNull(bg) || host::Object::IsNull(rig)) return;
  bg->SetPosition(rig->GetPosition());
}

void NewMapMain::DoShowSelfUpdate(const std::shared_ptr<host::Transform>& objvec,
                                  const std::shared_ptr<host::Transform>& uivec, float x, float y,
                                  float z) {
  if (host::Object::IsNull(objvec)) return;
  DoShowSelfUpdatePos(objvec->GetPosition(), uivec, x, y, z);
}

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
