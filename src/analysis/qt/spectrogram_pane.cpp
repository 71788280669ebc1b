/*
 * Paints a spectrogram column by column in step with the sound view, with an optional pitch line,
 * a frequency axis and a level legend on top. The levels and the pitch come from SpectrogramTiles,
 * which works on its own threads and calls back to have the pane repainted; what is not ready yet
 * is painted as pending. Each paint first compares the document's identity with the stored one and
 * resets the tiles if it differs. The mouse handler looks up the same tiles to describe the point
 * under the pointer in the status line. The parameters dialog at the end checks its fields into a
 * copy before taking them over.
 */
#include "analysis/qt/spectrogram_pane.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QImage>
#include <QLineEdit>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>
#include <cmath>
#include <thread>

#include "analysis/real_transform.h"
#include "analysis/spectrogram_picture.h"
#include "analysis/spectrogram_tiles.h"
#include "analysis/spectrogram_view.h"
#include "document/number_text.h"
#include "platform/qt/accessibility.h"
#include "platform/qt/dialog_frame.h"
#include "program/program_state.h"

namespace tarvelo::gui {

namespace {

// The legend is painted over the right end of the picture; the columns beneath are computed but
// hidden.
constexpr int kLegendWidth = 52;
// Shown for columns outside the sound and for tiles not ready yet.
const QColor kPending(225, 225, 225);

// What tells one sound from another: the file under the document (device, inode, change
// time, size) and where its frames lie.
std::string SoundIdentity(const SoundDocument& doc) {
  // Empty stands for no open document; an open one never gives an empty text.
  if (!doc.isOpen) return {};
  // The separators keep neighbouring numbers apart: 1 and 23 must not read the same as 12 and 3.
  std::string id = std::to_string(doc.dataOffset) + ':' + std::to_string(doc.sampleCount) + ':' +
                   std::to_string(doc.channels) + ':' + std::to_string(doc.bitsPerSample) + ':' +
                   std::to_string(doc.sampleRate) + ':';
  // A sound held in memory has no file to ask, so the address of its bytes takes the place of the
  // file's data.
  const auto memory = doc.file.MemoryBytes();
  if (!memory.empty()) return id + std::to_string(reinterpret_cast<std::uintptr_t>(memory.data()));
  // This descriptor is a duplicate of ours to close. If it cannot be had or fstat() fails, the
  // identity rests on the layout numbers alone.
  const int fd = doc.file.DuplicateDescriptor();
  struct stat info {};
  if (fd >= 0 && ::fstat(fd, &info) == 0)
    id += std::to_string(info.st_dev) + ':' + std::to_string(info.st_ino) + ':' + std::to_string(info.st_mtim.tv_sec) +
          '.' + std::to_string(info.st_mtim.tv_nsec) + ':' + std::to_string(info.st_size);
  if (fd >= 0) ::close(fd);
  return id;
}

// Indexed by octave - 1 in paintEvent(), whose loop runs from 1 to 7; keep the two in step.
const char* const kNoteLabels[] = {"Do1", "Do2", "Do3", "Do4", "Do5", "Do6", "Do7"};

}  // namespace

SpectrogramPane::SpectrogramPane(ProgramState& state, QWidget* parent) : QWidget(parent), state_(state) {
  setObjectName("PanelEspectrograma");
  // Without tracking, moves would arrive only while a button is held.
  setMouseTracking(true);
  // Qt then erases nothing before a paint, so paintEvent() has to cover the whole pane itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  NameAsGraphic(*this, tr("Espectrograma"),
                tr("El nivel de cada frecuencia a lo largo del tiempo, columna a columna con la vista"));
  // A queued repaint can outlive the pane. The pointer turns null when the pane is destroyed, and
  // it is tested when the call runs, in the application's thread.
  QPointer<SpectrogramPane> self(this);
  // Half the processor's threads, from 1 to 4: 16 gives 4, 6 gives 3, and 1 or an unknown count
  // (0) gives 1.
  const unsigned threads = std::max(1u, std::min(4u, std::thread::hardware_concurrency() / 2));
  tiles_ = std::make_unique<SpectrogramTiles>(
      [self] {
        // From a worker thread: the repaint is queued to the window's thread.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [self] { if (self) self->update(); }, Qt::QueuedConnection);
      },
      threads);
}

