// The estimator follows YIN: A. de Cheveigné and H. Kawahara, "YIN, a fundamental frequency
// estimator for speech and music", J. Acoust. Soc. Am. 111(4), 1917-1930 (2002): the
// difference function (step 2), its cumulative mean normalisation (step 3), the absolute
// threshold (step 4) and parabolic interpolation (step 5); the difference function comes
// from correlations computed by transforms.
#include "analysis/pitch.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>

#include "analysis/analysis_frames.h"
#include "analysis/real_transform.h"
#include "document/number_text.h"
#include "platform/worker_pool.h"

namespace tarvelo {

namespace {

// Quieter windows are silence: 55 dB under full scale, as RMS.
constexpr double kSilenceRms = 0.0018;
// With no dip under the threshold, the deepest one still counts as voiced up to here.
constexpr double kVoicedLimit = 0.3;
// The dips are looked for from this lag up, above the range as well: a tone above the range
// dips first at its own period, and is then called unvoiced, instead of being read at the
// first multiple of its period inside the range (an octave or more low).
constexpr int kShortestLag = 2;

class YinEstimator {
 public:
  YinEstimator(const AnalysisFrames& source, const PitchParameters& p)
      : source_(source),
        rate_(source.sampleRate()),
        longest_(std::max(2, int(std::ceil(rate_ / std::max(p.lowest, 1.0))))),
        // At fewer than 4 frames a period the dips are too coarse to tell the octave by.
        shortestPeriod_(std::max(4.0, rate_ / std::max(p.highest, p.lowest))),
        window_(longest_),
        threshold_(p.threshold),
        channel_(p.channel),
        transform_(TransformSizeFor(std::int64_t(2) * window_ + longest_)),
        frames_(std::size_t(window_ + longest_ + 2)),
        energy_(frames_.size() + 1),
        spectrumA_(std::size_t(transform_.size() / 2 + 1)),
        difference_(std::size_t(longest_ + 2)),
        cmnd_(std::size_t(longest_ + 2)) {}

  // The period in frames around frame centre (0: none), or -1 on a read error. previous is
  // the last voiced period of the run (0: none), which the octave guard leans on.
  double Period(std::int64_t centre, double previous) {
    const int n = int(frames_.size());
    if (!source_.Read(centre - n / 2, frames_, channel_)) return -1;
    energy_[0] = 0;
    for (int i = 0; i < n; ++i) energy_[std::size_t(i) + 1] = energy_[std::size_t(i)] + double(frames_[std::size_t(i)]) * frames_[std::size_t(i)];
    if (std::sqrt(energy_[std::size_t(window_)] / window_) < kSilenceRms &&
        std::sqrt((energy_.back()) / n) < kSilenceRms)
      return 0;
    Correlate();
    // Step 3: d'(t) = d(t) t / sum of d(1..t).
    const double e0 = energy_[std::size_t(window_)];
    double running = 0;
    cmnd_[0] = 1;
    const int size = transform_.size();
    for (int t = 1; t <= longest_ + 1; ++t) {
      const double et = energy_[std::size_t(t + window_)] - energy_[std::size_t(t)];
      const double d = std::max(0.0, e0 + et - 2.0 * transform_.input()[std::size_t(t)] / size);
      running += d;
      difference_[std::size_t(t)] = d;
      cmnd_[std::size_t(t)] = running > 0 ? d * t / running : 1.0;
    }
    int best = FirstDip(kShortestLag, longest_);
    if (best == 0) return 0;
    best = OctaveGuard(best, previous);
    if (AboveTheRangeToo(best)) return 0;
    const double period = Interpolate(best);
    return period < shortestPeriod_ ? 0 : period;  // above the range: unvoiced
  }

