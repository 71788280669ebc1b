#include "files/qt/format_text_dialog.h"

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "document/number_text.h"
#include "document/qt/format_radio_groups.h"
#include "document/qt/help_buttons.h"
#include "import/text_file_preview.h"
#include "platform/qt/dialog_frame.h"
#include "program/message_table.h"
#include "program/program_state.h"

namespace tarvelo::gui {

FormatTextDialog::FormatTextDialog(ProgramState& state, const char* formName, const QString& caption,
                                   FormatCode initial, ChooseText chooseText, const Help& help, QWidget* parent)
    : QDialog(parent), state_(state), chooseText_(std::move(chooseText)) {
  setObjectName(formName);
  setWindowTitle(caption);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(true);

  Formats = new FormatRadioGroups(initial, this);
  MemoImportar = new QPlainTextEdit(this);
  MemoImportar->setObjectName("MemoImportar");
  MemoImportar->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  MemoImportar->setMinimumSize(420, 260);
  MemoImportar->setTabChangesFocus(true);  // the keyboard leaves the box as any other
  MemoImportar->setAccessibleName(tr("Texto"));

  BitBtnEnganxar = new QPushButton(tr("&Pegar"), this);
  BitBtnEnganxar->setObjectName("BitBtnEnganxar");
  BitBtnEnganxar->setAutoDefault(false);
  BitBtnEstandar = new QPushButton(tr("&Abrir..."), this);
  BitBtnEstandar->setObjectName("BitBtnEstandar");
  BitBtnEstandar->setAutoDefault(false);
  BitBtnAceptar = MakeOkButton(*this, "BitBtnAceptar");
  BitBtnCancelar = MakeCancelButton(*this, "BitBtnCancelar");
  BitBtnCancelar->setAutoDefault(false);
  // "A&yuda": Alt+A is "&Abrir...".
  BitBtnAyuda = MakeHelpButton(*this, "BitBtnAyuda", tr("A&yuda"), help.page);
  BitBtnEjemplos = MakeExamplesButton(*this, "BitBtnEjemplos", tr("E&jemplos"), help.examples,
                                      [this](const ManualExample& e) { FillExample(e); }, state_.language);
  MemoImportar->setToolTip(tr("El texto que se convierte en sonido al aceptar"));
  BitBtnEnganxar->setToolTip(tr("Pone el texto del portapapeles en lugar del del cuadro (Alt+P)"));
  BitBtnEstandar->setToolTip(tr("Pone en el cuadro las líneas de un archivo de texto (Alt+A)"));
  BitBtnAceptar->setToolTip(tr("Convierte el texto en el sonido nuevo (Intro fuera del cuadro)"));
  BitBtnCancelar->setToolTip(tr("Cierra sin cambiar el sonido (Esc)"));
  connect(BitBtnEnganxar, &QPushButton::clicked, this, &FormatTextDialog::BitBtnEnganxarClick);
  connect(BitBtnEstandar, &QPushButton::clicked, this, &FormatTextDialog::BitBtnEstandarClick);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(BitBtnEnganxar);
  buttons->addWidget(BitBtnEstandar);
  buttons->addWidget(BitBtnEjemplos);
  setTabOrder(BitBtnEstandar, BitBtnEjemplos);  // Tab follows the row from its left
  buttons->addStretch();
  buttons->addWidget(BitBtnAceptar);
  buttons->addWidget(BitBtnCancelar);
  buttons->addWidget(BitBtnAyuda);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Formats);
  layout->addWidget(MemoImportar, 1);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

std::string FormatTextDialog::Text() const { return MemoImportar->toPlainText().toStdString(); }

QString FormatTextDialog::BoxText(QString text) {
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

void FormatTextDialog::BitBtnEnganxarClick() {
  LeaveLargeFile();
  MemoImportar->clear();
  MemoImportar->repaint();
  MemoImportar->setPlainText(BoxText(QGuiApplication::clipboard()->text()));
}

void FormatTextDialog::BitBtnEstandarClick() {
  const std::optional<std::string> path = chooseText_ ? chooseText_() : std::nullopt;
  if (!path) return;
  if (QFileInfo(QString::fromStdString(*path)).size() > kLargeTextBytes) {
    ShowLargeFile(*path);
    return;
  }
  if (LoadWholeFile(*path)) LeaveLargeFile();
}

void FormatTextDialog::FillExample(const ManualExample& e) {
  LeaveLargeFile();
  Formats->SetCode(e.format);
  MemoImportar->setPlainText(QString::fromStdString(e.text));
}

void FormatTextDialog::LeaveLargeFile() {
  largeFile_.clear();
  MemoImportar->setReadOnly(false);
}

bool FormatTextDialog::ShowLargeFile(const std::string& path) {
  const std::optional<TextFilePreview> preview = PreviewTextFile(path, kPreviewLines);
  if (!preview) {
    ReportError(state_, kMessageTextNotRead);
    return false;
  }
  QStringList lines;
  lines.reserve(qsizetype(preview->firstLines.size()) + 1);
  lines.append(QString::fromStdString(MessageText(state_, kMessageLargeTextShown))
                   .arg(QString::fromStdString(path), QString::fromStdString(NumberText(double(preview->lineCount))),
                        QString::fromStdString(NumberText(double(preview->firstLines.size())))));
  for (const std::string& line : preview->firstLines) lines.append(QString::fromUtf8(line.data(), qsizetype(line.size())));
  MemoImportar->setPlainText(lines.join(QLatin1Char('\n')));
  MemoImportar->setReadOnly(true);
  largeFile_ = path;
  return true;
}

bool FormatTextDialog::LoadWholeFile(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) {
    ReportError(state_, kMessageTextNotRead);
    return false;
  }
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    ReportError(state_, kMessageTextNotRead);
    return false;
  }
  MemoImportar->setPlainText(BoxText(QString::fromUtf8(bytes)));
  return true;
}

void FormatTextDialog::accept() {
  accepted = true;
  QDialog::accept();
}

void FormatTextDialog::showEvent(QShowEvent* event) {
  // Centred on the screen, as every dialog of the program.
  CentreOnScreen(*this);
  QDialog::showEvent(event);
}

}  // namespace tarvelo::gui
