// The edits of a sound: what each writes, frame for frame, and what it leaves alone.
#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <functional>

#include "document/open_sound_file.h"
#include "edit/edit_commands.h"
#include "edit/sound_edit.h"
#include "document/undo_history.h"
#include "platform/own_files.h"
#include "platform/replacing_file.h"
#include "support/file_size_limit.h"
#include "support/test_state.h"
#include "support/wav_builder.h"

namespace tarvelo {
namespace {

using test::WavBuilder;

// 16-bit samples as bytes.
std::vector<std::uint8_t> Samples16(const std::vector<std::int32_t>& values) {
  std::vector<std::uint8_t> bytes;
  for (std::int32_t v : values) test::Put16(bytes, std::uint16_t(std::int16_t(v)));
  return bytes;
}

std::vector<std::int32_t> Values16(const std::vector<std::uint8_t>& bytes) {
  std::vector<std::int32_t> values;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) values.push_back(std::int16_t(test::Get16(bytes, i)));
  return values;
}

// A sound opened from a file of its own, with a working file beside it.
struct EditFixture {
  test::TempDir dir;
  test::TestSession session;
  ProgramState& state = session.state;
  std::string input = dir.file("entrada.wav");

  EditFixture(int channels, int bits, const std::vector<std::uint8_t>& data, int rate = 22050) {
    test::WriteBytes(input, WavBuilder().Format(channels, rate, bits).Data(data).Bytes());
    state.workFile.programDirectory = dir.path().string() + "/";
    state.workFile.path = dir.file("~ZARP001.TMP");
    test::WriteBytes(state.workFile.path, {});
    OpenSoundFile(state, input);
  }
  // The data bytes of a file the edits wrote, after checking its head.
  std::vector<std::uint8_t> Data(const std::string& path, int channels, int bits, int rate = 22050) const {
    const auto bytes = test::ReadBytes(path);
    EXPECT_GE(bytes.size(), 134u);
    if (bytes.size() < 134) return {};
    EXPECT_EQ(std::string(bytes.begin() + 32, bytes.begin() + 99), std::string(kEditIcopText));
    EXPECT_EQ(test::Get16(bytes, 110), channels);
    EXPECT_EQ(test::Get32(bytes, 112), std::uint32_t(rate));
    EXPECT_EQ(test::Get16(bytes, 122), bits);
    const std::uint32_t size = test::Get32(bytes, 130);
    EXPECT_EQ(bytes.size(), 134 + size + (size & 1));
    return {bytes.begin() + 134, bytes.begin() + 134 + size};
  }
  // As the fronts write a user's file: whole, through a temporary beside it, or not at all.
  int Write(const EditRequest& request, const std::string& out) {
    ReplacingFile file;
    if (file.Begin(out) != ReplaceRefusal::None) return -1;
    const int result = WriteEdit(state, FrameSource::Of(state.document), request, file.temporary());
    return result == 0 && !file.Commit() ? -1 : result;
  }
};

std::vector<std::int32_t> Ramp(int n, int step = 37, int bias = -9000) {
  std::vector<std::int32_t> v(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) v[std::size_t(i)] = (bias + i * step) % 32000;
  return v;
}

// Every operation on a stereo 16-bit sound: length and frames outside the range exact, and
// the frames inside as the rule of each says, on one channel where it may.
TEST(SoundEdit, EachOperationChangesItsRangeAloneAndKeepsTheRestByteForByte) {
  constexpr int kFrames = 500;
  const std::vector<std::int32_t> in = Ramp(2 * kFrames);
  EditFixture f(2, 16, Samples16(in));
  const double gain2 = 20 * std::log10(2.0);
  const struct Case {
    const char* name;
    EditOperation op;
    std::int64_t first, count;
    int channel;
    double db;
    std::int64_t frames;                                      // of the result
    std::function<std::int32_t(std::int32_t, std::int64_t)> inside;  // value, index in range
  } cases[] = {
      {"delete middle", EditOperation::Delete, 100, 50, 0, 0, kFrames - 50, nullptr},
      {"delete first frame", EditOperation::Delete, 0, 1, 0, 0, kFrames - 1, nullptr},
      {"delete last frame", EditOperation::Delete, kFrames - 1, 1, 0, 0, kFrames - 1, nullptr},
      {"delete whole", EditOperation::Delete, 0, kFrames, 0, 0, 0, nullptr},
      {"trim", EditOperation::Trim, 10, 20, 0, 0, 20, nullptr},
      {"trim whole", EditOperation::Trim, 0, kFrames, 0, 0, kFrames, nullptr},
      {"silence", EditOperation::Silence, 5, 7, 0, 0, kFrames, [](std::int32_t, std::int64_t) { return 0; }},
      {"silence channel 2", EditOperation::Silence, 5, 7, 2, 0, kFrames, [](std::int32_t, std::int64_t) { return 0; }},
      {"invert channel 1", EditOperation::Invert, 0, kFrames, 1, 0, kFrames,
       [](std::int32_t v, std::int64_t) { return std::min(-v, 32767); }},
      {"gain x2 clips", EditOperation::Gain, 200, 300, 0, gain2, kFrames,
       [](std::int32_t v, std::int64_t) { return std::clamp(2 * v, -32768, 32767); }},
      {"fade in last frame", EditOperation::FadeIn, kFrames - 1, 1, 0, 0, kFrames,
       [](std::int32_t, std::int64_t) { return 0; }},
      {"fade out channel 2", EditOperation::FadeOut, 40, 4, 2, 0, kFrames,
       [](std::int32_t v, std::int64_t i) { return std::int32_t(std::nearbyint(v * (3 - i) / 4.0)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string out = f.dir.file(std::string(c.name) + ".wav");
    EditRequest request{c.op, {c.first, c.count, c.channel}, c.db};
    ASSERT_EQ(f.Write(request, out), 0);
    const auto values = Values16(f.Data(out, 2, 16));
    ASSERT_EQ(std::int64_t(values.size()), 2 * c.frames);
    std::vector<std::int32_t> expected;
    const bool removes = c.op == EditOperation::Delete, keeps = c.op == EditOperation::Trim;
    for (std::int64_t frame = 0; frame < kFrames; ++frame) {
      const bool inRange = frame >= c.first && frame < c.first + c.count;
      if ((removes && inRange) || (keeps && !inRange)) continue;
      for (int ch = 1; ch <= 2; ++ch) {
        const std::int32_t v = in[std::size_t(2 * frame + ch - 1)];
        const bool changed = inRange && c.inside && (c.channel == 0 || c.channel == ch);
        expected.push_back(changed ? c.inside(v, frame - c.first) : v);
      }
    }
    EXPECT_EQ(values, expected);
  }
}

// Changes that cross the edit's blocks of frames, on random samples: each sample as the
// one-sample rule makes it, the fade's position counted across the blocks.
TEST(SoundEdit, ChangesAcrossBlocksMatchTheSampleRule) {
  constexpr std::int64_t kFrames = 600000;
  const auto noise = test::RandomBytes(std::size_t(kFrames * 4), 7);
  EditFixture f(2, 16, noise);
  const std::vector<std::int32_t> in = Values16(noise);
  const struct {
    EditOperation op;
    SampleChange change;
    int channel;
    double db;
  } cases[] = {
      {EditOperation::FadeOut, SampleChange::FadeOut, 0, 0}, {EditOperation::FadeIn, SampleChange::FadeIn, 1, 0},
      {EditOperation::Gain, SampleChange::Gain, 0, -3.3},    {EditOperation::Gain, SampleChange::Gain, 2, 7.7},
      {EditOperation::Invert, SampleChange::Invert, 0, 0},
  };
  const std::int64_t first = 1000, count = kFrames - 3000;
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.op));
    const std::string out = f.dir.file("out.wav");
    ASSERT_EQ(f.Write({c.op, {first, count, c.channel}, c.db}, out), 0);
    const auto values = Values16(f.Data(out, 2, 16));
    ASSERT_EQ(values.size(), in.size());
    const double factor = std::pow(10.0, c.db / 20.0);
    std::int64_t wrong = 0;
    for (std::int64_t i = 0; i < std::int64_t(in.size()); ++i) {
      const std::int64_t frame = i / 2;
      const int channel = int(i % 2) + 1;
      const bool changed = frame >= first && frame < first + count && (c.channel == 0 || c.channel == channel);
      const std::int32_t expected =
          changed ? ChangeSample(in[std::size_t(i)], c.change, factor, frame - first, count, 16) : in[std::size_t(i)];
      wrong += values[std::size_t(i)] != expected;
    }
    EXPECT_EQ(wrong, 0);
  }
}

// Fades and the 16-to-8-bit conversion round half to even, the 8-bit limits clip about 128.
TEST(SoundEdit, RoundingIsHalfToEvenAndClipsAtTheFormatsLimits) {
  EXPECT_EQ(ChangeSample(1, SampleChange::FadeIn, 1, 1, 2, 16), 0);   // 0.5
  EXPECT_EQ(ChangeSample(3, SampleChange::FadeIn, 1, 1, 2, 16), 2);   // 1.5
  EXPECT_EQ(ChangeSample(5, SampleChange::FadeIn, 1, 1, 2, 16), 2);   // 2.5
  EXPECT_EQ(ChangeSample(-3, SampleChange::FadeIn, 1, 1, 2, 16), -2); // -1.5
  EXPECT_EQ(ChangeSample(-5, SampleChange::FadeOut, 1, 0, 2, 16), -2);
  EXPECT_EQ(ChangeSample(7, SampleChange::FadeIn, 1, 0, 9, 16), 0);  // a fade-in starts silent
  EXPECT_EQ(ChangeSample(-32768, SampleChange::Invert, 1, 0, 1, 16), 32767);
  EXPECT_EQ(ChangeSample(-128, SampleChange::Invert, 1, 0, 1, 8), 127);
  EXPECT_EQ(ChangeSample(100, SampleChange::Gain, 2.0, 0, 1, 8), 127);
  EXPECT_EQ(ChangeSample(-100, SampleChange::Gain, 2.0, 0, 1, 8), -128);
  EXPECT_EQ(ChangeSample(3, SampleChange::Gain, 0.5, 0, 1, 16), 2);  // 1.5
  EXPECT_EQ(ChangeSample(5, SampleChange::Gain, 0.5, 0, 1, 16), 2);  // 2.5
  EXPECT_EQ(ChangeSample(100, SampleChange::Gain, std::nan(""), 0, 1, 16), 0);

  // 8-bit bytes: silence is 128, the limits 0 and 255.
  EditFixture f(1, 8, {0, 1, 128, 200, 255, 127});
  const std::string out = f.dir.file("out.wav");
  ASSERT_EQ(f.Write({EditOperation::Gain, {0, 6, 0}, 20 * std::log10(2.0)}, out), 0);
  EXPECT_EQ(f.Data(out, 1, 8), (std::vector<std::uint8_t>{0, 0, 128, 255, 255, 126}));
  ASSERT_EQ(f.Write({EditOperation::Silence, {1, 2, 0}}, out), 0);
  EXPECT_EQ(f.Data(out, 1, 8), (std::vector<std::uint8_t>{0, 128, 128, 200, 255, 127}));
  ASSERT_EQ(f.Write({EditOperation::Invert, {0, 6, 0}}, out), 0);
  EXPECT_EQ(f.Data(out, 1, 8), (std::vector<std::uint8_t>{255, 255, 128, 56, 1, 129}));
}

TEST(SoundEdit, NormalizeBringsThePeakOfTheRangeToTheChosenLevel) {
  EditFixture f(2, 16, Samples16({100, -1000, 250, 400, 7, 7}));
  const std::string out = f.dir.file("out.wav");
  ASSERT_EQ(f.Write({EditOperation::Normalize, {0, 2, 1}, 0, 0.0}, out), 0);
  // Both channels, whatever channel was selected; the frame after the range unchanged.
  EXPECT_EQ(Values16(f.Data(out, 2, 16)), (std::vector<std::int32_t>{3277, -32767, 8192, 13107, 7, 7}));
  ASSERT_EQ(f.Write({EditOperation::Normalize, {0, 3, 0}, 0, -6.0}, out), 0);
  EXPECT_EQ(Values16(f.Data(out, 2, 16))[1], -std::int32_t(std::lround(32767 * std::pow(10, -6.0 / 20))));

  EditFixture silent(1, 16, Samples16({0, 0, 0}));
  ASSERT_EQ(silent.Write({EditOperation::Normalize, {0, 3, 0}}, out), 0);
  EXPECT_EQ(Values16(silent.Data(out, 1, 16)), (std::vector<std::int32_t>{0, 0, 0}));
}

// A pasted sound takes the document's channels and sample size; the frames around it stay.
TEST(SoundEdit, PasteConvertsTheOtherSoundToTheDocumentsFormat) {
  EditFixture f(2, 16, Samples16({1, 2, 3, 4, 5, 6}));
  const std::string other8 = f.dir.file("otro8.wav");
  test::WriteBytes(other8, WavBuilder().Format(1, 11025, 8).Data({0, 128, 255}).Bytes());
  OtherSound pasted;
  ASSERT_EQ(pasted.Open(f.state, other8, f.dir.file("scratch")), 0);
  const std::string out = f.dir.file("out.wav");
  ASSERT_EQ(f.Write({EditOperation::Paste, {1, 0, 0}, 0, 0, &pasted.Frames()}, out), 0);
  EXPECT_EQ(Values16(f.Data(out, 2, 16)),
            (std::vector<std::int32_t>{1, 2, -32768, -32768, 0, 0, 32512, 32512, 3, 4, 5, 6}));
  ASSERT_EQ(f.Write({EditOperation::Paste, {1, 2, 0}, 0, 0, &pasted.Frames()}, out), 0);  // replacing
  EXPECT_EQ(Values16(f.Data(out, 2, 16)), (std::vector<std::int32_t>{1, 2, -32768, -32768, 0, 0, 32512, 32512}));

  // Stereo 16-bit into mono 8-bit: the mean of the two, then to 8 bits half to even.
  EditFixture g(1, 8, {10, 20});
  const std::string other16 = g.dir.file("otro16.wav");
  test::WriteBytes(other16, WavBuilder().Format(2, 44100, 16).Data(Samples16({384, 384, 640, 640, -384, -384, 32767, 32767})).Bytes());
  OtherSound stereo;
  ASSERT_EQ(stereo.Open(g.state, other16, g.dir.file("scratch")), 0);
  ASSERT_EQ(g.Write({EditOperation::Paste, {2, 0, 0}, 0, 0, &stereo.Frames()}, out), 0);
  EXPECT_EQ(g.Data(out, 1, 8, 22050), (std::vector<std::uint8_t>{10, 20, 130, 130, 126, 255}));

  // A 24-bit file is converted first, by the rules of the opening.
  const std::string other24 = g.dir.file("otro24.wav");
  test::WriteBytes(other24, WavBuilder().Format(1, 48000, 24).Data({0x80, 0x01, 0x00, 0x00, 0x00, 0x80}).Bytes());
  OtherSound wide;
  ASSERT_EQ(wide.Open(g.state, other24, g.dir.file("scratch")), 0);
  EXPECT_EQ(wide.Frames().Format().bitsPerSample, 16);
  ASSERT_EQ(f.Write({EditOperation::Paste, {3, 0, 0}, 0, 0, &wide.Frames()}, out), 0);
  EXPECT_EQ(Values16(f.Data(out, 2, 16)), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 2, 2, -32768, -32768}));
}

