// The synthesis writer measured from the files it leaves: sizes, bytes at known positions,
// tone periods by zero crossings, envelope levels, progress texts, errors and aborts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "document/buffered_sample_writer.h"
#include "document/number_text.h"
#include "document/wave_writer.h"
#include "expression/expression.h"
#include "support/test_state.h"
#include "synth/synthesis_writer.h"

namespace tarvelo {
namespace {

using test::Get16;
using test::Get32;

constexpr std::size_t kData = 134;  // first sample byte of a written file

struct Synthesis {
  test::TempDir dir;
  test::TestSession s;
  std::vector<std::uint8_t> bytes;
  int result = -1;

  Synthesis() { s.state.workFile.path = dir.file("~ZARP001.TMP"); }
  // Mode 1 with the given texts, or mode 2 with the table set up beforehand.
  void Run(FormatCode code, std::int32_t ms, int mode) {
    s.state.document.formatCode = code;
    s.state.envelope.durationMs = ms;
    result = WriteSynthesis(s.state, mode);
    bytes = test::ReadBytes(s.state.workFile.path);
  }
  void Expressions(FormatCode code, std::int32_t ms, const std::string& c1, const std::string& c2 = "") {
    s.state.expressionTexts = {c1, c2};
    Run(code, ms, kSynthesisExpressions);
  }
  void SetPartials(const std::vector<std::pair<double, double>>& entries) {
    s.state.partials.count = std::int32_t(entries.size());
    for (std::size_t k = 0; k < entries.size(); ++k) {
      s.state.partials.frequency[k + 1] = entries[k].first;
      s.state.partials.amplitude[k + 1] = entries[k].second;
    }
  }
  void Partials(FormatCode code, std::int32_t ms, const std::vector<std::pair<double, double>>& entries) {
    SetPartials(entries);
    Run(code, ms, kSynthesisPartials);
  }
  std::vector<std::string> ProgressTexts() const {
    std::vector<std::string> texts;
    for (const auto& line : s.host.statusHistory)
      if (line.rfind("ESC ", 0) == 0) texts.push_back(line);
    return texts;
  }
  std::uint32_t DataSize() const { return Get32(bytes, 130); }
  int Sample16(std::size_t frame, std::size_t channels = 1) const {
    return std::int16_t(Get16(bytes, kData + 2 * channels * frame));
  }
  std::vector<int> Mono16() const {
    std::vector<int> v(DataSize() / 2);
    for (std::size_t f = 0; f < v.size(); ++f) v[f] = Sample16(f);
    return v;
  }
};

// Rising zero crossings per second of a mono sound.
double CrossingsPerSecond(const std::vector<int>& v, double rate) {
  int crossings = 0;
  for (std::size_t i = 1; i < v.size(); ++i) crossings += v[i - 1] < 0 && v[i] >= 0;
  return crossings * rate / double(v.size());
}

TEST(SynthWriter, ToneOfTheGuideExample) {
  Synthesis t;
  t.Expressions(0, 1000, "100*SIN(2*PI*440*X/11025)");
  ASSERT_EQ(t.result, 0);
  EXPECT_EQ(t.DataSize(), 11025u);
  EXPECT_EQ(Get32(t.bytes, 4), t.bytes.size() - 8);
  EXPECT_EQ(t.bytes.size(), kData + 11025 + 1);  // odd data: one pad byte
  EXPECT_EQ(t.bytes[kData], 128);
  std::vector<int> v(11025);
  int peak = 0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    v[i] = t.bytes[kData + i] - 128;
    peak = std::max(peak, std::abs(v[i]));
  }
  EXPECT_EQ(peak, 100);
  EXPECT_NEAR(CrossingsPerSecond(v, 11025), 440, 1.5);
  EXPECT_TRUE(t.s.state.document.isOpen);
  EXPECT_TRUE(t.s.state.document.modified);
  EXPECT_EQ(t.s.state.document.sampleCount, 11025);
  EXPECT_TRUE(t.s.host.boxes.empty());
}

TEST(SynthWriter, ValuesRoundHalfToEvenAndWrapInsteadOfClipping) {
  struct Row {
    FormatCode code;
    const char* expression;
    int expected;  // the first sample: a byte for 8 bits, a signed value for 16
  } rows[] = {
      {0, "200", 72},         {0, "-129", 255},        {0, "-0,5", 128},        {0, "2,5", 130},
      {0, "3,5", 132},        {2, "40000", -25536},    {2, "-32769", 32767},    {2, "2,5", 2},
      {2, "-1,5", -2},        {2, "100000*65536+7", 7},
  };
  for (const auto& row : rows) {
    Synthesis t;
    t.Expressions(row.code, 10, row.expression);
    ASSERT_EQ(t.result, 0) << row.expression;
    const int got = row.code == 0 ? t.bytes[kData] : t.Sample16(0);
    EXPECT_EQ(got, row.expected) << row.expression;
  }
}

// The samples of many values at once against one value at a time, at the edges of the
// rounding by a sum: halves either way, the ends of the 32-bit range, values beyond it and
// values that are not numbers, alone and among ordinary ones.
TEST(SynthWriter, SamplesOfManyValuesAreThoseOfEachValue) {
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<double> edges{0.0,           -0.0,          0.5,           1.5,          2.5,         -0.5,
                            -1.5,          -2.5,          127.5,         128.5,        -128.5,      32767.5,
                            -32768.5,      65535.5,       2147483647.0,  2147483647.5, -2147483647.5,
                            2147483648.0,  -2147483648.0, 2147483648.5,  1e15 + 0.5,   -1e18,       9.3e18,
                            1e300,         inf,           -inf,          std::nan(""), 1e-300,      0.49999999999999994,
                            4503599627370495.5};
  std::vector<double> ordinary;
  for (int k = 0; k < 301; ++k) ordinary.push_back(1000 * std::sin(k / 7.0) + k / 4.0);
  std::vector<std::vector<double>> inputs{edges, ordinary};
  for (double e : edges) {
    for (std::size_t at : {std::size_t(150), std::size_t(151), ordinary.size() - 1}) {
      std::vector<double> mixed = ordinary;
      mixed[at] = e;
      inputs.push_back(mixed);
    }
  }
  for (const auto& v : inputs) {
    for (int stride : {1, 2, 4}) {
      std::vector<std::uint8_t> wide(v.size() * std::size_t(stride) * 2, 0xAA), narrow(v.size() * std::size_t(stride), 0xAA);
      PutSamples16(v.data(), int(v.size()), wide.data(), 2 * stride);
      PutSamples8(v.data(), int(v.size()), narrow.data(), stride);
      for (std::size_t j = 0; j < v.size(); ++j) {
        const auto expected = std::uint16_t(WrapSample16(v[j]));
        ASSERT_EQ(wide[j * 2 * std::size_t(stride)] | wide[j * 2 * std::size_t(stride) + 1] << 8, expected) << v[j];
        ASSERT_EQ(narrow[j * std::size_t(stride)], WrapSample8(v[j])) << v[j];
        if (stride > 1) ASSERT_EQ(narrow[j * std::size_t(stride) + 1], 0xAA) << "only every stride-th byte";
      }
    }
  }
}

TEST(SynthWriter, StereoChannelsAreInterleavedChannelOneFirst) {
  Synthesis t;
  t.Expressions(11, 10, "X", "0-X");
  ASSERT_EQ(t.result, 0);
  EXPECT_EQ(t.DataSize(), 441u * 4);
  for (std::size_t f : {0u, 1u, 300u, 440u}) {
    EXPECT_EQ(t.Sample16(f, 2), int(f));
    EXPECT_EQ(std::int16_t(Get16(t.bytes, kData + 4 * f + 2)), -int(f));
  }
}

TEST(SynthWriter, SizeRuleAndTheCap) {
  struct Row {
    FormatCode code;
    std::int32_t ms;
    bool envelope;  // attack, decay, sustain, release 100 ms each
    std::int32_t bytes;
    std::int32_t durationAfter;
  } rows[] = {
      {0, 500, false, 5512, 500},          // 5512.5 frames: halves go to even
      {0, 1000, false, 11025, 1000},       {3, 1000, false, 44100, 1000},
      {10, 20000, false, 1048576, 11889},  // cut at 1 MiB, duration shortened to match
      {11, 6000, false, 1048576, 5944},    {8, 1, false, 44, 1},
      {0, 0, false, 0, 0},                 {0, -5, false, 0, -5},
      {0, 9999, true, 4421, 401},          // the envelope sets the duration: 400 + 1 ms
  };
  for (const auto& row : rows) {
    SynthEnvelope e;
    e.durationMs = row.ms;
    if (row.envelope) {
      e.uniform = false;
      e.attackMs = e.decayMs = e.sustainMs = e.releaseMs = 100;
    }
    EXPECT_EQ(SynthesisByteCount(e, row.code, row.envelope), row.bytes) << row.code << ' ' << row.ms;
    EXPECT_EQ(e.durationMs, row.durationAfter) << row.code << ' ' << row.ms;
  }
  // Four times near the int32 limit still give a capped sound, not an overflow.
  SynthEnvelope huge;
  huge.uniform = false;
  huge.attackMs = huge.decayMs = huge.sustainMs = huge.releaseMs = 2000000000;
  EXPECT_EQ(SynthesisByteCount(huge, 0, true), 1048576);
  EXPECT_EQ(huge.durationMs, 95109);
}

TEST(SynthWriter, LargestSoundIsCutAtOneMebibyte) {
  Synthesis t;
  t.Expressions(10, 20000, "1000");
  ASSERT_EQ(t.result, 0);
  EXPECT_EQ(t.DataSize(), 1048576u);
  EXPECT_EQ(t.bytes.size(), kData + 1048576);
  EXPECT_EQ(t.s.state.envelope.durationMs, 11889);
  EXPECT_EQ(t.Sample16(524287), 1000);
}

TEST(SynthWriter, LastValueRightAfterAFullBufferReachesTheFile) {
  Synthesis t;
  t.Expressions(0, 17833, "X/1000");  // 196609 bytes: the last one starts a new buffer
  ASSERT_EQ(t.result, 0);
  ASSERT_EQ(t.DataSize(), 196609u);
  EXPECT_EQ(t.bytes[kData + 196608], (197 + 128) % 256);
  EXPECT_EQ(t.bytes[kData + 196609], 0);  // pad
}

TEST(SynthWriter, ProgressEveryTwoPercent) {
  struct Row {
    FormatCode code;
    std::int32_t ms;
    std::size_t texts;
    const char* last;
  } rows[] = {
      {0, 1000, 51, "100 %"},  // q = 220: every frame position is tested
      {2, 1000, 25, "96 %"},   // q = 441 is odd and only even positions are frames
      {0, 1, 11, "20 %"},      // 11 bytes: the step is taken as 1
      {10, 20000, 26, "100 %"},
      // steps shorter than a frame: every frame position that is a multiple of q shows
      {2, 4, 44, "172 %"},     // 88 bytes, q = 1
      {3, 2, 22, "168 %"},     // 88 bytes, q = 1, four bytes a frame
      {11, 1, 15, "112 %"},    // 176 bytes, q = 3: the positions 0, 12, 24, ...
  };
  for (const auto& row : rows) {
    Synthesis t;
    t.Expressions(row.code, row.ms, "0", "0");
    ASSERT_EQ(t.result, 0);
    const auto history = t.ProgressTexts();
    ASSERT_EQ(history.size(), row.texts) << row.code << ' ' << row.ms;
    EXPECT_EQ(history.front(), "ESC interrumpir. Sintetizando sonido 0 %");
    EXPECT_EQ(history.back(), std::string("ESC interrumpir. Sintetizando sonido ") + row.last);
  }
}

TEST(SynthWriter, ExpressionErrorsStopAtTheirFrameInMessageOrder) {
  struct Row {
    FormatCode code;
    const char* c1;
    const char* c2;
    int message;
    std::uint32_t dataSize;  // only whole buffers written before the failing frame
  } rows[] = {
      {1, "100", "", 2040, 0},
      {0, "((X", "", 2039, 0},
      {0, "1/X", "", 2041, 0},
      {1, "1/X", "", 2041, 0},  // channel 1 fails at X = 0 before channel 2 is compiled
      {1, "((X", "1/X", 2039, 0},
      {1, "1", "1/X", 2042, 0},
      {10, "1/(X-30000)", "", 2041, 32768},
      {11, "1", "1/(X-20000)", 2042, 65536},
      {1, "LN(20000-X)", "1", 2041, 32768},
  };
  for (const auto& row : rows) {
    Synthesis t;
    t.Expressions(row.code, 5000, row.c1, row.c2);
    EXPECT_EQ(t.result, row.message) << row.c1 << " | " << row.c2;
    EXPECT_EQ(t.DataSize(), row.dataSize) << row.c1 << " | " << row.c2;
    EXPECT_EQ(t.bytes.size(), kData + row.dataSize);
    EXPECT_EQ(Get32(t.bytes, 4), t.bytes.size() - 8);
    ASSERT_EQ(t.s.host.boxes.size(), 1u);
    EXPECT_EQ(t.s.host.boxes[0].text, MessageText(t.s.state, row.message));
    EXPECT_FALSE(t.s.state.document.isOpen);
    EXPECT_FALSE(t.s.state.document.modified);
  }
}

TEST(SynthWriter, AbortKeepsTheWrittenBuffersAndDropsThePartOne) {
  Synthesis whole;
  whole.Expressions(10, 2000, "1000*SIN(X/7)");
  ASSERT_EQ(whole.result, 0);
  for (int mode : {kSynthesisExpressions, kSynthesisPartials}) {
    Synthesis t;
    t.s.host.pollsBeforeAbort = 10;  // a look every 4096 frames: the tenth follows frame 40959
    if (mode == kSynthesisExpressions) {
      t.Expressions(10, 2000, "1000*SIN(X/7)");
    } else {
      t.Partials(10, 2000, {{440, 1000}});
    }
    EXPECT_EQ(t.result, 2043);
    ASSERT_EQ(t.DataSize(), 65536u);
    ASSERT_EQ(t.bytes.size(), kData + 65536);
    EXPECT_EQ(Get32(t.bytes, 4), t.bytes.size() - 8);
    EXPECT_EQ(t.s.host.pollCount, 10);
    ASSERT_EQ(t.s.host.boxes.size(), 1u);
    EXPECT_EQ(t.s.host.boxes[0].text, "Proceso de síntesis interrumpido por el usuario");
    EXPECT_FALSE(t.s.state.document.isOpen);
    if (mode == kSynthesisExpressions) {
      EXPECT_TRUE(std::equal(t.bytes.begin() + kData, t.bytes.end(), whole.bytes.begin() + kData))
          << "the kept samples are those of the whole run";
    }
  }
}

// The writer as the plain loop runs it: for every frame the progress test, the channel
// expressions compiled as the only compiled state allows (once in mono, both again at every
// stereo frame), one value put at a time, a look for an abort.
int PlainSynthesis(ProgramState& state, int mode) {
  if (const int head = BeginWaveFile(state, kSynthesisMessages, kSynthesisIcopText); head != 0) {
    FinishWaveFile(state, head);
    return head;
  }
  const AudioFormat format = DecodeFormatCode(state.document.formatCode);
  const int bytes = format.bitsPerSample / 8, block = format.channels * bytes;
  const std::int32_t byteRate = format.sampleRate * block;
  const bool shaped = mode == kSynthesisPartials && !state.envelope.uniform;
  const std::int32_t n = SynthesisByteCount(state.envelope, state.document.formatCode, shaped);
  const std::int32_t q = std::max(1, n / 50);
  const EnvelopeShape shape = MakeEnvelopeShape(state.envelope);
  int result = 0;
  {
    BufferedSampleWriter writer(state.document.file);
    EXPECT_TRUE(writer.Obtain());
    CompiledExpression compiled{};
    bool compiled1 = false;
    auto put = [&](double v, std::int32_t position) {
      if (bytes == 2) return writer.PutSample16(WrapSample16(v), position, position == n - 2);
      return writer.PutSample8(WrapSample8(v), position, position == n - 1);
    };
    for (std::int32_t i = 0; i <= n - 1 && result == 0; i += block) {
      if (i % q == 0)
        state.host->SetStatusLine(1, MessageText(state, 2527) + ' ' + NumberText(2.0 * (i / q)) + " %");
      const double x = double(i / block);
      double y1 = 0, y2 = 0;
      if (mode == kSynthesisExpressions) {
        if (format.channels == 2 || !compiled1) {
          if (ParseExpression(compiled, state.expressionTexts.channel1, state.parameters) != 0) result = 2039;
          compiled1 = true;
        }
        if (result == 0 && EvaluateExpression(compiled, x, y1) != 0) result = 2041;
        if (result == 0 && format.channels == 2) {
          if (ParseExpression(compiled, state.expressionTexts.channel2, state.parameters) != 0) result = 2040;
          else if (EvaluateExpression(compiled, x, y2) != 0) result = 2042;
        }
        if (result != 0) break;
      } else {
        double v = 0;
        SumPartials(state.partials, state.sineTable, byteRate, i, block, {&v, 1});
        if (shaped) v = ShapeWithEnvelope(v, double(i) / byteRate * 1000, shape);
        y1 = y2 = v;
      }
      if (put(y1, i) || (format.channels == 2 && put(y2, i + bytes))) result = 2021;
      else if (state.host->PollAbort()) result = 2043;
    }
  }
  FinishWaveFile(state, result);
  return result;
}

TEST(SynthWriter, TheRunsOfFramesEqualThePlainLoopAtTheirEdges) {
  struct Row {
    FormatCode code;
    std::int32_t ms;
    const char* c1;
    const char* c2;
    long long pollsBeforeAbort;  // of the writer; the plain loop looks 4096 times as often
  } rows[] = {
      {10, 3000, "1000*SIN(X/7)", "", -1},         {0, 2000, "200*COS(X/3)", "", -1},
      {3, 1500, "X/3", "-X/5", -1},                 {1, 1800, "X", "50-X", -1},
      {10, 2000, "1/(X-4096)", "", -1},             {10, 2000, "1/(X-4095)", "", -1},
      {10, 2000, "1/(X-30000)", "", -1},            {11, 1000, "1", "1/(X-12289)", -1},
      {3, 900, "LN(9000-X)", "1", -1},              {10, 3000, "X", "", 3},
      {3, 2000, "X", "2*X", 1},                     {0, 1000, "X", "", 2},
      {2, 743, "X", "", 2},  // 8192 frames: the second look follows the last one
      {10, 20000, "X*7", "", -1},                   // cut at 1 MiB
      {6, 4000, "X", "", -1},                       // 22050 Hz: q = 3528, a run per 1764 frames
  };
  for (const auto& row : rows) {
    const std::string what = std::to_string(row.code) + " " + std::to_string(row.ms) + " " + row.c1 + " | " + row.c2 +
                             " abort " + std::to_string(row.pollsBeforeAbort);
    Synthesis fast, plain;
    fast.s.host.pollsBeforeAbort = row.pollsBeforeAbort;
    plain.s.host.pollsBeforeAbort = row.pollsBeforeAbort < 0 ? -1 : row.pollsBeforeAbort * kSynthesisPollFrames;
    fast.Expressions(row.code, row.ms, row.c1, row.c2);
    plain.s.state.expressionTexts = {row.c1, row.c2};
    plain.s.state.document.formatCode = row.code;
    plain.s.state.envelope.durationMs = row.ms;
    plain.result = PlainSynthesis(plain.s.state, kSynthesisExpressions);
    plain.bytes = test::ReadBytes(plain.s.state.workFile.path);
    EXPECT_EQ(fast.result, plain.result) << what;
    EXPECT_EQ(fast.bytes, plain.bytes) << what;
    EXPECT_EQ(fast.s.host.statusHistory, plain.s.host.statusHistory) << what;
    ASSERT_EQ(fast.s.host.boxes.size(), plain.s.host.boxes.size()) << what;
    for (std::size_t b = 0; b < fast.s.host.boxes.size(); ++b)
      EXPECT_EQ(fast.s.host.boxes[b].text, plain.s.host.boxes[b].text) << what;
    if (row.pollsBeforeAbort > 0) EXPECT_EQ(fast.result, 2043) << what;
  }
  // Partials, with and without the envelope, in every layout.
  for (FormatCode code : {0, 3, 10, 11}) {
    for (bool uniform : {true, false}) {
      for (long long abort : {-1LL, 2LL}) {
        Synthesis fast, plain;
        for (Synthesis* t : {&fast, &plain}) {
          t->s.state.envelope.uniform = uniform;
          t->s.state.envelope.attackMs = 100;
          t->s.state.envelope.decayMs = 150;
          t->s.state.envelope.decayPercent = 40;
          t->s.state.envelope.sustainMs = 200;
          t->s.state.envelope.releaseMs = 250;
          t->SetPartials({{440, 3000}, {440, 2000}, {1234.5, 500}});
          t->s.state.document.formatCode = code;
          t->s.state.envelope.durationMs = 900;
        }
        fast.s.host.pollsBeforeAbort = abort;
        plain.s.host.pollsBeforeAbort = abort < 0 ? -1 : abort * kSynthesisPollFrames;
        fast.result = WriteSynthesis(fast.s.state, kSynthesisPartials);
        plain.result = PlainSynthesis(plain.s.state, kSynthesisPartials);
        fast.bytes = test::ReadBytes(fast.s.state.workFile.path);
        plain.bytes = test::ReadBytes(plain.s.state.workFile.path);
        EXPECT_EQ(fast.result, plain.result) << code << uniform << abort;
        EXPECT_EQ(fast.bytes, plain.bytes) << code << uniform << abort;
        EXPECT_EQ(fast.s.host.statusHistory, plain.s.host.statusHistory) << code << uniform << abort;
      }
    }
  }
}

TEST(SynthWriter, UnwritableFileGives2018AndLeavesTheDurationAlone) {
  Synthesis t;
  t.s.state.workFile.path = t.dir.file("missing/~ZARP001.TMP");
  t.s.state.envelope.uniform = false;
  t.s.state.envelope.attackMs = 10;
  t.s.state.document.formatCode = 0;
  t.s.state.envelope.durationMs = 777;
  EXPECT_EQ(WriteSynthesis(t.s.state, kSynthesisPartials), 2018);
  EXPECT_EQ(t.s.state.envelope.durationMs, 777);
  ASSERT_EQ(t.s.host.boxes.size(), 1u);
  EXPECT_EQ(t.s.host.boxes[0].text, "No puedo abrir el archivo donde guardar el sonido sintetizado.");
}

TEST(SynthWriter, PartialsAtTimeZero) {
  struct Row {
    std::vector<std::pair<double, double>> entries;
    std::int32_t count;
    int first;  // sample at t = 0
  } rows[] = {
      {{{440, 100}}, 1, 0},
      {{{440, 100}, {440, 50}}, 2, 50},               // entry 2 repeats entry 1: a cosine partial
      {{{440, 100}, {660, 50}}, 2, 0},                // a new frequency: a sine partial
      {{{200, 10}, {200, 20}, {200, 30}}, 3, 20},     // entry 3 is odd: sine
      {{{0, 10}, {440, 20}, {440, 30}}, 3, 0},        // a zero frequency first: silence
      {{{440, 100}, {440, 50}, {0, 0}, {440, 70}, {440, 70}}, 2, 50},  // count limits the sum
  };
  for (const auto& row : rows) {
    Synthesis t;
    t.SetPartials(row.entries);
    t.s.state.partials.count = row.count;
    t.Run(2, 100, kSynthesisPartials);
    ASSERT_EQ(t.result, 0);
    EXPECT_EQ(t.Sample16(0), row.first) << row.entries.size() << " entries";
  }
}

TEST(SynthWriter, PartialsStopAtTheFirstZeroFrequency) {
  Synthesis one, five;
  one.Partials(10, 200, {{440, 5000}});
  five.Partials(10, 200, {{440, 5000}, {0, 3000}, {660, 3000}, {660, 3000}, {880, 2000}});
  ASSERT_EQ(one.result, 0);
  ASSERT_EQ(five.result, 0);
  EXPECT_EQ(one.bytes, five.bytes);
}

TEST(SynthWriter, PartialTonesHaveTheirPeriod) {
  struct Row {
    double frequency;
    int quarterSign;  // the sign a quarter period in
  } rows[] = {{440, 1}, {1000, 1}, {-440, -1}, {50, 1}};
  for (const auto& row : rows) {
    Synthesis t;
    t.Partials(10, 1000, {{row.frequency, 10000}});
    ASSERT_EQ(t.result, 0);
    const auto v = t.Mono16();
    EXPECT_NEAR(CrossingsPerSecond(v, 44100), std::fabs(row.frequency), 1.5) << row.frequency;
    const std::size_t quarter = std::size_t(std::lround(44100 / std::fabs(row.frequency) / 4));
    EXPECT_NEAR(v[quarter] * row.quarterSign, 10000, 20) << row.frequency;
    EXPECT_EQ(*std::max_element(v.begin(), v.end()), 10000);
  }
}

TEST(SynthWriter, PeaksOfMixedTables) {
  struct Row {
    std::vector<std::pair<double, double>> entries;
    int peak, tolerance;  // the largest absolute sample
  } rows[] = {
      {{{440, 10000}, {-440, 10000}}, 0, 70},                 // a negative frequency is the mirrored sine
      {{{440, 10000}, {1e12, 0}, {440, 10000}}, 20000, 5},    // an odd entry: a sine again, summed
      {{{440, 6000}, {440, 8000}}, 10000, 5},                 // sine and cosine in quadrature
      {{{300, 4000}, {300, 3000}, {-300, 4000}, {-300, 3000}}, 6000, 70},
  };
  for (const auto& row : rows) {
    Synthesis t;
    t.Partials(10, 500, row.entries);
    ASSERT_EQ(t.result, 0);
    int peak = 0;
    for (int v : t.Mono16()) peak = std::max(peak, std::abs(v));
    EXPECT_NEAR(peak, row.peak, row.tolerance) << row.entries.size() << " entries";
  }
}

TEST(SynthWriter, EnvelopeLevelsAtItsCorners) {
  Synthesis t;
  SynthEnvelope& e = t.s.state.envelope;
  e.uniform = false;
  e.attackMs = e.decayMs = e.sustainMs = e.releaseMs = 100;
  e.decayPercent = 50;
  // A cosine partial of 0.001 Hz stays on table entry 0: a constant 10000 to shape.
  t.Partials(10, 5, {{0.001, 0}, {0.001, 10000}});
  ASSERT_EQ(t.result, 0);
  EXPECT_EQ(e.durationMs, 401);
  const auto v = t.Mono16();
  ASSERT_EQ(v.size(), 17684u);  // 0.401 s at 44100 Hz
  struct Corner {
    double ms;
    int level;
  } corners[] = {{0, 0},      {50, 5000},  {100, 10000}, {150, 7500}, {200, 5000},
                 {250, 5000}, {300, 5000}, {350, 2500},  {400, 0},    {400.98, 0}};
  for (const auto& c : corners) {
    const auto frame = std::size_t(std::lround(c.ms * 44.1));
    EXPECT_NEAR(v[frame], c.level, 2) << c.ms << " ms";
  }
}

TEST(SynthWriter, UniformStereoPartialSoundsIgnoreTheEnvelopeTimes) {
  Synthesis t;
  t.s.state.envelope.attackMs = 300;  // uniform: not used
  t.Partials(1, 1000, {{0.001, 0}, {0.001, 100}});
  ASSERT_EQ(t.result, 0);
  EXPECT_EQ(t.DataSize(), 22050u);
  for (std::size_t at : {0u, 1u, 22048u, 22049u}) EXPECT_EQ(t.bytes[kData + at], 228) << at;  // both channels
}

}  // namespace
}  // namespace tarvelo
