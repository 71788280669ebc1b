/*
 * Shows the spectrum of a stretch of sound, with its peaks marked, in a window of its own.
 * ShowStretch fetches the stretch and its frames, then Recompute turns them and the boxes'
 * settings into a spectrum, its peaks and the title; a change in a box runs Recompute again on the
 * same stretch. The plot area keeps pointers to the window's results, so the window must outlast
 * its use of them and call SetSpectrum after changing them. Painting and the pointer's read-out
 * share Plot, which keeps them on the same scales. Copying and exporting use the results already
 * held.
 */
#include "analysis/qt/spectrum_window.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QVBoxLayout>
#include <cmath>

#include "analysis/picture_file.h"
#include "analysis/real_transform.h"
#include "document/number_text.h"
#include "files/qt/region_output.h"
#include "platform/qt/accessibility.h"
#include "program/message_table.h"
#include "program/program_state.h"
#include "platform/qt/dialog_frame.h"

namespace tarvelo::gui {

namespace {

// Margins in pixels around the plot: the left one holds the level labels, the bottom one the
// frequency labels with the axis title under them.
constexpr int kPlotLeft = 60, kPlotTop = 20, kPlotRightMargin = 20, kPlotBottomMargin = 40;

// A caption before a box, naming it to assistive technology as well.
QLabel* Caption(const QString& text, QWidget* buddy, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setBuddy(buddy);
  return label;
}

}  // namespace

SpectrumPlotArea::SpectrumPlotArea(QWidget* parent, Language language) : QWidget(parent), language_(language) {
  setObjectName("ClientArea");
  // The white ground comes from the palette, so it is there even when paintEvent returns early for
  // want of a spectrum.
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);
  // Without tracking, move events would come only while a button is held, and the read-out would
  // not follow a free pointer.
  setMouseTracking(true);
  // Keeps the plot's size positive once the margins are taken off: at 520 x 300 it is 440 x 240.
  setMinimumSize(520, 300);
  NameAsGraphic(*this, tr("Espectro"),
                tr("El nivel de cada frecuencia de la selección, con los picos más fuertes marcados con su nota"));
}

// Keeps both pointers without copying what they point to. Either may be null: without a spectrum
// nothing is drawn, without peaks only the marks are missing.
void SpectrumPlotArea::SetSpectrum(const Spectrum* spectrum, const std::vector<SpectrumPeak>* peaks,
                                   bool logFrequency, bool decibels) {
  spectrum_ = spectrum;
  peaks_ = peaks;
  logFrequency_ = logFrequency;
  decibels_ = decibels;
  update();
}

SpectrumPlot SpectrumPlotArea::Plot() const {
  // Stands in for a missing spectrum, so that Plot can be called before the first SetSpectrum; it
  // lives until PlotFor has returned.
  const Spectrum empty{};
  return PlotFor(spectrum_ != nullptr ? *spectrum_ : empty, logFrequency_, decibels_, kPlotLeft, kPlotTop,
                 width() - kPlotLeft - kPlotRightMargin, height() - kPlotTop - kPlotBottomMargin);
}

