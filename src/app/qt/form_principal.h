#pragma once

#include <QMainWindow>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/qt/command_context.h"
#include "platform/catalogue.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QToolButton;

namespace tarvelo {
struct ProgramState;
}

namespace tarvelo::gui {

class WindowServices;
class ClientArea;
class LiveInputPanel;
class SpectrumWindow;
class SpectrogramPane;
class SpectrogramParametersDialog;
class EditMenu;
class PlayCursorFollower;

// The main window. Its client area (1024 x 725, white) holds the picture of the sound;
// the tool bar SpeedBar and the status bar PanelStatusBar lie over it, so painting and mouse
// coordinates are client coordinates that include them.
class TFormPrincipal : public QMainWindow {
  Q_OBJECT

 public:
  // FormCreate: takes the command line (arguments after the program name, joined without
  // separators), resets the document and chooses the working file in the program directory
  // of executablePath.
  TFormPrincipal(ProgramState& state, WindowServices& services, const QStringList& arguments,
                 const std::string& executablePath, QWidget* parent = nullptr);
  ~TFormPrincipal() override;

  // Runs after the window is shown: the About box, the file of the command line or the
  // exchange file of a second instance.
  void StartUp();
  // Before the first show: the window within the screen's free area.
  void PlaceOnScreen();
  // False when a second instance's resynthesis failed: the program then ends at once.
  bool RunMessageLoop() const { return runMessageLoop_; }
  // True when a termination signal ended the program, asking nothing: its unsaved sound's
  // files then stay for the next start.
  bool EndedWithoutQuestion() const { return quitWithoutQuestion_; }

  // Enables the commands for the current state: open sound, summary selection, busy.
  void EnableCommands();
  void SetStatusLine(int line, const QString& text);
  void RepaintView();
  // Shows or hides the tool bar and the status bar after the display options changed.
  void ApplyDisplayOptions();

  QWidget* Client() const;
  PlayCursorFollower* PlayCursor() const { return cursor_; }
  QAction* MenuItem(const QString& name) const;
  QToolButton* SpeedButton(const QString& name) const;

  // The command handlers, named after their menu items.
  void cm_FileNewClick();
  void cm_FileOpenClick();
  void cm_FileOpenNoWaveClick();
  void cm_FileSaveAsClick();
  void cm_FilePrintClick();
  void cm_PrintClipboardClick();
  void MenuEjecutarNuevoTVLClick();
  void cm_ExitClick();
  void cm_SintetizarClick();
  void cm_SintetizarNoArmonicosClick();
  void MenuSintetitzarCansoClick();
  void cm_CalculoCoeficientesFourierClick();
  void cm_Opciones_PresentacionClick();
  void cm_Ir_A_MuestraClick();
  void cm_RegistrarClick();
  void cm_ReproducirClick();
  void cm_Reproducir_AquiClick();
  void cm_Reproducir_Seleccion_PreviewClick();
  void cm_Reproducir_BucleClick();
  void cm_PararClick();
  void cm_Escuchar_EntradaClick();
  void cm_AyudaClick();
  // "&Ayuda" (F1): the manual's contents.
  void MenuManualClick();
  // The help window at a page of the manual; the dialogs' help buttons reach it by name.
  Q_INVOKABLE void ShowHelpPage(const QString& page);
  // "&Análisis": the spectrum window, the spectrogram pane with its pitch line, and the
  // pane's parameters.
  void cm_EspectroClick();
  void cm_EspectrogramaClick();
  void cm_AlturaTonalClick();
  void cm_ParametrosEspectrogramaClick();
  SpectrumWindow* Spectrum() const { return spectrumWindow_; }
  SpectrogramPane* Spectrogram() const { return spectrogramPane_; }
  void cm_EditUndoClick();
  void cm_EditRedoClick();

