#include "import/qt/text_import_dialog.h"

#include <QFileInfo>
#include <QPlainTextEdit>
#include <QStringList>

#include "document/format_code.h"
#include "document/number_text.h"
#include "import/text_file_preview.h"
#include "program/message_table.h"

namespace tarvelo::gui {

TFormFormatoRadioImportarSonido::TFormFormatoRadioImportarSonido(ProgramState& state, ChooseText chooseText,
                                                                 QWidget* parent)
    : FormatTextDialog(state, "FormFormatoRadioImportarSonido", QStringLiteral("Importar sonido"),
                       EncodeFormatCode(1, 8, 11025), std::move(chooseText), parent) {}

void TFormFormatoRadioImportarSonido::LeaveLargeFile() {
  largeFile_.clear();
  MemoImportar->setReadOnly(false);
}

void TFormFormatoRadioImportarSonido::BitBtnEnganxarClick() {
  LeaveLargeFile();
  FormatTextDialog::BitBtnEnganxarClick();
}

void TFormFormatoRadioImportarSonido::BitBtnEstandarClick() {
  const std::optional<std::string> path = chooseText_ ? chooseText_() : std::nullopt;
  if (!path) return;
  if (QFileInfo(QString::fromStdString(*path)).size() <= kLargeTextBytes) {
    if (LoadWholeFile(*path)) LeaveLargeFile();
    return;
  }
  const std::optional<TextFilePreview> preview = PreviewTextFile(*path, kPreviewLines);
  if (!preview) {
    ReportError(state_, kMessageTextNotRead);
    return;
  }
  QStringList lines;
  lines.reserve(qsizetype(preview->firstLines.size()) + 1);
  lines.append(QString::fromStdString(MessageText(state_, kMessageLargeTextShown))
                   .arg(QString::fromStdString(*path), QString::fromStdString(NumberText(double(preview->lineCount))),
                        QString::fromStdString(NumberText(double(preview->firstLines.size())))));
  for (const std::string& line : preview->firstLines) lines.append(QString::fromUtf8(line.data(), qsizetype(line.size())));
  MemoImportar->setPlainText(lines.join(QLatin1Char('\n')));
  MemoImportar->setReadOnly(true);
  largeFile_ = *path;
}

}  // namespace tarvelo::gui
