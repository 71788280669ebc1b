#include "app/qt/edit_menu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QVBoxLayout>
#include <unistd.h>

#include <cmath>

#include "app/qt/window_services.h"
#include "document/document.h"
#include "edit/edit_commands.h"
#include "files/file_commands.h"
#include "platform/qt/dialog_frame.h"
#include "platform/replacing_file.h"
#include "program/program_state.h"

namespace tarvelo::gui {

namespace {

// Larger sound clipboards stay this program's own: the system clipboard holds its data in
// memory.
constexpr qint64 kOfferedClipboardBytes = 64LL << 20;

QByteArray OwnMarker() { return QByteArray::number(QCoreApplication::applicationPid()); }

}  // namespace

EditLevelDialog::EditLevelDialog(QWidget* parent, const QString& caption, const QString& label, const QString& initial)
    : QDialog(parent) {
  setObjectName("EditLevelDialog");
  setWindowTitle(caption);
  setModal(true);
  EditNivel = new QLineEdit(initial, this);
  EditNivel->setObjectName("EditNivel");
  EditNivel->selectAll();
  EditNivel->setAccessibleDescription(tr("El nivel en decibelios, con coma o punto decimal"));
  auto* labelNivel = new QLabel(label, this);
  labelNivel->setBuddy(EditNivel);  // the field's name for a screen reader
  auto* form = new QFormLayout;
  form->addRow(labelNivel, EditNivel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(ClosingButtonRow({MakeOkButton(*this, "ButtonAceptar"), MakeCancelButton(*this, "ButtonCancelar")}));
}

EditMenu::EditMenu(ProgramState& state, WindowServices& services, QWidget* window, QMenu* menu)
    : QObject(window), state_(state), services_(services), window_(window) {
  const struct {
    const char* name;
    const char* caption;
    QKeySequence keys;
    void (EditMenu::*handler)();
    bool separatorBefore;
  } items[] = {
      {"cm_EditCut", QT_TR_NOOP("Cor&tar"), Qt::CTRL | Qt::Key_X, &EditMenu::cm_EditCutClick, true},
      {"cm_EditCopySound", QT_TR_NOOP("Copiar &sonido"), Qt::CTRL | Qt::SHIFT | Qt::Key_C,
       &EditMenu::cm_EditCopySoundClick, false},
      {"cm_EditPaste", QT_TR_NOOP("&Pegar"), Qt::CTRL | Qt::Key_V, &EditMenu::cm_EditPasteClick, false},
      {"cm_EditDelete", QT_TR_NOOP("&Eliminar"), QKeySequence(Qt::Key_Delete), &EditMenu::cm_EditDeleteClick, false},
      {"cm_EditTrim", QT_TR_NOOP("&Recortar a la selección"), Qt::CTRL | Qt::Key_T, &EditMenu::cm_EditTrimClick, true},
      {"cm_EditSilence", QT_TR_NOOP("Si&lenciar"), Qt::CTRL | Qt::Key_L, &EditMenu::cm_EditSilenceClick, false},
      {"cm_EditFadeIn", QT_TR_NOOP("&Fundido de entrada"), {}, &EditMenu::cm_EditFadeInClick, false},
      {"cm_EditFadeOut", QT_TR_NOOP("F&undido de salida"), {}, &EditMenu::cm_EditFadeOutClick, false},
      {"cm_EditGain", QT_TR_NOOP("&Ganancia en dB…"), {}, &EditMenu::cm_EditGainClick, false},
      {"cm_EditNormalize", QT_TR_NOOP("&Normalizar…"), {}, &EditMenu::cm_EditNormalizeClick, false},
      {"cm_EditInvert", QT_TR_NOOP("&Invertir"), {}, &EditMenu::cm_EditInvertClick, false},
      {"cm_EditSaveSelection", QT_TR_NOOP("Guardar selección &como…"), {}, &EditMenu::cm_EditSaveSelectionClick, true},
  };
  for (const auto& item : items) {
    if (item.separatorBefore && !menu->isEmpty()) menu->addSeparator();
    auto* action = new QAction(tr(item.caption), window);
    action->setObjectName(item.name);
    action->setShortcut(item.keys);
    connect(action, &QAction::triggered, this, item.handler);
    menu->addAction(action);
    items_.emplace_back(item.name, action);
  }
}

bool EditMenu::Ready() const { return state_.document.isOpen && !IsAudioBusy(state_); }

void EditMenu::EnableCommands() {
  const bool ready = Ready();
  for (const auto& [name, action] : items_) action->setEnabled(ready);
}

FrameRange EditMenu::Range(bool wholeWithoutSelection) const {
  FrameRange range;
  if (!SelectedFrames(state_, range) && wholeWithoutSelection) range = {0, state_.document.sampleCount, 0};
  return range;
}

void EditMenu::Edit(EditOperation operation, bool wholeWithoutSelection, double level) {
  if (!Ready()) return;
  EditRequest request;
  request.operation = operation;
  request.range = Range(wholeWithoutSelection);
  request.gainDb = request.peakDbfs = level;
  EditCurrentSound(state_, request);
  if (operation == EditOperation::Cut) OfferClipboard();
}

void EditMenu::cm_EditCutClick() { Edit(EditOperation::Cut, false); }
void EditMenu::cm_EditDeleteClick() { Edit(EditOperation::Delete, false); }
void EditMenu::cm_EditTrimClick() { Edit(EditOperation::Trim, false); }
void EditMenu::cm_EditSilenceClick() { Edit(EditOperation::Silence, false); }
void EditMenu::cm_EditFadeInClick() { Edit(EditOperation::FadeIn, false); }
void EditMenu::cm_EditFadeOutClick() { Edit(EditOperation::FadeOut, false); }
void EditMenu::cm_EditInvertClick() { Edit(EditOperation::Invert, true); }

void EditMenu::cm_EditCopySoundClick() {
  if (!Ready()) return;
  FrameRange range = Range(false);
  range.channel = 0;
  if (CopyToSoundClipboard(state_, range) == 0) OfferClipboard();
}

void EditMenu::cm_EditPasteClick() {
  if (!Ready()) return;
  if (TakeClipboard()) Edit(EditOperation::Paste, false);
}

bool EditMenu::AskLevel(int caption, int label, QString& text, int (*check)(double), double& value) {
  EditLevelDialog dialog(window_, QString::fromStdString(MessageText(state_, caption)),
                         QString::fromStdString(MessageText(state_, label)), text);
  while (dialog.exec() == QDialog::Accepted) {
    text = dialog.EditNivel->text();
    if (!ParseLevel(text.toStdString(), value)) value = std::nan("");
    if (const int refused = check(value)) {
      ReportError(state_, refused);
      continue;
    }
    return true;
  }
  return false;
}

void EditMenu::cm_EditGainClick() {
  if (!Ready()) return;
  double db = 0;
  if (AskLevel(kMessageGainCaption, kMessageGainLabel, gainText_, CheckGain, db)) Edit(EditOperation::Gain, true, db);
}

void EditMenu::cm_EditNormalizeClick() {
  if (!Ready()) return;
  double peak = 0;
  if (AskLevel(kMessageNormalizeCaption, kMessageNormalizeLabel, peakText_, CheckPeak, peak))
    Edit(EditOperation::Normalize, true, peak);
}

void EditMenu::cm_EditSaveSelectionClick() {
  if (!Ready()) return;
  FrameRange range;
  if (!SelectedFrames(state_, range) || range.count == 0) {
    ReportError(state_, kMessageEditEmptyRange);
    return;
  }
  const std::optional<std::string> name = ChooseSaveDestination(state_, services_);
  if (!name) return;
  range.channel = 0;
  // Written whole or not at all, as Save As writes.
  ReplacingFile file;
  if (const ReplaceRefusal refusal = file.Begin(*name); refusal != ReplaceRefusal::None) {
    ShowInfoBox(state_, CopyResultText(state_, CopyResultOf(refusal), *name));
    return;
  }
  int result = WriteEdit(state_, FrameSource::Of(state_.document), {EditOperation::Trim, range}, file.temporary());
  if (result == 0 && !file.Commit()) result = kMessageSelectionNotSaved;
  state_.host->SetStatusLine(1, "");
  if (result == kMessageEditAborted || result == kMessageEditTooLong)
    ReportError(state_, result);
  else if (result != 0)
    ReportError(state_, kMessageSelectionNotSaved);
}

void EditMenu::OfferClipboard() {
  QFile file(QString::fromStdString(SoundClipboardPath(state_)));
  if (!SoundClipboardHolds(state_) || file.size() > kOfferedClipboardBytes || !file.open(QIODevice::ReadOnly)) return;
  auto* data = new QMimeData;
  const QByteArray bytes = file.readAll();
  data->setData(kWavMimeType, bytes);
  data->setData(QStringLiteral("audio/x-wav"), bytes);
  data->setData(kOwnSoundMimeType, OwnMarker());
  QGuiApplication::clipboard()->setMimeData(data);
}

bool EditMenu::TakeClipboard() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (data == nullptr || data->data(kOwnSoundMimeType) == OwnMarker()) return true;
  const QString type = data->hasFormat(kWavMimeType) ? QString(kWavMimeType) : QStringLiteral("audio/x-wav");
  if (!data->hasFormat(type)) return true;
  const QByteArray bytes = data->data(type);
  // Written as the program's own files are: no link followed, readable by the user alone.
  const std::string path = SoundClipboardPath(state_);
  RiffFile out;
  const FolderEntry entry = WorkingEntry(state_, path);
  if (path.empty() || !out.Create(entry) || !out.Write(bytes.constData(), std::size_t(bytes.size()))) {
    out.Close();
    ::unlinkat(entry.folderFd, entry.name.c_str(), 0);  // no part of a sound is pasted
    ReportError(state_, kMessageClipboardNotWritten);
    return false;
  }
  out.Close();
  return true;
}

}  // namespace tarvelo::gui
