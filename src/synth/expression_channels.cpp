#include "synth/expression_channels.h"

#include <algorithm>
#include <cstring>

#include "program/program_state.h"
#include "synth/synthesis_writer.h"
#include "program/message_numbers.h"

namespace tarvelo {

namespace {

constexpr std::int32_t kChunk = 4096;              // frames a worker evaluates at a time
constexpr std::int32_t kFramesForWorkers = 16384;  // below this, threads cost more than they save
constexpr int kBatch = 256;  // frames evaluated a step at a time

}  // namespace

ExpressionChannels::ExpressionChannels(ProgramState& state, bool stereo, bool sixteen, std::int32_t frameCount)
    : state_(state),
      stereo_(stereo),
      sixteen_(sixteen),
      block_((stereo ? 2 : 1) * (sixteen ? 2 : 1)),
      frameCount_(frameCount),
      own_(std::size_t(kTakeFrames * block_)) {}

ExpressionChannels::~ExpressionChannels() {
  stop_.store(true, std::memory_order_relaxed);
  workers_.Dismiss();  // with stop_ set, what is left is never read
}

void ExpressionChannels::PutFrame(std::uint8_t* out, double v1, double v2) const {
  if (sixteen_) {
    const auto a = std::uint16_t(WrapSample16(v1));
    out[0] = std::uint8_t(a);
    out[1] = std::uint8_t(a >> 8);
    if (stereo_) {
      const auto b = std::uint16_t(WrapSample16(v2));
      out[2] = std::uint8_t(b);
      out[3] = std::uint8_t(b >> 8);
    }
  } else {
    out[0] = WrapSample8(v1);
    if (stereo_) out[1] = WrapSample8(v2);
  }
}

int ExpressionChannels::Compile(std::int32_t x, std::uint8_t* frame, bool& evaluated) {
  // Compiling is deterministic, so compiling once gives what compiling every frame would.
  evaluated = false;
  if (!compiled1_) {
    if (ParseExpression(channel1_, state_.expressionTexts.channel1, state_.parameters) != 0) return kMessageSyntax1;
    compiled1_ = true;
  }
  if (stereo_ && !compiled2_) {
    double y1 = 0, y2 = 0;
    if (EvaluateExpression(channel1_, double(x), y1) != 0) return kMessageCalculation1;
    if (ParseExpression(channel2_, state_.expressionTexts.channel2, state_.parameters) != 0) return kMessageSyntax2;
    compiled2_ = true;
    if (EvaluateExpression(channel2_, double(x), y2) != 0) return kMessageCalculation2;
    PutFrame(frame, y1, y2);
    evaluated = true;
  }
  return 0;
}

std::int32_t ExpressionChannels::Fill(std::int32_t first, std::int32_t n, std::uint8_t* out, int& message) const {
  // Off the stack, for the reason given in RunProgramFrames.
  struct Batch {
    double x[kBatch], y1[kBatch], y2[kBatch];
    std::uint8_t status1[kBatch], status2[kBatch];
  };
  alignas(64) static thread_local Batch batch;
  double* x = batch.x;
  double* y1 = batch.y1;
  double* y2 = batch.y2;
  std::uint8_t* status1 = batch.status1;
  std::uint8_t* status2 = batch.status2;
  message = 0;
  for (std::int32_t done = 0; done < n;) {
    const int m = int(std::min<std::int32_t>(kBatch, n - done));
    for (int j = 0; j < m; ++j) x[j] = double(first + done + j);
    EvaluateExpressionFrames(channel1_, x, m, y1, status1);
    if (stereo_) EvaluateExpressionFrames(channel2_, x, m, y2, status2);
    // At each frame channel 1 is evaluated first, so its failure is the one reported.
    int good = 0;
    // Eight statuses at a time up to the word that holds a failure, then frame by frame.
    for (; good + 8 <= m; good += 8) {
      std::uint64_t word1 = 0, word2 = 0;
      std::memcpy(&word1, status1 + good, sizeof word1);
      if (stereo_) std::memcpy(&word2, status2 + good, sizeof word2);
      if ((word1 | word2) != 0) break;
    }
    while (good < m && status1[good] == 0 && (!stereo_ || status2[good] == 0)) ++good;
    std::uint8_t* at = out + std::size_t(done) * std::size_t(block_);
    const int sample = sixteen_ ? 2 : 1;
    if (sixteen_)
      PutSamples16(y1, good, at, block_);
    else
      PutSamples8(y1, good, at, block_);
    if (stereo_ && sixteen_) PutSamples16(y2, good, at + sample, block_);
    if (stereo_ && !sixteen_) PutSamples8(y2, good, at + sample, block_);
    if (good < m) {
      message = status1[good] != 0 ? kMessageCalculation1 : kMessageCalculation2;
      return done + good;
    }
    done += m;
  }
  return n;
}

int ExpressionChannels::Take(std::int32_t x, std::int32_t count, const std::uint8_t*& bytes, std::int32_t& done) {
  done = 0;
  bytes = own_.data();
  if (!compiled1_ || (stereo_ && !compiled2_)) {
    bool evaluated = false;
    if (const int status = Compile(x, own_.data(), evaluated)) return status;
    if (evaluated) done = 1;
  }
  const std::int32_t from = x + done, end = x + count;
  if (from >= end) return 0;
  if (!ahead_ && frameCount_ - from >= kFramesForWorkers) StartWorkers(from);
  if (!ahead_ || from < aheadStart_) {
    int message = 0;
    done += Fill(from, end - from, own_.data() + std::size_t(done) * std::size_t(block_), message);
    return message;
  }

  // The chunks that hold the frames, in order; the caller asks for the frames in order, so
  // none of them failed before `from`.
  const std::int32_t firstChunk = (from - aheadStart_) / kChunk, lastChunk = (end - 1 - aheadStart_) / kChunk;
  std::int32_t until = end;
  int message = 0;
  for (std::int32_t c = firstChunk; c <= lastChunk; ++c) {
    WaitForChunk(c);
    const std::int32_t chunkStart = aheadStart_ + c * kChunk;
    const std::int32_t chunkEnd = std::min(frameCount_, chunkStart + kChunk);
    if (chunkStart + good_[std::size_t(c)] < chunkEnd && chunkStart + good_[std::size_t(c)] < end) {
      until = std::max(from, chunkStart + good_[std::size_t(c)]);
      message = message_[std::size_t(c)];
      break;
    }
  }
  const std::uint8_t* ready = bytes_.get() + std::size_t(from - aheadStart_) * std::size_t(block_);
  if (done == 0) {
    bytes = ready;
  } else {  // after the frame evaluated with the compiling
    std::memcpy(own_.data() + std::size_t(done) * std::size_t(block_), ready,
                std::size_t(until - from) * std::size_t(block_));
  }
  done += until - from;
  return message;
}

void ExpressionChannels::StartWorkers(std::int32_t first) {
  const std::int32_t frames = frameCount_ - first;
  const std::int32_t chunks = (frames + kChunk - 1) / kChunk;
  const unsigned workers = WorkerPool::WorkersFor(chunks);
  if (workers == 0) return;  // one processor: evaluate in the caller's loop
  chunks_ = chunks;
  ahead_ = true;
  aheadStart_ = first;
  bytes_.reset(new std::uint8_t[std::size_t(frames) * std::size_t(block_)]);
  good_.reset(new std::int32_t[std::size_t(chunks_)]);
  message_.reset(new std::int32_t[std::size_t(chunks_)]);
  ready_ = std::make_unique<std::atomic<bool>[]>(std::size_t(chunks_));
  for (std::int32_t c = 0; c < chunks_; ++c) ready_[std::size_t(c)].store(false, std::memory_order_relaxed);
  // The caller takes chunks too while it waits; with fewer threads than planned (or none)
  // it takes the chunks nobody else takes.
  workers_.Start(workers, [this] { RunWorker(); });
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
  const std::int32_t n = std::min(kChunk, frameCount_ - aheadStart_ - from);
  int message = 0;
  const std::int32_t good =
      Fill(aheadStart_ + from, n, bytes_.get() + std::size_t(from) * std::size_t(block_), message);
  good_[std::size_t(chunk)] = good;
  message_[std::size_t(chunk)] = message;
  if (good < n) {
    std::int32_t seen = firstErrorChunk_.load(std::memory_order_relaxed);
    while (chunk < seen && !firstErrorChunk_.compare_exchange_weak(seen, chunk, std::memory_order_relaxed)) {
    }
  }
  ready_[std::size_t(chunk)].store(true, std::memory_order_release);
  ready_[std::size_t(chunk)].notify_all();  // no call to the system unless the caller waits
}

void ExpressionChannels::WaitForChunk(std::int32_t chunk) {
  // While the chunk is not ready, this thread evaluates chunks nobody has taken yet, then
  // sleeps until it is: spinning would take a processor from the threads it waits for.
  while (!ready_[std::size_t(chunk)].load(std::memory_order_acquire))
    if (!EvaluateNextChunk()) ready_[std::size_t(chunk)].wait(false, std::memory_order_acquire);
}

}  // namespace tarvelo
