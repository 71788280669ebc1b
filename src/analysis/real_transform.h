#pragma once

#include <complex>
#include <cstddef>
#include <span>

namespace tarvelo {

// One real-to-complex transform size with its buffers: size real values in, size/2 + 1
// complex bins out, unnormalised (a constant 1 gives size in bin 0). Each thread uses a
// transform of its own; the plan behind it is made once per size and shared, since making
// plans is not safe on several threads at once while running them is.
class RealTransform {
 public:
  explicit RealTransform(int size);
  ~RealTransform();
  RealTransform(const RealTransform&) = delete;
  RealTransform& operator=(const RealTransform&) = delete;

  int size() const { return size_; }
  std::span<float> input() { return {input_, std::size_t(size_)}; }
  std::span<const std::complex<float>> output() const { return {output_, std::size_t(size_ / 2 + 1)}; }
  std::span<std::complex<float>> bins() { return {output_, std::size_t(size_ / 2 + 1)}; }
  // Transforms input() into output(); input() is left as it was.
  void Run();
  // The way back: the bins into input(), unnormalised (size times the values transformed);
  // the bins are lost.
  void RunInverse();

 private:
  int size_;
  float* input_;
  std::complex<float>* output_;
  void* plan_;
  void* inversePlan_ = nullptr;  // made when first needed
};

// Transform sizes the analyses accept: the powers of two from 256 to 65,536.
inline constexpr int kMinTransformSize = 256;
inline constexpr int kMaxTransformSize = 65536;
bool IsTransformSize(int size);
// The smallest accepted size that holds count values (65,536 for any more).
int TransformSizeFor(std::int64_t count);

}  // namespace tarvelo
