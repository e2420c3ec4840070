#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace orvanta::cli {

// A few threads that run work on numbered slots. The caller hands a slot
// over with start() and takes it back with finish(), which waits until that
// slot's work is done; the caller keeps the order. While it waits, the
// caller runs slots still queued itself, so `threads` workers keep
// `threads + 1` cores busy without a thread more than there are cores.
// Each thread passes its own index to the work (the caller passes
// `threads`), so it can use state of its own.
// Hand-made because the standard library has no pool: std::async starts a
// thread per task, and its threads could not keep a converter of their own.
class ChunkWorkers {
public:
  using Work = std::function<void(std::size_t worker, std::size_t slot)>;

  ChunkWorkers(std::size_t threads, std::size_t slots, Work work);
  ~ChunkWorkers();
  ChunkWorkers(const ChunkWorkers&) = delete;
  ChunkWorkers& operator=(const ChunkWorkers&) = delete;

  void start(std::size_t slot);
  void finish(std::size_t slot);

private:
  void run(std::size_t worker);
  // Runs the first queued slot on this thread; false when none is queued.
  bool runQueued(std::unique_lock<std::mutex>& lock, std::size_t worker);

  Work work;
  std::mutex mutex;
  std::condition_variable queued;
  std::condition_variable done;
  std::deque<std::size_t> waiting;
  std::vector<char> busy;  // per slot: started and not yet done
  bool stopping = false;
  std::vector<std::thread> threads;
};

}  // namespace orvanta::cli
