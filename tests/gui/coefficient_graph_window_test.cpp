// The coefficient graph's pixels, its window and menu, and the axis options dialog.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>

#include "analysis/qt/coefficient_graph_window.h"
#include "gui_session.h"
#include "modal_helpers.h"

namespace tarvelo::test {
namespace {

using gui::TFormGraficaCoefcientesDeFourier;
using gui::TFormOpcionesPresentacionGrafica;

// qRgb sets alpha to 255, and pixel() on an RGB32 image returns opaque values too, so these
// constants can be compared with pixels by plain equality.
const QRgb kRed = qRgb(255, 0, 0), kBlack = qRgb(0, 0, 0), kGrey = qRgb(128, 128, 128), kWhite = qRgb(255, 255, 255);

// Draws a table straight into an image, with no window involved. The default axes, 5000 and 50,
// give the scale that the expected coordinates below are worked out for. The canvas has the same
// 521 x 315 size as the window's Area().
QImage Paint(std::vector<std::pair<double, double>> entries, double maxX = 5000, double maxY = 50) {
  PartialTable t;
  t.count = std::int32_t(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // The table counts from 1: entry i of the list goes to slot i + 1, and count is then also the
    // index of the last used slot.
    t.frequency[i + 1] = entries[i].first;
    t.amplitude[i + 1] = entries[i].second;
  }
  QImage image(521, 315, QImage::Format_RGB32);
  // A new QImage has undefined contents. The white fill is what lets the tests read any other
  // colour as something the graph drew.
  image.fill(Qt::white);
  QPainter painter(&image);
  gui::PaintCoefficientGraph(painter, t, maxX, maxY);
  return image;
}

// Counts exact matches, so a pixel blended by antialiasing would not be counted.
int CountColour(const QImage& image, QRgb colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour;
  return n;
}

// Rows of column x in colour, top to bottom.
std::vector<int> RowsOf(const QImage& image, int x, QRgb colour) {
  std::vector<int> rows;
  for (int y = 0; y < image.height(); ++y)
    if (image.pixel(x, y) == colour) rows.push_back(y);
  return rows;
}

// Both ends are included, so Range(151, 250) has 100 rows, in the order in which RowsOf returns
// them.
std::vector<int> Range(int from, int to) {
  std::vector<int> r;
  for (int y = from; y <= to; ++y) r.push_back(y);
  return r;
}

// The plot runs from x = 50 with 400 pixels for 5000 Hz, and upwards from y = 250 with 200 pixels
// for an amplitude of 50. So 440 Hz lands at 50 + 35.2, column 85, and 25 rises 100 rows to 150.
// The pair of 3 and 4 at one frequency gives one bar of 5, their root of squares, 20 rows high. An
// amplitude of 60 rises 240 rows, past the frame's top at 50.
TEST(CoefficientGraphPaint, BarsOfTheEdgeCases) {
  struct Row {
    const char* name;
    std::vector<std::pair<double, double>> entries;
    int x, top;  // red from y = 250 up to top + 1
  } rows[] = {
      {"440 Hz of 25", {{440, 25}}, 85, 150},
      {"a pair of 3 and 4 at 100 Hz", {{100, 3}, {100, 4}}, 58, 230},
      {"taller than the plot", {{2000, 60}}, 210, 10},
  };
  for (const Row& row : rows) {
    const QImage image = Paint(row.entries);
    EXPECT_EQ(RowsOf(image, row.x, kRed), Range(row.top + 1, 250)) << row.name;
    // The total equals the height of one column, so a wider bar, or a second one for the pair,
    // would raise it.
    EXPECT_EQ(CountColour(image, kRed), 250 - row.top) << row.name << ": one bar only";
  }
  // Beyond the plot's right side, still drawn.
  EXPECT_EQ(RowsOf(Paint({{5500, 10}}), 490, kRed), Range(211, 250));
}

TEST(CoefficientGraphPaint, EmptyTableShowsGridLabelsAndFrame) {
  const QImage image = Paint({});
  EXPECT_EQ(CountColour(image, kRed), 0);
  // The frame, every pixel of its four sides.
  for (int x = 50; x <= 470; ++x) {
    // ASSERT ends the test at the first wrong pixel; EXPECT could print hundreds of failures for
    // one missing side.
    ASSERT_EQ(image.pixel(x, 50), kBlack) << x;
    ASSERT_EQ(image.pixel(x, 250), kBlack) << x;
  }
  for (int y = 50; y <= 250; ++y) {
    ASSERT_EQ(image.pixel(50, y), kBlack) << y;
    ASSERT_EQ(image.pixel(470, y), kBlack) << y;
  }
  // Dotted grid lines inside it: horizontal at 230..70, vertical at 90..450.
  for (int y = 70; y <= 230; y += 20) {
    // A row has 419 pixels inside the frame. Asking for more than 150 of both kinds rejects a
    // solid line and a missing one without fixing the dot pattern.
    int dots = 0, gaps = 0;
    for (int x = 51; x < 470; ++x) (image.pixel(x, y) == kGrey ? dots : gaps) += 1;
    EXPECT_GT(dots, 150) << y;
    EXPECT_GT(gaps, 150) << y << ": dotted";
  }
  for (int x = 90; x <= 450; x += 40) {
    int dots = 0;
    for (int y = 51; y < 250; ++y) dots += image.pixel(x, y) == kGrey;
    EXPECT_GT(dots, 80) << x;
  }
  // Row 150 carries a grid line, so a line running past the right side would show at this pixel.
  EXPECT_EQ(image.pixel(471, 150), kWhite) << "no grid outside the frame";
  // Labels: text left of the plot ending before x = 46, below it from y = 255, titles above.
  auto inked = [&](int x0, int y0, int x1, int y1) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x)
        if (image.pixel(x, y) != kWhite) return true;
    return false;
  };
  EXPECT_TRUE(inked(0, 40, 45, 60)) << "label 50 of the top line";
  EXPECT_TRUE(inked(0, 240, 45, 260)) << "label 0 of the bottom line";
  EXPECT_FALSE(inked(46, 30, 49, 249)) << "labels end at x = 45";
  EXPECT_TRUE(inked(430, 255, 470, 270)) << "label 5000 centred on x = 450";
  EXPECT_FALSE(inked(51, 251, 520, 254)) << "frequency labels start at y = 255";
  EXPECT_TRUE(inked(10, 8, 60, 20)) << "Amplitud";
  EXPECT_TRUE(inked(210, 280, 300, 295)) << "Frecuencia (Hz.)";
}

