// Window logic of every script-driven window: forwards each life-cycle step and click to the
// script table "UI" + window name, plays the opening effects and offers small helpers.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/runtime/UIForm.h"
#include "host/math/Color.h"
#include "host/render/Renderer.h"
#include "host/tween/Tween.h"
#include "host/ui/Button.h"
#include "script/LuaFunctionRef.h"

namespace KVL {

class UIFormLuaLogic : public HostQuarnFramework::Runtime::UIFormLogic {
  HOST_CLASS(UIFormLuaLogic, HostQuarnFramework::Runtime::UIFormLogic, "KVL.UIFormLuaLogic")

 public:
  using LuaFunctionRef = HostQuarnFramework::Runtime::LuaFunctionRef;
  using GoPtr = std::shared_ptr<host::GameObject>;

  std::vector<GoPtr> sortorderobj;
  std::vector<std::shared_ptr<host::SortingGroup>> sortinggrouplist;
  std::string moduleName;
  int reft = 0;
  static inline const std::string Str00A0 = "\xC2\xA0";

  void OnInit(std::shared_ptr<RFrame> rf, const UserData& userData) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;
  void OnPause() override;
  void OnResume() override;
  void OnCover() override;
  void OnReveal() override;
  void OnRefocus(const UserData& userData) override;

  // The frame given to OnInit; scripts may replace it.
  std::shared_ptr<RFrame> rframe;

  // Clicks. A hook looks its object's function up at click time, so a removed or cleared
  // function is never called; the hook itself stays on the button.
  void AddClick(const LuaFunctionRef& fn);
  void AddClick(const GoPtr& obj, const LuaFunctionRef& fn);
  void RemoveClick(const GoPtr& obj);
  void ClearClick();
  bool IsHooked(const host::GameObject* obj) const { return m_mButtonDic.count(obj) > 0; }
  size_t RecordedClickCount() const { return m_buttons.size(); }
  void OnClick();
  void OnClickEvent(const GoPtr& obj);

  // Helpers for scripts.
  void SetCanvas(int order);
  static bool GetIsShowTweenerOpenWnd(const std::string& name);
  static bool GetIsShowAlphaOpenWnd(const std::string& name);
  static void SetPosition(const std::shared_ptr<host::Transform>& t, float x, float y);
  static void SetLocalPositionY(const std::shared_ptr<host::Transform>& t, float y);
  static void DestoryObj(const GoPtr& obj);
  static void DestroyImmediate(const GoPtr& obj);
  static void SetLabel(const GoPtr& obj, const std::string& text);
  static void SetLabelGradientColor(const GoPtr& obj, const std::string& top,
                                    const std::string& bottom);
  // Six hexadecimal digits (red, green, blue); empty gives black, anything else black and a
  // warning.
  static host::Color Color16toRGB(const std::string& text);
  static host::TweenPtr DORotate(const GoPtr& obj, float x, float y, float z, float d);
  static host::TweenPtr DOMove(const GoPtr& obj, float x, float y, float z, float d);
  static host::TweenPtr DOScale(const GoPtr& obj, float x, float y, float z, float d);
  static host::TweenPtr SetTweenerDORotate(const GoPtr& obj, float z, float d);
  static host::TweenPtr SetTweenerDOMove(const GoPtr& obj, const GoPtr& target, float d);
  static host::TweenPtr SetTweenerDOMove2(const GoPtr& obj, const GoPtr& target, float d);
  static host::TweenPtr SetTweenerDOScale(const GoPtr& obj, const GoPtr& target, float d);
  static bool GameObjectIsNull(const host::ObjectPtr& x) { return host::Object::IsNull(x); }
  static void Log(const std::string& text);
  static std::string Replace(const std::string& text, const std::string& a, const std::string& b);
  static std::string Replace00A0(const std::string& text);
  static void Alignment(const GoPtr& obj, int value);
  static void HorizontalFit(const GoPtr& obj, int value);
  static void VerticalFit(const GoPtr& obj, int value);
  static int GetTextType(const std::string& text);
  // Lets the content unload what nothing references, then collects fully.
  static void UnloadUnusedAssets();
  std::shared_ptr<host::Transform> GetComponentByLocalPath(const std::string& path1,
                                                           const std::string& path2);

  static void DeclareFields(host::FieldBuilder<UIFormLuaLogic>& f);

 private:
  void Hook(const GoPtr& obj, const std::shared_ptr<host::Button>& button,
            const LuaFunctionRef& fn);
  void Clicked(const std::weak_ptr<host::GameObject>& obj);

  std::map<const host::GameObject*, LuaFunctionRef> m_buttons;
  std::map<const host::GameObject*, std::weak_ptr<host::Button>> m_mButtonDic;
};

// Registers the window logic type (once).
void RegisterUIFormLuaLogic();

}  // namespace KVL
