#pragma once

#include <QFileDialog>
#include <QString>
#include <QStringList>
#include <bitset>
#include <functional>

class QWidget;

namespace tarvelo::gui {

// What any of the program's common dialogs carries: the 3-D look (kept for the stored
// forms; Qt draws its own), the help topic and the show and close events.
class TAMCommonDialog {
 public:
  virtual ~TAMCommonDialog() = default;
  bool Ctl3D = true;
  int HelpContext = 0;
  std::function<void()> OnShow;
  std::function<void()> OnClose;

 protected:
  QWidget* handle_ = nullptr;  // the dialog window while it is open, else null
};

// The program's open-file dialog over Qt's file dialog: placed on the primary screen,
// horizontally centred with twice as much free space below it as above, and resizable.
class TSzOpenDialog : public TAMCommonDialog {
 public:
  // The 19 options, in the order of the system's open-file flags. Qt's dialog honours
  // multiple selection, file must exist, no dereferencing of links and enable
  // sizing; the others are kept so that settings read from stored forms survive.
  enum Option {
    ofReadOnly,
    ofOverwritePrompt,
    ofHideReadOnly,
    ofNoChangeDir,
    ofShowHelp,
    ofNoValidate,
    ofAllowMultiSelect,
    ofExtensionDifferent,
    ofPathMustExist,
    ofFileMustExist,
    ofCreatePrompt,
    ofShareAware,
    ofNoReadOnlyReturn,
    ofNoTestFileCreate,
    ofNoNetworkButton,
    ofNoLongNames,
    ofOldStyleDialog,
    ofNoDereferenceLinks,
    ofEnableSizing,
    kOptionCount
  };
  using OptionSet = std::bitset<kOptionCount>;

  explicit TSzOpenDialog(QWidget* owner = nullptr);

  QString DefaultExt;
  QString Filter;  // "description|pattern|" pairs, every part followed by '|'
  int FilterIndex = 1;
  QString Title;
  OptionSet Options = DefaultOptions();
  std::function<bool()> OnCanClose;  // asked when a file is accepted; false keeps the dialog open
  std::function<void()> OnFolderChange;
  std::function<void()> OnSelectionChange;
  std::function<void()> OnTypeChange;

  static OptionSet DefaultOptions();

  // The chosen path; while the dialog is open, the one it currently shows.
  QString FileName() const;
  void SetFileName(const QString& name) { fileName_ = name; }
  // One trailing separator is dropped unless the folder is a root ("/", "C:\").
  QString InitialDir() const { return initialDir_; }
  void SetInitialDir(const QString& dir);
  // Every chosen file; one unless multiple selection is on.
  const QStringList& Files() const { return files_; }

  // Modal; true when a file was chosen, which FileName then holds. Cancelling leaves
  // FileName as it was.
  bool Execute();

  // The Qt name filters for a "description|pattern|" text; a description that already ends
  // with its pattern in parentheses is kept as it is.
  static QStringList NameFilters(const QString& filter);
  // Where the dialog goes on a screen: centred across, one third of the free height down.
  static QPoint PlaceOnScreen(const QRect& screen, const QSize& dialog);

 private:
  QWidget* owner_;
  QString fileName_;
  QString initialDir_;
  QStringList files_;
};

}  // namespace tarvelo::gui
