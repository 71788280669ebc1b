#pragma once

// The arithmetic of the language, shared by the token-table reduction and the compiled
// steps so that both give bit-identical values and the same statuses.

#include <cmath>
#include <cstdint>
#include <string_view>

namespace tarvelo::expression {

// Stored constants: the language computes with these, not with the full pi.
inline constexpr double kStoredPi = 3.141593;
inline constexpr double kStoredHalfPi = 1.570796;
// Power's search for a real value of a negative base uses the full value.
inline constexpr double kFullPi = 3.141592653589793;
inline constexpr double kLimit = 1e19;
inline constexpr double kTiny = 1e-19;
inline constexpr double kTwoTo63 = 9223372036854775808.0;  // sin and cos of larger arguments give 0

enum Kind : std::uint8_t {
  kNumber,
  kOpen,
  kClose,
  kPlus,
  kMinus,
  kTimes,
  kDivide,
  kPowerSign,
  kVariable,
  // functions, in the order the cutter tries them
  kSin,
  kSig,
  kAsi,
  kAsg,
  kCos,
  kCog,
  kAco,
  kAcg,
  kTan,
  kTag,
  kAta,
  kAtg,
  kAbs,
  kLog,
  kAlo,
  kExp,
  kLne,
  kUnknown,
};

inline constexpr bool IsFunction(Kind k) { return k >= kSin && k <= kLne; }
inline constexpr bool IsOperator(Kind k) { return k >= kPlus && k <= kPowerSign; }

inline constexpr std::string_view kFunctionNames[] = {"SIN", "SIG", "ASI", "ASG", "COS", "COG", "ACO", "ACG", "TAN",
                                                      "TAG", "ATA", "ATG", "ABS", "LOG", "ALO", "EXP", "LNE"};

inline Kind KindOfText(std::string_view t) {
  if (t.empty()) return kNumber;
  if (t.size() == 1) {
    switch (t[0]) {
      case '(': return kOpen;
      case ')': return kClose;
      case '+': return kPlus;
      case '-': return kMinus;
      case '*': return kTimes;
      case '/': return kDivide;
      case '^': return kPowerSign;
      case 'X': return kVariable;
      default: return kUnknown;
    }
  }
  for (int f = 0; f <= kLne - kSin; ++f)
    if (kFunctionNames[f] == t) return Kind(kSin + f);
  return kUnknown;
}

inline bool Below(double v, double limit) { return std::fabs(v) < limit; }  // false for NaN

inline double GuardedSin(double r) { return std::fabs(r) >= kTwoTo63 ? 0.0 : std::sin(r); }
inline double GuardedCos(double r) { return std::fabs(r) >= kTwoTo63 ? 0.0 : std::cos(r); }

inline int PowerOf(double b, double a, double& result) {
  if (a == std::trunc(a) && a != 0 && std::fabs(a) < 100) {
    const int n = int(std::fabs(a));
    double r = 1;
    for (int i = 0; i < n; ++i) {
      if (r > kLimit || b > kLimit) return 4;  // signed comparisons: a negative base may grow
      r = r * b;
    }
    if (a > 0) {
      result = r;
      return 0;
    }
    if (std::fabs(r) <= kTiny) return 4;
    result = 1 / r;
    return 0;
  }
  if (b > 0) {
    const double f = a * std::log(b);
    if (!(-88 < f && f < 88)) return 4;
    result = std::exp(f);
    return 0;
  }
  if (b == 0) {
    if (a > 0) {
      result = 0;
      return 0;
    }
    return 2;
  }
  // A negative base (or not a number): real only when an odd multiple of a lies close to a
  // whole number; the odd multiples are tried while the angle stays within two turns.
  for (std::int64_t k = 0;; ++k) {
    const double g = kFullPi * a + double(k) * 2 * kFullPi * a;
    const double s = std::sin(g);
    if (-1e-5 < s && s < 1e-5) {
      const double f = a * std::log(-b);
      if (!(-88 < f && f < 88)) return 4;
      result = std::exp(f) * std::cos(g);
      return 0;
    }
    if (!(std::fabs(g) <= 2 * kFullPi)) return 2;
  }
}

// Applies "^", "*", "/", "+" or "-"; a is the left operand.
inline int ApplyOperator(Kind op, double a, double b, double& r) {
  switch (op) {
    case kPowerSign: return PowerOf(a, b, r);
    case kTimes:
      if (!Below(a, kLimit) || !Below(b, kLimit)) return 4;
      r = a * b;
      return 0;
    case kDivide:
      if (b == 0) return 1;
      if (!Below(a, kLimit) || !(std::fabs(b) > kTiny)) return 4;
      r = a / b;
      return 0;
    case kPlus:
      if (!Below(a, kLimit) || !Below(b, kLimit)) return 4;
      r = a + b;
      return 0;
    case kMinus:
      if (!Below(a, kLimit) || !Below(b, kLimit)) return 4;
      r = a - b;
      return 0;
    default: return 4;
  }
}

inline double ToRadians(double degrees) { return degrees / 180 * kStoredPi; }
inline double ToDegrees(double radians) { return radians * 180 / kStoredPi; }

inline int ApplyFunction(Kind f, double x, double& r) {
  switch (f) {
    case kSin: r = GuardedSin(x); return 0;
    case kSig: r = GuardedSin(ToRadians(x)); return 0;
    case kCos: r = GuardedCos(x); return 0;
    case kCog: r = GuardedCos(ToRadians(x)); return 0;
    case kTan:
    case kTag: {
      const double angle = f == kTan ? x : ToRadians(x);
      const double c = std::cos(angle);
      if (std::fabs(c) <= kTiny) return 4;
      r = std::sin(angle) / c;
      return 0;
    }
    case kAsi:
    case kAsg: {
      const bool degrees = f == kAsg;
      if (x == 1) {
        r = degrees ? 90 : kStoredHalfPi;
        return 0;
      }
      if (x == -1) {
        r = degrees ? -90 : -kStoredHalfPi;
        return 0;
      }
      const double q = 1 - x * x;
      if (q < 0) return 2;
      const double a = std::atan(x / std::sqrt(q));
      r = degrees ? ToDegrees(a) : a;
      return 0;
    }
    case kAco:
    case kAcg: {
      const bool degrees = f == kAcg;
      const double q = 1 - x * x;
      if (q < 0) return 2;
      if (x == 0) {
        r = degrees ? 90 : kStoredHalfPi;
        return 0;
      }
      const double a = std::atan(std::sqrt(q) / x);
      if (degrees)
        r = x > 0 ? ToDegrees(a) : ToDegrees(a) + 180;
      else
        r = x > 0 ? a : a + kStoredPi;
      return 0;
    }
    case kAta: r = std::atan(x); return 0;
    case kAtg: r = ToDegrees(std::atan(x)); return 0;
    case kAbs: r = std::fabs(x); return 0;
    case kLne:
      if (x <= 0) return 3;
      r = std::log(x);
      return 0;
    case kLog:
      if (x <= 0) return 3;
      r = std::log(x) / std::log(10.0);
      return 0;
    case kAlo: return PowerOf(10, x, r);
    case kExp:
      if (!(-88 < x && x < 88)) return 4;
      r = std::exp(x);
      return 0;
    default: return 4;
  }
}

// The last check of every evaluation.
inline int FinalStatus(double v) { return std::fabs(v) > kLimit || std::isnan(v) ? 4 : 0; }

}  // namespace tarvelo::expression
