// Shared helpers that create, destroy, find and adjust scene objects and components, set UI
// values, colours and tweens, measure and wrap 3D text and mark profiling sections.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/math/Color.h"
#include "host/math/Vector2.h"
#include "host/math/Vector3.h"
#include "host/math/Vector4.h"
#include "host/object/GameObject.h"
#include "host/object/RectTransform.h"
#include "host/object/Routine.h"
#include "host/object/ScriptComponent.h"
#include "host/render/Renderer.h"
#include "host/tween/Tween.h"
#include "util/HexMath.h"

namespace host {
class Camera;
class Image;
class Graphic;
class CanvasGroup;
}  // namespace host

namespace KVL {

class PublicFunction : public host::ScriptComponent {
  HOST_CLASS(PublicFunction, host::ScriptComponent, "KVL.PublicFunction")

 public:
  // Measures the text of one 3D text mesh through its renderer's world bounds.
  class TextSize {
   public:
    explicit TextSize(std::shared_ptr<host::TextMesh> tm);
    float width();
    float GetTextWidth(const std::string& s);
    void FitToWidth(float wantedWidth, int32_t maxLines);
    std::string wrapLine(const std::string& s, float w, int32_t maxLines);

   private:
    float CharWidth(char16_t c);
    // Width of one piece put alone into the mesh, with the renderer unrotated.
    float Measure(const std::u16string& piece);
    std::u16string WrapUtf16(const std::u16string& s, float w, int32_t maxLines);

    std::unordered_map<char16_t, float> dict;
    std::shared_ptr<host::TextMesh> textMesh;
    std::shared_ptr<host::MeshRenderer> renderer;
  };

  // Objects.
  static std::shared_ptr<host::GameObject> Clone(const std::shared_ptr<host::GameObject>& obj);
  static std::shared_ptr<host::GameObject> Clone(const std::shared_ptr<host::Transform>& obj);
  static host::ObjectPtr Clone(const host::ObjectPtr& obj);
  static void DestoryTran(const std::shared_ptr<host::Transform>& tran);
  static void DestoryTargeAllChildren(const std::shared_ptr<host::GameObject>& targe);
  static void HideTargeAllChildren(const std::shared_ptr<host::GameObject>& targe);
  static void SetActive(const std::shared_ptr<host::GameObject>& obj, bool bol);

  // Components.
  template <class T>
  static std::shared_ptr<T> GetComponentByLocalPath(const std::shared_ptr<host::GameObject>& go,
                                                    const std::string& localPath,
                                                    bool needWarming = true) {
    (void)needWarming;
    auto found = FindByLocalPath(go, localPath);
    return found ? found->GetComponent<T>() : nullptr;
  }
  // Own component first, then the search of go and its descendants, which lists it again.
  template <class T>
  static std::vector<std::shared_ptr<T>> GetComponentsAll(
      const std::shared_ptr<host::GameObject>& go, bool includeInactive = false) {
    std::vector<std::shared_ptr<T>> out;
    if (host::Object::IsNull(go)) return out;
    if (auto own = go->GetComponent<T>()) out.push_back(own);
    for (auto& c : go->GetComponentsInChildren<T>(includeInactive)) out.push_back(c);
    return out;
  }

  // Online translation. The service's address is a client setting; empty, every translation
  // reports that no service is set.
  static inline std::string k_Url;
  using TranslateCallback = std::function<void(const std::string& text)>;
  // Unstarted: it runs on the component that starts it and ends, unreported, with it.
  static host::Routine TranslateAsync(std::string sourceLang, std::string targetLand,
                                      std::string text, TranslateCallback cb);
  void Run(std::string sourceLang, std::string targetLand, std::string text, TranslateCallback cb);

  // Switches the navigation-mesh obstacle on obs; an object without one is left alone.
  static void SetNavMeshObstacle(const std::shared_ptr<host::Transform>& obs, bool bol);

