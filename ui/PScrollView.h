// A vertical list of rows with a fixed number of items each that keeps only a small pool of
// row objects, moving the one that leaves the window to the row that enters it.
#pragma once

#include <map>
#include <memory>

#include "host/lua/Delegate.h"
#include "host/lua/Reference.h"
#include "host/object/RectTransform.h"
#include "host/object/ScriptComponent.h"
#include "host/ui/Button.h"
#include "host/ui/ScrollRect.h"

class PScrollView : public host::ScriptComponent {
  HOST_CLASS(PScrollView, host::ScriptComponent, "PScrollView")

 public:
  struct DelegateDateTag;
  using DelegateDate =
      host::lua::Delegate<DelegateDateTag, void(std::shared_ptr<host::GameObject>, int)>;

  int cSetAllMax = 0;
  float cSetSpacing = 0;
  int cSetEachPageNum = 1;
  float cSetEachPageSpacing = 0;
  float cSetfirst = 0;
  float outSetTopSpacing = 0;
  int ShowMax = 0;
  int PageMaxNum = 0;
  float NowFirst = 0;
  int start = 0;
  int end = 0;
  bool DoSign = false;
  DelegateDate DelegateInitDate;
  host::ButtonClickedEvent ClickCallback;

  void SetPScrollViewLua(int sMax, float sSpacing, int sEachPageNum, float sEachPageSpacing,
                         float sfirst, const host::lua::Function& sDelegateInitDate);
  void SetPScrollView(int sMax, float sSpacing, int sEachPageNum, float sEachPageSpacing,
                      float sfirst, DelegateDate sDelegateInitDate);
  // Fills the row object with the items of row index.
  void InitItemDataMain(const std::shared_ptr<host::GameObject>& item, int index);

  // The pool object of a slot; null when the pool has none.
  std::shared_ptr<host::RectTransform> PoolObject(int slot) const;

 protected:
  void Start() override;
  void Update() override;

 private:
  bool FindParts();
  void Rebuild();
  void BindRow(const std::shared_ptr<host::RectTransform>& row, int r);
  void BindWindow();
  void ScrollStep();

  std::shared_ptr<host::RectTransform> Content;
  std::shared_ptr<host::RectTransform> Item;
  std::shared_ptr<host::ScrollRect> mScrollRect;
  std::map<int, std::shared_ptr<host::RectTransform>> mMainTransformDic;
  DelegateDate mDelegateInitDateOld;
  // A rebuild asked for through DoSign binds without calling the script's fill function.
  bool m_fillSuppressed = false;
};
