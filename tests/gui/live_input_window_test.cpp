// "Escuchar la entrada" in the window, with the scripted input: the panel, the enabling
// while listening, and every way the listening ends.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <numbers>

#include "audio/listening.h"
#include "audio/live_input_analysis.h"
#include "audio/qt/live_input_panel.h"
#include "document/format_code.h"
#include "engine/selection_test_sound.h"
#include "gui_session.h"

namespace tarvelo::test {
namespace {

struct LiveWindow : GuiSession {
  void Events() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }
  bool Enabled(const char* item) const { return window->MenuItem(item)->isEnabled(); }
  // A second of a 440 Hz tone at half scale, 11025 Hz 8-bit mono, in 10 ms pieces.
  void HearTone() {
    for (int n = 0; n < 11025; n += 110) {
      std::vector<std::uint8_t> block;
      for (int i = n; i < n + 110; ++i)
        block.push_back(std::uint8_t(std::lround(128 + 64 * std::sin(2 * std::numbers::pi * 440 * i / 11025))));
      audio.Capture(block);
      Events();
    }
  }
};

TEST(LiveInputWindow, F5ShowsThePanelAndStopEndsIt) {
  LiveWindow s;
  s.Produce(MakeWave(1, 8, 11025, 5000, [](std::int32_t n, int) { return std::int32_t(n % 50) - 25; }));
  s.window->EnableCommands();
  EXPECT_TRUE(s.Enabled("cm_Reproducir"));
  EXPECT_FALSE(s.Enabled("cm_Parar"));
  QAction* listen = s.window->MenuItem("cm_Escuchar_Entrada");
  ASSERT_NE(listen, nullptr);
  EXPECT_EQ(listen->shortcut(), QKeySequence(Qt::Key_F5));
  listen->trigger();
  ASSERT_TRUE(s.audio.inputOpen());
  EXPECT_EQ(s.audio.inputFormat.sampleRate, 11025) << "the recording dialog's format";
  ASSERT_NE(s.window->LivePanel(), nullptr);
  EXPECT_TRUE(s.window->LivePanel()->isVisible());
  EXPECT_TRUE(listen->isChecked());
  // Space is Stop while listening: nothing plays into the microphone.
  EXPECT_TRUE(s.Enabled("cm_Parar"));
  EXPECT_FALSE(s.Enabled("cm_Reproducir"));
  EXPECT_FALSE(s.Enabled("cm_Reproducir_Aqui"));
  EXPECT_TRUE(s.Enabled("cm_Registrar")) << "a recording may start with the panel open";
  s.HearTone();
  EXPECT_NEAR(EstimateFrequency(s.state.audio.listening.analysis), 440, 1);
  EXPECT_GT(s.window->LivePanel()->paints(), 0);
  // The picture: the green trace crosses the scope, the note is drawn.
  const QImage picture = s.window->LivePanel()->grab().toImage();
  int traceColumns = 0;
  for (int x = 0; x < picture.width(); ++x)
    for (int y = 120; y < picture.height() - 70; ++y)
      if (QColor(picture.pixel(x, y)).green() > 200 && QColor(picture.pixel(x, y)).red() < 150) {
        ++traceColumns;
        break;
      }
  EXPECT_GT(traceColumns, picture.width() * 3 / 4);
  // A screen reader is told the note, once the second since the last thing it was told is over.
  QTest::qWait(1100);
  s.window->LivePanel()->grab();
  EXPECT_EQ(s.window->LivePanel()->SpokenReading(), "Nota La3, 440 Hz");
  EXPECT_TRUE(s.window->LivePanel()->accessibleDescription().endsWith(". Nota La3, 440 Hz"));

  s.window->MenuItem("cm_Parar")->trigger();
  EXPECT_FALSE(IsListening(s.state));
  EXPECT_FALSE(s.audio.inputOpen());
  EXPECT_FALSE(s.window->LivePanel()->isVisible());
  EXPECT_FALSE(listen->isChecked());
  EXPECT_TRUE(s.Enabled("cm_Reproducir"));
  EXPECT_FALSE(s.Enabled("cm_Parar"));
  s.Events();
  EXPECT_TRUE(s.services.boxes.empty());
}

TEST(LiveInputWindow, ClosingThePanelOrLosingTheDeviceEndsTheListening) {
  LiveWindow s;
  s.window->MenuItem("cm_Escuchar_Entrada")->trigger();
  ASSERT_TRUE(IsListening(s.state));
  s.window->LivePanel()->close();
  EXPECT_FALSE(IsListening(s.state));
  EXPECT_FALSE(s.audio.inputOpen());

  s.window->MenuItem("cm_Escuchar_Entrada")->trigger();
  ASSERT_TRUE(IsListening(s.state));
  EXPECT_TRUE(s.window->LivePanel()->isVisible()) << "shown again";
  s.audio.FailInput();
  s.Events();
  EXPECT_FALSE(IsListening(s.state));
  ASSERT_EQ(s.services.boxes.size(), 1u);
  EXPECT_NE(s.services.boxes[0].text.find(MessageText(s.state, kMessageListeningCutShort)), std::string::npos);

  // No device: the message, nothing open.
  s.audio.refuseInput = true;
  s.window->MenuItem("cm_Escuchar_Entrada")->trigger();
  EXPECT_FALSE(IsListening(s.state));
  ASSERT_EQ(s.services.boxes.size(), 2u);
  EXPECT_NE(s.services.boxes[1].text.find(MessageText(s.state, kMessageListeningNotOpened)), std::string::npos);
  s.audio.refuseInput = false;

  // The window closing ends it.
  s.window->MenuItem("cm_Escuchar_Entrada")->trigger();
  ASSERT_TRUE(IsListening(s.state));
  s.window->close();
  EXPECT_FALSE(IsListening(s.state));
}

TEST(LiveInputWindow, RecordingShowsItsTimeAndSizeAsItGoes) {
  LiveWindow s;
  s.services.recordingFormats.push_back(EncodeFormatCode(1, 8, 11025));
  s.window->SpeedButton("SpeedButton_cm_Registrar")->click();
  ASSERT_TRUE(s.audio.inputOpen());
  auto* line2 = s.window->findChild<QLabel*>("LabelStringPerStatusBar2");
  EXPECT_EQ(line2->text(), "");
  s.audio.Capture(std::vector<std::uint8_t>(2048 * 2, 0x80));  // two buffers of 186 ms
  s.Events();
  EXPECT_EQ(line2->text().toStdString(), "Grabado: 0,4 s | Escrito: 4,1 kB");
  s.window->MenuItem("cm_Parar")->trigger();
  s.Events();
}

}  // namespace
}  // namespace tarvelo::test
