/*
 * Checks how mouse input on the main window becomes selections, read-outs and enabled commands,
 * and how the presentation options move the picture. The fixture opens a generated sound and
 * paints it; the tests then press, drag or hover at fixed pixels and compare the view state and
 * the two status lines. Where a test reads frames in the channel area, one pixel is one frame,
 * while the strip above scales the whole sound to the window's width. An answer to a dialog is
 * queued before the menu command that opens it.
 */
#include <QAction>
#include <QCheckBox>
#include <QPushButton>

#include "gui/selection_window_fixture.h"
#include "view/layout.h"
#include "view/qt/presentation_options_dialog.h"

namespace tarvelo {
namespace {

using test::Sine;
using test::ViewWindowTest;

// With the tool bar and the strip shown: channel 1 spans rows 80..336 around zero row 208,
// channel 2 rows 341..597 around 469.
TEST_F(ViewWindowTest, LeftPressesOnTheZeroRowsOfAStereoSound) {
  Open(2, 8, 11025, 5000, Sine(100, 100));
  // Each zero row belongs to its own channel: 208 still selects channel 1 and 469 already selects
  // channel 2, while 209 and 468, just inside them, select both.
  const struct {
    int y, mode;
  } rows[] = {{208, 1}, {209, 20}, {468, 20}, {469, 2}};
  for (const auto& r : rows) {
    Press(Qt::LeftButton, 400, r.y);
    EXPECT_EQ(state.view.selectionMode, r.mode) << r.y;
    EXPECT_FALSE(state.view.dragging);
  }
  // A point of both channels reads its frame only.
  Press(Qt::LeftButton, 400, 300);
  EXPECT_EQ(Line(1), "Xi: 400 muestras");
  EXPECT_EQ(Line(2), "");
}

TEST_F(ViewWindowTest, ADragReadsTheRangeOfOneChannel) {
  Open(1, 16, 11025, 5000, Sine(100, 8000));
  QTest::mousePress(Client(), Qt::LeftButton, {}, QPoint(100, 150));
  QTest::mouseMove(Client(), QPoint(200, 160));
  QTest::mouseRelease(Client(), Qt::LeftButton, {}, QPoint(200, 160));
  Paint();
  EXPECT_EQ(state.view.selectionAnchor, 100);
  EXPECT_EQ(state.view.selectionEnd, 200);
  EXPECT_EQ(state.view.selectionMode, 10);
  // 100 / 11025 s = 9.07 ms. The first 48 characters end with the word Frecuencia, so its value is
  // not compared.
  EXPECT_EQ(Line(2).substr(0, 48), "Dx: 100 muestras | Tiempo: 9,07 ms. | Frecuencia");
}

TEST_F(ViewWindowTest, ExtraMouseButtonsLeaveTheSelectionAlone) {
  Open(1, 16, 11025, 5000, Sine(100, 8000));
  QTest::mousePress(Client(), Qt::LeftButton, {}, QPoint(100, 150));
  QTest::mouseMove(Client(), QPoint(200, 160));
  for (Qt::MouseButton extra : {Qt::BackButton, Qt::ForwardButton}) {
    // Taken as a new selection, this press would put the anchor at 300; an anchor still at 100
    // shows that the button was ignored.
    QTest::mousePress(Client(), extra, {}, QPoint(300, 150));
    QTest::mouseRelease(Client(), extra, {}, QPoint(300, 150));
    EXPECT_EQ(state.view.selectionAnchor, 100) << extra;
    EXPECT_TRUE(state.view.dragging) << extra << ": the drag goes on";
  }
  QTest::mouseRelease(Client(), Qt::LeftButton, {}, QPoint(200, 160));
  EXPECT_EQ(state.view.selectionMode, 10);
  EXPECT_EQ(state.view.selectionEnd, 200);
}

TEST_F(ViewWindowTest, TwoRightClicksOnATonesPeriodReadItsFrequencyAndNote) {
  Open(1, 16, 44100, 6000, Sine(100, 12000));
  // A click moves right to a crossing, not to the nearest one: 30 goes to 100 and 130 to 200. The
  // 100 frames between them are one period, 44100 / 100 = 441 Hz, and the closest note is La3 at
  // 440 Hz.
  Press(Qt::RightButton, 30, 150);
  Press(Qt::RightButton, 130, 150);
  EXPECT_EQ(state.view.selectionAnchor, 100);
  EXPECT_EQ(state.view.selectionEnd, 200);
  EXPECT_EQ(Line(2),
            "Dx: 100 muestras | Tiempo: 2,27 ms. | Frecuencia: 441 Hz. | Frecuencia precisa: 441 Hz. | La3: 440 Hz.");
  // A click on the kept point itself starts a new one at the next crossing.
  Press(Qt::RightButton, 100, 150);
  EXPECT_EQ(state.view.selectionAnchor, 200);
  EXPECT_EQ(state.view.selectionEnd, 200);
  EXPECT_EQ(Line(2), "");
  // A point left of the click is extended.
  Press(Qt::RightButton, 420, 150);
  // The click at 420 moves on to 500, so the range is 300 frames: 44100 / 300 = 147 Hz, and 300 /
  // 44100 s = 6.80 ms, printed without its last zero.
  EXPECT_EQ(state.view.selectionAnchor, 200);
  EXPECT_EQ(state.view.selectionEnd, 500);
  EXPECT_EQ(Line(2),
            "Dx: 300 muestras | Tiempo: 6,8 ms. | Frecuencia: 147 Hz. | Frecuencia precisa: 147 Hz. | Re2: 146,83 Hz.");
}

TEST_F(ViewWindowTest, TheFourthStripClickStartsANewStripSelection) {
  Open(1, 8, 11025, 102400, Sine(100, 100));
  QAction* playPreview = window.MenuItem("cm_Reproducir_Seleccion_Preview");
  ASSERT_NE(playPreview, nullptr);
  const int width = Client()->width();
  // The frame numbers below depend on this width: 102400 / 1024 = 100 frames for each pixel of the
  // strip.
  ASSERT_EQ(width, 1024);
  const struct {
    int x;
    int state;
    bool enabled;
  } clicks[] = {{width / 4, 1, true}, {width / 2, 2, true}, {width / 8, 0, false}, {width * 3 / 4, 1, true}};
  // The state goes 1, 2, 0, 1: a start, an end, a cleared selection and a new start. A start alone
  // is enough to enable playing.
  for (const auto& c : clicks) {
    Press(Qt::RightButton, c.x, 60);
    EXPECT_EQ(state.view.previewState, c.state) << c.x;
    EXPECT_EQ(playPreview->isEnabled(), c.enabled) << c.x;
  }
  // Pixel 768 * 100 frames = 76800; while only the start is set, the end equals it.
  EXPECT_EQ(state.view.previewStart, 76800);
  EXPECT_EQ(state.view.previewEnd, state.view.previewStart);
  // A left click in the strip moves the view there and drops the channel selection.
  Press(Qt::LeftButton, 400, 150);
  Press(Qt::LeftButton, width / 2, 60);
  EXPECT_EQ(state.view.viewStart, 51200);
  EXPECT_EQ(state.view.selectionMode, 0);
}

TEST_F(ViewWindowTest, TheMouseOverTheViewReadsTheFrameUnderIt) {
  Open(1, 8, 11025, 500, Sine(100, 100));
  QTest::mouseMove(Client(), QPoint(400, 150));
  EXPECT_EQ(Line(1), "Tiempo: 36,28 ms. | X: 400 muestras | C1: " + std::to_string(Sine(100, 100)(400, 0)));
  QTest::mouseMove(Client(), QPoint(501, 150));  // past the end of the sound
  EXPECT_EQ(Line(1), "");
  QTest::mouseMove(Client(), QPoint(500, 150));  // the end itself
  // The sound holds frames 0 to 499, yet the point just after the last one still gives a read-out,
  // with 0 as its sample; the line goes blank from 501.
  EXPECT_EQ(Line(1), "Tiempo: 45,35 ms. | X: 500 muestras | C1: 0");
  QTest::mouseMove(Client(), QPoint(500, 60));
  // In the strip 500 * 500 / 1024 = 244.1 is cut to frame 244, and the time comes from that whole
  // frame: 244 / 11025 s = 22.13 ms.
  EXPECT_EQ(Line(1), "Preview | Tiempo: 22,13 ms. | X: 244 muestras");
}

TEST_F(ViewWindowTest, CancelInTheOptionsDialogChangesNothing) {
  Open(1, 8, 11025, 3000, Sine(100, 100));
  const ViewState before = state.view;
  WhenModal([](QWidget* dialog) {
    for (auto* box : dialog->findChildren<QCheckBox*>()) box->setChecked(false);
    dialog->findChild<QPushButton*>("BitBtnCancelar")->click();
  });
  window.MenuItem("cm_Opciones_Presentacion")->trigger();
  EXPECT_EQ(CurrentPresentationOptions(state.view), CurrentPresentationOptions(before));
  EXPECT_TRUE(window.findChild<QWidget*>("SpeedBar")->isVisible());
  EXPECT_TRUE(window.findChild<QWidget*>("PanelStatusBar")->isVisible());
}

TEST_F(ViewWindowTest, HiddenToolBarAndStripMoveTheChannelsToTheTop) {
  Open(1, 8, 11025, 3000, Sine(100, 100));
  WhenModal([](QWidget* dialog) {
    auto* options = qobject_cast<gui::TFormOpcionesDePresentacion*>(dialog);
    ASSERT_NE(options, nullptr);
    EXPECT_TRUE(options->CheckBoxHerramientas->isChecked());
    options->CheckBoxHerramientas->setChecked(false);
    options->CheckBoxResumen->setChecked(false);
    options->CheckBoxBarraDEEstado->setChecked(false);
    options->BitBtnAceptar->click();
  });
  window.MenuItem("cm_Opciones_Presentacion")->trigger();
  EXPECT_FALSE(state.view.showToolBar);
  EXPECT_FALSE(state.view.showSummary);
  EXPECT_FALSE(state.view.showStatusBar);
  EXPECT_TRUE(state.view.showZeroLevel);
  EXPECT_FALSE(window.findChild<QWidget*>("SpeedBar")->isVisible());
  EXPECT_FALSE(window.findChild<QWidget*>("PanelStatusBar")->isVisible());
  Paint();
  EXPECT_EQ(ComputeLayout(state.view).top1, 5);
  // Channel 1 now begins below row 5, where the strip and the tool bar were.
  Press(Qt::LeftButton, 20, 5);
  // Row 5 is the edge itself and selects nothing; row 6 is the first that does.
  EXPECT_EQ(state.view.selectionMode, 0);
  Press(Qt::LeftButton, 20, 6);
  EXPECT_EQ(state.view.selectionMode, 10);
  EXPECT_EQ(state.view.viewStart, 0);
  // The hidden status bar still receives the read-out.
  EXPECT_EQ(Line(1), "Xi: 20 muestras | Y: " + std::to_string(Sine(100, 100)(20, 0)));
}

}  // namespace
}  // namespace tarvelo
