// The enabling rule and the file commands through the main window.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <functional>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QStyle>
#include <QToolButton>
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/selection_test_sound.h"
#include "files/file_commands.h"
#include "gui_session.h"
#include "support/idle_devices.h"

namespace tarvelo::test {
namespace {

// A sawtooth that climbs from -25 to 24 and starts over every 50 frames, so the value at any frame
// is easily worked out: frame 500 gives -25. The clipboard test relies on this.
std::vector<std::uint8_t> Tone(int frames = 2000) {
  return MakeWave(1, 8, 11025, frames, [](std::int32_t n, int) { return std::int32_t(n % 50) - 25; });
}

// The order matches the columns of the enabling table below.
enum class Phase { Closed, Open, OpenWithSummarySelection, Recording, Playing };

// Every phase but Closed starts from a produced sound, so recording and playing are tested on top
// of an open document. EnableCommands has to come last, because writing to the state directly does
// not refresh the menu items and buttons.
void Enter(GuiSession& s, Phase phase) {
  if (phase != Phase::Closed) s.Produce(Tone());
  if (phase == Phase::OpenWithSummarySelection) s.state.view.previewState = 2;
  // A device being present is what marks the session as busy; the idle ones stand in without real
  // audio hardware.
  if (phase == Phase::Recording) s.state.audio.recordingDevice = std::make_unique<IdleInput>();
  if (phase == Phase::Playing) s.state.audio.playbackDevice = std::make_unique<IdleOutput>();
  s.window->EnableCommands();
}

TEST(EnableCommands, EveryItemAndButtonInEveryPhase) {
  // Columns: closed, open, open with a summary selection, recording, playing.
  struct Row {
    const char* item;    // null: the button alone
    const char* button;  // null: the item alone
    // Indexed by the position of the phase in the phases array, so both must keep the same order.
    bool enabled[5];
  };
  // The rows fall into groups: commands that need nothing running, those that stay enabled
  // throughout, those that also need an open sound, the one that needs a summary selection as
  // well, and the stop command, enabled just while a device is active. The song command has two
  // rows because its button is disabled when busy and its menu entry is not.
  const Row rows[] = {
      {"cm_FileNew", "SpeedButton_cm_FileNew", {1, 1, 1, 0, 0}},
      {"cm_FileOpen", "SpeedButton_cm_FileOpen", {1, 1, 1, 0, 0}},
      {"cm_FileOpenNoWave", "SpeedButton_cm_FileOpenNoWave", {1, 1, 1, 0, 0}},
      {"cm_FileSaveAs", "SpeedButton_cm_FileSaveAs", {1, 1, 1, 0, 0}},
      {"cm_Exit", "SpeedButton_cm_Exit", {1, 1, 1, 0, 0}},
      {"cm_Sintetizar", "SpeedButton_cm_Sintetizar", {1, 1, 1, 0, 0}},
      {"cm_SintetizarNoArmonicos", "SpeedButton_cm_SintetizarNoArmonicos", {1, 1, 1, 0, 0}},
      {"cm_Registrar", "SpeedButton_cm_Registrar", {1, 1, 1, 0, 0}},
      {nullptr, "SpeedButtonSintetitzarCanso", {1, 1, 1, 0, 0}},
      {"MenuSintetitzarCanso", nullptr, {1, 1, 1, 1, 1}},
      {"MenuEjecutarNuevoTVL", nullptr, {1, 1, 1, 1, 1}},
      {"cm_Ayuda", "SpeedButton_cm_Ayuda", {1, 1, 1, 1, 1}},
      {"MenuManual", nullptr, {1, 1, 1, 1, 1}},
      {"cm_FilePrint", "SpeedButton_cm_FilePrint", {0, 1, 1, 0, 0}},
      {"cm_PrintClipboard", "SpeedButton_cm_PrintClipboard", {0, 1, 1, 0, 0}},
      {"cm_CalculoCoeficientesFourier", "SpeedButton_cm_CalculoCoeficientesFourier", {0, 1, 1, 0, 0}},
      {"cm_Opciones_Presentacion", "SpeedButton_cm_Opciones_Presentacion", {0, 1, 1, 0, 0}},
      {"cm_Reproducir", "SpeedButton_cm_Reproducir", {0, 1, 1, 0, 0}},
      {"cm_Reproducir_Aqui", "SpeedButton_cm_Reproducir_Aqui", {0, 1, 1, 0, 0}},
      {"cm_Ir_A_Muestra", "SpeedButton_cm_Ir_A_Muestra", {0, 1, 1, 0, 0}},
      {"cm_Reproducir_Seleccion_Preview", "SpeedButton_cm_Reproducir_Seleccion_Preview", {0, 0, 1, 0, 0}},
      {"cm_Parar", "SpeedButton_cm_Parar", {0, 0, 0, 1, 1}},
  };
  const Phase phases[] = {Phase::Closed, Phase::Open, Phase::OpenWithSummarySelection, Phase::Recording,
                          Phase::Playing};
  for (int p = 0; p < 5; ++p) {
    // A new session for each phase keeps a device or selection set for one column from leaking
    // into the next.
    GuiSession s;
    Enter(s, phases[p]);
    for (const Row& r : rows) {
      if (r.item != nullptr) {
        QAction* action = s.window->MenuItem(r.item);
        // ASSERT, since the next line dereferences the pointer; a renamed item ends the test with
        // its name instead of a crash.
        ASSERT_NE(action, nullptr) << r.item;
        EXPECT_EQ(action->isEnabled(), r.enabled[p]) << r.item << " in phase " << p;
      }
      if (r.button != nullptr) {
        QToolButton* button = s.window->SpeedButton(r.button);
        ASSERT_NE(button, nullptr) << r.button;
        EXPECT_EQ(button->isEnabled(), r.enabled[p]) << r.button << " in phase " << p;
      }
    }
  }
}

TEST(SpeedBar, NineteenButtonsAtTheirPlaces) {
  GuiSession s;
  // Left edges in pixels. Neighbours within a group are 32 apart, which leaves 7 pixels between
  // buttons 25 wide; a new group starts after 40, as from 248 to 288.
  const std::pair<const char*, int> places[] = {
      {"SpeedButton_cm_Exit", 8}, {"SpeedButton_cm_Ayuda", 48}, {"SpeedButton_cm_FileNew", 88},
      {"SpeedButton_cm_FileOpen", 120}, {"SpeedButton_cm_FileOpenNoWave", 152}, {"SpeedButton_cm_FileSaveAs", 184},
      {"SpeedButton_cm_FilePrint", 216}, {"SpeedButton_cm_PrintClipboard", 248}, {"SpeedButton_cm_Sintetizar", 288},
      {"SpeedButton_cm_SintetizarNoArmonicos", 320}, {"SpeedButtonSintetitzarCanso", 352},
      {"SpeedButton_cm_CalculoCoeficientesFourier", 384}, {"SpeedButton_cm_Opciones_Presentacion", 424},
      {"SpeedButton_cm_Ir_A_Muestra", 456}, {"SpeedButton_cm_Registrar", 496}, {"SpeedButton_cm_Reproducir", 528},
      {"SpeedButton_cm_Reproducir_Aqui", 560}, {"SpeedButton_cm_Reproducir_Seleccion_Preview", 592},
      {"SpeedButton_cm_Parar", 624}};
  // findChildren searches the whole tree below the client area, so a button added without an entry
  // in the list above fails here.
  EXPECT_EQ(s.window->Client()->findChildren<QToolButton*>().size(), 19);
  for (const auto& [name, x] : places) {
    QToolButton* b = s.window->SpeedButton(name);
    ASSERT_NE(b, nullptr) << name;
    EXPECT_EQ(b->geometry(), QRect(x, 8, 25, 25)) << name;
  }
  // Each button's tooltip: the command's description, and its key when it has one.
  EXPECT_EQ(s.window->SpeedButton("SpeedButton_cm_FileOpen")->toolTip().toStdString(),
            MessageText(s.state, 1102) + " (Ctrl+O)");
  EXPECT_EQ(s.window->SpeedButton("SpeedButton_cm_Parar")->toolTip().toStdString(),
            MessageText(s.state, 1303) + " (Espacio)");
  EXPECT_EQ(s.window->SpeedButton("SpeedButton_cm_Exit")->toolTip().toStdString(), "Salir (Ctrl+Q)");
  EXPECT_EQ(s.window->SpeedButton("SpeedButton_cm_Ayuda")->toolTip().toStdString(), MessageText(s.state, 1902));
  EXPECT_EQ(s.window->SpeedButton("SpeedButton_cm_Sintetizar")->toolTip().toStdString(), MessageText(s.state, 1403));
}

// The return value tells the calling command whether it may replace the sound. It is true after a
// successful save or a No, and false after Cancel or a Yes that did not end in a saved file.
TEST(SaveIfModified, EachAnswer) {
  struct Case {
    const char* name;
    BoxAnswer answer;
    std::optional<std::string> saveName;  // relative to the session's directory
    bool goesOn;
    bool saved;
  };
  const Case cases[] = {
      {"yes and a name: saved", BoxAnswer::Yes, "guardado", true, true},
      {"yes, then the save dialog cancelled: the sound is kept", BoxAnswer::Yes, std::nullopt, false, false},
      {"yes, then the save failed: the sound is kept", BoxAnswer::Yes, "no/such/dir/x", false, false},
      {"no", BoxAnswer::No, std::nullopt, true, false},
      {"cancel", BoxAnswer::Cancel, std::nullopt, false, false},
  };
  for (const Case& c : cases) {
    GuiSession s;
    s.Produce(Tone());
    s.services.answers.push_back(c.answer);
    // With no name queued, the save dialog behaves as cancelled. The name has no extension, and
    // the file looked for further down is guardado.wav, so the save adds it.
    if (c.saveName) s.services.saveNames.push_back(s.dir.file(*c.saveName));
    EXPECT_EQ(SaveIfModified(s.state, s.services), c.goesOn) << c.name;
    ASSERT_GE(s.services.boxes.size(), 1u) << c.name;  // a failed save adds its 2016
    EXPECT_EQ(s.services.boxes[0].kind, BoxKind::Question) << c.name;
    EXPECT_EQ(s.services.boxes[0].text, MessageText(s.state, 2999)) << c.name;
    EXPECT_EQ(std::filesystem::exists(s.dir.file("guardado.wav")), c.saved) << c.name;
    // After No the flag is still set although the function returned true: declining to save does
    // not mark the sound as saved. Clearing it is left to the command that goes on.
    EXPECT_EQ(s.state.document.modified, !c.saved) << c.name;
  }
}

TEST(SaveIfModified, CommandsStopWhenTheSaveDidNotHappen) {
  // "&Nuevo", "&Abrir" and a drop, each answered Yes and then the save dialog cancelled.
  const std::function<void(GuiSession&)> commands[] = {
      [](GuiSession& s) { s.window->cm_FileNewClick(); },
      [](GuiSession& s) { s.window->cm_FileOpenClick(); },
      [](GuiSession& s) { s.window->DropFile(QString::fromStdString(s.dir.file("otro.wav"))); },
  };
  for (const auto& command : commands) {
    GuiSession s;
    // The file really exists and holds 100 frames, so a drop that wrongly went on would open it
    // and change the sample count from 2000.
    WriteBytes(s.dir.file("otro.wav"), Tone(100));
    s.Produce(Tone());
    s.services.answers.push_back(BoxAnswer::Yes);
    command(s);
    EXPECT_TRUE(s.state.document.isOpen);
    EXPECT_TRUE(s.state.document.modified);
    EXPECT_EQ(s.state.document.sampleCount, 2000);
    // The fake services log each dialog in order. A lone entry shows that the command stopped
    // there; "&Abrir" going on would add its own.
    EXPECT_EQ(s.services.events, std::vector<std::string>{"save dialog"}) << "no open dialog after the save";
  }
}

TEST(SaveIfModified, YesWithNothingLoadedHasNothingToKeep) {
  // A producer whose sound could not be read back leaves it modified with nothing open.
  GuiSession s;
  // Set by hand, with no sound produced, to get a modified document that is not open.
  s.state.document.modified = true;
  s.services.answers.push_back(BoxAnswer::Yes);
  // True although nothing was saved: there is no sound to lose, and refusing would block every
  // later New or Open behind the same question.
  EXPECT_TRUE(SaveIfModified(s.state, s.services));
  // The question comes first, then the notice that nothing is loaded.
  ASSERT_EQ(s.services.boxes.size(), 2u);
  EXPECT_EQ(s.services.boxes[1].text, " - " + MessageText(s.state, 2502));
}

TEST(SaveIfModified, UnmodifiedAsksNothing) {
  GuiSession s;
  s.Produce(Tone());
  // Producing a sound leaves it modified, so the flag is cleared here to reach the path that asks
  // nothing.
  s.state.document.modified = false;
  EXPECT_TRUE(SaveIfModified(s.state, s.services));
  EXPECT_TRUE(s.services.boxes.empty());
}

TEST(SaveAs, WavExtensionRule) {
  // The expected names fit one rule: .wav is added unless a dot stands among the last four
  // characters. So "toque.wa" and "a.b" stay as they are, "mi.sonido" has its dot too far back and
  // gets the extension, and the dot in the directory of "/d.ir/tono" does not count.
  const std::pair<const char*, const char*> cases[] = {
      {"toque", "toque.wav"},       {"toque.wa", "toque.wa"},   {"toque.mp3", "toque.mp3"},
      {"toque.WAV", "toque.WAV"},   {"nota.txt", "nota.txt"},   {"mi.sonido", "mi.sonido.wav"},
      {"/d.ir/tono", "/d.ir/tono.wav"}, {"ab", "ab.wav"},       {"a.b", "a.b"},
  };
  for (const auto& [chosen, saved] : cases) EXPECT_EQ(WithWavExtension(chosen), saved) << chosen;
}

TEST(SaveAs, ProducedSoundIsCopiedOnceAndRetitled) {
  GuiSession s;
  s.Produce(Tone());
  s.services.saveNames.push_back(s.dir.file("toque"));
  s.window->cm_FileSaveAsClick();
  const std::string saved = s.dir.file("toque.wav");
  // The saved file must equal the working file byte for byte; saving is a copy, not a new
  // encoding.
  EXPECT_EQ(ReadBytes(saved), ReadBytes(s.state.workFile.path));
  EXPECT_FALSE(s.state.document.modified);
  EXPECT_EQ(s.state.document.documentName, saved);
  EXPECT_EQ(s.window->windowTitle().toStdString(), WindowCaption(s.state, saved));
  // Taken before the second Save As, so that the unchanged count afterwards proves no dialog
  // appeared.
  EXPECT_EQ(s.services.events.size(), 1u);
  // Saved once: a second Save As does nothing, not even the dialog.
  s.window->cm_FileSaveAsClick();
  EXPECT_EQ(s.services.events.size(), 1u);
  EXPECT_TRUE(s.services.boxes.empty());
}

// Save As acts on modified sounds. An opened file starts out unmodified, so the command ends
// before its dialog and the log holds just the open dialog.
TEST(SaveAs, OpenedFileIsNotSavedAgain) {
  GuiSession s;
  WriteBytes(s.dir.file("in.wav"), Tone());
  s.services.openNames.push_back(s.dir.file("in.wav"));
  s.window->cm_FileOpenClick();
  ASSERT_TRUE(s.state.document.isOpen);
  EXPECT_FALSE(s.state.document.modified);
  EXPECT_EQ(s.window->windowTitle().toStdString(), WindowCaption(s.state, s.dir.file("in.wav")));
  s.window->cm_FileSaveAsClick();
  EXPECT_EQ(s.services.events, std::vector<std::string>{"open dialog"});
}

TEST(SaveAs, NothingLoadedGivesTheNotice) {
  GuiSession s;
  // The tests above show Save As doing nothing for an unmodified document, so the flag is set to
  // get as far as the check for a loaded sound.
  s.state.document.modified = true;
  s.window->cm_FileSaveAsClick();
  ASSERT_EQ(s.services.boxes.size(), 1u);
  EXPECT_EQ(s.services.boxes[0].kind, BoxKind::Notice);
  EXPECT_EQ(s.services.boxes[0].text, " - " + MessageText(s.state, 2502));
  EXPECT_TRUE(s.services.events.empty());
}

// Whichever way the copy fails, the file already at the destination keeps its bytes, the sound
// stays modified so it can be saved again, and no partial file is left behind.
TEST(SaveAs, FailureLosesNothing) {
  struct Case {
    const char* name;
    bool readOnlyDestination;
    bool workFileUnreadable;  // the copy fails after the destination was created
    // What CopyWorkFile returns: one code for a destination that could not be written, another for
    // a copy that broke off after it had begun.
    int result;
  };
  const Case cases[] = {
      {"read-only destination", true, false, kCopyNoDestination},
      {"read failure in the middle of the copy", false, true, kCopyFailedMidway},
  };
  for (const Case& c : cases) {
    GuiSession s;
    s.Produce(Tone());
    const std::string destination = s.dir.file("old.wav");
    const std::vector<std::uint8_t> earlier{'o', 'l', 'd'};
    WriteBytes(destination, earlier);
    if (c.readOnlyDestination) ::chmod(destination.c_str(), 0444);
    // Kept so that the real path can be put back at the end of the round, before the session is
    // destroyed.
    const std::string workFile = s.state.workFile.path;
    if (c.workFileUnreadable) s.state.workFile.path = s.dir.path().string();  // a directory reads as an error
    s.services.saveNames.push_back(destination);
    s.window->cm_FileSaveAsClick();
    EXPECT_EQ(ReadBytes(destination), earlier) << c.name;
    ASSERT_EQ(s.services.boxes.size(), 1u) << c.name;
    EXPECT_EQ(s.services.boxes[0].kind, BoxKind::Information) << c.name;
    EXPECT_EQ(s.services.boxes[0].text, MessageText(s.state, 2016)) << c.name;
    EXPECT_TRUE(s.state.document.modified) << c.name;
    // Compared with the path as it stands now, which in the second case is the directory put in
    // its place above.
    EXPECT_EQ(s.state.document.documentName, s.state.workFile.path) << c.name;
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(s.dir.path())) ++files;
    EXPECT_EQ(files, 2u) << c.name << ": the working file and the old file, no temporary left";
    // Called directly to see the code, which the menu command does not hand back. It must follow
    // the box count, because CopyWorkFile reports a failure itself and would add another box.
    EXPECT_EQ(CopyWorkFile(s.state, destination), c.result) << c.name;
    s.state.workFile.path = workFile;
  }
}

TEST(SaveAs, CopyOntoTheWorkingFileItselfKeepsIt) {
  GuiSession s;
  s.Produce(Tone());
  // Read before the copy. Opening the destination for writing first would empty the source, since
  // both are the same file here, and the sound would be lost.
  const auto before = ReadBytes(s.state.workFile.path);
  EXPECT_EQ(CopyWorkFile(s.state, s.state.workFile.path), kCopyDone);
  EXPECT_EQ(ReadBytes(s.state.workFile.path), before);
}

TEST(SaveAs, MissingDirectoryIsReported) {
  GuiSession s;
  s.Produce(Tone());
  // Called without Save As around it, which shows that both the message box and the status line
  // text come from the copy step itself.
  EXPECT_EQ(CopyWorkFile(s.state, s.dir.file("no/such/x.wav")), kCopyNoDestination);
  EXPECT_EQ(s.services.boxes.back().text, MessageText(s.state, 2016));
  EXPECT_EQ(s.window->findChild<QLabel*>("LabelStringPerStatusBar")->text().toStdString(), MessageText(s.state, 2526));
}

TEST(NewSound, CancelKeepsTheSoundAndNoResetsIt) {
  GuiSession s;
  s.Produce(Tone());
  // Answers are queued one at a time, each just before its click, so both rounds run on the same
  // sound: Cancel must leave it intact for No to discard.
  s.services.answers.push_back(BoxAnswer::Cancel);
  s.window->cm_FileNewClick();
  EXPECT_TRUE(s.state.document.isOpen);
  EXPECT_TRUE(s.state.document.modified);
  s.services.answers.push_back(BoxAnswer::No);
  s.window->cm_FileNewClick();
  EXPECT_FALSE(s.state.document.isOpen);
  EXPECT_FALSE(s.state.document.modified);
  // An empty name gives the caption of a window without a document. The disabled print item below
  // shows that the command also refreshed the enabling.
  EXPECT_EQ(s.window->windowTitle().toStdString(), WindowCaption(s.state, ""));
  EXPECT_FALSE(s.window->MenuItem("cm_FilePrint")->isEnabled());
}

TEST(Open, NotASoundIsReportedAndLeavesNothingOpen) {
  GuiSession s;
  // Twelve bytes, as many as the RIFF, size and WAVE fields that open a WAV file, but holding
  // plain text. The .wav name alone must not get it accepted.
  WriteBytes(s.dir.file("notes.wav"), {'h', 'o', 'l', 'a', ' ', 'm', 'u', 'n', 'd', 'o', '!', '!'});
  s.services.openNames.push_back(s.dir.file("notes.wav"));
  s.window->cm_FileOpenClick();
  ASSERT_EQ(s.services.boxes.size(), 1u);
  EXPECT_EQ(s.services.boxes[0].text, MessageText(s.state, 2008));
  EXPECT_FALSE(s.state.document.isOpen);
}

TEST(Open, CancelledSaveQuestionOpensNoDialog) {
  GuiSession s;
  s.Produce(Tone());
  s.services.answers.push_back(BoxAnswer::Cancel);
  s.window->cm_FileOpenClick();
  // No event at all: Cancel ends the command before either the save or the open dialog.
  EXPECT_TRUE(s.services.events.empty());
}

TEST(Drop, OpensUnlessBusyAndCutsTheNameAt255) {
  GuiSession s;
  WriteBytes(s.dir.file("soltado.wav"), Tone());
  s.state.audio.recordingDevice = std::make_unique<IdleInput>();
  s.window->DropFile(QString::fromStdString(s.dir.file("soltado.wav")));
  EXPECT_FALSE(s.state.document.isOpen) << "ignored while recording";
  // Removing the device ends the busy phase. The same drop is then repeated, so the recording is
  // the one difference between the ignored call and the accepted one.
  s.state.audio.recordingDevice.reset();
  s.window->DropFile(QString::fromStdString(s.dir.file("soltado.wav")));
  EXPECT_TRUE(s.state.document.isOpen);
  EXPECT_FALSE(s.state.document.modified);

  // With 300 characters after the directory, the name passes 255 wherever the session's directory
  // is. What remains after the cut names no existing file, so the open fails, and the sound
  // dropped before is closed as well.
  const std::string longName = s.dir.file(std::string(300, 'x'));
  s.window->DropFile(QString::fromStdString(longName));
  ASSERT_FALSE(s.services.boxes.empty());
  EXPECT_EQ(s.services.boxes.back().text, MessageText(s.state, 2007));
  EXPECT_FALSE(s.state.document.isOpen);
}

TEST(Copy, RegionLeavesOutPanelsAndTheScrollBarHeight) {
  struct Case {
    bool toolBar, statusBar;
    ClientRect expected;  // with a 17-pixel scroll bar on a 1024 x 725 client
  };
  // The tool bar takes 41 rows off the top and the status bar 53 off the bottom, each only when
  // shown, while the scroll bar's height comes off in every case. With both shown the region spans
  // rows 41 to 725 - 53 - 17 = 655.
  const Case cases[] = {
      {true, true, {0, 41, 1024, 725 - 53 - 17}},
      {false, true, {0, 0, 1024, 725 - 53 - 17}},
      {true, false, {0, 41, 1024, 725 - 17}},
      {false, false, {0, 0, 1024, 725 - 17}},
  };
  for (const Case& c : cases) {
    ViewState view;
    view.showToolBar = c.toolBar;
    view.showStatusBar = c.statusBar;
    const ClientRect r = CopyRegion(view, 1024, 725, 17);
    EXPECT_EQ(r.top, c.expected.top);
    EXPECT_EQ(r.bottom, c.expected.bottom);
    EXPECT_EQ(r.right, c.expected.right);
  }
}

TEST(Copy, ClipboardGetsTheWaveformRegion) {
  GuiSession s;
  s.Produce(Tone());
  s.state.view.showToolBar = false;
  s.state.view.showStatusBar = false;
  // Changing the view flags alone does not move anything in the window; this call applies them,
  // and the copy has to come after it.
  s.window->ApplyDisplayOptions();
  s.window->cm_PrintClipboardClick();
  const QImage copied = QGuiApplication::clipboard()->image();
  // The height depends on the widget style in use, so it is asked for here, unlike the fixed 17
  // passed to CopyRegion above.
  const int scrollBar = s.window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, s.window.get());
  ASSERT_FALSE(copied.isNull());
  EXPECT_EQ(copied.size(), QSize(1024, 725 - scrollBar));
  // Without the tool bar the zero line is at row 167. Column 500 shows frame 500, whose value is
  // -25, so the curve is expected at 167 + 25 = 192.
  EXPECT_EQ(copied.pixelColor(500, 167 - (std::int32_t(500 % 50) - 25)), QColor(0, 128, 0))
      << "the waveform of the tone, one frame per column";
}

