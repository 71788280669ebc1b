#include "app/qt/form_principal.h"

#include <QAbstractEventDispatcher>
#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QThread>
#include <QToolButton>
#include <QUrl>
#include <QWheelEvent>
#include <optional>
#include <string_view>

#include "program/message_table.h"
#include "program/program_state.h"
#include "app/qt/producer_commands.h"
#include "app/qt/partial_fourier_commands.h"
#include "app/qt/audio_commands.h"
#include "audio/listening.h"
#include "audio/qt/live_input_panel.h"
#include "app/qt/speed_button_icons.h"
#include "app/qt/window_services.h"
#include "analysis/qt/spectrogram_pane.h"
#include "analysis/qt/spectrum_window.h"
#include "analysis/spectrogram_view.h"
#include "app/qt/edit_menu.h"
#include "app/qt/language_choice.h"
#include "edit/edit_commands.h"
#include "document/document.h"
#include "document/format_code.h"
#include "document/undo_history.h"
#include "files/file_commands.h"
#include "files/working_files.h"
#include "document/open_sound_file.h"
#include "files/qt/region_output.h"
#include "app/qt/export_picture.h"
#include "audio/qt/play_cursor_follower.h"
#include "view/view_zoom.h"
#include "view/qt/zoom_menu.h"
#include "view/layout.h"
#include "view/qt/paint_view.h"
#include "view/qt/view_commands.h"
#include "view/readout.h"
#include "view/selection.h"
#include "view/view_moves.h"
#include "platform/qt/dialog_frame.h"

