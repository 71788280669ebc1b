// The three producers through the main window: the expression dialog, the score dialog and
// the import dialog, each driven as a user would, and the files they make compared with the
// command-line tool's on the same input.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <functional>

#include "document/format_code.h"
#include "document/qt/format_radio_groups.h"
#include "engine/selection_test_sound.h"
#include "gui_session.h"
#include "modal_helpers.h"
#include "app/qt/producer_commands.h"
#include "import/qt/text_import_dialog.h"
#include "program/message_table.h"
#include "score/qt/score_import_dialog.h"
#include "synth/qt/expression_synthesis_dialog.h"

namespace tarvelo::test {
namespace {

// Arms act for the next modal window and returns at once. It must be called before the command
// that opens the dialog, since that command does not return until the dialog is closed. The lambda
// holds its own copy of act because the caller's argument may be gone when it runs. If a window of
// another class is modal, the assertion leaves the lambda before act can touch it.
template <class Dialog>
void WhenDialog(std::function<void(Dialog&)> act) {
  WhenModal([act](QWidget* w) {
    auto* dialog = qobject_cast<Dialog*>(w);
    ASSERT_NE(dialog, nullptr) << "another window is modal: " << w->metaObject()->className();
    act(*dialog);
  });
}

// Runs the tool through the shell with its error output folded into the returned text. Arguments
// are pasted in as they are, so callers put single quotes round expressions: without them the
// shell would take * and the parentheses for itself and expand the start of $64.
std::string Cli(const std::string& arguments, int* exitCode = nullptr) {
  return RunCommand(std::string(TARVELO_CLI_PATH) + " " + arguments + " 2>&1", exitCode);
}

// Binary mode keeps \r\n and a lone \r as given, which the line break tests depend on. The stream
// is a temporary, so the file is flushed and closed when the statement ends and can be read
// straight after.
void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::uint8_t> DataChunk(const std::vector<std::uint8_t>& wave) {
  // The program's own layout puts the data chunk's size at byte 130 and its bytes after it.
  if (wave.size() < 134) return {};
  // Byte 130 is valid only for files in the program's own layout; a wave file from elsewhere may
  // have other chunks there.
  const std::uint32_t size = Get32(wave, 130);
  // A size that claims more than the file holds is cut to the bytes present, so the range never
  // passes the end. A file of exactly 134 bytes gives an empty vector.
  return {wave.begin() + 134, wave.begin() + 134 + std::min<std::size_t>(size, wave.size() - 134)};
}

// The texts in the order the boxes were shown, so that one comparison checks how many there were,
// their order and their wording.
std::vector<std::string> BoxTexts(const RecordingServices& services) {
  std::vector<std::string> texts;
  for (const auto& box : services.boxes) texts.push_back(box.text);
  return texts;
}

// The time is text, not a number, because the tests also type values such as "12a", "$64" and "-5"
// to see how the dialog reads them.
struct ExpressionInput {
  FormatCode code;
  std::string time, channel1, channel2;
};

// Fills the expression dialog and presses OK.
void AcceptExpression(const ExpressionInput& in) {
  // The input is captured by value: the dialog opens only after this function has returned, when a
  // reference to a caller's temporary would dangle.
  WhenDialog<gui::TFormSintetizar>([in](gui::TFormSintetizar& d) {
    // Setting the code is followed by a direct call of the stereo or mono handler, chosen by the
    // channel count decoded from the same code, so both channels' fields suit the format before
    // they are filled.
    d.Formats->SetCode(in.code);
    (DecodeFormatCode(in.code).channels == 2 ? d.RadioButton1Click() : d.RadioButtonMonoClick());
    d.EditTiempo->setText(QString::fromStdString(in.time));
    d.EditFuncioC1->setText(QString::fromStdString(in.channel1));
    d.EditFuncioC2->setText(QString::fromStdString(in.channel2));
    d.BitBtnAceptar->click();
  });
}

// Fills a text dialog's format and box and presses OK.
template <class Dialog>
void AcceptText(FormatCode code, const std::string& text) {
  // Works for the score and the import dialog alike, since both have Formats, MemoImportar and
  // BitBtnAceptar. The code and the text are copied into the lambda because it runs after this
  // function has returned.
  WhenDialog<Dialog>([code, text](Dialog& d) {
    d.Formats->SetCode(code);
    d.MemoImportar->setPlainText(QString::fromStdString(text));
    d.BitBtnAceptar->click();
  });
}

// X is the sample's index. At 11025 samples a second X/11025 is the time in seconds, so one second
// holds 440 periods of about 25 samples each.
const char* const kTone = "100*SIN(2*PI*440*X/11025)";

// Works on the dialog without showing it modally, so no WhenDialog is needed. It fixes the
// defaults, and the rule that channel 2 can be edited only while stereo is chosen.
TEST(ExpressionDialog, FirstShowingAndChannelTwo) {
  GuiSession s;
  // The accessor hands back the same dialog on later calls. The tests rely on that to look at its
  // fields after a modal showing has ended.
  gui::TFormSintetizar& d = gui::FormSintetizar(s.state, s.window.get());
  EXPECT_EQ(&d, &gui::FormSintetizar(s.state, s.window.get())) << "created once";
  EXPECT_EQ(d.windowTitle(), QString::fromUtf8("Síntesis de un sonido mediante su expresión matemática"));
  EXPECT_EQ(d.EditTiempo->text(), "500");
  EXPECT_TRUE(d.Formats->RadioButton11025->isChecked());
  EXPECT_TRUE(d.Formats->RadioButton8bits->isChecked());
  EXPECT_TRUE(d.Formats->RadioButtonMono->isChecked());
  EXPECT_FALSE(d.LabelFuncioC2->isEnabled());
  EXPECT_FALSE(d.EditFuncioC2->isEnabled());
  EXPECT_TRUE(d.EditFuncioC1->isEnabled());
  EXPECT_TRUE(d.BitBtnAceptar->isDefault());
  EXPECT_FALSE(d.BitBtnAyuda->isHidden());  // the manual's page on expressions
  EXPECT_EQ(d.LabelFuncioC1->text(), QString::fromUtf8("Expresión matemática que define el sonido del canal 1"));

  // click() is used rather than setChecked() because only a click emits the clicked signal, as a
  // user's choice would.
  d.Formats->RadioButton1->click();
  EXPECT_TRUE(d.LabelFuncioC2->isEnabled());
  EXPECT_TRUE(d.EditFuncioC2->isEnabled());
  d.EditFuncioC2->setText("X");
  d.Formats->RadioButtonMono->click();
  EXPECT_FALSE(d.LabelFuncioC2->isEnabled());
  EXPECT_FALSE(d.EditFuncioC2->isEnabled());
  EXPECT_EQ(d.EditFuncioC2->text(), "X") << "the text stays while disabled";
}

// Cancelling must leave the program's state alone while the dialog keeps what was typed. The two
// are checked apart: the state after the first showing, the fields during the second.
TEST(ExpressionSynthesis, CancelKeepsEverythingAndTheNextShowingTheTypedText) {
  GuiSession s;
  // The produced sound counts as modified, which is what makes the command ask about saving before
  // it shows the dialog.
  s.Produce(MakeWave(1, 8, 11025, 3000, [](std::int32_t n, int) { return n % 7; }));
  const FormatCode code = s.state.document.formatCode;
  s.services.answers = {BoxAnswer::No};  // do not save, go on
  WhenDialog<gui::TFormSintetizar>([](gui::TFormSintetizar& d) {
    d.Formats->RadioButton44100->click();
    d.EditTiempo->setText("1234");
    d.EditFuncioC1->setText("7");
    d.BitBtnCancelar->click();
  });
  s.window->cm_SintetizarClick();
  EXPECT_TRUE(s.state.document.isOpen);
  EXPECT_TRUE(s.state.document.modified);
  EXPECT_EQ(s.state.document.sampleCount, 3000);
  EXPECT_EQ(s.state.document.formatCode, code);
  // 500 and the empty expression are the starting values. The typed 1234 and "7" live only in the
  // dialog's fields until OK is pressed.
  EXPECT_EQ(s.state.envelope.durationMs, 500);
  EXPECT_EQ(s.state.expressionTexts.channel1, "");

  QString shownTime, shownExpression;
  bool rate44100 = false;
  // Capturing by reference works here because the command below returns only after the dialog has
  // closed, while these locals are still alive.
  WhenDialog<gui::TFormSintetizar>([&](gui::TFormSintetizar& d) {
    shownTime = d.EditTiempo->text();
    shownExpression = d.EditFuncioC1->text();
    rate44100 = d.Formats->RadioButton44100->isChecked();
    QTest::keyClick(&d, Qt::Key_Escape);
  });
  // The sound is still open and modified, so the question comes again and needs an answer of its
  // own.
  s.services.answers = {BoxAnswer::No};
  s.window->cm_SintetizarClick();
  EXPECT_EQ(shownTime, "1234");
  EXPECT_EQ(shownExpression, "7");
  EXPECT_TRUE(rate44100);
  EXPECT_TRUE(s.state.document.isOpen);
}

// No WhenDialog is armed: answering Cancel must end the command at the question, which is the
// single box counted.
TEST(ExpressionSynthesis, SaveQuestionCancelledShowsNoDialog) {
  GuiSession s;
  s.Produce(MakeWave(1, 8, 11025, 100, [](std::int32_t, int) { return 0; }));
  s.services.answers = {BoxAnswer::Cancel};
  s.window->cm_SintetizarClick();  // a dialog shown here would block the test
  EXPECT_EQ(s.services.boxes.size(), 1u);
  EXPECT_TRUE(s.state.document.isOpen);
}

// Follows one tone from the dialog to the opened sound, then checks the file twice: byte for byte
// against the tool's, and by its content, so that an error shared by both would still show.
TEST(ExpressionSynthesis, ToneIsTheCliFileOpenedAndModified) {
  GuiSession s;
  AcceptExpression({0, "1000", kTone, ""});
  s.window->cm_SintetizarClick();
  ASSERT_TRUE(s.state.document.isOpen) << (s.services.boxes.empty() ? "" : s.services.boxes[0].text);
  EXPECT_TRUE(s.state.document.modified);
  // 1000 ms at 11025 Hz is 11025 frames; in 8-bit mono that is also the number of data bytes
  // checked below.
  EXPECT_EQ(s.state.document.sampleCount, 11025);
  EXPECT_EQ(s.state.envelope.durationMs, 1000);
  EXPECT_EQ(s.state.expressionTexts.channel1, kTone);
  EXPECT_EQ(s.window->windowTitle().toStdString(), MessageText(s.state, 2505));
  // An empty status line and no override cursor show that the progress display was taken down
  // after the synthesis.
  EXPECT_EQ(s.window->findChild<QLabel*>("LabelStringPerStatusBar")->text(), "");
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(s.services.boxes.empty());

  const std::string cli = s.dir.file("cli.wav");
  Cli("synth-expr --format 0 --ms 1000 --c1 '" + std::string(kTone) + "' -o " + cli);
  EXPECT_EQ(ReadBytes(s.state.workFile.path), ReadBytes(cli));
  // A 440 Hz tone of amplitude 100 around 128: 440 periods in the second.
  const std::vector<std::uint8_t> data = DataChunk(ReadBytes(s.state.workFile.path));
  ASSERT_EQ(data.size(), 11025u);
  // The sine of 0 is 0, and 8-bit samples are stored around 128.
  EXPECT_EQ(data[0], 128);
  int rises = 0;
  // A rise is a sample below 128 followed by one at or above it. The tone starts at 128 itself, so
  // its first rise has no lower sample before it and about 439 are counted, hence the tolerance of
  // 1.
  for (std::size_t i = 1; i < data.size(); ++i) rises += data[i - 1] < 128 && data[i] >= 128;
  EXPECT_NEAR(rises, 440, 1);
}

// Each case goes through the dialog and the tool with the same input, and checks the box, whether
// a sound is open, its length and the bytes written.
TEST(ExpressionSynthesis, WriterOutcomesThroughTheDialog) {
  struct Case {
    const char* name;
    ExpressionInput in;
    int message;          // the box shown, 0 for none
    bool open;
    std::int32_t frames;  // when open
  };
  // 100 ms at 11025 Hz is 1102.5 frames, cut to 1102. $64 is hexadecimal for 100 and must give the
  // same count. A time of 0 or below is no failure: the sound opens with 0 frames, together with a
  // message.
  const Case cases[] = {
      {"stereo, empty channel 2", {1, "100", "1", ""}, 2040, false, 0},
      {"stereo, both channels", {3, "100", "X", "-X"}, 0, true, 1102},
      {"1/X divides by zero at X = 0", {0, "100", "1/X", ""}, 2041, false, 0},
      // The reader opens a sound without samples and says so.
      {"time 0: a sound without samples", {0, "0", "1", ""}, 2017, true, 0},
      {"negative time: no samples either", {0, "-5", "1", ""}, 2017, true, 0},
      {"hexadecimal time", {0, "$64", "1", ""}, 0, true, 1102},
  };
  for (const Case& c : cases) {
    // A new session for each case keeps boxes, files and the open sound of one case out of the
    // next.
    GuiSession s;
    AcceptExpression(c.in);
    s.window->cm_SintetizarClick();
    EXPECT_EQ(s.state.document.isOpen, c.open) << c.name;
    if (c.message != 0) {
      ASSERT_EQ(s.services.boxes.size(), 1u) << c.name;
      EXPECT_EQ(s.services.boxes[0].text, MessageText(s.state, c.message)) << c.name;
    } else {
      EXPECT_TRUE(s.services.boxes.empty()) << c.name;
    }
    if (c.open) EXPECT_EQ(s.state.document.sampleCount, c.frames) << c.name;
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << c.name;
    // The same input through the command-line tool gives the same file; a failed synthesis
    // leaves none there (the window's working file keeps what was written).
    const std::string cli = s.dir.file("cli.wav");
    // The time is quoted too: the shell would otherwise read the $6 in $64 as a parameter and pass
    // something else.
    Cli("synth-expr --format " + std::to_string(c.in.code) + " --ms '" + c.in.time + "' --c1 '" + c.in.channel1 +
        "' --c2 '" + c.in.channel2 + "' -o " + cli);
    // For the hexadecimal time the files are not compared; that case rests on the frame count
    // checked above.
    if (!c.open)
      EXPECT_FALSE(std::filesystem::exists(cli)) << c.name;
    else if (c.in.time != "$64")
      EXPECT_EQ(ReadBytes(s.state.workFile.path), ReadBytes(cli)) << c.name;
  }
}

// Text that is no integer must raise an error box and close the dialog with nothing synthesized
// and the duration and expressions left as they were.
TEST(ExpressionSynthesis, TimeThatIsNoIntegerClosesWithoutSynthesis) {
  // The format is taken over before the time fails, unless a sound is open: its code then
  // still describes that sound.
  for (const bool withSound : {false, true}) {
    GuiSession s;
    if (withSound) s.Produce(MakeWave(1, 8, 11025, 3000, [](std::int32_t n, int) { return n % 9; }));
    s.services.answers = {BoxAnswer::No};
    const FormatCode before = s.state.document.formatCode;
    // Code 7 differs from the code of the sound produced above, so the check on formatCode can
    // tell whether the dialog's format was taken over.
    AcceptExpression({7, "12a", "X", "1"});
    s.window->cm_SintetizarClick();
    // With a modified sound the save question comes before the error, giving two boxes; without
    // one the error stands alone. The error is therefore looked up as the last box.
    const std::size_t questions = withSound ? 1 : 0;
    ASSERT_EQ(s.services.boxes.size(), questions + 1) << withSound;
    EXPECT_EQ(s.services.boxes.back().kind, BoxKind::Error);
    EXPECT_EQ(s.services.boxes.back().text, "'12a' no es un valor entero válido.");
    EXPECT_EQ(s.state.document.formatCode, withSound ? before : 7);
    EXPECT_EQ(s.state.envelope.durationMs, 500);
    EXPECT_EQ(s.state.expressionTexts.channel1, "");
    EXPECT_EQ(s.state.document.isOpen, withSound);
    if (withSound) EXPECT_EQ(s.state.document.channels, 1);
    // The accessor returns the dialog that was just used, so this shows that the error closed it
    // instead of leaving it open for a correction.
    EXPECT_EQ(gui::FormSintetizar(s.state, s.window.get()).isVisible(), false);
  }
}

// Text set on a label during a long task reaches the screen only if the label is painted while the
// task runs. The test therefore logs paint events, not the texts that were set.
TEST(ExpressionSynthesis, StatusLineIsPaintedAsTheProgressChanges) {
  GuiSession s;
  s.window->show();
  // A window that is not yet exposed gets no paint events, so the log would stay empty without
  // this wait.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(s.window.get()));
  QLabel* label = s.window->findChild<QLabel*>("LabelStringPerStatusBar");
  // Notes the label's text at each paint, leaving out immediate repeats. The cursor is judged only
  // for texts ending in " %", so paints before and after the progress do not count against it.
  struct PaintLog : QObject {
    std::vector<QString> texts;
    bool waitCursor = true;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() == QEvent::Paint) {
        const QString t = static_cast<QLabel*>(o)->text();
        if (texts.empty() || texts.back() != t) texts.push_back(t);
        if (t.endsWith(" %"))
          waitCursor = waitCursor && QApplication::overrideCursor() != nullptr &&
                       QApplication::overrideCursor()->shape() == Qt::WaitCursor;
      }
      // False passes the event on, so the label still paints itself.
      return false;
    }
  } log;
  label->installEventFilter(&log);
  AcceptExpression({11, "60000", "1000*SIN(X/10)", "X"});  // the largest sound: 1,048,576 bytes
  s.window->cm_SintetizarClick();
  // Taken off before the checks, so that the log holds only what was painted up to the end of the
  // synthesis.
  label->removeEventFilter(&log);
  ASSERT_TRUE(s.state.document.isOpen);
  // A minute of 4-byte frames would need 2,646,000 bytes even at 11025 Hz, so the synthesis is cut
  // at the limit: 1,048,576 bytes, or 262,144 frames.
  EXPECT_EQ(s.state.document.dataChunk.size, 1048576u);
  const std::string head = MessageText(s.state, 2527) + " ";
  // 4-byte frames meet the 2 % step only every 8 %.
  for (const char* percent : {"0 %", "8 %", "48 %", "96 %"})
    EXPECT_NE(std::find(log.texts.begin(), log.texts.end(), QString::fromStdString(head + percent)), log.texts.end())
        << percent << " was never painted";
  EXPECT_TRUE(log.waitCursor) << "the hourglass shows while the progress runs";
}

