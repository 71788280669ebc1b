#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <vector>

#include <pthread.h>

namespace tarvelo {

// Threads for short pieces of parallel work, joined when this goes. They are started through
// pthreads with a small stack: a std::thread frees its start block on the new thread, and the
// first block a thread frees makes the C library give it a heap arena of its own (a large
// mapping, trimmed at once, under the lock that every page fault of the process takes too),
// which costs more than the work of a task of a few milliseconds. The work must allocate
// nothing, for the same reason.
class WorkThreads {
 public:
  static constexpr std::size_t kStackBytes = 256 * 1024;

  WorkThreads() = default;
  ~WorkThreads() { Join(); }
  WorkThreads(const WorkThreads&) = delete;
  WorkThreads& operator=(const WorkThreads&) = delete;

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

}  // namespace tarvelo
