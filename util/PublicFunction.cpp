// Object, component, transform and UI helpers.
#include "util/PublicFunction.h"

#include "host/object/Instantiate.h"
#include "host/system/Log.h"
#include "host/ui/EventSystem.h"

namespace KVL {

using host::GameObject;
using host::Object;

std::shared_ptr<GameObject> PublicFunction::Clone(const std::shared_ptr<GameObject>& obj) {
  if (Object::IsNull(obj)) return nullptr;
  auto* t = obj->TransformPtr();
  auto copy = host::Instantiate(obj, t->GetPosition(), t->GetRotation(), t->ParentPtr());
  if (!copy) return nullptr;
  copy->GetTransform()->SetLocalScale(t->GetLocalScale());
  copy->SetName(obj->GetName());
  return copy;
}

std::shared_ptr<GameObject> PublicFunction::Clone(const std::shared_ptr<host::Transform>& obj) {
  if (Object::IsNull(obj)) return nullptr;
  return Clone(obj->GetGameObject());
}

host::ObjectPtr PublicFunction::Clone(const host::ObjectPtr& obj) {
  if (Object::IsNull(obj)) return nullptr;
  if (auto go = std::dynamic_pointer_cast<GameObject>(obj)) return host::Instantiate(go);
  if (auto c = std::dynamic_pointer_cast<host::Component>(obj))
    return host::InstantiateComponent(c, nullptr, false);
  host::Log::Warning("Clone: only scene objects and components can be copied.");
  return nullptr;
}

void PublicFunction::DestoryTran(const std::shared_ptr<host::Transform>& tran) {
  if (Object::IsNull(tran)) return;
  Object::Destroy(tran->GetGameObject());
}

void PublicFunction::DestoryTargeAllChildren(const std::shared_ptr<GameObject>& targe) {
  if (Object::IsNull(targe)) return;
  auto* tran = targe->TransformPtr();
  if (!tran) {
    host::Log::Warning("DestoryTargeChildren / tran is Null !");
    return;
  }
  for (int i = tran->ChildCount() - 1; i >= 0; --i)
    if (auto child = tran->GetChild(i)) Object::DestroyImmediate(child->GetGameObject());
}

void PublicFunction::HideTargeAllChildren(const std::shared_ptr<GameObject>& targe) {
  if (Object::IsNull(targe)) return;
  auto* tran = targe->TransformPtr();
  if (!tran) {
    host::Log::Warning("HideTargeAllChildren / tran is Null !");
    return;
  }
  for (int i = tran->ChildCount() - 1; i >= 0; --i)
    if (auto child = tran->ChildPtr(i)) child->GameObjectPtr()->SetActive(false);
}

void PublicFunction::SetActive(const std::shared_ptr<GameObject>& obj, bool bol) {
  if (!Object::IsNull(obj) && obj->ActiveSelf() != bol) obj->SetActive(bol);
}

std::shared_ptr<GameObject> PublicFunction::FindByLocalPath(const std::shared_ptr<GameObject>& go,
                                                            const std::string& localPath) {
  if (Object::IsNull(go)) return GameObject::Find(localPath);
  if (go->TransformPtr()->ChildCount() == 0) return nullptr;
  auto t = go->TransformPtr()->Find(localPath);
  return t ? t->GetGameObject() : nullptr;
}

bool PublicFunction::IsPointerOverGameObject() {
  auto es = host::EventSystem::Current();
  if (!es) return false;
  return es->IsPointerOverGameObject();
}

void PublicFunction::SetSizeDelta(const std::shared_ptr<host::RectTransform>& tran, float index,
                                  float indey) {
  if (!Object::IsNull(tran)) tran->SetSizeDelta({index, indey});
}

void PublicFunction::SetsizeDelta(const std::shared_ptr<host::RectTransform>& tran, float x,
                                  float y) {
  if (!Object::IsNull(tran)) tran->SetSizeDelta({x, y});
}

void PublicFunction::SetanchoredPosition(const std::shared_ptr<host::RectTransform>& tran, float x,
                                         float y) {
  if (!Object::IsNull(tran)) tran->SetAnchoredPosition({x, y});
}

void PublicFunction::SetlocalPosition(const TranPtr& tran, float x, float y, float z) {
  if (!Object::IsNull(tran)) tran->SetLocalPosition({x, y, z});
}

void PublicFunction::SetlocalRotation(const TranPtr& tran, float x, float y, float z) {
  if (!Object::IsNull(tran)) tran->SetLocalRotation(host::Quaternion::Euler(x, y, z));
}

void PublicFunction::SetlocalScale(const TranPtr& tran, float index) {
  if (!Object::IsNull(tran)) tran->SetLocalScale({index, index, index});
}

void PublicFunction::SetlocalScaleS(const TranPtr& tran, float x, float y, float z) {
  if (!Object::IsNull(tran)) tran->SetLocalScale({x, y, z});
}

void PublicFunction::SetAngyAndScaAndPos(const TranPtr& tran, float Angx, float Sca, float Posx,
                                         float Posy, float Posz) {
  if (Object::IsNull(tran)) return;
  tran->SetLocalEulerAngles({0, Angx, 0});
  tran->SetLocalScale({Sca, Sca, Sca});
  tran->SetLocalPosition({Posx, Posy, Posz});
}

void PublicFunction::SetAngAndScaAndPos(const TranPtr& tran, float Angx, float Sca, float Posx,
                                        float Posy, float Posz) {
  if (Object::IsNull(tran)) return;
  tran->SetLocalEulerAngles({Angx, 0, 0});
  tran->SetLocalScale({Sca, Sca, Sca});
  tran->SetLocalPosition({Posx, Posy, Posz});
}

void PublicFunction::SetAngAndScaAndPos16(const TranPtr& tran, float Angx, float Sca, float Posx,
                                          float Posy, float Posz) {
  if (Object::IsNull(tran)) return;
  tran->SetLocalEulerAngles({Angx, 0, 0});
  tran->SetLocalScale({Sca, Sca * 1.6f, Sca});
  tran->SetLocalPosition({Posx, Posy, Posz});
}

void PublicFunction::SetPosByPos(const TranPtr& tran, const TranPtr& tran1) {
  if (!Object::IsNull(tran) && !Object::IsNull(tran1)) tran->SetPosition(tran1->GetPosition());
}

void PublicFunction::SetPosByPosG(const TranPtr& tran, const std::shared_ptr<GameObject>& tran1) {
  if (!Object::IsNull(tran) && !Object::IsNull(tran1))
    tran->SetPosition(tran1->TransformPtr()->GetPosition());
}

void PublicFunction::SetlocalScaleCenterPoint(const TranPtr& tran,
                                              const std::shared_ptr<host::RectTransform>& CaseRec) {
  if (Object::IsNull(tran) || Object::IsNull(CaseRec)) return;
  float y = CaseRec->GetAnchoredPosition().y;
  float s = (y + 200.0f) * -0.001f + 1.0f;
  tran->SetLocalScale({s, s, s});
}

}  // namespace KVL
