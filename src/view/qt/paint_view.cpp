#include "view/qt/paint_view.h"

#include <QFont>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QVarLengthArray>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "program/program_state.h"
#include "document/number_text.h"
#include "view/layout.h"
#include "view/selection.h"
#include "document/frame_source.h"
#include "view/view_moves.h"
#include "view/view_scales.h"
#include "view/view_zoom.h"
#include "view/wave_shape.h"

namespace tarvelo::gui {

namespace {

const QColor kSummarySelection(0, 0, 255);
const QColor kSummaryInk(0, 0, 0);
const QColor kViewMarker(255, 0, 0);
const QColor kSelection(192, 192, 192);
const QColor kGuide(128, 64, 0);
const QColor kWaveform(0, 128, 0);
const QColor kPlayCursor(224, 0, 128);

// One-pixel pens with flat caps: a line covers its first point and stops short of its last,
// so a polyline draws each point once and touching lines do not overlap.
QPen SolidPen(const QColor& colour) {
  QPen pen(colour);
  pen.setWidth(1);
  pen.setCapStyle(Qt::FlatCap);
  return pen;
}

// Three pixels on, three off.
QPen DottedPen(const QColor& colour) {
  QPen pen = SolidPen(colour);
  pen.setDashPattern({3.0, 3.0});
  return pen;
}

int Round(double x) { return int(RoundToInt64(x)); }

// Column of an absolute frame in the strip, which maps the whole sound onto the width.
int StripColumn(std::int64_t frame, std::int32_t sampleCount, int width) {
  return Round(double(frame) / double(sampleCount) * width);
}

// Vertical extremes of one channel's summary columns, one line per column 1..4095, from
// the maximum's row to the minimum's, the last point left out. Narrower clients put several
// columns on one pixel column; their pixels are merged there and filled once, which gives
// the same pixels as drawing every line.
void DrawSummaryChannel(QPainter& painter, int h, int width, std::int32_t zero,
                        const std::array<std::int32_t, kSummaryColumns + 1>& maxRows,
                        const std::array<std::int32_t, kSummaryColumns + 1>& minRows) {
  painter.drawLine(0, h + zero, width, h + zero);
  struct Span {
    int from, to;  // rows from..to-1
  };
  QVarLengthArray<Span, 64> spans;
  int spanColumn = -1;
  const QColor ink = painter.pen().color();
  auto flush = [&] {
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.from < b.from; });
    for (qsizetype k = 0; k < spans.size();) {
      Span merged = spans[k++];
      while (k < spans.size() && spans[k].from <= merged.to) merged.to = std::max(merged.to, spans[k++].to);
      painter.fillRect(QRect(spanColumn, merged.from, 1, merged.to - merged.from), ink);
    }
    spans.clear();
  };
  for (int i = 1; i < kSummaryColumns; ++i) {
    const int x = Round(double(i) * width / kSummaryColumns);
    if (x != spanColumn) {
      flush();
      spanColumn = x;
    }
    const int start = h + maxRows[i], end = h + minRows[i];
    if (start == end) continue;  // a line of no length draws nothing
    spans.append(start > end ? Span{end + 1, start + 1} : Span{start, end});
  }
  flush();
}

void DrawLevelLines(QPainter& painter, int width, std::int32_t zero, std::int32_t bottom) {
  const double step = double(zero - bottom) / 4.0;
  for (int i = -4; i <= 4; ++i) {
    const int row = Round(step * i) + zero;
    painter.drawLine(0, row, width, row);
  }
}

// The polyline through rows[0..last], shifted down by v.
void DrawWave(QPainter& painter, const std::array<std::int32_t, kViewFrames + 1>& rows, int v, int last) {
  QVarLengthArray<QPoint, kViewFrames + 1> points;
  for (int i = 0; i <= last; ++i) points.append(QPoint(i, v + rows[i]));
  painter.drawPolyline(points.constData(), int(points.size()));
}

