/*
 * Checks operations that advance in steps, either one step for each pump of a queue or straight to
 * the end through Wait. CountingOp overrides Step, which returns true once the work is finished;
 * completion callbacks run after that.
 */
#include "host/scene/AsyncOperation.h"

#include <gtest/gtest.h>

#include "host/system/LogCapture.h"

namespace {

// Finishes after a given number of steps, reporting progress on the way.
class CountingOp : public host::AsyncOperation {
 public:
  explicit CountingOp(int steps) : m_steps(steps) {}
  int stepped = 0;
  std::function<void()> onStep;

 protected:
  bool Step() override {
    ++stepped;
    // The hook runs inside the step, which lets a test queue more work while the queue is being
    // pumped.
    if (onStep) onStep();
    SetProgress(static_cast<float>(stepped) / static_cast<float>(m_steps));
    return stepped >= m_steps;
  }

 private:
  int m_steps;
};

TEST(OperationQueue, StepsOncePerPumpAndNeverInsideTheQueuingCall) {
  host::OperationQueue queue;
  auto op = std::make_shared<CountingOp>(2);
  int done = 0;
  // The callback is added before any step runs, so it must wait for the second pump.
  op->OnCompleted([&](host::AsyncOperation&) { ++done; });
  queue.Enqueue(op);
  EXPECT_EQ(op->stepped, 0);
  queue.Pump();
  EXPECT_FALSE(op->IsDone());
  EXPECT_FLOAT_EQ(op->Progress(), 0.5f);
  queue.Pump();
  EXPECT_TRUE(op->IsDone());
  EXPECT_EQ(done, 1);
  EXPECT_EQ(queue.Pending(), 0u);
  // A callback added after completion runs at once.
  op->OnCompleted([&](host::AsyncOperation&) { ++done; });
  EXPECT_EQ(done, 2);
}

TEST(OperationQueue, OperationQueuedDuringAPumpWaitsForTheNextOne) {
  host::OperationQueue queue;
  auto second = std::make_shared<CountingOp>(1);
  auto first = std::make_shared<CountingOp>(1);
  // Queues second in the middle of the first pump; its step count stays 0 until the next one.
  first->onStep = [&] { queue.Enqueue(second); };
  queue.Enqueue(first);
  queue.Pump();
  EXPECT_TRUE(first->IsDone());
  EXPECT_EQ(second->stepped, 0);
  queue.Pump();
  EXPECT_TRUE(second->IsDone());
}

TEST(AsyncOperation, WaitFinishesNowAndAThrowingCallbackIsContained) {
  host::OperationQueue queue;
  auto op = std::make_shared<CountingOp>(3);
  bool later = false;
  // Added first so that the next callback shows a throw does not stop those after it.
  op->OnCompleted([](host::AsyncOperation&) { throw std::runtime_error("boom"); });
  op->OnCompleted([&](host::AsyncOperation&) { later = true; });
  queue.Enqueue(op);
  host::LogCapture log(true);
  op->Wait();
  EXPECT_TRUE(op->IsDone());
  EXPECT_EQ(op->stepped, 3);
  EXPECT_TRUE(later);
  EXPECT_TRUE(log.Contains(host::LogType::Error, "boom"));
  // Wait finished the operation while it was still queued, so this pump must drop it without a
  // fourth step.
  queue.Pump();
  EXPECT_EQ(op->stepped, 3);
  EXPECT_EQ(queue.Pending(), 0u);
}

}  // namespace
