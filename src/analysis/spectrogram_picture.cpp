/*
 * Turns a computed spectrogram into one paletted figure with axes and a legend. FrameSpectrogram
 * sizes the figure from the image and its label widths, fills it white and copies the cells in,
 * then draws the border, marks, texts and legend through Canvas, which writes into the same index
 * buffer. Palette entries 254 and 255 are kept for white and black, so levels are squeezed from
 * 0..255 to 0..253 on the way in. AxisStep sets the spacing of the marks on both axes.
 */
#include "analysis/spectrogram_picture.h"

#include <algorithm>
#include <cmath>

#include "document/number_text.h"

namespace tarvelo {

namespace {

constexpr std::uint8_t kWhite = 254, kBlack = 255;

// A 5 x 7 pixel font for the axes' texts, one row of 5 bits per line, the top line first.
struct Glyph {
  char c;
  std::uint8_t rows[7];
};
// Bit 16 is the leftmost pixel: 17 (10001) sets the two outer columns, 14 (01110) the three inner
// ones. A character with no entry here is drawn as a blank of the same width.
constexpr Glyph kFont[] = {
    {'0', {14, 17, 19, 21, 25, 17, 14}}, {'1', {4, 12, 4, 4, 4, 4, 14}},      {'2', {14, 17, 1, 2, 4, 8, 31}},
    {'3', {31, 2, 4, 2, 1, 17, 14}},     {'4', {2, 6, 10, 18, 31, 2, 2}},     {'5', {31, 16, 30, 1, 1, 17, 14}},
    {'6', {6, 8, 16, 30, 17, 17, 14}},   {'7', {31, 1, 2, 4, 8, 8, 8}},       {'8', {14, 17, 17, 14, 17, 17, 14}},
    {'9', {14, 17, 17, 15, 1, 2, 12}},   {',', {0, 0, 0, 0, 12, 4, 8}},       {'.', {0, 0, 0, 0, 0, 12, 12}},
    {'-', {0, 0, 0, 31, 0, 0, 0}},       {'H', {17, 17, 17, 31, 17, 17, 17}}, {'z', {0, 0, 31, 2, 4, 8, 31}},
    {'s', {0, 0, 15, 16, 14, 1, 30}},    {'d', {1, 1, 13, 19, 17, 17, 15}},   {'B', {30, 17, 17, 30, 17, 17, 30}},
    {' ', {0, 0, 0, 0, 0, 0, 0}},
};

class Canvas {
 public:
  Canvas(SpectrogramPicture& p) : p_(p) {}
  void Set(int x, int y, std::uint8_t c) {
    // Clipping here lets marks and labels run past the figure's edge: without the x test a pixel
    // would wrap into the neighbouring row, without the y test it would fall outside the buffer.
    if (x >= 0 && y >= 0 && x < p_.width && y < p_.height) p_.indices[std::size_t(y) * std::size_t(p_.width) + std::size_t(x)] = c;
  }
  void Text(int x, int y, const std::string& text) {
    for (char ch : text) {
      for (const Glyph& g : kFont) {
        if (g.c != ch) continue;
        for (int r = 0; r < 7; ++r)
          for (int b = 0; b < 5; ++b)
            if (g.rows[r] & (16 >> b)) Set(x + b, y + r, kBlack);
      }
      x += 6;
    }
  }
  // Each character advances 6 pixels, 5 of glyph and 1 of gap, and the last gap is not counted:
  // the 7 characters of "-120 dB" take 41.
  static int TextWidth(const std::string& text) { return int(text.size()) * 6 - 1; }

 private:
  SpectrogramPicture& p_;
};

}  // namespace

double AxisStep(double span, int wanted) {
  // The negated test also catches NaN. A step of 1 rather than 0 keeps loops that add the step
  // moving.
  if (!(span > 0) || wanted <= 0) return 1;
  const double raw = span / wanted;
  // A span of 22050 with 12 wanted gives raw 1837.5 and power 1000; 1000 is too small, so the step
  // is 2000. A raw step of 6000 passes all three multiples and takes 10000.
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0})
    if (m * power >= raw) return m * power;
  return 10 * power;
}

