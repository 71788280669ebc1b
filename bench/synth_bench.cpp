// The synthesis writer in process, without the start of a program: the largest expression
// sound (1 MiB, 44100 Hz, 16 bits, mono) and the largest sound of 500 partials, each written
// and read back as the command does. The partial sum alone is measured as well.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "program/program_state.h"
#include "program/plain_host.h"
#include "synth/synthesis_writer.h"

namespace tarvelo {
namespace {

std::string BenchFile() {
  return (std::filesystem::temp_directory_path() / ("tarvelo-synth-bench-" + std::to_string(getpid()) + ".wav"))
      .string();
}

void FillPartials(PartialTable& table) {
  table.count = std::getenv("SYNTH_BENCH_PARTIALS") ? std::atoi(std::getenv("SYNTH_BENCH_PARTIALS")) : kMaxPartials;
  for (int k = 1; k <= kMaxPartials; ++k) {
    table.frequency[std::size_t(k)] = 37.0 * k;
    table.amplitude[std::size_t(k)] = 20000.0 / k;
  }
}

void RunLargest(benchmark::State& bench, int mode) {
  PlainHost host;
  ProgramState state(host);
  state.workFile.path = BenchFile();
  state.expressionTexts.channel1 = std::getenv("SYNTH_BENCH_EXPRESSION") ? std::getenv("SYNTH_BENCH_EXPRESSION") : "100*SIN(2*PI*440*X/44100)";
  FillPartials(state.partials);
  for (auto _ : bench) {
    state.document.formatCode = 10;
    state.envelope.durationMs = 20000;
    if (WriteSynthesis(state, mode) != 0) bench.SkipWithError("the synthesis failed");
  }
  bench.SetBytesProcessed(bench.iterations() * kMaxSynthesisBytes);
  std::filesystem::remove(state.workFile.path);
}

void BM_ExpressionSynthesisLargest(benchmark::State& s) { RunLargest(s, kSynthesisExpressions); }
void BM_PartialSynthesis500Largest(benchmark::State& s) { RunLargest(s, kSynthesisPartials); }

void BM_SumOf500Partials(benchmark::State& bench) {
  PartialTable table;
  FillPartials(table);
  SineTable sines;
  BuildSineTable(sines);
  std::vector<double> out(2048);
  std::int64_t position = 0;
  for (auto _ : bench) {
    SumPartials(table, sines, 88200, position, 2, out);
    benchmark::DoNotOptimize(out.data());
    position = (position + 4096) % kMaxSynthesisBytes;
  }
  bench.SetItemsProcessed(bench.iterations() * 2048 * kMaxPartials);  // partial terms
}

BENCHMARK(BM_ExpressionSynthesisLargest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PartialSynthesis500Largest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SumOf500Partials)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarvelo
