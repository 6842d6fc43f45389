#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <thread>

namespace quorbel {

// A thread of its own that runs the tasks handed to it, in the order they
// were handed over. Handing a task over takes no lock and makes a system call
// only when the thread is parked with nothing to do, so the thread that hands
// it over never sleeps on it and seldom gives the scheduler a reason to let
// the woken thread take its core.
class HandoffThread {
 public:
  HandoffThread();
  // Runs every task already handed over, then ends the thread.
  ~HandoffThread();
  HandoffThread(const HandoffThread&) = delete;
  HandoffThread& operator=(const HandoffThread&) = delete;

  // Any thread, any number at once; never blocks.
  void post(std::move_only_function<void()> task);

 private:
  struct Node {
    std::move_only_function<void()> task;
    Node* next = nullptr;  // the one handed over before it, until the list is turned around
  };

  void run();
  void wake();

  std::atomic<Node*> newest_ = nullptr;  // handed over and not yet taken, newest first
  std::atomic<bool> parked_ = false;
  std::atomic<std::uint32_t> wakeUps_ = 0;
  std::atomic<bool> stopping_ = false;
  std::thread thread_;  // last, so that it starts with every member above in place
};

}  // namespace quorbel
