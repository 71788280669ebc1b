// The live input: levels, the triggered trace, the frequency and the note, from synthetic
// blocks; and the listening device's life through the scripted input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <span>
#include <random>

#include "audio/listening.h"
#include "document/format_code.h"
#include "document/wave_writer.h"
#include "audio/live_input_analysis.h"
#include "engine/audio_test_session.h"
#include "program/message_table.h"

namespace tarvelo::test {
namespace {

// Device bytes of a wave given as full-scale values per frame and channel.
std::vector<std::uint8_t> Bytes(int channels, int bits, std::int32_t frames,
                                const std::function<double(std::int32_t, int)>& value) {
  // Samples are interleaved: the channels of one frame stand together before the next frame
  // begins.
  std::vector<std::uint8_t> out;
  for (std::int32_t n = 0; n < frames; ++n)
    for (int c = 0; c < channels; ++c) {
      // Limiting before scaling makes a value beyond full scale stay at the end of the range.
      const double v = std::clamp(value(n, c), -1.0, 1.0);
      if (bits == 8) {
        // 8-bit samples are unsigned around 128: silence gives 128 and -1 gives 0. Full scale
        // would give 256, which does not fit a byte, so it is held at 255.
        out.push_back(std::uint8_t(std::clamp<long>(std::lround(v * 128 + 128), 0, 255)));
      } else {
        // The positive side is one step shorter: 1.0 scales to 32768 and is held at 32767, while
        // -1.0 reaches -32768.
        const auto s = std::int16_t(std::clamp<long>(std::lround(v * 32768), -32768, 32767));
        // The low byte goes first. Half scale is 16384, or 0x4000, stored as 0x00 then 0x40. The
        // cast to unsigned keeps the sign out of the mask and the shift.
        out.push_back(std::uint8_t(std::uint16_t(s) & 0xFF));
        out.push_back(std::uint8_t(std::uint16_t(s) >> 8));
      }
    }
  return out;
}

// Feeds a whole wave to a fresh analysis the way a device would, in blocks. The default of 441
// frames is 10 ms at 44100 Hz; the last block may be shorter.
LiveAnalysis Fed(int channels, int bits, int rate, std::int32_t frames,
                 const std::function<double(std::int32_t, int)>& value, std::int32_t blockFrames = 441) {
  LiveAnalysis a;
  ResetLiveAnalysis(a, channels, bits, rate);
  const auto bytes = Bytes(channels, bits, frames, value);
  // Bytes in a block of whole frames: 441 frames of 16-bit stereo make 1764. No frame is split
  // between two blocks.
  const std::size_t block = std::size_t(blockFrames * channels * bits / 8);
  for (std::size_t at = 0; at < bytes.size(); at += block)
    AppendLiveBlock(a, bytes.data() + at, std::min(block, bytes.size() - at));
  return a;
}

// The values are captured by copy because the returned function outlives this call. The channel is
// ignored, so every channel carries the same wave.
std::function<double(std::int32_t, int)> Sine(double hz, int rate, double amplitude) {
  return [=](std::int32_t n, int) { return amplitude * std::sin(2 * std::numbers::pi * hz * n / rate); };
}

// The expected levels follow from the amplitudes: half scale is 20*log10(0.5) = -6.02 dB, and the
// RMS of a sine lies 3.01 dB under its peak, at -9.03. A tenth of full scale gives -20 and -23.01.
TEST(LiveLevels, PeakAndRmsInDbfsPerChannel) {
  struct Case {
    const char* name;
    int bits;
    double amplitude1, amplitude2;
    double peak1, rms1, peak2, rms2;
  };
  const Case cases[] = {
      {"16-bit half scale, a tenth", 16, 0.5, 0.1, -6.02, -9.03, -20.0, -23.01},
      {"8-bit half scale, silence", 8, 0.5, 0.0, -6.02, -9.03, kSilenceDb, kSilenceDb},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // 441 Hz at 44100 Hz has a period of exactly 100 frames, so a sample falls on the crest at
    // frame 25 and the largest sample is the true amplitude.
    const LiveAnalysis a = Fed(2, c.bits, 44100, 4410, [&](std::int32_t n, int ch) {
      return (ch == 0 ? c.amplitude1 : c.amplitude2) * std::sin(2 * std::numbers::pi * 441.0 * n / 44100);
    });
    // An 8-bit step is 1/128 of full scale, so rounding moves the level further than it does at 16
    // bits.
    const double tolerance = c.bits == 8 ? 0.1 : 0.01;
    const LiveLevel l1 = MeasureLevel(a, 0, 2205), l2 = MeasureLevel(a, 1, 2205);
    EXPECT_NEAR(l1.peakDb, c.peak1, tolerance);
    EXPECT_NEAR(l1.rmsDb, c.rms1, tolerance);
    EXPECT_NEAR(l2.peakDb, c.peak2, tolerance);
    EXPECT_NEAR(l2.rmsDb, c.rms2, tolerance);
    EXPECT_FALSE(l1.clipped);
  }
  // Nothing heard yet reads silence.
  LiveAnalysis empty;
  ResetLiveAnalysis(empty, 1, 16, 11025);
  EXPECT_EQ(MeasureLevel(empty, 0, 500).peakDb, kSilenceDb);
}

// The hold is counted in frames received, not in clock time. The loud frame and 11024 quiet ones
// make 11025, one second, and the mark still stands; one frame more clears it. Channel 1 never
// reaches the top and must stay unmarked throughout.
TEST(LiveLevels, ClipMarkHeldOneSecondPerChannel) {
  for (int bits : {8, 16}) {
    SCOPED_TRACE(bits);
    LiveAnalysis a;
    ResetLiveAnalysis(a, 2, bits, 11025);
    // One frame at the top of the scale in channel 2, then quiet.
    const auto loud = Bytes(2, bits, 1, [](std::int32_t, int c) { return c == 1 ? 1.0 : 0.2; });
    AppendLiveBlock(a, loud.data(), loud.size());
    const auto quiet = Bytes(2, bits, 11025 - 1, [](std::int32_t, int) { return 0.1; });
    AppendLiveBlock(a, quiet.data(), quiet.size());
    EXPECT_TRUE(MeasureLevel(a, 1, 100).clipped) << "still within the second";
    EXPECT_FALSE(MeasureLevel(a, 0, 100).clipped);
    const auto one = Bytes(2, bits, 1, [](std::int32_t, int) { return 0.1; });
    AppendLiveBlock(a, one.data(), one.size());
    EXPECT_FALSE(MeasureLevel(a, 1, 100).clipped) << "a second of frames later";
  }
  // The bottom of the scale clips too; a partial frame is left out.
  LiveAnalysis a;
  ResetLiveAnalysis(a, 1, 16, 11025);
  // The first two bytes are 0x8000 with the low byte first, the sample -32768. The third is half a
  // sample, so framesSeen must stop at 1.
  const std::uint8_t bottom[] = {0x00, 0x80, 0x12};
  AppendLiveBlock(a, bottom, sizeof bottom);
  EXPECT_EQ(a.framesSeen, 1);
  EXPECT_TRUE(MeasureLevel(a, 0, 10).clipped);
}

// A crossing is a position between samples, found by linear interpolation: from -3 to 1 zero lies
// three quarters of the way, hence 0.75. With a hysteresis of 2 the wave must first fall below -2,
// so -3 arms the trigger and -1 does not.
TEST(LiveTrigger, CrossingsFollowTheReadOutRule) {
  struct Case {
    std::vector<float> wave;
    float hysteresis;
    std::vector<double> crossings;
  };
  const Case cases[] = {
      {{-2, 2}, 0, {0.5}},
      {{-1, 0, 3}, 0, {1.0}},                 // a zero after a negative sample
      {{0, 3, -3, -1, 2}, 0, {3 + 1.0 / 3}},  // a zero at the start has no sample before it
      {{-1, 1, -1, 1}, 0, {0.5, 2.5}},
      {{-1, 1, -1, 1}, 2, {}},                   // never below the hysteresis
      {{-3, 1, -1, 1, -3, 1}, 2, {0.75, 4.75}},  // the small dip in between does not re-arm
  };
  for (const Case& c : cases) {
    const std::vector<double> got = RisingCrossings(c.wave, c.hysteresis);
    // The sizes must agree before the loop indexes both lists.
    ASSERT_EQ(got.size(), c.crossings.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_DOUBLE_EQ(got[i], c.crossings[i]);
  }
}

TEST(LiveTrigger, APeriodicWaveStandsStill) {
  // 441 Hz at 44100 Hz (period 100 frames, blocks of 441 frames that do not divide it) and
  // 300 Hz at 11025 Hz (period 36.75 frames): after every block the trace starts at a
  // rising crossing, so the drawn wave is the same picture each time.
  for (const auto& [hz, rate] : {std::pair{441.0, 44100}, std::pair{300.0, 11025}}) {
    SCOPED_TRACE(hz);
    LiveAnalysis a;
    ResetLiveAnalysis(a, 1, 16, rate);
    const auto bytes = Bytes(1, 16, rate, Sine(hz, rate, 0.5));
    const std::int32_t frames = rate / 40;  // 25 ms
    // 882 bytes are 441 frames of 16-bit mono. The loop ends after 40 blocks or with the last
    // whole block, whichever comes first: the second at 11025 Hz gives only 25.
    for (std::size_t at = 0; at + 882 <= bytes.size() && at < 40 * 882; at += 882) {
      AppendLiveBlock(a, bytes.data() + at, 882);
      // The trace is asked for only once two trace lengths have been heard. At 44100 Hz a trace is
      // 1102 frames, so the fifth block, at 2205 frames, is the first one checked.
      if (a.framesSeen < 2 * frames) continue;
      const ScopeTrace t = TriggeredTrace(a, frames);
      ASSERT_TRUE(t.triggered);
      // The start counts from the oldest frame the trace holds. Adding the frames that came before
      // it gives the position in the whole wave, which can be compared from block to block.
      const double first = t.start + double(a.framesSeen - std::int64_t(t.channels[0].size()));
      // The sine starts at a rising zero on frame 0, so each rising zero lies a whole number of
      // periods from there, and only the distance to the nearest whole number matters.
      const double periods = first * hz / rate;
      EXPECT_NEAR(periods - std::round(periods), 0, 0.002) << "the trace starts on the wave's rising zero";
      // A full trace length must still fit after the start, or the drawing would run out of
      // samples.
      EXPECT_LE(t.start + frames, double(t.channels[0].size() - 1));
    }
  }
  // Silence has no crossing: the latest frames are shown.
  const LiveAnalysis quiet = Fed(1, 16, 11025, 2000, [](std::int32_t, int) { return 0.0; });
  const ScopeTrace t = TriggeredTrace(quiet, 300);
  EXPECT_FALSE(t.triggered);
  EXPECT_DOUBLE_EQ(t.start, double(t.channels[0].size() - 1 - 300));
}

// Each wave is heard for half a second and must be found within 0.2 percent: 0.88 Hz at 440 Hz.
// Taking the octave, 220 or 880, would miss by far.
TEST(LiveFrequency, FundamentalWithoutOctaveErrors) {
  const double pi2 = 2 * std::numbers::pi;
  struct Case {
    const char* name;
    int channels, bits, rate;
    double hz;
    std::function<double(std::int32_t, int)> wave;
  };
  // Entry k gives the amplitude and phase of harmonic k + 1. A harmonic that is absent needs an
  // entry of amplitude 0 to keep the later ones in place, as the square-like wave does for its
  // even harmonics.
  auto harmonics = [pi2](double hz, int rate, std::vector<std::pair<double, double>> partials) {
    return [=](std::int32_t n, int) {
      double v = 0;
      for (std::size_t k = 0; k < partials.size(); ++k)
        v += partials[k].first * std::sin(pi2 * hz * double(k + 1) * n / rate + partials[k].second);
      return v;
    };
  };
  const Case cases[] = {
      {"sine 440, 16-bit", 1, 16, 44100, 440, Sine(440, 44100, 0.5)},
      {"sine 110, 8-bit 11025", 1, 8, 11025, 110, Sine(110, 11025, 0.5)},
      {"sine 1000 stereo 22050", 2, 16, 22050, 1000, Sine(1000, 22050, 0.3)},
      {"low Do1 65.4", 1, 16, 44100, 65.41, Sine(65.41, 44100, 0.5)},
      // Two rising crossings in each period: the octave guard keeps the fundamental.
      {"strong second harmonic", 1, 16, 44100, 220, harmonics(220, 44100, {{0.3, 0}, {0.5, 0.7}})},
      {"weak fundamental", 1, 16, 44100, 196, harmonics(196, 44100, {{0.12, 0}, {0.45, 1.2}, {0.2, 0.4}})},
      {"square-like", 1, 16, 44100, 330,
       harmonics(330, 44100, {{0.5, 0}, {0, 0}, {0.5 / 3, 0}, {0, 0}, {0.1, 0}, {0, 0}, {0.5 / 7, 0}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LiveAnalysis a = Fed(c.channels, c.bits, c.rate, c.rate / 2, c.wave);
    EXPECT_NEAR(EstimateFrequency(a), c.hz, c.hz * 0.002);
  }
  // No frequency for silence, a whisper under the floor or noise.
  std::mt19937 random(7);
  // The generator has a fixed seed, so the noise is the same on each run.
  std::uniform_real_distribution<double> noise(-0.5, 0.5);
  EXPECT_EQ(EstimateFrequency(Fed(1, 16, 44100, 22050, [](std::int32_t, int) { return 0.0; })), 0);
  // An amplitude of 0.002 is about -54 dBFS and still some 65 steps of a 16-bit sample. The wave
  // is there in the bytes; it is the level that must rule it out.
  EXPECT_EQ(EstimateFrequency(Fed(1, 16, 44100, 22050, Sine(440, 44100, 0.002))), 0);
  EXPECT_EQ(EstimateFrequency(Fed(1, 16, 44100, 22050, [&](std::int32_t, int) { return noise(random); })), 0);
}

// A cent is 1/1200 of an octave: 1200*log2(446/440) = 23.45. The step from 427.4 to 427.5 Hz
// passes the midpoint between Sol#3 and La3, so the nearest note changes and the sign of the cents
// turns. A frequency of 0 has no note.
TEST(LiveFrequency, NoteAndCents) {
  struct Case {
    double hz;
    const char* note;
    double cents;
  };
  const Case cases[] = {{440, "La3", 0},        {446, "La3", 23.45},  {427.4, "Sol#3", 49.67},
                        {427.5, "La3", -49.89}, {261.63, "Do3", 0.0}, {0, "", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hz);
    const Tuning t = TuneTo(c.hz);
    EXPECT_EQ(t.note, c.note);
    EXPECT_NEAR(t.cents, c.cents, 0.05);
  }
}

// The listening device through the scripted input.
struct ListeningSession : AudioTestSession {
  // Opens the input in the format a document of this code would have. Returns 0 or the message
  // number of the failure.
  int Start(FormatCode code) {
    const AudioFormat f = DecodeFormatCode(code);
    return StartListening(state, PcmFormat{f.channels, f.sampleRate, f.bitsPerSample});
  }
};

TEST(Listening, BlocksGoRoundIntoTheAnalysisUntilStop) {
  ListeningSession s;
  ASSERT_EQ(s.Start(11), 0);  // 44100 Hz, 16-bit, stereo
  EXPECT_TRUE(IsListening(s.state));
  EXPECT_FALSE(IsAudioBusy(s.state)) << "listening leaves every command to the user";
  EXPECT_EQ(s.audio.inputFormat.fragmentBytes, 441 * 4) << "10 ms pieces";
  EXPECT_EQ(s.audio.inputQueued(), std::size_t(kLiveBufferCount));
  // Half a second is 22050 frames, or 50 pieces of 441.
  const auto tone = Bytes(2, 16, 44100 / 2, Sine(441, 44100, 0.5));
  int delivered = 0;
  for (std::size_t at = 0; at < tone.size(); at += 441 * 4) {
    ASSERT_EQ(s.audio.Capture(std::span(tone).subspan(at, 441 * 4)), 441u * 4) << "each buffer is queued again";
    // Delivered after each piece, so the filled buffer has been taken in and queued again before
    // the next capture asks for one.
    delivered += s.Deliver();
  }
  EXPECT_EQ(delivered, 50);
  EXPECT_EQ(s.state.audio.listening.analysis.framesSeen, 22050);
  EXPECT_NEAR(EstimateFrequency(s.state.audio.listening.analysis), 441, 0.5);
  StopAudio(s.state);  // "Parar"
  EXPECT_FALSE(IsListening(s.state));
  EXPECT_FALSE(s.audio.inputOpen());
  s.Deliver();  // the buffers the close returned change nothing
  EXPECT_EQ(s.state.audio.listening.analysis.framesSeen, 22050);
  EXPECT_TRUE(s.host.boxes.empty());
}

TEST(Listening, NoDeviceAndALostDevice) {
  ListeningSession s;
  s.audio.refuseInput = true;
  // A refused open comes back as a message number, and the same session can start once the device
  // is there.
  EXPECT_EQ(s.Start(0), kMessageListeningNotOpened);
  EXPECT_FALSE(IsListening(s.state));
  s.audio.refuseInput = false;
  ASSERT_EQ(s.Start(0), 0);
  s.audio.FailInput();
  // The failure takes effect when its notice is delivered; the user is told once.
  s.Deliver();
  EXPECT_FALSE(IsListening(s.state));
  EXPECT_EQ(s.BoxCount(kMessageListeningCutShort), 1);
  // The window closing ends it too.
  ASSERT_EQ(s.Start(0), 0);
  CloseAudioDevicesAtExit(s.state);
  EXPECT_FALSE(IsListening(s.state));
}

// Two scripted inputs: the first open goes to `listening`, the next to `recording`.
class TwoInputs : public WaveAudio {
 public:
  std::unique_ptr<WaveOutput> OpenOutput(const PcmFormat& f, WaveNoticePost post) override {
    return recording.OpenOutput(f, std::move(post));
  }
  std::unique_ptr<WaveInput> OpenInput(const PcmFormat& f, WaveNoticePost post) override {
    // The counter is read before it grows, so the order of opening decides which input is given: a
    // test must start listening before it starts recording.
    return (opens++ == 0 ? listening : recording).OpenInput(f, std::move(post));
  }
  ScriptedWaveAudio listening, recording;
  int opens = 0;
};

TEST(Listening, RecordingBesideItKeepsItsBytesAndShowsItsProgress) {
  TwoInputs devices;  // outlives the session's devices
  ListeningSession s;
  // Set before the first open, so listening takes the first input.
  s.host.waveAudio = &devices;
  ASSERT_EQ(s.Start(7), 0);
  StartRecording(s.state, 2, 16, 22050, [] { return true; });
  ASSERT_TRUE(s.state.audio.recordingDevice);
  EXPECT_TRUE(IsListening(s.state));
  const auto tone = Bytes(2, 16, 22050, Sine(500, 22050, 0.5));
  devices.listening.Capture(tone);
  // The first two buffers' worth of the same tone goes to the recorder, while the listening input
  // receives it separately.
  devices.recording.Capture(std::span(tone).first(std::size_t(s.state.audio.bufferBytes) * 2));
  s.Deliver();
  EXPECT_EQ(s.host.statusLine2, "Grabado: 0,4 s | Escrito: 32,1 kB") << "updated with every buffer";
  StopAudio(s.state);
  s.Deliver();
  EXPECT_FALSE(IsListening(s.state)) << "Parar ends the listening with the recording";
  const auto file = ReadBytes(s.state.workFile.path);
  // The size is checked first: the comparison below takes its length from the file alone and skips
  // the header without looking.
  ASSERT_EQ(file.size(), std::size_t(kWrittenDataOffset) + std::size_t(s.state.audio.bytesRecorded));
  EXPECT_TRUE(std::equal(file.begin() + kWrittenDataOffset, file.end(), tone.begin()));
}

}  // namespace
}  // namespace tarvelo::test
