/*
 * Draws a bar chart of partials, amplitude over frequency, at fixed pixel positions, and shows it
 * in a modal window with a menu and an axis options dialog. The axis maxima live in ProgramState
 * and the area reads them afresh at each paint, so a command that changes them only has to call
 * update(). The options dialog hands over its checked values in maxY and maxX, and the window
 * copies them to the state after an accepted run. The table is only borrowed, for as long as
 * ShowModal() runs.
 */
#include "analysis/qt/coefficient_graph_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVarLengthArray>

#include "analysis/coefficient_graph.h"
#include "files/qt/region_output.h"
#include "platform/qt/accessibility.h"
#include "platform/qt/dialog_frame.h"
#include "program/program_state.h"

namespace tarvelo::gui {

namespace {

constexpr int kClientWidth = 521;
constexpr int kClientHeight = 315;
// Offsets 0, 1 and 2 of each period are drawn and 3, 4 and 5 skipped, counted from the line's
// starting point.
constexpr int kDotOn = 3, kDotPeriod = 6;  // the dotted pen: 3 pixels on, 3 off

// Sized in pixels, not points: the graph's positions are fixed pixels, and text that grew with the
// screen's resolution would run into the grid.
QFont GraphFont(bool bold) {
  QFont font("MS Sans Serif");
  font.setPixelSize(11);
  font.setBold(bold);
  return font;
}

// Text whose top-left corner is at (x, y), as the canvas writes it.
void TextOut(QPainter& painter, int x, int y, const QString& text) {
  // drawText() wants the baseline, so the ascent is added to the top edge. The font must be set
  // before the call, since its metrics are read here.
  painter.drawText(QPoint(x, y + painter.fontMetrics().ascent()), text);
}

}  // namespace

// Later layers cover earlier ones: titles, grid, labels, frame, bars. A bar fills the rows from
// top + 1 to kGraphBottom inclusive, so it also covers the frame's bottom line: a top 5 pixels
// above the bottom gives a bar 5 pixels high. A bar whose top is at or below the bottom line would
// have no height and is left out.
void PaintCoefficientGraph(QPainter& painter, const PartialTable& table, double maxX, double maxY, Language language) {
  painter.setFont(GraphFont(true));
  painter.setPen(Qt::black);
  TextOut(painter, 10, 8, QCoreApplication::translate("CoefficientGraph", "Amplitud"));
  TextOut(painter, 210, 280, QCoreApplication::translate("CoefficientGraph", "Frecuencia (Hz.)"));

  // The grid: dotted lines, each from its first point to just before its last.
  const QColor grey(128, 128, 128);
  // The points are gathered and drawn in one call; the first 1024 fit on the stack, more move to
  // the heap.
  QVarLengthArray<QPoint, 1024> dots;
  for (int y = kGraphBottom; y >= kGraphTop; y -= 20)
    for (int x = kGraphLeft; x < kGraphRight; ++x)
      if ((x - kGraphLeft) % kDotPeriod < kDotOn) dots.append(QPoint(x, y));
  // The dash phase counts upwards from kGraphBottom, so each vertical line starts with a dash. The
  // limit 450 is a plain number, to be kept in step with kGraphLeft and the 40-pixel spacing.
  for (int x = kGraphLeft; x <= 450; x += 40)
    for (int y = kGraphBottom; y > kGraphTop; --y)
      if ((kGraphBottom - y) % kDotPeriod < kDotOn) dots.append(QPoint(x, y));
  // This pen also colours the axis numbers below; the frame and the bars bring their own colour to
  // fillRect().
  painter.setPen(grey);
  painter.drawPoints(dots.data(), int(dots.size()));
  painter.setFont(GraphFont(false));
  // Taken after the change to the normal font: bold widths would misalign the labels.
  const QFontMetrics metrics = painter.fontMetrics();
  for (int i = 0; i <= 10; ++i) {
    const QString yLabel = QString::fromStdString(GraphAmplitudeLabel(i, maxY, language));
    // Right-aligned to x = 45: a label 20 pixels wide starts at 25. Its top lies 10 pixels above
    // the grid line, so the text sits beside the line.
    TextOut(painter, 45 - metrics.horizontalAdvance(yLabel), kGraphBottom - 20 * i - 10, yLabel);
    const QString xLabel = QString::fromStdString(GraphFrequencyLabel(i, maxX, language));
    // Centred under its grid line: a label 30 pixels wide starts 15 to the left. Labels wider than
    // the 40-pixel spacing would touch.
    TextOut(painter, kGraphLeft + 40 * i - metrics.horizontalAdvance(xLabel) / 2, 255, xLabel);
  }

  // The frame, a closed path, so every pixel of its sides.
  painter.fillRect(kGraphLeft, kGraphTop, kGraphRight - kGraphLeft + 1, 1, Qt::black);
  // Both end coordinates belong to the frame, hence the + 1: from 10 to 20 there are 11 pixels.
  painter.fillRect(kGraphLeft, kGraphBottom, kGraphRight - kGraphLeft + 1, 1, Qt::black);
  painter.fillRect(kGraphLeft, kGraphTop, 1, kGraphBottom - kGraphTop + 1, Qt::black);
  painter.fillRect(kGraphRight, kGraphTop, 1, kGraphBottom - kGraphTop + 1, Qt::black);

  // Bars from the bottom line up to just below their top point.
  for (const GraphBar& bar : CoefficientGraphBars(table, maxX, maxY))
    if (bar.top < kGraphBottom) painter.fillRect(bar.x, bar.top + 1, 1, kGraphBottom - bar.top, Qt::red);
}

TFormOpcionesPresentacionGrafica::TFormOpcionesPresentacionGrafica(ProgramState& state, QWidget* parent)
    : QDialog(parent), state_(state) {
  setObjectName("TFormOpcionesPresentacionGrafica");
  static const char* const kTitle = QT_TR_NOOP("Opciones de presentación de la gráfica");
  setWindowTitle(tr(kTitle));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(true);
  // These starting texts match the defaults of maxY and maxX; change them together.
  EditValorMaximY = new QLineEdit(QStringLiteral("50"), this);
  EditValorMaximY->setObjectName("EditValorMaximY");
  EditValorMaximX = new QLineEdit(QStringLiteral("5000"), this);
  EditValorMaximX->setObjectName("EditValorMaximX");
  EditValorMaximY->setToolTip(tr("La amplitud en lo alto de la gráfica, de 2 a 40000"));
  EditValorMaximX->setToolTip(tr("La frecuencia, en Hz, de la décima línea vertical de la gráfica"));
  auto* labelY = new QLabel(tr("Valor máximo de la Y:"), this);
  labelY->setObjectName("LabelValorMaximY");
  auto* labelX = new QLabel(tr("Valor máximo de la X:"), this);
  labelX->setObjectName("LabelValorMaximX");
  labelY->setBuddy(EditValorMaximY);
  labelX->setBuddy(EditValorMaximX);
  BitBtnOK = MakeOkButton(*this, "BitBtnOK");
  BitBtnCancel = MakeCancelButton(*this, "BitBtnCancel");

  auto* fields = new QGridLayout;
  fields->addWidget(labelY, 0, 0);
  fields->addWidget(EditValorMaximY, 0, 1);
  fields->addWidget(labelX, 1, 0);
  fields->addWidget(EditValorMaximX, 1, 1);
  QHBoxLayout* buttons = ClosingButtonRow({BitBtnOK, BitBtnCancel});
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addLayout(buttons);
  // The dialog follows its size hint, so longer translated texts widen it while the user cannot
  // resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  KeepTitleRoom(*layout, windowTitle(), kTitle);
}

// The values are checked into locals first, so a refused text leaves maxY and maxX at the last
// accepted pair. A refusal keeps the dialog open with the focus on the box at fault.
void TFormOpcionesPresentacionGrafica::accept() {
  std::int32_t y = 0, x = 0;
  const int message =
      CheckGraphMaxima(state_, EditValorMaximY->text().toStdString(), EditValorMaximX->text().toStdString(), y, x);
  if (message == kMessageGraphMaxY) {
    EditValorMaximY->setFocus();
    return;
  }
  if (message == kMessageGraphMaxX) {
    EditValorMaximX->setFocus();
    return;
  }
  maxY = y;
  maxX = x;
  accepted = true;
  QDialog::accept();
}

CoefficientGraphArea::CoefficientGraphArea(ProgramState& state, QWidget* parent) : QWidget(parent), state_(state) {
  setObjectName("ClientArea");
  // paintEvent() draws no background of its own; this fill with the palette's Window colour
  // supplies the white.
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);
  setFixedSize(kClientWidth, kClientHeight);
  NameAsGraphic(*this, tr("Gráfica de los parciales"),
                tr("Una barra roja por parcial: su amplitud sobre su frecuencia"));
}

