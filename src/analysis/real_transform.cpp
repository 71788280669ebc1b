#include "analysis/real_transform.h"

#include <fftw3.h>

#include <cstdint>
#include <map>
#include <mutex>

namespace tarvelo {

namespace {

// FFTW keeps its plans and what it learnt while planning process-wide, and its planner may
// run on one thread at a time; the plans here live for the process, one per size, made
// under this lock and then run from any thread on buffers aligned as they were planned.
std::mutex& PlannerLock() {
  static std::mutex lock;
  return lock;
}

// The plans, given back to FFTW when the process ends (after every thread that ran them).
struct Plans {
  std::map<std::pair<int, bool>, fftwf_plan> bySize;
  ~Plans() {
    for (auto& [key, plan] : bySize) fftwf_destroy_plan(plan);
    fftwf_cleanup();
  }
};

fftwf_plan PlanFor(int size, bool inverse) {
  static Plans plans;
  std::lock_guard<std::mutex> guard(PlannerLock());
  fftwf_plan& plan = plans.bySize[{size, inverse}];
  if (plan == nullptr) {
    float* real = fftwf_alloc_real(std::size_t(size));
    fftwf_complex* bins = fftwf_alloc_complex(std::size_t(size / 2 + 1));
    // Measured planning costs more than a whole sound's analysis for the large sizes.
    const unsigned flags = FFTW_ESTIMATE;
    plan = inverse ? fftwf_plan_dft_c2r_1d(size, bins, real, flags) : fftwf_plan_dft_r2c_1d(size, real, bins, flags);
    fftwf_free(real);
    fftwf_free(bins);
  }
  return plan;
}

}  // namespace

RealTransform::RealTransform(int size)
    : size_(size),
      input_(fftwf_alloc_real(std::size_t(size))),
      output_(reinterpret_cast<std::complex<float>*>(fftwf_alloc_complex(std::size_t(size / 2 + 1)))),
      plan_(PlanFor(size, false)) {}

RealTransform::~RealTransform() {
  fftwf_free(input_);
  fftwf_free(output_);
}

void RealTransform::Run() {
  // The r2c transform of FFTW keeps its input unless told it may destroy it.
  fftwf_execute_dft_r2c(static_cast<fftwf_plan>(plan_), input_, reinterpret_cast<fftwf_complex*>(output_));
}

void RealTransform::RunInverse() {
  if (inversePlan_ == nullptr) inversePlan_ = PlanFor(size_, true);
  fftwf_execute_dft_c2r(static_cast<fftwf_plan>(inversePlan_), reinterpret_cast<fftwf_complex*>(output_), input_);
}

bool IsTransformSize(int size) {
  return size >= kMinTransformSize && size <= kMaxTransformSize && (size & (size - 1)) == 0;
}

int TransformSizeFor(std::int64_t count) {
  int size = kMinTransformSize;
  while (size < kMaxTransformSize && size < count) size *= 2;
  return size;
}

}  // namespace tarvelo