// Defined here, where SpectrogramTiles is a complete type, as deleting through the unique_ptr
// requires.
SpectrogramPane::~SpectrogramPane() = default;

// An open sound's identity is never empty, so clearing the stored one makes FollowSound() reset
// the tiles although the sound is unchanged.
void SpectrogramPane::SetParameters(const SpectrogramParameters& parameters) {
  parameters_ = parameters;
  soundIdentity_.clear();  // starts over at the next paint
  update();
}

void SpectrogramPane::SetShowPitch(bool show) {
  showPitch_ = show;
  update();
}

void SpectrogramPane::SetNoteAxis(bool notes) {
  noteAxis_ = notes;
  update();
}

// Runs at each paint and returns early while the sound is the same, so scrolling and zooming keep
// the finished tiles. With no document the tiles are reset to no frames.
void SpectrogramPane::FollowSound() {
  const std::string identity = SoundIdentity(state_.document);
  if (identity == soundIdentity_) return;
  soundIdentity_ = identity;
  tiles_->Reset(identity.empty() ? nullptr : OpenSharedAnalysisFrames(state_.document), parameters_, pitch_);
}

// The frequency of the highest row. It needs rows() > 0, which both callers check first.
double SpectrogramPane::TopFrequency() const {
  return SpectrogramRowFrequency(parameters_, state_.document.sampleRate, tiles_->rows() - 1);
}

