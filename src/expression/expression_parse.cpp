// Normalisation and cutting of an expression text into the token table. Every step works
// on the text as the previous one left it; the order of the steps decides which status a
// text gets, so it is kept exactly.
#include <charconv>
#include <cstddef>
#include <string>

#include "document/number_text.h"
#include "expression/expression.h"
#include "expression/expression_arithmetic.h"
#include "expression/expression_program.h"

namespace tarvelo {

namespace {

using namespace expression;

constexpr char kForeign = '\x80';  // stands for any character outside ASCII (and NUL)

// The text as single-byte characters: each UTF-8 sequence (or stray byte) becomes one
// foreign character, so lengths count characters as the user typed them.
std::string SingleByteText(std::string_view text) {
  std::string s;
  s.reserve(text.size());
  bool inSequence = false;
  for (unsigned char c : text) {
    if (c >= 0x80 && c < 0xC0 && inSequence) continue;  // continuation of the character kept
    inSequence = c >= 0xC0;
    s.push_back(c == 0 || c >= 0x80 ? kForeign : char(c));
  }
  return s;
}

// Character at 1-based position i; '\0' (matching no test) outside the text.
char At(const std::string& s, std::size_t i) { return i >= 1 && i <= s.size() ? s[i - 1] : '\0'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsOperatorChar(char c) { return c == '+' || c == '-' || c == '*' || c == '/' || c == '^'; }
bool IsVariableLetter(char c) { return c == 'X' || c == 'Y' || c == 'Z' || c == 'U' || c == 'V'; }
bool IsFunctionInitial(char c) { return c == 'S' || c == 'C' || c == 'T' || c == 'A' || c == 'L'; }
bool Matches(const std::string& s, std::size_t i, std::string_view word) {
  return i >= 1 && s.size() >= i - 1 + word.size() && s.compare(i - 1, word.size(), word) == 0;
}

// Whether the parameter letter at 1-based position i belongs to a function name or constant
// and must stay.
bool IsProtected(const std::string& s, std::size_t i) {
  const char letter = At(s, i);
  const char l2 = i >= 3 ? At(s, i - 2) : '\0', l1 = i >= 2 ? At(s, i - 1) : '\0';
  const char r1 = At(s, i + 1), r2 = At(s, i + 2), r3 = At(s, i + 3);
  switch (letter) {
    case 'A':
      return (l1 == 'T' && r1 == 'N') || (l1 == 'T' && r1 == 'G') || (r1 == 'S' && r2 == 'E') ||
             (r1 == 'S' && r2 == 'G') || (r1 == 'C' && r2 == 'O' && r3 == '(') || (r1 == 'C' && r2 == 'G') ||
             (r1 == 'T' && r2 == 'A') || (l2 == 'A' && l1 == 'T') || (r1 == 'T' && r2 == 'G') ||
             (r1 == 'L' && r2 == 'O') || (r1 == 'B' && r2 == 'S');
    case 'B': return r1 == 'S' && r2 == '(';
    case 'C': return r1 == 'O' || r1 == 'G';
    case 'E': return r1 == 'N' || r1 == 'G' || l1 == 'S' || r1 == 'X' || l1 == 'N';
    default: return false;
  }
}

void ReplaceParameters(std::string& s, const ParameterTable& params) {
  for (int p = 0; p < 6; ++p) {
    const char letter = char('A' + p);
    const std::string number = NumberText(params.values[std::size_t(p)]);
    for (;;) {
      const std::size_t at = s.find(letter);
      if (at == std::string::npos || IsProtected(s, at + 1)) break;
      s.replace(at, 1, number);
    }
  }
}

void FirstMultiplicationPass(std::string& s) {
  for (std::size_t i = 1; i < s.size(); ++i)
    if (IsDigit(At(s, i)) && (At(s, i + 1) == 'P' || At(s, i + 1) == 'N')) s.insert(i, 1, '*');
}

void ReplacementPass(std::string& s) {
  static constexpr std::string_view kPi = "3.141593", kE = "2.718282";
  std::size_t i = 0;
  while (i < s.size()) {
    ++i;
    if (Matches(s, i, "EXP(")) {
      s.replace(i - 1, 4, "ALN(");
    } else if (Matches(s, i, "PI")) {
      s.replace(i - 1, 2, kPi);
    } else if (At(s, i) == 'P') {
      s.replace(i - 1, 1, kPi);
    } else if (Matches(s, i, "NE")) {
      s.replace(i - 1, 2, kE);
    } else if (At(s, i) == ' ') {
      s.erase(i - 1, 1);
      --i;
    } else if (Matches(s, i, "SEN(")) {
      s.replace(i - 1, 4, "SIN(");
    } else if (Matches(s, i, "ASE(")) {
      s.replace(i - 1, 4, "ASI(");
    } else if (Matches(s, i, "SEG(")) {
      s.replace(i - 1, 4, "SIG(");
    } else if (At(s, i) == ',' || At(s, i) == '\'') {
      s[i - 1] = '.';
    }
  }
}

void SecondMultiplicationPass(std::string& s) {
  for (std::size_t i = 1; i < s.size(); ++i) {
    const char c = At(s, i), d = At(s, i + 1);
    if (IsDigit(c) && (d == '(' || IsVariableLetter(d) || IsFunctionInitial(d)))
      s.insert(i, 1, '*');
    else if (IsVariableLetter(c) && (d == '(' || IsFunctionInitial(d)))
      s.insert(i, 1, '*');
  }
}

// Neighbour rules and the decimal-point counter; true when the text passes.
bool PairsAllowed(const std::string& s) {
  int points = 0;
  for (std::size_t i = 2; i + 1 <= s.size(); ++i) {
    const char p = At(s, i - 1), c = At(s, i), n = At(s, i + 1);
    if (IsOperatorChar(p) && (IsOperatorChar(c) || c == ')')) return false;
    if (p == '(' && (c == '*' || c == '/' || c == '^' || c == ')')) return false;
    if (IsVariableLetter(p) && (IsVariableLetter(c) || IsDigit(c) || c == '.')) return false;
    if ((IsDigit(p) || p == '.' || IsVariableLetter(p)) && (IsVariableLetter(c) || c == '(' || IsFunctionInitial(c)))
      return false;
    if (p == ')' && (IsDigit(c) || c == '.' || IsFunctionInitial(c) || IsVariableLetter(c))) return false;
    if (c == '.') {
      ++points;
      if (!IsDigit(p) && !IsDigit(n)) return false;
      if (points == 2 || p == '.') return false;
    } else if (!IsDigit(c)) {
      points = 0;
    }
  }
  return true;
}

class TokenSink {
 public:
  explicit TokenSink(CompiledExpression& out) : out_(out) {}
  // false when the table is full
  bool Append(std::string_view text, double value) {
    if (out_.count >= kExpressionEntries) return false;
    auto& slot = out_.text[std::size_t(out_.count)];
    slot = {};
    text.copy(slot.data(), 3);
    out_.value[std::size_t(out_.count)] = value;
    ++out_.count;
    return true;
  }

 private:
  CompiledExpression& out_;
};

// A run of digits with at most one point (and at least one digit) as a double; false when
// it is no number.
bool ConvertNumber(std::string_view digits, double& value) {
  int points = 0, figures = 0;
  for (char c : digits) {
    if (c == '.') ++points;
    else if (IsDigit(c)) ++figures;
    else return false;
  }
  if (points > 1 || figures == 0) return false;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return result.ec == std::errc() && result.ptr == digits.data() + digits.size();
}

// Converts the pending number (the characters before position i of the rest), if any.
int TakePendingNumber(std::string_view rest, std::size_t i, TokenSink& sink) {
  if (i <= 1) return 0;
  const std::string_view digits = rest.substr(0, i - 1);
  if (digits.size() >= 20) return 9;
  double value = 0;
  if (!ConvertNumber(digits, value)) return 10;
  return sink.Append("", value) ? 0 : 8;
}

int CutIntoTokens(const std::string& s, CompiledExpression& out) {
  static constexpr std::string_view kFunctionWords[] = {"SIN(", "SIG(", "ASI(", "ASG(", "COS(", "COG(",
                                                        "ACO(", "ACG(", "TAN(", "TAG(", "ATA(", "ATG(",
                                                        "ABS(", "LOG(", "ALO(", "ALN("};
  TokenSink sink(out);
  std::string_view rest = s;
  std::size_t i = 1;
  int depth = 0;
  while (i <= rest.size()) {
    const char c = rest[i - 1];
    if (c == '(' || c == ')' || IsOperatorChar(c)) {
      if (c == '(') ++depth;
      if (c == ')') {
        --depth;
        if (depth < 0) return 1;
        if (depth == 0 && rest.size() - i > 1) return 1;
      }
      if (int status = TakePendingNumber(rest, i, sink)) return status;
      if (!sink.Append(std::string_view(&c, 1), 0)) return 8;
      rest.remove_prefix(i);
      i = 1;
    } else if (IsDigit(c) || c == '.') {
      ++i;
    } else if (c == 'X') {
      if (int status = TakePendingNumber(rest, i, sink)) return status;
      if (!sink.Append("X", 0)) return 8;
      rest.remove_prefix(i);
      i = 1;
    } else if (IsFunctionInitial(c)) {
      const std::string_view word = rest.substr(i - 1, 4);
      std::string_view token;
      std::size_t letters = 3;
      for (std::string_view f : kFunctionWords)
        if (word == f) {
          token = f == "ALN(" ? std::string_view("EXP") : f.substr(0, 3);
          break;
        }
      if (token.empty() && word.substr(0, 3) == "LN(") {
        token = "LNE";
        letters = 2;
      }
      if (token.empty()) return 2;
      if (int status = TakePendingNumber(rest, i, sink)) return status;
      if (!sink.Append(token, 0)) return 8;
      rest.remove_prefix(i - 1 + letters);
      i = 1;
    } else {
      return 3;
    }
  }
  return depth != 0 ? 4 : 0;
}

Kind KindAt(const CompiledExpression& e, int k) {
  if (k < 0 || k >= e.count) return kUnknown;
  return KindOfText(e.text[std::size_t(k)].data());
}

void SetToken(CompiledExpression& e, int k, std::string_view text, double value) {
  e.text[std::size_t(k)] = {};
  text.copy(e.text[std::size_t(k)].data(), 3);
  e.value[std::size_t(k)] = value;
}

void RemoveToken(CompiledExpression& e, int k) {
  for (int j = k; j + 1 < e.count; ++j) {
    e.text[std::size_t(j)] = e.text[std::size_t(j + 1)];
    e.value[std::size_t(j)] = e.value[std::size_t(j + 1)];
  }
  --e.count;
  SetToken(e, e.count, "", 0);
}

// Neighbouring tokens and the unary signs, which are recognised only right after "(".
int TokenPass(CompiledExpression& e) {
  for (int k = 0; k < e.count;) {
    const Kind t = KindAt(e, k), u = KindAt(e, k + 1), s = KindAt(e, k - 1);
    if (IsOperator(t) && (u == kClose || u == kPlus || u == kMinus || u == kTimes || u == kDivide)) return 5;
    if (t == kOpen && (u == kTimes || u == kDivide || u == kClose || s == kClose)) return 5;
    if (t == kOpen && u == kPlus) {
      RemoveToken(e, k + 1);
      continue;
    }
    if (t == kOpen && u == kMinus) {
      if (e.count + 1 > kExpressionEntries) return 8;
      for (int j = e.count; j > k + 1; --j) {
        e.text[std::size_t(j)] = e.text[std::size_t(j - 1)];
        e.value[std::size_t(j)] = e.value[std::size_t(j - 1)];
      }
      ++e.count;
      SetToken(e, k + 1, "", -1);
      SetToken(e, k + 2, "*", 0);
    }
    ++k;
  }
  return 0;
}

int Parse(CompiledExpression& out, std::string_view text, const ParameterTable& params) {
  std::string s = SingleByteText(text);
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  ReplaceParameters(s, params);
  s = "(" + s + ")";
  if (s.find_first_of("YZUV") != std::string::npos) return 2;
  if (s.size() > 202) return 8;
  FirstMultiplicationPass(s);
  ReplacementPass(s);
  SecondMultiplicationPass(s);
  if (s == "()") return 7;
  if (s.size() >= 255) return 8;
  if (!PairsAllowed(s)) return 5;
  if (int status = CutIntoTokens(s, out)) return status;
  return TokenPass(out);
}

}  // namespace

int ParseExpression(CompiledExpression& out, std::string_view text, const ParameterTable& params) {
  out.count = 0;
  out.text.fill({});
  out.value.fill(0);
  out.compiled = false;
  out.program.usable = false;
  const int status = Parse(out, text, params);
  if (status == 0) {
    out.compiled = true;
    BuildProgram(out);
  }
  return status;
}

}  // namespace tarvelo
