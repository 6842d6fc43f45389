#include "coordination/HandoffThread.h"

#include "core/BackgroundThreads.h"

#include <utility>

namespace quorbel {

HandoffThread::HandoffThread() : thread_([this] { run(); }) {}

HandoffThread::~HandoffThread() {
  stopping_.store(true);
  wake();
  thread_.join();
}

void HandoffThread::post(std::move_only_function<void()> task) {
  auto* node = new Node{std::move(task), newest_.load(std::memory_order_relaxed)};
  while (!newest_.compare_exchange_weak(node->next, node)) {
  }
  // Only the one who finds the thread parked wakes it.
  if (parked_.exchange(false)) wake();
}

void HandoffThread::wake() {
  wakeUps_.fetch_add(1);
  wakeUps_.notify_one();
}

void HandoffThread::run() {
  runAsBackgroundThread();
  for (;;) {
    if (Node* taken = newest_.exchange(nullptr)) {
      // Taken newest first: turned around, so that tasks run in the order handed over.
      Node* oldest = nullptr;
      while (taken) {
        Node* earlier = taken->next;
        taken->next = oldest;
        oldest = taken;
        taken = earlier;
      }
      for (Node* node = oldest; node;) {
        node->task();
        delete std::exchange(node, node->next);
      }
      continue;
    }
    if (stopping_.load()) return;
    // Parked before the last look at the list: a task handed over after that
    // look finds the thread parked and wakes it, so none is left waiting.
    const std::uint32_t seen = wakeUps_.load();
    parked_.store(true);
    if (newest_.load() == nullptr && !stopping_.load()) wakeUps_.wait(seen);
    parked_.store(false);
  }
}

}  // namespace quorbel
