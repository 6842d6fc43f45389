#include "coordination/HandoffThread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <numeric>
#include <thread>
#include <vector>

namespace quorbel {
namespace {

using namespace std::chrono_literals;

TEST(HandoffThreadTest, RunsEveryTaskOnceInTheOrderEachThreadHandedItOver) {
  constexpr int handingThreads = 4;
  constexpr int tasksEach = 5000;
  std::vector<std::vector<int>> ran(handingThreads);  // touched by the handoff thread only
  {
    HandoffThread handoff;
    std::vector<std::thread> threads;
    for (int thread = 0; thread < handingThreads; ++thread) {
      threads.emplace_back([&, thread] {
        for (int task = 0; task < tasksEach; ++task) {
          // Move-only, as a task holding a request's promise is.
          handoff.post([&ran, thread, number = std::make_unique<int>(task)] { ran[thread].push_back(*number); });
        }
      });
    }
    for (std::thread& thread : threads) thread.join();
  }  // ending the handoff thread runs what is still handed over
  std::vector<int> inOrder(tasksEach);
  std::iota(inOrder.begin(), inOrder.end(), 0);
  for (const std::vector<int>& tasks : ran) EXPECT_EQ(tasks, inOrder);
}

TEST(HandoffThreadTest, AParkedThreadIsWokenForTheNextTask) {
  HandoffThread handoff;
  for (int round = 0; round < 3; ++round) {
    std::promise<std::thread::id> ranOn;
    std::future<std::thread::id> answer = ranOn.get_future();
    handoff.post([&ranOn] { ranOn.set_value(std::this_thread::get_id()); });
    ASSERT_EQ(answer.wait_for(30s), std::future_status::ready);
    EXPECT_NE(answer.get(), std::this_thread::get_id());
    std::this_thread::sleep_for(20ms);  // time to park with nothing to do
  }
}

}  // namespace
}  // namespace quorbel
