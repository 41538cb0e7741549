/*
 * Checks how the task pool hands waiting tasks to agents and takes them back. Update gives a free
 * agent the next waiting task, by descending priority and then by arrival, and a task marked done
 * frees its agent in a later Update. The recording agent does no work, so the tests decide when a
 * task ends.
 */
#include "core/TaskPool.h"

#include <gtest/gtest.h>

namespace {

using namespace QuarnFramework;

struct Job : TaskBase {
  Job(int id, int priority, std::string name) : TaskBase(id, priority), name(std::move(name)) {}
  std::string name;
};

struct Recorder : ITaskAgent<Job> {
  // Not owned, so the vector must outlive the agent.
  std::vector<std::string>* started;
  std::shared_ptr<Job> task;
  int resets = 0;
  explicit Recorder(std::vector<std::string>* s) : started(s) {}
  const std::shared_ptr<Job>& Task() const override { return task; }
  void Initialize() override {}
  void Update(float, float) override {}
  void Shutdown() override {}
  void Start(std::shared_ptr<Job> t) override {
    task = std::move(t);
    started->push_back(task->name);
  }
  void Reset() override {
    task.reset();
    ++resets;
  }
};

TEST(TaskPool, HigherPrioritiesStartFirstAndTiesKeepArrivalOrder) {
  std::vector<std::string> started;
  TaskPool<Job> pool;
  auto agent = std::make_shared<Recorder>(&started);
  pool.AddAgent(agent);
  pool.AddTask(std::make_shared<Job>(1, 0, "zero"));
  pool.AddTask(std::make_shared<Job>(2, 5, "fiveA"));
  pool.AddTask(std::make_shared<Job>(3, 5, "fiveB"));
  // Six updates leave room for a start and a finish for each of the three tasks.
  for (int frame = 0; frame < 6; ++frame) {
    pool.Update(0, 0);
    if (agent->task) agent->task->SetDone(true);
  }
  EXPECT_EQ((std::vector<std::string>{"fiveA", "fiveB", "zero"}), started);
  EXPECT_EQ(1, pool.FreeAgentCount());
  EXPECT_EQ(0, pool.WaitingTaskCount());
}

TEST(TaskPool, RemovingARunningTaskFreesItsAgent) {
  std::vector<std::string> started;
  TaskPool<Job> pool;
  auto agent = std::make_shared<Recorder>(&started);
  pool.AddAgent(agent);
  pool.AddTask(std::make_shared<Job>(1, 0, "a"));
  pool.AddTask(std::make_shared<Job>(2, 0, "b"));
  pool.Update(0, 0);
  EXPECT_EQ(1, pool.WorkingAgentCount());
  EXPECT_TRUE(pool.RemoveTask(1));
  // Task 2 is still waiting, as the only agent was busy with task 1.
  EXPECT_TRUE(pool.RemoveTask(2));
  EXPECT_FALSE(pool.RemoveTask(3));
  EXPECT_EQ(1, pool.FreeAgentCount());
  // Removing the waiting task does not reset the agent.
  EXPECT_EQ(1, agent->resets);
}

}  // namespace