 private:
  // r(t) = sum over j < window of x(j) x(j + t), for t = 0 .. longest+1, into input().
  void Correlate() {
    const std::size_t size = std::size_t(transform_.size());
    std::span<float> in = transform_.input();
    std::fill(in.begin(), in.end(), 0.0f);
    std::copy(frames_.begin(), frames_.begin() + window_, in.begin());
    transform_.Run();
    std::copy(transform_.output().begin(), transform_.output().end(), spectrumA_.begin());
    std::fill(in.begin(), in.end(), 0.0f);
    std::copy(frames_.begin(), frames_.end(), in.begin());
    transform_.Run();
    std::span<std::complex<float>> bins = transform_.bins();
    for (std::size_t k = 0; k < bins.size(); ++k) bins[k] *= std::conj(spectrumA_[k]);
    transform_.RunInverse();
    (void)size;
  }

  // The depth of d' at lag t: at the bottom of a dip, the bottom of the parabola through it
  // and its neighbours (the ordinate of step 5), since a period of a few frames falls between
  // lags and its dip's deepest lag stays well above the true bottom.
  double Depth(int t) const {
    const double b = cmnd_[std::size_t(t)];
    if (t <= 1 || t >= longest_ + 1) return b;
    const double a = cmnd_[std::size_t(t) - 1], c = cmnd_[std::size_t(t) + 1];
    if (b > a || b > c) return b;
    const double denominator = a - 2 * b + c;
    return denominator <= 0 ? b : std::clamp(b - (a - c) * (a - c) / (8 * denominator), 0.0, b);
  }

  // Step 4: the first lag whose d' falls under the threshold, followed down to the bottom of
  // its dip; without one, the deepest dip while it is shallow enough to call voiced.
  int FirstDip(int from, int to) const {
    for (int t = from; t <= to; ++t) {
      if (Depth(t) < threshold_) {
        while (t + 1 <= to && cmnd_[std::size_t(t) + 1] < cmnd_[std::size_t(t)]) ++t;
        return t;
      }
    }
    int deepest = from;
    for (int t = from; t <= to; ++t)
      if (Depth(t) < Depth(deepest)) deepest = t;
    return Depth(deepest) < kVoicedLimit ? deepest : 0;
  }

  // The bottom of the dip nearest lag t (within a sixth of it), or 0 outside the range.
  int DipNear(double t) const {
    const int reach = std::max(1, int(t / 6));
    const int from = std::max(kShortestLag, int(t) - reach), to = std::min(longest_, int(t) + reach);
    if (from > to) return 0;
    int best = from;
    for (int k = from; k <= to; ++k)
      if (cmnd_[std::size_t(k)] < cmnd_[std::size_t(best)]) best = k;
    return best;
  }

  // Octave errors: a strong second harmonic makes half the period dip under the threshold
  // (an octave too high); a period twice as long always dips as well, and a changing voice
  // can dip under the threshold there first (an octave too low). Half the lag is taken when
  // its dip is nearly as deep, the doubled one when it is clearly deeper, and a frame an
  // octave away from the last voiced one keeps that one's octave while its dip there is
  // nearly as deep.
  int OctaveGuard(int t, double previous) const {
    const double here = Depth(t);
    if (const int half = DipNear(0.5 * t); half != 0 && Depth(half) < kVoicedLimit && Depth(half) < here + 0.1)
      t = half;
    else if (const int twice = DipNear(2.0 * t);
             twice != 0 && Depth(twice) < 0.5 * here && here > 0.5 * threshold_ && Depth(twice) < threshold_)
      t = twice;
    if (previous > 0) {
      const double octaves = std::abs(std::log2(t / previous));
      if (octaves > 0.9 && octaves < 1.1) {
        const int there = DipNear(previous);
        if (there != 0 && Depth(there) < kVoicedLimit && Depth(there) < Depth(t) + 0.1) t = there;
      }
    }
    return t;
  }