  // UI and pointer.
  static bool IsPointerOverGameObject();
  static void SetSizeDelta(const std::shared_ptr<host::RectTransform>& tran, float index,
                           float indey);
  static void SetsizeDelta(const std::shared_ptr<host::RectTransform>& tran, float x, float y);
  static void SetanchoredPosition(const std::shared_ptr<host::RectTransform>& tran, float x,
                                  float y);

  // Transforms.
  using TranPtr = std::shared_ptr<host::Transform>;
  static void SetlocalPosition(const TranPtr& tran, float x, float y, float z);
  static void SetlocalRotation(const TranPtr& tran, float x, float y, float z);
  static void SetlocalScale(const TranPtr& tran, float index);
  static void SetlocalScaleS(const TranPtr& tran, float x, float y, float z);
  static void SetAngyAndScaAndPos(const TranPtr& tran, float Angx, float Sca, float Posx,
                                  float Posy, float Posz);
  static void SetAngAndScaAndPos(const TranPtr& tran, float Angx, float Sca, float Posx, float Posy,
                                 float Posz);
  static void SetAngAndScaAndPos16(const TranPtr& tran, float Angx, float Sca, float Posx,
                                   float Posy, float Posz);
  static void SetPosByPos(const TranPtr& tran, const TranPtr& tran1);
  static void SetPosByPosG(const TranPtr& tran, const std::shared_ptr<host::GameObject>& tran1);
  static void SetlocalScaleCenterPoint(const TranPtr& tran,
                                       const std::shared_ptr<host::RectTransform>& CaseRec);

  // Colours and tweens.
  static void SetColor(const std::shared_ptr<host::Image>& sImage, float r, float g, float b,
                       float a);
  static void SetColorByff(const std::shared_ptr<host::Image>& sImage, uint32_t color, float a);
  static host::Vector4 GetColorToVector4(uint32_t color, float a);
  static void ColorTweenTextBySpriteRenderer(const std::shared_ptr<host::SpriteRenderer>& text,
                                             float r, float g, float b, float a, float time,
                                             int32_t loop);
  // Takes the rich inline-sprite text through its graphic base.
  static void ColorTweenTextByInlineText(const std::shared_ptr<host::Graphic>& text, float r,
                                         float g, float b, float a, float time, int32_t loop);
  static void ColorTweenText(const std::shared_ptr<host::Image>& text, float r, float g, float b,
                             float a, float time, int32_t loop);
  static host::TweenPtr DOScale(const TranPtr& text, float x, float time);
  static host::TweenPtr DOScales(const TranPtr& text, float x, float y, float z, float time);
  static host::TweenPtr DORotateZ(const TranPtr& text, float x, float time);
  static host::TweenPtr DOFade(const std::shared_ptr<host::CanvasGroup>& text, float x, float time);