TEST(SoundEdit, RangesThatAreEmptyOrOutsideTheSoundAreRefusedAndWriteNothing) {
  EditFixture f(1, 16, Samples16(Ramp(10)));
  const std::string out = f.dir.file("out.wav");
  const struct {
    EditOperation op;
    std::int64_t first, count;
    int message;
  } cases[] = {
      {EditOperation::Delete, 3, 0, kMessageEditEmptyRange}, {EditOperation::Gain, 0, 0, kMessageEditEmptyRange},
      {EditOperation::Trim, 10, 0, kMessageEditEmptyRange},  {EditOperation::Silence, 5, 6, kMessageEditOutsideSound},
      {EditOperation::Cut, -1, 2, kMessageEditOutsideSound}, {EditOperation::Paste, 11, 0, kMessageEditOutsideSound},
      {EditOperation::Paste, 2, 0, kMessageClipboardEmpty},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(f.Write({c.op, {c.first, c.count, 0}}, out), c.message) << int(c.op);
    EXPECT_FALSE(std::filesystem::exists(out));
  }
}

// A data chunk that claims more than the file holds: the frames it lacks are silence, as
// the view shows them; a sound past a WAV file's sizes is refused before anything is made.
TEST(SoundEdit, FramesTheFileLacksAreSilenceAndATooLongSoundIsRefused) {
  for (int bits : {8, 16}) {
    SCOPED_TRACE(bits);
    const std::vector<std::uint8_t> samples = bits == 8 ? std::vector<std::uint8_t>{1, 2, 3, 4} : Samples16({1, 2, 3, 4});
    EditFixture f(1, bits, samples);
    auto bytes = WavBuilder().Format(1, 22050, bits).Data(samples).Bytes();
    bytes.resize(bytes.size() - samples.size() / 2);
    test::WriteBytes(f.input, bytes);
    OpenSoundFile(f.state, f.input);
    ASSERT_EQ(f.state.document.sampleCount, 4);
    const std::string out = f.dir.file("out.wav");
    ASSERT_EQ(f.Write({EditOperation::Trim, {0, 4, 0}}, out), 0);
    ASSERT_EQ(f.Write({EditOperation::Invert, {1, 3, 0}}, out), 0);
    const auto data = f.Data(out, 1, bits);
    if (bits == 8)
      EXPECT_EQ(data, (std::vector<std::uint8_t>{1, 254, 128, 128}));  // -126 becomes 126
    else
      EXPECT_EQ(Values16(data), (std::vector<std::int32_t>{1, -2, 0, 0}));

    const FrameSource source = FrameSource::Of(f.state.document);
    FrameFormat huge = EditFormatOf(source);
    huge.channels = 2;
    huge.blockAlign = 4;
    const std::vector<EditPiece> pieces{{&source, 0, 600000000}, {&source, 0, 600000000}};
    EXPECT_EQ(WriteEditPieces(f.state, pieces, huge, out + "2"), kMessageEditTooLong);
    EXPECT_FALSE(std::filesystem::exists(out + "2"));
  }
}

