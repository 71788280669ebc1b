#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "analysis/analysis_frames.h"
#include "analysis/pitch.h"
#include "analysis/spectrogram.h"
#include "platform/worker_pool.h"

namespace tarvelo {

// The spectrogram of the whole sound in tiles of kTileColumns columns, and its pitch in runs
// of kPitchRunPoints points, computed on the worker pool's threads as they are asked for, kept
// while they fit in the memory given (the least recently drawn dropped first). Asking never
// waits: a tile not there yet is queued, the latest asked first, and ready() is called (on a
// worker thread) once it is there.
class SpectrogramTiles {
 public:
  static constexpr int kTileColumns = 256;
  static constexpr std::size_t kDefaultMemoryBytes = std::size_t(256) << 20;

  explicit SpectrogramTiles(std::function<void()> ready, unsigned threads = 2,
                            std::size_t memoryBytes = kDefaultMemoryBytes);
  ~SpectrogramTiles();
  SpectrogramTiles(const SpectrogramTiles&) = delete;
  SpectrogramTiles& operator=(const SpectrogramTiles&) = delete;

  // A new sound or new parameters: everything kept or queued is dropped.
  void Reset(SharedAnalysisFrames source, const SpectrogramParameters& parameters, const PitchParameters& pitch);
  const SpectrogramParameters& parameters() const { return parameters_; }
  int rows() const { return rows_; }

  // Tile t: kTileColumns columns of rows() cells each, column after column, row 0 the lowest
  // frequency. Null (and queued) while not computed.
  using Cells = std::shared_ptr<const std::vector<std::uint8_t>>;
  Cells Tile(std::int64_t t);
  // Pitch run r (points r x kPitchRunPoints ...), null (and queued) while not computed.
  using Points = std::shared_ptr<const std::vector<PitchPoint>>;
  Points PitchRun(std::int64_t r);

  std::size_t MemoryBytes() const;
  std::size_t KeptTiles() const;
  // Blocks until nothing is queued or being computed (for tests and benchmarks).
  void WaitIdle();

 private:
  struct Entry {
    Cells cells;
    Points points;
    std::uint64_t used = 0;
    bool queued = false;
    std::uint64_t asked = 0;
  };
  using Key = std::pair<int, std::int64_t>;  // 0 spectrogram tile, 1 pitch run
  void Ask(const Key& key);
  void Work();
  void Trim();  // under the lock

  std::function<void()> ready_;
  const std::size_t memoryLimit_;
  mutable std::mutex lock_;
  std::condition_variable wake_, idle_;
  std::map<Key, Entry> entries_;
  std::uint64_t clock_ = 0;
  std::uint64_t generation_ = 0;
  std::size_t bytes_ = 0;
  int busy_ = 0;
  bool stopping_ = false;
  SharedAnalysisFrames source_;
  SpectrogramParameters parameters_;
  PitchParameters pitch_;
  int rows_ = 0;
  WorkerPool pool_;  // joined in the destructor, before the members its threads use go
};

}  // namespace tarvelo