void CoefficientGraphArea::paintEvent(QPaintEvent*) {
  if (table_ == nullptr) return;
  QPainter painter(this);
  PaintCoefficientGraph(painter, *table_, state_.graphMaxX, state_.graphMaxY, state_.language);
}

TFormGraficaCoefcientesDeFourier::TFormGraficaCoefcientesDeFourier(ProgramState& state, QWidget* parent)
    : QDialog(parent), state_(state) {
  setObjectName("TFormGraficaCoefcientesDeFourier");
  setWindowTitle(tr("Gráfica coeficentes de Fourier"));
  // CustomizeWindowHint drops the default title bar hints, so what is listed here is what the
  // window asks for: there is no maximise button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setModal(true);
  menu_ = new QMenuBar(this);
  menu_->setObjectName("MainMenu1");
  // Items appear in the order of these calls; each action belongs to the window, which deletes it.
  auto item = [&](const char* name, const QString& caption) {
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    menu_->addAction(action);
    return action;
  };
  MenuImprimir = item("MenuImprimir", tr("Imprimir"));
  MenuImprimir->setVisible(false);
  MenuCopiar = item("MenuCopiar", tr("Copiar en el portapapeles"));
  MenuOpciones = item("MenuOpciones", tr("Opciones..."));
  MenuAjustar = item("MenuAjustar", tr("Ajustar"));
  MenuVolver = item("MenuVolver", tr("Volver"));
  // The menu's items by keyboard too.
  MenuCopiar->setShortcut(QKeySequence::Copy);
  MenuOpciones->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  MenuAjustar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
  connect(MenuCopiar, &QAction::triggered, this, &TFormGraficaCoefcientesDeFourier::MenuCopiarClick);
  connect(MenuOpciones, &QAction::triggered, this, &TFormGraficaCoefcientesDeFourier::MenuOpcionesClick);
  connect(MenuAjustar, &QAction::triggered, this, &TFormGraficaCoefcientesDeFourier::MenuAjustarClick);
  connect(MenuVolver, &QAction::triggered, this, &TFormGraficaCoefcientesDeFourier::close);

  area_ = new CoefficientGraphArea(state, this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // As the layout's menu bar it gets its own height above the area, which keeps its full fixed
  // size.
  layout->setMenuBar(menu_);
  layout->addWidget(area_);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  options_ = new TFormOpcionesPresentacionGrafica(state, this);
}

// The area and the window hold the same pointer while exec() blocks; both are cleared afterwards,
// so neither is left pointing at a table the caller may destroy.
void TFormGraficaCoefcientesDeFourier::ShowModal(const PartialTable& table) {
  area_->SetTable(&table);
  table_ = &table;
  // The size has to be settled before the window is centred.
  adjustSize();
  CentreOnScreen(*this);
  exec();
  area_->SetTable(nullptr);
  table_ = nullptr;
}

// Without a table, or when no fit is found, nothing is repainted.
void TFormGraficaCoefcientesDeFourier::MenuAjustarClick() {
  if (table_ == nullptr || !FitGraphAxes(*table_, state_.graphMaxX, state_.graphMaxY)) return;
  area_->update();
}

void TFormGraficaCoefcientesDeFourier::MenuCopiarClick() { CopyPictureToClipboard(GrabRegion(area_, area_->rect())); }

void TFormGraficaCoefcientesDeFourier::MenuOpcionesClick() {
  // The dialog is reused, so a true left from an earlier run would make a cancel look like an
  // acceptance.
  options_->accepted = false;
  options_->exec();
  if (!options_->accepted) return;
  state_.graphMaxY = options_->maxY;
  state_.graphMaxX = options_->maxX;
  area_->update();
}

}  // namespace tarvelo::gui
