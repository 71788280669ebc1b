// Playback, recording and Stop through the main window, with scripted devices whose
// notices travel through the window's event loop; and the recording format dialog.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "audio/qt/format_radio_dialog.h"
#include "document/format_code.h"
#include "document/qt/format_radio_groups.h"
#include "engine/selection_test_sound.h"
#include "gui_session.h"
#include "modal_helpers.h"

namespace tarvelo::test {
namespace {

struct AudioWindow : GuiSession {
  // The posted notices reach the window's handler from the event loop.
  void Events() {
    // Several passes, so that an event posted while another is handled is delivered too.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }
  bool Enabled(const char* item) const {
    // True only when the menu item and its tool-bar button are both enabled, so a false result
    // says that at least one of them is off.
    return window->MenuItem(item)->isEnabled() &&
           window->SpeedButton(QString("SpeedButton_") + item)->isEnabled();
  }
  // A disabled button ignores click(), so a command that is wrongly unavailable shows up as a
  // missing effect in the checks that follow.
  void Click(const char* item) { window->SpeedButton(QString("SpeedButton_") + item)->click(); }
};

std::vector<std::uint8_t> Tone(std::int32_t frames) {
  return MakeWave(1, 8, 11025, frames, [](std::int32_t n, int) { return std::int32_t(n % 40) - 20; });
}

TEST(AudioWindow, PlayAndStopButtonsWhileBusy) {
  AudioWindow s;
  s.Produce(Tone(20000));
  // The preview is written straight into the view state, so EnableCommands() has to run afterwards
  // for the commands to follow it.
  s.state.view.previewState = 2;
  s.state.view.previewStart = 100;
  s.state.view.previewEnd = 9000;
  s.window->EnableCommands();
  const char* plays[] = {"cm_Reproducir", "cm_Reproducir_Aqui", "cm_Reproducir_Seleccion_Preview"};
  for (const char* play : plays) {
    SCOPED_TRACE(play);
    s.audio.played.clear();
    EXPECT_TRUE(s.Enabled(play));
    EXPECT_FALSE(s.Enabled("cm_Parar"));
    s.Click(play);
    ASSERT_TRUE(s.audio.outputOpen());
    for (const char* other : plays) EXPECT_FALSE(s.Enabled(other)) << other;
    EXPECT_FALSE(s.Enabled("cm_Registrar"));
    EXPECT_TRUE(s.Enabled("cm_Parar"));
    EXPECT_EQ(s.window->findChild<QLabel*>("LabelStringPerStatusBar")->text(), "Reproduciendo el sonido.");
    // Two buffers play and come back through the event loop; the stream goes on.
    s.audio.PlayNextBuffer();
    s.audio.PlayNextBuffer();
    s.Events();
    EXPECT_TRUE(s.audio.outputOpen());
    // The stream keeps two buffers queued: each one that comes back is filled and queued again.
    EXPECT_EQ(s.audio.outputQueued(), 2u);
    s.Click("cm_Parar");
    // No events have been processed since the click, so Stop itself must have closed the device.
    EXPECT_FALSE(s.audio.outputOpen()) << "silenced at once";
    EXPECT_TRUE(s.Enabled(play));
    EXPECT_FALSE(s.Enabled("cm_Parar"));
    s.Events();  // the buffers the reset returned change nothing
    EXPECT_TRUE(s.Enabled(play));
    // Only buffers that were really played are counted, two of 2048 bytes; those still queued at
    // Stop add nothing.
    EXPECT_EQ(s.audio.played.size(), 2u * 2048);
  }
  // Played to its end, the window is idle again.
  s.audio.played.clear();
  s.Click("cm_Reproducir");
  while (s.audio.PlayNextBuffer()) s.Events();
  s.Events();
  EXPECT_FALSE(s.audio.outputOpen());
  EXPECT_TRUE(s.Enabled("cm_Reproducir"));
  EXPECT_FALSE(s.Enabled("cm_Parar"));
  EXPECT_EQ(s.audio.played.size(), 19999u);
  EXPECT_TRUE(s.services.boxes.empty());
}

TEST(AudioWindow, RecordStopAndTheNewSound) {
  AudioWindow s;
  s.services.recordingFormats.push_back(EncodeFormatCode(2, 16, 22050));
  s.Click("cm_Registrar");
  ASSERT_TRUE(s.audio.inputOpen());
  EXPECT_EQ(s.audio.inputFormat.channels, 2);
  EXPECT_EQ(s.audio.inputFormat.bitsPerSample, 16);
  EXPECT_EQ(s.audio.inputFormat.sampleRate, 22050);
  EXPECT_TRUE(s.Enabled("cm_Parar"));
  EXPECT_FALSE(s.Enabled("cm_Reproducir"));
  EXPECT_FALSE(s.Enabled("cm_Registrar"));
  s.audio.Capture(std::vector<std::uint8_t>(16384 * 2, 0x10));
  s.Events();
  // No events are processed between this short capture and Stop, so stopping has to collect these
  // 400 bytes too; the sample count below includes them.
  s.audio.Capture(std::vector<std::uint8_t>(400, 0x20));
  s.Click("cm_Parar");
  s.Events();
  EXPECT_FALSE(s.audio.inputOpen());
  EXPECT_TRUE(s.state.document.isOpen);
  EXPECT_TRUE(s.state.document.modified);
  // Two channels of 16 bits make 4 bytes a frame: (32768 + 400) / 4 = 8292 frames.
  EXPECT_EQ(s.state.document.sampleCount, (16384 * 2 + 400) / 4);
  EXPECT_TRUE(s.Enabled("cm_Reproducir"));
  EXPECT_FALSE(s.Enabled("cm_Parar"));
}

TEST(AudioWindow, CancelledFormatDialogStartsNothing) {
  AudioWindow s;
  s.Produce(Tone(3000));
  s.Click("cm_Registrar");  // the services answer as a cancelled dialog
  EXPECT_EQ(s.services.events, std::vector<std::string>{"recording format dialog"});
  EXPECT_FALSE(s.audio.inputOpen());
  EXPECT_TRUE(s.state.document.isOpen);
  EXPECT_TRUE(s.state.document.modified);
  EXPECT_TRUE(s.services.boxes.empty()) << "no save question before the dialog is accepted";
}

// The close box, Alt+F4 and Ctrl+Q all close the window: a class recording is never lost
// to the user in the hidden working folder.
TEST(AudioWindow, ClosingTheWindowWhileRecordingKeepsTheTakeAndAsksAboutIt) {
  AudioWindow s;
  // Format code 0 is 11025 Hz, 8 bits, mono: one byte a frame, so the 3000 bytes captured below
  // become 3000 samples.
  s.services.recordingFormats.push_back(0);
  s.Click("cm_Registrar");
  ASSERT_TRUE(s.audio.inputOpen());
  s.audio.Capture(std::vector<std::uint8_t>(3000, 0x90));
  s.window->show();
  // The key shortcut needs an active window; without the wait below the key could arrive before
  // the activation and do nothing.
  QApplication::setActiveWindow(s.window.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(s.window.get()));
  EXPECT_FALSE(s.window->MenuItem("cm_Exit")->isEnabled());
  // Queued before the key press, because the question is asked and answered while the key is
  // handled.
  s.services.answers.push_back(BoxAnswer::Cancel);
  QTest::keyClick(s.window.get(), Qt::Key_Q, Qt::ControlModifier);  // "&Salir"'s key, while it is disabled
  EXPECT_TRUE(s.window->isVisible()) << "Cancel keeps the window open";
  EXPECT_FALSE(s.audio.inputOpen());
  ASSERT_EQ(s.services.boxes.size(), 1u);
  EXPECT_EQ(s.services.boxes[0].text, MessageText(s.state, 2999));
  EXPECT_TRUE(s.state.document.isOpen) << "the take is the current sound";
  EXPECT_TRUE(s.state.document.modified);
  EXPECT_EQ(s.state.document.sampleCount, 3000);
  EXPECT_TRUE(s.Enabled("cm_FileSaveAs"));
  const auto file = ReadBytes(s.state.workFile.path);
  ASSERT_EQ(file.size(), 134u + 3000u);
  // The file is 134 bytes of header and 3000 of sound. The RIFF size at offset 4 leaves out the
  // first 8 bytes, which gives 3126, and the data size fills the last 4 header bytes, so both must
  // be right once the recording has ended.
  EXPECT_EQ(Get32(file, 4), file.size() - 8);
  EXPECT_EQ(Get32(file, 130), 3000u);
  // After Cancel the take is still modified, so closing asks again, and this time No lets the
  // window go.
  s.services.answers.push_back(BoxAnswer::No);
  EXPECT_TRUE(s.window->close());
}

TEST(AudioWindow, NoDevicesGive2013And2005AtOnce) {
  AudioWindow s;
  s.audio.refuseOutput = true;
  s.audio.refuseInput = true;
  s.Produce(Tone(3000));
  // A modified sound would bring up the save question when recording starts; with the flag
  // cleared, the two device messages are the only boxes.
  s.state.document.modified = false;
  s.Click("cm_Reproducir");
  s.services.recordingFormats.push_back(0);
  s.Click("cm_Registrar");
  ASSERT_EQ(s.services.boxes.size(), 2u);
  EXPECT_EQ(s.services.boxes[0].text, MessageText(s.state, 2013));
  EXPECT_EQ(s.services.boxes[1].text, MessageText(s.state, 2005));
  EXPECT_TRUE(s.Enabled("cm_Registrar"));
  EXPECT_FALSE(s.Enabled("cm_Parar"));
}

TEST(TFormFormatoRadio, CaptionsStartAndAChoiceThatPersists) {
  gui::TFormFormatoRadio dialog;
  EXPECT_EQ(dialog.windowTitle(), "Formato audio");
  EXPECT_EQ(dialog.BitBtnAceptar->text(), "Aceptar");
  EXPECT_EQ(dialog.BitBtnCancelar->text(), "Cancelar");
  EXPECT_EQ(dialog.BitBtnAyuda->text(), "&Ayuda");
  QStringList groups;
  for (auto* g : dialog.findChildren<QGroupBox*>()) groups << g->title();
  EXPECT_EQ(groups, (QStringList{"&Frecuencia de muestreo", "&Bits/muestra", "Nº de &canales"}));
  EXPECT_EQ(dialog.Groups->Code(), 0) << "11025, 8 bits, mono";

  // The handler is set up before Execute(), which does not return until the dialog is closed.
  WhenModal([&](QWidget*) {
    EXPECT_TRUE(dialog.BitBtnAyuda->isVisible());  // the manual's page on recording
    dialog.Groups->RadioButton44100->click();
    dialog.Groups->RadioButton16Bits->click();
    dialog.Groups->RadioButton1->click();
    dialog.BitBtnAceptar->click();
  });
  EXPECT_EQ(dialog.Execute(), EncodeFormatCode(2, 16, 44100));

  WhenModal([&](QWidget*) { dialog.BitBtnCancelar->click(); });
  // Cancelling gives no value rather than 0, since 0 is itself a valid format code: 11025 Hz, 8
  // bits, mono.
  EXPECT_EQ(dialog.Execute(), std::nullopt);
  EXPECT_EQ(dialog.Groups->Code(), EncodeFormatCode(2, 16, 44100)) << "the last choice stays checked";
}

}  // namespace
}  // namespace tarvelo::test