TEST(CoefficientGraphWindow, WindowMenuAndCopy) {
  GuiSession s;
  TFormGraficaCoefcientesDeFourier graph(s.state, s.window.get());
  PartialTable t;
  t.count = 1;
  t.frequency[1] = 440;
  t.amplitude[1] = 25;
  QImage copied;
  std::vector<std::string> items;
  bool printHidden = false;
  // The step is handed over before ShowModal, because control comes back here only once the graph
  // has been dismissed. What it collects is kept in locals and checked afterwards.
  OnModal<TFormGraficaCoefcientesDeFourier>([&](TFormGraficaCoefcientesDeFourier* g) {
    EXPECT_EQ(g->Area()->size(), QSize(521, 315));
    EXPECT_EQ(g->windowTitle().toStdString(), "Gráfica coeficentes de Fourier");
    for (QAction* a : g->findChild<QMenuBar*>()->actions())
      if (a->isVisible()) items.push_back(a->text().toStdString());
    printHidden = !g->MenuImprimir->isVisible();
    g->MenuCopiar->trigger();
    copied = QGuiApplication::clipboard()->image();
    g->MenuVolver->trigger();
  });
  graph.ShowModal(t);
  EXPECT_EQ(items, (std::vector<std::string>{"Copiar en el portapapeles", "Opciones...", "Ajustar", "Volver"}));
  EXPECT_TRUE(printHidden);
  ASSERT_EQ(copied.size(), QSize(521, 315));
  // The bar of 440 Hz fills rows 151 to 250 of column 85, so row 200 lies inside it. The white
  // pixel below is above the frame and right of the amplitude title.
  EXPECT_EQ(copied.pixel(85, 200), kRed);
  EXPECT_EQ(copied.pixel(300, 20), kWhite);
}

TEST(CoefficientGraphWindow, OptionsChangeTheAxes) {
  GuiSession s;
  TFormGraficaCoefcientesDeFourier graph(s.state, s.window.get());
  TFormOpcionesPresentacionGrafica* options = graph.OptionsDialog();
  EXPECT_EQ(options->windowTitle().toStdString(), "Opciones de presentación de la gráfica");
  EXPECT_EQ(options->EditValorMaximY->text(), "50");
  EXPECT_EQ(options->EditValorMaximX->text(), "5000");
  EXPECT_TRUE(options->BitBtnOK->isDefault());

  // Refused texts keep the dialog open with the focus on the box at fault; Cancel keeps the axes.
  OnModal<TFormOpcionesPresentacionGrafica>([&](TFormOpcionesPresentacionGrafica* o) {
    // Both boxes are wrong at first, yet one click gives one message: Y is checked before X, and
    // the check stops at the first fault. 40001 is out of range, while "x" is not a number at all.
    o->EditValorMaximY->setText("40001");
    o->EditValorMaximX->setText("x");
    o->BitBtnOK->click();
    EXPECT_TRUE(o->isVisible());
    EXPECT_EQ(o->focusWidget(), o->EditValorMaximY);
    o->EditValorMaximY->setText("100");
    o->BitBtnOK->click();
    EXPECT_TRUE(o->isVisible());
    EXPECT_EQ(o->focusWidget(), o->EditValorMaximX);
    // Y holds a valid 100 by now, but Cancel must not apply it, which is why graphMaxY is still
    // expected to be 50.
    o->BitBtnCancel->click();
  });
  graph.MenuOpcionesClick();
  ASSERT_EQ(s.services.boxes.size(), 2u);
  EXPECT_EQ(s.services.boxes[0].text, "El valor máximo del eje Y debe ser mayor que 1 y menor que 40000");
  EXPECT_EQ(s.services.boxes[1].text, "El valor máximo del eje X debe ser mayor que 1 y menor que 20000");
  EXPECT_EQ(s.services.boxes[1].kind, BoxKind::Information);
  EXPECT_EQ(s.state.graphMaxY, 50);
  EXPECT_EQ(s.state.graphMaxX, 5000);

  OnModal<TFormOpcionesPresentacionGrafica>([&](TFormOpcionesPresentacionGrafica* o) {
    EXPECT_EQ(o->EditValorMaximY->text(), "100") << "the texts persist";
    // 19999 is the largest whole number under the limit of 20000. Y is not typed again: the 100
    // left from the cancelled round is what OK applies.
    o->EditValorMaximX->setText("19999");
    o->BitBtnOK->click();
  });
  graph.MenuOpcionesClick();
  EXPECT_EQ(s.state.graphMaxY, 100);
  EXPECT_EQ(s.state.graphMaxX, 19999);
}

}  // namespace
}  // namespace tarvelo::test
