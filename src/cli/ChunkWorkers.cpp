/*
 * Runs slot work on a fixed set of threads fed from one queue under one mutex: start() marks a
 * slot busy and queues it, then a worker or the waiting caller pops it, runs the work, clears busy
 * and wakes finish(). The destructor sets stopping and joins each thread only after the queue has
 * drained.
 */
#include "cli/ChunkWorkers.h"

namespace orvanta::cli {

ChunkWorkers::ChunkWorkers(std::size_t threadCount, std::size_t slots, Work work)
    : work(std::move(work)), busy(slots, 0) {
  for (std::size_t i = 0; i < threadCount; ++i) threads.emplace_back([this, i] { run(i); });
}

ChunkWorkers::~ChunkWorkers() {
  {
    const std::lock_guard lock(mutex);
    stopping = true;
  }
  queued.notify_all();
  for (auto& thread : threads) thread.join();
}

void ChunkWorkers::start(std::size_t slot) {
  {
    const std::lock_guard lock(mutex);
    busy[slot] = 1;
    waiting.push_back(slot);
  }
  queued.notify_one();
}

void ChunkWorkers::finish(std::size_t slot) {
  std::unique_lock lock(mutex);
  while (busy[slot] != 0)
    if (!runQueued(lock, threads.size())) done.wait(lock, [&] { return busy[slot] == 0; });
}

bool ChunkWorkers::runQueued(std::unique_lock<std::mutex>& lock, std::size_t worker) {
  if (waiting.empty()) return false;
  const std::size_t slot = waiting.front();
  waiting.pop_front();
  // Unlocked while the work runs so others can queue and take slots; busy is cleared only
  // afterwards, under the lock again.
  lock.unlock();
  work(worker, slot);
  lock.lock();
  busy[slot] = 0;
  done.notify_all();
  return true;
}

void ChunkWorkers::run(std::size_t worker) {
  std::unique_lock lock(mutex);
  while (true) {
    queued.wait(lock, [&] { return stopping || !waiting.empty(); });
    // Work already handed over is done before stopping, so finish() never waits forever.
    if (!runQueued(lock, worker)) return;
  }
}

}  // namespace orvanta::cli