using test::FileSizeLimit;

// Escape halfway and a full disk both leave an earlier file of the name as it was, and the
// current sound too; an edit in the window changes nothing of the sound.
TEST(SoundEdit, AnAbortOrAFullDiskLeavesEverythingAsItWas) {
  constexpr int kFrames = 700000;  // three blocks of 16-bit mono
  std::vector<std::int32_t> values = Ramp(kFrames, 7, 0);
  EditFixture f(1, 16, Samples16(values));
  const std::string out = f.dir.file("out.wav");
  test::WriteBytes(out, {1, 2, 3});
  // Every 5 % in order, each before the block that reaches it is written.
  ASSERT_EQ(f.Write({EditOperation::Invert, {0, kFrames, 0}}, out), 0);
  const auto& history = f.session.host.statusHistory;
  ASSERT_GE(history.size(), 20u);
  for (int k = 0; k < 20; ++k)
    EXPECT_EQ(history[history.size() - 20 + std::size_t(k)], "Editando el sonido " + std::to_string(5 * k) + " %");
  test::WriteBytes(out, {1, 2, 3});
  f.session.host.pollsBeforeAbort = 2;
  EXPECT_EQ(f.Write({EditOperation::Invert, {0, kFrames, 0}}, out), kMessageEditAborted);
  EXPECT_EQ(test::ReadBytes(out), (std::vector<std::uint8_t>{1, 2, 3}));
  f.session.host.pollsBeforeAbort = -1;
  {
    FileSizeLimit limit(600000);
    EXPECT_EQ(f.Write({EditOperation::Trim, {1, kFrames - 1, 0}}, out), 2021);
  }
  EXPECT_EQ(test::ReadBytes(out), (std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(f.dir.path()), {}), 3);  // no temporary left

  const auto before = test::ReadBytes(f.input);
  {
    FileSizeLimit limit(600000);
    EXPECT_EQ(EditCurrentSound(f.state, {EditOperation::Silence, {0, kFrames, 0}}), 2021);
  }
  EXPECT_EQ(f.session.host.boxes.back().text, MessageText(f.state, 2021));
  EXPECT_TRUE(f.state.document.isOpen);
  EXPECT_EQ(f.state.document.documentName, f.input);
  EXPECT_FALSE(f.state.document.modified);
  EXPECT_EQ(test::ReadBytes(f.input), before);
  f.session.host.pollsBeforeAbort = 2;
  EXPECT_EQ(EditCurrentSound(f.state, {EditOperation::Silence, {0, kFrames, 0}}), kMessageEditAborted);
  EXPECT_FALSE(f.state.document.modified);
}

