// A pool that runs prioritised tasks on a fixed set of agents, advanced once per update.
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <memory>

#include "core/QuarnFrameworkException.h"

namespace QuarnFramework {

// Tasks wait in a list sorted by priority until Update pairs the front one with a free agent. That
// agent then sits in the working list and is updated on later passes until its task reports Done,
// when it is Reset and freed for the next task. The Done flag is how a task tells the pool it has
// ended; the pool reads it but does not set it. Nothing here locks, so callers must keep calls to
// one pool from overlapping.
class TaskBase {
 public:
  virtual ~TaskBase() = default;
  int SerialId() const { return m_SerialId; }
  int Priority() const { return m_Priority; }
  // Set when the task has ended, well or not; the pool then frees its agent.
  bool Done() const { return m_Done; }
  void SetDone(bool done) { m_Done = done; }

 protected:
  TaskBase(int serialId, int priority) : m_SerialId(serialId), m_Priority(priority) {}

 private:
  int m_SerialId;
  // Fixed at construction, so the place AddTask picks for a waiting task stays right.
  int m_Priority;
  bool m_Done = false;
};

template <class T>
class ITaskAgent {
 public:
  virtual ~ITaskAgent() = default;
  // The pool dereferences this for working agents without a null check, so it must return the task
  // from Start until Reset.
  virtual const std::shared_ptr<T>& Task() const = 0;
  virtual void Initialize() = 0;
  virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
  virtual void Shutdown() = 0;
  virtual void Start(std::shared_ptr<T> task) = 0;
  virtual void Reset() = 0;
};

template <class T>
class TaskPool {
 public:
  using Agent = std::shared_ptr<ITaskAgent<T>>;

  void AddAgent(Agent agent) {
    if (!agent) throw QuarnFrameworkException("Task agent is invalid.");
    agent->Initialize();
    m_FreeAgents.push_back(std::move(agent));
  }

  int TotalAgentCount() const { return FreeAgentCount() + WorkingAgentCount(); }
  int FreeAgentCount() const { return static_cast<int>(m_FreeAgents.size()); }
  int WorkingAgentCount() const { return static_cast<int>(m_WorkingAgents.size()); }
  int WaitingTaskCount() const { return static_cast<int>(m_WaitingTasks.size()); }

  // Waiting tasks stay in descending priority; equal priorities keep their order of arrival.
  void AddTask(std::shared_ptr<T> task) {
    // With priorities 5, 3, 3 waiting, a new 4 goes in before the first 3 and a new 3 goes in
    // last.
    auto it = m_WaitingTasks.begin();
    while (it != m_WaitingTasks.end() && (*it)->Priority() >= task->Priority()) ++it;
    m_WaitingTasks.insert(it, std::move(task));
  }

  // Removes a waiting or running task; false when there is none with that id.
  bool RemoveTask(int serialId) {
    for (auto it = m_WaitingTasks.begin(); it != m_WaitingTasks.end(); ++it) {
      if ((*it)->SerialId() == serialId) {
        m_WaitingTasks.erase(it);
        return true;
      }
    }
    for (auto it = m_WorkingAgents.begin(); it != m_WorkingAgents.end(); ++it) {
      if ((*it)->Task()->SerialId() == serialId) {
        // This copy keeps the agent alive once erase has destroyed the list's own pointer.
        Agent agent = *it;
        m_WorkingAgents.erase(it);
        agent->Reset();
        m_FreeAgents.push_back(std::move(agent));
        return true;
      }
    }
    return false;
  }

  void RemoveAllTasks() {
    m_WaitingTasks.clear();
    for (auto& agent : m_WorkingAgents) {
      agent->Reset();
      m_FreeAgents.push_back(agent);
    }
    m_WorkingAgents.clear();
  }

  // Finished tasks are collected before new ones start, so a freed agent can take a waiting task
  // in the same pass. A task that ends during its agent's Update is collected on the next pass.
  void Update(float elapseSeconds, float realElapseSeconds) {
    for (auto it = m_WorkingAgents.begin(); it != m_WorkingAgents.end();) {
      if ((*it)->Task()->Done()) {
        Agent agent = *it;
        it = m_WorkingAgents.erase(it);
        agent->Reset();
        m_FreeAgents.push_back(std::move(agent));
      } else {
        (*it)->Update(elapseSeconds, realElapseSeconds);
        ++it;
      }
    }
    while (!m_FreeAgents.empty() && !m_WaitingTasks.empty()) {
      Agent agent = m_FreeAgents.front();
      m_FreeAgents.pop_front();
      std::shared_ptr<T> task = m_WaitingTasks.front();
      m_WaitingTasks.pop_front();
      m_WorkingAgents.push_back(agent);
      agent->Start(std::move(task));
    }
  }

  void Shutdown() {
    // Agents are shut down without a Reset first, even those still holding a task.
    for (auto& agent : m_FreeAgents) agent->Shutdown();
    for (auto& agent : m_WorkingAgents) agent->Shutdown();
    m_FreeAgents.clear();
    m_WorkingAgents.clear();
    m_WaitingTasks.clear();
  }

 private:
  std::list<Agent> m_FreeAgents;
  std::list<Agent> m_WorkingAgents;
  std::list<std::shared_ptr<T>> m_WaitingTasks;
};

}  // namespace QuarnFramework
