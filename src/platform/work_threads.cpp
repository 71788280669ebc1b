#include "platform/work_threads.h"

namespace tarvelo {

unsigned WorkThreads::Start(unsigned count, std::function<void()> work) {
  Join();
  work_ = std::move(work);
  go_.store(false, std::memory_order_relaxed);
  threads_.reserve(count);
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) return 0;
  pthread_attr_setstacksize(&attributes, kStackBytes);
  for (unsigned t = 0; t < count; ++t) {
    pthread_t thread;
    if (pthread_create(&thread, &attributes, t == 0 ? &WorkThreads::RunAfterStarts : &WorkThreads::Run, this) != 0) break;
    threads_.push_back(thread);
  }
  pthread_attr_destroy(&attributes);
  go_.store(true, std::memory_order_release);
  go_.notify_all();
  return Started();
}

void WorkThreads::Join() {
  for (pthread_t thread : threads_) pthread_join(thread, nullptr);
  threads_.clear();
}

void* WorkThreads::Run(void* self) {
  static_cast<WorkThreads*>(self)->work_();
  return nullptr;
}

void* WorkThreads::RunAfterStarts(void* self) {
  auto& threads = *static_cast<WorkThreads*>(self);
  threads.go_.wait(false, std::memory_order_acquire);
  threads.work_();
  return nullptr;
}

}  // namespace tarvelo
