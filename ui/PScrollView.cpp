// Pooled rows of the recycled list.
#include "ui/PScrollView.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "host/lua/Bridge.h"
#include "host/object/GameObject.h"
#include "host/system/Log.h"
#include "ui/WidgetCallback.h"
#include "util/PublicFunction.h"

namespace {

// Reads back the row number that BindRow stored as the object's name. The whole name must be a
// number: "12" gives 12, while "12a" or an empty name gives 0.
int RowOfName(const std::string& name) {
  int v = 0;
  auto [p, ec] = std::from_chars(name.data(), name.data() + name.size(), v);
  if (ec != std::errc() || p != name.data() + name.size()) return 0;
  return v;
}

// Rounds down, so -0.5 becomes -1, and clamps first because casting an out-of-range float to int
// is undefined. NaN gives 0.
int FloorInt(float v) {
  if (std::isnan(v)) return 0;
  double f = std::floor(static_cast<double>(v));
  if (f >= 2147483647.0) return 2147483647;
  if (f <= -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(f);
}

}  // namespace

// The order matters: Item is looked up beneath Content, so Content must be found first. The scroll
// view is expected on the parent object.
bool PScrollView::FindParts() {
  auto self = GetGameObject();
  Content = KVL::PublicFunction::GetComponentByLocalPath<host::RectTransform>(self, "Content");
  if (!Content) {
    host::Log::Error("Content == null");
    return false;
  }
  Item = KVL::PublicFunction::GetComponentByLocalPath<host::RectTransform>(Content->GetGameObject(),
                                                                           "Item");
  if (!Item) {
    host::Log::Error("Item == null");
    return false;
  }
  auto parent = self ? self->ParentObject() : nullptr;
  mScrollRect = parent ? parent->GetComponent<host::ScrollRect>() : nullptr;
  if (!mScrollRect) {
    host::Log::Error("mScrollRect == null");
    return false;
  }
  return true;
}

void PScrollView::SetPScrollViewLua(int sMax, float sSpacing, int sEachPageNum,
                                    float sEachPageSpacing, float sfirst,
                                    const host::lua::Function& sDelegateInitDate) {
  if (!FindParts()) return;
  host::Log::Info(
      fmt::format("function: {}", sDelegateInitDate.IsNull()
                                      ? std::string("nil")
                                      : fmt::format("{}", sDelegateInitDate.Identity())));
  DelegateDate fill;
  if (!sDelegateInitDate.IsNull())
    fill = DelegateDate(host::lua::MakeBridge<DelegateDate::Signature>(sDelegateInitDate,
                                                                       host::lua::Table(), false));
  SetPScrollView(sMax, sSpacing, sEachPageNum, sEachPageSpacing, sfirst, std::move(fill));
}

void PScrollView::SetPScrollView(int sMax, float sSpacing, int sEachPageNum, float sEachPageSpacing,
                                 float sfirst, DelegateDate sDelegateInitDate) {
  if (!Content || !Item) {
    if (!FindParts()) return;
  }
  cSetSpacing = sSpacing;
  cSetEachPageSpacing = sEachPageSpacing;
  cSetfirst = sfirst;
  // At least 1, because the row count below divides by it.
  cSetEachPageNum = sEachPageNum < 1 ? 1 : sEachPageNum;
  std::weak_ptr<PScrollView> weak = SharedAs<PScrollView>();
  // Rows are bound through this wrapper, which lays out the row's items and then calls the
  // caller's fill for each. The weak pointer avoids a cycle, since the component owns the
  // delegate.
  DelegateInitDate =
      DelegateDate::FromCallable([weak](const std::shared_ptr<host::GameObject>& o, int i) {
        if (auto self = weak.lock()) self->InitItemDataMain(o, i);
      });
  mDelegateInitDateOld = std::move(sDelegateInitDate);
  cSetAllMax = sMax;
  // Rounds up to whole rows: 10 items at 3 per row give (10 + 2) / 3 = 4. The 64-bit sum keeps a
  // very large sMax from overflowing.
  ShowMax =
      sMax <= 0
          ? 0
          : static_cast<int>((static_cast<int64_t>(sMax) + cSetEachPageNum - 1) / cSetEachPageNum);
  Rebuild();
}

void PScrollView::Rebuild() {
  if (mScrollRect && !host::Object::IsNull(mScrollRect)) mScrollRect->StopMovement();
  int P = ShowMax;
  if (ShowMax >= 1) {
    auto self = GetGameObject();
    auto parent = self ? self->ParentObject() : nullptr;
    auto parentRect =
        parent ? std::dynamic_pointer_cast<host::RectTransform>(parent->GetTransform()) : nullptr;
    float H = parentRect ? parentRect->GetRect().height : 0;
    float s = std::trunc(cSetSpacing);
    for (int k = 1; k <= ShowMax; ++k) {
      // Finds how many rows cover the viewport, plus one to spare while scrolling. A height of 500
      // with spacing 100 stops at k = 5 and gives 6. If all the rows together are shorter than the
      // viewport, P stays at ShowMax. P can reach ShowMax + 1; that extra row has no items, and
      // InitItemDataMain hides its children.
      if (H <= static_cast<float>(k) * s) {
        P = k + 1;
        break;
      }
    }
  }
  PageMaxNum = P;
  // Limits the starting row: 20 rows with a pool of 6 give 15.84, so a requested 30 becomes 15.84.
  float cap = static_cast<float>(ShowMax - P) + 1.84f;
  if (cSetfirst >= cap) cSetfirst = cap;
  Content->SetAnchoredPosition({0, cSetfirst * cSetSpacing});
  Content->SetSizeDelta({0, static_cast<float>(ShowMax) * cSetSpacing + outSetTopSpacing});
  int C = static_cast<int>(mMainTransformDic.size());
  if (C < P) {
    for (int slot = C; slot < P; ++slot) {
      auto go = KVL::PublicFunction::Clone(std::static_pointer_cast<host::Transform>(Item));
      if (!go) continue;
      go->GetTransform()->SetLocalScale(host::Vector3::One());
      // Item is hidden at the end of each rebuild, so a clone made later may start inactive.
      go->SetActive(true);
      mMainTransformDic[slot] = std::dynamic_pointer_cast<host::RectTransform>(go->GetTransform());
    }
  } else {
    // Trims from the highest slot down so the remaining slots stay 0 to P - 1. With no rows P is 0
    // and the whole pool goes.
    for (int slot = C - 1; slot >= P; --slot) {
      auto it = mMainTransformDic.find(slot);
      if (it == mMainTransformDic.end()) continue;
      if (it->second) host::Object::Destroy(it->second->GetGameObject());
      mMainTransformDic.erase(it);
    }
  }
  // Starts from the top window, lets ScrollStep jump to the current scroll position, and then
  // binds the whole window at once.
  start = 0;
  end = P;
  ScrollStep();
  BindWindow();
  Item->GetGameObject()->SetActive(false);
}

void PScrollView::BindRow(const std::shared_ptr<host::RectTransform>& row, int r) {
  if (!row || host::Object::IsNull(row)) return;
  row->SetName(std::to_string(r));
  // Rows are placed around the middle of the content. With 4 rows, spacing 100 and no top spacing,
  // row 0 sits at 150, row 1 at 50 and row 3 at -150.
  float y = (static_cast<float>(ShowMax) * cSetSpacing - cSetSpacing) * 0.5f -
            cSetSpacing * static_cast<float>(r) - outSetTopSpacing * 0.5f;
  row->SetAnchoredPosition({0, y});
  if (DelegateInitDate)
    ui::Report(*this, "PScrollView.DelegateInitDate", DelegateInitDate, row->GetGameObject(), r);
}

void PScrollView::BindWindow() {
  if (PageMaxNum <= 0) return;
  for (int r = start; r < end; ++r) {
    // A row's slot is its number modulo the pool size, so P consecutive rows never share a slot.
    // Adding P before the second modulo keeps a negative row in range: -1 with P = 6 gives slot 5.
    auto it = mMainTransformDic.find(((r % PageMaxNum) + PageMaxNum) % PageMaxNum);
    if (it != mMainTransformDic.end()) BindRow(it->second, r);
  }
}

void PScrollView::InitItemDataMain(const std::shared_ptr<host::GameObject>& item, int index) {
  if (host::Object::IsNull(item)) return;
  auto rowT = item->GetTransform();
  int n = cSetEachPageNum;
  std::vector<std::shared_ptr<host::Transform>> children;
  children.reserve(static_cast<size_t>(rowT->ChildCount()));
  for (int i = 0; i < rowT->ChildCount(); ++i) children.push_back(rowT->GetChild(i));
  if (children.empty()) {
    host::Log::Error(fmt::format("PScrollView: row {} has no item to copy", item->GetName()));
    return;
  }
  // Reused rows may hold the wrong number of items, so they are topped up with copies of the first
  // child or cut back to n.
  while (static_cast<int>(children.size()) < n) {
    auto go = KVL::PublicFunction::Clone(children.front());
    if (!go) break;
    go->GetTransform()->SetParent(rowT, true);
    go->GetTransform()->SetLocalScale(host::Vector3::One());
    children.push_back(go->GetTransform());
  }
  while (static_cast<int>(children.size()) > n) {
    // Removed at once, so a second bind in the same frame does not count these children again.
    host::Object::DestroyImmediate(children.back()->GetGameObject());
    children.pop_back();
  }
  // Offsets are measured from the first child, which itself moves by 0, so repeated binds do not
  // make the row drift.
  auto first = std::dynamic_pointer_cast<host::RectTransform>(children.front());
  host::Vector2 origin = first ? first->GetAnchoredPosition() : host::Vector2{};
  for (size_t i = 0; i < children.size(); ++i) {
    auto child = children[i];
    if (auto rt = std::dynamic_pointer_cast<host::RectTransform>(child))
      rt->SetAnchoredPosition({origin.x + static_cast<float>(i) * cSetEachPageSpacing, origin.y});
    // Items are numbered across rows: with 3 per row, row 2 holds 6, 7 and 8. If there are 8 items
    // in all, 6 and 7 are shown and 8 is hidden.
    int d = n * index + static_cast<int>(i);
    auto go = child->GetGameObject();
    if (d < cSetAllMax) {
      go->SetName(std::to_string(d));
      go->SetActive(true);
      if (mDelegateInitDateOld && !m_fillSuppressed)
        ui::Report(*this, "PScrollView fill", mDelegateInitDateOld, go, d);
      else
        host::Log::Info("mDelegateInitDateOld == null");
    } else {
      go->SetActive(false);
    }
  }
}

void PScrollView::ScrollStep() {
  float h = cSetSpacing;
  int P = PageMaxNum;
  if (!Content || P <= 0 || h == 0) return;
  float y = Content->GetAnchoredPosition().y - outSetTopSpacing;
  // Moving forward reuses the slot of the row that just left the top. With spacing 100, P = 6 and
  // start 0, y = 130 gives q = 0, so slot 0 becomes row 6 and the window becomes 1 to 7, end
  // excluded. A longer jump still rebinds one slot here; the name check in Update catches the
  // rest.
  if (y > static_cast<float>(start + 1) * h) {
    if (end >= ShowMax) return;
    int q = FloorInt(y / h) - 1;
    auto it = mMainTransformDic.find(((q % P) + P) % P);
    if (it != mMainTransformDic.end()) BindRow(it->second, q + P);
    start = q + 1;
    end = q + P + 1;
    return;
  }
  // Moving back puts the new top row into its slot: from start 1, y = 80 gives q = 0 and slot 0
  // becomes row 0 again.
  if (y < static_cast<float>(start) * h) {
    if (start <= 0) return;
    int q = FloorInt(y / h);
    start = q;
    end = q + P;
    auto it = mMainTransformDic.find(((q % P) + P) % P);
    if (it != mMainTransformDic.end()) BindRow(it->second, q);
  }
}

void PScrollView::Start() {
  // A set-up call may have run before Start, in which case Content is already found.
  if (!Content)
    Content = KVL::PublicFunction::GetComponentByLocalPath<host::RectTransform>(GetGameObject(),
                                                                                "Content");
}

void PScrollView::Update() {
  if (!Content || host::Object::IsNull(Content)) return;
  NowFirst = cSetSpacing != 0 ? Content->GetAnchoredPosition().y / cSetSpacing : 0;
  if (DoSign) {
    // Cleared first so that the request leads to one rebuild and not one per frame.
    DoSign = false;
    // The rebuild binds without the script's fill, which stays for the rows bound later.
    DelegateDate keep = mDelegateInitDateOld;
    m_fillSuppressed = true;
    SetPScrollViewLua(cSetAllMax, cSetSpacing, cSetEachPageNum, cSetEachPageSpacing, cSetfirst,
                      host::lua::Function());
    m_fillSuppressed = false;
    // The rebuild was given an empty function, which emptied mDelegateInitDateOld; without this,
    // rows bound later would stay unfilled.
    mDelegateInitDateOld = keep;
    return;
  }
  int P = PageMaxNum;
  if (start < 1) {
    start = 0;
    end = P;
  }
  // Pulls the window back inside the list: with 20 rows and P = 6, an end of 21 gives start 15 and
  // end 20.
  if (end >= ShowMax) {
    start = end - P;
    end = ShowMax;
  }
  if (P == 0 || cSetSpacing == 0) return;
  ScrollStep();
  for (const auto& [slot, row] : mMainTransformDic) {
    (void)slot;
    if (!row || host::Object::IsNull(row)) continue;
    int r = RowOfName(row->GetName());
    // A name equal to end is accepted. When the pool is one larger than the list, the spare row
    // bears that number, and a stricter test would rebind the window on each frame.
    if (r < start || r > end) {
      // One stale row is enough to stop looking, because BindWindow rebinds the whole window.
      BindWindow();
      break;
    }
  }
}

std::shared_ptr<host::RectTransform> PScrollView::PoolObject(int slot) const {
  auto it = mMainTransformDic.find(slot);
  return it == mMainTransformDic.end() ? nullptr : it->second;
}
