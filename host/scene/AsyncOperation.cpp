// Frame-stepped operations and their queue.
#include "host/scene/AsyncOperation.h"

#include <algorithm>
#include <exception>
#include <string>

#include "host/scene/SceneLog.h"

namespace host {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
  if (!callback) return;
  if (m_done)
    callback(*this);
  else
    m_callbacks.push_back(std::move(callback));
}

void AsyncOperation::Advance() {
  if (m_done || m_inStep) return;
  m_inStep = true;
  bool finished = Step();
  m_inStep = false;
  if (finished) Finish();
}

void AsyncOperation::Wait() {
  // A wait from inside this operation's own step or callbacks would recurse; it returns instead.
  while (!m_done && !m_inStep) Advance();
}

void AsyncOperation::Finish() {
  m_done = true;
  m_progress = 1.0f;
  auto callbacks = std::move(m_callbacks);
  m_callbacks.clear();
  auto keep = weak_from_this().lock();
  for (auto& cb : callbacks) {
    try {
      cb(*this);
    } catch (const std::exception& e) {
      SceneLogError(std::string("operation completion callback failed: ") + e.what());
    }
  }
}

OperationQueue& OperationQueue::Main() {
  static OperationQueue queue;
  return queue;
}

void OperationQueue::Enqueue(std::shared_ptr<AsyncOperation> op) {
  if (op && !op->IsDone()) m_ops.push_back(std::move(op));
}

void OperationQueue::Pump() {
  auto batch = std::move(m_ops);
  m_ops.clear();
  for (auto& op : batch) op->Advance();
  // Operations queued during the pump run next frame, after the unfinished older ones.
  std::vector<std::shared_ptr<AsyncOperation>> keep;
  for (auto& op : batch)
    if (!op->IsDone()) keep.push_back(std::move(op));
  for (auto& op : m_ops)
    if (!op->IsDone()) keep.push_back(std::move(op));
  m_ops = std::move(keep);
}

}  // namespace host