namespace tarvelo::gui {

namespace {

constexpr int kClientWidth = 1024;
constexpr int kClientHeight = 725;
constexpr int kSpeedButtonSize = 25;
constexpr int kSpeedButtonTop = 8;
constexpr int kSpeedBarEnd = 624 + kSpeedButtonSize + 8;  // past "Parar", the last button
// In a window narrower than that the buttons close up, down to this step and size.
constexpr int kPackedSpeedButtonStep = 23;
constexpr int kPackedSpeedButtonSize = 22;
constexpr int kSpeedButtons = 19;  // the commands with a button
constexpr int kPackedSpeedBarEnd = 4 + (kSpeedButtons - 1) * kPackedSpeedButtonStep + kPackedSpeedButtonSize + 4;
// The status lines' font, smaller down to the least where a read-out would not fit the width.
constexpr int kStatusFontPixels = 13;
constexpr int kLeastStatusFontPixels = 9;

using Handler = void (TFormPrincipal::*)();

// When a command may run.
enum class Enabling {
  Always,                  // never disabled
  Idle,                    // no device open
  IdleButton,              // its button only; its menu item stays enabled
  IdleWithSound,           // no device open and a sound shown
  IdleWithStripSelection,  // the same, and a summary-strip selection made
  Busy,                    // a device open
  BusyOrListening,         // a device open or the input heard
  NotPlaying,              // no playback running
};

// One command: its menu item, its Spanish caption (translated where it is shown), its speed
// button (if any) at x, the picture and the message whose hint text becomes the button's
// tooltip (0: the caption), when it is enabled, and for the playback commands what they play.
struct Command {
  const char* item;
  const char* caption;
  const char* button;
  int x;
  const char* picture;
  int hint;
  Handler handler;
  Enabling enabling = Enabling::Always;
  std::optional<PlaybackMode> playback = std::nullopt;
};

const Command kCommands[] = {
    {"cm_FileNew", QT_TRANSLATE_NOOP("tarvelo::gui::TFormPrincipal", "&Nuevo"), "SpeedButton_cm_FileNew", 88,
     "cm_FileNew", 1101, &TFormPrincipal::cm_FileNewClick, Enabling::Idle},
    {"cm_FileOpen", QT_TRANSLATE_NOOP("tarvelo::gui::TFormPrincipal", "&Abrir"), "SpeedButton_cm_FileOpen", 120,
     "cm_FileOpen", 1102, &TFormPrincipal::cm_FileOpenClick, Enabling::Idle},
    {"cm_FileOpenNoWave", QT_TRANSLATE_NOOP("tarvelo::gui::TFormPrincipal", "&Importar archivo no WAV"),
     "SpeedButton_cm_FileOpenNoWave", 152, "cm_FileOpenNoWave", 1107, &TFormPrincipal::cm_FileOpenNoWaveClick,
     Enabling::Idle},
    {"cm_FileSaveAs", QT_TRANSLATE_NOOP("tarvelo::gui::TFormPrincipal", "&Guardar como"), "SpeedButton_cm_FileSaveAs",
     184, "cm_FileSaveAs", 1104, &TFormPrincipal::cm_FileSaveAsClick, Enabling::Idle},
    {"cm_FilePrint", QT_TRANSLATE_NOOP("tarvelo::gui::TFormPrincipal", "Im&primir"), "SpeedButton_cm_FilePrint", 216,
     "cm_FilePrint", 1105, &TFormPrincipal::cm_FilePrintClick, Enabling::IdleWithSound},
    {"cm_PrintClipboard", QT_TRANSLATE_NOOP("tarvelo::gui::TFormPrincipal", "&Copiar en el portapapeles"),
     "SpeedButton_cm_PrintClipboard", 248, "cm_PrintClipboard", 1106, &TFormPrincipal::cm_PrintClipboardClick,
     Enabling::IdleWithSound},
    {"MenuEjecutarNuevoTVL", QT_TRANSLATE_NOOP("tarvelo::gui::TFormPrincipal", "Ejecutar: nuevo Tarvelo"), nullptr, 0,
     nullptr, 0, &TFormPrincipal::MenuEjecutarNuevoTVLClick},
    {"cm_Exit", QT_TRANSLATE_NOOP("tarvelo::gui::TFormPrincipal", "&Salir"), "SpeedButton_cm_Exit", 8, "cm_Exit", 0,
     &TFormPrincipal::cm_ExitClick, Enabling::Idle},
    {"cm_Sintetizar", QT_TRANSLATE_NOOP("tarvelo::gui::TFormPrincipal", "Sonido mediante funciones &matemáticas"),
     "SpeedButton_cm_Sintetizar", 288, "cm_Sintetizar", 1403, &TFormPrincipal::cm_SintetizarClick, Enabling::Idle},
    {"cm_SintetizarNoArmonicos", QT_TRANSLATE_NOOP("tarvelo::gui::TFormPrincipal", "Sonido mediante &parciales"),
     "SpeedButton_cm_SintetizarNoArmonicos", 320, "cm_SintetizarNoArmonicos", 1401,
     &TFormPrincipal::cm_SintetizarNoArmonicosClick, Enabling::Idle},
    {"MenuSintetitzarCanso",
     QT_TRANSLATE_NOOP("tarvelo::gui::TFormPrincipal", "Canción a partir de una partitura textual"),
     "SpeedButtonSintetitzarCanso", 352, "cm_Sintetizar_Canso", 0, &TFormPrincipal::MenuSintetitzarCansoClick,
     Enabling::IdleButton},
    {"cm_CalculoCoeficientesFourier",
     QT_TRANSLATE_NOOP("tarvelo::gui::TFormPrincipal", "Cálculo coeficientes de Fourier"),
     "SpeedButton_cm_CalculoCoeficientesFourier", 384, "cm_CalculoCoeficientesFourier", 1402,
     &TFormPrincipal::cm_CalculoCoeficientesFourierClick, Enabling::IdleWithSound},
    {"cm_Opciones_Presentacion", QT_TRANSLATE_NOOP("tarvelo::gui::TFormPrincipal", "de &presentación"),
     "SpeedButton_cm_Opciones_Presentacion", 424, "cm_Opciones_Presentacion", 1503,
     &TFormPrincipal::cm_Opciones_PresentacionClick, Enabling::IdleWithSound},
    {"cm_Ir_A_Muestra", QT_TRANSLATE_NOOP("tarvelo::gui::TFormPrincipal", "Ir a muestra nº"),
     "SpeedButton_cm_Ir_A_Muestra", 456, "cm_Ir_A_Muestra", 1504, &TFormPrincipal::cm_Ir_A_MuestraClick,
     Enabling::IdleWithSound},
    {"cm_Registrar", QT_TRANSLATE_NOOP("tarvelo::gui::TFormPrincipal", "&Registrar"), "SpeedButton_cm_Registrar", 496,
     "cm_Registrar", 1301, &TFormPrincipal::cm_RegistrarClick, Enabling::Idle},
    {"cm_Reproducir", QT_TRANSLATE_NOOP("tarvelo::gui::TFormPrincipal", "Reproducir &toda la grabación"),
     "SpeedButton_cm_Reproducir", 528, "cm_Reproducir", 1302, &TFormPrincipal::cm_ReproducirClick,
     Enabling::IdleWithSound, PlayAll},
    {"cm_Reproducir_Aqui", QT_TRANSLATE_NOOP("tarvelo::gui::TFormPrincipal", "Reproducir &a partir de aquí"),
     "SpeedButton_cm_Reproducir_Aqui", 560, "cm_Reproducir_Aqui", 1305, &TFormPrincipal::cm_Reproducir_AquiClick,
     Enabling::IdleWithSound, PlayFromView},
    {"cm_Reproducir_Seleccion_Preview",
     QT_TRANSLATE_NOOP("tarvelo::gui::TFormPrincipal", "Reproducir &selección resumen"),
     "SpeedButton_cm_Reproducir_Seleccion_Preview", 592, "cm_Reproducir_Seleccion_Preview", 1304,
     &TFormPrincipal::cm_Reproducir_Seleccion_PreviewClick, Enabling::IdleWithStripSelection, PlaySummarySelection},
    {"cm_Reproducir_Bucle", QT_TRANSLATE_NOOP("tarvelo::gui::TFormPrincipal", "Reproducir en bucle"), nullptr, 0,
     nullptr, 0, &TFormPrincipal::cm_Reproducir_BucleClick, Enabling::IdleWithSound},
    {"cm_Parar", QT_TRANSLATE_NOOP("tarvelo::gui::TFormPrincipal", "Parar"), "SpeedButton_cm_Parar", 624, "cm_Parar",
     1303, &TFormPrincipal::cm_PararClick, Enabling::BusyOrListening},
    {"cm_Escuchar_Entrada", QT_TRANSLATE_NOOP("tarvelo::gui::TFormPrincipal", "Escuchar la entrada"), nullptr, 0,
     nullptr, 0, &TFormPrincipal::cm_Escuchar_EntradaClick, Enabling::NotPlaying},
    // The About item, inside the "&?" menu since that holds the manual too.
    {"cm_Ayuda", QT_TRANSLATE_NOOP("tarvelo::gui::TFormPrincipal", "&Acerca de Tarvelo"), "SpeedButton_cm_Ayuda", 48,
     "cm_Ayuda", 1902, &TFormPrincipal::cm_AyudaClick},
    {"MenuManual", QT_TRANSLATE_NOOP("tarvelo::gui::TFormPrincipal", "&Ayuda"), nullptr, 0, nullptr, 0,
     &TFormPrincipal::MenuManualClick},
    {"cm_Espectro", QT_TRANSLATE_NOOP("tarvelo::gui::TFormPrincipal", "Espectro"), nullptr, 0, nullptr, 0,
     &TFormPrincipal::cm_EspectroClick, Enabling::IdleWithSound},
    {"cm_Espectrograma", QT_TRANSLATE_NOOP("tarvelo::gui::TFormPrincipal", "Espectrograma"), nullptr, 0, nullptr, 0,
     &TFormPrincipal::cm_EspectrogramaClick, Enabling::IdleWithSound},
    {"cm_AlturaTonal", QT_TRANSLATE_NOOP("tarvelo::gui::TFormPrincipal", "Altura tonal"), nullptr, 0, nullptr, 0,
     &TFormPrincipal::cm_AlturaTonalClick, Enabling::IdleWithSound},
    {"cm_ParametrosEspectrograma", QT_TRANSLATE_NOOP("tarvelo::gui::TFormPrincipal", "Parámetros del espectrograma..."),
     nullptr, 0, nullptr, 0, &TFormPrincipal::cm_ParametrosEspectrogramaClick, Enabling::IdleWithSound},
    // Undo and Redo of the commands that replace the sound; enabled by what they can bring back.
    {"cm_EditUndo", QT_TRANSLATE_NOOP("tarvelo::gui::TFormPrincipal", "&Deshacer"), nullptr, 0, nullptr, 0,
     &TFormPrincipal::cm_EditUndoClick},
    {"cm_EditRedo", QT_TRANSLATE_NOOP("tarvelo::gui::TFormPrincipal", "&Rehacer"), nullptr, 0, nullptr, 0,
     &TFormPrincipal::cm_EditRedoClick},
};

// What a playback command of the table plays.
PlaybackMode PlaybackOf(std::string_view item) {
  for (const Command& c : kCommands)
    if (c.playback && item == c.item) return *c.playback;
  return PlayAll;
}

// A key as the tooltips name it, in the user's language.
QString KeyText(const QKeySequence& keys) {
  return keys.toString(QKeySequence::PortableText)
      .replace(QStringLiteral("Space"), QCoreApplication::translate("tarvelo::gui::TFormPrincipal", "Espacio"));
}

// The panels keep the face colour of buttons over the white client area.
QPalette PanelPalette() {
  QPalette palette = QApplication::palette();
  palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
  return palette;
}

// Only the three buttons of the view's events; side buttons mean nothing to it.
std::optional<MouseButton> ToMouseButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return MouseButton::Left;
    case Qt::RightButton:
      return MouseButton::Right;
    case Qt::MiddleButton:
      return MouseButton::Middle;
    default:
      return std::nullopt;
  }
}

}  // namespace

