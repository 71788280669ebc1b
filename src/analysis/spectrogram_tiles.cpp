/*
 * Computes spectrogram tiles and pitch runs on background threads and keeps them in one map
 * guarded by lock_. Tile and PitchRun note the request through Ask and return what is there,
 * possibly null. Work, run by the pool's threads, takes the latest request, copies what it needs,
 * computes with the lock released and stores the result only if no Reset came in between. clock_
 * stamps both the requests, for the order of work, and the uses, for the order in which Trim drops
 * results.
 */
#include "analysis/spectrogram_tiles.h"

#include <algorithm>

namespace tarvelo {

SpectrogramTiles::SpectrogramTiles(std::function<void()> ready, unsigned threads, std::size_t memoryBytes)
    : ready_(std::move(ready)), memoryLimit_(memoryBytes) {
  // At least one thread is needed, or requests would stay queued for good. pool_ is the last
  // member, so all that Work touches is already constructed.
  pool_.Start(std::max(threads, 1u), [this] { Work(); });
}

SpectrogramTiles::~SpectrogramTiles() {
  {
    std::lock_guard<std::mutex> guard(lock_);
    // Set under the lock, so that a thread between its test of stopping_ and its wait cannot miss
    // the wake-up.
    stopping_ = true;
  }
  wake_.notify_all();
  pool_.Join();  // a thread first run now finds stopping_ and returns at once
}

void SpectrogramTiles::Reset(SharedAnalysisFrames source, const SpectrogramParameters& parameters,
                             const PitchParameters& pitch) {
  std::lock_guard<std::mutex> guard(lock_);
  // Clearing the map drops what is queued, but not what a thread is computing right now; the new
  // number makes Work discard that result when it comes back.
  ++generation_;
  entries_.clear();
  bytes_ = 0;
  source_ = std::move(source);
  parameters_ = parameters;
  pitch_ = pitch;
  rows_ = source_ != nullptr ? SpectrogramRows(parameters, source_->sampleRate()) : 0;
}

// The caller holds lock_. An unknown key gets an entry here, and the new stamp in used makes it
// the last that Trim would choose.
void SpectrogramTiles::Ask(const Key& key) {
  Entry& e = entries_[key];
  e.used = ++clock_;
  if (e.cells == nullptr && e.points == nullptr && !e.queued) {
    e.queued = true;
    e.asked = clock_;
    wake_.notify_one();
  } else if (e.queued) {
    e.asked = clock_;  // still wanted: nearer the front
  }
}

SpectrogramTiles::Cells SpectrogramTiles::Tile(std::int64_t t) {
  std::lock_guard<std::mutex> guard(lock_);
  // Nothing is queued without a source, which is why Work can use its copy of the pointer
  // untested.
  if (source_ == nullptr || t < 0) return nullptr;
  Ask({0, t});
  // The caller shares ownership, so the cells stay valid in its hands even if Trim or Reset drops
  // the entry.
  return entries_[{0, t}].cells;
}

SpectrogramTiles::Points SpectrogramTiles::PitchRun(std::int64_t r) {
  std::lock_guard<std::mutex> guard(lock_);
  if (source_ == nullptr || r < 0) return nullptr;
  Ask({1, r});
  return entries_[{1, r}].points;
}

std::size_t SpectrogramTiles::MemoryBytes() const {
  std::lock_guard<std::mutex> guard(lock_);
  return bytes_;
}

std::size_t SpectrogramTiles::KeptTiles() const {
  std::lock_guard<std::mutex> guard(lock_);
  std::size_t n = 0;
  for (const auto& [key, e] : entries_) n += e.cells != nullptr || e.points != nullptr;
  return n;
}

void SpectrogramTiles::WaitIdle() {
  std::unique_lock<std::mutex> guard(lock_);
  idle_.wait(guard, [this] {
    // An item being computed is no longer marked queued, so busy_ must be tested as well.
    if (busy_ > 0) return false;
    for (const auto& [key, e] : entries_)
      if (e.queued) return false;
    return true;
  });
}

// Drops kept results, the smallest used first, until the limit is met. Entries still waiting hold
// no memory and are passed over. A single result larger than the limit is dropped too, even one
// just stored. With 513 rows a tile takes 256 x 513 = 131328 bytes, so the default limit holds
// 2044 of them.
void SpectrogramTiles::Trim() {
  while (bytes_ > memoryLimit_) {
    auto oldest = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if ((it->second.cells != nullptr || it->second.points != nullptr) &&
          (oldest == entries_.end() || it->second.used < oldest->second.used))
        oldest = it;
    if (oldest == entries_.end()) return;
    if (oldest->second.cells) bytes_ -= oldest->second.cells->size();
    if (oldest->second.points) bytes_ -= oldest->second.points->size() * sizeof(PitchPoint);
    entries_.erase(oldest);
  }
}

void SpectrogramTiles::Work() {
  // Each thread has its own worker, as its buffers cannot be shared, and keeps it from tile to
  // tile until the parameters change.
  std::unique_ptr<SpectrogramWorker> worker;
  SpectrogramParameters workerParameters;
  std::unique_lock<std::mutex> guard(lock_);
  for (;;) {
    if (stopping_) return;
    // The most recently asked of the queued ones: what is on the screen now.
    auto pick = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if (it->second.queued && (pick == entries_.end() || it->second.asked > pick->second.asked)) pick = it;
    if (pick == entries_.end()) {
      // Another thread may still be computing; then that one gives the signal when it finds the
      // queue empty.
      if (busy_ == 0) idle_.notify_all();
      wake_.wait(guard);
      continue;
    }
    const Key key = pick->first;
    pick->second.queued = false;
    // Reset may replace these members once the lock is released, so the work runs on copies, and
    // the shared pointer keeps the old sound alive until it ends.
    const std::uint64_t generation = generation_;
    SharedAnalysisFrames source = source_;
    const SpectrogramParameters parameters = parameters_;
    const PitchParameters pitch = pitch_;
    const int rows = rows_;
    ++busy_;
    guard.unlock();
    Cells cells;
    Points points;
    if (key.first == 0) {
      if (worker == nullptr || !(workerParameters == parameters)) {
        worker = std::make_unique<SpectrogramWorker>(parameters);
        workerParameters = parameters;
      }
      const std::int64_t columns = SpectrogramColumns(source->frameCount(), parameters.hop);
      const std::int64_t first = key.second * kTileColumns;
      // A tile has its full size even at the sound's end, with level 0 in the columns past it. Of
      // 1000 columns, tile 3 starts at 768 and computes 232; tile 4 computes none.
      auto out = std::make_shared<std::vector<std::uint8_t>>(std::size_t(kTileColumns) * std::size_t(rows), 0);
      const int n = int(std::clamp<std::int64_t>(columns - first, 0, kTileColumns));
      // A column stride of rows and a row stride of 1 give the column after column order that Tile
      // promises.
      if (n > 0) worker->Compute(*source, first, n, rows, out->data(), rows, 1);
      cells = std::move(out);
    } else {
      const std::int64_t total = PitchPointCount(*source, pitch);
      const std::int64_t first = key.second * kPitchRunPoints;
      bool failed = false;
      points = std::make_shared<std::vector<PitchPoint>>(EstimatePitchRun(
          *source, pitch, first, int(std::clamp<std::int64_t>(total - first, 0, kPitchRunPoints)), failed));
    }
    guard.lock();
    --busy_;
    if (generation != generation_) continue;  // asked of a sound or parameters since replaced
    auto it = entries_.find(key);
    if (it == entries_.end()) continue;
    it->second.cells = cells;
    it->second.points = points;
    bytes_ += cells ? cells->size() : points->size() * sizeof(PitchPoint);
    Trim();
    guard.unlock();
    // Called without the lock, which is not recursive, so that ready_ may itself call Tile or
    // PitchRun.
    if (ready_) ready_();
    guard.lock();
  }
}

}  // namespace tarvelo
