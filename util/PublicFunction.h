// Shared helpers that create, destroy, find and adjust scene objects and components, set UI
// values, colours and tweens, measure and wrap 3D text and mark profiling sections.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/math/Color.h"
#include "host/math/Vector4.h"
#include "host/object/GameObject.h"
#include "host/object/RectTransform.h"
#include "host/object/ScriptComponent.h"
#include "host/render/Renderer.h"
#include "host/tween/Tween.h"

namespace host {
class Image;
class Graphic;
class CanvasGroup;
}  // namespace host

namespace KVL {

class PublicFunction : public host::ScriptComponent {
  KVL_HOST_TYPE("KVL.PublicFunction")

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

  // Text and profiling.
  static float GetLong(const std::shared_ptr<host::TextMesh>& mesh);
  static void BeginSample(const std::string& str) { (void)str; }
  static void EndSample() {}

 private:
  static std::shared_ptr<host::GameObject> FindByLocalPath(
      const std::shared_ptr<host::GameObject>& go, const std::string& localPath);
};

}  // namespace KVL
