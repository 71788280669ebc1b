#include "platform/worker_pool.h"

#include <algorithm>
#include <thread>
#include <vector>

#include <pthread.h>
#include <sched.h>

namespace tarvelo {

unsigned WorkerPool::WorkersFor(std::int64_t pieces) {
  const unsigned processors = std::thread::hardware_concurrency();
  if (processors < 2 || pieces < 1) return 0;
  return unsigned(std::min<std::int64_t>({processors, kMostWorkers, pieces}));
}

// What the pool's threads share. It outlives the pool while threads that have not yet run
// hold it: the last of the pool and its threads to let it go frees it.
struct WorkerPool::Shared {
  static constexpr unsigned kClosed = 1u << 31;

  struct Thread {
    Shared* shared;
    unsigned index;
    int cpu;  // the processor it starts on, or -1
  };

  std::function<void()> work;
  std::vector<Thread> threads;
  cpu_set_t allowed{};  // the processors the process may use
  std::atomic<int> holders{1};
  // kClosed once Dismiss began, plus the threads inside work().
  std::atomic<unsigned> inside{0};
  std::atomic<unsigned> ended{0};  // threads done with work(), or refused it
  // The first thread waits until all are started: the first new thread of a process that
  // works at once held up the thread starting the others for milliseconds (measured on a
  // virtual machine, far longer than all the starts take); the later ones do not, and
  // start working as they come.
  std::atomic<bool> go{false};

  bool Enter() {
    unsigned now = inside.load(std::memory_order_relaxed);
    do {
      if (now & kClosed) return false;
    } while (!inside.compare_exchange_weak(now, now + 1, std::memory_order_acquire, std::memory_order_relaxed));
    return true;
  }
  void Leave() {
    if (inside.fetch_sub(1, std::memory_order_release) == (kClosed | 1)) inside.notify_all();
  }
  void Close() {
    unsigned now = inside.fetch_or(kClosed, std::memory_order_acquire) | kClosed;
    while (now != kClosed) {
      inside.wait(now, std::memory_order_acquire);
      now = inside.load(std::memory_order_acquire);
    }
  }
  void Release() {
    if (holders.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
  }
  // Starts the thread of that index; false when the system gives no thread.
  bool Create(unsigned index) {
    Thread& thread = threads[index];
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) return false;
    pthread_attr_setstacksize(&attributes, kStackBytes);
    pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    if (thread.cpu >= 0) {
      cpu_set_t one;
      CPU_ZERO(&one);
      CPU_SET(thread.cpu, &one);
      pthread_attr_setaffinity_np(&attributes, sizeof one, &one);
    }
    holders.fetch_add(1, std::memory_order_relaxed);
    pthread_t id;
    const bool made = pthread_create(&id, &attributes, &WorkerPool::Run, &thread) == 0;
    if (!made) holders.fetch_sub(1, std::memory_order_relaxed);
    pthread_attr_destroy(&attributes);
    return made;
  }
};

WorkerPool::~WorkerPool() { Join(); }

unsigned WorkerPool::Start(unsigned count, std::function<void()> work) {
  Join();
  if (count == 0) return 0;
  shared_ = new Shared;
  shared_->work = std::move(work);
  // The processors to start on: those the process may use but the one it runs on now.
  std::vector<int> cpus;
  if (sched_getaffinity(0, sizeof shared_->allowed, &shared_->allowed) == 0) {
    const int here = sched_getcpu();
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
      if (CPU_ISSET(cpu, &shared_->allowed) && cpu != here) cpus.push_back(cpu);
  }
  shared_->threads.resize(count);
  for (unsigned t = 0; t < count; ++t) shared_->threads[t] = {shared_, t, cpus.empty() ? -1 : cpus[t % cpus.size()]};
  for (unsigned t = 0; t < count; ++t) started_ += shared_->Create(t);
  shared_->go.store(true, std::memory_order_release);
  shared_->go.notify_all();
  return started_;
}

void WorkerPool::Join() {
  if (shared_ == nullptr) return;
  for (unsigned ended; (ended = shared_->ended.load(std::memory_order_acquire)) < started_;)
    shared_->ended.wait(ended, std::memory_order_acquire);
  Dismiss();
}

void WorkerPool::Dismiss() {
  if (shared_ == nullptr) return;
  shared_->Close();
  shared_->Release();
  shared_ = nullptr;
  started_ = 0;
}

void* WorkerPool::Run(void* argument) {
  const Shared::Thread& thread = *static_cast<const Shared::Thread*>(argument);
  Shared& shared = *thread.shared;
  if (thread.cpu >= 0) pthread_setaffinity_np(pthread_self(), sizeof shared.allowed, &shared.allowed);
  if (shared.Enter()) {
    if (thread.index == 0) shared.go.wait(false, std::memory_order_acquire);
    shared.work();
    shared.Leave();
  }
  shared.ended.fetch_add(1, std::memory_order_release);
  shared.ended.notify_all();
  shared.Release();
  return nullptr;
}

WorkerJobs::WorkerJobs(unsigned workers, std::function<void(std::size_t slot)> run) : run_(std::move(run)) {
  // Fewer threads than planned still do every job; with none, Wait does them.
  pool_.Start(workers, [this] { Work(); });
}

WorkerJobs::~WorkerJobs() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
    queue_.clear();
  }
  queued_.notify_all();
  pool_.Dismiss();
}

void WorkerJobs::Submit(std::size_t slot) {
  {
    std::lock_guard lock(mutex_);
    if (done_.size() <= slot) done_.resize(slot + 1, 0);
    done_[slot] = 0;
    queue_.push_back(slot);
  }
  queued_.notify_one();
}

void WorkerJobs::Wait(std::size_t slot) {
  std::unique_lock lock(mutex_);
  if (pool_.Started() == 0) {
    // No workers: run the queued jobs up to this one here, in order.
    while (!done_[slot] && !queue_.empty()) {
      const std::size_t next = queue_.front();
      queue_.pop_front();
      lock.unlock();
      run_(next);
      lock.lock();
      done_[next] = 1;
    }
    return;
  }
  finished_.wait(lock, [&] { return done_[slot] != 0; });
}

void WorkerJobs::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    queued_.wait(lock, [&] { return stop_ || !queue_.empty(); });
    if (stop_) return;
    const std::size_t slot = queue_.front();
    queue_.pop_front();
    lock.unlock();
    run_(slot);
    lock.lock();
    done_[slot] = 1;
    finished_.notify_all();
  }
}

}  // namespace tarvelo
