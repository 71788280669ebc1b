// Undo and Redo of the commands that replace the sound: the sound comes back byte for byte
// with its name, caption, flag, view and selection; kept sounds are files of the working
// folder that the end of the program removes.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <set>

#include "audio/playback.h"
#include "audio/recording.h"
#include "document/document.h"
#include "document/open_sound_file.h"
#include "document/undo_history.h"
#include "engine/selection_test_sound.h"
#include "files/file_commands.h"
#include "files/working_files.h"
#include "support/tools/scripted_wave_audio.h"
#include "synth/expression_synthesis_flow.h"
#include "synth/synthesis_writer.h"

namespace tarvelo::test {
namespace {

// Runs the commands that replace the sound against a real temporary folder and checks what Undo
// and Redo put back. UndoSession gives a test its folder and program state; Synthesize replaces
// the sound, Shown reads the working file's bytes and Files lists the folder, so a test takes the
// bytes before a command and compares them after. The first sound made in a fresh session replaces
// an empty document and leaves no step, which the step counts rely on. The last test sets up its
// own folder, since it looks at what the end leaves.
class NoDialogs : public FileDialogs {
 public:
  std::optional<std::string> ChooseSoundToOpen() override { return open; }
  std::optional<std::string> ChooseSaveName() override { return std::nullopt; }
  std::optional<std::string> open;
};

struct UndoSession {
  UndoSession() {
    // EXPECT and not ASSERT: a fatal assertion returns from the function, which a constructor does
    // not allow.
    EXPECT_TRUE(UseWorkingFolder(s.state, dir.path().string()));
    s.state.document.formatCode = 2;  // 11025 Hz, 16 bits, mono
    // At 11025 Hz this makes 0.4 * 11025 = 4410 frames, the count the recording test expects back.
    s.state.envelope.durationMs = 400;
  }
  ~UndoSession() {
    ResetDocument(s.state);
    // false is the ordinary end, which removes the kept sounds; the last test also passes true,
    // for an end by signal.
    EndWorkingFiles(s.state, false);
    LeaveWorkingFolder(s.state);
  }
  // The expression synthesis as its command runs it, with the given expression.
  void Synthesize(const std::string& expression) {
    s.state.expressionTexts.channel1 = expression;
    SynthesizeNewSound(s.state, kSynthesisExpressions);
  }
  std::vector<std::uint8_t> Shown() const { return ReadBytes(s.state.workFile.path); }
  std::set<std::string> Files() const {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) names.insert(e.path().filename().string());
    return names;
  }

