// The picture of a sound: rows, colours, order and bounds, rendered into an image.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <set>

#include "engine/selection_test_sound.h"
#include "view/qt/paint_view.h"
#include "view/selection.h"
#include "view/view_moves.h"

namespace tarvelo::test {
namespace {

// Sounds made from simple sample functions are painted into an image in memory, and the exact
// colour of its pixels tells which element was drawn where: green for the waveform, brown for
// guide lines, grey for the selection, and black, red and blue for the strip and its markers. Each
// test opens a sound, sets the view options, renders, and then searches the image by row or
// column. Painting also writes to the state and the host, so some tests check the status lines and
// the client rectangle afterwards. Expected rows follow from channel 1's zero line at row 167,
// with the strip shown and the tool bar hidden.
const QColor kGreen(0, 128, 0), kBlack(0, 0, 0), kBrown(128, 64, 0), kRed(255, 0, 0), kBlue(0, 0, 255),
    kGrey(192, 192, 192);

// A new QImage has undefined contents, so it is filled with white before painting. The painter is
// ended before the image is handed back.
QImage Render(ProgramState& state, int width = 1024, int height = 725) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  gui::PaintView(state, painter, width, height);
  painter.end();
  return image;
}

// The first and last members are rows and count is a number of pixels. When nothing matches they
// stay at -1, -1 and 0.
struct Extent {
  int first = -1, last = -1, count = 0;
};

// Rows (byColumn false) or columns (true) holding the colour within a band.
Extent Find(const QImage& image, const QColor& colour, QRect band) {
  // Clipping keeps pixelColor inside the image. A band wholly outside it becomes empty and finds
  // nothing.
  band = band.intersected(image.rect());
  Extent e;
  for (int y = band.top(); y <= band.bottom(); ++y)
    for (int x = band.left(); x <= band.right(); ++x)
      if (image.pixelColor(x, y) == colour) {
        if (e.first < 0 || y < e.first) e.first = y;
        e.last = std::max(e.last, y);
        ++e.count;
      }
  return e;
}

int CountInRow(const QImage& image, const QColor& colour, int row) {
  return Find(image, colour, QRect(0, row, image.width(), 1)).count;
}

// The set is ordered, so its first and last elements are the leftmost and rightmost columns. Those
// two alone do not show whether the columns between them are filled.
std::set<int> ColumnsWith(const QImage& image, const QColor& colour) {
  std::set<int> columns;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == colour) columns.insert(x);
  return columns;
}

SampleFunction Constant(std::int32_t v) {
  return [v](std::int32_t, int) { return v; };
}

// The green count of 1024 also shows that the waveform is painted over the brown zero line, which
// lies on the same row.
TEST(PaintView, FlatSilenceIsOneGreenRowAndTheStripZeroLine) {
  SoundSession s;
  ASSERT_EQ(s.Open(1, 8, 11025, 5000, Constant(0)), 0);
  s.state.view.showToolBar = false;
  const QImage image = Render(s.state);
  const Extent green = Find(image, kGreen, image.rect());
  EXPECT_EQ(green.first, 167);
  EXPECT_EQ(green.last, 167);
  EXPECT_EQ(green.count, 1024);
  // The band stops at row 33 to leave out the strip's border at row 34, which is black too.
  const Extent strip = Find(image, kBlack, QRect(0, 0, 1024, 34));
  EXPECT_EQ(strip.first, 16);
  EXPECT_EQ(strip.last, 16);
  EXPECT_EQ(CountInRow(image, kBlack, 34), 1024) << "the strip's lower border";
  EXPECT_EQ(ColumnsWith(image, kRed), std::set<int>{0}) << "the view starts at frame 0";
}

