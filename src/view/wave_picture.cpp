/*
 * Draws the waveform through the PictureSink interface, either into a raster of palette indices or
 * into SVG text. DrawWavePicture splits the height into one band per channel, draws the optional
 * level lines, gets the shapes from MappedWaveShapes and sends lines and stems to the sink. Later
 * drawing covers earlier drawing in both sinks, so the order of calls decides what stays visible.
 */
#include "view/wave_picture.h"

#include <algorithm>
#include <cstdlib>

#include "document/frame_source.h"
#include "document/number_text.h"

namespace tarvelo {

// Indexed by PictureColour, so the entries must stay in the order of its values.
const PictureRgb kPicturePalette[kPictureColours] = {{255, 255, 255}, {0, 0, 0}, {128, 64, 0}, {0, 128, 0}};

// Negative sides become 0. The pixel count uses width_ and height_, which therefore must stay
// declared before pixels_.
RasterPicture::RasterPicture(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(std::size_t(width_) * std::size_t(height_), kPaper) {}

// Drops points outside the raster, so lines may run past its edges, as the wave's do at close
// zoom.
void RasterPicture::Plot(int x, int y, PictureColour colour) {
  if (x >= 0 && y >= 0 && x < width_ && y < height_) pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)] = colour;
}

// Bresenham's lines, each covering its first point and not its last, so that joined lines
// draw each point once; the polyline's own last point is drawn too. Three pixels on and
// three off when dotted, the pattern running on along the line.
void RasterPicture::Polyline(const std::vector<WavePoint>& points, PictureColour colour, bool dotted) {
  int dash = 0;
  for (std::size_t i = 1; i < points.size(); ++i) {
    int x = points[i - 1].x, y = points[i - 1].y;
    const int x1 = points[i].x, y1 = points[i].y;
    const int dx = std::abs(x1 - x), dy = -std::abs(y1 - y);
    const int sx = x < x1 ? 1 : -1, sy = y < y1 ? 1 : -1;
    // The error term decides whether to step in x, in y or in both. From (0,0) to (4,2) it starts
    // at 4 - 2 = 2, and the pixels are (0,0), (1,1), (2,1), (3,2), with (4,2) left to the next
    // segment or the final plot.
    int err = dx + dy;
    while (x != x1 || y != y1) {
      if (!dotted || dash % 6 < 3) Plot(x, y, colour);
      ++dash;
      const int e2 = 2 * err;
      if (e2 >= dy) {
        err += dy;
        x += sx;
      }
      if (e2 <= dx) {
        err += dx;
        y += sy;
      }
    }
  }
  // Also what makes a polyline of a single point visible, as the loop above never runs for it.
  if (!points.empty() && (!dotted || dash % 6 < 3)) Plot(points.back().x, points.back().y, colour);
}

void RasterPicture::Fill(int x, int y, int width, int height, PictureColour colour) {
  // Clipped before looping, so a large rectangle costs no more than the pixels it covers.
  for (int row = std::max(0, y); row < std::min(height_, y + height); ++row)
    for (int column = std::max(0, x); column < std::min(width_, x + width); ++column) Plot(column, row, colour);
}

namespace {

std::string SvgColour(PictureColour colour) {
  const PictureRgb& c = kPicturePalette[colour];
  // Room for the hash sign, six hex digits and the terminating zero; kGuideInk gives #804000.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
  return text;
}

}  // namespace

SvgPicture::SvgPicture(int width, int height) : width_(width), height_(height) {}

void SvgPicture::Polyline(const std::vector<WavePoint>& points, PictureColour colour, bool dotted) {
  if (points.empty()) return;
  body_ += "<polyline fill=\"none\" stroke=\"" + SvgColour(colour) + "\" stroke-width=\"1\"";
  // The same three on, three off as the raster's dotted lines.
  if (dotted) body_ += " stroke-dasharray=\"3 3\"";
  body_ += " points=\"";
  // Half a pixel in, so that one-pixel lines fall on pixel centres as in the raster.
  for (const WavePoint& p : points) body_ += std::to_string(p.x) + ".5," + std::to_string(p.y) + ".5 ";
  body_ += "\"/>\n";
}

void SvgPicture::Fill(int x, int y, int width, int height, PictureColour colour) {
  body_ += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" + std::to_string(width) +
           "\" height=\"" + std::to_string(height) + "\" fill=\"" + SvgColour(colour) + "\"/>\n";
}

// The white rectangle comes before the body and so lies beneath it, standing in for the raster's
// initial kPaper. Nothing is consumed, so drawing may go on after a call.
std::string SvgPicture::Text() const {
  const std::string w = std::to_string(width_), h = std::to_string(height_);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w +
         "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h + "\" shape-rendering=\"crispEdges\">\n<rect width=\"" +
         w + "\" height=\"" + h + "\" fill=\"#ffffff\"/>\n" + body_ + "</svg>\n";
}

bool DrawWavePicture(const FrameSource& source, const FrameSummary& summary, const WavePictureRequest& request,
                     PictureSink& sink) {
  const int channels = source.Format().channels == 2 ? 2 : 1;
  if (request.width <= 0 || request.height <= 0) return true;
  // A count of zero or less is treated as one frame, which keeps the scale above zero.
  const double framesPerColumn = double(std::max<std::int64_t>(request.count, 1)) / request.width;
  ValueRow rows[2];
  for (int c = 0; c < channels; ++c) {
    const int top = request.height * c / channels;
    // Subtracting the two rounded edges leaves no gap between bands: a height of 101 in stereo
    // gives 50 and 51 rows.
    const int band = request.height * (c + 1) / channels - top;
    const int zero = top + band / 2;
    if (request.lines) {
      // Nine level lines from the band's top to its bottom, the middle one on the zero row,
      // and the solid zero line over it.
      for (int i = -4; i <= 4; ++i) {
        // In a band of 100 rows, i = 4 comes to 50 below the zero row, one row past the band, and
        // the clamp brings it back to the last row.
        const int row = std::clamp(zero + int(RoundToInt64(double(band) / 8 * i)), top, top + band - 1);
        sink.Polyline({{0, row}, {request.width, row}}, kGuideInk, true);
      }
      sink.Polyline({{0, zero}, {request.width, zero}}, kGuideInk, false);
    }
    rows[c] = BandRows(top, band, source.Format().bitsPerSample, request.verticalZoom);
  }
  WaveShape shapes[2];
  // Any level lines are already in the sink when this fails, so a false result can leave a partly
  // drawn picture.
  if (!MappedWaveShapes(source, summary, request.first, framesPerColumn, request.width, rows, shapes)) return false;
  for (int c = 0; c < channels; ++c) {
    sink.Polyline(shapes[c].line, request.wave, false);
    const int zeroRow = rows[c](0);
    for (const WavePoint& p : shapes[c].stems) {
      // The stem covers both the zero row and the point's row, hence the + 1; a value on the zero
      // row still gets one pixel.
      sink.Fill(p.x, std::min(zeroRow, p.y), 1, std::abs(zeroRow - p.y) + 1, request.wave);
      // A 5 by 5 square centred on the frame's point.
      sink.Fill(p.x - 2, p.y - 2, 5, 5, request.wave);
    }
  }
  return true;
}

}  // namespace tarvelo
