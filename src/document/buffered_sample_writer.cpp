#include "document/buffered_sample_writer.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <system_error>

namespace tarvelo {

bool BufferedSampleWriter::Obtain() {
  try {
    buffer_.assign(kBytes, 0);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

bool BufferedSampleWriter::PutSample8(std::uint8_t value, std::int32_t position, bool last) {
  const std::int32_t b = position % kBytes;
  if (position > 0 && b == 0 && !file_.Write(buffer_.data(), kBytes)) return true;
  buffer_[std::size_t(b)] = value;
  return last && !file_.Write(buffer_.data(), std::size_t(b) + 1);
}

bool BufferedSampleWriter::PutSample16(std::int16_t value, std::int32_t position, bool last) {
  const std::int32_t b = position % kBytes;
  if (position > 0 && b == 0 && !file_.Write(buffer_.data(), kBytes)) return true;
  const auto u = std::uint16_t(value);
  buffer_[std::size_t(b)] = std::uint8_t(u);
  buffer_[std::size_t(b) + 1] = std::uint8_t(u >> 8);
  return last && !file_.Write(buffer_.data(), std::size_t(b) + 2);
}

bool BufferedSampleWriter::PutBytes(const std::uint8_t* bytes, std::size_t count, std::int32_t position, bool last) {
  if (count == 0) return false;
  const std::int64_t end = std::int64_t(position) + std::int64_t(count);
  std::int64_t at = position;
  while (at < end) {
    const std::int64_t b = at % kBytes;
    // A full buffer goes out once a byte after it arrives, as with single puts.
    if (at > 0 && b == 0 && !file_.Write(buffer_.data(), kBytes)) return true;
    if (b == 0) {
      // Whole blocks followed by more bytes of this call would go out at once anyway.
      while (end - at > kBytes) {
        if (!file_.Write(bytes, kBytes)) return true;
        bytes += kBytes;
        at += kBytes;
      }
      std::memcpy(buffer_.data(), bytes, std::size_t(end - at));
      at = end;
      break;
    }
    const std::int64_t take = std::min<std::int64_t>(end - at, kBytes - b);
    std::memcpy(buffer_.data() + b, bytes, std::size_t(take));
    bytes += take;
    at += take;
  }
  return last && WriteRest(std::int32_t(end));
}

bool BufferedSampleWriter::WriteRest(std::int32_t end) {
  return end > 0 && !file_.Write(buffer_.data(), std::size_t((end - 1) % kBytes) + 1);
}

WorkerJobs::WorkerJobs(unsigned workers, std::function<void(std::size_t slot)> run) : run_(std::move(run)) {
  try {
    for (unsigned w = 0; w < workers; ++w) threads_.emplace_back(&WorkerJobs::Work, this);
  } catch (const std::system_error&) {
    // Fewer threads than planned still do every job; with none, Wait does them.
  }
}

WorkerJobs::~WorkerJobs() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
    queue_.clear();
  }
  queued_.notify_all();
  for (auto& t : threads_) t.join();
}

unsigned WorkerJobs::Suggested(unsigned limit) {
  const unsigned processors = std::thread::hardware_concurrency();
  if (processors < 2) return 0;
  return std::min(limit, processors);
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
  if (threads_.empty()) {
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