// The client area: white, painted by PaintView, its mouse events handed to the selection.
class ClientArea : public QWidget {
 public:
  explicit ClientArea(TFormPrincipal& window) : QWidget(&window), window_(window) {
    setObjectName("ClientArea");
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    // White in every theme, a style sheet's too: the view's inks are drawn for white.
    setStyleSheet(QStringLiteral("#ClientArea { background-color: white; }"));
    setMouseTracking(true);  // moves without a button reach the selection too
    // The view takes the keyboard (its selection keys) and is what a screen reader is on.
    setFocusPolicy(Qt::StrongFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    window_.UpdateChannelRows();
    QPainter painter(this);
    window_.painting_ = true;
    PaintView(window_.state_, painter, width(), height());
    window_.painting_ = false;
    // The keyboard's place is visible once the keyboard is used, as Qt shows it on every
    // control, though never in a copy or a print.
    if (hasFocus() && keyboardUsed_ && !window_.grabbing_) {
      // A frame of the selection's colour round the view: the styles' own fill the rectangle.
      painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
      painter.setBrush(Qt::NoBrush);
      painter.drawRect(window_.ViewRows().adjusted(1, 1, -1, -1));
    }
    window_.AnnounceReadout();
  }
  bool event(QEvent* event) override {
    // Every key typed while the view has the focus, a command's key too, comes here first.
    if ((event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) && !keyboardUsed_) {
      keyboardUsed_ = true;
      update();
    }
    return QWidget::event(event);
  }
  void focusInEvent(QFocusEvent*) override { update(); }
  void focusOutEvent(QFocusEvent*) override { update(); }
  // Shift+Left or Right moves the selection's end by a column, with Ctrl by a tenth of the
  // view; Escape drops the selection. The view's own moves (Left, Right, Home...) are the
  // window's keys.
  void keyPressEvent(QKeyEvent* event) override {
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    const bool sideways = event->key() == Qt::Key_Left || event->key() == Qt::Key_Right;
    if (sideways && (mods & Qt::ShiftModifier)) {
      const int columns = (mods & Qt::ControlModifier) ? kViewFrames / 10 : 1;
      window_.MoveSelectionEnd(event->key() == Qt::Key_Right ? columns : -columns);
      return;
    }
    if (event->key() == Qt::Key_Escape && mods == Qt::NoModifier && window_.state_.document.isOpen &&
        !IsAudioBusy(window_.state_)) {
      ClearSelection(window_.state_);
      return;
    }
    QWidget::keyPressEvent(event);
  }
  void resizeEvent(QResizeEvent*) override {
    window_.LayoutPanels();
    update();
  }
  void mousePressEvent(QMouseEvent* event) override {
    const std::optional<MouseButton> button = ToMouseButton(event->button());
    if (!button) return;
    const QPoint p = event->position().toPoint();
    FormMouseDown(window_.state_, *button, event->modifiers() & Qt::ShiftModifier, p.x(), p.y(), width());
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    const QPoint p = event->position().toPoint();
    FormMouseMove(window_.state_, event->modifiers() & Qt::ShiftModifier, p.x(), p.y());
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    const std::optional<MouseButton> button = ToMouseButton(event->button());
    if (!button) return;
    const QPoint p = event->position().toPoint();
    FormMouseUp(window_.state_, *button, event->modifiers() & Qt::ShiftModifier, p.x(), p.y());
  }
  void wheelEvent(QWheelEvent* event) override {
    const QPoint turn = event->angleDelta();
    const int delta = turn.y() != 0 ? turn.y() : turn.x();  // Shift may turn the wheel sideways
    if (ZoomByWheel(window_.state_, event->modifiers(), delta, event->position().x(), width())) {
      // The pointer now lies over another frame: its read-out follows.
      const QPoint p = event->position().toPoint();
      FormMouseMove(window_.state_, false, p.x(), p.y());
      return;
    }
    ScrollView(window_.state_, delta, width());
  }

 private:
  TFormPrincipal& window_;
  bool keyboardUsed_ = false;
};

TFormPrincipal::TFormPrincipal(ProgramState& state, WindowServices& services, const QStringList& arguments,
                               const std::string& executablePath, QWidget* parent)
    : QMainWindow(parent), state_(state), services_(services), executablePath_(executablePath) {
  setObjectName("FormPrincipal");
  setWindowTitle("Tarvelo - Zarpel 96 -  ");
  setAcceptDrops(true);

  // A window made smaller than the view's rows and the tool bar's buttons scrolls rather
  // than cutting them off; at any larger size the view takes the whole window.
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName("ViewScrollArea");
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  client_ = new ClientArea(*this);
  scroll->setWidget(client_);
  scroll->setFocusPolicy(Qt::NoFocus);  // Tab lands on the view, not on its frame
  setCentralWidget(scroll);
  client_->setAccessibleName(tr("Vista del sonido"));
  client_->setAccessibleDescription(
      tr("La forma de onda de cada canal, con el resumen del sonido entero encima. Mayúsculas y una flecha "
         "mueven el final de la selección una columna, con Ctrl una décima de la vista; Escape la quita. "
         "La lectura de la selección se dice al cambiar."));
  client_->setFocus();
  cursor_ = new PlayCursorFollower(state_, *client_);
  BuildMenus();
  BuildKeys();
  BuildSpeedBar();
  BuildStatusBar();
  memoCoeficientsDeFourier_ = new QPlainTextEdit(this);
  memoCoeficientsDeFourier_->setObjectName("MemoCoeficientsDeFourier");
  memoCoeficientsDeFourier_->hide();
  memoArxiuNoWavText_ = new QPlainTextEdit(this);
  memoArxiuNoWavText_->setObjectName("MemoArxiuNoWavText");
  memoArxiuNoWavText_->hide();

  // FormCreate.
  SoundDocument& doc = state_.document;
  doc.viewBuffer.assign(kViewBufferBytes, 0);
  for (const QString& argument : arguments) commandLineText_ += argument.toStdString();
  doc.formatCode = 0;
  const AudioFormat format = DecodeFormatCode(doc.formatCode);
  doc.channels = format.channels;
  doc.bitsPerSample = format.bitsPerSample;
  doc.sampleRate = format.sampleRate;
  ResetDocument(state_);
  const WorkingFolder folder = ChooseProgramDirectory(executablePath, state_.language);
  state_.workFile.programDirectory = folder.directory;
  state_.workFile.folderFd = folder.folderFd;
  if (folder.message != 0) refusedFolderText_ = FillMessage(MessageText(state_, folder.message), {folder.folder});
  ChooseWorkFile(state_);

  // Client area 1024 x 725 below the menu bar, centred on the screen.
  resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
  if (layout() != nullptr) layout()->activate();  // the client gets its size before the first show
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
  }
  UpdateViewMinimum();
  // The scroll area lays out its view only once shown; the view takes its whole size now.
  client_->resize(client_->minimumSize().expandedTo(centralWidget()->size()));
  LayoutPanels();
}

