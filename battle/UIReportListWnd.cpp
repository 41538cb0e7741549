// The pull-up loading tip's states, driven by the list view's drag notices.
#include "battle/UIReportListWnd.h"

#include "host/object/RectTransform.h"
#include "host/object/TypeRegistry.h"
#include "host/system/Log.h"
#include "host/ui/Dropdown.h"
#include "host/ui/InputField.h"
#include "host/ui/RecyclingListView.h"
#include "script/LuaComponent.h"

using Status = UIReportListWnd::LoadingTipStatus;

// Hands out a reference to one function-local static, built on the first call. Assigning through
// the reference replaces the caller for every window at once, which is how calls can be recorded
// instead of reaching scripts.
UIReportListWnd::ScriptCaller& UIReportListWnd::CallScript() {
  static ScriptCaller caller = [](const std::string& module, const std::string& func,
                                  std::optional<int32_t> arg) {
    using HostQuarnFramework::Runtime::LuaComponent;
    // The test is on the optional, not on the number, so an argument of 0 is still passed on.
    // Choose depends on this when the dropdown's value is 0.
    if (arg)
      LuaComponent::CallMethod(module, func, {*arg});
    else
      LuaComponent::CallMethod(module, func);
  };
  return caller;
}

std::shared_ptr<host::GameObject> UIReportListWnd::OnGetItemByIndex(LoopListView& list, int index) {
  if (index < 0) return nullptr;
  // Entries take the indices 0 to maxnum - 1 and the loading tip takes the one after them. With
  // maxnum 20, indices 0 to 19 give "Item" rows and index 20 gives the "Down" row.
  if (index == maxnum) {
    auto tip = list.NewListViewItem("Down");
    // The tip is drawn from the current status each time it is requested, so it does not depend on
    // what the item showed before.
    UpdateLoadingTip(tip);
    return tip;
  }
  auto item = list.NewListViewItem("Item");
  if (item) item->SetName(std::to_string(index));
  return item;
}

// Makes the tip item match mLoadingTipStatus. It changes no status itself, so callers set the
// status first and then call this.
void UIReportListWnd::UpdateLoadingTip(const std::shared_ptr<host::GameObject>& item) {
  if (!item) return;
  auto tip = item->GetComponent<UIReprotListItem>();
  if (!tip) return;
  auto show = [](const std::shared_ptr<host::GameObject>& o, bool on) {
    if (o) o->SetActive(on);
  };
  // Stays 0 for None, which collapses the row as well as hiding its root.
  float height = 0;
  switch (mLoadingTipStatus) {
    case Status::WaitLoad:
      show(tip->mRoot, true);
      show(tip->mArrow, false);
      show(tip->mWaitingIcon, true);
      if (tip->mText) tip->mText->text = "Loading ...";
      height = mLoadingTipItemHeight;
      break;
    case Status::WaitRelease:
      show(tip->mRoot, true);
      if (tip->mText) tip->mText->text = "上滑加载更多";
      show(tip->mArrow, true);
      show(tip->mWaitingIcon, false);
      height = mLoadingTipItemHeight;
      break;
    case Status::None:
      show(tip->mRoot, false);
      break;
    // Loaded ends up here and returns before the resize, so the item keeps the look and height it
    // had.
    default:
      return;
  }
  if (auto rect = std::dynamic_pointer_cast<host::RectTransform>(item->GetTransform()))
    rect->SetSizeWithCurrentAnchors(host::RectTransform::Axis::Vertical, height);
}

// Switches between None and WaitRelease as the drag crosses the threshold, in both directions.
// Nothing is requested here; OnEndDrag does that if the status is still WaitRelease on release.
void UIReportListWnd::OnDraging() {
  if (!IsOnDraging || !mLoopListView || mLoopListView->ShownItemCount() == 0) return;
  // WaitLoad and Loaded are not left by dragging. Only SetLoadingTipStatus moves the window out of
  // them, so a finished load has to be reported through it.
  if (mLoadingTipStatus == Status::WaitLoad || mLoadingTipStatus == Status::Loaded) return;
  auto tip = mLoopListView->GetShownItemByItemIndex(maxnum);
  auto last = mLoopListView->GetShownItemByItemIndex(maxnum - 1);
  if (!tip || !last) return;
  float y = mLoopListView->ItemBottomInViewPort(*last);
  // The sum is how far the last entry's bottom has risen above the viewport's lower edge. With a
  // viewport of 600 and a tip height of 100, y = -500 gives 100 and arms the tip, while y = -501
  // gives 99 and disarms it.
  if (y + mLoopListView->ViewPortSize() >= mLoadingTipItemHeight) {
    // The tip is redrawn only when the status changes, not on every drag notice past the
    // threshold.
    if (mLoadingTipStatus == Status::None) {
      mLoadingTipStatus = Status::WaitRelease;
      UpdateLoadingTip(tip);
    }
  } else if (mLoadingTipStatus == Status::WaitRelease) {
    mLoadingTipStatus = Status::None;
    UpdateLoadingTip(tip);
  }
}

