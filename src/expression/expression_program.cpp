// The compiled form of an expression: each operand gets a register, and the operators are
// listed in the order the innermost-group reduction applies them (groups in the order of
// their closing parenthesis; within a group powers, then products and quotients, then sums
// and differences, each level left to right). Same operations in the same order give the
// same doubles and the same first failure.
#include "expression/expression_program.h"

#include <algorithm>
#include <cstring>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "expression/expression_arithmetic.h"

namespace tarvelo::expression {

namespace {

class Builder {
 public:
  explicit Builder(CompiledExpression& expr) : e_(expr), p_(expr.program) {}

  bool Build() {
    p_ = ExpressionProgram{};
    int k = 0;
    if (KindAt(0) != kOpen) return false;
    const int result = Group(k);
    if (!ok_ || k != e_.count) return false;
    p_.resultRegister = result;
    p_.usable = true;
    return true;
  }

 private:
  Kind KindAt(int k) const {
    return k >= 0 && k < e_.count ? KindOfText(e_.text[std::size_t(k)].data()) : kUnknown;
  }
  int NewRegister(double initial, bool known) {
    p_.initial[std::size_t(p_.registerCount)] = initial;
    known_[std::size_t(p_.registerCount)] = known;
    return p_.registerCount++;
  }
  // A step whose operands are all known numbers and that succeeds is done here once: it
  // cannot be the first failure, and the same operation on the same operands gives the
  // same double at run time. A failing one stays, to fail in its turn.
  void Emit(Kind op, int target, int source) {
    if (known_[std::size_t(target)] && known_[std::size_t(source)]) {
      const double a = p_.initial[std::size_t(target)], b = p_.initial[std::size_t(source)];
      double r = 0;
      const int status = IsFunction(op) ? ApplyFunction(op, a, r) : ApplyOperator(op, a, b, r);
      if (status == 0) {
        p_.initial[std::size_t(target)] = r;
        return;
      }
    }
    known_[std::size_t(target)] = false;
    if (p_.stepCount >= kExpressionEntries) {
      ok_ = false;
      return;
    }
    p_.steps[std::size_t(p_.stepCount++)] = {std::uint8_t(op), std::uint8_t(target), std::uint8_t(source)};
  }

  // The group whose "(" is at k; leaves k after its ")" and returns its result register.
  int Group(int& k) {
    ++k;
    std::vector<int> operands;
    std::vector<Kind> operators;
    for (;;) {
      const Kind t = KindAt(k);
      int r = 0;
      if (t == kNumber) {
        r = NewRegister(e_.value[std::size_t(k)], true);
        ++k;
      } else if (t == kVariable) {
        r = NewRegister(0, false);
        p_.xRegisters[std::size_t(p_.xCount++)] = std::uint8_t(r);
        ++k;
      } else if (t == kOpen) {
        r = Group(k);
      } else if (IsFunction(t) && KindAt(k + 1) == kOpen) {
        ++k;
        r = Group(k);
        Emit(t, r, r);
      } else {
        ok_ = false;
        return 0;
      }
      if (!ok_) return 0;
      operands.push_back(r);
      const Kind next = KindAt(k);
      ++k;
      if (next == kClose) break;
      if (!IsOperator(next)) {
        ok_ = false;
        return 0;
      }
      operators.push_back(next);
    }
    auto pass = [&](Kind first, Kind second) {
      for (std::size_t i = 0; i < operators.size();) {
        if (operators[i] == first || operators[i] == second) {
          Emit(operators[i], operands[i], operands[i + 1]);
          operands.erase(operands.begin() + std::ptrdiff_t(i) + 1);
          operators.erase(operators.begin() + std::ptrdiff_t(i));
        } else {
          ++i;
        }
      }
    };
    pass(kPowerSign, kPowerSign);
    pass(kTimes, kDivide);
    pass(kPlus, kMinus);
    return operands.front();
  }