TFormPrincipal::~TFormPrincipal() = default;

void TFormPrincipal::BuildMenus() {
  std::map<QString, const Command*> byName;
  for (const Command& c : kCommands) byName[c.item] = &c;
  auto add = [&](QMenu* menu, const char* name) {
    const Command& c = *byName.at(name);
    auto* action = new QAction(tr(c.caption), this);
    action->setObjectName(c.item);
    connect(action, &QAction::triggered, this, c.handler);
    if (menu != nullptr)
      menu->addAction(action);
    else
      menuBar()->addAction(action);
    items_[c.item] = action;
  };
  menuBar()->setObjectName("MainMenu1");
  menuBar()->setAccessibleName(tr("Menú principal"));
  menuBar()->setAccessibleDescription(tr("Las órdenes del programa; Alt y la letra subrayada abren cada menú"));
  QMenu* archivo = menuBar()->addMenu(tr("&Archivo"));
  archivo->setObjectName("MenuArchivo");
  for (const char* name : {"cm_FileNew", "cm_FileOpen", "cm_FileOpenNoWave", "cm_FileSaveAs", "cm_FilePrint",
                           "cm_PrintClipboard"})
    add(archivo, name);
  archivo->addSeparator();
  add(archivo, "MenuEjecutarNuevoTVL");
  archivo->addSeparator();
  add(archivo, "cm_Exit");

  // Undo and Redo of the commands that replace the sound, then the edits of the sound.
  QMenu* edicion = menuBar()->addMenu(tr("&Edición"));
  edicion->setObjectName("MenuEdicion");
  add(edicion, "cm_EditUndo");
  add(edicion, "cm_EditRedo");
  editMenu_ = new EditMenu(state_, services_, this, edicion);
  for (const auto& [name, action] : editMenu_->Items()) items_[name] = action;

  QMenu* ver = menuBar()->addMenu(tr("&Ver"));
  ver->setObjectName("MenuVer");
  viewItems_ = FillViewMenu(*ver, state_, [this] { return client_->width(); });
  ver->addSeparator();
  auto* exportPicture = ver->addAction(tr("Exportar imagen…"));
  exportPicture->setObjectName("cm_ExportarImagen");
  connect(exportPicture, &QAction::triggered, this,
          [this] { ExportPictureCommand(state_, this, client_->width(), client_->height()); });
  viewItems_.push_back(exportPicture);

  QMenu* sintetizar = menuBar()->addMenu(tr("&Sintetizar"));
  sintetizar->setObjectName("MenuSintetizar");
  for (const char* name : {"cm_Sintetizar", "cm_SintetizarNoArmonicos", "MenuSintetitzarCanso"}) add(sintetizar, name);
  sintetizar->addSeparator();
  add(sintetizar, "cm_CalculoCoeficientesFourier");

  QMenu* analisis = menuBar()->addMenu(tr("&Análisis"));
  analisis->setObjectName("MenuAnalisis");
  add(analisis, "cm_Espectro");
  analisis->addSeparator();
  for (const char* name : {"cm_Espectrograma", "cm_AlturaTonal"}) {
    add(analisis, name);
    items_.at(name)->setCheckable(true);
  }
  add(analisis, "cm_ParametrosEspectrograma");

  QMenu* opciones = menuBar()->addMenu(tr("&Opciones"));
  opciones->setObjectName("MenuOpciones");
  add(opciones, "cm_Opciones_Presentacion");
  add(opciones, "cm_Ir_A_Muestra");
  BuildLanguageMenu(*opciones);

  QMenu* gravadora = menuBar()->addMenu(tr("&Gravadora"));
  gravadora->setObjectName("MenuGravadora");
  add(gravadora, "cm_Registrar");
  gravadora->addSeparator();
  for (const char* name :
       {"cm_Reproducir", "cm_Reproducir_Aqui", "cm_Reproducir_Seleccion_Preview", "cm_Reproducir_Bucle"})
    add(gravadora, name);
  gravadora->addSeparator();
  add(gravadora, "cm_Parar");
  gravadora->addSeparator();
  add(gravadora, "cm_Escuchar_Entrada");
  items_.at("cm_Escuchar_Entrada")->setCheckable(true);

  QMenu* ayuda = menuBar()->addMenu(tr("&?"));
  ayuda->setObjectName("MenuAyuda");
  add(ayuda, "MenuManual");
  ayuda->addSeparator();
  add(ayuda, "cm_Ayuda");
}

void TFormPrincipal::BuildLanguageMenu(QMenu& opciones) {
  QMenu* idioma = opciones.addMenu(tr("&Idioma"));
  idioma->setObjectName("MenuIdioma");
  auto* group = new QActionGroup(idioma);
  // Each language named in itself, so that a user who cannot read the current one finds theirs.
  const struct {
    const char* item;
    QString caption;
    std::optional<Language> language;
  } choices[] = {{"cm_IdiomaSistema", tr("Según el sistema"), std::nullopt},
                 {"cm_IdiomaEspanol", QString::fromUtf8("Español"), Language::Spanish},
                 {"cm_IdiomaIngles", QStringLiteral("English"), Language::English},
                 {"cm_IdiomaCatalan", QString::fromUtf8("Català"), Language::Catalan}};
  const std::optional<Language> remembered = RememberedLanguage();
  for (const auto& choice : choices) {
    QAction* action = idioma->addAction(choice.caption);
    action->setObjectName(choice.item);
    action->setCheckable(true);
    action->setChecked(choice.language == remembered);
    group->addAction(action);
    connect(action, &QAction::triggered, this, [this, language = choice.language] { ChooseLanguage(language); });
    items_[choice.item] = action;
  }
}

void TFormPrincipal::ChooseLanguage(std::optional<Language> language) {
  if (language == RememberedLanguage()) return;
  RememberLanguage(language);
  // The window is built in one language; the new one takes over at the next start.
  ShowInfoBox(state_, tr("El idioma elegido se usará la próxima vez que abra Tarvelo.").toStdString());
}