void SpectrumPlotArea::paintEvent(QPaintEvent*) {
  if (spectrum_ == nullptr || spectrum_->amplitude.empty()) return;
  QPainter painter(this);
  const SpectrumPlot plot = Plot();
  QFont font = painter.font();
  font.setPixelSize(11);
  painter.setFont(font);
  const QFontMetrics metrics(font);
  QPen grid(QColor(192, 192, 192));
  grid.setDashPattern({3.0, 3.0});
  for (double f : FrequencyMarks(plot)) {
    const int x = int(std::lround(plot.X(f)));
    painter.setPen(grid);
    painter.drawLine(x, int(plot.top), x, int(plot.top + plot.height));
    painter.setPen(Qt::black);
    const QString label = QString::fromStdString(ShownNumberText(language_, f));
    painter.drawText(x - metrics.horizontalAdvance(label) / 2, int(plot.top + plot.height) + 14, label);
  }
  for (double v : LevelMarks(plot)) {
    // Y takes a linear amplitude on both scales, so a mark in decibels is converted first: -20 dB
    // becomes 0.1.
    const double amplitude = decibels_ ? std::pow(10.0, v / 20) : v;
    const int y = int(std::lround(plot.Y(amplitude)));
    painter.setPen(grid);
    painter.drawLine(int(plot.left), y, int(plot.left + plot.width), y);
    painter.setPen(Qt::black);
    // Rounding to four decimals removes binary residue from linear marks: 0.30000000000000004 is
    // written as 0.3.
    const QString label = QString::fromStdString(ShownNumberText(language_, decibels_ ? v : RoundHalfEven(v * 1e4) / 1e4));
    painter.drawText(int(plot.left) - 4 - metrics.horizontalAdvance(label), y + 4, label);
  }
  painter.setPen(Qt::black);
  painter.drawRect(QRectF(plot.left, plot.top, plot.width, plot.height));
  QFont bold = font;
  bold.setBold(true);
  painter.setFont(bold);
  painter.drawText(int(plot.left + plot.width / 2) - 40, height() - 6, tr("Frecuencia (Hz)"));
  painter.drawText(8, 12, decibels_ ? tr("Nivel (dB)") : tr("Amplitud"));
  painter.setFont(font);

  // The curve: where several bins fall on one pixel column, their highest.
  QPolygonF curve;
  // A value no pixel column has, so the first bin drawn starts a point of its own.
  int lastX = INT32_MIN;
  for (std::size_t k = 0; k < spectrum_->amplitude.size(); ++k) {
    const double f = spectrum_->BinFrequency(double(k));
    // Tested before X is asked for a position, since zero has no finite place on a logarithmic
    // axis.
    if (f < plot.lowFrequency()) continue;
    const double x = plot.X(f), y = plot.Y(spectrum_->amplitude[k]);
    if (int(x) == lastX && !curve.isEmpty()) {
      // y grows downwards, so the smaller one is the higher level. Bins at x 100.2 and 100.7 with
      // y 80 and 60 become one point at (100.2, 60): narrow peaks survive when a large transform
      // has far more bins than the plot has columns.
      curve.last().setY(std::min(curve.last().y(), y));
    } else {
      curve.append(QPointF(x, y));
      lastX = int(x);
    }
  }
  painter.setRenderHint(QPainter::Antialiasing, true);
  // One pixel more each way, so that a curve running along the right or bottom border is not cut
  // off.
  painter.setClipRect(QRectF(plot.left, plot.top, plot.width + 1, plot.height + 1));
  painter.setPen(QPen(QColor(0, 128, 0), 1));
  painter.drawPolyline(curve);
  // Peak labels may stand above the plot: a peak at its top edge, y 20, has its baseline at 14,
  // which the clip would cut.
  painter.setClipping(false);
  painter.setPen(Qt::red);
  painter.setBrush(Qt::red);
  // Strongest first; a label that would cover one already written is left out, its dot kept.
  std::vector<QRectF> labels;
  for (std::size_t i = 0; peaks_ != nullptr && i < peaks_->size() && i < std::size_t(kMarkedPeaks); ++i) {
    const SpectrumPeak& p = (*peaks_)[i];
    // A peak's level is in decibels whatever scale is shown, hence the conversion even for the
    // linear one.
    const QPointF at(plot.X(p.frequency), plot.Y(std::pow(10.0, p.level / 20)));
    painter.drawEllipse(at, 3, 3);
    const QString label = QString::fromStdString(PeakLabel(p, language_));
    // Centred on the peak, then moved inside the widget: for a peak at x 62 a label 140 wide would
    // start at -8 and is put at 0.
    const double x = std::clamp(at.x() - metrics.horizontalAdvance(label) / 2.0, 0.0,
                                double(width() - metrics.horizontalAdvance(label)));
    const QPointF base(x, std::max(at.y() - 6, 10.0));
    // drawText places the baseline, so the box begins one ascent above it to cover the letters.
    const QRectF box(base.x(), base.y() - metrics.ascent(), metrics.horizontalAdvance(label), metrics.height());
    if (std::any_of(labels.begin(), labels.end(), [&](const QRectF& r) { return r.intersects(box); })) continue;
    labels.push_back(box);
    painter.drawText(base, label);
  }
}

void SpectrumPlotArea::mouseMoveEvent(QMouseEvent* event) {
  if (spectrum_ == nullptr || spectrum_->amplitude.empty()) return;
  const SpectrumPlot plot = Plot();
  const QPointF p = event->position();
  if (p.x() < plot.left || p.x() > plot.left + plot.width || p.y() < plot.top || p.y() > plot.top + plot.height) {
    // Over the margins an empty text goes out, which clears the status line instead of leaving the
    // last reading there.
    Q_EMIT PointerMoved(QString());
    return;
  }
  Q_EMIT PointerMoved(QString::fromStdString(SpectrumPointerText(*spectrum_, plot.FrequencyAt(p.x()), language_)));
}

