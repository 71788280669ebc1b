// "Espectro", the spectrogram pane with its pitch line and its parameters, and "Ajustar" of
// the coefficient graph, through the window.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>

#include "analysis/coefficient_graph.h"
#include "analysis/qt/coefficient_graph_window.h"
#include "analysis/qt/spectrogram_pane.h"
#include "analysis/qt/spectrum_window.h"
#include "analysis/spectrogram_tiles.h"
#include "analysis/spectrogram_view.h"
#include "engine/selection_test_sound.h"
#include "view/layout.h"
#include "gui_session.h"
#include "modal_helpers.h"

namespace tarvelo::test {
namespace {

// 440 Hz at half scale in channel 1, 1320 Hz in channel 2, 44100 Hz, 16 bits.
std::vector<std::uint8_t> TwoChannelTones(std::int32_t frames) {
  // The callback gets the frame index and the channel counted from 0. A peak of 16384 is half of
  // the 16-bit full scale of 32768, the reference for the decibel levels expected below.
  return MakeWave(2, 16, 44100, frames, [](std::int32_t n, int c) {
    return std::int32_t(std::lround(16384 * std::sin(2 * std::numbers::pi * (c == 0 ? 440 : 1320) * n / 44100.0)));
  });
}

TEST(SpectrumWindow, ViewSelectionOptionsAndCopies) {
  GuiSession s;
  s.Produce(TwoChannelTones(20000));
  QAction* item = s.window->MenuItem("cm_Espectro");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->shortcut(), QKeySequence(Qt::Key_F4));
  ASSERT_TRUE(item->isEnabled());
  item->trigger();
  gui::SpectrumWindow* w = s.window->Spectrum();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  // No selection: the whole view, both channels averaged.
  ASSERT_GE(w->Peaks().size(), 2u);
  EXPECT_NEAR(w->Peaks()[0].frequency, 440, 0.5);
  EXPECT_NEAR(w->Peaks()[1].frequency, 1320, 0.5);
  // Averaging the channels halves each tone, as the other channel has nothing at that frequency:
  // 0.5 * 0.5 = 0.25 of full scale, about -12 dB.
  EXPECT_NEAR(w->Peaks()[0].level, 20 * std::log10(0.25), 0.5);

  // A selection in channel 2 alone, then the options.
  s.state.view.selectionMode = 2;
  // The anchor lies after the end, as in a selection dragged backwards. Both end frames count,
  // which gives the 3000 - 100 + 1 = 2901 frames expected as the window length.
  s.state.view.selectionAnchor = 3000;
  s.state.view.selectionEnd = 100;
  item->trigger();
  ASSERT_FALSE(w->Peaks().empty());
  EXPECT_NEAR(w->Peaks()[0].frequency, 1320, 0.5);
  EXPECT_NEAR(w->Peaks()[0].level, 20 * std::log10(0.5), 0.5);
  EXPECT_EQ(w->CurrentSpectrum().windowLength, 2901);
  w->ComboBoxTamano->setCurrentIndex(w->ComboBoxTamano->findData(1024));
  EXPECT_EQ(w->CurrentSpectrum().size, 1024);
  w->ComboBoxVentana->setCurrentIndex(3);
  EXPECT_EQ(w->CurrentSpectrum().window, WindowFunction::BlackmanHarris);
  // At 1024 points the bins are 44100 / 1024 = 43.07 Hz apart and the nearest, number 31, lies at
  // 1335 Hz. Staying within 2 Hz therefore needs a peak estimated between bins; a plain bin
  // frequency would miss by 15 Hz.
  EXPECT_NEAR(w->Peaks()[0].frequency, 1320, 2.0);

  // The pointer over the plot reads frequency, level and note.
  w->resize(780, 480);
  const SpectrumPlot plot = w->Area()->Plot();
  const QPointF at(plot.X(1320), plot.top + 10);
  QMouseEvent move(QEvent::MouseMove, at, w->Area()->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w->Area(), &move);
  EXPECT_TRUE(w->LabelEstado->text().startsWith("Frecuencia: 13")) << w->LabelEstado->text().toStdString();
  EXPECT_TRUE(w->LabelEstado->text().contains("Mi5")) << w->LabelEstado->text().toStdString();

  w->MenuCopiarValores->trigger();
  const QStringList lines = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
  // A 1024-point spectrum has 1024 / 2 + 1 = 513 values from 0 Hz to half the sample rate; the
  // extra line is the heading.
  ASSERT_EQ(lines.size(), 1 + 513);
  EXPECT_EQ(lines[0], "Frecuencia (Hz)\tNivel (dB)");
  EXPECT_TRUE(lines[2].startsWith("43,066\t")) << lines[2].toStdString();
  w->MenuCopiar->trigger();
  EXPECT_EQ(QApplication::clipboard()->image().size(), w->Area()->size());

