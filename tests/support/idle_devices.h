#pragma once

// Devices that only stand open, for tests of what the program refuses while a device runs.
#include <memory>

#include "platform/wave_audio.h"

namespace tarvelo::test {

struct IdleOutput : WaveOutput {
  void Write(WaveHeader&) override {}
  void Reset() override {}
};

struct IdleInput : WaveInput {
  void AddBuffer(WaveHeader&) override {}
  bool Start() override { return true; }
  void Stop() override {}
  void Reset() override {}
};

}  // namespace tarvelo::test