SpectrogramPicture FrameSpectrogram(const SpectrogramImage& image, const SpectrogramParameters& parameters,
                                    std::int32_t sampleRate, std::int64_t frameCount, Language language) {
  SpectrogramPicture p;
  const double topHz = SpectrogramRowFrequency(parameters, sampleRate, image.height - 1);
  const std::string widest = NumberText(std::floor(topHz)) + " Hz";
  // Labels end 7 pixels left of the picture, clear of the 4 pixel marks, so one as wide as this
  // starts at x = 5.
  p.left = Canvas::TextWidth(widest) + 12;
  p.top = 12;
  // Gap, colour bar, gap and the longest legend text: 71 pixels in all.
  const int legend = 10 + 14 + 6 + Canvas::TextWidth("-120 dB");
  p.width = p.left + image.width + legend + 8;
  // A picture of few rows still gets 64, so the legend has room for its seven texts.
  p.height = p.top + std::max(image.height, 64) + 26;
  p.indices.assign(std::size_t(p.width) * std::size_t(p.height), kWhite);
  // Entry 0 takes level 0 and entry 253 takes level 255, so both ends of the colour map survive
  // the loss of two entries.
  for (int i = 0; i < 254; ++i) p.palette[std::size_t(i)] = SpectrogramColour(int(std::lround(i * 255.0 / 253.0)));
  p.palette[kWhite] = {255, 255, 255};
  p.palette[kBlack] = {0, 0, 0};
  Canvas canvas(p);
  for (int y = 0; y < image.height; ++y) {
    const std::uint8_t* from = image.indices.data() + std::size_t(y) * std::size_t(image.width);
    std::uint8_t* to = p.indices.data() + std::size_t(p.top + y) * std::size_t(p.width) + std::size_t(p.left);
    // Rounds to the nearest entry: 0 stays 0, 128 becomes 127 and 255 becomes 253, so no cell can
    // land on white or black. The palette above is spread by the same ratio and must change with
    // it.
    for (int x = 0; x < image.width; ++x) to[x] = std::uint8_t((from[x] * 253 + 127) / 255);
  }
  const int bottom = p.top + image.height;  // the first row below the picture
  // The border runs one pixel outside the picture and so covers no cell.
  for (int x = p.left - 1; x <= p.left + image.width; ++x) {
    canvas.Set(x, p.top - 1, kBlack);
    canvas.Set(x, bottom, kBlack);
  }
  for (int y = p.top - 1; y <= bottom; ++y) {
    canvas.Set(p.left - 1, y, kBlack);
    canvas.Set(p.left + image.width, y, kBlack);
  }
  // Frequency marks.
  const double fStep = AxisStep(topHz, std::max(1, image.height / 40));
  // The small allowance keeps a mark that falls on the top frequency itself when repeated addition
  // has drifted slightly above it.
  for (double f = 0; f <= topHz + 1e-9; f += fStep) {
    const int y = bottom - 1 - int(std::lround(f / topHz * (image.height - 1)));
    for (int k = 1; k <= 4; ++k) canvas.Set(p.left - 1 - k, y, kBlack);
    const std::string label = ShownNumberText(language, f) + " Hz";
    canvas.Text(p.left - 7 - Canvas::TextWidth(label), y - 3, label);
  }
  // Time marks: column c is the window centred on frame c x hop.
  const double seconds = double(frameCount) / sampleRate;
  const double perColumn = double(parameters.hop) / sampleRate;
  const double tStep = AxisStep(seconds, std::max(1, image.width / 80));
  for (double t = 0; t <= seconds + 1e-9; t += tStep) {
    // With a hop of 512 at 48000 Hz a column lasts 0.01067 s, so the mark for 1 s falls at 93.75
    // and is drawn at column 94.
    const int x = p.left + int(std::lround(t / perColumn));
    if (x >= p.left + image.width) break;
    for (int k = 1; k <= 4; ++k) canvas.Set(x, bottom + k, kBlack);
    // Rounding to milliseconds removes the error gathered by adding tStep, which would otherwise
    // show as a long row of digits.
    const std::string label = ShownNumberText(language, RoundHalfEven(t * 1000) / 1000) + " s";
    canvas.Text(std::max(0, x - Canvas::TextWidth(label) / 2), bottom + 7, label);
  }
  // The legend: the colours from the floor at the bottom to 0 dB at the top.
  const int lx = p.left + image.width + 10, lh = std::max(image.height, 64);
  for (int y = 0; y < lh; ++y) {
    // These are already palette entries, 253 in the top row down to 0 in the last, so they bypass
    // the squeeze used for cells.
    const auto c = std::uint8_t(std::lround((lh - 1 - y) * 253.0 / std::max(lh - 1, 1)));
    for (int x = 0; x < 14; ++x) canvas.Set(lx + x, p.top + y, c);
  }
  for (int db = 0; db >= int(kSpectrogramFloorDb); db -= 20) {
    // In a 64 row legend -60 dB lies at 31.5, rounded to row 32; the text starts 3 pixels higher
    // to centre its 7 rows there.
    const int y = p.top + int(std::lround(double(db) / kSpectrogramFloorDb * (lh - 1)));
    canvas.Text(lx + 20, std::clamp(y - 3, 0, p.height - 7), NumberText(db) + " dB");
  }
  return p;
}

}  // namespace tarvelo
