// Save As asks about the name it really writes and never writes through a link: through the
// real save dialog and through the window's command.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <filesystem>

#include "engine/selection_test_sound.h"
#include "files/file_commands.h"
#include "gui_session.h"
#include "modal_helpers.h"

namespace tarvelo::test {
namespace {

std::vector<std::uint8_t> Tone() {
  return MakeWave(1, 8, 11025, 2000, [](std::int32_t n, int) { return (n % 50) - 25; });
}

// The dialog is given `typed` and accepted; a replace question, if one comes, is answered
// with `answer`. What the dialog returned, and the question's text.
struct DialogRun {
  std::optional<std::string> chosen;
  QString question;
};

DialogRun RunSaveDialog(gui::QtWindowServices& services, const QString& typed, QMessageBox::StandardButton answer) {
  DialogRun run;
  WhenModal([&](QWidget* w) {
    auto* d = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(d, nullptr);
    // Typed into the name box, which keeps the focus, as a user does.
    auto* box = d->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(box, nullptr);
    QApplication::setActiveWindow(d);
    box->setFocus();
    box->setText(typed);
    ASSERT_TRUE(box->hasFocus());
    // Waits for the question only while the dialog lives: with no question to ask, accepting
    // ends the dialog and with it the wait.
    QTimer::singleShot(0, d, [&, d] {
      WhenModal(
          [&, d](QWidget* box) {
            if (auto* question = qobject_cast<QMessageBox*>(box)) {
              run.question = question->text();
              question->button(answer)->click();
            }
            // Answered No, the dialog stays open for another name: leave it.
            QTimer::singleShot(0, d, [d] {
              if (d->isVisible()) d->reject();
            });
          },
          d);
    });
    QMetaObject::invokeMethod(d, "accept");
  });
  run.chosen = services.ChooseSaveName();
  return run;
}

TEST(SaveDialog, TheReplaceQuestionNamesTheFileTheWavRuleWrites) {
  QWidget window;
  gui::QtWindowServices services;
  services.Attach(&window);
  TempDir dir;
  const QString typed = QString::fromStdString(dir.file("toma.final"));
  const std::string written = dir.file("toma.final.wav");
  WriteBytes(written, {'o', 'l', 'd'});

  // Only the lengthened name exists: it is asked about, and "No" keeps the dialog open.
  DialogRun no = RunSaveDialog(services, typed, QMessageBox::No);
  EXPECT_TRUE(no.question.contains("toma.final.wav")) << no.question.toStdString();
  EXPECT_FALSE(no.chosen);
  DialogRun yes = RunSaveDialog(services, typed, QMessageBox::Yes);
  EXPECT_TRUE(yes.question.contains("toma.final.wav"));
  EXPECT_EQ(yes.chosen, written);
  EXPECT_EQ(ReadBytes(written).size(), 3u) << "the dialog itself writes nothing";

  // Only the typed name exists: nothing is asked, since it is not the file written.
  std::filesystem::rename(written, typed.toStdString());
  DialogRun none = RunSaveDialog(services, typed, QMessageBox::No);
  EXPECT_TRUE(none.question.isEmpty()) << none.question.toStdString();
  EXPECT_EQ(none.chosen, written);
  services.Detach();
}

TEST(SaveAs, AnotherDialogAsksAboutTheNameTheWavRuleWrites) {
  GuiSession s;
  s.Produce(Tone());
  const std::string written = s.dir.file("toma.final.wav");
  const std::vector<std::uint8_t> old{'o', 'l', 'd'};
  WriteBytes(written, old);
  // "No": the name is asked for again; cancelled then, nothing is written.
  s.services.saveNames = {s.dir.file("toma.final"), std::nullopt};
  s.services.answers = {BoxAnswer::No};
  s.window->cm_FileSaveAsClick();
  ASSERT_EQ(s.services.boxes.size(), 1u);
  EXPECT_EQ(s.services.boxes[0].kind, BoxKind::YesNo);
  EXPECT_EQ(s.services.boxes[0].text, FillMessage(MessageText(s.state, kMessageReplaceQuestion), {written}));
  EXPECT_EQ(s.services.events, (std::vector<std::string>{"save dialog", "save dialog"}));
  EXPECT_EQ(ReadBytes(written), old);
  EXPECT_TRUE(s.state.document.modified);
  // "Sí": replaced.
  s.services.saveNames = {s.dir.file("toma.final")};
  s.services.answers = {BoxAnswer::Yes};
  s.window->cm_FileSaveAsClick();
  EXPECT_EQ(ReadBytes(written), ReadBytes(s.state.workFile.path));
  EXPECT_FALSE(s.state.document.modified);
}

TEST(SaveAs, ALinkIsRefusedAndAnotherNameAsked) {
  GuiSession s;
  s.Produce(Tone());
  const std::string victim = s.dir.file("notes.txt");
  WriteBytes(victim, {'m', 'i', 'o'});
  const std::string link = s.dir.file("x.wav");
  std::filesystem::create_symlink(victim, link);
  s.services.saveNames = {link, s.dir.file("otra")};
  s.window->cm_FileSaveAsClick();
  ASSERT_EQ(s.services.boxes.size(), 1u);
  EXPECT_EQ(s.services.boxes[0].text, FillMessage(MessageText(s.state, kMessageLinkRefused), {link}));
  EXPECT_EQ(ReadBytes(victim), (std::vector<std::uint8_t>{'m', 'i', 'o'}));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(ReadBytes(s.dir.file("otra.wav")), ReadBytes(s.state.workFile.path));
  EXPECT_EQ(s.window->windowTitle().toStdString(), WindowCaption(s.state, s.dir.file("otra.wav")));
}

}  // namespace
}  // namespace tarvelo::test
