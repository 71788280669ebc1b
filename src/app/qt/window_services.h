#pragma once

#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "files/file_commands.h"
#include "platform/catalogue.h"
#include "program/host.h"

class QWidget;

namespace tarvelo::gui {

class HelpWindow;
class TFormAbout;
class TFormFormatoRadio;
class TSzOpenDialog;

// Everything modal or outside the window that the main window asks for: message boxes,
// file dialogs, the About box, printing, starting a process. The program uses the Qt
// implementation; tests put a recording one in its place.
class WindowServices : public FileDialogs {
 public:
  virtual BoxAnswer ShowBox(BoxKind kind, std::string_view title, std::string_view text) = 0;
  virtual void ShowAbout() = 0;
  // The manual's help window at page ("expresiones.html", with an optional "#anchor");
  // services without a manual show nothing.
  virtual void ShowHelp(const QString& /*page*/) {}
  // SzOpenDialogNoWav: the text file to import.
  virtual std::optional<std::string> ChooseTextToImport() = 0;
  // TFormFormatoRadio: the format of a new recording, or nothing when cancelled.
  virtual std::optional<FormatCode> ChooseRecordingFormat() = 0;
  virtual void Print(const QPixmap& picture) = 0;
  // Starts a detached process without a shell; the result is not checked.
  virtual void StartProcess(const QString& program, const QStringList& arguments) = 0;
};

// The real dialogs, all modal to the main window.
class QtWindowServices : public WindowServices {
 public:
  explicit QtWindowServices(Language language = Language::Spanish);
  ~QtWindowServices() override;
  // The language of the manual; a help window open in another closes, the next opens in it.
  void SetLanguage(Language language);
  // The window the dialogs belong to; the About box is created here.
  void Attach(QWidget* window);
  // Deletes those dialogs while their window still exists (it would delete them first).
  void Detach();

  BoxAnswer ShowBox(BoxKind kind, std::string_view title, std::string_view text) override;
  void ShowAbout() override;
  void ShowHelp(const QString& page) override;
  std::optional<std::string> ChooseSoundToOpen() override;
  std::optional<std::string> ChooseSaveName() override;
  std::optional<std::string> ChooseTextToImport() override;
  std::optional<FormatCode> ChooseRecordingFormat() override;
  void Print(const QPixmap& picture) override;
  void StartProcess(const QString& program, const QStringList& arguments) override;

 private:
  QWidget* window_ = nullptr;
  Language language_;
  QPointer<TFormAbout> about_;  // a child of the window, which deletes it
  QPointer<HelpWindow> help_;   // a child of the window or of the dialog it was opened from
  std::unique_ptr<TSzOpenDialog> openDialogWav_;
  std::unique_ptr<TSzOpenDialog> openDialogNoWav_;
  QPointer<TFormFormatoRadio> formFormatoRadio_;  // a child of the window, which deletes it
  QString saveName_;  // SaveFileDialogWav's FileName, kept between uses
};

}  // namespace tarvelo::gui
