/*
 * Moves an object by an offset after an optional delay, and checks two ways to replay the move.
 * Showing the object again starts from the recorded position, while doSign adds the offset to the
 * current one.
 */
#include "ui/pTweenerDOMove.h"

#include "Widget_fixture.h"

namespace {

class PTweenerDOMoveTest : public widgettest::WidgetTest {
 protected:
  std::shared_ptr<pTweenerDOMove> Make(float delay) {
    go = Element("m", {10, 10}, {0, 0}, nullptr, false);
    go->SetActive(false);
    auto m = go->AddComponent<pTweenerDOMove>();
    m->MoveAdd = {0, 50, 0};
    m->MoveTime = 0.5f;
    m->delayed = delay;
    go->SetActive(true);
    return m;
  }
  float Y() const { return go->GetTransform()->GetLocalPosition().y; }
  std::shared_ptr<host::GameObject> go;
};

TEST_F(PTweenerDOMoveTest, ShowingAgainReplaysFromTheRecordedPosition) {
  auto m = Make(0);
  Advance(1.0);
  EXPECT_NEAR(Y(), 50, 1e-3);
  EXPECT_FALSE(m->IsFirst());
  go->SetActive(false);
  go->SetActive(true);
  // Back to 0 at once, so the second run ends at 50 and not at 100.
  EXPECT_EQ(Y(), 0);
  Advance(1.0);
  EXPECT_NEAR(Y(), 50, 1e-3);
}

TEST_F(PTweenerDOMoveTest, ReplayRequestDuringADelayMovesOnceNotOncePerFrame) {
  auto m = Make(0.3f);
  m->doSign = true;
  Advance(2.0);
  EXPECT_NEAR(Y(), 50, 1e-3);
  EXPECT_FALSE(m->doSign);
  m->doSign = true;
  Advance(2.0);
  // 50 + 50: this replay starts from where the first move ended.
  EXPECT_NEAR(Y(), 100, 1e-3);
}

}  // namespace