  // A termination signal: the program ends through the normal close, without a question,
  // as soon as the event loop waits again with no dialog open.
  void QuitWithoutQuestion();
  // MM_WOM_DONE and MM_WIM_DATA: a wave device's notice, handed to playback or recording.
  void WaveNoticeArrived(WaveNotice notice);
  // The listening started or stopped, or brought sound: the live panel follows.
  void LiveInputChanged();
  // "Entrada en directo", once listening was first asked for; null before.
  LiveInputPanel* LivePanel() const { return livePanel_; }

  // A file dropped on the window, as WM_DROPFILES hands it over.
  void DropFile(const QString& path);
  // The view's new accessible name, as a screen reader is told of it (the platform's own
  // notice is sent only while one listens).
  Q_SIGNAL void ReadoutAnnounced(const QString& name);

  // The region Copy and Print take, in client coordinates.
  QRect CopyRect() const;
  // Shift+Left or Right on the view: the selection's end moves by `columns` of the view
  // (negative: to the left), a new selection starting at the view's first frame.
  void MoveSelectionEnd(int columns);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  friend class ClientArea;
  void BuildMenus();
  void BuildKeys();
  // "&Idioma" in "&Opciones": the language of the next start, remembered in the settings.
  void BuildLanguageMenu(QMenu& opciones);
  void ChooseLanguage(std::optional<Language> language);
  void BuildSpeedBar();
  void BuildStatusBar();
  void LayoutPanels();
  void UpdateViewMinimum();
  void UpdateChannelRows();
  // The status line's accessible name: its text.
  void NameStatusLine(int line);
  // The rows between the tool bar and the status bar, where the view's focus is drawn.
  QRect ViewRows() const;
  // After a painting: the view's accessible name carries the selection's read-out.
  void AnnounceReadout();
  // The picture Copy and Print take, without the focus frame.
  QPixmap CopyPicture();
  void PlaceSpeedButtons(int width);
  void FitStatusLine(QLabel* label);
  void SetCommandEnabled(const char* item, const char* button, bool enabled);
  CommandContext Context();
  // The closing question (2999 for a modified sound); false keeps the window open.
  bool FormCloseQuery();
  // What the window's end releases; every close, asked or not, ends here.
  void FormClose();
  void QuitWhenIdle();

  ProgramState& state_;
  WindowServices& services_;
  ClientArea* client_ = nullptr;
  QFrame* speedBar_ = nullptr;
  QFrame* panelStatusBar_ = nullptr;
  QLabel* labelStatus1_ = nullptr;
  QLabel* labelStatus2_ = nullptr;
  QPlainTextEdit* memoCoeficientsDeFourier_ = nullptr;
  QPlainTextEdit* memoArxiuNoWavText_ = nullptr;
  EditMenu* editMenu_ = nullptr;  // the "&Edición" menu's edits
  std::map<QString, QAction*> items_;
  QAction* closeWhileBusy_ = nullptr;  // Ctrl+Q while "&Salir" is disabled
  std::vector<QAction*> viewItems_;  // "&Ver"
  PlayCursorFollower* cursor_ = nullptr;
  std::map<QString, QToolButton*> buttons_;
  std::string commandLineText_;
  std::string executablePath_;
  std::string refusedFolderText_;  // the start-up message when the working folder is refused
  bool runMessageLoop_ = true;
  bool quitWithoutQuestion_ = false;
  bool painting_ = false;
  bool grabbing_ = false;  // the view paints for a copy or a print
  // The selection the keys made: its fixed end, its moving end (frames) and channel.
  std::int64_t keyAnchor_ = 0, keyEnd_ = 0;
  int keyChannel_ = 0;
  bool keySelection_ = false;
  LiveInputPanel* livePanel_ = nullptr;
  SpectrumWindow* spectrumWindow_ = nullptr;  // made when first asked for
  SpectrogramPane* spectrogramPane_ = nullptr;  // hidden until asked for
  SpectrogramParametersDialog* spectrogramDialog_ = nullptr;
};

}  // namespace tarvelo::gui
