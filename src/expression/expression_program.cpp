// The compiled form of an expression: each operand gets a register, and the operators are
// listed in the order the innermost-group reduction applies them (groups in the order of
// their closing parenthesis; within a group powers, then products and quotients, then sums
// and differences, each level left to right). Same operations in the same order give the
// same doubles and the same first failure.
#include "expression/expression_program.h"

#include <cstring>
#include <vector>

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

}  // namespace tarvelo::expression