TEST(PaintView, ExtremeValuesLieOnTheirRows) {
  struct Case {
    const char* name;
    int bits;
    bool toolBar, summary;
    int topRow, bottomRow;  // rows of the largest and the smallest value
  };
  // Without the tool bar, 8-bit values run from 167 - 127 = 40 to 167 + 128 = 295. In 16 bits,
  // 32767 / 256 is nearly 128, which gives row 39. The tool bar adds 41 rows and hiding the strip
  // takes away 34, so the last case has 39 + 41 - 34 = 46 and 295 + 7 = 302.
  const Case cases[] = {
      {"8 bits", 8, false, true, 40, 295},
      {"16 bits", 16, false, true, 39, 295},
      {"tool bar: 41 rows down", 8, true, true, 81, 336},
      {"no strip: 34 rows up", 8, false, false, 6, 261},
      {"tool bar, no strip", 16, true, false, 46, 302},
  };
  for (const Case& c : cases) {
    SoundSession s;
    const std::int32_t low = c.bits == 8 ? -128 : -32768, high = c.bits == 8 ? 127 : 32767;
    // A single high frame among low ones is enough, since the lines to and from it reach both
    // extremes.
    ASSERT_EQ(s.Open(1, c.bits, 11025, 5000, [=](std::int32_t n, int) { return n == 100 ? high : low; }), 0);
    s.state.view.showToolBar = c.toolBar;
    s.state.view.showSummary = c.summary;
    const QImage image = Render(s.state);
    const Extent green = Find(image, kGreen, image.rect());
    EXPECT_EQ(green.first, c.topRow) << c.name;
    EXPECT_EQ(green.last, c.bottomRow) << c.name;
  }
}

TEST(PaintView, StripZeroLinesPerChannelCount) {
  struct Case {
    int channels;
    bool toolBar;
    std::vector<int> rows;
  };
  const Case cases[] = {
      {1, false, {16}},
      {2, false, {8, 24}},
      {2, true, {49, 65}},
  };
  for (const Case& c : cases) {
    SoundSession s;
    ASSERT_EQ(s.Open(c.channels, 8, 11025, 5000, Constant(0)), 0);
    s.state.view.showToolBar = c.toolBar;
    const QImage image = Render(s.state);
    const int h = c.toolBar ? 41 : 0;
    // In silence the maximum and minimum of each summary column coincide and add no black of their
    // own, so the rows found are just the zero lines.
    std::vector<int> rows;
    for (int y = h; y < h + 34; ++y)
      if (CountInRow(image, kBlack, y) > 0) rows.push_back(y);
    EXPECT_EQ(rows, c.rows) << c.channels << " channels";
  }
}

TEST(PaintView, GuideLinesFollowTheirOptions) {
  SoundSession s;
  // The value 64 puts the waveform on rows 103 and 364, clear of the guide lines, so their brown
  // pixels can be counted uncovered.
  ASSERT_EQ(s.Open(2, 8, 11025, 5000, Constant(64)), 0);
  s.state.view.showToolBar = false;
  QImage image = Render(s.state);
  EXPECT_EQ(CountInRow(image, kBrown, 167), 1024) << "solid zero line of channel 1";
  EXPECT_EQ(CountInRow(image, kBrown, 428), 1024) << "solid zero line of channel 2";
  // The lines lie 128, 96 and 32 levels from a zero line: 167 - 128 = 39, 167 - 96 = 71, 167 - 32
  // = 135, and 428 + 128 = 556 for channel 2. The bounds allow for about half of the 1024 pixels
  // being set, wherever the dots begin.
  for (int row : {39, 71, 135, 199, 263, 300, 556}) {
    const int dots = CountInRow(image, kBrown, row);
    EXPECT_GT(dots, 400) << "dotted level line at " << row;
    EXPECT_LT(dots, 624) << "dotted level line at " << row;
  }
  // Row 100 falls between the level lines at 71 and 135, so any brown there belongs to a vertical
  // line.
  for (int x = 0; x < 1024; ++x)
    if (image.pixelColor(x, 100) == kBrown) EXPECT_TRUE(x == 1 || x == 1023) << "between level lines only the edges";
  const Extent edge = Find(image, kBrown, QRect(1, 0, 1, 725));
  EXPECT_EQ(edge.first, 39);
  EXPECT_LE(edge.last, 556);

  s.state.view.showZeroLevel = false;
  s.state.view.showHorizontalLines = false;
  s.state.view.showVerticalLines = false;
  image = Render(s.state);
  EXPECT_EQ(Find(image, kBrown, image.rect()).count, 0);
  EXPECT_EQ(CountInRow(image, kGreen, 167 - 64), 1024);
  EXPECT_EQ(CountInRow(image, kGreen, 428 - 64), 1024);
}

