// Zoom through the window: the "&Ver" keys, Ctrl+wheel about the pointer, Ctrl+Shift+wheel,
// the strip's marking of the range shown, frames on stems at the closest zoom, and the same
// read-out as at the original size.
#include <QImage>
#include <QFontMetrics>
#include <QScrollArea>
#include <QToolButton>
#include <QPainter>
#include <QWheelEvent>

#include "gui/selection_window_fixture.h"
#include "view/layout.h"
#include "view/qt/paint_view.h"
#include "audio/qt/play_cursor_follower.h"
#include "view/view_scales.h"
#include "view/view_zoom.h"

namespace tarvelo::test {
namespace {

const QColor kGreen(0, 128, 0), kRed(255, 0, 0);

class ZoomWindowTest : public ViewWindowTest {
 protected:
  ZoomWindowTest() {
    QApplication::setActiveWindow(&window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  void Wheel(int delta, Qt::KeyboardModifiers modifiers, int x = 300) {
    QWheelEvent event(QPointF(x, 150), QPointF(x, 150), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(Client(), &event);
  }
  QImage Picture() {
    QImage image(Client()->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    gui::PaintView(state, painter, image.width(), image.height());
    return image;
  }
};

TEST_F(ZoomWindowTest, KeysAndTheWheelZoomAndTheReadOutStaysTheSame) {
  Open(1, 16, 11025, 200000, Sine(100, 20000));
  const int width = Client()->width();
  ASSERT_EQ(width, 1024);
  // Two right clicks at the original size measure two periods.
  Press(Qt::RightButton, 50, 150);
  Press(Qt::RightButton, 250, 150);
  const std::string line1 = Line(1), line2 = Line(2);
  ASSERT_NE(line2, "");
  struct Step {
    Qt::Key key;
    double fpc;
  };
  const Step steps[] = {{Qt::Key_Plus, 0.5}, {Qt::Key_Equal, 0.25}, {Qt::Key_Minus, 0.5},
                        {Qt::Key_0, 1.0},    {Qt::Key_F, 200000.0 / 1024}, {Qt::Key_E, 201.0 / 1024}};
  for (const Step& step : steps) {
    QTest::keyClick(&window, step.key, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(state.view.framesPerColumn, step.fpc) << step.key;
    Paint();
    EXPECT_EQ(Line(1), line1) << step.key << ": the selection keeps its frames";
    EXPECT_EQ(Line(2), line2) << step.key;
  }
  // Ctrl+wheel: the frame under the pointer stays under it.
  const std::int64_t under = state.view.viewStart + ColumnOffset(state.view, 300);
  Wheel(120, Qt::ControlModifier);
  EXPECT_DOUBLE_EQ(state.view.framesPerColumn, 201.0 / 2048);
  EXPECT_NEAR(double(state.view.viewStart + ColumnOffset(state.view, 300)), double(under), 1);
  // Ctrl+Shift+wheel zooms vertically; a plain wheel still moves the view.
  Wheel(120, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(state.view.verticalZoom, 2);
  const std::int32_t start = state.view.viewStart;
  Wheel(-120, Qt::NoModifier);
  EXPECT_GT(state.view.viewStart, start);
  // The menu's items follow the enabling: nothing while a device runs.
  EXPECT_TRUE(window.findChild<QAction*>("cm_Ampliar")->isEnabled());
}

TEST_F(ZoomWindowTest, TheStripMarksTheRangeShownAndFramesStandOnStems) {
  Open(1, 8, 11025, 102400, [](std::int32_t n, int) { return std::int32_t(n % 64) - 32; });
  const int width = Client()->width();
  // A tenth of the sound shown: the strip brackets a tenth of its width.
  ApplyViewMapping(state, {51200, 10.0}, width);
  QImage image = Picture();
  const int top = 41;  // the tool bar
  int first = -1, last = -1;
  for (int x = 0; x < width; ++x)
    if (image.pixelColor(x, top + 2) == kRed) {
      if (first < 0) first = x;
      last = x;
    }
  EXPECT_EQ(first, 512);
  EXPECT_NEAR(last, 512 + 102, 1);
  // 32 columns a frame: each frame a point on a stem from the zero row.
  ApplyViewMapping(state, {1000, 1.0 / 32}, width);
  image = Picture();
  const ViewLayout layout = ComputeLayout(state.view, 1);
  // Frame 1001 (value 1001 % 64 - 32 = 9) stands at column 32, 9 rows above zero.
  for (int y = layout.zero1 - 9; y <= layout.zero1; ++y) EXPECT_EQ(image.pixelColor(32, y), kGreen) << y;
  EXPECT_EQ(image.pixelColor(34, layout.zero1 - 9), kGreen) << "the point is wider than its stem";
  EXPECT_NE(image.pixelColor(32, layout.zero1 - 12), kGreen);
}

}  // namespace
}  // namespace tarvelo::test

namespace tarvelo::test {
namespace {

const QColor kCursor(224, 0, 128);

// The notices the scripted device posted reach the window through the event loop.
void Deliver() { QCoreApplication::processEvents(); }

TEST_F(ZoomWindowTest, ShiftSpaceLoopsTheSelectionAndTheCursorGoesRoundWithIt) {
  Open(1, 16, 11025, 100000, Sine(100, 20000));
  ScriptedWaveAudio& audio = session.audio;
  Press(Qt::RightButton, 50, 150);
  Press(Qt::RightButton, 250, 150);  // frames 100 .. 300
  QTest::keyClick(&window, Qt::Key_Space, Qt::ShiftModifier);
  ASSERT_TRUE(audio.outputOpen());
  EXPECT_TRUE(window.MenuItem("cm_Parar")->isEnabled());
  EXPECT_FALSE(window.findChild<QAction*>("cm_Ampliar")->isEnabled()) << "no zoom while playing";
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(audio.PlayNextBuffer());
    Deliver();
  }
  // Three buffers of 2048 frames heard, and 50 more: the cursor went round the 200 frames,
  // showing the frame heard half a tick (12.5 ms) on.
  audio.heardOfNextBuffer = 100;
  auto* follower = window.PlayCursor();
  ASSERT_NE(follower, nullptr);
  EXPECT_TRUE(follower->Running());
  follower->Tick();
  const std::int64_t expected = 100 + (3 * 2048 + 50 + 11025 / 80) % 200;
  EXPECT_EQ(state.view.playCursor, expected);
  const QImage image = Picture();
  const ViewLayout layout = ComputeLayout(state.view, 1);
  EXPECT_EQ(image.pixelColor(int(expected), layout.top1 + 3), kCursor);
  // Every byte the device got is the two periods again and again.
  const std::vector<std::uint8_t> wave = MakeWave(1, 16, 11025, 100000, Sine(100, 20000));
  const std::size_t from = 44 + 100 * 2;
  ASSERT_FALSE(audio.played.empty());
  for (std::size_t i = 0; i < audio.played.size(); ++i) ASSERT_EQ(audio.played[i], wave[from + i % 400]) << i;
  // Space is "Parar" while playing; the cursor goes and the view stays where it was.
  QTest::keyClick(&window, Qt::Key_Space);
  Deliver();
  follower->Tick();
  EXPECT_FALSE(audio.outputOpen());
  EXPECT_EQ(state.view.playCursor, -1);
  EXPECT_FALSE(follower->Running());
}

TEST_F(ZoomWindowTest, TheViewTurnsPagesAfterTheCursorAndComesBack) {
  Open(1, 8, 11025, 100000, [](std::int32_t n, int) { return std::int32_t(n % 64) - 32; });
  ScriptedWaveAudio& audio = session.audio;
  ZoomView(state, ZoomStep::In, Client()->width());  // 512 frames shown
  const std::int32_t start = state.view.viewStart;
  window.MenuItem("cm_Reproducir_Aqui")->trigger();
  ASSERT_TRUE(audio.outputOpen());
  auto* follower = window.PlayCursor();
  audio.heardOfNextBuffer = 600;
  follower->Tick();
  const std::int32_t shown = start + 600 + 11025 / 80;  // half a tick on
  EXPECT_EQ(state.view.viewStart, shown);
  EXPECT_EQ(state.view.playCursor, shown);
  window.MenuItem("cm_Parar")->trigger();
  Deliver();
  follower->Tick();
  EXPECT_EQ(state.view.viewStart, start);
}

}  // namespace
}  // namespace tarvelo::test

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QSpinBox>
#include <unistd.h>

#include "app/qt/export_picture.h"

namespace tarvelo::test {
namespace {

const QColor kWave(0, 128, 0);

TEST_F(ZoomWindowTest, ExportsTheViewAsPngOrSvgAtTheChosenSize) {
  Open(2, 16, 48000, 96000, Sine(480, 20000));
  ZoomView(state, ZoomStep::All, Client()->width());
  window.findChild<QAction*>("cm_Regla2")->trigger();  // milliseconds
  window.findChild<QAction*>("cm_EscalaDeAmplitud")->trigger();
  Paint();
  const gui::ViewPictureRows rows = gui::PictureRowsOf(state, Client()->height());
  ASSERT_EQ(rows.top, kToolBarHeight);
  ASSERT_EQ(rows.height, ComputeLayout(state.view, 2).bottom2 + 1 - kToolBarHeight);
  // The window's grab of the same rows: the picture at the view's own size is that, pixel for pixel.
  const QImage shown =
      Client()->grab(QRect(0, rows.top, Client()->width(), rows.height)).toImage().convertToFormat(QImage::Format_RGB32);
  const auto exported = [&](bool svg, int width, int height) {
    // A name of its own for each picture: an existing file is asked about first.
    const std::string base = "vista-" + std::to_string(width);
    const std::string path = session.dir.file(svg ? base : base + ".png");
    WhenModal([&](QWidget* w) {
      auto* dialog = static_cast<gui::ExportPictureDialog*>(w);
      EXPECT_EQ(dialog->pictureHeight->value(), rows.height) << "the view's size at first";
      dialog->fileName->setText(QString::fromStdString(path));
      dialog->kind->setCurrentIndex(svg ? 1 : 0);
      dialog->pictureWidth->setValue(width);
      dialog->pictureHeight->setValue(height);
      dialog->accept();
    });
    window.findChild<QAction*>("cm_ExportarImagen")->trigger();
    EXPECT_TRUE(services.boxes.empty());
    return path + (svg ? ".svg" : "");
  };
  EXPECT_EQ(QImage(QString::fromStdString(exported(false, Client()->width(), rows.height))), shown)
      << "the strip, the lines, the waves, the ruler and the scale as the window shows them";

  const QImage large(QString::fromStdString(exported(false, 2048, 1450)));
  ASSERT_EQ(large.size(), QSize(2048, 1450));
  int green = 0;
  for (int y = 0; y < large.height(); y += 2)
    for (int x = 0; x < large.width(); x += 2) green += large.pixelColor(x, y) == kWave;
  EXPECT_GT(green, 1000) << "both channels' waves, drawn at the picture's size";

  QFile file(QString::fromStdString(exported(true, 2048, 1450)));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the extension is added";
  const QByteArray text = file.readAll();
  EXPECT_TRUE(text.contains("<svg width=\"2048\" height=\"1450\"")) << "a size in pixels";
  EXPECT_TRUE(text.contains("viewBox=\"0 0 2048 1450\""));
  std::vector<ScaleMark> labels = RulerMarks(state, RulerUnit::Milliseconds, Client()->width());
  for (const int channel : {1, 2})
    for (const ScaleMark& m : AmplitudeMarks(state, channel)) labels.push_back(m);
  ASSERT_GT(labels.size(), 12u);
  for (const ScaleMark& m : labels)
    EXPECT_TRUE(text.contains(QByteArray::fromStdString(">" + m.label + "</text>"))) << "the text of " << m.label;
}

}  // namespace
}  // namespace tarvelo::test

namespace tarvelo::test {
namespace {

TEST_F(ZoomWindowTest, AnExportedPictureReplacesNoFileWithoutAskingAndNothingThroughALink) {
  Open(1, 16, 11025, 20000, Sine(100, 20000));
  const std::string typed = session.dir.file("hoja");
  const std::string written = typed + ".png";
  WriteBytes(written, {'o', 'l', 'd'});
  const std::string target = session.dir.file("otra.png");
  const std::string link = session.dir.file("enlace.png");
  ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
  // The dialog is given the name and accepted; shown again (after a "No" or a refusal), it is
  // cancelled. That wait ends with the dialog, should the command end first.
  const auto exportAs = [&](const std::string& name) {
    WhenModal([&, name](QWidget* w) {
      auto* dialog = static_cast<gui::ExportPictureDialog*>(w);
      dialog->fileName->setText(QString::fromStdString(name));
      test::WhenModal([](QWidget* again) { static_cast<QDialog*>(again)->reject(); }, dialog);
      dialog->accept();
    });
    window.findChild<QAction*>("cm_ExportarImagen")->trigger();
  };

  // The name written (lengthened by the extension) exists: "No" keeps it and shows the dialog again.
  services.answers = {BoxAnswer::No};
  exportAs(typed);
  ASSERT_EQ(services.boxes.size(), 1u);
  EXPECT_NE(services.boxes[0].text.find(written), std::string::npos) << services.boxes[0].text;
  EXPECT_EQ(ReadBytes(written).size(), 3u);
  // "Yes" replaces it with the picture.
  services.boxes.clear();
  services.answers = {BoxAnswer::Yes};
  exportAs(typed);
  EXPECT_EQ(services.boxes.size(), 1u);
  EXPECT_FALSE(QImage(QString::fromStdString(written)).isNull());
  // A link is refused, and nothing is written where it points.
  services.boxes.clear();
  exportAs(link);
  ASSERT_EQ(services.boxes.size(), 1u);
  EXPECT_NE(services.boxes[0].text.find("enlace"), std::string::npos) << services.boxes[0].text;
  EXPECT_FALSE(QFile::exists(QString::fromStdString(target)));
}

TEST_F(ZoomWindowTest, TheRulerAndTheAmplitudeScaleAreDrawnWhenChosen) {
  Open(1, 16, 11025, 100000, Sine(100, 20000));
  const ViewLayout layout = ComputeLayout(state.view, 1);
  const QImage plain = Picture();
  window.findChild<QAction*>("cm_Regla1")->trigger();  // seconds
  window.findChild<QAction*>("cm_EscalaDeAmplitud")->trigger();
  const QImage marked = Picture();
  // A tick every 10 ms (110.25 columns) from frame 0 on, below channel 1's top row.
  for (const int x : {110, 221, 331}) EXPECT_EQ(marked.pixelColor(x, layout.top1 + 3), QColor(0, 0, 0)) << x;
  EXPECT_NE(marked, plain);
  window.findChild<QAction*>("cm_Regla0")->trigger();
  window.findChild<QAction*>("cm_EscalaDeAmplitud")->trigger();
  EXPECT_EQ(Picture(), plain) << "off again, the picture of the original view";
}

}  // namespace
}  // namespace tarvelo::test

namespace tarvelo::test {
namespace {

TEST_F(ZoomWindowTest, ATallerWindowGivesItsRowsToTheChannelsAndTheDefaultKeepsItsOwn) {
  Open(2, 8, 11025, 20000, [](std::int32_t, int c) { return c == 0 ? 127 : -128; });
  const QSize original = window.size();
  window.resize(original + QSize(0, 400));
  QApplication::processEvents();
  ASSERT_EQ(Client()->height(), 725 + 400);
  const QImage tall = Picture();
  const ViewLayout layout = ComputeLayout(state.view, 2);
  EXPECT_EQ(layout.half, 128 + 100);
  EXPECT_EQ(layout.bottom2, 75 + 10 + 4 * 228) << "the same room below as at the default size";
  // Full scale reaches the areas' edges (127 x 228 / 128 rows up), and a press just above channel 2's bottom selects it.
  EXPECT_EQ(tall.pixelColor(500, layout.zero1 - 226), QColor(0, 128, 0));
  EXPECT_EQ(tall.pixelColor(500, layout.zero2 + 228), QColor(0, 128, 0));
  Press(Qt::LeftButton, 300, layout.bottom2 - 2);
  EXPECT_EQ(state.view.selectionMode, 2);
  window.resize(original);
  QApplication::processEvents();
  Picture();
  EXPECT_EQ(ComputeLayout(state.view, 2).bottom2, 597) << "the default layout";
}

}  // namespace
}  // namespace tarvelo::test

namespace tarvelo::test {
namespace {

TEST_F(ZoomWindowTest, ASmallWindowShrinksTheChannelsAndKeepsTheButtonsAndTheReadOutInView) {
  Open(2, 16, 11025, 20000, Sine(100, 20000));
  const QSize original = window.size();
  auto* stop = window.findChild<QToolButton*>("SpeedButton_cm_Parar");
  ASSERT_NE(stop, nullptr);
  const QRect stopAtDefault = stop->geometry();
  window.resize(500, 350);
  QApplication::processEvents();
  auto* scroll = window.findChild<QScrollArea*>("ViewScrollArea");
  EXPECT_EQ(Client()->size(), scroll->viewport()->size()) << "nothing to scroll";
  for (const char* name : {"SpeedButton_cm_Exit", "SpeedButton_cm_Registrar", "SpeedButton_cm_Reproducir", "SpeedButton_cm_Parar"})
    EXPECT_LE(window.findChild<QToolButton*>(name)->geometry().right(), Client()->width() - 1) << name;
  Picture();
  const ViewLayout layout = ComputeLayout(state.view, 2);
  EXPECT_LT(layout.half, 128);
  EXPECT_GE(layout.half, kLeastChannelHalfRows);
  EXPECT_LE(layout.bottom2 + 1 + kStatusBarHeight, Client()->height()) << "channel 2 above the status bar";
  // A selection over both channels: its read-out fits the status line, and a press on
  // channel 2 selects it, the clicks following the smaller rows.
  QTest::mousePress(Client(), Qt::LeftButton, {}, QPoint(20, layout.zero1));
  QTest::mouseMove(Client(), QPoint(300, layout.zero2));
  QTest::mouseRelease(Client(), Qt::LeftButton, {}, QPoint(300, layout.zero2));
  Paint();
  for (const char* name : {"LabelStringPerStatusBar", "LabelStringPerStatusBar2"}) {
    auto* label = window.findChild<QLabel*>(name);
    ASSERT_FALSE(label->text().isEmpty()) << name;
    EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width()) << name;
  }
  Press(Qt::LeftButton, 300, layout.bottom2 - 2);
  EXPECT_EQ(state.view.selectionMode, 2);
  window.resize(original);
  QApplication::processEvents();
  Picture();
  EXPECT_EQ(stop->geometry(), stopAtDefault) << "the default size as it was";
  EXPECT_EQ(ComputeLayout(state.view, 2).half, 128);
}

}  // namespace
}  // namespace tarvelo::test
