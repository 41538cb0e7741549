// A list window whose script loads entries page by page: the pull-up loading tip and the filter
// hooks.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "host/math/Vector2.h"
#include "host/object/GameObject.h"
#include "host/object/ScriptComponent.h"
#include "host/ui/Text.h"

namespace host {
class Dropdown;
class InputField;
class RecyclingListView;
}  // namespace host

// The recycling list view the component serves, as far as it uses it: items made from named
// templates, the items shown by index, the viewport and the notice that an item changed size.
class LoopListView {
 public:
  virtual ~LoopListView() = default;
  virtual std::shared_ptr<host::GameObject> NewListViewItem(const std::string& templateName) = 0;
  virtual std::shared_ptr<host::GameObject> GetShownItemByItemIndex(int index) = 0;
  virtual int ShownItemCount() = 0;
  // Viewport size along the scroll axis.
  virtual float ViewPortSize() = 0;
  // Vertical position of the item's bottom-left corner in the viewport.
  virtual float ItemBottomInViewPort(const host::GameObject& item) = 0;
  virtual void OnItemSizeChanged(int index) = 0;
};

// The option list and the text field of a filter bar, as far as this component uses them.
class ListDropdown {
 public:
  virtual ~ListDropdown() = default;
  virtual void AddOption(const std::string& text) = 0;
  virtual int Value() = 0;
};
class ListInputField {
 public:
  virtual ~ListInputField() = default;
  virtual void AddValueChangedListener(std::function<void(const std::string&)> listener) = 0;
};

// The parts of the loading tip item.
class UIReprotListItem : public host::ScriptComponent {
  HOST_CLASS(UIReprotListItem, host::ScriptComponent, "UIReprotListItem")

 public:
  std::shared_ptr<host::GameObject> mRoot;
  std::shared_ptr<host::Text> mText;
  std::shared_ptr<host::GameObject> mArrow;
  std::shared_ptr<host::GameObject> mWaitingIcon;

  static void DeclareFields(host::FieldBuilder<UIReprotListItem>& f);
};

class UIReportListWnd : public host::ScriptComponent {
  HOST_CLASS(UIReportListWnd, host::ScriptComponent, "UIReportListWnd")

 public:
  enum class LoadingTipStatus : int32_t { None = 0, WaitRelease = 1, WaitLoad = 2, Loaded = 3 };

  std::shared_ptr<LoopListView> mLoopListView;
  int32_t maxnum = 0;
  std::string ModuleName;
  bool IsOnDraging = true;
  bool IsOnEndDrag = true;

  // How a scene object's dropdown is found: the engine's dropdown on that object by default.
  static std::function<std::shared_ptr<ListDropdown>(const host::GameObject&)> FindDropdown;
  // The engine's dropdown and input field as the component uses them; null for null.
  static std::shared_ptr<ListDropdown> AdaptDropdown(std::shared_ptr<host::Dropdown> dropdown);
  static std::shared_ptr<ListInputField> AdaptInputField(std::shared_ptr<host::InputField> field);
  // Serves the engine's recycling list: it becomes mLoopListView, with this component as its
  // item provider and drag listener. Null detaches nothing and leaves no list.
  void AttachListView(const std::shared_ptr<host::RecyclingListView>& view);
  const std::shared_ptr<host::RecyclingListView>& AttachedListView() const { return m_listView; }
  // The calls into scripts; CallMethod of the script host unless a test records them.
  using ScriptCaller =
      std::function<void(const std::string&, const std::string&, std::optional<int32_t>)>;
  static ScriptCaller& CallScript();

  // List view handlers, attached by the window's content.
  std::shared_ptr<host::GameObject> OnGetItemByIndex(LoopListView& list, int index);
  void OnBeginDrag() {}
  void OnDraging();
  void OnEndDrag();

  void SetLoadingTipStatus(LoadingTipStatus type) { mLoadingTipStatus = type; }
  LoadingTipStatus GetLoadingTipStatus() const { return mLoadingTipStatus; }
  void UpdateLoadingTip(const std::shared_ptr<host::GameObject>& item);
  void InitData(int64_t) {}
  void Choose();
  void SetDropdown(const std::shared_ptr<host::GameObject>& target, const std::string& text);
  void InitInputFieldData(ListInputField& field);

  static void DeclareFields(host::FieldBuilder<UIReportListWnd>& f);

 private:
  std::shared_ptr<host::RecyclingListView> m_listView;
  LoadingTipStatus mLoadingTipStatus = LoadingTipStatus::None;
  float mLoadingTipItemHeight = 100.0f;
  std::shared_ptr<ListDropdown> mDropdown;
};
