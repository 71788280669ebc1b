// The real message boxes, the open dialog and the About box, driven by a timer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/qt/form_about.h"
#include "app/qt/window_services.h"
#include "program/message_table.h"
#include "files/qt/sz_open_dialog.h"
#include "modal_helpers.h"
#include "platform/qt/message_boxes.h"
#include "support/test_state.h"

namespace tarvelo::test {
namespace {

// Opens real modal windows and checks their look, their answers and the names they return. A modal
// call blocks until its window closes, so each test first hands WhenModal a callback and only then
// makes the call. The callback runs while the window is up, copies what it sees into locals of the
// test and closes the window with a key, a click or accept. The checks follow once the call has
// returned, and a callback that did not close its window would leave the test waiting.
TEST(MessageBoxes, IconsButtonsAndAnswers) {
  struct Case {
    BoxKind kind;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton press;  // NoButton: closed with Escape
    BoxAnswer answer;
  };
  // Escape has to give the answer that does least: Cancel where the box has that button, and No
  // where it offers just Yes and No.
  const Case cases[] = {
      {BoxKind::Notice, QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok, BoxAnswer::Ok},
      {BoxKind::Error, QMessageBox::Critical, QMessageBox::Ok, QMessageBox::Ok, BoxAnswer::Ok},
      {BoxKind::Information, QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok, BoxAnswer::Ok},
      {BoxKind::Question, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
       QMessageBox::Yes, BoxAnswer::Yes},
      {BoxKind::Question, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
       QMessageBox::No, BoxAnswer::No},
      {BoxKind::Question, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
       QMessageBox::NoButton, BoxAnswer::Cancel},
      {BoxKind::YesNo, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, BoxAnswer::Yes},
      {BoxKind::YesNo, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No, BoxAnswer::No},
      {BoxKind::YesNo, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton,
       BoxAnswer::No},
  };
  for (const Case& c : cases) {
    // Filled by the callback through references while ShowMessageBox blocks. They are declared
    // inside the loop, so a box that was not seen cannot pass on the values of the case before it.
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    WhenModal([&](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      // In a callback an ASSERT leaves the callback only, not the test.
      ASSERT_NE(box, nullptr);
      title = box->windowTitle();
      text = box->text();
      icon = box->icon();
      buttons = box->standardButtons();
      if (c.press == QMessageBox::NoButton)
        QTest::keyClick(box, Qt::Key_Escape);
      else
        box->button(c.press)->click();
    });
    EXPECT_EQ(gui::ShowMessageBox(nullptr, c.kind, "Tarvelo", "Texto ñ á"), c.answer);
    EXPECT_EQ(title, "Tarvelo");
    EXPECT_EQ(text, QString::fromUtf8("Texto ñ á"));
    EXPECT_EQ(icon, c.icon);
    EXPECT_EQ(buttons, c.buttons);
  }
}

// A filter is a run of "description|patterns|" pairs, and the closing bar adds no empty entry. Qt
// reads the patterns from the parentheses, so a description that already shows them is kept as it
// is, while "Sonidos" gets them appended, with the semicolon turned into a space.
TEST(SzOpenDialog, FiltersOfBothInstances) {
  EXPECT_EQ(gui::TSzOpenDialog::NameFilters("Archivos de sonido (*.wav)|*.wav|"),
            QStringList{"Archivos de sonido (*.wav)"});
  EXPECT_EQ(gui::TSzOpenDialog::NameFilters("Archivo texto (*.txt)|*.txt|Todo tipo de archivo (*.*)|*.*|"),
            (QStringList{"Archivo texto (*.txt)", "Todo tipo de archivo (*.*)"}));
  EXPECT_EQ(gui::TSzOpenDialog::NameFilters("Sonidos|*.wav;*.WAV|"), QStringList{"Sonidos (*.wav *.WAV)"});
}

TEST(SzOpenDialog, PlacedCentredWithTwiceTheFreeSpaceBelow) {
  // The free width is 1280 - 600 = 680, and half of it gives x = 340. The free height is 1024 -
  // 400 = 624, and a third of it gives y = 208, which leaves 416 below, twice as much as above.
  const QPoint p = gui::TSzOpenDialog::PlaceOnScreen(QRect(0, 0, 1280, 1024), QSize(600, 400));
  EXPECT_EQ(p, QPoint(340, 208));
  EXPECT_EQ(1024 - 400 - p.y(), 2 * p.y());
}

TEST(SzOpenDialog, CancelKeepsTheFileNameAndAcceptTakesTheChoice) {
  gui::TSzOpenDialog dialog;
  dialog.Title = "Abrir";
  dialog.Filter = "Archivos de sonido (*.wav)|*.wav|";
  dialog.SetFileName("/antes.wav");
  bool shown = false, closed = false;
  dialog.OnShow = [&] { shown = true; };
  dialog.OnClose = [&] { closed = true; };
  QString title;
  bool sizeGrip = false;
  WhenModal([&](QWidget* w) {
    title = w->windowTitle();
    if (auto* d = qobject_cast<QFileDialog*>(w)) sizeGrip = d->isSizeGripEnabled();
    QTest::keyClick(w, Qt::Key_Escape);
  });
  // Escape makes Execute return false, and the name set beforehand must still be there, so that a
  // cancelled dialog does not change what the caller holds.
  EXPECT_FALSE(dialog.Execute());
  EXPECT_EQ(dialog.FileName(), "/antes.wav");
  EXPECT_EQ(title, "Abrir");
  EXPECT_TRUE(sizeGrip) << "resizable by default";
  EXPECT_TRUE(shown);
  EXPECT_TRUE(closed);

  WhenModal([](QWidget* w) {
    auto* d = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(d, nullptr);
    d->selectFile("/tmp/elegido.wav");
    // accept is protected in QFileDialog, so it is called by name through the meta-object system.
    QMetaObject::invokeMethod(d, "accept");
  });
  bool asked = false;
  // Set only for the second run, so the first one also covers a dialog without this handler.
  // Returning true lets the accept go through.
  dialog.OnCanClose = [&] {
    asked = true;
    return true;
  };
  EXPECT_TRUE(dialog.Execute());
  EXPECT_TRUE(asked);
  EXPECT_EQ(dialog.FileName(), "/tmp/elegido.wav");
}

TEST(SzOpenDialog, TheClosingQuestionSeesTheChosenNamesAndCanRefuse) {
  gui::TSzOpenDialog dialog;
  const QString chosen = QDir::tempPath() + "/elegido.wav";
  QStringList seen;
  int asked = 0;
  // Files() is read inside the handler to show that the chosen names are already available while
  // the question is asked, before Execute returns.
  dialog.OnCanClose = [&] {
    seen = dialog.Files();
    ++asked;
    return false;
  };
  bool stayedOpen = false;
  WhenModal([&](QWidget* w) {
    auto* d = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(d, nullptr);
    d->selectFile(chosen);
    QMetaObject::invokeMethod(d, "accept");
    // accept has run to its end by this line, refusal included, so visibility now tells whether
    // the dialog stayed open. The Escape after it is what ends Execute, and the count of 1 below
    // shows that leaving this way does not ask again.
    stayedOpen = d->isVisible();
    QTest::keyClick(w, Qt::Key_Escape);
  });
  EXPECT_FALSE(dialog.Execute());
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(seen, QStringList{chosen});
  EXPECT_TRUE(stayedOpen) << "a refusal keeps the dialog open";
}

TEST(SzOpenDialog, InitialDirLosesOneTrailingDelimiterButKeepsARoot) {
  // "/" and "C:\" keep their delimiter, because without it they would no longer name a root
  // directory. An empty directory stays empty.
  const std::pair<const char*, const char*> cases[] = {
      {"/tmp/", "/tmp"}, {"/tmp", "/tmp"},        {"/", "/"},
      {"C:\\", "C:\\"},  {"C:\\Sonidos\\", "C:\\Sonidos"}, {"", ""},
  };
  for (const auto& [given, kept] : cases) {
    gui::TSzOpenDialog dialog;
    dialog.SetInitialDir(given);
    EXPECT_EQ(dialog.InitialDir(), kept) << given;
  }
}

TEST(SzOpenDialog, FileNameGivesTheDefaultExtensionOnlyToTheOldStyle) {
  struct Case {
    const char* defaultExt;
    bool oldStyle;
    const char* suffix;
  };
  // The file name set below ends in .wav. With no default extension that gives "wav" in the old
  // style and nothing otherwise; an extension given as a pattern, "*.txt", loses its "*." part.
  const Case cases[] = {
      {"", false, ""}, {"", true, "wav"}, {"wav", false, "wav"}, {"*.txt", false, "txt"},
  };
  for (const Case& c : cases) {
    gui::TSzOpenDialog dialog;
    dialog.DefaultExt = c.defaultExt;
    dialog.Options[gui::TSzOpenDialog::ofOldStyleDialog] = c.oldStyle;
    dialog.SetFileName("/antes.wav");
    // A starting value that no case expects tells a dialog that was not seen apart from one with
    // an empty suffix.
    QString suffix = "not shown";
    WhenModal([&](QWidget* w) {
      if (auto* d = qobject_cast<QFileDialog*>(w)) suffix = d->defaultSuffix();
      QTest::keyClick(w, Qt::Key_Escape);
    });
    dialog.Execute();
    EXPECT_EQ(suffix, c.suffix) << c.defaultExt << (c.oldStyle ? " old style" : " explorer style");
  }
}

TEST(WindowServices, TheThreeFileDialogs) {
  QWidget window;
  gui::QtWindowServices services;
  services.Attach(&window);
  struct Seen {
    QString title;
    QStringList filters;
    QString suffix;
    bool asksBeforeReplacing = false;
  };
  // Only arranges for the next modal dialog to be recorded and cancelled, so it has to come right
  // before the call that opens the dialog. The Seen object is held by reference and must live
  // until that call returns.
  auto look = [](Seen& seen) {
    WhenModal([&seen](QWidget* w) {
      auto* d = qobject_cast<QFileDialog*>(w);
      ASSERT_NE(d, nullptr);
      seen = {d->windowTitle(), d->nameFilters(), d->defaultSuffix(),
              !d->testOption(QFileDialog::DontConfirmOverwrite)};
      QTest::keyClick(w, Qt::Key_Escape);
    });
  };
  Seen open, import, save;
  look(open);
  // A cancelled dialog gives an empty optional, which tests as false.
  EXPECT_FALSE(services.ChooseSoundToOpen());
  look(import);
  EXPECT_FALSE(services.ChooseTextToImport());
  look(save);
  EXPECT_FALSE(services.ChooseSaveName());

  EXPECT_EQ(open.title, QString::fromUtf8("Abrir archivo de audio  en forma de onda - Tarvelo - Zarpel 96"));
  // The WAV filter first, as always; beside it every sound FFmpeg reads.
  ASSERT_EQ(open.filters.size(), 2);
  EXPECT_EQ(open.filters[0], "Archivos de sonido (*.wav)");
  EXPECT_TRUE(open.filters[1].startsWith("Sonidos (")) << open.filters[1].toStdString();
  // The spaces around each pattern make it match a whole entry and not the start of a longer one.
  // They also require a neighbour on both sides, so none of these patterns may be the first or the
  // last inside the parentheses.
  for (const char* pattern : {" *.wav ", " *.mp3 ", " *.m4a ", " *.aac ", " *.ogg ", " *.opus ", " *.flac ", " *.aiff ",
                              " *.amr ", " *.mp4 ", " *.webm "})
    EXPECT_TRUE(open.filters[1].contains(pattern)) << pattern;
  EXPECT_FALSE(open.filters[1].contains(" *.jpg ")) << "pictures hold no sound";
  EXPECT_FALSE(open.filters[1].contains(" *.srt ")) << "nor subtitles";
  EXPECT_EQ(open.suffix, "wav");
  EXPECT_EQ(import.title, QString::fromUtf8("Importar archivo de audio sintetizado mediante un lenguaje de "
                                            "programación - Tarvelo - Zarpel 96"));
  EXPECT_EQ(import.filters, (QStringList{"Archivo texto (*.txt)", "Todo tipo de archivo (*.*)"}));
  EXPECT_EQ(save.title, QString::fromUtf8("Almacenar audio en forma de onda - Tarvelo - Zarpel 96"));
  EXPECT_EQ(save.filters, QStringList{"Archivos de sonido (*.wav)"});
  EXPECT_EQ(save.suffix, "wav");
  EXPECT_TRUE(save.asksBeforeReplacing);

  // The save dialog starts with the name chosen last.
  const QString chosen = QDir::tempPath() + "/guardado.wav";
  WhenModal([&chosen](QWidget* w) {
    auto* d = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(d, nullptr);
    d->selectFile(chosen);
    QMetaObject::invokeMethod(d, "accept");
  });
  EXPECT_EQ(services.ChooseSaveName(), chosen.toStdString());
  QStringList shown;
  WhenModal([&shown](QWidget* w) {
    if (auto* d = qobject_cast<QFileDialog*>(w)) shown = d->selectedFiles();
    QTest::keyClick(w, Qt::Key_Escape);
  });
  // Cancelling gives no name, but the dialog must have come up with the one accepted before, so
  // the choice is remembered between calls.
  EXPECT_FALSE(services.ChooseSaveName());
  EXPECT_EQ(shown, QStringList{chosen});
}

TEST(WindowServices, SaveDialogAsksBeforeReplacingAFile) {
  QWidget window;
  gui::QtWindowServices services;
  services.Attach(&window);
  test::TempDir dir;
  const QString existing = QString::fromStdString(dir.file("semana.wav"));
  // Three bytes to recognise the file by: the size check at the end of the loop shows that even a
  // Yes leaves it untouched.
  test::WriteBytes(existing.toStdString(), {'o', 'l', 'd'});
  struct Case {
    QMessageBox::StandardButton answer;
    bool chosen;
  };
  for (const Case c : {Case{QMessageBox::No, false}, Case{QMessageBox::Yes, true}}) {
    bool asked = false;
    WhenModal([&](QWidget* w) {
      auto* d = qobject_cast<QFileDialog*>(w);
      ASSERT_NE(d, nullptr);
      d->selectFile(existing);
      // The question comes up as a box of its own over the dialog.
      QTimer::singleShot(0, [&, d] {
        WhenModal([&, d](QWidget* box) {
          auto* question = qobject_cast<QMessageBox*>(box);
          // If some other window is on top, asked stays false and the test fails below, but the
          // timer that follows still closes the file dialog.
          if (question != nullptr) {
            asked = question->text().contains("semana.wav");
            question->button(c.answer)->click();
          }
          // Answered No, the dialog stays open for another name: leave it.
          QTimer::singleShot(0, d, [d] {
            if (d->isVisible()) d->reject();
          });
        });
      });
      QMetaObject::invokeMethod(d, "accept");
    });
    const auto name = services.ChooseSaveName();
    EXPECT_TRUE(asked) << c.answer;
    EXPECT_EQ(name.has_value(), c.chosen) << c.answer;
    EXPECT_EQ(test::ReadBytes(existing.toStdString()).size(), 3u) << "the dialog itself writes nothing";
  }
}

TEST(AboutBox, LabelAndClickToClose) {
  gui::TFormAbout about;
  EXPECT_EQ(about.size(), QSize(302, 356));
  EXPECT_EQ(about.windowTitle().toStdString(), AboutCaption());
  auto* label = about.findChild<QLabel*>("LabelVersion");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "V: 1 (19/96/1996)");
  EXPECT_EQ(label->pos(), QPoint(48, 192));
  // The point (150, 100) lies inside the 302 x 356 box and above the label at y = 192, so the
  // click lands on the box away from the text. ShowModal returns only because this click closes
  // the box.
  WhenModal([](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(150, 100)); });
  about.ShowModal();
  EXPECT_FALSE(about.isVisible());
}

}  // namespace
}  // namespace tarvelo::test