TEST(PaintView, SelectionHighlightAndReadout) {
  struct Case {
    int mode;
    int firstRow, lastRow;
  };
  // Modes 1 and 2 highlight one channel's 256 rows, such as 167 - 128 = 39 to 294. Mode 20 reaches
  // from the top of channel 1 to the bottom of channel 2.
  const Case cases[] = {{1, 39, 294}, {2, 300, 555}, {20, 39, 555}};
  for (const Case& c : cases) {
    SoundSession s;
    ASSERT_EQ(s.Open(2, 8, 11025, 5000, Constant(100)), 0);
    s.state.view.showToolBar = false;
    // The guide lines are turned off so that no brown pixel hides the grey at the edges being
    // measured.
    s.state.view.showHorizontalLines = false;
    s.state.view.showVerticalLines = false;
    s.state.view.showZeroLevel = false;
    s.state.view.selectionMode = c.mode;
    s.state.view.selectionAnchor = 300;
    s.state.view.selectionEnd = 200;  // left of the anchor
    const QImage image = Render(s.state);
    const std::set<int> columns = ColumnsWith(image, kGrey);
    ASSERT_FALSE(columns.empty()) << c.mode;
    // Both end columns belong to the highlight, even though the selection runs from right to left.
    EXPECT_EQ(*columns.begin(), 200) << c.mode;
    EXPECT_EQ(*columns.rbegin(), 300) << c.mode;
    const Extent rows = Find(image, kGrey, QRect(250, 0, 1, 725));
    EXPECT_EQ(rows.first, c.firstRow) << c.mode;
    EXPECT_EQ(rows.last, c.lastRow) << c.mode;
    EXPECT_EQ(image.pixelColor(250, 167 - 100), kGreen) << "the waveform lies over the highlight";
    // Painting also sends the readout to the host, so the status lines must already match without
    // any other call.
    const auto [line1, line2] = SelectionReadout(s.state);
    EXPECT_EQ(s.host.statusLine1, line1);
    EXPECT_EQ(s.host.statusLine2, line2);
  }
}

TEST(PaintView, SummaryMarkers) {
  SoundSession s;
  // 8192 frames over 1024 columns make 8 frames a column: frame 4096 falls on column 512 and frame
  // 2048 on column 256.
  ASSERT_EQ(s.Open(1, 8, 11025, 8192, Constant(10)), 0);
  s.state.view.showToolBar = false;
  s.state.view.previewState = 1;
  s.state.view.previewStart = s.state.view.previewEnd = 4096;
  s.state.view.viewStart = 2048;
  QImage image = Render(s.state);
  EXPECT_EQ(ColumnsWith(image, kBlue), std::set<int>{512}) << "a single point is one column";
  EXPECT_EQ(ColumnsWith(image, kRed), std::set<int>{256});
  const Extent red = Find(image, kRed, QRect(256, 0, 1, 725));
  EXPECT_EQ(red.first, 2);
  EXPECT_EQ(red.last, 31);

  s.state.view.previewState = 2;
  s.state.view.previewStart = 1024;
  s.state.view.previewEnd = 2048;
  // Moves the red marker to column 0, away from column 256, where the blue range ends (2048 / 8).
  s.state.view.viewStart = 0;
  image = Render(s.state);
  const std::set<int> blue = ColumnsWith(image, kBlue);
  EXPECT_EQ(*blue.begin(), 128);
  EXPECT_EQ(*blue.rbegin(), 256);
  const Extent blueRows = Find(image, kBlue, QRect(200, 0, 1, 725));
  EXPECT_EQ(blueRows.first, 2);
  EXPECT_EQ(blueRows.last, 31);
}