// The host must lift the hourglass while a box is up and put it back afterwards, as the task goes
// on.
TEST(QtHost, BoxesInsideALongTaskShowTheNormalPointer) {
  // Looks at the cursor at the moment the box is asked for, then lets the recording base class
  // answer. waitShown starts as true, so the test also fails if the box never reaches the
  // services.
  struct CursorAtBox : RecordingServices {
    bool waitShown = true;
    BoxAnswer ShowBox(BoxKind kind, std::string_view title, std::string_view text) override {
      waitShown = QApplication::overrideCursor() != nullptr;
      return RecordingServices::ShowBox(kind, title, text);
    }
  } services;
  gui::QtHost host(services);
  host.SetWaitCursor(true);
  host.ShowBox(BoxKind::Information, "Tarvelo", "2041");
  EXPECT_FALSE(services.waitShown);
  ASSERT_NE(QApplication::overrideCursor(), nullptr) << "the hourglass comes back after the box";
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  // The override cursor belongs to the whole application, so it must be released here or it would
  // last into later tests.
  host.SetWaitCursor(false);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// --- The song ----------------------------------------------------------------------------

TEST(ScoreDialog, FirstShowingPasteAndOpen) {
  // The buttons are clicked on the dialog without showing it. The clipboard and the recorded file
  // choices stand in for what a user would supply.
  GuiSession s;
  auto& d = gui::FormFormatoRadioImportarPartitura(s.state, s.window.get(), s.services);
  EXPECT_EQ(d.windowTitle(), "Importar Partitura");
  EXPECT_TRUE(d.Formats->RadioButton44100->isChecked());
  EXPECT_TRUE(d.Formats->RadioButton16Bits->isChecked());
  EXPECT_TRUE(d.Formats->RadioButtonMono->isChecked());
  EXPECT_EQ(d.BitBtnEnganxar->text(), "&Pegar");
  EXPECT_EQ(d.BitBtnEstandar->text(), "&Abrir...");
  EXPECT_EQ(d.BitBtnAyuda->text(), "A&yuda");  // Alt+A stays "&Abrir..."
  EXPECT_FALSE(d.BitBtnAyuda->isHidden());
  EXPECT_TRUE(d.MemoImportar->toPlainText().isEmpty());

  d.MemoImportar->setPlainText("old");
  // Mixes \r\n, a lone \r and \n. All three must arrive in the box as \n, and the old text must be
  // gone.
  QGuiApplication::clipboard()->setText("1\r\n10000\r120\nla3,negra");
  d.BitBtnEnganxar->click();
  EXPECT_EQ(d.Text(), "1\n10000\n120\nla3,negra");

  // "&Abrir...": the file's lines (any line break) replace the box's; a cancelled choice and
  // a file that cannot be read leave it as it was.
  const std::string file = s.dir.file("score.txt");
  WriteText(file, "2\r\n500\n60\rdo,negra\r\n");
  // One entry for each of the three clicks below, in order: a cancelled choice, a file that does
  // not exist and a good one.
  s.services.importNames = {std::nullopt, s.dir.file("missing.txt"), file};
  d.BitBtnEstandar->click();
  EXPECT_EQ(d.Text(), "1\n10000\n120\nla3,negra");
  d.BitBtnEstandar->click();
  EXPECT_EQ(d.Text(), "1\n10000\n120\nla3,negra");
  // One box after two clicks: the missing file is reported, the cancelled choice passes in
  // silence.
  ASSERT_EQ(s.services.boxes.size(), 1u);
  EXPECT_EQ(s.services.boxes[0].text, MessageText(s.state, kMessageTextNotRead));
  d.BitBtnEstandar->click();
  // The line break at the end of the file is kept, so the box ends in \n.
  EXPECT_EQ(d.Text(), "2\n500\n60\ndo,negra\n");
  EXPECT_EQ(s.services.events, (std::vector<std::string>{"import dialog", "import dialog", "import dialog"}));
}

// Loads each score with the dialog's own open button and gives the same file to the tool, so
// reading, parsing and synthesis are all covered by the comparison of the bytes.
TEST(SongSynthesis, LoadedScoreIsTheCliFile) {
  struct Case {
    const char* name;
    FormatCode code;
    std::string score;
  };
  const Case cases[] = {
      {"la3,negra at 44100 Hz mono 16-bit", 8, "1\n10000\n120\nla3,negra\n"},
      {"a tie and a decay, stereo 8-bit", 5, "2\r\n100\r\n60\r\nla3,negra/ll\r\nla3,corchea\r\n// fin\r\n"},
      {"amplitude 200 wraps in 8 bits", 0, "1\n200\n240\ndo4,negra\n"},
  };
  for (const Case& c : cases) {
    GuiSession s;
    const std::string file = s.dir.file("score.txt");
    WriteText(file, c.score);
    s.services.importNames = {file};
    // The case is captured by reference: the lambda runs inside the menu command below, within the
    // same turn of the loop.
    WhenDialog<gui::TFormFormatoRadioImportarPartitura>([&c](gui::TFormFormatoRadioImportarPartitura& d) {
      d.Formats->SetCode(c.code);
      d.BitBtnEstandar->click();
      d.BitBtnAceptar->click();
    });
    s.window->MenuSintetitzarCansoClick();
    ASSERT_TRUE(s.state.document.isOpen) << c.name;
    EXPECT_TRUE(s.state.document.modified) << c.name;
    EXPECT_EQ(s.state.document.formatCode, c.code) << c.name;
    const std::string cli = s.dir.file("cli.wav");
    Cli("song --format " + std::to_string(c.code) + " --score " + file + " -o " + cli);
    EXPECT_EQ(ReadBytes(s.state.workFile.path), ReadBytes(cli)) << c.name;
  }
}

// A score beyond kLargeTextBytes is only shown in the box, and the song must come from the whole
// file.
TEST(SongSynthesis, LargeScoreFileIsShownReadOnlyAndSungFromTheFile) {
  GuiSession s;
  const std::string file = s.dir.file("long-score.txt"), cli = s.dir.file("cli.wav");
  std::string score = "1\r\n5000\r\n120\r\n";
  // Comment lines add about 4.5 MB but no notes. The only two notes come after them, so a song
  // made from just the start of the file would not match the tool's.
  for (int i = 0; i < 140000; ++i) score += "// comentario de relleno " + std::to_string(i) + "\r\n";
  score += "sol3,negra\r\nla3,corchea\r\n";
  WriteText(file, score);
  // Guards the test itself: if the limit were raised above this size, the file would take the path
  // for small texts and prove nothing.
  ASSERT_GT(std::int64_t(score.size()), std::int64_t(gui::FormatTextDialog::kLargeTextBytes));
  s.services.importNames = {file};
  bool readOnly = false;
  WhenDialog<gui::TFormFormatoRadioImportarPartitura>([&](gui::TFormFormatoRadioImportarPartitura& d) {
    d.BitBtnEstandar->click();
    readOnly = d.MemoImportar->isReadOnly();
    d.BitBtnAceptar->click();
  });
  s.window->MenuSintetitzarCansoClick();
  EXPECT_TRUE(readOnly);
  ASSERT_TRUE(s.state.document.isOpen);
  Cli("song --format 10 --score " + file + " -o " + cli);  // the dialog's first format
  EXPECT_EQ(ReadBytes(s.state.workFile.path), ReadBytes(cli));
}

// A score file too long for the box is read from the disk as the song needs it, never held
// whole: while the box of a bad note at its end is up, the heap holds far less than the file.
TEST(SongSynthesis, LargeScoreFileIsNotHeldInMemory) {
  GuiSession s;
  const std::string file = s.dir.file("huge-score.txt");
  {
    std::ofstream out(file, std::ios::binary);
    out << "1\n10000\n2000000000\n";  // notes too short for a sample: only the reading counts
    // The block of 900,000 bytes lives only in this scope, so it is freed before the heap is first
    // measured.
    const std::string block = [] {
      std::string lines;
      for (int i = 0; i < 100000; ++i) lines += "la3,fusa\n";
      return lines;
    }();
    for (int i = 0; i < 40; ++i) out << block;  // 36 MB
    out << "xx,negra\n";
  }
  const std::size_t fileBytes = std::filesystem::file_size(file);
  s.services.importNames = {file};
  WhenDialog<gui::TFormFormatoRadioImportarPartitura>([](gui::TFormFormatoRadioImportarPartitura& d) {
    d.BitBtnEstandar->click();
    d.BitBtnAceptar->click();
  });
  // Allocations of the heap proper and those mapped for themselves.
  auto heap = [] {
    // glibc serves large blocks by mapping them apart from the arenas, so a file held in one
    // string would show in hblkhd and not in uordblks.
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
  };
  const std::size_t before = heap();
  std::size_t during = 0;
  // Measures while the error box is up, when the synthesis has read to the end but has not yet
  // unwound. The lambda refers to locals, so it is removed after the command.
  s.services.onBox = [&] { during = std::max(during, heap()); };
  s.window->MenuSintetitzarCansoClick();
  s.services.onBox = nullptr;
  // 40 blocks of 100,000 notes make the bad one number 4000001, which proves that the whole file
  // was read. It must hold before the heap check, which would pass with nothing measured if no box
  // had come up.
  ASSERT_EQ(BoxTexts(s.services), std::vector<std::string>{"Nota: 4000001, xx, mal escrita"});
  // The sizes are unsigned; subtracting the smaller of the two gives 0 instead of a huge number if
  // the heap shrank. The bound is about 9 MB.
  EXPECT_LT(during - std::min(during, before), fileBytes / 4);
}

// Every case starts with a modified sound open, so the outcome shows whether the old sound was
// given up as well as what the score produced.
TEST(SongSynthesis, ShortAndFailingScores) {
  struct Case {
    const char* name;
    std::string score;
    bool open;
    std::int32_t frames;
    std::string box;  // empty: none
  };
  // Three header lines come before the notes, and the number in the message counts notes, not
  // lines: Do3 on the fifth line is note 2.
  const Case cases[] = {
      {"header only: a sound without samples", "1\n10000\n120", true, 0,
       "Este archivo no contiene información de sonido."},
      {"one line: nothing produced", "1", false, 0, ""},
      {"a bad note", "1\n10000\n120\nla3,negra\nDo3,negra", false, 0, "Nota: 2, Do3, mal escrita"},
      {"a header that is no integer", "1\nmucho\n120\nla3,negra", false, 0, "'mucho' no es un valor entero válido."},
  };
  for (const Case& c : cases) {
    GuiSession s;
    s.Produce(MakeWave(1, 8, 11025, 3000, [](std::int32_t n, int) { return n % 9; }));
    s.services.answers = {BoxAnswer::No, BoxAnswer::No};  // the window's question, then New's
    AcceptText<gui::TFormFormatoRadioImportarPartitura>(8, c.score);
    s.window->MenuSintetitzarCansoClick();
    EXPECT_EQ(s.state.document.isOpen, c.open) << c.name;
    if (c.open) EXPECT_EQ(s.state.document.sampleCount, c.frames) << c.name;
    EXPECT_TRUE(s.state.document.modified) << c.name << ": marked modified whatever happened";
    // Both save questions use message 2999 and come before any box about the score itself.
    std::vector<std::string> expected{MessageText(s.state, 2999), MessageText(s.state, 2999)};
    if (!c.box.empty()) expected.push_back(c.box);
    EXPECT_EQ(BoxTexts(s.services), expected) << c.name;
  }
}

// Leaves by Escape; the song's test below leaves by the Cancel button. Both must keep the sound
// and what the dialog held.
TEST(TextImport, CancelKeepsTheSoundAndTheBox) {
  GuiSession s;
  s.Produce(MakeWave(1, 8, 11025, 3000, [](std::int32_t n, int) { return n % 9; }));
  s.services.answers = {BoxAnswer::No};
  WhenDialog<gui::TFormFormatoRadioImportarSonido>([](gui::TFormFormatoRadioImportarSonido& d) {
    d.MemoImportar->setPlainText("1\n2\n3");
    d.Formats->RadioButton1->click();
    QTest::keyClick(&d, Qt::Key_Escape);
  });
  s.window->cm_FileOpenNoWaveClick();
  EXPECT_TRUE(s.state.document.isOpen);
  EXPECT_EQ(s.state.document.sampleCount, 3000);
  EXPECT_TRUE(s.state.document.modified);
  // Fetches the same dialog again without showing it, to read what it kept.
  auto& d = gui::FormFormatoRadioImportarSonido(s.state, s.window.get(), s.services);
  EXPECT_EQ(d.Text(), "1\n2\n3");
  EXPECT_TRUE(d.Formats->RadioButton1->isChecked());
}

TEST(SongSynthesis, CancelKeepsTheSoundAndTheBox) {
  GuiSession s;
  s.Produce(MakeWave(1, 8, 11025, 3000, [](std::int32_t n, int) { return n % 9; }));
  s.services.answers = {BoxAnswer::No};
  WhenDialog<gui::TFormFormatoRadioImportarPartitura>([](gui::TFormFormatoRadioImportarPartitura& d) {
    d.MemoImportar->setPlainText("1\n10\n60\nmi,blanca");
    d.Formats->RadioButton8bits->click();
    d.BitBtnCancelar->click();
  });
  s.window->MenuSintetitzarCansoClick();
  EXPECT_TRUE(s.state.document.isOpen);
  EXPECT_EQ(s.state.document.sampleCount, 3000);
  auto& d = gui::FormFormatoRadioImportarPartitura(s.state, s.window.get(), s.services);
  EXPECT_EQ(d.Text(), "1\n10\n60\nmi,blanca");
  EXPECT_TRUE(d.Formats->RadioButton8bits->isChecked());
}

// --- The import --------------------------------------------------------------------------

TEST(ImportDialog, FirstShowing) {
  GuiSession s;
  auto& d = gui::FormFormatoRadioImportarSonido(s.state, s.window.get(), s.services);
  EXPECT_EQ(d.windowTitle(), "Importar sonido");
  EXPECT_TRUE(d.Formats->RadioButton11025->isChecked());
  EXPECT_TRUE(d.Formats->RadioButton8bits->isChecked());
  EXPECT_TRUE(d.Formats->RadioButtonMono->isChecked());
  EXPECT_FALSE(d.MemoImportar->isReadOnly());
  EXPECT_TRUE(d.LargeFile().empty());
}

// Checks the samples against values worked out by hand and the whole file against the tool's,
// given the same text.
TEST(TextImport, BoxTextsAreTheCliFiles) {
  struct Case {
    const char* name;
    FormatCode code;
    std::string text;
    std::vector<std::uint8_t> data;
  };
  // In 8 bits 128 is added and the low byte kept: 300 gives 428, less 256 is 172, and -128 gives
  // 0. $10 is 16 and gives 144. In 16 bits the low byte comes first, so -128 is 0x80, 0xFF. In
  // stereo each line is one frame with the value in both channels: 1 gives 1, 0, 1, 0.
  const Case cases[] = {
      {"0, 127, -128 as 8-bit mono", 0, "0\n127\n-128", {128, 255, 0}},
      {"0, 127, -128 as 16-bit mono", 2, "0\n127\n-128", {0x00, 0x00, 0x7F, 0x00, 0x80, 0xFF}},
      {"three lines as 16-bit stereo", 3, "1\n2\n3\n", {1, 0, 1, 0, 2, 0, 2, 0, 3, 0, 3, 0}},
      {"wrapping, blanks before, the zero form, hexadecimal", 0, "300\n 12\n0,00E+00\n$10", {172, 140, 128, 144}},
  };
  for (const Case& c : cases) {
    GuiSession s;
    AcceptText<gui::TFormFormatoRadioImportarSonido>(c.code, c.text);
    s.window->cm_FileOpenNoWaveClick();
    ASSERT_TRUE(s.state.document.isOpen) << c.name;
    EXPECT_TRUE(s.state.document.modified) << c.name;
    EXPECT_EQ(DataChunk(ReadBytes(s.state.workFile.path)), c.data) << c.name;
    const std::string text = s.dir.file("samples.txt"), cli = s.dir.file("cli.wav");
    WriteText(text, c.text);
    Cli("import --format " + std::to_string(c.code) + " --text " + text + " -o " + cli);
    EXPECT_EQ(ReadBytes(s.state.workFile.path), ReadBytes(cli)) << c.name;
  }
}

// A malformed line stops the import with no sound open, while an empty box counts as a sound of no
// samples.
TEST(TextImport, MalformedLinesAndAnEmptyBox) {
  struct Case {
    const char* name;
    std::string text;
    std::string box;
  };
  // Entries are counted from 1, so the x on the third line is reported as 3. A blank before a
  // number is accepted in the test above, but one after it is refused, and so is an empty line
  // with another number after it.
  const Case cases[] = {
      {"a letter", "1\n2\nx\n4", "En la entrada, 3 hay un número mal formateado."},
      {"a trailing blank", "12 ", "En la entrada, 1 hay un número mal formateado."},
      {"a fraction", "5\n0,0", "En la entrada, 2 hay un número mal formateado."},
      {"an empty line inside", "1\n\n2", "En la entrada, 2 hay un número mal formateado."},
      {"an empty box: a file without sound", "", "Este archivo no contiene información de sonido."},
  };
  for (const Case& c : cases) {
    GuiSession s;
    AcceptText<gui::TFormFormatoRadioImportarSonido>(0, c.text);
    s.window->cm_FileOpenNoWaveClick();
    // An empty box gives a file without samples, which the reader opens and reports.
    EXPECT_EQ(s.state.document.isOpen, c.text.empty()) << c.name;
    EXPECT_TRUE(s.state.document.modified) << c.name;
    EXPECT_EQ(BoxTexts(s.services), std::vector<std::string>{c.box}) << c.name;
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << c.name;
  }
}

// The save question comes twice, and only the first can stop the command: Cancel as the second
// answer must give the same imported sound as No.
TEST(TextImport, NewStepsAskAgainAndTheImportGoesOnWhateverTheAnswer) {
  for (const BoxAnswer second : {BoxAnswer::No, BoxAnswer::Cancel}) {
    GuiSession s;
    s.Produce(MakeWave(1, 8, 11025, 3000, [](std::int32_t n, int) { return n % 9; }));
    s.services.answers = {BoxAnswer::No, second};
    AcceptText<gui::TFormFormatoRadioImportarSonido>(0, "1\n2");
    s.window->cm_FileOpenNoWaveClick();
    EXPECT_EQ(s.services.boxes.size(), 2u);
    ASSERT_TRUE(s.state.document.isOpen);
    EXPECT_EQ(s.state.document.sampleCount, 2);
    EXPECT_TRUE(s.state.document.modified);
  }
}

// The values run from -100 to 99 and start again every 200 lines, so they fit in 8 bits and a
// line's value follows from its index.
std::string LongText(int lines) {
  std::string text;
  for (int i = 0; i < lines; ++i) text += std::to_string(i % 200 - 100) + "\r\n";
  return text;
}

// Events put into the real queue before the import starts; the import's abort poll finds them.
TEST(TextImport, EscapeOrLeftClickAbortsWith2043AndNoOtherInputArrives) {
  // The third kind is the counter-check: a left click meant for some other widget must not end the
  // import.
  enum class Abort { Escape, LeftClick, ClickInAnotherWindow };
  for (const Abort abort : {Abort::Escape, Abort::LeftClick, Abort::ClickInAnotherWindow}) {
    GuiSession s;
    QWidget other;
    // Counts keys and mouse buttons that reach the widgets it watches. It returns false, so it
    // changes nothing about their delivery.
    struct Counter : QObject {
      int inputs = 0;
      bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
          case QEvent::KeyPress:
          case QEvent::MouseButtonPress:
          case QEvent::MouseButtonRelease:
            ++inputs;
            break;
          default:
            break;
        }
        return false;
      }
    } counter;
    QWidget* client = s.window->Client();
    client->installEventFilter(&counter);
    s.window->installEventFilter(&counter);
    WhenDialog<gui::TFormFormatoRadioImportarSonido>([&](gui::TFormFormatoRadioImportarSonido& d) {
      // 300,000 lines make the import long enough to poll for an abort before it is done.
      d.MemoImportar->setPlainText(QString::fromStdString(LongText(300000)));
      const QPointF at(100, 200);
      QCoreApplication::postEvent(client, new QMouseEvent(QEvent::MouseButtonPress, at, at, Qt::RightButton,
                                                          Qt::RightButton, Qt::NoModifier));
      // The right click and the letter are queued ahead of the aborting event: they must neither
      // abort the import nor reach the window.
      QCoreApplication::postEvent(s.window.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
      switch (abort) {
        case Abort::Escape:
          QCoreApplication::postEvent(s.window.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
          break;
        case Abort::LeftClick:
          QCoreApplication::postEvent(client, new QMouseEvent(QEvent::MouseButtonPress, at, at, Qt::LeftButton,
                                                              Qt::LeftButton, Qt::NoModifier));
          break;
        case Abort::ClickInAnotherWindow:
          QCoreApplication::postEvent(&other, new QMouseEvent(QEvent::MouseButtonPress, at, at, Qt::LeftButton,
                                                              Qt::LeftButton, Qt::NoModifier));
          break;
      }
      d.BitBtnAceptar->click();
    });
    s.window->cm_FileOpenNoWaveClick();
    // The filters come off before the checks, so that input delivered later is not counted.
    client->removeEventFilter(&counter);
    s.window->removeEventFilter(&counter);
    EXPECT_EQ(counter.inputs, 0) << "input reached the window during the import";
    if (abort == Abort::ClickInAnotherWindow) {
      EXPECT_TRUE(s.state.document.isOpen);
      EXPECT_EQ(s.state.document.sampleCount, 300000);
      EXPECT_TRUE(s.services.boxes.empty());
    } else {
      EXPECT_FALSE(s.state.document.isOpen);
      EXPECT_EQ(BoxTexts(s.services), std::vector<std::string>{MessageText(s.state, 2043)});
      // One byte per sample in the default format, so a full import would hold 300,000 bytes;
      // fewer shows that it stopped on the way.
      EXPECT_LT(DataChunk(ReadBytes(s.state.workFile.path)).size(), 300000u);
    }
    EXPECT_TRUE(s.state.document.modified);
  }
}

// A file below the limit is copied into the box and imported from there. The result must equal
// what the tool makes from the file itself, although the box has changed the line breaks.
TEST(TextImport, SmallFileThroughOpenGoesThroughTheBoxWithTheCliBytes) {
  GuiSession s;
  const std::string file = s.dir.file("mixed.txt"), cli = s.dir.file("cli.wav");
  WriteText(file, "1\r\n-2\n3\r4\r\n\r\n");  // every kind of line break, breaks at the end
  s.services.importNames = {file};
  WhenDialog<gui::TFormFormatoRadioImportarSonido>([](gui::TFormFormatoRadioImportarSonido& d) {
    d.Formats->SetCode(2);
    d.BitBtnEstandar->click();
    EXPECT_FALSE(d.MemoImportar->isReadOnly());
    EXPECT_TRUE(d.LargeFile().empty());
    EXPECT_EQ(d.Text(), "1\n-2\n3\n4\n\n");
    d.BitBtnAceptar->click();
  });
  s.window->cm_FileOpenNoWaveClick();
  ASSERT_TRUE(s.state.document.isOpen);
  // The empty lines at the end add no samples, unlike an empty line between numbers, which is an
  // error.
  EXPECT_EQ(s.state.document.sampleCount, 4);
  Cli("import --format 2 --text " + file + " -o " + cli);
  EXPECT_EQ(ReadBytes(s.state.workFile.path), ReadBytes(cli));
}

// A file above the limit is shown only in part, yet the import must take every line from the disk.
TEST(TextImport, LargeFileIsPreviewedReadOnlyAndImportedFromTheFile) {
  GuiSession s;
  const std::string file = s.dir.file("large.txt"), cli = s.dir.file("cli.wav");
  const int lines = 1200000;  // about 5 MB
  WriteText(file, LongText(lines));
  ASSERT_GT(std::filesystem::file_size(file), std::uintmax_t(gui::TFormFormatoRadioImportarSonido::kLargeTextBytes));
  s.services.importNames = {file};
  QStringList shown;
  bool readOnly = false;
  std::string largeFile;
  WhenDialog<gui::TFormFormatoRadioImportarSonido>([&](gui::TFormFormatoRadioImportarSonido& d) {
    // Text already in the box, which the preview must replace and the import must not use.
    d.MemoImportar->setPlainText("5\n6");
    d.Formats->SetCode(10);
    d.BitBtnEstandar->click();
    shown = d.MemoImportar->toPlainText().split('\n');
    readOnly = d.MemoImportar->isReadOnly();
    largeFile = d.LargeFile();
    d.BitBtnAceptar->click();
  });
  s.window->cm_FileOpenNoWaveClick();
  EXPECT_TRUE(readOnly);
  EXPECT_EQ(largeFile, file);
  // One heading line and the first 1000 lines of the file.
  ASSERT_EQ(shown.size(), 1001);
  EXPECT_EQ(shown[0].toStdString(), "Archivo " + file + ": 1200000 líneas. Se muestran las 1000 primeras; al aceptar se "
                                    "importa el archivo entero.");
  EXPECT_EQ(shown[1], "-100");
  // The heading takes index 0, so index 1000 is the file's line with i = 999: 999 % 200 - 100 is
  // 99.
  EXPECT_EQ(shown[1000], "99");
  ASSERT_TRUE(s.state.document.isOpen);
  // All 1,200,000 lines became samples, though the box held only 1000 of them.
  EXPECT_EQ(s.state.document.sampleCount, lines);
  Cli("import --format 10 --text " + file + " -o " + cli);
  EXPECT_EQ(ReadBytes(s.state.workFile.path), ReadBytes(cli));

  // "&Pegar" gives the box back to the user.
  auto& d = gui::FormFormatoRadioImportarSonido(s.state, s.window.get(), s.services);
  QGuiApplication::clipboard()->setText("7\n8");
  d.BitBtnEnganxar->click();
  EXPECT_FALSE(d.MemoImportar->isReadOnly());
  EXPECT_TRUE(d.LargeFile().empty());
  EXPECT_EQ(d.Text(), "7\n8");
}

// The file disappears between the preview and OK, so only the import itself can notice.
TEST(TextImport, LargeFileGoneBeforeOkKeepsTheSound) {
  GuiSession s;
  s.Produce(MakeWave(1, 8, 11025, 3000, [](std::int32_t n, int) { return n % 9; }));
  const std::string file = s.dir.file("large.txt");
  WriteText(file, LongText(1200000));
  s.services.answers = {BoxAnswer::No};
  s.services.importNames = {file};
  WhenDialog<gui::TFormFormatoRadioImportarSonido>([&](gui::TFormFormatoRadioImportarSonido& d) {
    d.BitBtnEstandar->click();
    std::filesystem::remove(file);
    d.BitBtnAceptar->click();
  });
  s.window->cm_FileOpenNoWaveClick();
  EXPECT_TRUE(s.state.document.isOpen);
  EXPECT_EQ(s.state.document.sampleCount, 3000);
  // One save question and the error. The second question of a normal import is never reached,
  // which fits the old sound staying open.
  ASSERT_EQ(s.services.boxes.size(), 2u);
  EXPECT_EQ(s.services.boxes[1].text, MessageText(s.state, 2029));
}

}  // namespace
}  // namespace tarvelo::test
