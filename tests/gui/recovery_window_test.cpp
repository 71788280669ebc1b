// The window's side of a sound that survives: the question at start-up about what a session
// that did not close left behind, and Undo and Redo from the "&Edición" menu and its keys.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <filesystem>

#include "audio/playback.h"
#include "document/undo_history.h"
#include "engine/selection_test_sound.h"
#include "gui_session.h"
#include "synth/expression_synthesis_flow.h"
#include "synth/synthesis_writer.h"

namespace tarvelo::test {
namespace {

// A stereo 16-bit recording of frames frames as a kill leaves it: the sizes still zero.
std::vector<std::uint8_t> CutShort(std::int32_t frames) {
  // Channel 2 is twice channel 1, which keeps the two distinct; at 3000 frames the highest sample
  // is 2999 * 2 = 5998, well inside 16 bits.
  std::vector<std::uint8_t> wave = MakeWave(2, 16, 22050, frames, [](std::int32_t n, int c) { return n * (c + 1); });
  // With the usual 44-byte header the RIFF size sits at byte 4 and the data size at byte 40, both
  // little-endian. The first becomes 4, which covers only the WAVE tag, and the second 0, so the
  // header no longer tells how long the sound is.
  for (std::size_t at : {std::size_t(4), std::size_t(40)})
    for (std::size_t i = 0; i < 4; ++i) wave[at + i] = at == 4 && i == 0 ? 4 : 0;
  // A frame takes 2 channels * 2 bytes = 4 bytes, so 3000 frames and this byte make 12001 bytes of
  // sound, and 12001 / 4 rounds down to the 3000 frames that the test expects.
  wave.push_back(0x12);  // half a frame that never became whole
  return wave;
}

TEST(Recovery, TheStartUpOffersWhatASessionLeftAndYesOpensIt) {
  GuiSession s;
  WriteBytes(s.dir.file("~ZARP004.TMP"), CutShort(3000));
  // Queued first, since the question is asked and answered inside StartUp.
  s.services.answers.push_back(BoxAnswer::Yes);
  s.window->StartUp();
  ASSERT_EQ(s.services.boxes.size(), 1u);
  EXPECT_EQ(s.services.boxes[0].kind, BoxKind::Question);
  // Searching backwards from position 0 can match only at the start of the text, so this is a
  // starts-with test.
  EXPECT_EQ(s.services.boxes[0].text.rfind("Se ha encontrado un sonido sin guardar de una sesión anterior", 0), 0u);
  // 3000 / 22050 = 0.136 s, shown with one decimal and a decimal comma.
  EXPECT_NE(s.services.boxes[0].text.find("0,1 s"), std::string::npos) << s.services.boxes[0].text;
  EXPECT_TRUE(s.state.document.isOpen);
  EXPECT_TRUE(s.state.document.modified) << "it was never saved";
  EXPECT_EQ(s.state.document.sampleCount, 3000);
  EXPECT_TRUE(s.window->MenuItem("cm_FileSaveAs")->isEnabled());
  EXPECT_TRUE(s.window->MenuItem("cm_Reproducir")->isEnabled());
  EXPECT_FALSE(std::filesystem::exists(s.dir.file("~ZARP004.TMP")));
  // Closing now asks about it like any modified sound.
  s.window->show();
  s.services.answers.push_back(BoxAnswer::Cancel);
  EXPECT_FALSE(s.window->close());
  EXPECT_EQ(s.services.boxes.back().text, MessageText(s.state, 2999));
}

TEST(Recovery, TheFourierSecondInstanceNeverAsks) {
  GuiSession s({"~FOUCOE.TMP"});
  WriteBytes(s.dir.file("~ZARP004.TMP"), CutShort(3000));
  s.window->StartUp();
  // No exchange file was written, so a box of another kind may well appear; only questions are
  // ruled out.
  for (const auto& box : s.services.boxes) EXPECT_NE(box.kind, BoxKind::Question) << box.text;
  EXPECT_TRUE(std::filesystem::exists(s.dir.file("~ZARP004.TMP")));
}

// A session whose window is shown and active, because Qt triggers a window's shortcuts only while
// that window is active. The constructor uses EXPECT since a fatal ASSERT returns from its
// function in a way that does not compile in a constructor.
struct UndoWindow : GuiSession {
  UndoWindow() {
    state.document.formatCode = 2;
    state.envelope.durationMs = 200;
    window->show();
    QApplication::setActiveWindow(window.get());
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  void Synthesize(const char* expression) {
    state.expressionTexts.channel1 = expression;
    SynthesizeNewSound(state, kSynthesisExpressions);
  }
  bool Enabled(const char* item) const { return window->MenuItem(item)->isEnabled(); }
};

TEST(Undo, CtrlZAndCtrlYThroughTheEditionMenu) {
  UndoWindow s;
  EXPECT_FALSE(s.Enabled("cm_EditUndo"));
  EXPECT_FALSE(s.Enabled("cm_EditRedo"));
  s.Synthesize("1000*SIN(X/3)");
  const auto first = ReadBytes(s.state.workFile.path);
  s.Synthesize("-5");
  const auto second = ReadBytes(s.state.workFile.path);
  EXPECT_TRUE(s.Enabled("cm_EditUndo"));
  EXPECT_FALSE(s.Enabled("cm_EditRedo"));
  EXPECT_EQ(s.window->MenuItem("cm_EditUndo")->shortcut().toString(), "Ctrl+Z");
  EXPECT_EQ(s.window->MenuItem("cm_EditRedo")->shortcuts(),
            (QList<QKeySequence>{QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}));

  QTest::keyClick(s.window.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(ReadBytes(s.state.workFile.path), first) << "the previous sound, byte for byte";
  EXPECT_TRUE(s.state.document.modified);
  // One undo reaches the first synthesis and stops there: the empty document before it is not a
  // step.
  EXPECT_FALSE(s.Enabled("cm_EditUndo"));
  EXPECT_TRUE(s.Enabled("cm_EditRedo"));
  QTest::keyClick(s.window.get(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(ReadBytes(s.state.workFile.path), second);
  QTest::keyClick(s.window.get(), Qt::Key_Z, Qt::ControlModifier);
  QTest::keyClick(s.window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(ReadBytes(s.state.workFile.path), second);

  // Nothing while a device runs.
  s.state.document.modified = false;
  s.window->MenuItem("cm_Reproducir")->trigger();
  // Playback must really have begun, or the checks below would say nothing about a busy device.
  // There is a step to undo at this point, so only the device can be what disables the command.
  ASSERT_TRUE(IsAudioBusy(s.state));
  EXPECT_FALSE(s.Enabled("cm_EditUndo"));
  QTest::keyClick(s.window.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(ReadBytes(s.state.workFile.path), second);
  StopAudio(s.state);
}

}  // namespace
}  // namespace tarvelo::test