// The window's edits: the new sound in the working file, modified, under its old name, the
// changed range selected; cut and paste through the sound clipboard.
TEST(SoundEdit, CutThenPasteGoThroughTheSoundClipboardAndSelectWhatChanged) {
  const std::vector<std::int32_t> in = Ramp(300);
  EditFixture f(1, 16, Samples16(in));
  ProgramState& state = f.state;
  const auto original = test::ReadBytes(f.input);
  ASSERT_EQ(EditCurrentSound(state, {EditOperation::Cut, {100, 50, 0}}), 0);
  EXPECT_TRUE(state.document.modified);
  EXPECT_EQ(state.document.documentName, f.input);
  EXPECT_EQ(state.document.sampleCount, 250);
  EXPECT_EQ(f.session.host.caption, WindowCaption(state, f.input));
  FrameRange selected;
  ASSERT_TRUE(SelectedFrames(state, selected));
  EXPECT_EQ(selected.first, 100);
  EXPECT_EQ(selected.count, 0);
  ASSERT_TRUE(SoundClipboardHolds(state));
  EXPECT_EQ(Values16(f.Data(SoundClipboardPath(state), 1, 16)),
            std::vector<std::int32_t>(in.begin() + 100, in.begin() + 150));

  ASSERT_EQ(EditCurrentSound(state, {EditOperation::Paste, {0, 0, 0}}), 0);
  ASSERT_TRUE(SelectedFrames(state, selected));
  EXPECT_EQ(selected.first, 0);
  EXPECT_EQ(selected.count, 50);
  std::vector<std::int32_t> expected(in.begin() + 100, in.begin() + 150);
  expected.insert(expected.end(), in.begin(), in.begin() + 100);
  expected.insert(expected.end(), in.begin() + 150, in.end());
  EXPECT_EQ(Values16(f.Data(state.workFile.path, 1, 16)), expected);
  EXPECT_FALSE(std::filesystem::exists(EditFilePath(state)));
  EXPECT_EQ(test::ReadBytes(f.input), original);

  // Trim selects what remains.
  ASSERT_EQ(EditCurrentSound(state, {EditOperation::Trim, {10, 200, 0}}), 0);
  ASSERT_TRUE(SelectedFrames(state, selected));
  EXPECT_EQ(selected.first, 0);
  EXPECT_EQ(selected.count, 200);
  RemoveEditFiles(state);
  EXPECT_FALSE(SoundClipboardHolds(state));
}

