/*
 * Checks the two ways work moves between threads: MainQueue collects tasks from many threads and
 * runs them on whichever thread drains it, and WorkerThread runs posted tasks one after another on
 * its own.
 */
#include "platform/services/main_queue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/services/worker_thread.h"

namespace zv {
namespace {

TEST(MainQueueTest, RunsTasksFromManyThreadsOnTheDrainingThread) {
  MainQueue queue;
  std::vector<int> ran;  // only touched by the draining thread
  std::vector<std::thread> producers;
  for (int t = 0; t < 4; ++t) {
    producers.emplace_back([&queue, &ran, t] {
      // The value encodes producer and position, so task 5 of producer 2 pushes 2005, and dividing
      // by 1000 gives the producer back.
      for (int i = 0; i < 100; ++i) queue.Post([&ran, t, i] { ran.push_back(t * 1000 + i); });
    });
  }
  for (auto& producer : producers) producer.join();
  EXPECT_EQ(queue.Pending(), 400u);
  EXPECT_EQ(queue.Drain(), 400u);
  EXPECT_EQ(ran.size(), 400u);
  // Each producer's tasks keep their order.
  for (int t = 0; t < 4; ++t) {
    int last = -1;
    for (int value : ran) {
      if (value / 1000 != t) continue;
      EXPECT_GT(value, last);
      last = value;
    }
  }
}

TEST(MainQueueTest, TasksPostedWhileDrainingWaitForTheNextDrain) {
  MainQueue queue;
  int count = 0;
  queue.Post([&] {
    ++count;
    // A drain takes only what was queued when it began; otherwise a task that posts itself again
    // would keep it from ending.
    queue.Post([&] { ++count; });
  });
  queue.Post({});  // empty functions are ignored
  EXPECT_EQ(queue.Drain(), 1u);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(queue.Drain(), 1u);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(queue.Drain(), 0u);
}

TEST(WorkerThreadTest, RunsInOrderAndFinishesQueuedWorkOnDestruction) {
  std::vector<int> ran;
  {
    WorkerThread worker;
    for (int i = 0; i < 50; ++i) worker.Post([&ran, i] { ran.push_back(i); });
    worker.WaitIdle();
    EXPECT_EQ(ran.size(), 50u);
    // No WaitIdle follows: the worker's destructor has to finish these before the scope ends.
    for (int i = 50; i < 100; ++i) worker.Post([&ran, i] { ran.push_back(i); });
  }
  ASSERT_EQ(ran.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(ran[i], i);
}

}  // namespace
}  // namespace zv
