#include "app/qt/window_services.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>

#include "app/qt/form_about.h"
#include "app/qt/help_window.h"
#include "audio/qt/format_radio_dialog.h"
#include "document/audio_decoder.h"
#include "files/qt/region_output.h"
#include "files/qt/sz_open_dialog.h"
#include "platform/qt/message_boxes.h"
#include "platform/qt/dialog_frame.h"

namespace tarvelo::gui {

namespace {

// The file dialogs' types, in the user's language.
QString WavFilter() { return QCoreApplication::translate("QtWindowServices", "Archivos de sonido (*.wav)|*.wav|"); }

// SaveFileDialogWav asks its replace question about the name really written: a name the
// ".wav" rule lengthens (mi.sonido) is put into the dialog before it looks for the file, so
// the question names mi.sonido.wav and "No" keeps the dialog open as for any other name.
class SaveFileDialogWav : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

 protected:
  void accept() override {
    const QStringList files = selectedFiles();
    if (files.size() == 1 && !QFileInfo(files.front()).isDir()) {
      const QString written = QString::fromStdString(WithWavExtension(files.front().toStdString()));
      // Into the name box itself: selectFile leaves a box the user is typing in alone.
      auto* box = findChild<QLineEdit*>("fileNameEdit");
      if (written != files.front() && box != nullptr) box->setText(written);
      if (written != files.front() && box == nullptr) selectFile(written);
    }
    QFileDialog::accept();
  }
};

// Beside the WAV files, every sound file FFmpeg reads here.
QString SoundsFilter() {
  QStringList patterns;
  for (const std::string& extension : DecodableExtensions()) patterns << QString::fromStdString("*." + extension);
  return QCoreApplication::translate("QtWindowServices", "Sonidos") + "|" + patterns.join(';') + "|";
}

}  // namespace

QtWindowServices::QtWindowServices(Language language) : language_(language) {}
QtWindowServices::~QtWindowServices() = default;

void QtWindowServices::SetLanguage(Language language) {
  if (language == language_) return;
  language_ = language;
  if (help_) help_->deleteLater();
  help_ = nullptr;
}

void QtWindowServices::Attach(QWidget* window) {
  window_ = window;
  about_ = new TFormAbout(window);

  openDialogWav_ = std::make_unique<TSzOpenDialog>(window);
  openDialogWav_->DefaultExt = "wav";
  openDialogWav_->Filter = WavFilter() + SoundsFilter();
  openDialogWav_->Title =
      QCoreApplication::translate("QtWindowServices", "Abrir archivo de audio  en forma de onda - Tarvelo - Zarpel 96");

  openDialogNoWav_ = std::make_unique<TSzOpenDialog>(window);
  openDialogNoWav_->DefaultExt = "*.txt";
  openDialogNoWav_->Filter =
      QCoreApplication::translate("QtWindowServices", "Archivo texto (*.txt)|*.txt|Todo tipo de archivo (*.*)|*.*|");
  openDialogNoWav_->Title = QCoreApplication::translate(
      "QtWindowServices",
      "Importar archivo de audio sintetizado mediante un lenguaje de programación - Tarvelo - Zarpel 96");

  formFormatoRadio_ = new TFormFormatoRadio(window);
}

void QtWindowServices::Detach() {
  about_.clear();
  help_.clear();
  openDialogWav_.reset();
  openDialogNoWav_.reset();
  window_ = nullptr;
}

BoxAnswer QtWindowServices::ShowBox(BoxKind kind, std::string_view title, std::string_view text) {
  return ShowMessageBox(window_, kind, title, text);
}

void QtWindowServices::ShowAbout() {
  if (about_) about_->ShowModal();
}

void QtWindowServices::ShowHelp(const QString& page) {
  // Opened from a modal dialog, the window belongs to it, so that both take input; opened
  // from the main window, it belongs to that.
  QWidget* owner = QApplication::activeModalWidget();
  if (owner == nullptr) owner = window_;
  if (!help_) help_ = new HelpWindow(owner, QString::fromLatin1(LanguageCode(language_)));
  if (help_->parentWidget() != owner) {
    const QRect place = help_->geometry();
    help_->setParent(owner, Qt::Window);
    help_->setGeometry(place);
  }
  help_->ShowPage(page);
  PlaceOverOwner(*help_);
  help_->show();
  help_->raise();
  help_->activateWindow();
}

std::optional<std::string> QtWindowServices::ChooseSoundToOpen() {
  if (!openDialogWav_ || !openDialogWav_->Execute()) return std::nullopt;
  return openDialogWav_->FileName().toStdString();
}

std::optional<std::string> QtWindowServices::ChooseTextToImport() {
  if (!openDialogNoWav_ || !openDialogNoWav_->Execute()) return std::nullopt;
  return openDialogNoWav_->FileName().toStdString();
}

std::optional<FormatCode> QtWindowServices::ChooseRecordingFormat() {
  if (!formFormatoRadio_) return std::nullopt;
  return formFormatoRadio_->Execute();
}

std::optional<std::string> QtWindowServices::ChooseSaveName() {
  SaveFileDialogWav dialog(window_, QCoreApplication::translate("QtWindowServices",
                                                                "Almacenar audio en forma de onda - Tarvelo - Zarpel 96"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);  // so that the name is set before the question
  dialog.setOption(QFileDialog::DontResolveSymlinks);  // a link is named as such, never its target
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters(TSzOpenDialog::NameFilters(WavFilter()));
  dialog.setDefaultSuffix("wav");
  // An existing file is replaced only after the dialog's own question.
  // Like the open dialogs, it starts with the name chosen last.
  if (!saveName_.isEmpty()) dialog.selectFile(saveName_);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  saveName_ = dialog.selectedFiles().front();
  return saveName_.toStdString();
}

void QtWindowServices::Print(const QPixmap& picture) { PrintPicture(window_, picture); }

void QtWindowServices::StartProcess(const QString& program, const QStringList& arguments) {
  QProcess::startDetached(program, arguments);
}

}  // namespace tarvelo::gui
