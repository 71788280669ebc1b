#include "platform/worker_pool.h"

#include <algorithm>
#include <thread>

namespace tarvelo {

unsigned WorkerPool::WorkersFor(std::int64_t pieces) {
  const unsigned processors = std::thread::hardware_concurrency();
  if (processors < 2 || pieces < 1) return 0;
  return unsigned(std::min<std::int64_t>({processors, kMostWorkers, pieces}));
}

unsigned WorkerPool::Start(unsigned count, std::function<void()> work) {
  Join();
  work_ = std::move(work);
  go_.store(false, std::memory_order_relaxed);
  threads_.reserve(count);
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) return 0;
  pthread_attr_setstacksize(&attributes, kStackBytes);
  for (unsigned t = 0; t < count; ++t) {
    pthread_t thread;
    if (pthread_create(&thread, &attributes, t == 0 ? &WorkerPool::RunAfterStarts : &WorkerPool::Run, this) != 0)
      break;
    threads_.push_back(thread);
  }
  pthread_attr_destroy(&attributes);
  go_.store(true, std::memory_order_release);
  go_.notify_all();
  return Started();
}

void WorkerPool::Join() {
  for (pthread_t thread : threads_) pthread_join(thread, nullptr);
  threads_.clear();
}

void* WorkerPool::Run(void* self) {
  static_cast<WorkerPool*>(self)->work_();
  return nullptr;
}

void* WorkerPool::RunAfterStarts(void* self) {
  auto& pool = *static_cast<WorkerPool*>(self);
  pool.go_.wait(false, std::memory_order_acquire);
  pool.work_();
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
  pool_.Join();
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
