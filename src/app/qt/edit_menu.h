#pragma once

#include <QDialog>
#include <QObject>
#include <QString>
#include <utility>
#include <vector>

#include "edit/sound_edit.h"

class QAction;
class QLineEdit;
class QMenu;
class QMimeData;
class QWidget;

namespace tarvelo {
struct ProgramState;
}

namespace tarvelo::gui {

class WindowServices;

// The MIME type the sound clipboard is offered to other programs under, and the one that
// marks it as this instance's own.
inline constexpr const char* kWavMimeType = "audio/wav";
inline constexpr const char* kOwnSoundMimeType = "application/x-tarvelo-sound";

// "Ganancia en dB" and "Normalizar": one level typed in decibels.
class EditLevelDialog : public QDialog {
  Q_OBJECT

 public:
  EditLevelDialog(QWidget* parent, const QString& caption, const QString& label, const QString& initial);
  QLineEdit* EditNivel = nullptr;
};

// The edit commands of the "&Edición" menu with their keys; every edit becomes one step the
// user can undo.
class EditMenu : public QObject {
  Q_OBJECT

 public:
  EditMenu(ProgramState& state, WindowServices& services, QWidget* window, QMenu* menu);
  // Each item by its object name, for the window's table of items.
  const std::vector<std::pair<QString, QAction*>>& Items() const { return items_; }
  // A sound open and no device running; Paste also needs something to paste.
  void EnableCommands();

  void cm_EditCutClick();
  void cm_EditCopySoundClick();
  void cm_EditPasteClick();
  void cm_EditDeleteClick();
  void cm_EditTrimClick();
  void cm_EditSilenceClick();
  void cm_EditFadeInClick();
  void cm_EditFadeOutClick();
  void cm_EditGainClick();
  void cm_EditNormalizeClick();
  void cm_EditInvertClick();
  void cm_EditSaveSelectionClick();

 private:
  bool Ready() const;
  // The selection, or the whole sound where the edit allows it and nothing is selected.
  FrameRange Range(bool wholeWithoutSelection) const;
  void Edit(EditOperation operation, bool wholeWithoutSelection, double level = 0.0);
  // After a copy: the sound clipboard offered to other programs.
  void OfferClipboard();
  // Before a paste: a WAV another program put on the clipboard becomes the sound clipboard.
  // False when it could not be kept.
  bool TakeClipboard();
  // The level typed in a dialog, or false when cancelled.
  bool AskLevel(int caption, int label, QString& text, int (*check)(double), double& value);

  ProgramState& state_;
  WindowServices& services_;
  QWidget* window_;
  std::vector<std::pair<QString, QAction*>> items_;
  QString gainText_ = QStringLiteral("3");
  QString peakText_ = QStringLiteral("-1");
};

}  // namespace tarvelo::gui
