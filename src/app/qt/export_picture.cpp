/*
 * Saves the sound view as a PNG or SVG picture drawn by the window's own PaintView.
 * ExportPictureCommand takes the dialog's starting size from PictureRowsOf, shows the dialog,
 * settles the file name and hands the choices to WriteViewPicture. That function asks
 * PictureRowsOf for the rows again, paints them into a memory buffer and passes the finished bytes
 * to WritePictureFile, so a failed painting or encoding never reaches the file. The dialog stays
 * alive between attempts, which keeps the user's entries when a choice has to be made again.
 */
#include "app/qt/export_picture.h"

#include <QBuffer>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QSvgGenerator>
#include <algorithm>

#include "analysis/picture_file.h"
#include "files/file_commands.h"
#include "program/message_table.h"
#include "program/program_state.h"
#include "view/layout.h"
#include "view/qt/paint_view.h"
#include "view/wave_picture.h"

namespace tarvelo::gui {

ExportPictureDialog::ExportPictureDialog(int width, int height, QWidget* parent) : QDialog(parent) {
  setObjectName("ExportPictureDialog");
  setWindowTitle(tr("Exportar imagen"));
  auto* form = new QFormLayout(this);
  fileName = new QLineEdit(this);
  auto* browse = new QPushButton(tr("&Examinar..."), this);
  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(fileName);
  fileRow->addWidget(browse);
  auto* fileLabel = new QLabel(tr("&Archivo:"), this);
  fileLabel->setBuddy(fileName);
  form->addRow(fileLabel, fileRow);
  kind = new QComboBox(this);
  // The order matters: index 1 is read as SVG both by the browse button and by
  // ExportPictureCommand.
  kind->addItems({"PNG", "SVG"});
  form->addRow(tr("&Tipo:"), kind);
  // Makes one size box. The starting value is clamped to the box's range, so a view of width 0
  // starts at 1.
  auto side = [this](int value) {
    auto* box = new QSpinBox(this);
    box->setRange(1, kMostPictureSide);
    box->setValue(std::clamp(value, 1, kMostPictureSide));
    box->setSuffix(tr(" píxeles"));
    return box;
  };
  pictureWidth = side(width);
  pictureHeight = side(height);
  form->addRow(tr("A&ncho:"), pictureWidth);
  form->addRow(tr("A&lto:"), pictureHeight);
  // What a screen reader says of each field beside its label.
  fileName->setAccessibleDescription(tr("El archivo de la imagen; sin la extensión del tipo elegido, se le añade"));
  browse->setAccessibleDescription(tr("Elige el archivo de la imagen en un diálogo de archivos"));
  kind->setAccessibleDescription(tr("PNG: una imagen de píxeles; SVG: un dibujo vectorial"));
  pictureWidth->setAccessibleDescription(tr("El ancho de la imagen en píxeles"));
  pictureHeight->setAccessibleDescription(tr("El alto de la imagen en píxeles"));
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(tr("Aceptar"), QDialogButtonBox::AcceptRole)
      ->setAccessibleDescription(tr("Escribe la imagen en el archivo"));
  buttons->addButton(tr("Cancelar"), QDialogButtonBox::RejectRole)
      ->setAccessibleDescription(tr("Cierra el cuadro sin escribir nada"));
  form->addRow(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Cancelling the file dialog leaves both the name and the earlier confirmation as they were. The
  // kind only picks the filter here; the extension is settled later by ExportPictureCommand.
  connect(browse, &QPushButton::clicked, this, [this] {
    const bool svg = kind->currentIndex() == 1;
    const QString name = QFileDialog::getSaveFileName(this, tr("Exportar imagen"), fileName->text(),
                                                      svg ? tr("Imagen SVG (*.svg)") : tr("Imagen PNG (*.png)"));
    if (name.isEmpty()) return;
    fileName->setText(name);
    // Kept as the exact text returned, so any later edit of the name no longer matches it and the
    // question about replacing is asked again.
    confirmed = name;
  });
}

// The layout's last row is inclusive, hence the added 1: with a top of 40 and a last row of 299
// the height is 260. The status bar cuts the rows short in a low window, and the height never
// falls below 1 because WriteViewPicture divides by it.
ViewPictureRows PictureRowsOf(const ProgramState& state, int viewHeight) {
  const ViewState& view = state.view;
  const ViewLayout layout = ComputeLayout(view, state.document.channels);
  const int top = view.showToolBar ? kToolBarHeight : 0;
  const int last = state.document.channels == 2 ? layout.bottom2 : layout.bottom1;
  const int bottom = std::min(last + 1, viewHeight - (view.showStatusBar ? kStatusBarHeight : 0));
  return {top, std::max(1, bottom - top)};
}

int WriteViewPicture(ProgramState& state, const QString& path, bool svg, int width, int height, int viewWidth,
                     int viewHeight) {
  if (width < 1 || height < 1 || width > kMostPictureSide || height > kMostPictureSide) return kMessagePictureSize;
  // The window's own painting, scaled onto the picture: the strip, the lines, the wave, the
  // ruler and the scale as shown, drawn at the picture's resolution rather than enlarged
  // pixel by pixel. The tool bar and the status bar that cover the rest are left out.
  const ViewPictureRows rows = PictureRowsOf(state, viewHeight);
  const auto paint = [&](QPainter& painter) {
    painter.fillRect(QRect(0, 0, width, height), Qt::white);
    // The painter applies the latest transform first: a view row is moved up by rows.top, then
    // scaled. With rows.top at 40 and a vertical factor of 2, view row 50 lands on picture row 20.
    painter.scale(double(width) / std::max(1, viewWidth), double(height) / rows.height);
    painter.translate(0, -rows.top);
    // Set after the transform, so the clip is in view coordinates like everything PaintView draws.
    painter.setClipRect(QRect(0, rows.top, viewWidth, rows.height));
    // PaintView gets the live state, so the client rectangle is put back afterwards and an export
    // leaves the window's value unchanged.
    const ClientRect kept = state.view.clientRect;
    PaintView(state, painter, viewWidth, viewHeight);
    state.view.clientRect = kept;
  };
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (svg) {
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(width, height));
    generator.setViewBox(QRect(0, 0, width, height));
    QPainter painter;
    if (!painter.begin(&generator)) return kMessagePictureNotWritten;
    paint(painter);
    // The generator completes its document when the painter ends, so the bytes may be searched and
    // changed only after this.
    painter.end();
    // The generator gives the size in millimetres; a picture of pixels says pixels.
    const qsizetype from = bytes.indexOf("<svg width=\""), to = bytes.indexOf("\n", from);
    // Swaps the rest of the header line from the width on; if the header is not found, the
    // document stays as generated.
    if (from >= 0 && to > from)
      bytes.replace(from, to - from, QString("<svg width=\"%1\" height=\"%2\"").arg(width).arg(height).toUtf8());
  } else {
    // The new image's pixels are uninitialised; the white fill in paint covers them all.
    QImage image(width, height, QImage::Format_RGB32);
    {
      QPainter painter(&image);
      paint(painter);
    }
    // Also catches an image whose memory could not be allocated, since a null image does not save.
    if (!image.save(&buffer, "PNG")) return kMessagePictureNotWritten;
  }
  return WritePictureFile(path.toStdString(), {std::string(bytes.constData(), std::size_t(bytes.size()))});
}

void ExportPictureCommand(ProgramState& state, QWidget* parent, int viewWidth, int viewHeight) {
  if (IsAudioBusy(state) || !state.document.isOpen) return;
  ExportPictureDialog dialog(viewWidth, PictureRowsOf(state, viewHeight).height, parent);
  // An empty name, a refused destination or a size message shows the dialog again; any other
  // result, success included, ends the command.
  while (dialog.exec() == QDialog::Accepted) {
    QString path = dialog.fileName->text();
    if (path.isEmpty()) continue;
    const bool svg = dialog.kind->currentIndex() == 1;
    const QString extension = svg ? ".svg" : ".png";
    // For PNG, "wave" becomes "wave.png" and "wave.PNG" stays; for SVG, "wave.png" becomes
    // "wave.png.svg". Only this copy changes, not the text in the box.
    if (!path.endsWith(extension, Qt::CaseInsensitive)) path += extension;
    // Nothing through a link, and no file replaced that nobody was asked about: a name typed
    // in the box, or one the extension lengthened, is asked about here.
    if (!AgreedDestination(state, path.toStdString(), path == dialog.confirmed)) continue;
    const int result = WriteViewPicture(state, path, svg, dialog.pictureWidth->value(), dialog.pictureHeight->value(),
                                        viewWidth, viewHeight);
    ReportError(state, result);
    if (result != kMessagePictureSize) return;
  }
}

}  // namespace tarvelo::gui