TEST(PaintView, SoundWithoutFramesShowsZeroLinesAndBorderOnly) {
  SoundSession s;
  // Opening returns a nonzero code here, yet the document counts as open, so painting must cope
  // with a sound of zero frames.
  EXPECT_EQ(s.Open(1, 8, 11025, 0, Constant(0)), 2017);
  ASSERT_TRUE(s.state.document.isOpen);
  s.state.view.showToolBar = false;
  // Asks for a preview range, so the absence of blue below means the marker was left out and not
  // merely switched off.
  s.state.view.previewState = 2;
  const QImage image = Render(s.state);
  EXPECT_TRUE(ColumnsWith(image, kRed).empty());
  EXPECT_TRUE(ColumnsWith(image, kBlue).empty());
  EXPECT_EQ(CountInRow(image, kBlack, 16), 1024);
  EXPECT_EQ(CountInRow(image, kBlack, 34), 1024);
}

// Entry 4096 of the view arrays is no view column; a line to it would cross the window.
TEST(PaintView, WideClientDrawsNoPointPastTheView) {
  SoundSession s;
  ASSERT_EQ(s.Open(2, 16, 11025, 10000, Constant(1000)), 0);
  const QImage image = Render(s.state, 5000, 725);
  const std::set<int> green = ColumnsWith(image, kGreen);
  ASSERT_FALSE(green.empty());
  // The view has columns 0 to 4095. The last line runs from 4094 towards 4095 and does not paint
  // its end point.
  EXPECT_EQ(*green.rbegin(), 4094) << "the line to the last column stops short of it";
  // The tool bar is shown here, and 1000 / 256 rounds to 4 levels above the zero line: 41 + 167 -
  // 4 = 204.
  EXPECT_EQ(Find(image, kGreen, image.rect()).first, 41 + 167 - 4) << "no stray line past the view's arrays";
}

// The strip merges the summary lines that share a pixel column; the pixels must be those of
// one line per summary column drawn from the maximum's row towards the minimum's, covering
// its first point and stopping short of its last.
TEST(PaintView, StripColumnsMatchOneLinePerSummaryColumn) {
  // The widths cover four summary columns to a pixel, an uneven ratio, exactly one to one, and
  // more pixels than summary columns.
  for (int width : {1024, 700, 4096, 5000}) {
    SoundSession s;
    // Channel 1 varies slowly and channel 2 fast, both with a scattered term from -4500 to 4499.
    // The sum stays within about 16500, so no 16-bit value overflows.
    ASSERT_EQ(s.Open(2, 16, 11025, 30000, [](std::int32_t n, int c) {
                return std::int32_t(12000 * std::sin(n * (c == 0 ? 0.01 : 0.37)) + ((n * 7919) % 9000) - 4500);
              }),
              0);
    s.state.view.showToolBar = false;
    s.state.view.viewStart = 0;
    const QImage image = Render(s.state, width, 725);

    QImage reference(width, 725, QImage::Format_RGB32);
    reference.fill(Qt::white);
    const StripRows v = SummaryStripRows(s.state);
    const ViewLayout layout = ComputeLayout(s.state.view, s.state.document.channels);
    // The row given by to is left out, so equal rows draw nothing, and the direction decides which
    // end is missing. The width check is needed because rounding can pass the edge: 4095 * 1024 /
    // 4096 = 1023.75 gives column 1024.
    auto line = [&](int x, int from, int to) {
      const int step = to > from ? 1 : -1;
      for (int y = from; y != to; y += step)
        if (x < width) reference.setPixelColor(x, y, kBlack);
    };
    for (int x = 0; x < width; ++x) {
      line(x, layout.summaryZero1, layout.summaryZero1 + 1);
      line(x, layout.summaryZero2, layout.summaryZero2 + 1);
    }
    for (int i = 1; i < 4096; ++i) {
      // With the default rounding mode, halves go to the even column: at width 1024, entry 2 gives
      // 0.5 and goes to column 0, while entry 6 gives 1.5 and goes to column 2. Rounding halves
      // upwards would shift some lines by a pixel.
      const int x = int(std::nearbyint(double(i) * width / 4096));
      line(x, v.max1[i], v.min1[i]);
      line(x, v.max2[i], v.min2[i]);
    }
    int differences = 0;
    for (int y = 0; y < 34; ++y)
      for (int x = 1; x < width; ++x)  // column 0 holds the red view marker
        differences += (image.pixelColor(x, y) == kBlack) != (reference.pixelColor(x, y) == kBlack);
    EXPECT_EQ(differences, 0) << "width " << width;
    // The two zero lines alone supply at most 2 * width black pixels, so more than that proves the
    // summary itself was drawn. Two equally empty strips would otherwise pass.
    EXPECT_GT(Find(image, kBlack, QRect(0, 0, width, 34)).count, 2 * width) << "width " << width;
  }
}