// A channel selection of a stereo sound is that channel's frames from its left column to
// its right one; the strip's range stands in when there is none.
TEST(SoundEdit, TheSelectionAsFrames) {
  EditFixture f(2, 16, Samples16(Ramp(2 * 9000)));
  ViewState& view = f.state.view;
  view.viewStart = 1000;
  const struct {
    int mode, anchor, end, preview, previewStart, previewEnd;
    bool any;
    FrameRange range;
  } cases[] = {
      {2, 40, 10, 0, 0, 0, true, {1010, 30, 2}}, {20, 5, 5, 0, 0, 0, true, {1005, 0, 0}},
      {1, 4000, 4200, 0, 0, 0, true, {5000, 200, 1}}, {0, 0, 0, 2, 7000, 8500, true, {7000, 1500, 0}},
      {0, 0, 0, 1, 7000, 7000, true, {7000, 0, 0}},    {0, 0, 0, 0, 0, 0, false, {1000, 0, 0}},
  };
  for (const auto& c : cases) {
    view.selectionMode = c.mode;
    view.selectionAnchor = c.anchor;
    view.selectionEnd = c.end;
    view.previewState = c.preview;
    view.previewStart = c.previewStart;
    view.previewEnd = c.previewEnd;
    FrameRange range;
    EXPECT_EQ(SelectedFrames(f.state, range), c.any);
    EXPECT_EQ(range.first, c.range.first);
    EXPECT_EQ(range.count, c.range.count);
    EXPECT_EQ(range.channel, c.range.channel);
  }
  // Shown again: in the channel areas when the range fits the view, else in the strip.
  SelectFrames(f.state, {6000, 100, 2});
  EXPECT_EQ(view.selectionMode, 2);
  EXPECT_EQ(view.viewStart, 6000);
  EXPECT_EQ(view.selectionEnd, 100);
  SelectFrames(f.state, {5, 5000, 0});
  EXPECT_EQ(view.selectionMode, 0);
  EXPECT_EQ(view.previewState, 2);
  EXPECT_EQ(view.previewEnd, 5005);
}

}  // namespace
}  // namespace tarvelo

