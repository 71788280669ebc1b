#include "analysis/fourier.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "document/document.h"
#include "document/format_code.h"
#include "program/program_state.h"
#include "document/number_text.h"
#include "platform/memo_lines.h"
#include "platform/own_files.h"
#include "platform/typed_integer.h"

namespace tarvelo {

namespace {

constexpr double kPi = 3.14159265358979323846;
// 1 / (1000 x 0.0062832): turns an angle into periods of the table.
constexpr double kPeriodsPerRadian = 0.15915457091927680;

int LookupIndex(double theta) {
  const double y = theta * kPeriodsPerRadian;
  const double index = (y - std::trunc(y)) * 1000;
  if (!(index >= 0)) return 0;  // only angles >= 0 are looked up; keep anything else in the table
  return std::min(int(index), 999);
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

}  // namespace

double SineLookup(const SineTable& table, double theta) { return table.sine[std::size_t(LookupIndex(theta))]; }
double CosineLookup(const SineTable& table, double theta) { return table.cosine[std::size_t(LookupIndex(theta))]; }

std::vector<FourierCoefficient> ComputeFourierCoefficients(const SineTable& table, std::span<const std::int32_t> x,
                                                           std::int32_t sampleRate, std::int32_t count) {
  std::vector<FourierCoefficient> result;
  if (x.size() < 3 || count <= 0) return result;
  const std::int32_t n = std::int32_t(x.size() - 1);
  const double w = 2 * kPi / n;
  const double f0 = double(sampleRate) / n;
  const double scale = 2.0 / n;
  result.reserve(std::size_t(count));
  for (std::int32_t k = 1; k <= count; ++k) {
    const double wk = k * w;
    double sineSum = 0, cosineSum = 0;
    for (std::int32_t i = 1; i < n; ++i) {
      const double angle = i * wk;
      sineSum += SineLookup(table, angle) * x[std::size_t(i)];
      cosineSum += CosineLookup(table, angle) * x[std::size_t(i)];
    }
    // CosineLookup(N x wk) is entry 999, not entry 0: 2 pi k lies just below a whole table period.
    const double ends = CosineLookup(table, 0) * x[0] / 2 + CosineLookup(table, n * wk) * x[std::size_t(n)] / 2;
    result.push_back({k * f0, scale * sineSum, scale * (ends + cosineSum)});
  }
  return result;
}

std::vector<FourierCoefficient> ComputeViewFourier(const SineTable& table, const ViewState& view, int channel,
                                                   std::int32_t s, std::int32_t e, std::int32_t sampleRate,
                                                   std::int32_t count) {
  if (s > e) std::swap(s, e);
  s = std::max(s, 0);
  e = std::min(e, std::int32_t(view.values1.size()) - 1);
  if (e - s < 2) return {};
  const auto& values = channel == 2 ? view.values2 : view.values1;
  return ComputeFourierCoefficients(table, std::span<const std::int32_t>(values.data() + s, std::size_t(e - s + 1)),
                                    sampleRate, count);
}

std::vector<FourierCoefficient> ComputeFramesFourier(const SineTable& table, const FrameSource& source, int channel,
                                                     std::int64_t first, std::int64_t last, std::int32_t count) {
  if (first > last) std::swap(first, last);
  first = std::max<std::int64_t>(first, 0);
  const int channels = source.Format().channels;
  std::vector<std::int32_t> frames(std::size_t(std::max<std::int64_t>(0, last - first + 1) * channels));
  const std::int64_t got = source.ReadFrames(first, last - first + 1, frames.data());
  if (got < 3) return {};
  std::vector<std::int32_t> x(static_cast<std::size_t>(got));
  const int c = channel == 2 && channels == 2 ? 1 : 0;
  for (std::int64_t i = 0; i < got; ++i) x[std::size_t(i)] = frames[std::size_t(i * channels + c)];
  return ComputeFourierCoefficients(table, x, source.Format().sampleRate, count);
}

std::vector<FourierCoefficient> ComputeSelectionFourier(const ProgramState& state, const FourierSelection& selection,
                                                        std::int32_t count) {
  const ViewState& view = state.view;
  if (view.framesPerColumn == 1.0)
    return ComputeViewFourier(state.sineTable, view, selection.channel, selection.s, selection.e,
                              state.document.sampleRate, count);
  return ComputeFramesFourier(state.sineTable, FrameSource::Of(state.document), selection.channel,
                              std::int64_t(view.viewStart) + selection.s, std::int64_t(view.viewStart) + selection.e,
                              count);
}

FourierSelection CheckFourierSelection(const ViewState& view) {
  FourierSelection selection;
  const int mode = view.selectionMode;
  if (mode != 1 && mode != 2 && mode != 10) {
    selection.message = kMessageSelectOneChannel;
    return selection;
  }
  selection.channel = mode == 2 ? 2 : 1;
  selection.s = std::min(view.selectionAnchor, view.selectionEnd);
  selection.e = std::max(view.selectionAnchor, view.selectionEnd);
  if (selection.e - selection.s < 2) selection.message = kMessageSelectTwoIntervals;
  return selection;
}

int CheckFourierCoefficientCount(const std::string& text, std::int32_t& count) {
  // Typed by the user, so read as every integer field of the dialogs reads its text.
  const auto value = ParseTypedInteger(text);
  if (!value) return kMessageCountOutOfRange;
  count = *value;
  return *value >= 1 && *value <= kMaxFourierCoefficients ? 0 : kMessageCountOutOfRange;
}

std::string FrequencyText(double x) {
  if (!std::isfinite(x)) return "0";
  if (x == 0) return "0";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(x));  // d.dddddddddddddde+XX: 15 digits
  const std::string s = buffer;
  const auto ePos = s.find('e');
  std::string digits = s.substr(0, 1) + s.substr(2, ePos - 2);
  const int exponent = std::stoi(s.substr(ePos + 1));
  std::string whole, fraction;
  if (exponent >= 0) {
    if (digits.size() < std::size_t(exponent) + 1) digits.append(std::size_t(exponent) + 1 - digits.size(), '0');
    whole = digits.substr(0, std::size_t(exponent) + 1);
    fraction = digits.substr(std::size_t(exponent) + 1);
  } else {
    whole = "0";
    fraction = std::string(std::size_t(-exponent - 1), '0') + digits;
  }
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  std::string text = x < 0 ? "-" + whole : whole;
  if (!fraction.empty()) text += ',' + fraction;
  return text;
}

std::vector<std::string> FourierExchangeLines(std::int32_t sampleRate, std::int32_t bitsPerSample,
                                              const std::vector<FourierCoefficient>& coefficients) {
  std::vector<std::string> lines{std::to_string(sampleRate), std::to_string(bitsPerSample),
                                 std::to_string(coefficients.size())};
  for (const auto& c : coefficients) {
    const std::string frequency = FrequencyText(c.frequency);
    lines.push_back(frequency);
    lines.push_back(NumberText(c.sine));
    lines.push_back(frequency);
    lines.push_back(NumberText(c.cosine));
  }
  return lines;
}

std::string FourierExchangePath(const ProgramState& state) {
  return state.workFile.programDirectory + kFourierExchangeName;
}

int WriteFourierExchangeFile(ProgramState& state, const std::string& path, const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  // Written beside it, never through a symbolic link planted in the folder, and renamed over
  // it once complete, so no second instance ever reads a file cut short and a failed write
  // leaves the earlier file as it was.
  const std::string partial = path + ".part";
  const FolderEntry partialEntry = WorkingEntry(state, partial);
  const FolderEntry entry = WorkingEntry(state, path);
  const int fd = OpenOwnFileForWriting(partialEntry);
  bool ok = fd >= 0;
  for (std::size_t done = 0; ok && done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += std::size_t(n);
  }
  if (fd >= 0 && ::close(fd) != 0) ok = false;
  if (!ok || ::renameat(partialEntry.folderFd, partialEntry.name.c_str(), entry.folderFd, entry.name.c_str()) != 0) {
    ::unlinkat(partialEntry.folderFd, partialEntry.name.c_str(), 0);
    ReportError(state, kMessageExchangeNotWritten);
    return kMessageExchangeNotWritten;
  }
  return 0;
}

bool ParseExchangeInteger(const std::string& text, std::int32_t& value) {
  std::string t = Trimmed(text);
  if (!t.empty() && t[0] == '+') t.erase(0, 1);
  if (t.empty() || t[0] == '+') return false;
  std::int32_t v = 0;
  const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (error != std::errc() || end != t.data() + t.size()) return false;
  value = v;
  return true;
}

bool ParseExchangeDecimal(const std::string& text, double& value) {
  std::string t = Trimmed(text);
  if (!t.empty() && t[0] == '+') t.erase(0, 1);
  if (t.empty()) return false;
  // Digits with one decimal comma and an optional exponent; a point is no separator here.
  std::size_t i = t[0] == '-' ? 1 : 0;
  std::size_t mantissaDigits = 0;
  while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++mantissaDigits;
  if (i < t.size() && t[i] == ',') {
    t[i++] = '.';
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++mantissaDigits;
  }
  if (mantissaDigits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    const std::size_t start = i;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
    if (i == start) return false;
  }
  if (i != t.size()) return false;
  double v = 0;
  const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (error != std::errc() || end != t.data() + t.size() || !std::isfinite(v)) return false;
  value = v;
  return true;
}

int ReadFourierExchangeFile(ProgramState& state, const std::string& path, std::int32_t& coefficientCount) {
  std::string text;
  if (!ReadOwnFile(WorkingEntry(state, path), text)) {
    ReportError(state, kMessageExchangeNotRead);
    return kMessageExchangeNotRead;
  }
  return ReadFourierExchangeText(state, text, coefficientCount);
}

int ReadFourierExchangeText(ProgramState& state, std::string_view text, std::int32_t& coefficientCount) {
  auto fail = [&] {
    ReportError(state, kMessageExchangeNotRead);
    return kMessageExchangeNotRead;
  };
  // CR LF, LF or CR alone end a line, as in every text the program reads.
  std::vector<std::string> lines;
  for (std::string_view line : SplitMemoLines(text)) lines.emplace_back(line);

  std::int32_t rate = 0, bits = 0, count = 0;
  if (lines.size() < 3 || !ParseExchangeInteger(lines[0], rate) || !ParseExchangeInteger(lines[1], bits) ||
      !ParseExchangeInteger(lines[2], count))
    return fail();
  // 2K entries must fit the 500 of the table.
  if (count < 0 || count > kMaxPartials / 2 || lines.size() < 3 + 4 * std::size_t(count)) return fail();
  std::vector<double> frequency(2 * std::size_t(count)), amplitude(2 * std::size_t(count));
  for (std::size_t j = 0; j < frequency.size(); ++j) {
    if (!ParseExchangeDecimal(lines[3 + 2 * j], frequency[j]) || !ParseExchangeDecimal(lines[4 + 2 * j], amplitude[j]))
      return fail();
  }

  SoundDocument& doc = state.document;
  doc.sampleRate = rate;
  doc.bitsPerSample = bits;
  coefficientCount = count;
  for (std::size_t j = 0; j < frequency.size(); ++j) {
    state.partials.frequency[j + 1] = frequency[j];
    state.partials.amplitude[j + 1] = amplitude[j];
  }
  doc.formatCode = ResynthesisFormatCode(doc.channels, bits, rate);
  return 0;
}

FormatCode ResynthesisFormatCode(std::int32_t channels, std::int32_t bitsPerSample, std::int32_t sampleRate) {
  // The program opens sounds of any rate and sample size, but writes only its own: the next
  // rate up (44100 above it) keeps every analysed frequency, 16 bits every amplitude beyond 8.
  std::int32_t rate = 44100;
  for (const std::int32_t own : {11025, 22050}) {
    if (sampleRate <= own) {
      rate = own;
      break;
    }
  }
  return EncodeFormatCode(channels, bitsPerSample == 8 ? 8 : 16, rate);
}

}  // namespace tarvelo
