// Operations that finish on a later frame (bundle opens, asset and scene loads) and their queue.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace host {

class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
 public:
  virtual ~AsyncOperation() = default;

  bool IsDone() const { return m_done; }
  float Progress() const { return m_progress; }
  // Runs when the operation finishes; at once if it already has.
  void OnCompleted(std::function<void(AsyncOperation&)> callback);
  // Blocking wait: does the remaining work now, on the calling (main) thread.
  void Wait();

 protected:
  // One slice of work per frame; true when the operation has finished.
  virtual bool Step() = 0;
  void SetProgress(float p) { m_progress = p; }

 private:
  friend class OperationQueue;
  void Advance();
  void Finish();

  bool m_done = false;
  bool m_inStep = false;
  float m_progress = 0.0f;
  std::vector<std::function<void(AsyncOperation&)>> m_callbacks;
};

// Operations are stepped once per frame, starting with the frame after the one that queued
// them, so no result is ever delivered inside the call that asked for it.
class OperationQueue {
 public:
  static OperationQueue& Main();

  void Enqueue(std::shared_ptr<AsyncOperation> op);
  // Steps every operation queued before this call; finished ones leave the queue.
  void Pump();
  size_t Pending() const { return m_ops.size(); }

 private:
  std::vector<std::shared_ptr<AsyncOperation>> m_ops;
};

}  // namespace host