TEST(Print, HandsTheSameRegionToThePrintStep) {
  GuiSession s;
  s.Produce(Tone());
  s.window->cm_FilePrintClick();
  ASSERT_EQ(s.services.events, std::vector<std::string>{"print"});
  EXPECT_EQ(s.services.printed.size(), s.window->CopyRect().size());
  // The bars are left on here, so the region starts below the 41 rows of the tool bar.
  EXPECT_EQ(s.window->CopyRect().top(), 41);
}

TEST(PollAbort, EscapeOrLeftClickAbortsAndOtherInputIsDropped) {
  struct Case {
    const char* name;
    // A factory rather than a ready event, because postEvent takes ownership and deletes the event
    // after delivery; it must be on the heap and may be posted once.
    std::function<QEvent*()> make;
    bool aborts;
  };
  const Case cases[] = {
      {"Escape", [] { return new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier); }, true},
      {"left click",
       [] {
         return new QMouseEvent(QEvent::MouseButtonPress, QPointF(300, 300), QPointF(300, 300), Qt::LeftButton,
                                Qt::LeftButton, Qt::NoModifier);
       },
       true},
      {"another key", [] { return new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"); }, false},
      {"right click",
       [] {
         return new QMouseEvent(QEvent::MouseButtonPress, QPointF(300, 300), QPointF(300, 300), Qt::RightButton,
                                Qt::RightButton, Qt::NoModifier);
       },
       false},
  };
  for (const Case& c : cases) {
    GuiSession s;
    s.Produce(Tone());
    QCoreApplication::postEvent(s.window->Client(), c.make());
    EXPECT_EQ(s.host.PollAbort(), c.aborts) << c.name;
    // A left click on the waveform would normally start a selection. The mode staying at 0 shows
    // that PollAbort consumed the event instead of passing it on.
    EXPECT_EQ(s.state.view.selectionMode, 0) << c.name << ": the input reached no handler";
  }
}

// The writers look for an abort once every 4096 frames, so every look must be able to run
// the event loop: an Escape typed after one look is found by the next once 40 ms have passed.
TEST(PollAbort, TheNextLookAfterFortyMillisecondsFindsTheEscape) {
  GuiSession s;
  s.Produce(Tone());
  // This first look runs the event loop and starts the 40 ms interval. The Escape is posted after
  // it, so the second look, coming at once, skips the loop and leaves the key waiting in the
  // queue.
  EXPECT_FALSE(s.host.PollAbort()) << "nothing typed yet";
  QCoreApplication::postEvent(s.window->Client(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
  EXPECT_FALSE(s.host.PollAbort()) << "the event loop runs every 40 ms at most";
  // Longer than the 40 ms interval, so the next look is due to run the loop again.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_TRUE(s.host.PollAbort());
}

TEST(Window, PanelsLieOverTheClientArea) {
  GuiSession s;
  // Silence puts the whole curve on the zero line, so its row shows directly how far the drawing
  // is shifted: 41 + 167 under the tool bar and 167 without it.
  s.Produce(MakeWave(1, 8, 11025, 5000, [](std::int32_t, int) { return 0; }));
  // grab() renders the client area together with its child widgets, so the panels appear in the
  // image where they cover the waveform.
  QImage client = s.window->Client()->grab().toImage();
  ASSERT_EQ(client.size(), QSize(1024, 725));
  EXPECT_EQ(client.pixelColor(500, 41 + 167), QColor(0, 128, 0)) << "silence 41 rows down under the tool bar";
  EXPECT_EQ(client.pixelColor(500, 41 + 16), QColor(0, 0, 0)) << "the strip's zero line";
  EXPECT_NE(client.pixelColor(700, 20), QColor(Qt::white)) << "the tool bar";
  EXPECT_NE(client.pixelColor(700, 700), QColor(Qt::white)) << "the status bar";

  s.state.view.showToolBar = false;
  s.state.view.showStatusBar = false;
  // Needed before the second grab, as the flags take effect through this call. Row 700 lies within
  // the 53 rows of the status bar, so it turns white once the bar is hidden.
  s.window->ApplyDisplayOptions();
  client = s.window->Client()->grab().toImage();
  EXPECT_EQ(client.pixelColor(500, 167), QColor(0, 128, 0));
  EXPECT_EQ(client.pixelColor(700, 700), QColor(Qt::white));
}

TEST(MainMenu, CaptionsInTheirOrder) {
  GuiSession s;
  // Each menu of the bar with its entries; "-" is a separator.
  const std::vector<std::pair<const char*, std::vector<const char*>>> menus = {
      {"&Archivo",
       {"&Nuevo", "&Abrir", "&Importar archivo no WAV", "&Guardar como", "Im&primir", "&Copiar en el portapapeles", "-",
        "Ejecutar: nuevo Tarvelo", "-", "&Salir"}},
      {"&Edición",
       {"&Deshacer", "&Rehacer", "-", "Cor&tar", "Copiar &sonido", "&Pegar", "&Eliminar", "-", "&Recortar a la selección", "Si&lenciar",
        "&Fundido de entrada", "F&undido de salida", "&Ganancia en dB…", "&Normalizar…", "&Invertir", "-",
        "Guardar selección &como…"}},
      {"&Ver",
       {"Ampliar", "Reducir", "Tamaño original", "Ver todo", "Ampliar la selección", "-", "Ampliar verticalmente",
        "Reducir verticalmente", "Amplitud original", "-", "Regla de tiempo", "Escala de amplitud", "-",
        "Exportar imagen…"}},
      {"&Sintetizar",
       {"Sonido mediante funciones &matemáticas", "Sonido mediante &parciales",
        "Canción a partir de una partitura textual", "-", "Cálculo coeficientes de Fourier"}},
      {"&Análisis", {"Espectro", "-", "Espectrograma", "Altura tonal", "Parámetros del espectrograma..."}},
      {"&Opciones", {"de &presentación", "Ir a muestra nº", "&Idioma"}},
      {"&Gravadora",
       {"&Registrar", "-", "Reproducir &toda la grabación", "Reproducir &a partir de aquí",
        "Reproducir &selección resumen", "Reproducir en bucle", "-", "Parar", "-", "Escuchar la entrada"}},
      {"&?", {"&Ayuda", "-", "&Acerca de Tarvelo"}},
  };
  const QList<QAction*> bar = s.window->menuBar()->actions();
  // ASSERT, because the loop below indexes the bar by the list's positions. The cast avoids
  // comparing Qt's signed size with an unsigned one.
  ASSERT_EQ(bar.size(), qsizetype(menus.size()));
  for (std::size_t m = 0; m < menus.size(); ++m) {
    // The literals hold accented letters in UTF-8, and fromUtf8 makes that decoding explicit. The
    // ampersands marking the shortcut letters are part of text() and are compared too.
    EXPECT_EQ(bar[qsizetype(m)]->text(), QString::fromUtf8(menus[m].first));
    QStringList entries;
    // A bar entry without a menu leaves the list empty, so the comparison below fails with the
    // menu's name instead of a null dereference.
    if (QMenu* menu = bar[qsizetype(m)]->menu())
      for (QAction* a : menu->actions()) entries << (a->isSeparator() ? QString("-") : a->text());
    QStringList expected;
    for (const char* e : menus[m].second) expected << QString::fromUtf8(e);
    EXPECT_EQ(entries, expected) << menus[m].first;
  }
  // The item called cm_Ayuda is the last entry, "&Acerca de Tarvelo", and not the one captioned
  // "&Ayuda" at the top of the same menu.
  EXPECT_EQ(bar.back()->menu()->actions().back(), s.window->MenuItem("cm_Ayuda"));
}

TEST(StatusLines, HostWritesTheWindowLabels) {
  GuiSession s;
  s.host.SetStatusLine(1, "uno");
  s.host.SetStatusLine(2, "dos");
  EXPECT_EQ(s.window->findChild<QLabel*>("LabelStringPerStatusBar")->text(), "uno");
  EXPECT_EQ(s.window->findChild<QLabel*>("LabelStringPerStatusBar2")->text(), "dos");
}

}  // namespace
}  // namespace tarvelo::test
