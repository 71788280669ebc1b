#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

namespace tarvelo {

// The program's worker threads: every job that runs on more than one thread (the summary
// pass, the expression synthesis, the song writer, the import) takes them from here, sized
// by one rule. The work must not count on every thread running it: the threads share it out
// (a counter of pieces), and the caller does its part or waits for the pieces, not for the
// threads. Join, or the pool's end, waits until every thread has run it; Dismiss, once the
// work is done, only until none is inside it.
//
// They are started through pthreads with a small stack: a std::thread frees its start block
// on the new thread, and the first block a thread frees makes the C library give it a heap
// arena of its own (a large mapping, trimmed at once, under the lock that every page fault
// of the process takes too), which costs more than the work of a task of a few
// milliseconds. Work that must be quick should allocate nothing, for the same reason.
// Each thread is started on a processor of its own, away from the starting one: left to
// itself the system put a burst of new threads behind a busy one, where they waited for
// milliseconds before the load balancing moved them (measured on a virtual machine); a
// thread is free to move again as soon as it runs.
class WorkerPool {
 public:
  static constexpr std::size_t kStackBytes = 256 * 1024;
  static constexpr unsigned kMostWorkers = 16;

  // The workers for a job of `pieces` independent pieces on this machine: none on one
  // processor (the caller does the work), otherwise one per processor, at most
  // kMostWorkers and at most one per piece.
  static unsigned WorkersFor(std::int64_t pieces);

  WorkerPool() = default;
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // Starts count threads that each run work() once when they get a processor before Join;
  // fewer when the system gives no more. Returns the number started.
  unsigned Start(unsigned count, std::function<void()> work);
  // Until every thread started has run work() and returned from it.
  void Join();
  // For work already done (its pieces all taken and finished): until no thread is inside
  // work(). A thread the system has not yet run never calls it: it ends on its own when it
  // runs, touching nothing of the caller's, so that the caller never waits for a processor
  // that was busy elsewhere while the others did the work.
  void Dismiss();
  unsigned Started() const { return started_; }

 private:
  struct Shared;
  static void* Run(void* shared);

  Shared* shared_ = nullptr;
  unsigned started_ = 0;
};

// Jobs that the pool's threads run ahead of the one thread that prepares them and takes
// their results in order: the caller fills a slot's input, submits the slot, later waits
// for it and reads its output. Without workers (one processor) a job runs inside Wait.
class WorkerJobs {
 public:
  // run(slot) does the job held by that slot; it must touch nothing but the slot's data
  // and what stays unchanged while jobs run.
  WorkerJobs(unsigned workers, std::function<void(std::size_t slot)> run);
  ~WorkerJobs();  // waits for running jobs, drops queued ones, joins
  WorkerJobs(const WorkerJobs&) = delete;
  WorkerJobs& operator=(const WorkerJobs&) = delete;

  void Submit(std::size_t slot);
  // Until the slot's job has run; the caller may then read and refill the slot.
  void Wait(std::size_t slot);

 private:
  void Work();

  std::function<void(std::size_t)> run_;
  std::mutex mutex_;
  std::condition_variable queued_, finished_;
  std::deque<std::size_t> queue_;
  std::vector<unsigned char> done_;  // by slot: 1 once its job ran
  bool stop_ = false;
  WorkerPool pool_;
};

}  // namespace tarvelo