void TFormPrincipal::BuildKeys() {
  const std::pair<const char*, QKeySequence> commandKeys[] = {
      {"cm_FileNew", Qt::CTRL | Qt::Key_N},        {"cm_FileOpen", Qt::CTRL | Qt::Key_O},
      {"cm_FileSaveAs", Qt::CTRL | Qt::Key_S},     {"cm_FilePrint", Qt::CTRL | Qt::Key_P},
      {"cm_PrintClipboard", Qt::CTRL | Qt::Key_C}, {"cm_Exit", Qt::CTRL | Qt::Key_Q},
      {"cm_Reproducir", Qt::Key_Space},            {"cm_Parar", Qt::Key_Space},
      {"MenuManual", Qt::Key_F1},                  {"cm_Escuchar_Entrada", Qt::Key_F5},
      {"cm_Espectro", Qt::Key_F4},                 {"cm_Reproducir_Bucle", Qt::SHIFT | Qt::Key_Space}};
  // Space plays or stops: of its two items only one is ever enabled.
  for (const auto& [name, keys] : commandKeys) items_.at(name)->setShortcut(keys);
  // "&Salir" is disabled while a device runs; its key still closes the window then, as the
  // close box does, and the close keeps a recording's take.
  closeWhileBusy_ = new QAction(this);
  closeWhileBusy_->setShortcut(Qt::CTRL | Qt::Key_Q);
  closeWhileBusy_->setEnabled(false);
  connect(closeWhileBusy_, &QAction::triggered, this, &TFormPrincipal::close);
  addAction(closeWhileBusy_);
  items_.at("cm_EditUndo")->setShortcut(Qt::CTRL | Qt::Key_Z);
  items_.at("cm_EditRedo")->setShortcuts({Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z});
  const std::pair<Qt::Key, ViewMove> viewKeys[] = {
      {Qt::Key_Left, ViewMove::TenthBack}, {Qt::Key_Right, ViewMove::TenthForward},
      {Qt::Key_PageUp, ViewMove::PageBack}, {Qt::Key_PageDown, ViewMove::PageForward},
      {Qt::Key_Home, ViewMove::Start},      {Qt::Key_End, ViewMove::End}};
  for (const auto& [key, move] : viewKeys) {
    auto* action = new QAction(this);
    action->setShortcut(key);
    connect(action, &QAction::triggered, this, [this, move = move] { MoveView(state_, move, client_->width()); });
    addAction(action);
  }
}

void TFormPrincipal::BuildSpeedBar() {
  speedBar_ = new QFrame(client_);
  speedBar_->setObjectName("SpeedBar");
  speedBar_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  speedBar_->setAutoFillBackground(true);
  speedBar_->setPalette(PanelPalette());
  speedBar_->setAttribute(Qt::WA_NoMousePropagation);  // a click on the panel is no click on the view
  speedBar_->setAccessibleName(tr("Barra de herramientas"));
  speedBar_->setAccessibleDescription(tr("Botones de las órdenes más usadas; cada una está también en los menús"));
  speedBar_->ensurePolished();  // the theme's colours, a style sheet's too
  const bool darkFace = speedBar_->palette().color(QPalette::Button).lightness() < 128 ||
                        speedBar_->palette().color(QPalette::Window).lightness() < 128;
  for (const Command& c : kCommands) {
    if (c.button == nullptr) continue;
    auto* button = new QToolButton(speedBar_);
    button->setObjectName(c.button);
    button->setGeometry(c.x, kSpeedButtonTop, kSpeedButtonSize, kSpeedButtonSize);
    button->setIcon(SpeedButtonIcon(c.picture, darkFace));
    button->setIconSize(QSize(18, 18));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);  // a key typed later must never press a button
    // What the button does, and the key that does the same.
    QString tip = c.hint != 0 ? QString::fromStdString(MessageText(state_, c.hint)) : tr(c.caption);
    tip.remove('&');
    if (const QKeySequence keys = items_.at(c.item)->shortcut(); !keys.isEmpty()) tip += " (" + KeyText(keys) + ")";
    button->setToolTip(tip);
    // Named as its menu item ("de presentación" alone says nothing), described by its tip.
    QString name = c.handler == &TFormPrincipal::cm_Opciones_PresentacionClick ? tr("Opciones de presentación")
                                                                                 : tr(c.caption);
    button->setAccessibleName(name.remove('&'));
    button->setAccessibleDescription(tip);
    connect(button, &QToolButton::clicked, this, c.handler);
    buttons_[c.button] = button;
  }
}

void TFormPrincipal::BuildStatusBar() {
  panelStatusBar_ = new QFrame(client_);
  panelStatusBar_->setObjectName("PanelStatusBar");
  panelStatusBar_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panelStatusBar_->setAutoFillBackground(true);
  panelStatusBar_->setPalette(PanelPalette());
  panelStatusBar_->setAttribute(Qt::WA_NoMousePropagation);
  panelStatusBar_->setAccessibleName(tr("Barra de estado"));
  panelStatusBar_->setAccessibleDescription(tr("Las dos líneas de estado del programa"));
  QFont font("MS Sans Serif");
  font.setPixelSize(kStatusFontPixels);
  labelStatus1_ = new QLabel(panelStatusBar_);
  labelStatus1_->setObjectName("LabelStringPerStatusBar");
  labelStatus2_ = new QLabel(panelStatusBar_);
  labelStatus2_->setObjectName("LabelStringPerStatusBar2");
  labelStatus1_->setFont(font);
  labelStatus2_->setFont(font);
  labelStatus1_->move(4, 8);
  labelStatus2_->move(4, 30);
  labelStatus1_->setAccessibleDescription(
      tr("La lectura del puntero o de la selección, o lo que el programa está haciendo y su progreso"));
  labelStatus2_->setAccessibleDescription(
      tr("La segunda línea de la lectura de la selección: duración, frecuencia y nota; o el detalle de la tarea"));
  NameStatusLine(1);
  NameStatusLine(2);
}

void TFormPrincipal::PlaceOnScreen() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  // Never larger than the screen's free area (a large scale factor makes 1024 x 725 so),
  // and never starting outside it.
  const QRect area = screen->availableGeometry();
  const QSize size = this->size().boundedTo(area.size() - kWindowFrameAllowance);
  resize(size);
  move(area.left() + std::max(0, (area.width() - size.width() - kWindowFrameAllowance.width()) / 2),
       area.top() + std::max(0, (area.height() - size.height() - kWindowFrameAllowance.height()) / 2));
}

void TFormPrincipal::UpdateViewMinimum() {
  // The tool bar's buttons packed close, and the channels at their smallest above the
  // status bar; a smaller window scrolls.
  const ViewLayout layout = LayoutRows(ComputeLayout(state_.view, 2).top, 2, kLeastChannelHalfRows);
  const int rows = layout.bottom2 + 1 + (state_.view.showStatusBar ? kStatusBarHeight : 0);
  client_->setMinimumSize(kPackedSpeedBarEnd, rows);
}