  // Declared before the session so that it is destroyed after it: the folder outlives the state
  // that has files in it.
  TempDir dir;
  TestSession s;
};

TEST(Undo, BringsBackEachReplacedSoundExactlyAndRedoReturns) {
  UndoSession u;
  u.Synthesize("1000*SIN(X/5)");
  const auto first = u.Shown();
  // The view and the selection of the first sound, as the user left them.
  u.s.state.view.viewStart = 300;
  u.s.state.view.framesPerColumn = 0.25;  // zoomed in, four columns a frame
  LoadView(u.s.state, 300, kViewFrames);
  u.s.state.view.selectionMode = 10;
  u.s.state.view.selectionAnchor = 12;
  u.s.state.view.selectionEnd = 80;
  u.s.state.view.previewState = 2;
  u.s.state.view.previewStart = 5;
  u.s.state.view.previewEnd = 900;
  u.s.host.SetCaption("first caption");
  u.Synthesize("-77");
  const auto second = u.Shown();
  // Without this the checks below could pass with nothing brought back, since both sounds would
  // have the same bytes.
  ASSERT_NE(first, second);
  EXPECT_EQ(u.s.state.view.viewStart, 0);
  ASSERT_TRUE(CanUndo(u.s.state));
  EXPECT_FALSE(CanRedo(u.s.state));

  ASSERT_TRUE(Undo(u.s.state));
  EXPECT_EQ(u.Shown(), first) << "the working file holds the first sound's bytes again";
  EXPECT_TRUE(u.s.state.document.isOpen);
  EXPECT_TRUE(u.s.state.document.modified);
  EXPECT_EQ(u.s.host.caption, "first caption");
  EXPECT_EQ(u.s.state.view.viewStart, 300);
  EXPECT_EQ(u.s.state.view.framesPerColumn, 0.25);
  // Frame 300 of the first sound is 1000*sin(60), about -304.8, so -305. The second sound is -77
  // throughout, so this value shows that the samples were loaded again and not just the view's
  // numbers.
  EXPECT_EQ(u.s.state.view.values1[0], std::int32_t(std::lround(1000 * std::sin(300 / 5.0))));
  EXPECT_EQ(u.s.state.view.selectionMode, 10);
  EXPECT_EQ(u.s.state.view.selectionAnchor, 12);
  EXPECT_EQ(u.s.state.view.selectionEnd, 80);
  EXPECT_EQ(u.s.state.view.previewState, 2);
  EXPECT_EQ(u.s.state.view.previewEnd, 900);
  EXPECT_FALSE(CanUndo(u.s.state));
  ASSERT_TRUE(CanRedo(u.s.state));

  ASSERT_TRUE(Redo(u.s.state));
  EXPECT_EQ(u.Shown(), second);
  EXPECT_EQ(u.s.state.view.viewStart, 0);
  EXPECT_EQ(u.s.state.view.framesPerColumn, 1.0);
  ASSERT_TRUE(Undo(u.s.state));
  EXPECT_EQ(u.Shown(), first);
  // A new command empties Redo, and the sounds Redo kept leave the folder.
  u.Synthesize("5");
  EXPECT_FALSE(CanRedo(u.s.state));
  EXPECT_EQ(u.Files().size(), 2u) << "the working file and the one kept sound";
}

TEST(Undo, AKeptSoundNeverTakesTheNameOfOneADeadInstanceLeft) {
  UndoSession u;
  // Cuts the four characters of the extension and puts -1 before it: X.TMP gives X-1.TMP.
  const std::string waiting = u.s.state.workFile.path.substr(0, u.s.state.workFile.path.size() - 4) + "-1.TMP";
  const std::vector<std::uint8_t> left = {1, 2, 3};
  // Written before the second synthesis, the first command here that has a sound to keep, so the
  // name is already taken by then.
  WriteBytes(waiting, left);
  u.Synthesize("1");
  const auto first = u.Shown();
  u.Synthesize("2");
  EXPECT_EQ(ReadBytes(waiting), left);
  ASSERT_TRUE(Undo(u.s.state));
  EXPECT_EQ(u.Shown(), first);
}

TEST(Undo, KeepsTwentyStepsAndMore) {
  UndoSession u;
  u.s.state.envelope.durationMs = 20;
  std::vector<std::vector<std::uint8_t>> sounds;
  for (int n = 0; n < 25; ++n) {
    u.Synthesize(std::to_string(n * 100));
    sounds.push_back(u.Shown());
  }
  // 25 sounds make 24 steps: Undo goes from sounds[23] down to sounds[0], and the next one has
  // nothing left.
  for (int n = 23; n >= 0; --n) {
    ASSERT_TRUE(Undo(u.s.state)) << n;
    EXPECT_EQ(u.Shown(), sounds[std::size_t(n)]) << n;
  }
  EXPECT_FALSE(Undo(u.s.state));
  // The refused Undo leaves the steps in order: Redo still walks from sounds[1] to the last one.
  for (int n = 1; n < 25; ++n) {
    ASSERT_TRUE(Redo(u.s.state)) << n;
    EXPECT_EQ(u.Shown(), sounds[std::size_t(n)]) << n;
  }
}

// An open the decoder refuses leaves the shown sound in the working file, so that Save As
// still writes it, and no step to undo.
TEST(Undo, AnOpenTheDecoderRefusesKeepsTheShownSoundInTheWorkingFile) {
  UndoSession u;
  u.Synthesize("1000*SIN(X/5)");
  const auto shown = u.Shown();
  const std::string noise = (u.dir.path() / "ruido.mp3").string();
  WriteBytes(noise, std::vector<std::uint8_t>(5000, 0x55));
  NoDialogs dialogs;
  dialogs.open = noise;
  u.s.state.document.modified = false;  // no save question on the way
  OpenCommand(u.s.state, dialogs);
  EXPECT_TRUE(u.s.state.document.isOpen);
  EXPECT_EQ(u.Shown(), shown);
  // The one synthesis left no step, so a step here could come only from the refused open.
  EXPECT_FALSE(CanUndo(u.s.state));
  EXPECT_EQ(u.Files().size(), 2u) << "the working file and the noise, nothing kept";
}

// A decoded sound comes back saying it is a decoded copy, with its source, as it was shown.
TEST(Undo, ADecodedSoundComesBackAsDecoded) {
  if (!HaveProgram("ffmpeg")) GTEST_SKIP() << "ffmpeg is not installed";
  UndoSession u;
  const std::string mp3 = (u.dir.path() / "voz.mp3").string();
  int code = 0;
  RunCommand("ffmpeg -v error -y -f lavfi -i sine=f=440:d=0.5 '" + mp3 + "'", &code);
  ASSERT_EQ(code, 0);
  NoDialogs dialogs;
  dialogs.open = mp3;
  OpenCommand(u.s.state, dialogs);
  ASSERT_EQ(u.s.state.document.decodedSource, "mp3/mp3");
  const std::string line2 = u.s.host.statusLine2;
  u.s.state.document.modified = false;  // no save question on the way
  u.Synthesize("5");
  ASSERT_TRUE(Undo(u.s.state));
  EXPECT_EQ(u.s.state.document.decodedSource, "mp3/mp3");
  EXPECT_EQ(u.s.host.statusLine1, MessageText(u.s.state, kMessageDecoded));
  EXPECT_EQ(u.s.host.statusLine2, line2);
}

TEST(Undo, AFileReadWhereItLiesComesBackByName) {
  UndoSession u;
  const std::string wav = u.dir.file("tono.wav");
  WriteBytes(wav, MakeWave(1, 16, 22050, 5000, [](std::int32_t n, int) { return n % 300; }));
  NoDialogs dialogs;
  dialogs.open = wav;
  OpenCommand(u.s.state, dialogs);
  ASSERT_TRUE(u.s.state.document.isOpen);
  const std::string caption = u.s.host.caption;
  NewSound(u.s.state, dialogs);
  EXPECT_FALSE(u.s.state.document.isOpen);
  ASSERT_TRUE(Undo(u.s.state));
  EXPECT_EQ(u.s.state.document.documentName, wav);
  EXPECT_FALSE(u.s.state.document.modified);
  EXPECT_EQ(u.s.host.caption, caption);
  EXPECT_EQ(u.s.state.document.sampleRate, 22050);
  ASSERT_TRUE(Redo(u.s.state));
  EXPECT_FALSE(u.s.state.document.isOpen) << "Redo brings back the empty document New left";
  // Changed meanwhile: shown as it is now, and the user is told.
  WriteBytes(wav, MakeWave(1, 16, 22050, 100, [](std::int32_t, int) { return 1; }));
  ASSERT_TRUE(Undo(u.s.state));
  // 100 frames instead of 5000: the step reads the file again by its name and does not show the
  // old sound.
  EXPECT_EQ(u.s.state.document.sampleCount, 100);
  ASSERT_FALSE(u.s.host.boxes.empty());
  EXPECT_EQ(u.s.host.boxes.back().text, FillMessage(MessageText(u.s.state, kMessageUndoFileChanged), {wav}));
}

TEST(Undo, NothingWhileARecordingRuns) {
  UndoSession u;
  ScriptedWaveAudio audio;
  u.s.host.waveAudio = &audio;
  u.Synthesize("1");
  u.Synthesize("2");
  // The callback keeps the current sound, the second one, as a step before the recording takes its
  // place; the Undo below relies on it.
  StartRecording(u.s.state, 1, 8, 11025, [&] {
    KeepSoundForUndo(u.s.state);
    return true;
  });
  ASSERT_TRUE(IsAudioBusy(u.s.state));
  // The two syntheses left a step to undo, so the refusal comes from the running device alone.
  EXPECT_FALSE(Undo(u.s.state));
  audio.Capture(std::vector<std::uint8_t>(500, 0x80));
  StopAudio(u.s.state);
  // The host queues the notices and the test delivers them. Each is copied and taken off before it
  // is handled, so notices added by the handler are met by the loop as well.
  while (!u.s.host.waveNotices.empty()) {
    const WaveNotice notice = u.s.host.waveNotices.front();
    u.s.host.waveNotices.pop_front();
    OnWaveNotice(u.s.state, notice);
  }
  EXPECT_EQ(u.s.state.document.sampleCount, 500);
  ASSERT_TRUE(Undo(u.s.state)) << "the recording replaced the sound like any command";
  EXPECT_EQ(u.s.state.document.sampleCount, 4410);
  // audio was declared after u and is destroyed first, so the device is dropped here while audio
  // still exists.
  u.s.state.audio.recordingDevice.reset();
}

TEST(Undo, TheEndRemovesKeptSoundsOrLeavesTheUnsavedOnesAfterASignal) {
  for (bool signal : {false, true}) {
    TempDir dir;
    // No UndoSession here: its destructor ends the working files itself, too late for the count
    // below.
    TestSession s;
    ASSERT_TRUE(UseWorkingFolder(s.state, dir.path().string()));
    s.state.document.formatCode = 0;
    s.state.envelope.durationMs = 50;
    for (const char* e : {"1", "2", "3"}) {
      s.state.expressionTexts.channel1 = e;
      SynthesizeNewSound(s.state, kSynthesisExpressions);
    }
    s.state.document.modified = false;  // the third was saved
    ResetDocument(s.state);
    // The front of the list is the oldest step, here the first sound; the second, behind it, stays
    // marked as unsaved.
    s.state.undo.undo.front().modified = false;  // and the first too
    EndWorkingFiles(s.state, signal);
    LeaveWorkingFolder(s.state);
    std::size_t left = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) left += !e.path().empty();
    EXPECT_EQ(left, signal ? 1u : 0u) << "only the unsaved second sound stays after a signal";
  }
}

}  // namespace
}  // namespace tarvelo::test
