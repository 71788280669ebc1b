#include <gtest/gtest.h>

#include <string>

#include "document/number_text.h"
#include "engine/selection_test_sound.h"
#include "view/readout.h"
#include "view/selection.h"

namespace tarvelo {
namespace {

using test::Sine;
using test::SoundSession;
using test::TestSession;

// A view of 200 frames at 11025 Hz, all 0 but for the three samples a case sets.
struct ViewCase {
  const char* what;
  int mode;
  int anchor, end;
  std::int32_t a, b, g;  // the values at lo, hi and hi + 1
  const char* line1;
  const char* line2;
};

TEST(SelectionReadout, OneChannelLines) {
  const ViewCase cases[] = {
      {"a point", 10, 10, 10, -3, -3, 0, "Xi: 1010 muestras | Y: -3", ""},
      {"the level is crossed between hi and hi + 1", 1, 10, 110, 0, -10, 30,
       "Xi: 1010 muestras | Y: 0 | Xf: 1110 muestras | Y: -10",
       "Dx: 100 muestras | Tiempo: 9,07 ms. | Frecuencia: 110,25 Hz. | Frecuencia precisa: 109,98 Hz. | "
       "La1: 110 Hz."},
      {"crossed downwards, end left of the anchor", 1, 110, 10, 10, 20, 0,
       "Xi: 1010 muestras | Y: 10 | Xf: 1110 muestras | Y: 20",
       "Dx: 100 muestras | Tiempo: 9,07 ms. | Frecuencia: 110,25 Hz. | Frecuencia precisa: 109,7 Hz. | "
       "La1: 110 Hz."},
      {"equal ends", 10, 10, 110, 7, 7, 9, "Xi: 1010 muestras | Y: 7 | Xf: 1110 muestras | Y: 7",
       "Dx: 100 muestras | Tiempo: 9,07 ms. | Frecuencia: 110,25 Hz. | Frecuencia precisa: 110,25 Hz. | "
       "La1: 110 Hz."},
      {"not crossed", 10, 10, 110, 5, 7, 9, "Xi: 1010 muestras | Y: 5 | Xf: 1110 muestras | Y: 7",
       "Dx: 100 muestras | Tiempo: 9,07 ms. | Frecuencia: 110,25 Hz. | La1: 110 Hz."},
      {"one frame", 10, 50, 51, 1, 2, 3, "Xi: 1050 muestras | Y: 1 | Xf: 1051 muestras | Y: 2",
       "Dx: 1 muestras | Tiempo: 0,09 ms. | Frecuencia: 11025 Hz. | Do7: 4186,01 Hz."},
      {"channel 2", 2, 20, 45, 4, -4, 9, "Xi: 1020 muestras | Y: 4 | Xf: 1045 muestras | Y: -4",
       "Dx: 25 muestras | Tiempo: 2,27 ms. | Frecuencia: 441 Hz. | Frecuencia precisa: 430,41 Hz. | "
       "La3: 440 Hz."},
  };
  for (const auto& c : cases) {
    TestSession s;
    ViewState& view = s.state.view;
    s.state.document.channels = 2;
    view.viewStart = 1000;
    view.viewCount = 200;
    auto& values = c.mode == 2 ? view.values2 : view.values1;
    const int lo = std::min(c.anchor, c.end), hi = std::max(c.anchor, c.end);
    values[std::size_t(lo)] = c.a;
    values[std::size_t(hi)] = c.b;
    if (hi != lo) values[std::size_t(hi + 1)] = c.g;
    view.selectionMode = c.mode;
    view.selectionAnchor = c.anchor;
    view.selectionEnd = c.end;
    const auto [line1, line2] = SelectionReadout(s.state);
    EXPECT_EQ(line1, c.line1) << c.what;
    EXPECT_EQ(line2, c.line2) << c.what;
  }
}

TEST(SelectionReadout, BothChannelsAndNoSelection) {
  TestSession s;
  ViewState& view = s.state.view;
  s.state.document.sampleRate = 22050;
  view.viewStart = 990;
  view.selectionMode = 20;
  view.selectionAnchor = 47;
  view.selectionEnd = 10;
  EXPECT_EQ(SelectionReadout(s.state),
            std::make_pair(std::string("Xi: 1000 muestras | Xf: 1037 muestras"),
                           std::string("Dx: 37 muestras | Tiempo: 1,68 ms. | Frecuencia: 595,95 Hz. | Re4: 587,33 Hz.")));
  view.selectionEnd = 47;
  EXPECT_EQ(SelectionReadout(s.state), std::make_pair(std::string("Xi: 1037 muestras"), std::string()));
  view.selectionMode = 0;
  EXPECT_EQ(SelectionReadout(s.state), std::make_pair(std::string(), std::string()));
}

TEST(SelectionReadout, ColumnsPastTheLoadedFramesReadAsSilence) {
  TestSession s;
  ViewState& view = s.state.view;
  view.viewCount = 100;
  view.values1.fill(-50);  // what an earlier, longer view left behind
  view.values1[60] = 12;
  view.selectionMode = 10;
  view.selectionAnchor = 60;
  view.selectionEnd = 99;
  // hi + 1 lies past the frames: no interpolation from the stale -50.
  EXPECT_EQ(SelectionReadout(s.state).second,
            "Dx: 39 muestras | Tiempo: 3,54 ms. | Frecuencia: 282,69 Hz. | Do#3: 277,18 Hz.");
  view.selectionEnd = 150;
  EXPECT_EQ(SelectionReadout(s.state).first, "Xi: 60 muestras | Y: 12 | Xf: 150 muestras | Y: 0");
}

TEST(SelectionReadout, TwoRightClicksOnASineReadItsFrequencyAndNote) {
  const struct {
    int rate;
    const char* line2;
  } rates[] = {
      {11025, "Dx: 100 muestras | Tiempo: 9,07 ms. | Frecuencia: 110,25 Hz. | Frecuencia precisa: 110,25 Hz. | "
              "La1: 110 Hz."},
      {22050, "Dx: 100 muestras | Tiempo: 4,54 ms. | Frecuencia: 220,5 Hz. | Frecuencia precisa: 220,5 Hz. | "
              "La2: 220 Hz."},
      {44100, "Dx: 100 muestras | Tiempo: 2,27 ms. | Frecuencia: 441 Hz. | Frecuencia precisa: 441 Hz. | "
              "La3: 440 Hz."},
  };
  for (const auto& r : rates) {
    SoundSession s;
    ASSERT_EQ(s.Open(1, 16, r.rate, 3000, Sine(100, 12000)), 0);
    FormMouseDown(s.state, MouseButton::Right, false, 30, 150);
    FormMouseDown(s.state, MouseButton::Right, false, 130, 150);
    const auto [line1, line2] = SelectionReadout(s.state);
    const std::string y = NumberText(Sine(100, 12000)(100, 0));
    EXPECT_EQ(line1, "Xi: 100 muestras | Y: " + y + " | Xf: 200 muestras | Y: " + y) << r.rate;
    EXPECT_EQ(line2, r.line2) << r.rate;
  }
}

TEST(PointerReadout, TheMouseOverTheViewWithNothingSelected) {
  SoundSession s;
  const auto ramp = [](std::int32_t n, int c) { return c == 0 ? n % 100 : -(n % 50); };
  ASSERT_EQ(s.Open(2, 16, 11025, 5000, ramp), 0);
  ViewState& view = s.state.view;
  LoadView(s.state, 1000, kViewFrames);
  view.viewStart = 1000;
  const struct {
    int x, y;
    const char* line;
  } moves[] = {
      {37, 150, "Tiempo: 94,06 ms. | X: 1037 muestras | C1: 37 | C2: -37"},
      {37, 596, "Tiempo: 94,06 ms. | X: 1037 muestras | C1: 37 | C2: -37"},
      {4000, 400, "Tiempo: 453,51 ms. | X: 5000 muestras | C1: 0 | C2: 0"},  // the end itself
      {4001, 400, ""},                                                           // past the end
      {37, 597, ""},
      {37, 30, ""},  // the tool bar
      {512, 60, "Preview | Tiempo: 226,76 ms. | X: 2500 muestras"},
  };
  for (const auto& m : moves) {
    FormMouseMove(s.state, false, m.x, m.y);
    EXPECT_EQ(s.host.statusLine1, m.line) << m.x << ',' << m.y;
  }
  // With a selection the line is cleared and stays empty until the painting.
  view.selectionMode = 1;
  s.host.statusLine1 = "Xi: …";
  FormMouseMove(s.state, false, 37, 150);
  EXPECT_EQ(s.host.statusLine1, "");
}

}  // namespace
}  // namespace tarvelo