// The rows a channel's wave may use once zoomed vertically: its own area.
QRect ChannelClip(const ViewLayout& layout, int channel, int width) {
  const int top = channel == 2 ? layout.top2 : layout.top1;
  const int bottom = channel == 2 ? layout.bottom2 : layout.bottom1;
  return QRect(0, top, width, bottom - top + 1);
}

// A polyline of columns, each from its maximum's row to its minimum's, as one filled span
// a column: from the previous column's last row, which the line joins it from, over the
// column's own rows. The same pixels as stroking the line but for the joins, at a small
// part of the cost.
void DrawColumnSpans(QPainter& painter, const std::vector<WavePoint>& line, const QColor& ink) {
  int previous = -1;
  for (std::size_t i = 0; i < line.size();) {
    const int x = line[i].x;
    int top = line[i].y, bottom = line[i].y, last = line[i].y;
    for (++i; i < line.size() && line[i].x == x; ++i) {
      top = std::min(top, line[i].y);
      bottom = std::max(bottom, line[i].y);
      last = line[i].y;
    }
    if (previous >= 0) {
      top = std::min(top, previous);
      bottom = std::max(bottom, previous);
    }
    painter.fillRect(QRect(x, top, 1, bottom - top + 1), ink);
    previous = last;
  }
}

// The waveform of a view that is not one frame a column, from the shared geometry: per
// column a line over the extremes of its frames, or the line from frame to frame, with a
// point on a stem for every frame at the closest zoom; shifted down by v. Each channel
// stays in its own rows once zoomed vertically.
void DrawMappedWaves(QPainter& painter, const ProgramState& state, const ViewLayout& layout, int v, int width) {
  const std::int32_t bits = state.document.bitsPerSample;
  const int zoom = state.view.verticalZoom;
  const int channels = state.document.channels == 2 ? 2 : 1;
  const std::int32_t zeros[2] = {layout.baseZero1, layout.baseZero2};
  const std::int32_t half = layout.half;
  const ValueRow rows[2] = {[&](std::int32_t value) { return v + WaveRow(zeros[0], value, bits, zoom, half); },
                            [&](std::int32_t value) { return v + WaveRow(zeros[1], value, bits, zoom, half); }};
  WaveShape shapes[2];
  if (!MappedWaveShapes(FrameSource::Of(state.document), state.document.summary, state.view.viewStart,
                        state.view.framesPerColumn, width, rows, shapes))
    return;
  const QColor ink = painter.pen().color();
  for (int c = 0; c < channels; ++c) {
    if (zoom > 1) painter.setClipRect(ChannelClip(layout, c + 1, width));
    if (state.view.framesPerColumn >= 1) {
      DrawColumnSpans(painter, shapes[c].line, ink);
    } else {
      QVarLengthArray<QPoint, 4096> points;
      for (const WavePoint& p : shapes[c].line) points.append(QPoint(p.x, p.y));
      if (points.size() > 1) painter.drawPolyline(points.constData(), int(points.size()));
    }
    const int zeroRow = v + zeros[c];
    for (const WavePoint& p : shapes[c].stems) {
      painter.fillRect(QRect(p.x, std::min(zeroRow, p.y), 1, std::abs(zeroRow - p.y) + 1), ink);
      painter.fillRect(QRect(p.x - 2, p.y - 2, 5, 5), ink);
    }
  }
  if (zoom > 1) painter.setClipping(false);
}


