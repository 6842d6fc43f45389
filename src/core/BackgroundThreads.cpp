#include "core/BackgroundThreads.h"

#include <pthread.h>
#include <sched.h>

namespace quorbel {

void runAsBackgroundThread() {
  thread_local bool background = false;
  if (background) return;
  background = true;
  // Where the policy cannot be set, the thread simply keeps the ordinary one.
  const sched_param parameters{};
  pthread_setschedparam(pthread_self(), SCHED_BATCH, &parameters);
}

}  // namespace quorbel