void UIReportListWnd::OnEndDrag() {
  if (!IsOnEndDrag || !mLoopListView || mLoopListView->ShownItemCount() == 0) return;
  if (mLoadingTipStatus == Status::WaitLoad || mLoadingTipStatus == Status::Loaded) return;
  auto tip = mLoopListView->GetShownItemByItemIndex(maxnum);
  if (!tip) return;
  // OnDraging may have resized the tip between 0 and its full height without telling the list, so
  // the list is told here, whatever the status is now. The change to WaitLoad below keeps the same
  // height and needs no second notice.
  mLoopListView->OnItemSizeChanged(maxnum);
  if (mLoadingTipStatus == Status::WaitRelease) {
    // The status changes before the script call, so a script that answers at once through
    // SetLoadingTipStatus is not overwritten. It also stops another drag from sending a second
    // request.
    mLoadingTipStatus = Status::WaitLoad;
    UpdateLoadingTip(tip);
    CallScript()(ModuleName, "TReqReportlistNext", std::nullopt);
  }
}

// Sends the dropdown's current value to the script. Before SetDropdown has found a dropdown this
// does nothing.
void UIReportListWnd::Choose() {
  if (!mDropdown) return;
  CallScript()("UIReportListWnd", "SetAtkOrDef", mDropdown->Value());
}

namespace {

class EngineDropdown : public ListDropdown {
 public:
  explicit EngineDropdown(std::shared_ptr<host::Dropdown> d) : m_dropdown(std::move(d)) {}
  void AddOption(const std::string& text) override { m_dropdown->AddOptions({text}); }
  int Value() override { return m_dropdown->GetValue(); }

 private:
  std::shared_ptr<host::Dropdown> m_dropdown;
};

// Holds the view weakly because the view's item handler owns this adapter; a strong pointer back
// would form a cycle and keep both alive. Once the view is gone the queries return null or 0, and
// a ShownItemCount of 0 makes the drag handlers return early.
class EngineListView : public LoopListView {
 public:
  explicit EngineListView(std::weak_ptr<host::RecyclingListView> v) : m_view(std::move(v)) {}
  std::shared_ptr<host::GameObject> NewListViewItem(const std::string& templateName) override {
    auto v = m_view.lock();
    return v ? v->NewListViewItem(templateName) : nullptr;
  }
  std::shared_ptr<host::GameObject> GetShownItemByItemIndex(int index) override {
    auto v = m_view.lock();
    return v ? v->GetShownItemByItemIndex(index) : nullptr;
  }
  int ShownItemCount() override {
    auto v = m_view.lock();
    return v ? v->ShownItemCount() : 0;
  }
  float ViewPortSize() override {
    auto v = m_view.lock();
    return v ? v->ViewPortSize() : 0;
  }
  float ItemBottomInViewPort(const host::GameObject& item) override {
    auto v = m_view.lock();
    return v ? v->ItemBottomInViewPort(item) : 0;
  }
  void OnItemSizeChanged(int index) override {
    if (auto v = m_view.lock()) v->OnItemSizeChanged(index);
  }

 private:
  std::weak_ptr<host::RecyclingListView> m_view;
};

class EngineInputField : public ListInputField {
 public:
  explicit EngineInputField(std::shared_ptr<host::InputField> f) : m_field(std::move(f)) {}
  void AddValueChangedListener(std::function<void(const std::string&)> listener) override {
    m_field->onValueChanged.AddListener(std::move(listener));
  }