// The time ruler along the top of channel 1 and the amplitude scale at the left of each
// channel, in small black text over the view, when chosen.
void DrawScales(QPainter& painter, const ProgramState& state, const ViewLayout& layout, int width) {
  const ViewState& view = state.view;
  const auto unit = RulerUnit(view.rulerUnit);
  if (unit == RulerUnit::None && !view.showAmplitudeScale) return;
  painter.save();
  QFont font = painter.font();
  font.setPixelSize(10);
  painter.setFont(font);
  painter.setPen(SolidPen(kSummaryInk));
  for (const ScaleMark& m : RulerMarks(state, unit, width)) {
    painter.fillRect(QRect(m.position, layout.top1 + 1, 1, 6), kSummaryInk);
    painter.drawText(QPoint(m.position + 3, layout.top1 + 14), QString::fromStdString(m.label));
  }
  if (view.showAmplitudeScale) {
    for (int channel = 1; channel <= (state.document.channels == 2 ? 2 : 1); ++channel) {
      const int top = channel == 2 ? layout.top2 : layout.top1;
      const std::vector<ScaleMark> marks = AmplitudeMarks(state, channel);
      // Channels made low bring the lines closer than two labels need: every second or
      // fourth line keeps its label then, full scale and zero among them.
      const int spacing = marks.size() > 1 ? std::abs(marks[1].position - marks[0].position) : 32;
      const std::size_t step = spacing >= 24 ? 1 : spacing >= 12 ? 2 : 4;
      for (std::size_t i = 0; i < marks.size(); i += step) {
        const ScaleMark& m = marks[i];
        // Below its line, except the lowest, which stands above it.
        const int baseline = m.position == top ? m.position + 11 : m.position - 2;
        painter.drawText(QPoint(4, baseline), QString::fromStdString(m.label));
      }
    }
  }
  painter.restore();
}

}  // namespace