void SpectrogramPane::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Covers the pane before the early return below, which would otherwise leave it unpainted.
  painter.fillRect(rect(), Qt::white);
  FollowSound();
  // Read after FollowSound(), since a reset can change the number of rows.
  const int rows = tiles_->rows();
  if (rows <= 0 || height() < 2) return;
  const ViewState& view = state_.view;
  const int w = width(), h = height();
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(kPending);
  const auto& palette = SpectrogramPalette();
  // The palette as pixels, and the picture's rows by address: a scroll repaints every pixel.
  std::array<QRgb, 256> pixels;
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = qRgb(palette[i].r, palette[i].g, palette[i].b);
  QRgb* const firstRow = reinterpret_cast<QRgb*>(image.bits());
  // The step from one pixel to the one below, in pixels; taken from bytesPerLine() because that,
  // not the width, is the distance between rows.
  const std::ptrdiff_t rowPixels = image.bytesPerLine() / std::ptrdiff_t(sizeof(QRgb));
  // Which bins a pane row covers depends only on the heights, so it is worked out once and used
  // for all columns.
  std::vector<PaneRowBins> bins(static_cast<std::size_t>(h));
  for (int y = 0; y < h; ++y) bins[std::size_t(y)] = PaneRowToBins(y, h, rows);
  const std::int64_t columns = SpectrogramColumns(state_.document.sampleCount, parameters_.hop);
  // Neighbouring columns mostly share a tile, so it is fetched only when the number changes; -1
  // matches no real tile.
  std::int64_t heldTile = -1;
  SpectrogramTiles::Cells cells;
  for (int x = 0; x < w; ++x) {
    const double frame = ViewColumnFrame(view, x);
    if (frame < 0 || frame >= state_.document.sampleCount) continue;
    // The last frames can map past the last column, so they are held to it.
    const std::int64_t c = std::min(SpectrogramColumnAt(parameters_, frame), columns - 1);
    const std::int64_t t = c / SpectrogramTiles::kTileColumns;
    if (t != heldTile) {
      cells = tiles_->Tile(t);
      heldTile = t;
    }
    if (cells == nullptr) continue;
    // Cells lie column after column, rows bytes each. If a tile had 100 columns, c = 250 would be
    // column 50 of tile 2.
    const std::uint8_t* column = cells->data() + std::size_t(c % SpectrogramTiles::kTileColumns) * std::size_t(rows);
    QRgb* pixel = firstRow + x;
    for (int y = 0; y < h; ++y, pixel += rowPixels) {
      // A pane row that covers several bins shows the loudest: levels 40, 200 and 90 give 200. A
      // narrow peak thus survives in a low pane.
      std::uint8_t level = 0;
      for (int b = bins[std::size_t(y)].low; b <= bins[std::size_t(y)].high; ++b) level = std::max(level, column[b]);
      *pixel = pixels[level];
    }
  }
  painter.drawImage(0, 0, image);

  // The pitch: a line through the voiced points, a grey mark along the bottom where unvoiced.
  const double top = TopFrequency();
  if (showPitch_) {
    // Pitch points come in runs of fixed length. With runs of 2 s and the left edge at 5 s, the
    // loop starts at run 2, which begins at 4 s and so covers the edge.
    const double rate = state_.document.sampleRate;
    const double firstSecond = ViewColumnFrame(view, 0) / rate, lastSecond = ViewColumnFrame(view, w) / rate;
    const double runSeconds = pitch_.hopSeconds * kPitchRunPoints;
    // A negative x means there is no point to join to. Missing runs and unvoiced points set it
    // again, so the line breaks there instead of bridging the gap.
    QPointF previous(-1, -1);
    for (std::int64_t r = std::int64_t(std::max(0.0, firstSecond) / runSeconds); r * runSeconds <= lastSecond; ++r) {
      const auto points = tiles_->PitchRun(r);
      if (points == nullptr) {
        previous = QPointF(-1, -1);
        continue;
      }
      for (const PitchPoint& p : *points) {
        const double x = ViewFrameColumn(view, p.time * rate);
        if (x < -1 || x > w) continue;
        if (p.frequency <= 0) {
          painter.fillRect(QRectF(x, h - 3, 2, 3), QColor(140, 140, 140));
          previous = QPointF(-1, -1);
          continue;
        }
        const QPointF here(x, PaneRowOfFrequency(p.frequency, top, h));
        painter.setPen(QPen(QColor(0, 230, 255), 2));
        if (previous.x() >= 0) painter.drawLine(previous, here);
        else painter.drawPoint(here);
        previous = here;
      }
    }
  }

  // The frequency axis on the left, the legend on the right.
  QFont font = painter.font();
  font.setPixelSize(10);
  painter.setFont(font);
  painter.setPen(Qt::white);
  if (noteAxis_) {
    for (int octave = 1; octave <= 7; ++octave) {
      // Doubles with each octave: Do1 is 65.4 Hz, Do4 523.3 Hz. The values rise, so the first one
      // above the top ends the loop.
      const double f = 32.703195662574829 * std::pow(2.0, octave);  // Do of each octave: Do0 is 32,7 Hz
      if (f > top) break;
      const double y = PaneRowOfFrequency(f, top, h);
      painter.drawLine(QPointF(0, y), QPointF(6, y));
      painter.drawText(QPointF(8, y + 4), QString::fromUtf8(kNoteLabels[octave - 1]));
    }
  } else {
    // One mark per 30 pixels is asked for: a height of 300 gives 10, and a pane lower than 30
    // still gives 1. The marks start at one step, so 0 Hz has none.
    const double step = AxisStep(top, std::max(1, h / 30));
    for (double f = step; f < top; f += step) {
      const double y = PaneRowOfFrequency(f, top, h);
      painter.drawLine(QPointF(0, y), QPointF(6, y));
      painter.drawText(QPointF(8, y + 4), QString::fromStdString(ShownNumberText(state_.language, f) + " Hz"));
    }
  }
  const int lx = w - kLegendWidth;
  painter.fillRect(QRect(lx, 0, kLegendWidth, h), QColor(255, 255, 255));
  for (int y = 0; y < h; ++y) {
    // Palette entry 255, the loudest, is at the top and 0 at the bottom: with h = 101, y = 50
    // gives 127.5, rounded to 128.
    const Rgb& colour = palette[std::size_t(std::lround((h - 1 - y) * 255.0 / std::max(h - 1, 1)))];
    painter.fillRect(QRect(lx + 2, y, 8, 1), QColor(colour.r, colour.g, colour.b));
  }
  painter.setPen(Qt::black);
  painter.drawText(QPointF(lx + 12, 10), QStringLiteral("0 dB"));
  painter.drawText(QPointF(lx + 12, h - 2), QString::fromStdString(ShownNumberText(state_.language, kSpectrogramFloorDb) + " dB"));
}

