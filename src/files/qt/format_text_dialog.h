#pragma once

#include <QDialog>
#include <QtGlobal>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "program/manual_examples.h"
#include "program/sound_document.h"

class QPlainTextEdit;
class QPushButton;

namespace tarvelo {
struct ProgramState;
}

namespace tarvelo::gui {

class FormatRadioGroups;

// The dialogs that take a format and a text: the three format groups, the text box
// MemoImportar, "&Pegar" (the clipboard's text in place of the box's), "&Abrir..." (a text
// file's lines in place of them, chosen through chooseText) and OK / Cancel. Created once;
// the box and the choices persist between showings.
//
// A file too large for a text box (ten minutes of samples are 150 MB) is not loaded into it:
// the box shows the file's line count and first lines, read-only, and stands for the file,
// which the caller then reads itself (LargeFile()). "&Pegar" or a smaller file give the box
// back to the user.
class FormatTextDialog : public QDialog {
  Q_OBJECT

 public:
  // The text file dialog's answer: the chosen path, or nothing when cancelled.
  using ChooseText = std::function<std::optional<std::string>()>;

  // The manual's page on the text (helpPage) and the examples of its kind.
  struct Help {
    QString page;
    ExampleKind examples;
  };
  FormatTextDialog(ProgramState& state, const char* formName, const QString& caption, FormatCode initial,
                   ChooseText chooseText, const Help& help, QWidget* parent);

  FormatRadioGroups* Formats = nullptr;
  QPlainTextEdit* MemoImportar = nullptr;
  QPushButton* BitBtnEnganxar = nullptr;  // "&Pegar"
  QPushButton* BitBtnEstandar = nullptr;  // "&Abrir..."
  QPushButton* BitBtnAceptar = nullptr;
  QPushButton* BitBtnCancelar = nullptr;
  QPushButton* BitBtnAyuda = nullptr;     // the manual's page on the text
  QPushButton* BitBtnEjemplos = nullptr;  // a menu of ready texts
  // Set only by OK; the caller clears it before showing the dialog.
  bool accepted = false;

  // Files larger than this are not loaded into the text box.
  static constexpr qint64 kLargeTextBytes = 4 << 20;
  static constexpr std::size_t kPreviewLines = 1000;

  // The box's text in UTF-8, lines separated by LF.
  std::string Text() const;
  // The file the text box stands for, when it shows only its first lines; empty otherwise.
  const std::string& LargeFile() const { return largeFile_; }

  void BitBtnEnganxarClick();
  void BitBtnEstandarClick();
  // An example's format and text in place of the box's.
  void FillExample(const ManualExample& example);
  void accept() override;

  // A text with its CR LF and lone CR breaks made LF, as the box holds lines.
  static QString BoxText(QString text);

 protected:
  void showEvent(QShowEvent* event) override;
  // Fills the box with the lines of the file at path; false (and the box unchanged) when it
  // cannot be read, after message 2071.
  bool LoadWholeFile(const std::string& path);
  // Shows a large file's line count and first lines; false as LoadWholeFile.
  bool ShowLargeFile(const std::string& path);
  void LeaveLargeFile();

  ProgramState& state_;
  ChooseText chooseText_;
  std::string largeFile_;
};

}  // namespace tarvelo::gui
