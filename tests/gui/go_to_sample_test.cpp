#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "gui/selection_window_fixture.h"
#include "view/qt/go_to_sample_dialog.h"

namespace tarvelo {
namespace {

using test::Sine;
using test::ViewWindowTest;

enum class Unit { Samples, Milliseconds, Bytes };

class GoToSampleWindowTest : public ViewWindowTest {
 protected:
  // Opens "Ir a muestra", types `text` with `unit` and presses Aceptar; if the dialog is
  // still open after that, notes it and presses Cancelar.
  void GoTo(const QString& text, Unit unit) {
    stayedOpen = false;
    shownText.clear();
    WhenModal([this, text, unit](QWidget* widget) {
      auto* dialog = qobject_cast<gui::TFormIrAMuestra*>(widget);
      ASSERT_NE(dialog, nullptr);
      shownText = dialog->EditEditPosicioInicial->text();
      EXPECT_TRUE(dialog->RadioButtonMuestras->isChecked());
      dialog->EditEditPosicioInicial->setText(text);
      if (unit == Unit::Milliseconds) dialog->RadioButtonMilisegundos->setChecked(true);
      if (unit == Unit::Bytes) dialog->RadioButtonBytes->setChecked(true);
      dialog->BitBtnAceptar->click();
      if (dialog->isVisible()) {
        stayedOpen = true;
        dialog->BitBtnCancelar->click();
      }
    });
    window.MenuItem("cm_Ir_A_Muestra")->trigger();
  }

  bool stayedOpen = false;
  QString shownText;
};

TEST_F(GoToSampleWindowTest, MovesTheViewOrStaysOpenWithTheReason) {
  const struct {
    const char* text;
    Unit unit;
    std::int32_t viewStart;  // 0 when the view stays
    const char* box;         // nullptr when the dialog closes
  } cases[] = {
      {"1000", Unit::Milliseconds, 11025, nullptr},
      {"8000", Unit::Bytes, 2000, nullptr},  // 16-bit stereo: 4 bytes a frame
      {"30000", Unit::Samples, 30000, nullptr},
      {"30001", Unit::Samples, 0, "ERROR"},
      {"-3", Unit::Samples, 0, "Debe de ser un número mayor o igual que 0."},
      {"1000ms", Unit::Milliseconds, 0, "'1000ms' no es un valor entero válido."},
  };
  for (const auto& c : cases) {
    Open(2, 16, 11025, 30000, Sine(100, 5000));
    state.view.selectionMode = 1;
    services.boxes.clear();
    GoTo(c.text, c.unit);
    EXPECT_EQ(shownText, "0") << c.text;
    EXPECT_EQ(stayedOpen, c.box != nullptr) << c.text;
    EXPECT_EQ(state.view.viewStart, c.viewStart) << c.text;
    if (c.box) {
      ASSERT_EQ(services.boxes.size(), 1u) << c.text;
      EXPECT_EQ(services.boxes[0].text, c.box);
      EXPECT_EQ(state.view.selectionMode, 1) << c.text;
    } else {
      EXPECT_TRUE(services.boxes.empty()) << c.text;
      EXPECT_EQ(state.view.selectionMode, 0) << c.text;
      EXPECT_EQ(state.view.viewCount, std::min(4096, 30000 - c.viewStart)) << c.text;
    }
  }
}

TEST_F(GoToSampleWindowTest, TheViewAtTheEndHoldsNoFramesAndTheDialogShowsWhereItIs) {
  Open(1, 8, 11025, 9000, Sine(100, 100));
  GoTo("9000", Unit::Samples);
  EXPECT_EQ(state.view.viewStart, 9000);
  EXPECT_EQ(state.view.viewCount, 0);
  GoTo("5000", Unit::Samples);
  EXPECT_EQ(shownText, "9000");
  EXPECT_EQ(state.view.values1[0], Sine(100, 100)(5000, 0));
}

TEST_F(GoToSampleWindowTest, CancelChangesNothing) {
  Open(1, 8, 11025, 9000, Sine(100, 100));
  state.view.selectionMode = 10;
  WhenModal([](QWidget* dialog) {
    dialog->findChild<QLineEdit*>("EditEditPosicioInicial")->setText("100");
    dialog->findChild<QPushButton*>("BitBtnCancelar")->click();
  });
  window.MenuItem("cm_Ir_A_Muestra")->trigger();
  EXPECT_EQ(state.view.viewStart, 0);
  EXPECT_EQ(state.view.selectionMode, 10);
  EXPECT_TRUE(services.boxes.empty());
}

TEST(GoToSampleDialog, ItsControls) {
  test::TestSession s;
  gui::TFormIrAMuestra dialog(s.state);
  EXPECT_EQ(dialog.windowTitle(), "Ir a muestra, milisegundo o byte");
  EXPECT_EQ(dialog.EditEditPosicioInicial->text(), "3000");
  EXPECT_TRUE(dialog.RadioButtonMuestras->isChecked());
  EXPECT_EQ(dialog.RadioButtonMilisegundos->text(), "Milisegundos");
  EXPECT_EQ(dialog.RadioButtonBytes->text(), "Bytes");
  EXPECT_EQ(dialog.BitBtnAceptar->text(), "Aceptar");
  EXPECT_EQ(dialog.BitBtnCancelar->text(), "Cancelar");
  dialog.show();
  EXPECT_FALSE(dialog.BitBtnAyuda->isVisible());
}

}  // namespace
}  // namespace tarvelo