void SpectrogramPane::mouseMoveEvent(QMouseEvent* event) {
  const int rows = tiles_->rows();
  if (rows <= 0 || state_.document.sampleRate <= 0) return;
  const QPointF p = event->position();
  const double frame = ViewColumnFrame(state_.view, p.x());
  if (frame < 0 || frame >= state_.document.sampleCount) return;
  const double top = TopFrequency();
  // The inverse of the painted axis: with a height of 201, y = 50 is 150/200, or 0.75 of the top.
  // Clamped because the pointer can be outside the pane while a button is held.
  const double frequency = std::clamp((height() - 1 - p.y()) / std::max(height() - 1, 1) * top, 0.0, top);
  const std::int64_t c = SpectrogramColumnAt(parameters_, frame);
  // Stays at the floor while the tile is not ready.
  double level = kSpectrogramFloorDb;
  if (const auto cells = tiles_->Tile(c / SpectrogramTiles::kTileColumns)) {
    // The nearest bin: at 0.75 of the top with 1025 rows it is 768. The lower bound of 1.0
    // prevents a division by zero.
    const int bin = std::clamp(int(std::lround(frequency / std::max(top, 1.0) * (rows - 1))), 0, rows - 1);
    level = SpectrogramIndexDecibels((*cells)[std::size_t(c % SpectrogramTiles::kTileColumns) * std::size_t(rows) + std::size_t(bin)]);
  }
  const double seconds = frame / state_.document.sampleRate;
  double pitch = 0;
  // Tells a pitch not worked out yet from an unvoiced point, whose frequency is also 0 or less.
  bool known = false;
  if (showPitch_) {
    // The nearest point in time. With a hop of 0.01 s, 3.456 s is point 346; in runs of 100 points
    // that is item 46 of run 3. A run can be shorter than that, hence the check of its size.
    const auto point = std::int64_t(std::lround(seconds / pitch_.hopSeconds));
    if (const auto points = tiles_->PitchRun(point / kPitchRunPoints)) {
      const auto i = std::size_t(point % kPitchRunPoints);
      if (i < points->size()) {
        pitch = (*points)[i].frequency;
        known = true;
      }
    }
  }
  state_.host->SetStatusLine(1, PanePointerText(seconds, frequency, level, pitch, known, state_.language));
}

void SpectrogramPane::leaveEvent(QEvent*) { state_.host->SetStatusLine(1, ""); }