// Without an open sound every pixel keeps the white that Render filled in.
TEST(PaintView, NothingWithoutASound) {
  SoundSession s;
  const QImage image = Render(s.state);
  EXPECT_EQ(Find(image, QColor(Qt::white), image.rect()).count, 1024 * 725);
}

// The recorded size is the one passed to the painting call, here different from the default, and
// it is kept in the state after the image is discarded.
TEST(PaintView, RecordsTheClientRectangle) {
  SoundSession s;
  ASSERT_EQ(s.Open(1, 8, 11025, 100, Constant(0)), 0);
  Render(s.state, 800, 600);
  EXPECT_EQ(s.state.view.clientRect.right, 800);
  EXPECT_EQ(s.state.view.clientRect.bottom, 600);
}

}  // namespace
}  // namespace tarvelo::test

namespace tarvelo::test {
namespace {

// Another mapping than one frame a column: the columns show the extremes of their frames.
TEST(PaintView, AViewOfSeveralFramesAColumnDrawsEachColumnsExtremes) {
  SoundSession s;
  // 8-bit: +100 on even frames, -100 on odd ones, except silence from frame 20000 on.
  ASSERT_EQ(s.Open(1, 8, 11025, 40000, [](std::int32_t f, int) { return f >= 20000 ? 0 : (f % 2 ? -100 : 100); }), 0);
  s.state.view.showToolBar = false;
  // Kept from before the mapping changes, as the reference for the last check.
  const QImage oneFrameAColumn = Render(s.state);
  SetViewMapping(s.state, 0, 40.0);  // 1024 columns cover the whole sound
  const QImage image = Render(s.state);
  // Column 100 (frames 4000..4039) spans rows 67..267; column 800 (frames 32000..) only 167.
  EXPECT_EQ(Find(image, kGreen, QRect(100, 0, 1, 725)).first, 167 - 100);
  EXPECT_EQ(Find(image, kGreen, QRect(100, 0, 1, 725)).last, 167 + 100);
  // Where all 40 frames of a column are equal, the column still gets one pixel and does not
  // vanish.
  EXPECT_EQ(Find(image, kGreen, QRect(800, 0, 1, 725)).count, 1);
  EXPECT_EQ(Find(image, kGreen, QRect(800, 0, 1, 725)).first, 167);
  // Back at the default mapping the picture is the one-frame-a-column one.
  SetViewMapping(s.state, 0, 1.0);
  // Compares whole images, so anything the wider mapping left behind in the state would show up as
  // a differing pixel.
  EXPECT_EQ(Render(s.state), oneFrameAColumn);
}

}  // namespace
}  // namespace tarvelo::test
