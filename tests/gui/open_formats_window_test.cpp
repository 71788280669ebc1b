// Files of any rate, and those shown through a converted copy, in the window: the picture,
// the strip reload and the read-out, which must equal what tarvelo-cli readout gives.
#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "document/wave_conversion.h"
#include "gui/selection_window_fixture.h"
#include "support/wav_builder.h"
#include "view/qt/go_to_sample_dialog.h"

namespace tarvelo {
namespace {

using test::Sine;
using test::ViewWindowTest;

// Sounds are opened through the main window, and the same state is then checked from three sides:
// the pixels of the client area, the frames loaded in the view arrays, and the two status lines.
// The sample functions that generate a sound also supply the expected view values, while the
// expected readouts come from running the command line tool on a file with the same selection and
// view start. Presses and menu commands drive the state, so each check depends on the steps before
// it.
const QColor kGreen(0, 128, 0), kBrown(128, 64, 0);

// With the tool bar and the strip shown, channel 1's area spans rows 80..336 and channel
// 2's rows 341..597.
constexpr int kChannel2Top = 341, kChannel2Bottom = 597, kChannel2Zero = 469;

// Both rows are included, so giving the same row twice counts a single line. Only exact colour
// matches count.
int CountInRows(const QImage& image, const QColor& colour, int from, int to) {
  int n = 0;
  for (int y = from; y <= to; ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour;
  return n;
}

class OpenFormatsWindowTest : public ViewWindowTest {
 protected:
  QImage Picture() { return Client()->grab().toImage(); }

  // The two lines tarvelo-cli readout gives for the same file and selection.
  std::string CliReadout(const std::string& path, int mode, int anchor, int end, int view) {
    // Starts as a failure, so only an exit code of 0 actually reported by the command passes.
    int code = -1;
    const std::string out = test::RunCommand(std::string(TARVELO_CLI_PATH) + " readout '" + path + "' --view " +
                                                 std::to_string(view) + " --mode " + std::to_string(mode) +
                                                 " --anchor " + std::to_string(anchor) + " --end " + std::to_string(end),
                                             &code);
    EXPECT_EQ(code, 0) << out;
    return out;
  }
  // Built in the tool's own output format, final newline included, so the two strings can be
  // compared whole.
  std::string WindowReadout() { return "line1=" + Line(1) + "\nline2=" + Line(2) + "\n"; }
  std::string SoundPath() { return session.dir.file("sound.wav"); }

  // "Ir a muestra" with `text` in milliseconds or bytes, accepted.
  void GoTo(const QString& text, bool milliseconds) {
    // Queued before the menu item is triggered, because the trigger does not return until the
    // modal dialog closes. The action runs from the dialog's own event loop.
    WhenModal([text, milliseconds](QWidget* widget) {
      auto* dialog = qobject_cast<gui::TFormIrAMuestra*>(widget);
      ASSERT_NE(dialog, nullptr);
      dialog->EditEditPosicioInicial->setText(text);
      (milliseconds ? dialog->RadioButtonMilisegundos : dialog->RadioButtonBytes)->setChecked(true);
      dialog->BitBtnAceptar->click();
      // A dialog that refuses the value stays up. Cancelling it lets the trigger return, and the
      // caller's check of viewStart then reports the failure.
      if (dialog->isVisible()) dialog->BitBtnCancelar->click();
    });
    window.MenuItem("cm_Ir_A_Muestra")->trigger();
  }
};

TEST_F(OpenFormatsWindowTest, RatesWithoutAFormatCodeAfterA22050HzStereoSound) {
  // Leaves a stereo sound with a format code behind, so anything of channel 2 that survives into
  // the mono sound below is noticed.
  Open(2, 16, 22050, 30000, Sine(100, 8000));
  ASSERT_EQ(state.document.formatCode, 7);

  // 1000 Hz at 48000 Hz, mono: a period of 48 frames.
  Open(1, 16, 48000, 48000, Sine(48, 12000));
  EXPECT_EQ(state.document.channels, 1);
  EXPECT_EQ(state.document.sampleRate, 48000);
  QImage picture = Picture();
  EXPECT_EQ(CountInRows(picture, kGreen, kChannel2Top + 1, kChannel2Bottom - 1), 0) << "a mono sound has one area";
  EXPECT_EQ(CountInRows(picture, kBrown, kChannel2Zero, kChannel2Zero), 0);
  // The ends do not stay at the pressed columns: 30 becomes 48 and 60 becomes 96, the next starts
  // of a period. The 48 frames between them last 1 ms at 48000 Hz, hence 1000 Hz.
  Press(Qt::RightButton, 30, 150);
  Press(Qt::RightButton, 60, 150);
  EXPECT_EQ(state.view.selectionAnchor, 48);
  EXPECT_EQ(state.view.selectionEnd, 96);
  EXPECT_EQ(Line(2).substr(0, 57), "Dx: 48 muestras | Tiempo: 1 ms. | Frecuencia: 1000 Hz. | ");
  EXPECT_EQ(WindowReadout(), CliReadout(SoundPath(), 1, 48, 96, 0));

  // A left click in the strip reloads the view as 16-bit samples at the clicked frame.
  Press(Qt::LeftButton, 512, 60);
  // The strip's 1024 columns stand for the whole sound: 512 * 48000 / 1024 = 24000.
  ASSERT_EQ(state.view.viewStart, 24000);
  for (int k = 0; k < kViewFrames; ++k)
    ASSERT_EQ(state.view.values1[std::size_t(k)], Sine(48, 12000)(24000 + k, 0)) << k;
  Press(Qt::RightButton, 10, 150);
  Press(Qt::RightButton, 100, 150);
  EXPECT_EQ(WindowReadout(), CliReadout(SoundPath(), 1, state.view.selectionAnchor, state.view.selectionEnd, 24000));
  // The selection now holds two periods, 96 frames or 2 ms, so the readout gives half the tone's
  // frequency.
  EXPECT_NE(Line(2).find("Frecuencia: 500 Hz."), std::string::npos) << Line(2);

  // The go-to takes the sound's own rate and frame size.
  GoTo("250", true);
  // 250 ms at 48000 Hz are 12000 frames.
  EXPECT_EQ(state.view.viewStart, 12000);
  GoTo("8000", false);
  // A mono 16-bit frame takes 2 bytes, so byte 8000 is frame 4000. The 4-byte frames of the first
  // sound would give 2000.
  EXPECT_EQ(state.view.viewStart, 4000);
  EXPECT_EQ(state.view.values1[0], Sine(48, 12000)(4000, 0));

  // 48000 Hz stereo: both channels are drawn and read.
  auto twoTones = [](std::int32_t n, int c) { return c == 0 ? Sine(48, 12000)(n, 0) : Sine(96, -9000)(n, 0); };
  Open(2, 16, 48000, 48000, twoTones);
  EXPECT_EQ(state.document.channels, 2);
  picture = Picture();
  EXPECT_GT(CountInRows(picture, kGreen, kChannel2Top + 1, kChannel2Bottom - 1), 1000);
  EXPECT_GT(CountInRows(picture, kBrown, kChannel2Zero, kChannel2Zero), 900);  // channel 2's zero line
  // Row 500 lies in channel 2's area, which is what makes the selection mode 2.
  Press(Qt::RightButton, 30, 500);
  Press(Qt::RightButton, 130, 500);
  EXPECT_EQ(state.view.selectionMode, 2);
  EXPECT_EQ(WindowReadout(), CliReadout(SoundPath(), 2, state.view.selectionAnchor, state.view.selectionEnd, 0));
  Press(Qt::LeftButton, 1000, 60);
  // 1000 * 48000 / 1024 = 46875, which leaves only 1125 frames to the end. The loop below
  // therefore stops at viewCount.
  ASSERT_EQ(state.view.viewStart, 46875);
  ASSERT_EQ(state.view.viewCount, 1125);
  for (int k = 0; k < state.view.viewCount; ++k) {
    ASSERT_EQ(state.view.values1[std::size_t(k)], twoTones(state.view.viewStart + k, 0)) << k;
    ASSERT_EQ(state.view.values2[std::size_t(k)], twoTones(state.view.viewStart + k, 1)) << k;
  }
}

TEST_F(OpenFormatsWindowTest, ASixChannel24BitRecordingOpensThroughItsCopy) {
  std::vector<std::uint8_t> samples;
  const auto tone = Sine(96, 20000);  // 1000 Hz at 96000 Hz
  for (int n = 0; n < 20000; ++n)
    for (int c = 0; c < 6; ++c) {
      // Multiplying by 256 leaves the low byte of each 24-bit sample zero, so nothing is lost in
      // 16 bits. Channel 2 mirrors channel 1, and the other four hold constants from 2000 to 5000
      // that would show as flat lines.
      const std::int32_t v = (c == 0 ? tone(n, 0) : c == 1 ? -tone(n, 0) : 1000 * c) * 256;
      // Little-endian order, lowest byte first. The unsigned cast makes the shifts work on the
      // plain bits of negative values.
      for (int b = 0; b < 3; ++b) samples.push_back(std::uint8_t(std::uint32_t(v) >> (8 * b)));
    }
  const std::string path = session.dir.file("recorder.wav");
  test::WriteBytes(path, test::WavBuilder().ExtensibleFormat(6, 96000, 24, 24, 1).Data(samples).Bytes());
  const auto original = test::ReadBytes(path);
  services.openNames.push_back(path);
  window.MenuItem("cm_FileOpen")->trigger();
  ASSERT_TRUE(state.document.isOpen);
  // Counts as modified without any edit, while the document keeps the name of the file that was
  // chosen.
  EXPECT_TRUE(state.document.modified);
  EXPECT_EQ(state.document.documentName, path);
  EXPECT_EQ(window.windowTitle().toStdString().rfind(path, 0), 0u);
  EXPECT_EQ(Line(1), MessageText(state, kMessageConverted));
  EXPECT_EQ(Line(2), "Original: 24 bits, 6 canales, 96000 Hz | Copia: 16 bits, canales 1 y 2");
  EXPECT_TRUE(window.MenuItem("cm_FileSaveAs")->isEnabled());
  // Opening must leave the chosen file byte for byte as it was.
  EXPECT_EQ(test::ReadBytes(path), original);

  Paint();
  EXPECT_GT(CountInRows(Picture(), kGreen, kChannel2Top + 1, kChannel2Bottom - 1), 1000);
  Press(Qt::RightButton, 20, 150);
  Press(Qt::RightButton, 150, 150);
  // One period of 96 frames at 96000 Hz is 1 ms, hence the 1000 Hz below.
  EXPECT_EQ(state.view.selectionEnd - state.view.selectionAnchor, 96);
  EXPECT_NE(Line(2).find("Frecuencia: 1000 Hz."), std::string::npos) << Line(2);
  // The tool is given the original six-channel file, not the window's copy, and must still arrive
  // at the same lines.
  EXPECT_EQ(WindowReadout(), CliReadout(path, 1, state.view.selectionAnchor, state.view.selectionEnd, 0));
}

}  // namespace
}  // namespace tarvelo
