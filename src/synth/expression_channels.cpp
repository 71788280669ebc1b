#include "synth/expression_channels.h"

#include <algorithm>
#include <system_error>

#include "program/program_state.h"
#include "synth/synthesis_writer.h"

namespace tarvelo {

namespace {

constexpr int kSyntax1 = 2039, kSyntax2 = 2040, kCalculation1 = 2041, kCalculation2 = 2042;
constexpr std::int32_t kChunk = 4096;              // frames a worker evaluates at a time
constexpr std::int32_t kFramesForWorkers = 16384;  // below this, threads cost more than they save
constexpr unsigned kMaxWorkers = 16;

}  // namespace

ExpressionChannels::ExpressionChannels(ProgramState& state, bool stereo, bool sixteen, std::int32_t frameCount)
    : state_(state), stereo_(stereo), sixteen_(sixteen), frameCount_(frameCount) {}

ExpressionChannels::~ExpressionChannels() {
  stop_.store(true, std::memory_order_relaxed);
  for (auto& t : workers_) t.join();
}

std::int32_t ExpressionChannels::Sample(double v) const { return sixteen_ ? WrapSample16(v) : WrapSample8(v); }

int ExpressionChannels::EvaluateOne(std::int32_t x, std::int32_t& s1, std::int32_t& s2) const {
  double y = 0;
  if (EvaluateExpression(channel1_, double(x), y) != 0) return kCalculation1;
  s1 = Sample(y);
  if (!stereo_) return 0;
  if (EvaluateExpression(channel2_, double(x), y) != 0) return kCalculation2;
  s2 = Sample(y);
  return 0;
}

int ExpressionChannels::EvaluateSlow(std::int32_t x, std::int32_t& s1, std::int32_t& s2) {
  // Compiling is deterministic, so compiling once gives what compiling every frame would.
  if (!compiled1_) {
    if (ParseExpression(channel1_, state_.expressionTexts.channel1, state_.parameters) != 0) return kSyntax1;
    compiled1_ = true;
  }
  if (stereo_ && !compiled2_) {
    double y = 0;
    if (EvaluateExpression(channel1_, double(x), y) != 0) return kCalculation1;
    s1 = Sample(y);
    if (ParseExpression(channel2_, state_.expressionTexts.channel2, state_.parameters) != 0) return kSyntax2;
    compiled2_ = true;
    if (EvaluateExpression(channel2_, double(x), y) != 0) return kCalculation2;
    s2 = Sample(y);
    return 0;
  }
  if (!ahead_ && frameCount_ - x >= kFramesForWorkers) StartWorkers(x);
  if (!ahead_ || x < aheadStart_) return EvaluateOne(x, s1, s2);

  const std::size_t j = std::size_t(x - aheadStart_);
  std::atomic<bool>& ready = ready_[j / kChunk];
  // While the chunk is not ready, this thread evaluates chunks nobody has taken yet.
  while (!ready.load(std::memory_order_acquire))
    if (!EvaluateNextChunk()) std::this_thread::yield();
  // The caller asks for the frames in order, so this chunk follows the ones taken before.
  readyEnd_ = std::min(frameCount_, aheadStart_ + std::int32_t((j / kChunk + 1) * kChunk));
  return TakeReady(j, s1, s2);
}

int ExpressionChannels::EvaluateRange(std::int32_t x, std::int32_t count, std::int32_t* s1, std::int32_t* s2,
                                      std::int32_t& done) {
  done = 0;
  while (done < count) {
    const std::int32_t frame = x + done;
    if (frame >= aheadStart_ && frame < readyEnd_) {
      // Published by the workers: copied up to the first failing frame.
      const std::int32_t until = std::min(count, done + (readyEnd_ - frame));
      const std::size_t j = std::size_t(frame - aheadStart_);
      const std::size_t take = std::size_t(until - done);
      const std::uint8_t* status = status_.get() + j;
      const std::size_t good = std::size_t(std::find_if(status, status + take, [](std::uint8_t v) { return v != 0; }) - status);
      for (std::size_t k = 0; k < good; ++k) s1[std::size_t(done) + k] = sample1_[j + k];
      if (stereo_)
        for (std::size_t k = 0; k < good; ++k) s2[std::size_t(done) + k] = sample2_[j + k];
      done += std::int32_t(good);
      if (good < take) return status[good] == 1 ? kCalculation1 : kCalculation2;
      continue;
    }
    std::int32_t a = 0, b = 0;
    if (const int status = Evaluate(frame, a, b)) return status;
    s1[done] = a;
    if (stereo_) s2[done] = b;
    ++done;
  }
  return 0;
}

void ExpressionChannels::StartWorkers(std::int32_t first) {
  const unsigned workers = std::min(kMaxWorkers, std::thread::hardware_concurrency());
  if (workers < 2) return;  // one processor: evaluate in the caller's loop
  ahead_ = true;
  aheadStart_ = first;
  readyEnd_ = first;
  const std::size_t frames = std::size_t(frameCount_ - first);
  const std::size_t chunks = (frames + kChunk - 1) / kChunk;
  aheadLast_ = frames - 1;
  sample1_.reset(new std::int16_t[frames]);
  if (stereo_) sample2_.reset(new std::int16_t[frames]);
  status_.reset(new std::uint8_t[frames]);
  ready_ = std::make_unique<std::atomic<bool>[]>(chunks);
  for (std::size_t c = 0; c < chunks; ++c) ready_[c].store(false, std::memory_order_relaxed);
  chunks_ = std::int32_t(chunks);
  try {
    for (unsigned w = 0; w < workers; ++w) workers_.emplace_back(&ExpressionChannels::RunWorker, this);
  } catch (const std::system_error&) {
    // Fewer threads than planned: the caller takes the chunks nobody else takes.
  }
}

bool ExpressionChannels::EvaluateNextChunk() {
  if (stop_.load(std::memory_order_relaxed) || nextChunk_.load(std::memory_order_relaxed) >= chunks_) return false;
  const std::int32_t c = nextChunk_.fetch_add(1, std::memory_order_relaxed);
  // Chunks past the first error are never read; those before it always are.
  if (c >= chunks_ || c > firstErrorChunk_.load(std::memory_order_relaxed)) return false;
  EvaluateChunk(c);
  return true;
}

void ExpressionChannels::RunWorker() {
  // Chunks are taken in order by whichever thread is free, so one that the system holds
  // back delays no more than the chunk it holds.
  while (EvaluateNextChunk()) {
  }
}

void ExpressionChannels::EvaluateChunk(std::int32_t chunk) {
  const std::int32_t from = chunk * kChunk;
  const std::int32_t to = std::min(from + kChunk, frameCount_ - aheadStart_);
  for (std::int32_t j = from; j < to; ++j) {
    const std::size_t k = std::size_t(j);
    std::int32_t s1 = 0, s2 = 0;
    const int status = EvaluateOne(aheadStart_ + j, s1, s2);
    sample1_[k] = std::int16_t(s1);
    if (stereo_) sample2_[k] = std::int16_t(s2);
    status_[k] = status == 0 ? 0 : status == kCalculation1 ? 1 : 2;
    if (status != 0) {
      std::int32_t seen = firstErrorChunk_.load(std::memory_order_relaxed);
      while (chunk < seen && !firstErrorChunk_.compare_exchange_weak(seen, chunk, std::memory_order_relaxed)) {
      }
      break;  // the caller stops at this frame
    }
  }
  ready_[std::size_t(chunk)].store(true, std::memory_order_release);
}

}  // namespace tarvelo