namespace tarvelo {
namespace {

// Each edit is one step back: Undo brings the sound before it, its name, flag and
// selection; Redo the edited one, byte for byte.
TEST(SoundEdit, EachEditIsOneUndoStep) {
  test::TempDir dir;
  test::TestSession session;
  ProgramState& state = session.state;
  ASSERT_TRUE(test::UseWorkingFolder(state, dir.path().string()));
  const std::string input = dir.file("toma.wav");
  test::WriteBytes(input, WavBuilder().Format(1, 22050, 16).Data(Samples16(Ramp(400))).Bytes());
  OpenSoundFile(state, input);
  ASSERT_TRUE(state.document.isOpen);

  ASSERT_EQ(EditCurrentSound(state, {EditOperation::Delete, {0, 100, 0}}), 0);  // the cough
  const auto afterDelete = test::ReadBytes(state.workFile.path);
  ASSERT_EQ(EditCurrentSound(state, {EditOperation::FadeOut, {200, 100, 0}}), 0);
  const auto afterFade = test::ReadBytes(state.workFile.path);
  EXPECT_EQ(state.document.sampleCount, 300);
  EXPECT_EQ(state.document.documentName, input);

  ASSERT_TRUE(Undo(state));
  EXPECT_EQ(test::ReadBytes(state.workFile.path), afterDelete);
  EXPECT_EQ(state.document.documentName, input);
  EXPECT_TRUE(state.document.modified);
  ASSERT_TRUE(Undo(state));
  EXPECT_EQ(state.document.sampleCount, 400);  // the file read where it lies
  EXPECT_FALSE(state.document.modified);
  EXPECT_EQ(state.view.selectionMode, 0);
  ASSERT_TRUE(Redo(state));
  ASSERT_TRUE(Redo(state));
  EXPECT_EQ(test::ReadBytes(state.workFile.path), afterFade);
  FrameRange selected;
  ASSERT_TRUE(SelectedFrames(state, selected));
  EXPECT_EQ(selected.first, 200);
  EXPECT_EQ(selected.count, 100);
}

}  // namespace
}  // namespace tarvelo
