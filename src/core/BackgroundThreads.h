#pragma once

namespace quorbel {

// Work that nobody watches as it happens (recognition, parsing, analysis) runs
// on threads of the batch policy: they keep their share of the processors, but
// the scheduler treats them as throughput work, so the interface thread that
// hands a request off is far less often preempted by the very thread it woke.
// Called at the start of each task on such a thread; only the first call on a
// thread does anything.
void runAsBackgroundThread();

}  // namespace quorbel
