#include "files/qt/sz_open_dialog.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

namespace tarvelo::gui {

namespace {

// Qt's file dialog with the placement and the closing question of TSzOpenDialog.
class PlacedFileDialog : public QFileDialog {
 public:
  // `collect` takes the chosen names before the closing question is asked.
  PlacedFileDialog(QWidget* parent, TSzOpenDialog& owner, std::function<void(const QStringList&)> collect)
      : QFileDialog(parent), owner_(owner), collect_(std::move(collect)) {}

 protected:
  void showEvent(QShowEvent* event) override {
    QFileDialog::showEvent(event);
    if (!placed_) {
      placed_ = true;
      if (QScreen* screen = QGuiApplication::primaryScreen())
        move(TSzOpenDialog::PlaceOnScreen(screen->geometry(), frameGeometry().size()));
      if (owner_.OnShow) owner_.OnShow();
    }
  }

  // Reached once Qt's own checks have accepted a file, not when Enter only opens a folder.
  void done(int result) override {
    if (result == QDialog::Accepted) {
      collect_(selectedFiles());
      if (owner_.OnCanClose && !owner_.OnCanClose()) return;
    }
    QFileDialog::done(result);
  }

 private:
  TSzOpenDialog& owner_;
  std::function<void(const QStringList&)> collect_;
  bool placed_ = false;
};

}  // namespace

TSzOpenDialog::TSzOpenDialog(QWidget* owner) : owner_(owner) {}

TSzOpenDialog::OptionSet TSzOpenDialog::DefaultOptions() {
  OptionSet options;
  options.set(ofHideReadOnly);
  options.set(ofEnableSizing);
  return options;
}

void TSzOpenDialog::SetInitialDir(const QString& dir) {
  QString d = dir;
  // "/" and a drive root such as "C:\" keep their delimiter: without it they name another folder.
  const bool driveRoot = d.size() == 3 && d[0].isLetter() && d[1] == ':';
  if (d.size() > 1 && !driveRoot && (d.endsWith('/') || d.endsWith('\\'))) d.chop(1);
  initialDir_ = d;
}

QString TSzOpenDialog::FileName() const {
  if (auto* dialog = qobject_cast<QFileDialog*>(handle_)) {
    const QStringList selected = dialog->selectedFiles();
    if (!selected.isEmpty()) return selected.front();
  }
  return fileName_;
}

QStringList TSzOpenDialog::NameFilters(const QString& filter) {
  QStringList parts = filter.split('|');
  if (!parts.isEmpty() && parts.back().isEmpty()) parts.removeLast();
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString description = parts[i].trimmed();
    const QString patterns = QString(parts[i + 1]).replace(';', ' ').trimmed();
    if (description.endsWith("(" + patterns + ")"))
      filters << description;
    else
      filters << description + " (" + patterns + ")";
  }
  return filters;
}

QPoint TSzOpenDialog::PlaceOnScreen(const QRect& screen, const QSize& dialog) {
  return {screen.left() + (screen.width() - dialog.width()) / 2,
          screen.top() + (screen.height() - dialog.height()) / 3};
}

bool TSzOpenDialog::Execute() {
  files_.clear();
  PlacedFileDialog dialog(owner_, *this, [this](const QStringList& chosen) { files_ = chosen; });
  dialog.setWindowTitle(Title);
  dialog.setOption(QFileDialog::DontUseNativeDialog);  // so that the placement holds
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  if (Options[ofAllowMultiSelect])
    dialog.setFileMode(QFileDialog::ExistingFiles);
  else
    dialog.setFileMode(Options[ofFileMustExist] ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontResolveSymlinks, Options[ofNoDereferenceLinks]);
  dialog.setSizeGripEnabled(Options[ofEnableSizing]);
  const QStringList filters = NameFilters(Filter);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    const int index = std::clamp(FilterIndex, 1, int(filters.size()));
    dialog.selectNameFilter(filters[index - 1]);
  }
  // A default extension written as a pattern ("*.txt") adds its plain extension.
  QString extension = DefaultExt;
  while (extension.startsWith('*') || extension.startsWith('.')) extension.remove(0, 1);
  // Only the old-style dialog borrows the extension of the name it starts with.
  if (extension.isEmpty() && Options[ofOldStyleDialog] && !fileName_.isEmpty())
    extension = QFileInfo(fileName_).suffix();
  if (!extension.isEmpty()) dialog.setDefaultSuffix(extension);
  if (!initialDir_.isEmpty()) dialog.setDirectory(initialDir_);
  if (!fileName_.isEmpty()) dialog.selectFile(fileName_);

  QObject::connect(&dialog, &QFileDialog::currentChanged, [this] {
    if (OnSelectionChange) OnSelectionChange();
  });
  QObject::connect(&dialog, &QFileDialog::directoryEntered, [this] {
    if (OnFolderChange) OnFolderChange();
  });
  QObject::connect(&dialog, &QFileDialog::filterSelected, [this, filters](const QString& chosen) {
    const int index = int(filters.indexOf(chosen)) + 1;
    if (index > 0 && index != FilterIndex) {
      FilterIndex = index;
      if (OnTypeChange) OnTypeChange();
    }
  });

  handle_ = &dialog;
  const bool chosen = dialog.exec() == QDialog::Accepted;
  handle_ = nullptr;
  if (OnClose) OnClose();
  if (!chosen) return false;
  files_ = dialog.selectedFiles();
  if (files_.isEmpty()) return false;
  fileName_ = QDir::toNativeSeparators(files_.front());
  const int index = int(filters.indexOf(dialog.selectedNameFilter())) + 1;
  if (index > 0) FilterIndex = index;
  return true;
}

}  // namespace tarvelo::gui
