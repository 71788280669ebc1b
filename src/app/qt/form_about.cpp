/*
 * Shows a fixed-size About box whose picture is drawn in code, with the version label as a child
 * widget above it. ShowModal centres the box and blocks until a key or a mouse press ends the
 * dialog. The painting uses fixed pixel positions, so the size set in the constructor, the label's
 * place and the drawing have to be changed together.
 */
#include "app/qt/form_about.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <cmath>

#include "program/message_table.h"

namespace tarvelo::gui {

TFormAbout::TFormAbout(QWidget* parent) : QDialog(parent) {
  setObjectName("FormAbout");
  setWindowTitle(QString::fromStdString(AboutCaption()));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(302, 356);
  versionLabel_ = new QLabel("V: 1 (19/96/1996)", this);
  versionLabel_->setObjectName("LabelVersion");
  versionLabel_->setAttribute(Qt::WA_TranslucentBackground);
  versionLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);  // a click on it closes the box too
  versionLabel_->setStyleSheet("color: rgb(255, 255, 220); background: transparent;");
  versionLabel_->move(48, 192);
  // No layout manages the label, so it takes its size from its text here.
  versionLabel_->adjustSize();
  // What the picture says, for a screen reader.
  setAccessibleName(tr("Acerca de Tarvelo"));
  setAccessibleDescription(tr("Tarvelo, versión 1: un diapasón y la onda que produce. Un clic, Intro o Escape "
                              "cierra el cuadro."));
  versionLabel_->setAccessibleDescription(tr("La versión del programa"));
}

void TFormAbout::keyPressEvent(QKeyEvent* event) {
  // Enter and Space close the box as a click does; Escape, as for every dialog.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
    accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void TFormAbout::ShowModal() {
  // On a free area 1920 wide and 1040 high the box moves 809 right and 342 down from the area's
  // corner. Without a screen it is still shown, just not moved.
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
  }
  // The result is ignored, so accepting and rejecting the box come to the same.
  exec();
}

void TFormAbout::mousePressEvent(QMouseEvent* event) {
  event->accept();
  accept();
}

void TFormAbout::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const int w = width(), h = height();
  QLinearGradient sky(0, 0, 0, h);
  sky.setColorAt(0, QColor(20, 40, 90));
  sky.setColorAt(1, QColor(5, 10, 30));
  p.fillRect(rect(), sky);

  // The tuning fork: a stem and two tines.
  const QColor steel(200, 205, 215);
  p.setPen(QPen(steel, 9, Qt::SolidLine, Qt::RoundCap));
  const int cx = w / 2;
  // One path keeps the tines and the bend a single stroke; the two curves meet at (cx, 150), where
  // the stem starts.
  QPainterPath fork;
  fork.moveTo(cx - 22, 40);
  fork.lineTo(cx - 22, 120);
  fork.quadTo(cx - 22, 150, cx, 150);
  fork.quadTo(cx + 22, 150, cx + 22, 120);
  fork.lineTo(cx + 22, 40);
  p.drawPath(fork);
  p.drawLine(cx, 150, cx, 180);
  p.setPen(QPen(steel.darker(130), 13, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(cx, 182, cx, 184);

  // Its vibration: arcs beside the tines.
  p.setPen(QPen(QColor(120, 200, 255, 160), 2));
  // Angles are in sixteenths of a degree: the left arcs run from 135 to 225 degrees and the right
  // ones from -45 to 45, so each set opens away from the fork. The radii are 12, 24 and 36.
  for (int k = 1; k <= 3; ++k) {
    const int r = 12 * k;
    p.drawArc(QRect(cx - 30 - r, 70 - r, 2 * r, 2 * r), 135 * 16, 90 * 16);
    p.drawArc(QRect(cx + 30 - r, 70 - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
  }

  // The waveform it makes: a decaying sine across the lower part.
  QPainterPath wave;
  const int baseline = 270;
  // At the width of 302, x runs from 16 to 286 and t from 0 to 1, giving seven cycles. The
  // amplitude falls from 40 pixels to about 4.4, as exp(-2.2) is about 0.11. The sine is
  // subtracted because y grows downwards.
  for (int x = 16; x <= w - 16; ++x) {
    const double t = double(x - 16) / double(w - 32);
    const double y = baseline - 40.0 * std::exp(-2.2 * t) * std::sin(2 * M_PI * 7 * t);
    if (x == 16)
      wave.moveTo(x, y);
    else
      wave.lineTo(x, y);
  }
  p.setPen(QPen(QColor(255, 170, 60, 90), 1));
  p.drawLine(16, baseline, w - 16, baseline);
  p.setPen(QPen(QColor(90, 230, 120), 2));
  // No brush is set, so the path is only outlined, not filled.
  p.drawPath(wave);

  p.setPen(QColor(255, 255, 220));
  QFont title = font();
  title.setPixelSize(30);
  title.setBold(true);
  p.setFont(title);
  p.drawText(QRect(0, 300, w, 40), Qt::AlignCenter, "Tarvelo");
}

}  // namespace tarvelo::gui
