#include "view/readout.h"

#include <algorithm>

#include "program/program_state.h"
#include "document/number_text.h"
#include "view/layout.h"
#include "view/note_text.h"
#include "view/selection.h"
#include "view/view_zoom.h"

namespace tarvelo {

namespace {

// Hundredths of a millisecond, as every time of the read-out.
double Milliseconds(double frames, double rate) { return RoundHalfEven(frames / rate * 100000) / 100; }

double Hundredths(double x) { return RoundHalfEven(x * 100) / 100; }

}  // namespace

std::pair<std::string, std::string> SelectionReadout(const ProgramState& state) {
  const ViewState& view = state.view;
  const int mode = view.selectionMode;
  if (mode == 0) return {};
  const auto num = [&state](double x) { return ShownNumberText(state.language, x); };
  const auto text = [&state](int n) -> const std::string& { return MessageText(state, n); };
  const std::int64_t lo = std::min(view.selectionAnchor, view.selectionEnd);
  const std::int64_t hi = std::max(view.selectionAnchor, view.selectionEnd);
  const std::int64_t d = hi - lo;
  const double rate = state.document.sampleRate;
  const std::string first = num(double(view.viewStart + lo));
  const std::string last = num(double(view.viewStart + hi));
  const std::string frames = num(double(d));
  const std::string ms = num(Milliseconds(double(d), rate));

  if (mode == 20) {
    if (d == 0) return {FillMessage(text(kMessageReadoutFirst), {first}), {}};
    const double f = rate / double(d);
    return {FillMessage(text(kMessageReadoutSpan), {first, last}),
            FillMessage(text(kMessageReadoutMeasure), {frames, ms, num(Hundredths(f)), NoteText(f, state.language)})};
  }

  const int channel = mode == 2 ? 2 : 1;
  const std::int32_t a = FrameValue(state, channel, lo);
  if (d == 0) return {FillMessage(text(kMessageReadoutFirstValue), {first, num(a)}), {}};
  const std::int32_t b = FrameValue(state, channel, hi);
  std::string line1 = FillMessage(text(kMessageReadoutSpanValues), {first, num(a), last, num(b)});
  const double f = rate / double(d);
  // The level of the first sample is crossed again between hi and hi + 1: the period ends
  // that fraction of a frame after hi. At the original size past the frames of the view
  // there is no hi + 1; at any other scale the sound's next frame serves.
  const bool haveNext = AtOriginalSize(view) ? hi + 1 < view.viewCount
                                             : view.viewStart + hi + 1 < state.document.sampleCount;
  const std::int32_t g = haveNext ? FrameValue(state, channel, hi + 1) : 0;
  double precise = 0;
  if (haveNext && ((b < a && a < g) || (g < a && a < b))) {
    precise = rate / (double(d) + double(a - b) / double(g - b));
  } else if (a == b) {
    precise = f;
  } else {
    return {line1,
            FillMessage(text(kMessageReadoutMeasure), {frames, ms, num(Hundredths(f)), NoteText(f, state.language)})};
  }
  return {line1,
          FillMessage(text(kMessageReadoutMeasurePrecise),
                      {frames, ms, num(Hundredths(f)), num(Hundredths(precise)), NoteText(precise, state.language)})};
}

std::string PointerReadout(const ProgramState& state, int x, int y) {
  const ViewState& view = state.view;
  const SoundDocument& doc = state.document;
  const double rate = doc.sampleRate;
  const bool stereo = doc.channels == 2;
  const auto num = [&state](double v) { return ShownNumberText(state.language, v); };
  const ViewLayout layout = ComputeLayout(view, doc.channels);
  if (y > layout.top1 && y < (stereo ? layout.bottom2 : layout.bottom1)) {
    // Only columns of the view carry a frame: the 4096 it holds at the original size, the
    // window's at any other scale.
    const bool original = AtOriginalSize(view);
    if (x < 0 || x >= (original ? kViewFrames : view.clientRect.right)) return {};
    const std::int64_t offset = original ? x : ColumnOffset(view, x);
    const std::int64_t f = std::int64_t(view.viewStart) + offset;
    if (f > doc.sampleCount) return {};
    const std::string ms = num(Milliseconds(double(f), rate));
    const std::string c1 = num(FrameValue(state, 1, offset));
    if (!stereo) return FillMessage(MessageText(state, kMessageReadoutPointer), {ms, num(double(f)), c1});
    return FillMessage(MessageText(state, kMessageReadoutPointerStereo),
                       {ms, num(double(f)), c1, num(FrameValue(state, 2, offset))});
  }
  if (InSummaryStrip(view, layout, y)) {
    const std::int32_t p = StripFrame(x, doc.sampleCount, view.clientRect.right);
    return FillMessage(MessageText(state, kMessageReadoutStrip), {num(Milliseconds(p, rate)), num(p)});
  }
  return {};
}

}  // namespace tarvelo
