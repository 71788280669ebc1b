#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "view/wave_shape.h"

namespace tarvelo {

class FrameSource;
struct FrameSummary;

// Pictures of the waveform without the window: the same geometry the view draws, put on a
// paletted raster (for PNG) or written as SVG.
enum PictureColour : std::uint8_t { kPaper = 0, kInk = 1, kGuideInk = 2, kWaveInk = 3, kPictureColours = 4 };
struct PictureRgb {
  std::uint8_t r, g, b;
};
// White paper, black ink, the brown of the level and zero lines, the green of the view's wave.
extern const PictureRgb kPicturePalette[kPictureColours];

class PictureSink {
 public:
  virtual ~PictureSink() = default;
  virtual void Polyline(const std::vector<WavePoint>& points, PictureColour colour, bool dotted) = 0;
  virtual void Fill(int x, int y, int width, int height, PictureColour colour) = 0;
};

// A paletted raster, every pixel an index into kPicturePalette; the analyses' PNG writer
// writes it.
class RasterPicture : public PictureSink {
 public:
  RasterPicture(int width, int height);
  void Polyline(const std::vector<WavePoint>& points, PictureColour colour, bool dotted) override;
  void Fill(int x, int y, int width, int height, PictureColour colour) override;
  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  std::uint8_t At(int x, int y) const { return pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)]; }

 private:
  void Plot(int x, int y, PictureColour colour);
  int width_, height_;
  std::vector<std::uint8_t> pixels_;
};

// The same drawing as SVG text.
class SvgPicture : public PictureSink {
 public:
  SvgPicture(int width, int height);
  void Polyline(const std::vector<WavePoint>& points, PictureColour colour, bool dotted) override;
  void Fill(int x, int y, int width, int height, PictureColour colour) override;
  std::string Text() const;

 private:
  int width_, height_;
  std::string body_;
};

// What `tarvelo-cli render` draws: frames [first, first + count) across width columns, one
// channel above the other, each filling its share of the height.
struct WavePictureRequest {
  std::int64_t first = 0, count = 0;
  int width = 0, height = 0;
  int verticalZoom = 1;
  bool lines = false;        // the level lines and the zero line, as the window shows them
  PictureColour wave = kInk;  // black on white by default
};
// False when the sound cannot be read.
bool DrawWavePicture(const FrameSource& source, const FrameSummary& summary, const WavePictureRequest& request,
                     PictureSink& sink);

// The largest side of a picture, in pixels.
constexpr int kMostPictureSide = 16384;

}  // namespace tarvelo
