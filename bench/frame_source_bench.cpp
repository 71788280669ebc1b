// The frame source and the summary of a long sound, in process: the WAV file named by
// TARVELO_BENCH_LONG_WAV (bench/open_bench.sh makes a 4 GB one) is opened once, then
// - a query of 1920 columns over ranges of 1,000 frames to the whole sound, at random places;
// - ReadFrames of 4096 frames at random places.
// Without the variable a 64 MB sound in the temporary folder stands in for it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "document/frame_source.h"
#include "document/summary_pass.h"
#include "document/wave_reader.h"
#include "program/plain_host.h"
#include "program/program_state.h"

namespace tarvelo {
namespace {

std::string StandInFile() {
  const std::string path =
      (std::filesystem::temp_directory_path() / ("tarvelo-frames-bench-" + std::to_string(getpid()) + ".wav")).string();
  const std::uint32_t data = 64u << 20;
  std::ofstream out(path, std::ios::binary);
  auto put = [&](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(char(v >> (8 * i)));
  };
  out.write("RIFF", 4);
  put(36 + data, 4);
  out.write("WAVEfmt ", 8);
  put(16, 4), put(1, 2), put(2, 2), put(44100, 4), put(44100 * 4, 4), put(4, 2), put(16, 2);
  out.write("data", 4);
  put(data, 4);
  std::mt19937 random(1);
  std::vector<char> block(1 << 20);
  for (std::uint32_t done = 0; done < data; done += std::uint32_t(block.size())) {
    for (char& c : block) c = char(random());
    out.write(block.data(), std::streamsize(block.size()));
  }
  return path;
}

// The long sound, opened once for every benchmark.
struct LongSound {
  PlainHost host;
  ProgramState state{host};
  std::string standIn;
  bool open = false;
  LongSound() {
    const char* named = std::getenv("TARVELO_BENCH_LONG_WAV");
    const std::string path = named != nullptr ? named : (standIn = StandInFile());
    open = ReadWaveFile(state, path) == 0;
  }
  ~LongSound() {
    if (!standIn.empty()) std::filesystem::remove(standIn);
  }
};

LongSound& Sound() {
  static LongSound sound;
  return sound;
}

void BM_QueryColumns(benchmark::State& bench) {
  LongSound& sound = Sound();
  if (!sound.open) return bench.SkipWithError("the long sound did not open");
  const FrameSource source = FrameSource::Of(sound.state.document);
  const std::int64_t frames = source.Format().frames;
  const std::int64_t count = bench.range(0) == 0 ? frames : std::min<std::int64_t>(bench.range(0), frames);
  std::vector<ColumnExtremes> columns(1920);
  std::mt19937_64 random(7);
  for (auto _ : bench) {
    const std::int64_t first = count >= frames ? 0 : std::int64_t(random() % std::uint64_t(frames - count));
    if (!QueryColumns(source, sound.state.document.summary, first, count, columns)) bench.SkipWithError("read failed");
    benchmark::DoNotOptimize(columns.data());
  }
  bench.counters["frames"] = double(count);
}
double Slowest(const std::vector<double>& times) { return *std::max_element(times.begin(), times.end()); }

// 491,000 frames: the longest range still read frame by frame (columns under 256 frames).
BENCHMARK(BM_QueryColumns)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(491000)
    ->Arg(10000000)
    ->Arg(0)
    ->ComputeStatistics("max", Slowest)
    ->Unit(benchmark::kMicrosecond);

void BM_ReadFrames(benchmark::State& bench) {
  LongSound& sound = Sound();
  if (!sound.open) return bench.SkipWithError("the long sound did not open");
  const FrameSource source = FrameSource::Of(sound.state.document);
  const std::int64_t frames = source.Format().frames;
  std::vector<std::int32_t> values(4096 * 2);
  std::mt19937_64 random(9);
  for (auto _ : bench) {
    const std::int64_t first = std::int64_t(random() % std::uint64_t(frames - 4096));
    if (source.ReadFrames(first, 4096, values.data()) != 4096) bench.SkipWithError("short read");
    benchmark::DoNotOptimize(values.data());
  }
}
BENCHMARK(BM_ReadFrames)->ComputeStatistics("max", Slowest)->Unit(benchmark::kMicrosecond);

void BM_SummaryBytes(benchmark::State& bench) {
  LongSound& sound = Sound();
  if (!sound.open) return bench.SkipWithError("the long sound did not open");
  for (auto _ : bench) benchmark::DoNotOptimize(SummaryBytes(sound.state.document.summary));
  const double data = double(sound.state.document.sampleCount) * sound.state.document.blockAlign;
  bench.counters["summary_mb"] = double(SummaryBytes(sound.state.document.summary)) / (1 << 20);
  bench.counters["percent_of_data"] = 100.0 * double(SummaryBytes(sound.state.document.summary)) / data;
}
BENCHMARK(BM_SummaryBytes)->Iterations(1);

}  // namespace
}  // namespace tarvelo
