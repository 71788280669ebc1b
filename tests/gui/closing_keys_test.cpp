// Closing the window, a termination signal, the keys of the main window and the enabling
// after a refused open: nothing the user made is lost on the way.
#include <gtest/gtest.h>

#include <memory>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "engine/selection_test_sound.h"
#include "gui_session.h"
#include "files/working_files.h"
#include "support/idle_devices.h"

namespace tarvelo::test {
namespace {

std::vector<std::uint8_t> Ramp(int frames) {
  return MakeWave(1, 8, 11025, frames, [](std::int32_t n, int) { return std::int32_t(n % 200) - 100; });
}

// Runs the event loop for a moment, as the program's message loop would.
void RunLoop(int ms = 100) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

TEST(Closing, ModifiedSoundAsksAndEachAnswerDecides) {
  struct Case {
    const char* name;
    BoxAnswer answer;
    std::optional<std::string> saveName;  // in the session's directory
    bool closes;
    bool saved;
  };
  const Case cases[] = {
      {"yes and saved: closes", BoxAnswer::Yes, "cierre", true, true},
      {"yes, the save dialog cancelled: stays open", BoxAnswer::Yes, std::nullopt, false, false},
      {"yes, the save failed: stays open", BoxAnswer::Yes, "no/such/dir/x", false, false},
      {"no: closes", BoxAnswer::No, std::nullopt, true, false},
      {"cancel: stays open", BoxAnswer::Cancel, std::nullopt, false, false},
  };
  for (const Case& c : cases) {
    GuiSession s;
    s.window->show();
    s.Produce(Ramp(3000));
    s.services.answers.push_back(c.answer);
    if (c.saveName) s.services.saveNames.push_back(s.dir.file(*c.saveName));
    s.window->cm_ExitClick();
    ASSERT_FALSE(s.services.boxes.empty()) << c.name;
    EXPECT_EQ(s.services.boxes[0].text, MessageText(s.state, 2999)) << c.name;
    EXPECT_EQ(!s.window->isVisible(), c.closes) << c.name;
    EXPECT_EQ(std::filesystem::exists(s.dir.file("cierre.wav")), c.saved) << c.name;
    EXPECT_EQ(s.state.document.viewBuffer.empty(), c.closes) << c.name << ": only a close frees the view buffer";
  }
}

TEST(Closing, UnmodifiedOrEmptyAsksNothing) {
  for (bool withSound : {false, true}) {
    GuiSession s;
    s.window->show();
    if (withSound) {
      WriteBytes(s.dir.file("abierto.wav"), Ramp(100));
      OpenSoundFile(s.state, s.dir.file("abierto.wav"));
    }
    EXPECT_TRUE(s.window->close());
    EXPECT_TRUE(s.services.boxes.empty());
  }
}

TEST(Closing, TerminationSignalQuitsWithoutAQuestionOnceTheDialogIsGone) {
  GuiSession s;
  s.window->show();
  s.Produce(Ramp(3000));
  s.window->QuitWithoutQuestion();
  RunLoop();
  EXPECT_FALSE(s.window->isVisible());
  EXPECT_TRUE(s.services.boxes.empty()) << "a signal asks nothing";
  EXPECT_TRUE(s.state.document.viewBuffer.empty()) << "the normal close ran";

  // A modal box open at that moment is closed first, answering as closed without a button.
  GuiSession t;
  t.window->show();
  QDialog dialog(t.window.get());
  QTimer::singleShot(0, [&] { t.window->QuitWithoutQuestion(); });
  dialog.exec();
  EXPECT_TRUE(t.window->isVisible()) << "not closed inside the dialog's loop";
  RunLoop();
  EXPECT_FALSE(t.window->isVisible());
}

// Starts the program itself over the working folder dir, offscreen, with one argument.
pid_t StartProgram(const TempDir& dir, const char* argument) {
  // The environment is made before the fork: the child only calls exec.
  std::vector<std::string> variables = {"TARVELO_DIR=" + dir.path().string(), "QT_QPA_PLATFORM=offscreen"};
  for (char** e = environ; *e != nullptr; ++e)
    if (std::strncmp(*e, "TARVELO_DIR=", 12) != 0 && std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0)
      variables.emplace_back(*e);
  std::vector<char*> envp;
  for (std::string& v : variables) envp.push_back(v.data());
  envp.push_back(nullptr);
  const pid_t child = ::fork();
  if (child == 0) {
    ::execle(TARVELO_GUI_PATH, TARVELO_GUI_PATH, argument, static_cast<char*>(nullptr), envp.data());
    ::_exit(127);
  }
  return child;
}

// Sends signal once the program has made its working file and waits for its end: true when
// it left through its normal end with status 0.
bool EndedNormallyBy(pid_t child, int signal, const std::string& workFile) {
  for (int i = 0; i < 200 && !std::filesystem::exists(workFile); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_TRUE(std::filesystem::exists(workFile));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // a signal before the loop waits for it
  ::kill(child, signal);
  int status = 0;
  EXPECT_EQ(::waitpid(child, &status, 0), child);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The program itself, ended by SIGTERM or SIGINT: it leaves through the normal end, which
// also removes the still empty working file.
TEST(Closing, SignalsEndTheProgramNormally) {
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    TempDir dir;
    const pid_t child = StartProgram(dir, "NOABOUT");
    ASSERT_GE(child, 0);
    const std::string workFile = dir.file("~ZARP001.TMP");
    EXPECT_TRUE(EndedNormallyBy(child, signal, workFile)) << "signal " << signal;
    EXPECT_FALSE(std::filesystem::exists(workFile)) << "the empty working file is released";
  }
}

// A modified sound (here the converted copy of a 24-bit file) outlives a signal or a logout:
// its working file stays, with the name it had, and the next start offers it.
TEST(Closing, ASignalKeepsTheUnsavedSoundForTheNextStart) {
  TempDir dir, files;
  const std::string deep = files.file("clase.wav");
  std::vector<std::uint8_t> wave = MakeWave(2, 16, 48000, 4800, [](std::int32_t n, int) { return n % 1000; });
  WriteBytes(deep, wave);
  // Made 24-bit by hand: the same frames, a zero low byte each.
  std::vector<std::uint8_t> deep24(wave.begin(), wave.begin() + 44);
  for (std::size_t i = 44; i + 1 < wave.size(); i += 2) deep24.insert(deep24.end(), {0, wave[i], wave[i + 1]});
  const std::uint32_t data = std::uint32_t(deep24.size() - 44);
  auto put = [&](std::size_t at, std::uint32_t v, int n) {
    for (int k = 0; k < n; ++k) deep24[at + std::size_t(k)] = std::uint8_t(v >> (8 * k));
  };
  put(4, data + 36, 4);
  put(28, 48000 * 6, 4);
  put(32, 6, 2);
  put(34, 24, 2);
  put(40, data, 4);
  WriteBytes(deep, deep24);
  const pid_t child = StartProgram(dir, deep.c_str());
  ASSERT_GE(child, 0);
  const std::string workFile = dir.file("~ZARP001.TMP");
  EXPECT_TRUE(EndedNormallyBy(child, SIGTERM, workFile));
  ASSERT_TRUE(std::filesystem::exists(workFile)) << "the unsaved copy stays";
  GuiSession next;  // started again over the same folder
  LeaveWorkingFolder(next.state);
  ASSERT_TRUE(UseWorkingFolder(next.state, dir.path().string()));
  next.services.answers.push_back(BoxAnswer::Yes);
  next.window->StartUp();
  ASSERT_EQ(next.services.boxes.size(), 1u);
  const std::string& question = next.services.boxes[0].text;
  EXPECT_NE(question.find("0,1 s"), std::string::npos) << question;
  EXPECT_NE(question.find(deep), std::string::npos) << "the name it had: " << question;
  EXPECT_EQ(next.state.document.sampleCount, 4800);
  EXPECT_TRUE(next.state.document.modified);
  EXPECT_NE(next.host.Caption().find(deep), std::string::npos) << "the caption names it";
  char kept[4096] = {};
  EXPECT_EQ(::fgetxattr(next.state.workFile.lockFd, "user.tarvelo.name", kept, sizeof kept - 1), ssize_t(deep.size()))
      << "the file keeps its name for the question after another crash";
  EXPECT_EQ(std::string(kept), deep);
  ResetDocument(next.state);
  EndWorkingFiles(next.state, false);
}

TEST(StartUp, AWorkingFolderOthersMayWriteToIsRefused) {
  TempDir shared;
  ::chmod(shared.path().c_str(), 0777);
  ::setenv("TARVELO_DIR", shared.path().c_str(), 1);
  GuiSession s;
  ::unsetenv("TARVELO_DIR");
  s.window->StartUp();
  EXPECT_FALSE(s.window->RunMessageLoop());
  ASSERT_EQ(s.services.boxes.size(), 1u);
  EXPECT_EQ(s.services.boxes[0].text, FillMessage(MessageText(s.state, 2055), {shared.path().string()}));
  EXPECT_EQ(s.state.workFile.path, "");
  EXPECT_TRUE(std::filesystem::is_empty(shared.path())) << "nothing written there";
}

TEST(SpeedBar, ButtonsNeverTakeTheFocus) {
  GuiSession s;
  s.window->show();
  QApplication::setActiveWindow(s.window.get());
  for (QToolButton* b : s.window->Client()->findChildren<QToolButton*>())
    EXPECT_EQ(b->focusPolicy(), Qt::NoFocus) << b->objectName().toStdString();
  ASSERT_TRUE(QTest::qWaitForWindowActive(s.window.get()));
  QTest::keyClick(s.window.get(), Qt::Key_Tab);
  EXPECT_EQ(qobject_cast<QToolButton*>(QApplication::focusWidget()), nullptr);
}

TEST(Keys, CommandShortcutsAreShownInTheMenus) {
  GuiSession s;
  const std::pair<const char*, const char*> keys[] = {
      {"cm_FileNew", "Ctrl+N"},        {"cm_FileOpen", "Ctrl+O"}, {"cm_FileSaveAs", "Ctrl+S"},
      {"cm_FilePrint", "Ctrl+P"},      {"cm_PrintClipboard", "Ctrl+C"}, {"cm_Exit", "Ctrl+Q"},
      {"cm_Reproducir", "Space"},      {"cm_Parar", "Space"},     {"MenuManual", "F1"},
  };
  for (const auto& [item, key] : keys)
    EXPECT_EQ(s.window->MenuItem(item)->shortcut().toString().toStdString(), key) << item;
}

TEST(Keys, CommandShortcutsRunTheirCommands) {
  GuiSession s;
  s.window->show();
  QApplication::setActiveWindow(s.window.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(s.window.get()));
  QTest::keyClick(s.window.get(), Qt::Key_F1);
  QTest::keyClick(s.window.get(), Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(s.services.events, (std::vector<std::string>{"help index.html", "open dialog"}));
  // Space with a sound after the open: no tool-bar button is pressed, nothing is discarded;
  // it plays the whole sound, or stops what plays.
  int plays = 0, stops = 0;
  QObject::connect(s.window->MenuItem("cm_Reproducir"), &QAction::triggered, [&] { ++plays; });
  QObject::connect(s.window->MenuItem("cm_Parar"), &QAction::triggered, [&] { ++stops; });
  s.Produce(Ramp(3000));
  QTest::keyClick(s.window.get(), Qt::Key_Space);
  EXPECT_TRUE(s.state.document.isOpen);
  EXPECT_TRUE(s.services.boxes.empty()) << "not the New command's question";
  EXPECT_EQ(plays, 1);
  s.state.audio.playbackDevice = std::make_unique<IdleOutput>();
  s.window->EnableCommands();
  QTest::keyClick(s.window.get(), Qt::Key_Space);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(plays, 1);
  s.state.audio.playbackDevice.reset();
}

TEST(Keys, ViewMovesAsAStripClickAtTheNewFrame) {
  GuiSession s;
  s.window->show();
  QApplication::setActiveWindow(s.window.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(s.window.get()));
  s.Produce(Ramp(50000));
  const int width = s.window->Client()->width();
  ASSERT_EQ(width, 1024);
  struct Step {
    Qt::Key key;
    std::int32_t start;
  };
  const Step steps[] = {{Qt::Key_Right, 102}, {Qt::Key_PageDown, 1126}, {Qt::Key_Left, 1024},
                        {Qt::Key_End, 50000 - 1024}, {Qt::Key_PageDown, 50000 - 1024}, {Qt::Key_PageUp, 50000 - 2048},
                        {Qt::Key_Home, 0}, {Qt::Key_Left, 0}};
  for (const Step& step : steps) {
    s.state.view.selectionMode = 10;
    QTest::keyClick(s.window.get(), step.key);
    EXPECT_EQ(s.state.view.viewStart, step.start) << step.key;
    EXPECT_EQ(s.state.view.values1[0], std::int32_t(step.start % 200) - 100) << step.key << ": the view reloaded";
    EXPECT_EQ(s.state.view.selectionMode, 0) << step.key << ": the selection dropped";
  }
  // One notch towards the user moves a tenth forward, one away a tenth back.
  auto wheel = [&](int delta) {
    QWheelEvent event(QPointF(300, 300), QPointF(300, 300), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(s.window->Client(), &event);
  };
  wheel(-120);
  EXPECT_EQ(s.state.view.viewStart, 102);
  wheel(120);
  EXPECT_EQ(s.state.view.viewStart, 0);
  // While playing the view stays, as the mouse does.
  s.state.audio.playbackDevice = std::make_unique<IdleOutput>();
  QTest::keyClick(s.window.get(), Qt::Key_End);
  EXPECT_EQ(s.state.view.viewStart, 0);
  s.state.audio.playbackDevice.reset();
}

TEST(RefusedOpen, CommandsAndCaptionFollowTheEmptyDocument) {
  GuiSession s;
  WriteBytes(s.dir.file("bueno.wav"), Ramp(3000));
  WriteBytes(s.dir.file("malo.wav"), {'n', 'o', ' ', 'w', 'a', 'v', 'e', '!', '!', '!', '!', '!'});
  s.services.openNames = {s.dir.file("bueno.wav"), s.dir.file("malo.wav")};
  s.window->cm_FileOpenClick();
  ASSERT_TRUE(s.window->MenuItem("cm_FilePrint")->isEnabled());
  s.window->cm_FileOpenClick();
  ASSERT_FALSE(s.state.document.isOpen);
  for (const char* item : {"cm_FilePrint", "cm_PrintClipboard", "cm_CalculoCoeficientesFourier", "cm_Ir_A_Muestra",
                           "cm_Reproducir", "cm_Reproducir_Aqui", "cm_Opciones_Presentacion"}) {
    EXPECT_FALSE(s.window->MenuItem(item)->isEnabled()) << item;
    EXPECT_FALSE(s.window->SpeedButton(QString("SpeedButton_") + item)->isEnabled()) << item;
  }
  EXPECT_EQ(s.window->windowTitle().toStdString(), WindowCaption(s.state, "")) << "not the name of bueno.wav";

  // A producer resets the document and writes; a sound that does not read back must not
  // stand under the name of the file shown before.
  s.services.openNames = {s.dir.file("bueno.wav")};
  s.window->cm_FileOpenClick();
  ResetDocument(s.state);
  WriteBytes(s.state.workFile.path, {'R', 'I', 'F', 'F'});
  OpenSoundFile(s.state, s.state.workFile.path);
  EXPECT_EQ(s.window->windowTitle().toStdString(), WindowCaption(s.state, ""));
  EXPECT_FALSE(s.window->MenuItem("cm_FilePrint")->isEnabled());
}

}  // namespace
}  // namespace tarvelo::test