SpectrumWindow::SpectrumWindow(ProgramState& state, QWidget* parent) : QWidget(parent, Qt::Window), state_(state) {
  setObjectName("FormEspectro");
  setWindowTitle(tr("Espectro"));
  menu_ = new QMenuBar(this);
  menu_->setObjectName("MainMenu1");
  // Actions sit directly on the menu bar, without submenus, and belong to the window.
  auto item = [&](const char* name, const QString& caption) {
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    menu_->addAction(action);
    return action;
  };
  MenuCopiar = item("MenuCopiar", tr("Copiar en el portapapeles"));
  MenuCopiarValores = item("MenuCopiarValores", tr("Copiar valores"));
  MenuExportar = item("MenuExportar", tr("Exportar imagen..."));
  MenuVolver = item("MenuVolver", tr("Volver"));
  // The menu's items by keyboard too; Escape returns as "Volver".
  MenuCopiar->setShortcut(QKeySequence::Copy);
  MenuCopiarValores->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  MenuExportar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
  connect(MenuCopiar, &QAction::triggered, this, &SpectrumWindow::MenuCopiarClick);
  connect(MenuCopiarValores, &QAction::triggered, this, &SpectrumWindow::MenuCopiarValoresClick);
  connect(MenuExportar, &QAction::triggered, this, &SpectrumWindow::MenuExportarClick);
  connect(MenuVolver, &QAction::triggered, this, &QWidget::close);

  ComboBoxVentana = new QComboBox(this);
  ComboBoxVentana->setObjectName("ComboBoxVentana");
  // The order matters: Recompute casts the index to WindowFunction, so entries must stay in step
  // with that enumeration.
  ComboBoxVentana->addItems({QStringLiteral("Hann"), tr("Rectangular"), QStringLiteral("Hamming"),
                             QStringLiteral("Blackman-Harris")});
  ComboBoxTamano = new QComboBox(this);
  ComboBoxTamano->setObjectName("ComboBoxTamano");
  // The size travels as item data, not as the index; 0 asks ComputeSpectrum to go by the
  // selection's length.
  ComboBoxTamano->addItem(tr("Longitud de la selección"), 0);
  for (int size = kMinTransformSize; size <= kMaxTransformSize; size *= 2) ComboBoxTamano->addItem(QString::number(size), size);
  ComboBoxAmplitud = new QComboBox(this);
  ComboBoxAmplitud->setObjectName("ComboBoxAmplitud");
  // Index 0 is read as decibels by Recompute and ExportPicture; below, index 1 is read as
  // logarithmic. Reordering either box means changing both methods.
  ComboBoxAmplitud->addItems({QStringLiteral("dB"), tr("Lineal")});
  ComboBoxFrecuencia = new QComboBox(this);
  ComboBoxFrecuencia->setObjectName("ComboBoxFrecuencia");
  ComboBoxFrecuencia->addItems({tr("Lineal"), tr("Logarítmica")});
  ComboBoxVentana->setAccessibleDescription(tr("La función de ventana que se aplica a las muestras antes de la transformada"));
  ComboBoxTamano->setAccessibleDescription(tr("El número de muestras de la transformada"));
  ComboBoxAmplitud->setAccessibleDescription(tr("La escala del nivel: decibelios o lineal"));
  ComboBoxFrecuencia->setAccessibleDescription(tr("La escala de las frecuencias: lineal o logarítmica"));
  // Connected after filling, because the first item added to an empty box already changes its
  // index. Before the first ShowStretch, Recompute returns at once for lack of a source.
  for (QComboBox* box : {ComboBoxVentana, ComboBoxTamano, ComboBoxAmplitud, ComboBoxFrecuencia})
    connect(box, &QComboBox::currentIndexChanged, this, &SpectrumWindow::Recompute);

  auto* options = new QHBoxLayout;
  options->addWidget(Caption(tr("Ventana:"), ComboBoxVentana, this));
  options->addWidget(ComboBoxVentana);
  options->addWidget(Caption(tr("Tamaño:"), ComboBoxTamano, this));
  options->addWidget(ComboBoxTamano);
  options->addWidget(Caption(tr("Amplitud:"), ComboBoxAmplitud, this));
  options->addWidget(ComboBoxAmplitud);
  options->addWidget(Caption(tr("Frecuencia:"), ComboBoxFrecuencia, this));
  options->addWidget(ComboBoxFrecuencia);
  options->addStretch();
  // The area keeps the language given here, while the title reads it from the state at each
  // Recompute.
  area_ = new SpectrumPlotArea(this, state.language);
  LabelEstado = new QLabel(this);
  LabelEstado->setObjectName("LabelEstado");
  connect(area_, &SpectrumPlotArea::PointerMoved, LabelEstado, &QLabel::setText);
  auto* layout = new QVBoxLayout(this);
  layout->setMenuBar(menu_);
  layout->addLayout(options);
  layout->addWidget(area_, 1);
  layout->addWidget(LabelEstado);
  resize(780, 480);
}

