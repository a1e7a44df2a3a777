/*
 * Collects actions under a mutex but runs them outside it, so an action may enqueue another, which
 * then waits for the next RunQueued.
 */
#include "engine/main_thread.h"

#include <mutex>

namespace yumblet::MainThread {
namespace {

std::mutex mutex;
std::vector<Action> queue;

std::vector<Action> TakeQueued() {
  const std::scoped_lock lock(mutex);
  return std::exchange(queue, {});
}

}  // namespace

void Enqueue(Action action) {
  const std::scoped_lock lock(mutex);
  queue.push_back(std::move(action));
}

void RunQueued() {
  for (const Action& action : TakeQueued()) Guarded(action);
}

void Clear() { TakeQueued(); }

}  // namespace yumblet::MainThread