 private:
  std::shared_ptr<host::InputField> m_field;
};

}  // namespace

std::shared_ptr<ListDropdown> UIReportListWnd::AdaptDropdown(
    std::shared_ptr<host::Dropdown> dropdown) {
  if (!dropdown) return nullptr;
  return std::make_shared<EngineDropdown>(std::move(dropdown));
}

std::shared_ptr<ListInputField> UIReportListWnd::AdaptInputField(
    std::shared_ptr<host::InputField> field) {
  if (!field) return nullptr;
  return std::make_shared<EngineInputField>(std::move(field));
}

void UIReprotListItem::DeclareFields(host::FieldBuilder<UIReprotListItem>& f) {
  f.Field("mRoot", &UIReprotListItem::mRoot)
      .Field("mText", &UIReprotListItem::mText)
      .Field("mArrow", &UIReprotListItem::mArrow)
      .Field("mWaitingIcon", &UIReprotListItem::mWaitingIcon);
}

void UIReportListWnd::DeclareFields(host::FieldBuilder<UIReportListWnd>& f) {
  // A property rather than a plain field, so that setting the list also wires its handlers through
  // AttachListView. It exposes the engine's view, while the C++ member of the same name holds the
  // adapter.
  f.Property(
       "mLoopListView", [](const UIReportListWnd& w) { return w.m_listView; },
       [](UIReportListWnd& w, const std::shared_ptr<host::RecyclingListView>& v) {
         w.AttachListView(v);
       })
      .Field("maxnum", &UIReportListWnd::maxnum)
      .Field("ModuleName", &UIReportListWnd::ModuleName)
      .Field("IsOnDraging", &UIReportListWnd::IsOnDraging)
      .Field("IsOnEndDrag", &UIReportListWnd::IsOnEndDrag);
}

void UIReportListWnd::AttachListView(const std::shared_ptr<host::RecyclingListView>& view) {
  m_listView = view;
  if (!view) {
    mLoopListView = nullptr;
    return;
  }
  auto adapter = std::make_shared<EngineListView>(view);
  mLoopListView = adapter;
  // The list may outlive this component; then its notices reach nobody.
  std::weak_ptr<host::Object> weak = weak_from_this();
  // Resolved again at each notice instead of once, since the component can go away between two of
  // them. The raw pointer is meant for use within that one call.
  auto self = [weak] {
    auto p = weak.lock();
    return host::Object::IsNull(p) ? nullptr : static_cast<UIReportListWnd*>(p.get());
  };
  // This capture shares ownership of the adapter, so it stays valid for the handler even after
  // mLoopListView is pointed at another list.
  view->onGetItemByIndex = [self, adapter](host::RecyclingListView&,
                                           int index) -> std::shared_ptr<host::GameObject> {
    auto* wnd = self();
    return wnd ? wnd->OnGetItemByIndex(*adapter, index) : nullptr;
  };
  view->onDragging = [self] {
    if (auto* wnd = self()) wnd->OnDraging();
  };
  view->onEndDrag = [self] {
    if (auto* wnd = self()) wnd->OnEndDrag();
  };
}

std::function<std::shared_ptr<ListDropdown>(const host::GameObject&)>
    UIReportListWnd::FindDropdown =
        [](const host::GameObject& go) { return AdaptDropdown(go.GetComponent<host::Dropdown>()); };

void UIReportListWnd::SetDropdown(const std::shared_ptr<host::GameObject>& target,
                                  const std::string& text) {
  // A failed lookup also clears the earlier dropdown, so Choose then sends nothing instead of
  // reading the old one.
  mDropdown = target && FindDropdown ? FindDropdown(*target) : nullptr;
  if (!mDropdown) {
    host::Log::Error("obj have not Dropdown   name = " +
                     (target ? target->GetName() : std::string()));
    return;
  }
  // Adds to the options already there, so repeated calls on one object build up its list.
  mDropdown->AddOption(text);
}

// The listener drops the typed text and only signals the change. It captures nothing, so it does
// not depend on this window's lifetime, and it calls a fixed module rather than ModuleName.
void UIReportListWnd::InitInputFieldData(ListInputField& field) {
  field.AddValueChangedListener([](const std::string&) {
    CallScript()("UILeagueListWnd", "UpdateInputField", std::nullopt);
  });
}