// Both checks come before any member changes, so frames that cannot be opened also leave the
// previous spectrum in place.
void SpectrumWindow::ShowStretch() {
  const SpectrumStretch stretch = ViewSpectrumStretch(state_);
  if (stretch.message != 0) {
    ShowNotice(state_, stretch.message);
    return;
  }
  SharedAnalysisFrames source = OpenSharedAnalysisFrames(state_.document);
  if (source == nullptr) {
    ReportError(state_, kMessageAnalysisNotRead);
    return;
  }
  // Source and stretch are replaced together, since Recompute reads the frames at the position and
  // count the stretch gives.
  source_ = std::move(source);
  stretch_ = stretch;
  Recompute();
  PlaceOverOwner(*this);
  show();
  raise();
  activateWindow();
}

void SpectrumWindow::Recompute() {
  if (source_ == nullptr) return;
  SpectrumRequest request;
  request.first = stretch_.first;
  request.count = stretch_.count;
  request.size = ComboBoxTamano->currentData().toInt();
  request.window = WindowFunction(ComboBoxVentana->currentIndex());
  request.channel = stretch_.channel;
  spectrum_ = ComputeSpectrum(*source_, request);
  // A failed computation is reported but does not end the method: the old curve must not stay
  // under a new title, so the area is handed the empty spectrum and paints only its ground.
  if (spectrum_.amplitude.empty()) ReportError(state_, kMessageAnalysisNotRead);
  peaks_ = FindSpectrumPeaks(spectrum_);
  // The lower bound of 1 keeps a sample rate of zero from dividing by zero.
  const double seconds = double(stretch_.count) / std::max(source_->sampleRate(), 1);
  const auto shown = [this](double x) { return QString::fromStdString(ShownNumberText(state_.language, x)); };
  // Milliseconds to two decimals: 1000 samples at 44,100 Hz are 0.0226757 s, 2267.57 rounds to
  // 2268, shown as 22.68. The size is the spectrum's own, as the box may hold 0.
  setWindowTitle(tr("Espectro - %1 muestras (%2 ms) desde %3 - tamaño %4")
                     .arg(shown(double(stretch_.count)), shown(RoundHalfEven(seconds * 1e5) / 100),
                          shown(double(stretch_.first)), shown(spectrum_.size)));
  area_->SetSpectrum(&spectrum_, &peaks_, ComboBoxFrecuencia->currentIndex() == 1, ComboBoxAmplitud->currentIndex() == 0);
  // The last reading belonged to the previous spectrum or scale.
  LabelEstado->clear();
}

// Takes the plot area alone, without the menu, boxes or status line.
void SpectrumWindow::MenuCopiarClick() { CopyPictureToClipboard(GrabRegion(area_, area_->rect())); }

void SpectrumWindow::MenuCopiarValoresClick() {
  QApplication::clipboard()->setText(QString::fromStdString(SpectrumValuesText(spectrum_)));
}

void SpectrumWindow::MenuExportarClick() {
  // The filter chosen is not looked at; the ending of the path decides the format. A cancelled
  // dialog gives an empty path.
  const QString path = QFileDialog::getSaveFileName(this, tr("Exportar imagen"), QString(),
                                                    tr("Imagen PNG (*.png);;Imagen SVG (*.svg)"));
  if (path.isEmpty()) return;
  ReportError(state_, ExportPicture(path));
}

int SpectrumWindow::ExportPicture(const QString& path) {
  std::string bytes;
  if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
    // Drawn anew from the spectrum at the area's present size, whereas the PNG is a grab of the
    // widget itself.
    bytes = SpectrumSvg(spectrum_, peaks_, ComboBoxFrecuencia->currentIndex() == 1,
                        ComboBoxAmplitud->currentIndex() == 0, area_->width(), area_->height(), state_.language);
  } else {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // The picture is encoded in memory first, so a failure here returns before any file is
    // touched.
    if (!area_->grab().toImage().save(&buffer, "PNG")) return kMessagePictureNotWritten;
    // The length is given explicitly because PNG data contains zero bytes.
    bytes.assign(png.constData(), std::size_t(png.size()));
  }
  return WritePictureFile(path.toStdString(), {bytes});
}

}  // namespace tarvelo::gui