void TFormPrincipal::UpdateChannelRows() {
  // A taller window gives the channels its extra rows, unless the spectrogram pane takes
  // them; clicks hit-test the same rows as the painting draws.
  const bool pane = spectrogramPane_ != nullptr && items_.at("cm_Espectrograma")->isChecked();
  state_.view.channelHalfRows =
      pane ? kChannelHalfRows : ChannelHalfRows(state_.view, client_->height(), state_.document.channels);
}

void TFormPrincipal::LayoutPanels() {
  if (client_ == nullptr || speedBar_ == nullptr || panelStatusBar_ == nullptr) return;
  UpdateChannelRows();
  const int w = client_->width(), h = client_->height();
  speedBar_->setGeometry(0, 0, w, kToolBarHeight);
  panelStatusBar_->setGeometry(0, h - kStatusBarHeight, w, kStatusBarHeight);
  const int labelWidth = std::max(0, w - 8);
  labelStatus1_->resize(labelWidth, 16);
  labelStatus2_->resize(labelWidth, 16);
  FitStatusLine(labelStatus1_);
  FitStatusLine(labelStatus2_);
  PlaceSpeedButtons(w);
  if (spectrogramPane_ != nullptr) {
    const bool shown = items_.at("cm_Espectrograma")->isChecked() && state_.document.isOpen;
    if (shown) {
      const ClientRect r = SpectrogramPaneRect(state_.view, state_.document.channels, w, h);
      spectrogramPane_->setGeometry(r.left, r.top, r.right - r.left, r.bottom - r.top);
    }
    spectrogramPane_->setVisible(shown);
  }
  speedBar_->setVisible(state_.view.showToolBar);
  panelStatusBar_->setVisible(state_.view.showStatusBar);
}

void TFormPrincipal::ApplyDisplayOptions() {
  UpdateViewMinimum();
  LayoutPanels();
  RepaintView();
}

QWidget* TFormPrincipal::Client() const { return client_; }

QAction* TFormPrincipal::MenuItem(const QString& name) const {
  auto it = items_.find(name);
  return it == items_.end() ? nullptr : it->second;
}

QToolButton* TFormPrincipal::SpeedButton(const QString& name) const {
  auto it = buttons_.find(name);
  return it == buttons_.end() ? nullptr : it->second;
}

void TFormPrincipal::PlaceSpeedButtons(int width) {
  // At the default width and wider the buttons stand where they always did; narrower, they
  // close up evenly towards a packed row, the gaps between groups going first.
  const double spread =
      std::clamp(double(width - kPackedSpeedBarEnd) / (kSpeedBarEnd - kPackedSpeedBarEnd), 0.0, 1.0);
  const int size = spread >= 1 ? kSpeedButtonSize
                               : std::clamp(int(kPackedSpeedButtonStep + spread * 9) - 1, kPackedSpeedButtonSize,
                                            kSpeedButtonSize);
  for (const Command& c : kCommands) {
    if (c.button == nullptr) continue;
    // Packed in the order they stand in, left to right.
    const auto before = std::count_if(std::begin(kCommands), std::end(kCommands),
                                      [&](const Command& o) { return o.button != nullptr && o.x < c.x; });
    const int packed = 4 + int(before) * kPackedSpeedButtonStep;
    const int x = spread >= 1 ? c.x : int(packed + spread * (c.x - packed));
    buttons_.at(c.button)->setGeometry(x, kSpeedButtonTop + (kSpeedButtonSize - size) / 2, size, size);
  }
}

void TFormPrincipal::FitStatusLine(QLabel* label) {
  QFont font = label->font();
  int pixels = kStatusFontPixels;
  for (; pixels > kLeastStatusFontPixels; --pixels) {
    font.setPixelSize(pixels);
    if (QFontMetrics(font).horizontalAdvance(label->text()) <= label->width()) break;
  }
  font.setPixelSize(pixels);
  if (label->font() != font) label->setFont(font);
}

void TFormPrincipal::SetStatusLine(int line, const QString& text) {
  QLabel* label = line == 1 ? labelStatus1_ : labelStatus2_;
  if (label == nullptr || label->text() == text) return;
  label->setText(text);
  NameStatusLine(line);
  FitStatusLine(label);
  // A long task shows its status before it starts; inside a paint the update is enough.
  if (!painting_ && label->isVisible()) label->repaint();
}

void TFormPrincipal::NameStatusLine(int line) {
  QLabel* label = line == 1 ? labelStatus1_ : labelStatus2_;
  // The line's text is its name, so that a screen reader reads what it says.
  label->setAccessibleName(label->text().isEmpty() ? tr("Línea de estado %1").arg(line)
                                                   : tr("Línea de estado %1: %2").arg(line).arg(label->text()));
}

QRect TFormPrincipal::ViewRows() const {
  const int top = state_.view.showToolBar ? kToolBarHeight : 0;
  const int bottom = client_->height() - (state_.view.showStatusBar ? kStatusBarHeight : 0);
  return QRect(0, top, client_->width(), std::max(0, bottom - top));
}

