// Evaluation rate of the synthesis formula, once per sample as the synthesis loop runs it;
// the target is 20 million evaluations per second on one core for the compiled steps.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "expression/expression.h"

namespace tarvelo {
namespace {

constexpr const char* kSineFormula = "100*SIN(2*PI*440*X/11025)";

template <int (*Evaluate)(const CompiledExpression&, double, double&)>
void EvaluateSamples(benchmark::State& bench, const char* text) {
  CompiledExpression expr;
  if (ParseExpression(expr, text) != 0) {
    bench.SkipWithError("the formula does not parse");
    return;
  }
  double x = 0;
  for (auto _ : bench) {
    double value = 0;
    benchmark::DoNotOptimize(Evaluate(expr, x, value));
    benchmark::DoNotOptimize(value);
    x = x < 1048575 ? x + 1 : 0;
  }
  bench.SetItemsProcessed(bench.iterations());
}

void BM_EvaluateCompiledSine(benchmark::State& s) { EvaluateSamples<EvaluateExpression>(s, kSineFormula); }
void BM_EvaluateReferenceSine(benchmark::State& s) { EvaluateSamples<EvaluateExpressionReference>(s, kSineFormula); }
void BM_EvaluateCompiledPolynomial(benchmark::State& s) {
  EvaluateSamples<EvaluateExpression>(s, "(X/1000)^3-2*(X/1000)^2+X/1000-7");
}

// The synthesis formula for 256 frames a step at a time, as the synthesis writer evaluates it.
void BM_EvaluateFramesSine(benchmark::State& bench) {
  CompiledExpression expr;
  if (ParseExpression(expr, "100*SIN(2*PI*440*X/44100)") != 0) {
    bench.SkipWithError("the formula does not parse");
    return;
  }
  constexpr int kFrames = 256;
  double x[kFrames], value[kFrames];
  std::uint8_t status[kFrames];
  double first = 0;
  for (auto _ : bench) {
    for (int j = 0; j < kFrames; ++j) x[j] = first + j;
    EvaluateExpressionFrames(expr, x, kFrames, value, status);
    benchmark::DoNotOptimize(value);
    first = first < 524288 ? first + kFrames : 0;
  }
  bench.SetItemsProcessed(bench.iterations() * kFrames);
}

// The library sine alone over the same arguments: what no faster evaluation can go below.
void BM_LibrarySineAlone(benchmark::State& bench) {
  constexpr int kFrames = 256;
  double value[kFrames];
  double first = 0;
  for (auto _ : bench) {
    for (int j = 0; j < kFrames; ++j) value[j] = std::sin((first + j) * (2 * 3.141593 * 440) / 44100);
    benchmark::DoNotOptimize(value);
    first = first < 524288 ? first + kFrames : 0;
  }
  bench.SetItemsProcessed(bench.iterations() * kFrames);
}

void BM_ParseSine(benchmark::State& bench) {
  CompiledExpression expr;
  for (auto _ : bench) benchmark::DoNotOptimize(ParseExpression(expr, kSineFormula));
  bench.SetItemsProcessed(bench.iterations());
}

BENCHMARK(BM_EvaluateCompiledSine);
BENCHMARK(BM_EvaluateReferenceSine);
BENCHMARK(BM_EvaluateCompiledPolynomial);
BENCHMARK(BM_EvaluateFramesSine);
BENCHMARK(BM_LibrarySineAlone);
BENCHMARK(BM_ParseSine);

}  // namespace
}  // namespace tarvelo
