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
  done.wait(lock, [&] { return busy[slot] == 0; });
}

void ChunkWorkers::run(std::size_t worker) {
  while (true) {
    std::unique_lock lock(mutex);
    queued.wait(lock, [&] { return stopping || !waiting.empty(); });
    // Work already handed over is done before stopping, so finish() never waits forever.
    if (waiting.empty()) return;
    const std::size_t slot = waiting.front();
    waiting.pop_front();
    lock.unlock();
    work(worker, slot);
    lock.lock();
    busy[slot] = 0;
    lock.unlock();
    done.notify_all();
  }
}

}  // namespace orvanta::cli