SpectrogramParametersDialog::SpectrogramParametersDialog(ProgramState& state, QWidget* parent)
    : QDialog(parent), state_(state) {
  setObjectName("FormParametrosEspectrograma");
  static const char* const kTitle = QT_TR_NOOP("Parámetros del espectrograma");
  setWindowTitle(tr(kTitle));
  setModal(true);
  ComboBoxTamano = new QComboBox(this);
  ComboBoxTamano->setObjectName("ComboBoxTamano");
  // Sizes double from the smallest to the largest. The list is not editable, so accept() can only
  // receive one of these.
  for (int size = kMinTransformSize; size <= kMaxTransformSize; size *= 2) ComboBoxTamano->addItem(QString::number(size));
  ComboBoxTamano->setEditable(false);
  EditSalto = new QLineEdit(this);
  EditSalto->setObjectName("EditSalto");
  ComboBoxVentana = new QComboBox(this);
  ComboBoxVentana->setObjectName("ComboBoxVentana");
  // The order must follow the values of WindowFunction: Load() and accept() convert between the
  // two by index alone.
  ComboBoxVentana->addItems({QStringLiteral("Hann"), tr("Rectangular"), QStringLiteral("Hamming"),
                             QStringLiteral("Blackman-Harris")});
  EditFrecuenciaMaxima = new QLineEdit(this);
  EditFrecuenciaMaxima->setObjectName("EditFrecuenciaMaxima");
  CheckBoxNotas = new QCheckBox(tr("Nombres de las notas en el eje de frecuencias"), this);
  CheckBoxNotas->setObjectName("CheckBoxNotas");
  BitBtnOK = MakeOkButton(*this, "BitBtnOK");
  QPushButton* cancel = MakeCancelButton(*this, "BitBtnCancel");
  ComboBoxTamano->setAccessibleDescription(tr("Las muestras de cada transformada"));
  EditSalto->setAccessibleDescription(tr("Las muestras entre el comienzo de una columna y el de la siguiente"));
  ComboBoxVentana->setAccessibleDescription(tr("La función de ventana que se aplica a las muestras antes de la transformada"));
  EditFrecuenciaMaxima->setAccessibleDescription(tr("La frecuencia en lo alto del espectrograma"));
  CheckBoxNotas->setAccessibleDescription(tr("Marca el eje con las notas Do de cada octava en lugar de hercios"));
  auto* form = new QFormLayout;
  form->addRow(tr("Tamaño de la ventana (muestras):"), ComboBoxTamano);
  form->addRow(tr("Salto (muestras):"), EditSalto);
  form->addRow(tr("Función de ventana:"), ComboBoxVentana);
  form->addRow(tr("Frecuencia máxima (Hz, 0 = la mitad de la de muestreo):"), EditFrecuenciaMaxima);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(CheckBoxNotas);
  layout->addLayout(ClosingButtonRow({BitBtnOK, cancel}));
  layout->setSizeConstraint(QLayout::SetFixedSize);
  KeepTitleRoom(*layout, windowTitle(), kTitle);
}

// Fills the fields only; parameters, from which accept() starts its copy, is left as it was.
void SpectrogramParametersDialog::Load(const SpectrogramParameters& p, bool notes) {
  ComboBoxTamano->setCurrentText(QString::number(p.size));
  EditSalto->setText(QString::number(p.hop));
  ComboBoxVentana->setCurrentIndex(int(p.window));
  EditFrecuenciaMaxima->setText(QString::fromStdString(NumberText(p.top)));
  CheckBoxNotas->setChecked(notes);
}

void SpectrogramParametersDialog::accept() {
  // Working on a copy keeps parameters whole when a check fails, and carries over whatever the
  // check does not set.
  SpectrogramParameters checked = parameters;
  const int message = CheckSpectrogramParameters(state_, ComboBoxTamano->currentText().toStdString(),
                                                 EditSalto->text().toStdString(),
                                                 EditFrecuenciaMaxima->text().toStdString(),
                                                 WindowFunction(ComboBoxVentana->currentIndex()), checked);
  if (message == kMessageSpectrogramHop) {
    EditSalto->setFocus();
    return;
  }
  // Any message other than the hop's sends the focus to the maximum frequency.
  if (message != 0) {
    EditFrecuenciaMaxima->setFocus();
    return;
  }
  parameters = checked;
  noteAxis = CheckBoxNotas->isChecked();
  accepted = true;
  QDialog::accept();
}

}  // namespace tarvelo::gui
