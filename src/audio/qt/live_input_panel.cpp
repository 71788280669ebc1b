/*
 * Paints a live picture of the input: level meters, a triggered trace and a tuner. InputChanged
 * only asks for a repaint, at once or through a timer; paintEvent then reads the shared analysis
 * afresh and works out what it draws from it. The same paint hands the tuner's result to Speak, so
 * that assistive technology follows what is shown. The panel does not start or stop the device
 * itself; it reports its closing through a signal.
 */
#include "audio/qt/live_input_panel.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QAccessible>
#include <QLabel>
#include <QPainter>
#include <QShortcut>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "audio/listening.h"
#include "audio/live_input_analysis.h"
#include "program/program_state.h"

namespace tarvelo::gui {

namespace {

constexpr int kFrameIntervalMs =
    25;  // 40 pictures a second at most: above the 30 asked, at a quarter of the cost of painting every block
// The left end of the meters: quieter levels leave the bar empty, though the figures beside it go
// down to kSilenceDb.
constexpr double kMeterFloorDb = -60.0;
constexpr int kMeterRow = 26;
constexpr int kTunerHeight = 64;

QString Decimal(double value, int decimals, Language language) {
  // QString::number writes a point whatever the locale, so it is swapped for the language's own
  // separator.
  return QString::number(value, 'f', decimals).replace('.', QLatin1Char(DecimalSeparator(language)));
}

QString FormatText(const LiveAnalysis& a) {
  return a.channels == 2 ? LiveInputPanel::tr("%1 Hz, %2 bits, estéreo").arg(a.sampleRate).arg(a.bitsPerSample)
                         : LiveInputPanel::tr("%1 Hz, %2 bits, mono").arg(a.sampleRate).arg(a.bitsPerSample);
}

}  // namespace

LiveInputPanel::LiveInputPanel(ProgramState& state, QWidget* parent) : QWidget(parent, Qt::Window), state_(state) {
  setObjectName("LiveInputPanel");
  setWindowTitle(tr("Entrada en directo - Tarvelo"));
  // Qt no longer clears the background before a paint, so paintEvent must cover the whole widget
  // itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(640, 360);
  setMinimumSize(420, 280);
  auto* label = new QLabel(tr("Osciloscopio:"), this);
  label->setObjectName("LabelOsciloscopio");
  scopeSpan_ = new QComboBox(this);
  scopeSpan_->setObjectName("ComboBoxVentana");
  for (int ms : {20, 30, 50}) scopeSpan_->addItem(QString("%1 ms").arg(ms), ms);
  scopeSpan_->setCurrentIndex(1);
  label->setBuddy(scopeSpan_);
  scopeSpan_->setAccessibleDescription(tr("Cuántos milisegundos muestra el osciloscopio"));
  // Kept as a member because Speak puts it in front of each new reading.
  baseDescription_ =
      tr("El nivel de pico y RMS de cada canal, un osciloscopio y la frecuencia de la entrada con su nota");
  setAccessibleDescription(baseDescription_);
  // Escape closes the panel as its close button does, which ends the listening.
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
  // As wide as their texts in the font shown, at the top right.
  label->resize(label->sizeHint().width(), 22);
  scopeSpan_->resize(scopeSpan_->sizeHint().width(), 24);
  label->setAutoFillBackground(true);
  connect(scopeSpan_, &QComboBox::currentIndexChanged, this, [this] { update(); });
  pending_ = new QTimer(this);
  pending_->setSingleShot(true);
  connect(pending_, &QTimer::timeout, this, [this] { update(); });
  sinceLastPaint_.start();
}

int LiveInputPanel::ScopeMilliseconds() const { return scopeSpan_->currentData().toInt(); }

void LiveInputPanel::InputChanged() {
  if (!isVisible()) return;
  // Blocks come every 10 ms; the picture follows at the screen's pace, never later than one
  // frame interval after the sound.
  const qint64 since = sinceLastPaint_.elapsed();
  // A block 10 ms after the last paint starts the timer for the other 15; further blocks leave a
  // running timer alone, so they share one repaint.
  if (since >= kFrameIntervalMs)
    update();
  else if (!pending_->isActive())
    pending_->start(int(kFrameIntervalMs - since));
}

void LiveInputPanel::Speak(const QString& key, const QString& reading) {
  // The key is compared, not the reading, so a note whose frequency drifts is spoken once. A
  // change within a second of the last reading is dropped, not queued, and a later paint tries
  // again with what is then current. The test of spoken_ lets the very first reading through even
  // when its key is empty.
  if ((key == spokenKey_ && !spoken_.isEmpty()) || (sinceSpoken_.isValid() && sinceSpoken_.elapsed() < 1000)) return;
  spokenKey_ = key;
  spoken_ = reading;
  sinceSpoken_.restart();
  setAccessibleDescription(tr("%1. %2").arg(baseDescription_, reading));
  QAccessibleEvent event(this, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&event);
}

void LiveInputPanel::closeEvent(QCloseEvent* event) {
  event->accept();
  // The panel leaves the device alone; ending the listening is up to the receiver of this signal.
  Q_EMIT closedByUser();
}

void LiveInputPanel::paintEvent(QPaintEvent*) {
  ++paints_;
  // Restarted by any paint, including one the window system asked for, so InputChanged counts from
  // the last real picture.
  sinceLastPaint_.restart();
  const LiveAnalysis& a = state_.audio.listening.analysis;
  const bool listening = IsListening(state_);
  QPainter p(this);
  const int w = width(), h = height();
  p.fillRect(rect(), palette().color(QPalette::Window));
  QWidget* label = findChild<QLabel*>("LabelOsciloscopio");
  scopeSpan_->move(w - 8 - scopeSpan_->width(), 4);
  label->move(scopeSpan_->x() - 6 - label->width(), 6);

  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(QRect(8, 4, std::max(0, label->x() - 16), 24), Qt::AlignVCenter,
             listening ? tr("Escuchando la entrada: %1").arg(FormatText(a)) : tr("No se escucha la entrada."));

  // The meters: one row per channel, RMS as the bar, peak as a line, the clip mark at the end.
  const int meterLeft = 28, meterRight = w - 196;
  // Maps -60 dB to the left end and 0 dB to the right, clamped outside. In a panel 640 wide the
  // bar runs from 28 to 444, so -15 dB gives a share of 0.75 and x = 340.
  const auto dbToX = [&](double db) {
    const double share = std::clamp((db - kMeterFloorDb) / -kMeterFloorDb, 0.0, 1.0);
    return meterLeft + int(std::lround(share * (meterRight - meterLeft)));
  };
  // Before the first reset the history is empty; one row is drawn then, and the scope's height
  // below is divided by 1.
  const int channels = a.history[0].empty() ? 1 : a.channels;
  for (int c = 0; c < channels; ++c) {
    const int y = 36 + c * kMeterRow;
    // Fifty milliseconds of sound: 2205 frames at 44100 Hz.
    const LiveLevel level = MeasureLevel(a, c, std::max(1, a.sampleRate / 20));
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QRect(8, y, 18, 18), Qt::AlignCenter, QString::number(c + 1));
    p.fillRect(meterLeft, y, meterRight - meterLeft, 18, QColor(40, 40, 40));
    const int rmsX = dbToX(level.rmsDb);
    // A full-scale sine has an RMS of about -3.01 dB, so it stays just under the red.
    const QColor barColour = level.rmsDb > -3    ? QColor(220, 40, 40)
                             : level.rmsDb > -12 ? QColor(230, 200, 40)
                                                 : QColor(60, 200, 80);
    p.fillRect(meterLeft, y + 3, rmsX - meterLeft, 12, barColour);
    p.fillRect(dbToX(level.peakDb) - 1, y, 3, 18, Qt::white);
    p.setPen(QColor(120, 120, 120));
    for (int db = -54; db < 0; db += 6) p.drawLine(dbToX(db), y + 15, dbToX(db), y + 18);
    const QRect clip(meterRight + 4, y, 34, 18);
    p.fillRect(clip, level.clipped ? QColor(230, 30, 30) : QColor(90, 30, 30));
    p.setPen(Qt::white);
    p.drawText(clip, Qt::AlignCenter, "CLIP");
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QRect(meterRight + 42, y, 150, 18), Qt::AlignVCenter,
               QString("%1 / %2 dBFS").arg(Decimal(level.peakDb, 1, state_.language), Decimal(level.rmsDb, 1, state_.language)));
  }
  p.drawText(QRect(meterRight + 42, 36 + channels * kMeterRow - 6, 150, 16), Qt::AlignVCenter,
             tr("pico / RMS"));

  // The oscilloscope: black, a line every 5 ms, each channel in its own band.
  const int scopeTop = 36 + channels * kMeterRow + 12, scopeBottom = h - kTunerHeight - 8;
  const QRect scope(8, scopeTop, w - 16, std::max(20, scopeBottom - scopeTop));
  p.fillRect(scope, Qt::black);
  const std::int32_t frames = std::max(2, a.sampleRate * ScopeMilliseconds() / 1000);
  p.setPen(QColor(50, 70, 50));
  for (int ms = 5; ms < ScopeMilliseconds(); ms += 5) {
    const int x = scope.left() + scope.width() * ms / ScopeMilliseconds();
    p.drawLine(x, scope.top(), x, scope.bottom());
  }
  const ScopeTrace trace = TriggeredTrace(a, frames);
  const double band = double(scope.height()) / channels;
  for (int c = 0; c < channels; ++c) {
    const double mid = scope.top() + band * (c + 0.5);
    p.setPen(QColor(50, 70, 50));
    p.drawLine(scope.left(), int(mid), scope.right(), int(mid));
    const std::vector<float>& v = trace.channels[c];
    if (v.empty()) continue;
    // One vertical stroke per pixel column, from the lowest to the highest value the
    // column's frames reach, joined to the next: cheap, and no sample is skipped.
    p.setPen(QColor(90, 255, 120));
    // 1323 frames (30 ms at 44100 Hz) over a scope 624 wide give 2.12 frames per column.
    const double framesPerColumn = double(frames) / scope.width();
    // Full scale reaches 48% of the band on either side of its middle, which keeps neighbouring
    // channels apart.
    const auto rowOf = [&](float value) { return int(std::lround(mid - value * band * 0.48)); };
    QVector<QPoint> points;
    points.reserve(scope.width() * 2 + 2);
    for (int x = 0; x < scope.width(); ++x) {
      const double from = trace.start + x * framesPerColumn, to = from + std::max(1.0, framesPerColumn);
      const auto first = std::size_t(from);
      // Rounded up so that columns overlap: at 2.12 frames per column and a start of 0, column 1
      // covers frames 2 to 5 and column 2 begins at 4.
      const auto last = std::min(v.size() - 1, std::size_t(std::ceil(to)));
      float low = v[std::min(first, v.size() - 1)], high = low;
      for (std::size_t i = first; i <= last; ++i) {
        low = std::min(low, v[i]);
        high = std::max(high, v[i]);
      }
      // A column of one frame or less: the wave's value where the column starts.
      if (framesPerColumn <= 1)
        low = high = float(v[first] + (v[std::min(first + 1, v.size() - 1)] - v[first]) * (from - double(first)));
      // High and low go in as a pair, so the polyline draws the column's stroke and then links its
      // low to the next column's high.
      points.append(QPoint(scope.left() + x, rowOf(high)));
      points.append(QPoint(scope.left() + x, rowOf(low)));
    }
    p.drawPolyline(points.data(), int(points.size()));
  }
  p.setPen(QColor(150, 150, 150));
  p.drawText(
      scope.adjusted(6, 2, -6, -2), Qt::AlignTop | Qt::AlignRight,
      trace.triggered ? tr("disparo: cruce por cero ascendente") : tr("sin disparo"));

  // The tuner: the frequency, the nearest note and a needle over -50 .. +50 cents.
  const double hz = listening ? EstimateFrequency(a) : 0;
  // hz is 0 while not listening because the analysis still holds the last sound, which would
  // otherwise show as a current pitch. TuneTo then returns an empty note.
  const Tuning tuning = TuneTo(hz);
  const QRect tuner(8, h - kTunerHeight, w - 16, kTunerHeight - 6);
  QFont big = font();
  big.setPixelSize(24);
  big.setBold(true);
  p.setFont(big);
  p.setPen(palette().color(QPalette::WindowText));
  // Rounded before the sign is chosen, so a deviation of 0.3 reads 0 and not +0.
  const long cents = std::lround(tuning.cents);
  const QString reading = hz > 0 ? tr("%1 Hz   %2   %3 cents")
                                       .arg(Decimal(hz, 2, state_.language), QString::fromStdString(tuning.note),
                                            QString(cents > 0 ? "+" : "") + QString::number(cents))
                                 : QString::fromUtf8("— Hz");
  p.drawText(QRect(tuner.left(), tuner.top(), tuner.width() / 2 + 60, tuner.height()), Qt::AlignVCenter, reading);
  // The keys keep the three states apart: empty for no listening, the note's name, and a dash when
  // no frequency is found.
  if (!listening)
    Speak(QString(), tr("No se escucha la entrada."));
  else if (hz > 0)
    Speak(QString::fromStdString(tuning.note),
          tr("Nota %1, %2 Hz").arg(QString::fromStdString(tuning.note), Decimal(hz, 0, state_.language)));
  else
    Speak(QStringLiteral("-"), tr("Sin frecuencia"));
  p.setFont(font());
  const QRect scale(tuner.left() + tuner.width() / 2 + 70, tuner.top() + 14, tuner.width() / 2 - 80, 20);
  p.fillRect(scale, QColor(230, 230, 230));
  p.setPen(QColor(120, 120, 120));
  for (int cents = -50; cents <= 50; cents += 10) {
    const int x = scale.left() + (cents + 50) * scale.width() / 100;
    p.drawLine(x, scale.bottom() - (cents == 0 ? 20 : 6), x, scale.bottom());
  }
  if (hz > 0) {
    // A frequency outside the notes' range can lie more than 50 cents off; the needle then rests
    // at the end of the scale.
    const double share = std::clamp((tuning.cents + 50) / 100, 0.0, 1.0);
    const int x = scale.left() + int(std::lround(share * scale.width()));
    p.fillRect(x - 2, scale.top() - 6, 5, scale.height() + 12,
               std::abs(tuning.cents) <= 5 ? QColor(40, 170, 60) : QColor(220, 60, 40));
  }
  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(QRect(scale.left() - 30, scale.bottom() + 2, 60, 14), Qt::AlignCenter, "-50");
  p.drawText(QRect(scale.right() - 30, scale.bottom() + 2, 60, 14), Qt::AlignCenter, "+50");
}

}  // namespace tarvelo::gui