  // A period of fewer than 4 frames dips too shallowly to be told from its multiples: where
  // half or a third of lag t dips there at all, the tone may be that high, and no octave is
  // given rather than a wrong one.
  bool AboveTheRangeToo(int t) const {
    for (int k : {2, 3}) {
      if (double(t) / k >= 4.0) continue;
      const int near = DipNear(double(t) / k);
      if (near != 0 && near > 1 && near <= longest_ && cmnd_[std::size_t(near)] <= cmnd_[std::size_t(near) - 1] &&
          cmnd_[std::size_t(near)] <= cmnd_[std::size_t(near) + 1] && Depth(near) < 0.5)
        return true;
    }
    return false;
  }

  // Step 5: the bottom of the parabola through the dip and its neighbours, in the difference
  // itself: the normalisation leans the dip towards longer lags, which at periods of a few
  // frames moves a high tone by a percent.
  double Interpolate(int t) const {
    if (t <= 1 || t >= longest_ + 1) return t;
    const double a = difference_[std::size_t(t) - 1], b = difference_[std::size_t(t)], c = difference_[std::size_t(t) + 1];
    const double denominator = a - 2 * b + c;
    if (denominator <= 0) return t;
    return t + std::clamp(0.5 * (a - c) / denominator, -1.0, 1.0);
  }

  const AnalysisFrames& source_;
  const double rate_;
  const int longest_;
  const double shortestPeriod_;  // frames
  const int window_;
  const double threshold_;
  const int channel_;
  RealTransform transform_;
  std::vector<float> frames_;
  std::vector<double> energy_;  // prefix sums of the squares of frames_
  std::vector<std::complex<float>> spectrumA_;
  std::vector<double> difference_;  // d(t) of step 2
  std::vector<double> cmnd_;
};

std::int64_t HopFrames(const AnalysisFrames& source, const PitchParameters& p) {
  return std::max<std::int64_t>(1, RoundToInt64(p.hopSeconds * source.sampleRate()));
}

}  // namespace

std::int64_t PitchPointCount(const AnalysisFrames& source, const PitchParameters& p) {
  const std::int64_t hop = HopFrames(source, p);
  return source.frameCount() <= 0 ? 0 : (source.frameCount() + hop - 1) / hop;
}

std::vector<PitchPoint> EstimatePitchRun(const AnalysisFrames& source, const PitchParameters& p, std::int64_t first,
                                         int count, bool& failed) {
  YinEstimator yin(source, p);
  const std::int64_t hop = HopFrames(source, p);
  std::vector<PitchPoint> points;
  points.reserve(std::size_t(std::max(count, 0)));
  double previous = 0;
  for (std::int64_t j = first; j < first + count; ++j) {
    const double period = yin.Period(j * hop, previous);
    if (period < 0) {
      failed = true;
      return {};
    }
    previous = period;
    points.push_back({double(j * hop) / source.sampleRate(), period > 0 ? source.sampleRate() / period : 0.0});
  }
  return points;
}

std::vector<PitchPoint> EstimatePitch(const AnalysisFrames& source, const PitchParameters& p, unsigned threads) {
  const std::int64_t total = PitchPointCount(source, p);
  std::vector<PitchPoint> points(static_cast<std::size_t>(total));
  const std::int64_t runs = (total + kPitchRunPoints - 1) / kPitchRunPoints;
  std::atomic<std::int64_t> next{0};
  std::atomic<bool> failed{false};
  auto work = [&] {
    for (std::int64_t r; (r = next.fetch_add(1)) < runs && !failed;) {
      const std::int64_t first = r * kPitchRunPoints;
      bool bad = false;
      const auto run = EstimatePitchRun(source, p, first, int(std::min<std::int64_t>(kPitchRunPoints, total - first)), bad);
      if (bad) failed = true;
      std::copy(run.begin(), run.end(), points.begin() + first);
    }
  };
  threads = unsigned(std::clamp<std::int64_t>(threads, 1, std::max<std::int64_t>(runs, 1)));
  if (threads <= 1) {
    work();
  } else {
    WorkerPool pool;
    if (pool.Start(threads, work) == 0) work();
    pool.Join();
  }
  if (failed) return {};
  return points;
}

}  // namespace tarvelo