  CompiledExpression& e_;
  ExpressionProgram& p_;
  bool known_[kExpressionEntries] = {};  // register holds a number fixed before evaluation
  bool ok_ = true;
};

}  // namespace

void BuildProgram(CompiledExpression& expr) {
  Builder builder(expr);
  if (!builder.Build()) expr.program.usable = false;
}

int RunProgram(const ExpressionProgram& p, double x, double& value) {
  double reg[kExpressionEntries];
  for (int i = 0; i < p.registerCount; ++i) reg[i] = p.initial[std::size_t(i)];
  for (int i = 0; i < p.xCount; ++i) reg[p.xRegisters[std::size_t(i)]] = x;
  // The register that successive steps work on stays in acc; it goes back to the file when
  // a step works on another one. A binary step's right operand is never that register.
  int current = p.stepCount > 0 ? p.steps[0].target : 0;
  double acc = reg[current];
  for (int i = 0; i < p.stepCount; ++i) {
    const ExpressionStep& s = p.steps[std::size_t(i)];
    if (s.target != current) {
      reg[current] = acc;
      current = s.target;
      acc = reg[current];
    }
    const double b = reg[s.source];
    switch (s.op) {
      case kTimes:
        if (!Below(acc, kLimit) || !Below(b, kLimit)) return 4;
        acc = acc * b;
        break;
      case kDivide:
        if (b == 0) return 1;
        if (!Below(acc, kLimit) || !(std::fabs(b) > kTiny)) return 4;
        acc = acc / b;
        break;
      case kPlus:
        if (!Below(acc, kLimit) || !Below(b, kLimit)) return 4;
        acc = acc + b;
        break;
      case kMinus:
        if (!Below(acc, kLimit) || !Below(b, kLimit)) return 4;
        acc = acc - b;
        break;
      case kSin:
        acc = GuardedSin(acc);
        break;
      case kPowerSign: {
        double r = 0;
        if (int status = PowerOf(acc, b, r)) return status;
        acc = r;
        break;
      }
      default: {
        double r = 0;
        if (int status = ApplyFunction(Kind(s.op), acc, r)) return status;
        acc = r;
        break;
      }
    }
  }
  reg[current] = acc;
  value = reg[p.resultRegister];
  return FinalStatus(value);
}

namespace {

// Frames are taken in batches whose varying registers fit this many doubles.
constexpr int kLaneDoubles = 4096;
constexpr int kMostBatchFrames = 256;

// The first failure of a frame is the one it keeps.
inline void Fail(std::uint8_t& status, int code) {
  if (status == 0) status = std::uint8_t(code);
}

// Whether any of v[0..n-1] fails Below(v, limit) (one of 1e19 or more, or not a number), or
// fails fabs(v) > tiny when above is set; two values per instruction where the processor has
// them, without a branch per value.
bool AnyFails(const double* v, int n, double bound, bool above) {
  int j = 0;
  bool any = false;
#if defined(__SSE2__)
  const __m128d sign = _mm_set1_pd(-0.0), limit = _mm_set1_pd(bound);
  __m128d fails = _mm_setzero_pd();
  for (; j + 2 <= n; j += 2) {
    const __m128d magnitude = _mm_andnot_pd(sign, _mm_loadu_pd(v + j));
    fails = _mm_or_pd(fails, above ? _mm_cmpngt_pd(magnitude, limit) : _mm_cmpnlt_pd(magnitude, limit));
  }
  any = _mm_movemask_pd(fails) != 0;
#endif
  for (; j < n; ++j) any |= above ? !(std::fabs(v[j]) > bound) : !Below(v[j], bound);
  return any;
}

// One step over the frames of a batch: a holds the target register's values (and receives
// the results), b the right operand's, or bOne for every frame when b is null. The operations
// and tests are those of RunProgram, frame by frame; the arithmetic runs in loops of its own,
// which the compiler turns into vector instructions, and the tests frame by frame only when a
// first look over the batch finds a failure.
void StepFrames(std::uint8_t op, double* a, const double* b, double bOne, int n, std::uint8_t* status) {
  auto right = [&](int j) { return b != nullptr ? b[j] : bOne; };
  auto rightFails = [&](double bound, bool above) {
    if (b != nullptr) return AnyFails(b, n, bound, above);
    return above ? !(std::fabs(bOne) > bound) : !Below(bOne, bound);
  };
  switch (op) {
    case kTimes:
    case kPlus:
    case kMinus:
      if (AnyFails(a, n, kLimit, false) || rightFails(kLimit, false))
        for (int j = 0; j < n; ++j)
          if (!Below(a[j], kLimit) || !Below(right(j), kLimit)) Fail(status[j], 4);
      if (b != nullptr) {
        if (op == kTimes)
          for (int j = 0; j < n; ++j) a[j] = a[j] * b[j];
        else if (op == kPlus)
          for (int j = 0; j < n; ++j) a[j] = a[j] + b[j];
        else
          for (int j = 0; j < n; ++j) a[j] = a[j] - b[j];
      } else {
        if (op == kTimes)
          for (int j = 0; j < n; ++j) a[j] = a[j] * bOne;
        else if (op == kPlus)
          for (int j = 0; j < n; ++j) a[j] = a[j] + bOne;
        else
          for (int j = 0; j < n; ++j) a[j] = a[j] - bOne;
      }
      break;
    case kDivide:
      if (AnyFails(a, n, kLimit, false) || rightFails(kTiny, true))
        for (int j = 0; j < n; ++j) {
          const double r = right(j);
          if (r == 0)
            Fail(status[j], 1);
          else if (!Below(a[j], kLimit) || !(std::fabs(r) > kTiny))
            Fail(status[j], 4);
        }
      // A failed frame's quotient is never read, whatever it is.
      if (b != nullptr)
        for (int j = 0; j < n; ++j) a[j] = a[j] / b[j];
      else
        for (int j = 0; j < n; ++j) a[j] = a[j] / bOne;
      break;
    case kSin:
      for (int j = 0; j < n; ++j) a[j] = GuardedSin(a[j]);
      break;
    case kPowerSign:
      for (int j = 0; j < n; ++j) {
        double r = 0;
        if (const int code = PowerOf(a[j], right(j), r)) Fail(status[j], code);
        a[j] = r;
      }
      break;
    default:
      for (int j = 0; j < n; ++j) {
        double r = 0;
        if (const int code = ApplyFunction(Kind(op), a[j], r)) Fail(status[j], code);
        a[j] = r;
      }
      break;
  }
}

// One step on one value shared by every frame; 0 or the step's status.
int StepOne(std::uint8_t op, double& a, double b) {
  double r = 0;
  int code = 0;
  switch (op) {
    case kSin: r = GuardedSin(a); break;
    case kPowerSign: code = PowerOf(a, b, r); break;
    case kTimes:
    case kDivide:
    case kPlus:
    case kMinus: code = ApplyOperator(Kind(op), a, b, r); break;
    default: code = ApplyFunction(Kind(op), a, r); break;
  }
  if (code == 0) a = r;
  return code;
}

}  // namespace

// A register holds one value shared by every frame until a step mixes in a value that
// differs between frames (X, or a register that took one); from then on it has a row of
// values in lanes. A frame that failed goes on being computed with the others, but keeps
// its first status, and its values are never read.
void RunProgramFrames(const ExpressionProgram& p, const double* x, int count, double* value, std::uint8_t* status) {
  std::int16_t row[kExpressionEntries];
  int rows = 0;
  std::fill(row, row + p.registerCount, std::int16_t(-1));
  for (int i = 0; i < p.xCount; ++i)
    if (row[p.xRegisters[std::size_t(i)]] < 0) row[p.xRegisters[std::size_t(i)]] = std::int16_t(rows++);
  for (int i = 0; i < p.stepCount; ++i) {
    const ExpressionStep& s = p.steps[std::size_t(i)];
    if (row[s.target] < 0 && row[s.source] >= 0) row[s.target] = std::int16_t(rows++);
  }
  const int batch = std::clamp(kLaneDoubles / std::max(rows, 1), 1, kMostBatchFrames);
  // Not on the stack: a thread that ends hands back the pages of its stack it touched below
  // the last few, and that costs every processor running this program a flush of its
  // address translations; a thread's own static storage lies above its stack.
  alignas(64) static thread_local double lanes[kLaneDoubles];
  double one[kExpressionEntries];
  bool varying[kExpressionEntries];

  for (int first = 0; first < count; first += batch) {
    const int n = std::min(batch, count - first);
    std::uint8_t* st = status + first;
    std::fill(st, st + n, std::uint8_t(0));
    for (int r = 0; r < p.registerCount; ++r) {
      one[r] = p.initial[std::size_t(r)];
      varying[r] = false;
    }
    for (int i = 0; i < p.xCount; ++i) {
      const int r = p.xRegisters[std::size_t(i)];
      std::copy(x + first, x + first + n, lanes + row[r] * batch);
      varying[r] = true;
    }
    bool allFailed = false;
    for (int i = 0; i < p.stepCount && !allFailed; ++i) {
      const ExpressionStep& s = p.steps[std::size_t(i)];
      if (!varying[s.target] && !varying[s.source]) {
        // The same operation for every frame: a failure is every frame's that has none yet,
        // and the last step any of them takes.
        if (const int code = StepOne(s.op, one[s.target], one[s.source])) {
          for (int j = 0; j < n; ++j) Fail(st[j], code);
          allFailed = true;
        }
        continue;
      }
      double* a = lanes + row[s.target] * batch;
      if (!varying[s.target]) {
        std::fill(a, a + n, one[s.target]);
        varying[s.target] = true;
      }
      const double* b = varying[s.source] ? lanes + row[s.source] * batch : nullptr;
      StepFrames(s.op, a, b, one[s.source], n, st);
    }
    if (allFailed) continue;
    const int r = p.resultRegister;
    double* out = value + first;
    if (varying[r])
      std::copy(lanes + row[r] * batch, lanes + row[r] * batch + n, out);
    else
      std::fill(out, out + n, one[r]);
    // FinalStatus fails a value above 1e19 or not a number; 1e19 itself passes.
    if (AnyFails(out, n, std::nextafter(kLimit, INFINITY), false))
      for (int j = 0; j < n; ++j)
        if (st[j] == 0) st[j] = std::uint8_t(FinalStatus(out[j]));
  }
}

}  // namespace tarvelo::expression
