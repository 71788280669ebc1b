// The analyses in process: the spectrum of a 65,536-frame selection, and the spectrogram of
// a 10-minute 44100 Hz mono sound (1024 / 512 / Hann) with its picture, on a sound made in
// memory and read as the window reads it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <thread>
#include <vector>

#include "analysis/analysis_frames.h"
#include "analysis/png_writer.h"
#include "analysis/spectrogram.h"
#include "analysis/spectrum.h"
#include "document/wave_reader.h"
#include "program/plain_host.h"
#include "program/program_state.h"

namespace tarvelo {
namespace {

// A 16-bit mono WAV in memory: two tones and a little noise, seconds long.
std::vector<std::uint8_t> TestWave(int seconds) {
  const std::uint32_t frames = std::uint32_t(seconds) * 44100u, bytes = frames * 2;
  std::vector<std::uint8_t> w;
  auto put32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) w.push_back(std::uint8_t(v >> (8 * i))); };
  auto put16 = [&](std::uint16_t v) { w.push_back(std::uint8_t(v)); w.push_back(std::uint8_t(v >> 8)); };
  w.insert(w.end(), {'R', 'I', 'F', 'F'});
  put32(36 + bytes);
  w.insert(w.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  put32(16); put16(1); put16(1); put32(44100); put32(88200); put16(2); put16(16);
  w.insert(w.end(), {'d', 'a', 't', 'a'});
  put32(bytes);
  std::uint32_t noise = 1;
  for (std::uint32_t i = 0; i < frames; ++i) {
    noise = noise * 1664525u + 1013904223u;
    const double t = i / 44100.0;
    const double v = 12000 * std::sin(2 * M_PI * 440 * t) + 6000 * std::sin(2 * M_PI * 660 * t) + (noise >> 24) - 128.0;
    put16(std::uint16_t(std::int16_t(std::lround(v))));
  }
  return w;
}

struct OpenSound {
  explicit OpenSound(int seconds) : bytes(TestWave(seconds)) {
    ReadWaveMemory(state, bytes, "bench.wav");
    source.Open(state.document);
  }
  std::vector<std::uint8_t> bytes;
  PlainHost host;
  ProgramState state{host};
  AnalysisFrames source;
};

void BM_Spectrum65536(benchmark::State& bench) {
  OpenSound sound(3);
  SpectrumRequest request{1000, 65536, 0, WindowFunction::Hann, 0};
  for (auto _ : bench) {
    const Spectrum s = ComputeSpectrum(sound.source, request);
    benchmark::DoNotOptimize(FindSpectrumPeaks(s));
  }
}

unsigned Threads() { return std::max(1u, std::min(16u, std::thread::hardware_concurrency())); }

void BM_Spectrogram10Minutes(benchmark::State& bench) {
  OpenSound sound(600);
  const SpectrogramParameters parameters;
  const unsigned threads = bench.range(0) > 0 ? unsigned(bench.range(0)) : Threads();
  for (auto _ : bench) benchmark::DoNotOptimize(ComputeSpectrogramImage(sound.source, parameters, threads));
}

void BM_SpectrogramPng10Minutes(benchmark::State& bench) {
  OpenSound sound(600);
  const SpectrogramImage image = ComputeSpectrogramImage(sound.source, SpectrogramParameters{}, Threads());
  const unsigned threads = bench.range(0) > 0 ? unsigned(bench.range(0)) : Threads();
  for (auto _ : bench)
    benchmark::DoNotOptimize(EncodeIndexedPng(image.indices, image.width, image.height, SpectrogramPalette(), threads));
}

BENCHMARK(BM_Spectrum65536)->Unit(benchmark::kMillisecond);
// Argument: threads, 0 for as many as the machine has (what the command uses).
BENCHMARK(BM_Spectrogram10Minutes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SpectrogramPng10Minutes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tarvelo
