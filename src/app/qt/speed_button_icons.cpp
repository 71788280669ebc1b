#include "app/qt/speed_button_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygon>
#include <cmath>

namespace tarvelo::gui {

namespace {

constexpr int kSize = 18;

void Page(QPainter& p) {
  p.setPen(QColor(60, 60, 60));
  p.setBrush(Qt::white);
  p.drawPolygon(QPolygon({{3, 1}, {11, 1}, {15, 5}, {15, 16}, {3, 16}}));
  p.drawPolyline(QPolygon({{11, 1}, {11, 5}, {15, 5}}));
}

void Sine(QPainter& p, QRectF box, double periods, const QColor& colour) {
  QPainterPath path;
  for (int i = 0; i <= 32; ++i) {
    const double t = i / 32.0;
    const QPointF point(box.left() + t * box.width(), box.center().y() - box.height() / 2 * std::sin(2 * M_PI * periods * t));
    if (i == 0)
      path.moveTo(point);
    else
      path.lineTo(point);
  }
  p.setPen(QPen(colour, 1.4));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
}

void PlayTriangle(QPainter& p, int left) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 140, 0));
  p.drawPolygon(QPolygon({{left, 3}, {left + 10, 9}, {left, 15}}));
}

void Draw(QPainter& p, const QString& c) {
  if (c == "cm_FileNew") {
    Page(p);
  } else if (c == "cm_FileOpen") {
    p.setPen(QColor(120, 90, 0));
    p.setBrush(QColor(240, 200, 80));
    p.drawPolygon(QPolygon({{1, 4}, {6, 4}, {8, 6}, {15, 6}, {15, 15}, {1, 15}}));
    p.setBrush(QColor(255, 225, 120));
    p.drawPolygon(QPolygon({{3, 9}, {17, 9}, {15, 15}, {1, 15}}));
  } else if (c == "cm_FileOpenNoWave") {
    Page(p);
    p.setPen(QColor(0, 0, 160));
    for (int y = 6; y <= 14; y += 3) p.drawLine(5, y, 12, y);
  } else if (c == "cm_FileSaveAs") {
    p.setPen(QColor(20, 20, 80));
    p.setBrush(QColor(60, 80, 170));
    p.drawRect(2, 2, 14, 14);
    p.setBrush(Qt::white);
    p.drawRect(5, 2, 8, 5);
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(4, 10, 10, 6);
  } else if (c == "cm_FilePrint") {
    p.setPen(QColor(50, 50, 50));
    p.setBrush(Qt::white);
    p.drawRect(5, 1, 8, 6);
    p.setBrush(QColor(170, 170, 170));
    p.drawRect(1, 7, 16, 6);
    p.setBrush(Qt::white);
    p.drawRect(5, 11, 8, 6);
  } else if (c == "cm_PrintClipboard") {
    p.setPen(QColor(100, 70, 20));
    p.setBrush(QColor(190, 140, 70));
    p.drawRect(2, 2, 12, 15);
    p.setBrush(Qt::white);
    p.drawRect(5, 5, 11, 12);
    Sine(p, QRectF(6, 8, 9, 6), 1, QColor(0, 128, 0));
  } else if (c == "cm_Exit") {
    p.setPen(QColor(80, 40, 0));
    p.setBrush(QColor(170, 110, 50));
    p.drawRect(2, 1, 9, 16);
    p.setPen(QPen(QColor(200, 0, 0), 2));
    p.drawLine(8, 9, 16, 9);
    p.drawLine(13, 6, 16, 9);
    p.drawLine(13, 12, 16, 9);
  } else if (c == "cm_Sintetizar") {
    QFont f;
    f.setPixelSize(10);
    f.setItalic(true);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0, 0, 140));
    p.drawText(QRect(0, 0, kSize, 9), Qt::AlignCenter, "f(x)");
    Sine(p, QRectF(1, 10, 16, 7), 2, QColor(0, 128, 0));
  } else if (c == "cm_SintetizarNoArmonicos") {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 90, 180));
    const int heights[] = {14, 9, 11, 5, 7};
    for (int i = 0; i < 5; ++i) p.drawRect(1 + 3 * i, 17 - heights[i], 2, heights[i]);
  } else if (c == "cm_Sintetizar_Canso") {
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(2, 11, 5, 4));
    p.drawEllipse(QRectF(10, 9, 5, 4));
    p.drawLine(QPointF(6.5, 13), QPointF(6.5, 3));
    p.drawLine(QPointF(14.5, 11), QPointF(14.5, 1));
    p.drawLine(QPointF(6.5, 3), QPointF(14.5, 1));
  } else if (c == "cm_CalculoCoeficientesFourier") {
    Sine(p, QRectF(1, 1, 16, 7), 1.5, QColor(0, 128, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(180, 0, 0));
    const int heights[] = {8, 2, 5, 1, 3};
    for (int i = 0; i < 5; ++i) p.drawRect(1 + 3 * i, 17 - heights[i], 2, heights[i]);
  } else if (c == "cm_Opciones_Presentacion") {
    p.setPen(QColor(60, 60, 60));
    for (int y : {4, 9, 14}) p.drawLine(1, y, 16, y);
    p.setBrush(QColor(220, 180, 60));
    p.drawRect(4, 2, 3, 4);
    p.drawRect(11, 7, 3, 4);
    p.drawRect(7, 12, 3, 4);
  } else if (c == "cm_Ir_A_Muestra") {
    p.setPen(QPen(QColor(128, 64, 0), 1, Qt::DotLine));
    p.drawLine(14, 1, 14, 17);
    p.setPen(QPen(QColor(0, 0, 160), 2));
    p.drawLine(2, 9, 12, 9);
    p.drawLine(8, 5, 12, 9);
    p.drawLine(8, 13, 12, 9);
  } else if (c == "cm_Registrar") {
    p.setPen(QColor(120, 0, 0));
    p.setBrush(QColor(220, 0, 0));
    p.drawEllipse(QRectF(3, 3, 12, 12));
  } else if (c == "cm_Reproducir") {
    PlayTriangle(p, 4);
  } else if (c == "cm_Reproducir_Aqui") {
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(3, 3, 3, 15);
    PlayTriangle(p, 6);
  } else if (c == "cm_Reproducir_Seleccion_Preview") {
    p.setPen(QPen(QColor(0, 0, 255), 1));
    p.drawPolyline(QPolygon({{4, 2}, {2, 2}, {2, 16}, {4, 16}}));
    p.drawPolyline(QPolygon({{14, 2}, {16, 2}, {16, 16}, {14, 16}}));
    PlayTriangle(p, 5);
  } else if (c == "cm_Parar") {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    p.drawRect(4, 4, 10, 10);
  } else if (c == "cm_Ayuda") {
    QFont f;
    f.setPixelSize(16);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0, 0, 160));
    p.drawText(QRect(0, 0, kSize, kSize), Qt::AlignCenter, "?");
  }
}

}  // namespace

QIcon SpeedButtonIcon(const QString& command, bool darkFace) {
  QIcon icon;
  for (bool disabled : {false, true}) {
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    if (darkFace) {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(235, 235, 235));
      p.drawRoundedRect(QRectF(0, 0, kSize, kSize), 3, 3);
    }
    Draw(p, command);
    p.end();
    if (disabled) {
      QImage grey = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
      for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x) {
          const QColor c = grey.pixelColor(x, y);
          const int g = 150 + qGray(c.rgb()) / 3;
          grey.setPixelColor(x, y, QColor(g, g, g, c.alpha() / 2));
        }
      icon.addPixmap(QPixmap::fromImage(grey), QIcon::Disabled);
    } else {
      icon.addPixmap(pixmap, QIcon::Normal);
    }
  }
  return icon;
}

}  // namespace tarvelo::gui