  // Space: distances, tile coordinates of the 2D maps, labels over world objects, UI size,
  // sorting and camera masks.
  static inline float CamMoveIndex = 0;
  // The battle form of ShowSelfUpdate: each label over the anchor of the target with the same
  // key. labelOf and anchorOf give a map value's transform, or null to skip it, so that this
  // layer needs no battle types.
  template <class LabelMap, class TargetMap, class LabelOf, class AnchorOf>
  static void ShowSelfUpdateBy(const std::shared_ptr<host::Camera>& s_cam, const LabelMap& sUIlist,
                               const TargetMap& sPlayerList, host::Vector3 offset, LabelOf labelOf,
                               AnchorOf anchorOf) {
    if (!LabelCountsMatch(sUIlist.size(), sPlayerList.size())) return;
    for (const auto& [key, target] : sPlayerList) {
      auto it = sUIlist.find(key);
      if (it == sUIlist.end()) continue;
      host::Transform* label = labelOf(it->second);
      host::Transform* anchor = anchorOf(target);
      if (label && anchor) PlaceLabel(s_cam, label, anchor->GetPosition(), offset);
    }
  }
  // Logs the warning of a count mismatch.
  static bool LabelCountsMatch(size_t labels, size_t targets);
  // Moves label over target's screen point, keeping its own z.
  static void PlaceLabel(const std::shared_ptr<host::Camera>& cam, host::Transform* label,
                         host::Vector3 target, host::Vector3 offset);
  static double GetDistance(host::Vector3 p1, host::Vector3 p2);
  static double GetDistance1pposition(const TranPtr& p1, host::Vector3 p2);
  static double GetDistanceByTransform(const TranPtr& p1, const TranPtr& p2);
  // Hex cells of the 3D map: straight-line distance between cell centres.
  static float GetCubeCoordDistance(Hex::Axial p1, Hex::Axial p2);
  static float GetCubeCoordDistances(int32_t q1, int32_t r1, int32_t q2, int32_t r2);
  // From the cell that contains the transform's world position.
  static float GetCubeCoordDistances1(const TranPtr& p1, int32_t q2, int32_t r2);
  static void SetPosByCubeCoord(const TranPtr& tran, Hex::Axial CubeCoord);
  static host::Vector2 CoordinateMapToData(host::Vector3 vec3);
  static host::Vector3 CoordinateDataToMap(host::Vector2 vec2);
  static void SetPosByRaycastHit(float mapWidthH, float mapHeightH, const TranPtr& tran,
                                 host::Vector3 vec1, host::Vector3 vec2, host::Vector3 vec3);
  static void SetanchoredPositionByMap(const std::shared_ptr<host::RectTransform>& tran,
                                       const TranPtr& other);
  static void SetanchoredPositionByMapB(const std::shared_ptr<host::RectTransform>& tran,
                                        const TranPtr& other, float b);
  static void SetSmoothDamp(const TranPtr& tran, host::Vector3 target, float speed);
  static void SetSmoothDamp1(const TranPtr& tran, const TranPtr& tran1, float speed);
  // Where a label must stand for the 2D map camera to show it over the world point; the point
  // itself while no 2D map camera is published.
  static host::Vector3 GetVector3WithShow(const std::shared_ptr<host::Camera>& s_cam,
                                          host::Vector3 tran);
  using ObjPtr = std::shared_ptr<host::GameObject>;
  static void ShowSelfUpdate(const std::shared_ptr<host::Camera>& s_cam,
                             const std::vector<ObjPtr>& sUIlist,
                             const std::vector<ObjPtr>& sPlayerList,
                             host::Vector3 sMajorDoorplateOffsetsSelf);
  static void ShowSelfUpdate(const std::shared_ptr<host::Camera>& s_cam,
                             const std::map<int64_t, ObjPtr>& sUIlist,
                             const std::map<int64_t, ObjPtr>& sPlayerList,
                             host::Vector3 sMajorDoorplateOffsetsSelf);
  static void ShowSelfUpdate(const std::shared_ptr<host::Camera>& s_cam,
                             const std::map<int32_t, ObjPtr>& sUIlist,
                             const std::map<int32_t, host::Vector3>& sPlayerList,
                             host::Vector3 sMajorDoorplateOffsetsSelf);
  static host::Vector2 GetUIRootSize();
  static void SetSortingOrder(const ObjPtr& obj, int32_t order);
  static void UISetSortingOrder(const ObjPtr& ui, int32_t order);
  static void AddCameraCullingMask(const std::shared_ptr<host::Camera>& s_cam, int32_t layer);
  static void RemCameraCullingMask(const std::shared_ptr<host::Camera>& s_cam, int32_t layer);

  // Text and profiling.
  static float GetLong(const std::shared_ptr<host::TextMesh>& mesh);
  static void BeginSample(const std::string& str) { (void)str; }
  static void EndSample() {}

 private:
  static inline host::Vector3 currentVelocit{0, 0, 0};
  static std::shared_ptr<host::GameObject> FindByLocalPath(
      const std::shared_ptr<host::GameObject>& go, const std::string& localPath);
};

}  // namespace KVL
