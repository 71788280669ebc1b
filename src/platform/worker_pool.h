#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

#include <pthread.h>

namespace tarvelo {

// The program's worker threads: every job that runs on more than one thread (the summary
// pass, the expression synthesis, the song writer, the import) takes them from here, sized
// by one rule. They are joined when the pool goes.
//
// They are started through pthreads with a small stack: a std::thread frees its start block
// on the new thread, and the first block a thread frees makes the C library give it a heap
// arena of its own (a large mapping, trimmed at once, under the lock that every page fault
// of the process takes too), which costs more than the work of a task of a few
// milliseconds. Work that must be quick should allocate nothing, for the same reason.
class WorkerPool {
 public:
  static constexpr std::size_t kStackBytes = 256 * 1024;
  static constexpr unsigned kMostWorkers = 16;

  // The workers for a job of `pieces` independent pieces on this machine: none on one
  // processor (the caller does the work), otherwise one per processor, at most
  // kMostWorkers and at most one per piece.
  static unsigned WorkersFor(std::int64_t pieces);

  WorkerPool() = default;
  ~WorkerPool() { Join(); }
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // Starts count threads that each run work() once; fewer when the system has no more to
  // give. Returns the number started.
  unsigned Start(unsigned count, std::function<void()> work);
  void Join();
  unsigned Started() const { return unsigned(threads_.size()); }

 private:
  static void* Run(void* self);
  static void* RunAfterStarts(void* self);

  std::function<void()> work_;
  std::vector<pthread_t> threads_;
  // The first thread waits until all are started: the first new thread of a process that
  // works at once held up the thread starting the others for milliseconds (measured on a
  // virtual machine, far longer than all the starts take); the later ones do not, and
  // start working as they come.
  std::atomic<bool> go_{false};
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