  const std::string png = s.dir.file("espectro.png"), svg = s.dir.file("espectro.svg");
  EXPECT_EQ(w->ExportPicture(QString::fromStdString(png)), 0);
  EXPECT_EQ(QImage(QString::fromStdString(png)).size(), w->Area()->size());
  EXPECT_EQ(w->ExportPicture(QString::fromStdString(svg)), 0);
  const auto bytes = ReadBytes(svg);
  const std::string text(bytes.begin(), bytes.end());
  EXPECT_NE(text.find("<svg"), std::string::npos);
  EXPECT_NE(text.find("Hz Mi5"), std::string::npos);
  // ExportPicture() returns 0 on success and otherwise the number of a message; a folder that does
  // not exist gives 2171.
  EXPECT_EQ(w->ExportPicture(QString::fromStdString(s.dir.file("no/such/folder.png"))), 2171);
}

TEST(SpectrumWindow, TooShortAStretch) {
  GuiSession s;
  s.Produce(TwoChannelTones(20000));
  s.state.view.selectionMode = 1;
  // Anchor and end on the same frame make a selection of a single frame, since both ends are
  // included.
  s.state.view.selectionAnchor = s.state.view.selectionEnd = 10;
  s.window->MenuItem("cm_Espectro")->trigger();
  ASSERT_FALSE(s.services.boxes.empty());
  EXPECT_NE(s.services.boxes.back().text.find(MessageText(s.state, 2172)), std::string::npos);
  EXPECT_TRUE(s.window->Spectrum() == nullptr || !s.window->Spectrum()->isVisible());
}

TEST(SpectrogramPane, HiddenByDefaultThenUnderTheWaveform) {
  GuiSession s;
  s.Produce(MakeWave(1, 16, 22050, 60000, [](std::int32_t n, int) {
    return std::int32_t(std::lround(20000 * std::sin(2 * std::numbers::pi * 1000 * n / 22050.0)));
  }));
  s.window->resize(1024, s.window->height());
  QApplication::processEvents();
  const QImage before = s.window->Client()->grab().toImage();
  EXPECT_FALSE(s.window->MenuItem("cm_Espectrograma")->isChecked());

  s.window->MenuItem("cm_Espectrograma")->trigger();
  gui::SpectrogramPane* pane = s.window->Spectrogram();
  ASSERT_NE(pane, nullptr);
  ASSERT_FALSE(pane->isHidden());
  const ClientRect r = SpectrogramPaneRect(s.state.view, 1, s.window->Client()->width(), s.window->Client()->height());
  EXPECT_EQ(pane->geometry(), QRect(r.left, r.top, r.right - r.left, r.bottom - r.top));
  EXPECT_GT(pane->y(), ComputeLayout(s.state.view, 1).bottom1);
  // Painting never waits: the first picture asks for the tiles, the next one has them.
  pane->grab();
  // Without this wait the second picture could be taken before the tiles are ready, and the
  // brightness checks would depend on timing.
  pane->Tiles().WaitIdle();
  const QImage picture = pane->grab().toImage();
  // The tone's row is bright, a row far from it dark, at a column in the middle.
  const int toneRow = int(std::lround(PaneRowOfFrequency(1000, 11025, picture.height())));
  // With one frame per column at 22050 Hz, column 500 stands at 500 / 22050 = 0.0227 s, which is
  // why the read-out below begins with 0,02.
  const int x = 500;
  EXPECT_GT(qGray(picture.pixel(x, toneRow)), 200) << toneRow;
  EXPECT_LT(qGray(picture.pixel(x, picture.height() / 4)), 120);
  EXPECT_GT(pane->Tiles().KeptTiles(), 0u);

  // The pitch line over it and the pointer's read-out.
  s.window->MenuItem("cm_AlturaTonal")->trigger();
  EXPECT_TRUE(pane->ShowsPitch());
  pane->grab();
  pane->Tiles().WaitIdle();
  const QPointF at(x, toneRow);
  QMouseEvent move(QEvent::MouseMove, at, pane->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(pane, &move);
  const QString line = s.window->findChild<QLabel*>("LabelStringPerStatusBar")->text();
  EXPECT_TRUE(line.startsWith("Tiempo: 0,02")) << line.toStdString();
  // The tone's pitch within 0.5 %: at 0,023 s the estimator's window still starts before the sound.
  const auto pitch = QRegularExpression("Altura tonal: ([0-9]+(,[0-9]+)?) Hz").match(line);
  ASSERT_TRUE(pitch.hasMatch()) << line.toStdString();
  EXPECT_NEAR(pitch.captured(1).replace(',', '.').toDouble(), 1000, 5) << line.toStdString();
  EXPECT_TRUE(line.endsWith("Si5")) << line.toStdString();
  // Leaving the pane clears its read-out.
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(pane, &leave);
  EXPECT_EQ(s.window->findChild<QLabel*>("LabelStringPerStatusBar")->text(), "");

  // Hidden again, the window is as it was.
  s.window->MenuItem("cm_AlturaTonal")->trigger();
  s.window->MenuItem("cm_Espectrograma")->trigger();
  EXPECT_TRUE(pane->isHidden());
  EXPECT_EQ(s.window->Client()->grab().toImage(), before);
}

TEST(SpectrogramPane, ParametersDialog) {
  GuiSession s;
  s.Produce(MakeWave(1, 16, 22050, 30000, Sine(50, 9000)));
  struct Case {
    const char *size, *hop, *top;
    int message;
  };
  // The accepted case comes first: it leaves a pane with a hop of 256, against which the refused
  // cases are checked. 11026 is one above half of the 22050 Hz sample rate, and the last case is
  // no number at all; both give 2175.
  for (const Case& c : {Case{"2048", "256", "5000", 0}, Case{"1000", "256", "0", 2173}, Case{"2048", "0", "0", 2174},
                        Case{"2048", "64", "11026", 2175}, Case{"2048", "64", "abc", 2175}}) {
    SCOPED_TRACE(c.message);
    s.services.boxes.clear();
    OnModal<gui::SpectrogramParametersDialog>([&](gui::SpectrogramParametersDialog* d) {
      d->ComboBoxTamano->setEditable(true);
      d->ComboBoxTamano->setCurrentText(c.size);
      d->EditSalto->setText(c.hop);
      d->EditFrecuenciaMaxima->setText(c.top);
      d->BitBtnOK->click();
      // A refused entry leaves the dialog open, so it is cancelled here; otherwise its modal loop
      // would go on and trigger() below would not return.
      if (d->isVisible()) d->reject();
    });
    s.window->MenuItem("cm_ParametrosEspectrograma")->trigger();
    if (c.message == 0) {
      EXPECT_TRUE(s.services.boxes.empty());
      ASSERT_NE(s.window->Spectrogram(), nullptr);
      EXPECT_EQ(s.window->Spectrogram()->Parameters().size, 2048);
      EXPECT_EQ(s.window->Spectrogram()->Parameters().hop, 256);
      // The pane's own menu item was not triggered in this test: accepting the parameters is what
      // shows the spectrogram.
      EXPECT_TRUE(s.window->MenuItem("cm_Espectrograma")->isChecked());
    } else {
      ASSERT_EQ(s.services.boxes.size(), 1u);
      EXPECT_EQ(s.services.boxes[0].text, MessageText(s.state, c.message));
      EXPECT_EQ(s.window->Spectrogram()->Parameters().hop, 256);  // unchanged
    }
  }
}

// Every 16-bit bar overshoots the first axes; "Ajustar" brings them all inside the frame.
TEST(CoefficientGraphWindow, AjustarFitsTheBars) {
  GuiSession s;
  // Declared after the session, so it is destroyed first, while the state and the window it was
  // built on still exist.
  gui::TFormGraficaCoefcientesDeFourier graph(s.state, s.window.get());
  PartialTable t;
  t.count = 3;
  // Table entries start at index 1. The first two share 441 Hz and make one bar of height
  // sqrt(12000^2 + 16000^2) = 20000.
  t.frequency[1] = 441;
  t.amplitude[1] = 12000;
  t.frequency[2] = 441;
  t.amplitude[2] = 16000;  // a sine/cosine pair: 20000
  t.frequency[3] = 7056;
  t.amplitude[3] = -3000;
  QImage picture;
  OnModal<gui::TFormGraficaCoefcientesDeFourier>([&](gui::TFormGraficaCoefcientesDeFourier* g) {
    g->MenuAjustar->trigger();
    picture = g->Area()->grab().toImage();
    g->MenuVolver->trigger();
  });
  graph.ShowModal(t);
  EXPECT_EQ(s.state.graphMaxY, 20000);
  EXPECT_EQ(s.state.graphMaxX, 10000);
  // Both bars stand inside the frame (x 50..470, y 50..250), the pair's reaching its top.
  for (const GraphBar& bar : CoefficientGraphBars(t, s.state.graphMaxX, s.state.graphMaxY)) {
    EXPECT_GE(bar.top, kGraphTop);
    EXPECT_LE(bar.x, kGraphRight);
  }
  // With the fitted axes 441 Hz falls at x = 50 + 420 * 441 / 10000 = 68.5, and y 60 is reached
  // only by a bar of at least 19000 out of 20000. The joined pair passes; the 16000 entry alone
  // would stop at y 90.
  EXPECT_EQ(picture.pixel(68, 60), qRgb(255, 0, 0));
  // The options keep their texts; an empty table changes nothing.
  EXPECT_EQ(graph.OptionsDialog()->EditValorMaximY->text(), "50");
  double x = 1, y = 2;
  EXPECT_FALSE(FitGraphAxes(PartialTable{}, x, y));
  EXPECT_EQ(x, 1);
}

}  // namespace
}  // namespace tarvelo::test
