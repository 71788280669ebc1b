// The commands a producer leaves enabled when it fails: its reset has closed the sound, so
// nothing that needs one stays enabled, whichever producer it was.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <functional>

#include "engine/selection_test_sound.h"
#include "gui_session.h"
#include "import/qt/text_import_dialog.h"
#include "modal_helpers.h"
#include "program/message_table.h"
#include "score/qt/score_import_dialog.h"
#include "synth/qt/expression_synthesis_dialog.h"
#include "synth/qt/partials_table_dialog.h"

namespace tarvelo::test {
namespace {

// Drives four producers, each started by a window command and answered through its own dialog,
// into a failure to write the working file, then checks what the window leaves enabled. Every case
// gets a fresh session with a sound already open, so the commands listed here have something to
// lose. The answer to the dialog is queued before the command is called, because the command opens
// the dialog modally and returns only once it has closed. Each name in the list is used twice, for
// a menu item and, behind a prefix, for a tool bar button.
constexpr const char* kSoundCommands[] = {"cm_FilePrint",       "cm_PrintClipboard", "cm_CalculoCoeficientesFourier",
                                          "cm_Opciones_Presentacion", "cm_Reproducir", "cm_Reproducir_Aqui",
                                          "cm_Ir_A_Muestra"};

TEST(ProducerEnabling, AProducerThatCannotWriteLeavesNoSoundCommandEnabled) {
  struct Case {
    const char* name;
    std::function<void()> answerDialog;  // queued before the command runs
    void (gui::TFormPrincipal::*command)();
  };
  const Case cases[] = {
      {"expression",
       [] {
         OnModal<gui::TFormSintetizar>([](gui::TFormSintetizar* d) {
           d->EditFuncioC1->setText("100*SIN(X)");
           d->BitBtnAceptar->click();
         });
       },
       &gui::TFormPrincipal::cm_SintetizarClick},
      {"partials",
       [] { OnModal<gui::TFormTaulaDobleEntrada>([](gui::TFormTaulaDobleEntrada* d) { d->BitBtnDAcord->click(); }); },
       &gui::TFormPrincipal::cm_SintetizarNoArmonicosClick},
      {"song",
       [] {
         OnModal<gui::TFormFormatoRadioImportarPartitura>([](gui::TFormFormatoRadioImportarPartitura* d) {
           d->MemoImportar->setPlainText("1\n100\n120\nla3,negra\n");
           d->BitBtnAceptar->click();
         });
       },
       &gui::TFormPrincipal::MenuSintetitzarCansoClick},
      {"import",
       [] {
         OnModal<gui::TFormFormatoRadioImportarSonido>([](gui::TFormFormatoRadioImportarSonido* d) {
           d->MemoImportar->setPlainText("1\n2\n3\n");
           d->BitBtnAceptar->click();
         });
       },
       &gui::TFormPrincipal::cm_FileOpenNoWaveClick},
  };
  for (const Case& c : cases) {
    GuiSession s;
    s.Produce(MakeWave(1, 8, 11025, 3000, Sine(50, 100)));
    s.state.document.modified = false;  // no save question
    // Without this check the test would also pass on a window whose commands had never been
    // enabled. A failed ASSERT ends the whole test, so the remaining cases do not run.
    ASSERT_TRUE(s.window->MenuItem("cm_FilePrint")->isEnabled()) << c.name;
    s.state.workFile.path = s.dir.file("gone/~ZARP001.TMP");  // a folder that is not there: 2018
    c.answerDialog();
    (s.window.get()->*c.command)();
    ASSERT_FALSE(s.state.document.isOpen) << c.name;
    // Calling back() on an empty vector is undefined, so the vector is checked first.
    ASSERT_FALSE(s.services.boxes.empty()) << c.name;
    EXPECT_EQ(s.services.boxes.back().text, MessageText(s.state, 2018)) << c.name;
    for (const char* item : kSoundCommands) {
      EXPECT_FALSE(s.window->MenuItem(item)->isEnabled()) << c.name << ": " << item;
      EXPECT_FALSE(s.window->SpeedButton(QString("SpeedButton_") + item)->isEnabled()) << c.name << ": " << item;
    }
    // Synthesis needs no open sound, so it must survive the failure and let the user try again.
    EXPECT_TRUE(s.window->MenuItem("cm_Sintetizar")->isEnabled()) << c.name;
  }
}

}  // namespace
}  // namespace tarvelo::test