void TFormPrincipal::AnnounceReadout() {
  // The selection's read-out is the view's name while there is one: a screen reader on the
  // view says it whenever it changes.
  QString readout;
  if (state_.view.selectionMode != 0) {
    const auto [line1, line2] = SelectionReadout(state_);
    readout = QString::fromStdString(line2.empty() ? line1 : line1 + "; " + line2);
  }
  const QString name = readout.isEmpty() ? tr("Vista del sonido") : tr("Vista del sonido: %1").arg(readout);
  if (client_->accessibleName() == name) return;
  client_->setAccessibleName(name);
  QAccessibleEvent event(client_, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
  Q_EMIT ReadoutAnnounced(name);
}

void TFormPrincipal::MoveSelectionEnd(int columns) {
  if (!state_.document.isOpen || IsAudioBusy(state_)) return;
  const std::int64_t frames = state_.document.sampleCount;
  FrameRange range;
  const bool selected = SelectedFrames(state_, range);
  // The keys go on from the selection they made; any other (a click, an edit) they take as
  // it is, extending it from its end; with none they start at the view's first frame.
  const bool ours = keySelection_ && selected && range.first == std::min(keyAnchor_, keyEnd_) &&
                    range.first + range.count == std::max(keyAnchor_, keyEnd_);
  if (!ours) {
    keyAnchor_ = range.first;
    keyEnd_ = range.first + range.count;
    keyChannel_ = range.channel;
  }
  const std::int64_t step = std::max<std::int64_t>(1, std::llround(std::abs(columns) * state_.view.framesPerColumn));
  keyEnd_ = std::clamp<std::int64_t>(keyEnd_ + (columns < 0 ? -step : step), 0, frames);
  SelectFrames(state_, {std::min(keyAnchor_, keyEnd_), std::abs(keyEnd_ - keyAnchor_), keyChannel_});
  keySelection_ = true;
}

void TFormPrincipal::RepaintView() {
  if (client_ != nullptr) client_->update();
  if (spectrogramPane_ != nullptr) {
    LayoutPanels();
    if (!spectrogramPane_->isHidden()) spectrogramPane_->update();
  }
}

void TFormPrincipal::SetCommandEnabled(const char* item, const char* button, bool enabled) {
  if (item != nullptr) {
    if (QAction* action = MenuItem(item)) action->setEnabled(enabled);
  }
  if (button != nullptr) {
    if (QToolButton* b = SpeedButton(button)) b->setEnabled(enabled);
  }
}

void TFormPrincipal::EnableCommands() {
  const bool busy = IsAudioBusy(state_);
  const bool open = state_.document.isOpen;
  const bool idle = !busy;
  const bool listening = IsListening(state_);
  for (const Command& c : kCommands) {
    bool enabled = true;
    switch (c.enabling) {
      case Enabling::Always: continue;
      case Enabling::Idle:
      case Enabling::IdleButton: enabled = idle; break;
      case Enabling::IdleWithSound: enabled = idle && open; break;
      case Enabling::IdleWithStripSelection: enabled = idle && open && state_.view.previewState != 0; break;
      case Enabling::Busy: enabled = busy; break;
      case Enabling::BusyOrListening: enabled = busy || listening; break;
      case Enabling::NotPlaying: enabled = !state_.audio.playbackDevice; break;
    }
    // While the input is heard nothing plays (the microphone would hear it), so Space is Stop.
    if ((c.playback || c.handler == &TFormPrincipal::cm_Reproducir_BucleClick) && listening) enabled = false;
    SetCommandEnabled(c.enabling == Enabling::IdleButton ? nullptr : c.item, c.button, enabled);
  }
  items_.at("cm_Escuchar_Entrada")->setChecked(listening);
  if (spectrogramPane_ != nullptr) LayoutPanels();  // the pane shows only over an open sound
  if (editMenu_ != nullptr) editMenu_->EnableCommands();
  if (closeWhileBusy_ != nullptr) closeWhileBusy_->setEnabled(busy);
  SetCommandEnabled("cm_EditUndo", nullptr, idle && CanUndo(state_));
  SetCommandEnabled("cm_EditRedo", nullptr, idle && CanRedo(state_));
  for (QAction* item : viewItems_) item->setEnabled(idle && open);
  if (state_.audio.playbackDevice && cursor_ != nullptr) cursor_->Start();
}

CommandContext TFormPrincipal::Context() { return CommandContext{state_, this, services_}; }

void TFormPrincipal::StartUp() {
  setWindowTitle(windowTitle() + QString::fromStdString(AboutCaption()));
  runMessageLoop_ = true;
  if (!refusedFolderText_.empty()) {  // no folder of the user's own to work in: nothing is written
    ShowInfoBox(state_, refusedFolderText_);
    runMessageLoop_ = false;
    return;
  }
  if (commandLineText_ == "~FOUCOE.TMP") {
    CommandContext context = Context();
    runMessageLoop_ = FourierResynthesisStartUp(context);
    return;
  }
  if (commandLineText_ != "NOABOUT") services_.ShowAbout();
  // What a session that did not close left behind, before anything else is opened.
  OfferLeftOverSounds(state_);
  EnableCommands();
  // A name longer than the original 255 characters is opened whole. A recovered sound is
  // asked about first, and kept for Undo.
  if (!commandLineText_.empty() && commandLineText_ != "NOABOUT" && SaveIfModified(state_, services_)) {
    KeepSoundForUndo(state_);
    if (!OpenSoundFile(state_, commandLineText_)) WithdrawSoundFromUndo(state_);
  }
}

void TFormPrincipal::cm_FileNewClick() {
  if (IsAudioBusy(state_)) return;
  NewSound(state_, services_);
  RepaintView();
  EnableCommands();
}

void TFormPrincipal::cm_FileOpenClick() { OpenCommand(state_, services_); }

void TFormPrincipal::cm_FileOpenNoWaveClick() {
  if (IsAudioBusy(state_) || !SaveIfModified(state_, services_)) return;
  CommandContext context = Context();
  ImportTextFileCommand(context);
}

void TFormPrincipal::cm_FileSaveAsClick() { SaveAsCommand(state_, services_); }

QRect TFormPrincipal::CopyRect() const {
  const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  const ClientRect r = CopyRegion(state_.view, client_->width(), client_->height(), scrollBar);
  return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

QPixmap TFormPrincipal::CopyPicture() {
  grabbing_ = true;
  const QPixmap picture = GrabRegion(client_, CopyRect());
  grabbing_ = false;
  return picture;
}

void TFormPrincipal::cm_FilePrintClick() {
  if (!state_.document.isOpen) return;
  services_.Print(CopyPicture());
}

void TFormPrincipal::cm_PrintClipboardClick() {
  if (!state_.document.isOpen) return;
  CopyPictureToClipboard(CopyPicture());
}

void TFormPrincipal::MenuEjecutarNuevoTVLClick() {
  services_.StartProcess(QString::fromStdString(executablePath_), {"NOABOUT"});
}

void TFormPrincipal::cm_ExitClick() { close(); }

void TFormPrincipal::cm_SintetizarClick() {
  if (IsAudioBusy(state_)) return;
  CommandContext context = Context();
  ExpressionSynthesisCommand(context);
}

void TFormPrincipal::cm_SintetizarNoArmonicosClick() {
  if (IsAudioBusy(state_)) return;
  CommandContext context = Context();
  PartialSynthesisCommand(context);
}

void TFormPrincipal::MenuSintetitzarCansoClick() {
  if (IsAudioBusy(state_) || !SaveIfModified(state_, services_)) return;
  CommandContext context = Context();
  SongSynthesisCommand(context);
}

void TFormPrincipal::cm_CalculoCoeficientesFourierClick() {
  if (IsAudioBusy(state_)) return;
  CommandContext context = Context();
  FourierAnalysisCommand(context);
}

void TFormPrincipal::cm_Opciones_PresentacionClick() {
  if (IsAudioBusy(state_)) return;
  if (PresentationOptionsCommand(state_, this)) ApplyDisplayOptions();
}

void TFormPrincipal::cm_Ir_A_MuestraClick() {
  if (IsAudioBusy(state_) || !state_.document.isOpen) return;
  GoToSampleCommand(state_, this);
}

void TFormPrincipal::cm_RegistrarClick() {
  CommandContext context = Context();
  RecordCommand(context);
}

void TFormPrincipal::cm_ReproducirClick() {
  if (state_.audio.recordingDevice) return;
  CommandContext context = Context();
  PlayCommand(context, PlaybackOf("cm_Reproducir"));
}

void TFormPrincipal::cm_Reproducir_AquiClick() {
  if (state_.audio.recordingDevice) return;
  CommandContext context = Context();
  PlayCommand(context, PlaybackOf("cm_Reproducir_Aqui"));
}

void TFormPrincipal::cm_Reproducir_Seleccion_PreviewClick() {
  if (state_.audio.recordingDevice || state_.view.previewState == 0) return;
  CommandContext context = Context();
  PlayCommand(context, PlaybackOf("cm_Reproducir_Seleccion_Preview"));
}

void TFormPrincipal::cm_Reproducir_BucleClick() {
  // While the input is heard nothing plays, as for the other play commands.
  if (IsAudioBusy(state_) || !state_.document.isOpen || IsListening(state_)) return;
  const auto [first, count] = LoopRange(state_, client_->width());
  StartLoopPlayback(state_, first, count);
}

void TFormPrincipal::cm_PararClick() {
  CommandContext context = Context();
  StopCommand(context);
}

void TFormPrincipal::cm_Escuchar_EntradaClick() {
  if (state_.audio.playbackDevice) return;
  CommandContext context = Context();
  ListenCommand(context);
  EnableCommands();
}

void TFormPrincipal::LiveInputChanged() {
  if (IsListening(state_) && livePanel_ == nullptr) {
    livePanel_ = new LiveInputPanel(state_, this);
    // Closed by the user, the panel ends the listening (not the recording).
    connect(livePanel_, &LiveInputPanel::closedByUser, this, [this] {
      if (IsListening(state_)) StopListening(state_);
    });
  }
  if (livePanel_ == nullptr) return;
  if (IsListening(state_) && !livePanel_->isVisible()) {
    PlaceOverOwner(*livePanel_);
    livePanel_->show();
  }
  if (!IsListening(state_) && livePanel_->isVisible()) livePanel_->hide();
  livePanel_->InputChanged();
}

void TFormPrincipal::cm_AyudaClick() { services_.ShowAbout(); }

void TFormPrincipal::MenuManualClick() { ShowHelpPage(QStringLiteral("index.html")); }

void TFormPrincipal::ShowHelpPage(const QString& page) { services_.ShowHelp(page); }

void TFormPrincipal::cm_EspectroClick() {
  if (IsAudioBusy(state_) || !state_.document.isOpen) return;
  if (spectrumWindow_ == nullptr) spectrumWindow_ = new SpectrumWindow(state_, this);
  spectrumWindow_->ShowStretch();
}

void TFormPrincipal::cm_EspectrogramaClick() {
  if (spectrogramPane_ == nullptr) {
    spectrogramPane_ = new SpectrogramPane(state_, client_);
    spectrogramPane_->hide();
  }
  LayoutPanels();
}

void TFormPrincipal::cm_AlturaTonalClick() {
  const bool show = items_.at("cm_AlturaTonal")->isChecked();
  if (show && !items_.at("cm_Espectrograma")->isChecked()) {
    items_.at("cm_Espectrograma")->setChecked(true);  // the line is drawn over the pane
    cm_EspectrogramaClick();
  }
  if (spectrogramPane_ != nullptr) spectrogramPane_->SetShowPitch(show);
}

void TFormPrincipal::cm_ParametrosEspectrogramaClick() {
  if (IsAudioBusy(state_) || !state_.document.isOpen) return;
  if (spectrogramDialog_ == nullptr) spectrogramDialog_ = new SpectrogramParametersDialog(state_, this);
  const SpectrogramParameters current = spectrogramPane_ != nullptr ? spectrogramPane_->Parameters() : SpectrogramParameters{};
  spectrogramDialog_->Load(current, spectrogramPane_ != nullptr && spectrogramPane_->NoteAxis());
  spectrogramDialog_->accepted = false;
  spectrogramDialog_->exec();
  if (!spectrogramDialog_->accepted) return;
  if (!items_.at("cm_Espectrograma")->isChecked()) {
    items_.at("cm_Espectrograma")->setChecked(true);
    cm_EspectrogramaClick();
  }
  spectrogramPane_->SetParameters(spectrogramDialog_->parameters);
  spectrogramPane_->SetNoteAxis(spectrogramDialog_->noteAxis);
}

void TFormPrincipal::cm_EditUndoClick() {
  if (Undo(state_)) RepaintView();
  EnableCommands();
}

void TFormPrincipal::cm_EditRedoClick() {
  if (Redo(state_)) RepaintView();
  EnableCommands();
}

void TFormPrincipal::DropFile(const QString& path) { OpenDroppedFile(state_, services_, path.toStdString()); }

void TFormPrincipal::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TFormPrincipal::dropEvent(QDropEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (urls.isEmpty() || !urls.front().isLocalFile()) return;
  event->acceptProposedAction();
  DropFile(urls.front().toLocalFile());
}

void TFormPrincipal::closeEvent(QCloseEvent* event) {
  if (!quitWithoutQuestion_) {
    // A running device ends first: a recording stops and its take becomes the current,
    // modified sound that the question asks about; a playback falls silent.
    if (IsAudioBusy(state_)) {
      CommandContext context = Context();
      CloseAudioCommand(context);
      RepaintView();
    }
    if (!FormCloseQuery()) {
      event->ignore();
      return;
    }
  }
  FormClose();
  event->accept();
}

bool TFormPrincipal::FormCloseQuery() { return SaveIfModified(state_, services_); }

void TFormPrincipal::FormClose() {
  // Nothing is asked here: a device still running (a quit without question) is closed, a
  // recording completed.
  CommandContext context = Context();
  CloseAudioCommand(context);
  RemoveEditFiles(state_);
  state_.document.viewBuffer.clear();
  state_.document.viewBuffer.shrink_to_fit();
}

void TFormPrincipal::QuitWithoutQuestion() {
  if (quitWithoutQuestion_) return;
  quitWithoutQuestion_ = true;
  // Only where the loop waits for input is no command halfway through its work.
  connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
          &TFormPrincipal::QuitWhenIdle);
  if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) dispatcher->wakeUp();
}

void TFormPrincipal::QuitWhenIdle() {
  if (QWidget* modal = QApplication::activeModalWidget()) {
    modal->close();  // answered as a box closed without a button; the window closes after it
    return;
  }
  if (QThread::currentThread()->loopLevel() > 1) return;
  disconnect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
             &TFormPrincipal::QuitWhenIdle);
  if (close()) QCoreApplication::quit();
}

}  // namespace tarvelo::gui
