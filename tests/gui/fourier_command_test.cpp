// The Fourier command: its notices, its count dialog, the exchange file and the second
// process; then the second instance that reads the file and resynthesises the sound.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "analysis/qt/fourier_command.h"
#include "analysis/qt/fourier_count_dialog.h"
#include "engine/selection_test_sound.h"
#include "gui_session.h"
#include "modal_helpers.h"
#include "synth/qt/partials_table_dialog.h"

namespace tarvelo::test {
namespace {

using gui::TFormNumeroCoeficientesDeFourier;
using gui::TFormTaulaDobleEntrada;

std::vector<std::string> Lines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    EXPECT_TRUE(!line.empty() && line.back() == '\r') << "CR LF line ends";
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

double Number(std::string text) {
  std::replace(text.begin(), text.end(), ',', '.');
  return std::stod(text);
}

std::string Exchange(const GuiSession& s) { return s.state.workFile.programDirectory + "~FOUCOE.TMP"; }
std::string Started() { return "start " + QCoreApplication::applicationFilePath().toStdString() + " ~FOUCOE.TMP"; }

void Select(GuiSession& s, int mode, int anchor, int end) {
  s.state.view.selectionMode = mode;
  s.state.view.selectionAnchor = anchor;
  s.state.view.selectionEnd = end;
}

// Types count into the dialog and presses "Aceptar".
void AnswerCount(const QString& count) {
  OnModal<TFormNumeroCoeficientesDeFourier>([count](TFormNumeroCoeficientesDeFourier* d) {
    d->EditNumeroDeCoeficientesDeFourier->setText(count);
    d->BitBtnOK->click();
  });
}

TEST(FourierCommand, NoticesBeforeTheDialog) {
  struct Row {
    const char* name;
    int channels, mode, anchor, end;
    int message;  // 0: nothing at all
  } rows[] = {
      {"no sound", 0, 10, 0, 100, 0},
      {"no selection", 1, 0, 0, 100, 2521},
      {"both channels", 2, 20, 0, 100, 2521},
      {"the summary strip's selection only", 1, 3, 0, 100, 2521},
      {"one interval", 1, 10, 40, 41, 2522},
      {"one interval made right to left", 2, 2, 41, 40, 2522},
  };
  for (const Row& row : rows) {
    GuiSession s;
    if (row.channels != 0) s.Produce(MakeWave(row.channels, 8, 11025, 5000, Sine(50, 100)));
    Select(s, row.mode, row.anchor, row.end);
    s.window->cm_CalculoCoeficientesFourierClick();
    if (row.message == 0) {
      EXPECT_TRUE(s.services.boxes.empty()) << row.name;
    } else {
      ASSERT_EQ(s.services.boxes.size(), 1u) << row.name;
      EXPECT_EQ(s.services.boxes[0].kind, BoxKind::Notice) << row.name;
      EXPECT_EQ(s.services.boxes[0].text, MessageText(s.state, 36) + " - " + MessageText(s.state, row.message));
    }
    EXPECT_TRUE(s.services.events.empty()) << row.name;
    EXPECT_FALSE(std::filesystem::exists(Exchange(s))) << row.name;
  }
}

TEST(FourierCommand, CountDialogRefusesThenKeepsItsText) {
  GuiSession s;
  s.Produce(MakeWave(1, 8, 11025, 5000, Sine(50, 100)));
  Select(s, 10, 100, 0);
  std::vector<std::string> refusedTexts;
  bool stayedOpen = true;
  OnModal<TFormNumeroCoeficientesDeFourier>([&](TFormNumeroCoeficientesDeFourier* d) {
    EXPECT_EQ(d->windowTitle().toStdString(), "Número de coeficientes de Fourier");
    EXPECT_EQ(d->EditNumeroDeCoeficientesDeFourier->text(), "") << "empty at program start";
    EXPECT_EQ(d->focusWidget(), d->EditNumeroDeCoeficientesDeFourier);
    EXPECT_TRUE(d->BitBtnOK->isDefault());
    EXPECT_EQ(d->BitBtnOK->text(), "Aceptar");
    EXPECT_EQ(d->BitBtnCancel->text(), "Cancelar");
    for (const char* text : {"abc", "0", "201", "-5", "20 "}) {
      d->EditNumeroDeCoeficientesDeFourier->setText(text);
      d->BitBtnCancel->setFocus();
      d->BitBtnOK->click();
      stayedOpen = stayedOpen && d->isVisible() && d->focusWidget() == d->EditNumeroDeCoeficientesDeFourier;
      refusedTexts.push_back(text);
    }
    d->EditNumeroDeCoeficientesDeFourier->setText("200");
    d->BitBtnOK->click();
  });
  s.window->cm_CalculoCoeficientesFourierClick();
  EXPECT_TRUE(stayedOpen);
  ASSERT_EQ(s.services.boxes.size(), refusedTexts.size());
  for (const auto& box : s.services.boxes) {
    EXPECT_EQ(box.kind, BoxKind::Information);
    EXPECT_EQ(box.title, "Tarvelo");
    EXPECT_EQ(box.text, "El valor no está en el rango de 1 a 200");
  }
  EXPECT_EQ(s.state.fourierCoefficientCount, 200);
  EXPECT_EQ(Lines(Exchange(s)).size(), 3u + 4 * 200);
  EXPECT_EQ(s.services.events, std::vector<std::string>{Started()});

  // The text stays for the next time; Cancel writes nothing and starts nothing.
  std::filesystem::remove(Exchange(s));
  QString kept;
  OnModal<TFormNumeroCoeficientesDeFourier>([&](TFormNumeroCoeficientesDeFourier* d) {
    kept = d->EditNumeroDeCoeficientesDeFourier->text();
    d->BitBtnCancel->click();
  });
  s.window->cm_CalculoCoeficientesFourierClick();
  EXPECT_EQ(kept, "200");
  EXPECT_FALSE(std::filesystem::exists(Exchange(s)));
  EXPECT_EQ(s.services.events.size(), 1u);
}

TEST(FourierCommand, ExchangeFileAndTheSecondProcess) {
  GuiSession s;
  // 44100 Hz, 16-bit stereo; 441 columns of channel 2 make harmonic 1 100 Hz.
  s.Produce(MakeWave(2, 16, 44100, 5000, [](std::int32_t n, int c) {
    return c == 0 ? 0 : std::int32_t(std::lround(1000 * std::sin(2 * std::numbers::pi * 2 * n / 441.0)));
  }));
  Select(s, 2, 500, 59);
  const ViewState before = s.state.view;
  AnswerCount("3");
  s.window->cm_CalculoCoeficientesFourierClick();
  const auto lines = Lines(Exchange(s));
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(lines[0], "44100");
  EXPECT_EQ(lines[1], "16");
  EXPECT_EQ(lines[2], "3");
  const char* frequencies[] = {"100", "200", "300"};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(lines[3 + 4 * k], frequencies[k]);
    EXPECT_EQ(lines[5 + 4 * k], frequencies[k]);
  }
  // The second harmonic carries the sine of amplitude 1000.
  // The second harmonic carries the tone of amplitude 1000, in sine and cosine parts.
  EXPECT_NEAR(std::hypot(Number(lines[8]), Number(lines[10])), 1000, 10);
  EXPECT_LT(std::hypot(Number(lines[4]), Number(lines[6])), 10);
  EXPECT_EQ(s.services.events, std::vector<std::string>{Started()});
  EXPECT_TRUE(s.services.boxes.empty());
  EXPECT_EQ(s.state.view.selectionMode, before.selectionMode) << "the first instance is not changed";
  EXPECT_EQ(s.state.view.selectionAnchor, before.selectionAnchor);
  EXPECT_EQ(s.state.view.viewStart, before.viewStart);
  EXPECT_TRUE(s.state.document.modified);
}

TEST(FourierCommand, UnwritableExchangeFileStartsNothing) {
  GuiSession s;
  s.Produce(MakeWave(1, 8, 11025, 5000, Sine(50, 100)));
  Select(s, 10, 0, 100);
  s.state.workFile.programDirectory = s.dir.file("missing") + "/";
  s.state.workFile.folderFd = -1;  // the folder's name alone, as if it had gone
  AnswerCount("8");
  s.window->cm_CalculoCoeficientesFourierClick();
  ASSERT_EQ(s.services.boxes.size(), 1u);
  EXPECT_EQ(s.services.boxes[0].kind, BoxKind::Information);
  EXPECT_EQ(s.services.boxes[0].text,
            "No puedo crear el archivo de intercambio para escribir los coeficientes de Fourier.");
  EXPECT_TRUE(s.services.events.empty());
}

// Rising zero crossings of the view's first channel, interpolated: their mean distance.
double MeanPeriod(const ViewState& view, int frames) {
  std::vector<double> crossings;
  for (int i = 1; i < frames; ++i)
    if (view.values1[std::size_t(i - 1)] < 0 && view.values1[std::size_t(i)] >= 0) {
      const double a = view.values1[std::size_t(i - 1)], b = view.values1[std::size_t(i)];
      crossings.push_back(i - 1 + a / (a - b));
    }
  if (crossings.size() < 2) return 0;
  return (crossings.back() - crossings.front()) / double(crossings.size() - 1);
}

// A clean tone of whole-frame periods analysed over two periods and rebuilt by the second
// instance from its 8 harmonics.
TEST(FourierResynthesis, SecondInstanceRebuildsTheAnalysedTone) {
  GuiSession first;
  first.Produce(MakeWave(1, 16, 22050, 8000, [](std::int32_t n, int) {  // 220,5 Hz
    return std::int32_t(std::lround(8000 * std::sin(2 * std::numbers::pi * n / 100)));
  }));
  Select(first, 10, 0, 200);
  AnswerCount("8");
  first.window->cm_CalculoCoeficientesFourierClick();
  const auto lines = Lines(Exchange(first));
  ASSERT_EQ(lines.size(), 35u);
  EXPECT_EQ(lines[3], "110,25");
  EXPECT_EQ(lines[7], "220,5");

  GuiSession second({"~FOUCOE.TMP"});
  std::filesystem::copy_file(Exchange(first), Exchange(second));
  std::vector<std::string> shown;
  int formatShown = -1;
  OnModal<TFormTaulaDobleEntrada>([&](TFormTaulaDobleEntrada* d) {
    for (int r = 1; r <= 17; ++r) shown.push_back(d->CellText(r, 1) + "|" + d->CellText(r, 2));
    formatShown = d->ListBoxFormato->currentRow();
    d->BitBtnDAcord->click();
  });
  second.window->StartUp();
  ASSERT_EQ(shown.size(), 17u);
  int zeroRows = 0;
  for (int j = 0; j < 16; ++j) {
    // A tiny negative coefficient is written "-0" and shown again as "0".
    const std::string amplitude = lines[std::size_t(4 + 2 * j)] == "-0" ? "0" : lines[std::size_t(4 + 2 * j)];
    EXPECT_EQ(shown[std::size_t(j)], lines[std::size_t(3 + 2 * j)] + "|" + amplitude) << j;
    zeroRows += amplitude == "0";
  }
  EXPECT_GE(zeroRows, 4) << "the clean tone's many zero coefficients";
  EXPECT_EQ(shown[16], "0|0") << "the table ends after the 2K rows";
  EXPECT_EQ(formatShown, 6) << "22050 Hz, mono, 16 bits";
  EXPECT_TRUE(second.services.boxes.empty()) << "no 227 for the zero coefficients";
  EXPECT_TRUE(second.window->RunMessageLoop());
  EXPECT_FALSE(std::filesystem::exists(Exchange(second)));
  EXPECT_EQ(second.state.fourierCoefficientCount, 8);
  EXPECT_EQ(second.state.partials.count, 16);

  const SoundDocument& doc = second.state.document;
  ASSERT_TRUE(doc.isOpen);
  EXPECT_TRUE(doc.modified);
  EXPECT_EQ(doc.documentName, second.state.workFile.path);
  EXPECT_EQ(doc.channels, 1);
  EXPECT_EQ(doc.bitsPerSample, 16);
  EXPECT_EQ(doc.sampleRate, 22050);
  EXPECT_EQ(doc.sampleCount, 11025) << "500 ms";
  EXPECT_NEAR(MeanPeriod(second.state.view, 4096), 100, 0.05) << "the source's frequency";
}

// Coefficients that are exactly 0 show as "0" beside their frequency; the table is taken as
// it comes (no 227) and gives silence.
TEST(FourierResynthesis, ZeroCoefficientsAreSilentPartials) {
  GuiSession first;
  first.Produce(MakeWave(1, 8, 11025, 3000, [](std::int32_t n, int) { return n < 1000 ? 0 : (n % 20) - 10; }));
  Select(first, 10, 300, 100);
  AnswerCount("8");
  first.window->cm_CalculoCoeficientesFourierClick();
  const auto lines = Lines(Exchange(first));
  ASSERT_EQ(lines.size(), 35u);
  for (int j = 0; j < 16; ++j) EXPECT_EQ(lines[std::size_t(4 + 2 * j)], "0") << j;

  GuiSession second({"~FOUCOE.TMP"});
  std::filesystem::copy_file(Exchange(first), Exchange(second));
  OnModal<TFormTaulaDobleEntrada>([](TFormTaulaDobleEntrada* d) { d->BitBtnDAcord->click(); });
  second.window->StartUp();
  EXPECT_TRUE(second.services.boxes.empty());
  EXPECT_TRUE(second.window->RunMessageLoop());
  EXPECT_EQ(second.state.partials.count, 16);
  ASSERT_TRUE(second.state.document.isOpen);
  EXPECT_EQ(second.state.document.sampleCount, 5512);
  for (int i = 0; i < 4096; ++i) ASSERT_EQ(second.state.view.values1[std::size_t(i)], 0) << i;
}

TEST(FourierResynthesis, StereoSourceGivesAMonoSoundOfItsRateAndSize) {
  GuiSession first;
  first.Produce(MakeWave(2, 16, 11025, 3000, Sine(50, 3000)));
  Select(first, 1, 0, 100);
  AnswerCount("4");
  first.window->cm_CalculoCoeficientesFourierClick();
  GuiSession second({"~FOUCOE.TMP"});
  std::filesystem::copy_file(Exchange(first), Exchange(second));
  OnModal<TFormTaulaDobleEntrada>([](TFormTaulaDobleEntrada* d) { d->BitBtnDAcord->click(); });
  second.window->StartUp();
  EXPECT_TRUE(second.window->RunMessageLoop());
  EXPECT_EQ(second.state.document.formatCode, 2);
  EXPECT_EQ(second.state.document.channels, 1);
  EXPECT_EQ(second.state.document.bitsPerSample, 16);
  EXPECT_EQ(second.state.document.sampleRate, 11025);
  EXPECT_NEAR(MeanPeriod(second.state.view, 4096), 50, 0.05);
}

TEST(FourierResynthesis, CancelEndsTheInstanceAndDeletesTheFile) {
  GuiSession s({"~FOUCOE.TMP"});
  WriteBytes(Exchange(s), {'2', '2', '0', '5', '0', '\r', '\n', '8', '\r', '\n', '0', '\r', '\n'});
  OnModal<TFormTaulaDobleEntrada>([](TFormTaulaDobleEntrada* d) { d->BitBtnCancel->click(); });
  s.window->StartUp();
  EXPECT_FALSE(s.window->RunMessageLoop());
  EXPECT_FALSE(std::filesystem::exists(Exchange(s)));
  EXPECT_FALSE(s.state.document.isOpen);
  EXPECT_TRUE(s.services.boxes.empty());
  EXPECT_EQ(s.state.document.formatCode, 4) << "22050 Hz, mono, 8 bits";
}

}  // namespace
}  // namespace tarvelo::test