void PaintView(ProgramState& state, QPainter& painter, int clientWidth, int clientHeight) {
  SoundDocument& doc = state.document;
  ViewState& view = state.view;
  if (!doc.isOpen) return;

  // Channels, bits and rate are the sound's own as the reader found them: the format code
  // names only what the producers write, and no code exists for 48000 Hz or 96000 Hz.
  const ViewLayout layout = ComputeLayout(view, doc.channels);
  view.clientRect = ClientRect{0, 0, clientWidth, clientHeight};
  const int width = clientWidth;
  const int h = view.showToolBar ? kToolBarHeight : 0;
  const bool stereo = doc.channels == 2;

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);

  if (view.showSummary) {
    // A sound without frames has no extremes and no position to mark: only the zero lines
    // and the border are drawn.
    const bool hasFrames = doc.sampleCount > 0;
    if (hasFrames && view.previewState != 0) {
      // One blue line per column from h + 2 down to top - 2, which it stops short of.
      const int from = StripColumn(view.previewStart, doc.sampleCount, width);
      const int to = StripColumn(view.previewEnd, doc.sampleCount, width);
      if (to >= from && layout.top - 2 > h + 2)
        painter.fillRect(QRect(from, h + 2, to - from + 1, layout.top - 2 - (h + 2)), kSummarySelection);
    }
    painter.setPen(SolidPen(kSummaryInk));
    if (hasFrames) {
      const StripRows rows = SummaryStripRows(view, doc.channels, doc.bitsPerSample);
      DrawSummaryChannel(painter, h, width, layout.summaryZero1, rows.max1, rows.min1);
      if (stereo) DrawSummaryChannel(painter, h, width, layout.summaryZero2, rows.max2, rows.min2);
    } else {
      painter.drawLine(0, h + layout.summaryZero1, width, h + layout.summaryZero1);
      if (stereo) painter.drawLine(0, h + layout.summaryZero2, width, h + layout.summaryZero2);
    }
    painter.drawLine(0, layout.top, width, layout.top);
    if (hasFrames) {
      painter.setPen(SolidPen(kViewMarker));
      const int x = StripColumn(view.viewStart, doc.sampleCount, width);
      painter.drawLine(x, h + 2, x, layout.top - 2);
      if (!AtOriginalSize(view)) {
        // Zoomed, the strip brackets the whole range shown.
        const auto [first, count] = ShownRange(state, width);
        const int end = std::max(x, StripColumn(first + count, doc.sampleCount, width) - 1);
        painter.drawLine(end, h + 2, end, layout.top - 2);
        painter.drawLine(x, h + 2, end + 1, h + 2);
        painter.drawLine(x, layout.top - 3, end + 1, layout.top - 3);
      }
    }
  }

  if (view.selectionMode != 0) {
    // The columns of the selected frames: the view's columns at the original size.
    const auto column = [&](std::int32_t offset) {
      return int(std::clamp<std::int64_t>(OffsetColumn(view, offset), -1, std::max(0, width)));
    };
    const int lo = column(std::min(view.selectionAnchor, view.selectionEnd));
    const int hi = column(std::max(view.selectionAnchor, view.selectionEnd));
    int rowFrom = layout.top1, rowTo = layout.bottom1;
    if (view.selectionMode == 2) {
      rowFrom = layout.top2;
      rowTo = layout.bottom2;
    } else if (view.selectionMode == 20) {
      rowTo = layout.bottom2;
    }
    // One grey line per column from lo to hi, each stopping short of rowTo: this rectangle.
    if (rowTo > rowFrom) painter.fillRect(QRect(lo, rowFrom, hi - lo + 1, rowTo - rowFrom), kSelection);
    const auto [line1, line2] = SelectionReadout(state);
    state.host->SetStatusLine(1, line1);
    state.host->SetStatusLine(2, line2);
  }

  if (view.showVerticalLines) {
    painter.setPen(DottedPen(kGuide));
    painter.drawLine(1, layout.top1, 1, layout.bottom1);
    painter.drawLine(width - 1, layout.top1, width - 1, layout.bottom1);
    if (stereo) {
      painter.drawLine(1, layout.top2, 1, layout.bottom2);
      painter.drawLine(width - 1, layout.top2, width - 1, layout.bottom2);
    }
  }

  if (view.showHorizontalLines) {
    painter.setPen(DottedPen(kGuide));
    DrawLevelLines(painter, width, layout.zero1, layout.bottom1);
    if (stereo) DrawLevelLines(painter, width, layout.zero2, layout.bottom2);
  }

  if (view.showZeroLevel) {
    painter.setPen(SolidPen(kGuide));
    painter.drawLine(0, layout.zero1, width, layout.zero1);
    if (stereo) painter.drawLine(0, layout.zero2, width, layout.zero2);
  }

  painter.setPen(SolidPen(kWaveform));
  const int v = h - (view.showSummary ? 0 : kSummaryHeight);
  if (!AtOriginalSize(view)) {
    DrawMappedWaves(painter, state, layout, v, width);
  } else {
    // Zoomed vertically, each channel's wave stays in its own area.
    const bool clip = view.verticalZoom > 1;
    for (int channel = 1; channel <= (stereo ? 2 : 1); ++channel) {
      if (clip) painter.setClipRect(ChannelClip(layout, channel, width));
      // Channel 2 runs to column W, but never past the view's last column: entry 4096 of
      // the arrays holds no frame, and a line to it would cross the window.
      DrawWave(painter, WaveRows(view, layout, channel, doc.bitsPerSample), v,
               channel == 1 ? kViewFrames - 1 : std::clamp(width, 0, kViewFrames - 1));
    }
    if (clip) painter.setClipping(false);
  }

  DrawScales(painter, state, layout, width);

  if (view.playCursor >= 0) {
    const PlayCursorColumns at = PlayCursorAt(state, width);
    painter.setPen(SolidPen(kPlayCursor));
    if (at.view >= 0) painter.fillRect(QRect(at.view, layout.top1, 1, (stereo ? layout.bottom2 : layout.bottom1) - layout.top1 + 1), kPlayCursor);
    if (view.showSummary && at.strip >= 0 && layout.top - 2 > h + 2)
      painter.fillRect(QRect(at.strip, h + 2, 1, layout.top - 2 - (h + 2)), kPlayCursor);
  }

  painter.restore();
}

PlayCursorColumns PlayCursorAt(const ProgramState& state, int clientWidth) {
  const ViewState& view = state.view;
  PlayCursorColumns at;
  if (view.playCursor < 0 || state.document.sampleCount <= 0) return at;
  at.strip = StripColumn(view.playCursor, state.document.sampleCount, clientWidth);
  const std::int64_t column = OffsetColumn(view, view.playCursor - view.viewStart);
  if (column >= 0 && column < clientWidth) at.view = int(column);
  return at;
}

}  // namespace tarvelo::gui
