// The manual in the window: F1 and the dialogs' help buttons open its pages, its contents
// list and search find them, its examples fill the producers' dialogs and make sounds.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "app/qt/help_window.h"
#include "app/qt/producer_commands.h"
#include "app/qt/window_services.h"
#include "audio/qt/format_radio_dialog.h"
#include "document/qt/format_radio_groups.h"
#include "gui_session.h"
#include "import/qt/text_import_dialog.h"
#include "modal_helpers.h"
#include "program/manual_examples.h"
#include "score/qt/score_import_dialog.h"
#include "synth/qt/expression_synthesis_dialog.h"
#include "synth/qt/partial_synthesis_flow.h"
#include "synth/qt/partials_table_dialog.h"

namespace tarvelo::test {
namespace {

QStringList ListedTitles(const gui::HelpWindow& help) {
  QStringList titles;
  for (int i = 0; i < help.ListContenido->count(); ++i) titles << help.ListContenido->item(i)->text();
  return titles;
}

void PickExample(QPushButton* button, const char* id) {
  ASSERT_NE(button->menu(), nullptr);
  QAction* action = button->menu()->findChild<QAction*>(id);
  ASSERT_NE(action, nullptr) << id;
  action->trigger();
}

TEST(HelpWindow, ContentsLinksAndExamplesOfThePages) {
  gui::HelpWindow help;
  EXPECT_EQ(help.CurrentPage(), "index.html");
  const QStringList titles = ListedTitles(help);
  ASSERT_EQ(titles.size(), gui::ManualPageFiles().size());
  EXPECT_EQ(titles.front(), "Contenido");
  EXPECT_TRUE(titles.contains(QString::fromUtf8("Lección 1: medir el periodo y la nota de un tono")));
  // A click in the contents list shows that page, with its examples filled in.
  help.ListContenido->setCurrentRow(int(gui::ManualPageFiles().indexOf("expresiones.html")));
  EXPECT_EQ(help.CurrentPage(), "expresiones.html");
  const QString text = help.BrowserAyuda->toPlainText();
  EXPECT_TRUE(text.contains("100*SIN(2*PI*440*X/11025)"));
  EXPECT_TRUE(text.contains("2^3^2"));
  EXPECT_FALSE(text.contains("ejemplo:"));
  // A link leads to its page and anchor.
  help.BrowserAyuda->setSource(QUrl("parciales.html#envolvente"));
  EXPECT_EQ(help.CurrentPage(), "parciales.html");
  EXPECT_EQ(help.ListContenido->currentItem()->text(), "La tabla de parciales y la envolvente");
  help.BrowserAyuda->backward();
  EXPECT_EQ(help.CurrentPage(), "expresiones.html");
}

TEST(HelpWindow, SearchListsThePagesWithTheWordAndMarksIt) {
  gui::HelpWindow help;
  EXPECT_EQ(help.Search("ligadura"), 1);  // typed in either case: "Ligadura" too
  EXPECT_EQ(ListedTitles(help), QStringList{"El lenguaje de las partituras"});
  EXPECT_EQ(help.CurrentPage(), "partitura.html");
  EXPECT_FALSE(help.BrowserAyuda->extraSelections().isEmpty());
  EXPECT_EQ(help.BrowserAyuda->extraSelections().front().cursor.selectedText().toLower(), "ligadura");
  // The box drives the same search.
  help.EditBuscar->setText("envolvente");
  EXPECT_TRUE(ListedTitles(help).contains("La tabla de parciales y la envolvente"));
  EXPECT_EQ(help.Search("palabraquenoesta"), 0);
  EXPECT_TRUE(ListedTitles(help).isEmpty());
  EXPECT_EQ(help.Search(""), int(gui::ManualPageFiles().size()));
  EXPECT_TRUE(help.BrowserAyuda->extraSelections().isEmpty());
}

TEST(HelpWindow, F1AndTheMenuItemOpenTheContents) {
  GuiSession s;
  s.window->show();
  QApplication::setActiveWindow(s.window.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(s.window.get()));
  QTest::keyClick(s.window.get(), Qt::Key_F1);
  s.window->MenuItem("cm_Ayuda")->trigger();
  EXPECT_EQ(s.services.events, (std::vector<std::string>{"help index.html", "about"}));
}

// In English the window reads the English pages, with their examples captioned in English;
// a language without pages reads the Spanish ones.
TEST(HelpWindow, ShowsThePagesOfItsLanguage) {
  gui::HelpWindow english(nullptr, "en");
  EXPECT_EQ(english.CurrentPage(), "index.html");
  EXPECT_EQ(ListedTitles(english).front(), "Contents");
  EXPECT_TRUE(english.BrowserAyuda->toPlainText().contains("Tarvelo manual"));
  english.BrowserAyuda->setSource(QUrl("leccion1.html"));
  EXPECT_EQ(english.ListContenido->currentItem()->text(), "Lesson 1: measuring the period and the note of a tone");
  EXPECT_TRUE(english.BrowserAyuda->toPlainText().contains("A 440 Hz tone (La3)"));
  EXPECT_TRUE(english.BrowserAyuda->toPlainText().contains("100*SIN(2*PI*440*X/11025)"));
  EXPECT_EQ(english.Search("envelope"), 3);
  EXPECT_TRUE(gui::HelpWindow::PageHtml("ca", "partitura.html").contains("El llenguatge de les partitures"));
  EXPECT_EQ(gui::HelpWindow::PageHtml("xx", "index.html"), gui::HelpWindow::PageHtml("es", "index.html"));
}

// Each producer's dialog: its help button, and F1 inside it, open its page.
TEST(HelpButtons, EachProducerDialogOpensItsPage) {
  GuiSession s;
  auto& expression = gui::FormSintetizar(s.state, s.window.get());
  auto& score = gui::FormFormatoRadioImportarPartitura(s.state, s.window.get(), s.services);
  auto& import = gui::FormFormatoRadioImportarSonido(s.state, s.window.get(), s.services);
  auto& partials = gui::PartialsDialog(s.state, s.window.get());
  gui::TFormFormatoRadio recording(s.window.get());
  const std::pair<QPushButton*, std::string> buttons[] = {
      {expression.BitBtnAyuda, "help expresiones.html"}, {score.BitBtnAyuda, "help partitura.html"},
      {import.BitBtnAyuda, "help importar.html"},        {partials.BitBtnAjuda, "help parciales.html"},
      {recording.BitBtnAyuda, "help reproducir.html#grabar"}};
  for (const auto& [button, event] : buttons) {
    s.services.events.clear();
    button->click();
    EXPECT_EQ(s.services.events, std::vector<std::string>{event});
    EXPECT_FALSE(button->toolTip().isEmpty());
  }
  s.services.events.clear();
  WhenModal([&](QWidget* modal) {
    QApplication::setActiveWindow(modal);
    QTest::keyClick(modal, Qt::Key_F1);
    expression.reject();
  });
  expression.exec();
  EXPECT_EQ(s.services.events, std::vector<std::string>{"help expresiones.html"});
}

// Every control a user can press or type into in these dialogs says what it does.
TEST(Tooltips, EveryControlOfTheProducerDialogsHasOne) {
  GuiSession s;
  QWidget* dialogs[] = {&gui::FormSintetizar(s.state, s.window.get()),
                        &gui::FormFormatoRadioImportarPartitura(s.state, s.window.get(), s.services),
                        &gui::FormFormatoRadioImportarSonido(s.state, s.window.get(), s.services),
                        &gui::PartialsDialog(s.state, s.window.get())};
  for (QWidget* dialog : dialogs) {
    int controls = 0;
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
      const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                           qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QAbstractItemView*>(w);
      if (!control || w->isHidden() || w->parentWidget()->inherits("QAbstractSpinBox")) continue;
      if (w->objectName().isEmpty()) continue;  // parts of other controls (a table's corner button)
      EXPECT_FALSE(w->toolTip().isEmpty()) << dialog->objectName().toStdString() << " " << w->objectName().toStdString();
      ++controls;
    }
    EXPECT_GE(controls, 8) << dialog->objectName().toStdString();
  }
}

TEST(ExamplesButton, FillsTheExpressionDialogWithFormatTimeAndTexts) {
  GuiSession s;
  auto& d = gui::FormSintetizar(s.state, s.window.get());
  // The menu offers the five sounds the manual starts with.
  QStringList ids;
  for (QAction* a : d.BitBtnEjemplos->menu()->actions()) ids << a->objectName();
  EXPECT_EQ(ids.mid(0, 5), (QStringList{"tono", "acorde", "batido", "cuadrada", "amortiguada"}));
  PickExample(d.BitBtnEjemplos, "estereo");
  EXPECT_EQ(d.Formats->Code(), 11);
  EXPECT_EQ(d.EditTiempo->text(), "1000");
  EXPECT_TRUE(d.EditFuncioC2->isEnabled());
  EXPECT_EQ(d.EditFuncioC2->text().toStdString(), FindManualExample("estereo")->text2);
  PickExample(d.BitBtnEjemplos, "cuadrada");
  EXPECT_EQ(d.Formats->Code(), 0);
  EXPECT_FALSE(d.EditFuncioC2->isEnabled());
  EXPECT_EQ(d.EditFuncioC1->text().toStdString(), FindManualExample("cuadrada")->text);
  // Accepted as it stands, the example becomes the sound.
  WhenModal([&](QWidget*) { d.BitBtnAceptar->click(); });
  s.window->cm_SintetizarClick();
  EXPECT_TRUE(s.state.document.isOpen);
  EXPECT_EQ(s.state.document.sampleCount, 11025);
}

// The newcomer's road: the melody from "Ejemplos", one note changed, the song made.
TEST(ExamplesButton, FillsTheScoreDialogAndTheChangedMelodyBecomesASong) {
  GuiSession s;
  auto& d = gui::FormFormatoRadioImportarPartitura(s.state, s.window.get(), s.services);
  d.Formats->SetCode(0);
  PickExample(d.BitBtnEjemplos, "melodia");
  EXPECT_EQ(d.Formats->Code(), 10) << "the example's 44100 Hz, 16 bits, mono";
  EXPECT_EQ(d.Text(), FindManualExample("melodia")->text);
  QString text = d.MemoImportar->toPlainText();
  text.replace("fa,negra", "sol,negra");
  d.MemoImportar->setPlainText(text);
  WhenModal([&](QWidget*) { d.BitBtnAceptar->click(); });
  s.window->MenuSintetitzarCansoClick();
  EXPECT_TRUE(s.state.document.isOpen);
  EXPECT_GT(s.state.document.sampleCount, 44100 * 5);
  EXPECT_TRUE(s.services.boxes.empty());
}

TEST(ExamplesButton, FillsTheImportTextAndThePartialsTable) {
  GuiSession s;
  auto& import = gui::FormFormatoRadioImportarSonido(s.state, s.window.get(), s.services);
  PickExample(import.BitBtnEjemplos, "importar_cuadrada");
  EXPECT_EQ(import.MemoImportar->document()->blockCount(), 11000 + 1);  // the last line's break
  EXPECT_EQ(import.Formats->Code(), 0);

  // The dialog fills itself from the records when it opens: the example is picked in it.
  auto& partials = gui::PartialsDialog(s.state, s.window.get());
  WhenModal([&](QWidget*) {
    partials.SetCellText(9, 1, "5");
    PickExample(partials.BitBtnEjemplos, "cuadrada_armonicos");
    EXPECT_EQ(partials.CellText(1, 1), "220");
    EXPECT_EQ(partials.CellText(2, 2), "26,667");
    EXPECT_EQ(partials.CellText(6, 1), "0");
    EXPECT_EQ(partials.CellText(9, 1), "0") << "the rows after the example end the table";
    partials.BitBtnDAcord->click();
  });
  s.window->cm_SintetizarNoArmonicosClick();
  EXPECT_EQ(s.state.partials.count, 5);
  EXPECT_TRUE(s.state.document.isOpen);
  EXPECT_EQ(s.state.document.sampleCount, 11025);
}

// Opened from a modal dialog, the help window belongs to it and takes input beside it.
TEST(QtWindowServices, TheHelpWindowOpensBesideAModalDialog) {
  QWidget main;
  gui::QtWindowServices services;
  services.Attach(&main);
  main.show();
  QDialog dialog(&main);
  dialog.setModal(true);
  QPointer<gui::HelpWindow> help;
  WhenModal([&](QWidget* modal) {
    services.ShowHelp("partitura.html#ligadura");
    help = modal->findChild<gui::HelpWindow*>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->CurrentPage(), "partitura.html");
    EXPECT_EQ(help->parentWidget(), modal);  // a window of the modal one is not blocked by it
    dialog.reject();
  });
  dialog.exec();
  ASSERT_NE(help, nullptr);
  // From the main window again: it moves back to it.
  services.ShowHelp("index.html");
  EXPECT_EQ(help->parentWidget(), &main);
  EXPECT_EQ(help->CurrentPage(), "index.html");
  // Another language: the next help window reads its pages.
  services.SetLanguage(Language::Catalan);
  services.ShowHelp("index.html");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(help, nullptr);  // the Spanish one is gone
  help = main.findChild<gui::HelpWindow*>();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->BrowserAyuda->toPlainText().contains("Manual de Tarvelo"));
  EXPECT_TRUE(help->BrowserAyuda->toPlainText().contains("Lliçons per a la classe"));
  services.Detach();
}

// A screen smaller than the help window's size (as a large scale factor makes any): it opens
// inside the screen's free area, over its owner, every title of its list whole.
TEST(QtWindowServices, TheHelpWindowOpensInsideTheScreenWithItsTitlesWhole) {
  QWidget main;
  gui::QtWindowServices services;
  services.Attach(&main);
  main.resize(400, 300);
  main.show();
  services.ShowHelp("index.html");
  auto* help = main.findChild<gui::HelpWindow*>();
  ASSERT_NE(help, nullptr);
  const QRect area = main.screen()->availableGeometry();
  ASSERT_LT(area.width(), 1020) << "the offscreen screen is smaller than the help window";
  EXPECT_TRUE(area.contains(help->geometry())) << "inside " << area.width() << "x" << area.height();
  const QListWidget& list = *help->ListContenido;
  for (int i = 0; i < list.count(); ++i)
    EXPECT_LE(list.fontMetrics().horizontalAdvance(list.item(i)->text()), list.viewport()->width())
        << list.item(i)->text().toStdString();
  services.Detach();
}

}  // namespace
}  // namespace tarvelo::test
