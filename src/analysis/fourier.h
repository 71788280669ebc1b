#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "document/format_code.h"
#include "document/frame_source.h"
#include "program/synth_records.h"
#include "program/message_numbers.h"

namespace tarvelo {

struct ProgramState;
struct ViewState;

inline constexpr const char* kFourierExchangeName = "~FOUCOE.TMP";
inline constexpr int kMaxFourierCoefficients = 200;  // what the dialog allows

// What the command needs of the view's selection: 0 with the channel (1 or 2) and the
// columns s < e, or 2521 when the selection is not in exactly one channel, or 2522 when it
// spans fewer than 2 intervals.
struct FourierSelection {
  int message = 0;
  int channel = 1;
  std::int32_t s = 0, e = 0;
};
FourierSelection CheckFourierSelection(const ViewState& view);

// The dialog's check of the typed count: a text that converts as a typed integer
// (ParseTypedInteger) is stored in count; 0 when it lies in 1..200, else (or when it does
// not convert) 2529.
int CheckFourierCoefficientCount(const std::string& text, std::int32_t& count);

// sin and cos of theta >= 0 from the 1000-entry table, one period per 1000 x 0.0062832.
double SineLookup(const SineTable& table, double theta);
double CosineLookup(const SineTable& table, double theta);

struct FourierCoefficient {
  double frequency = 0;  // k x rate / N, in Hz
  double sine = 0;       // a(k)
  double cosine = 0;     // b(k)
};

// Harmonics 1..count of x[0..N], N = x.size() - 1 >= 2 intervals: the sine part over the
// inner samples, the cosine part by the trapezoid rule over all of them. No window, no
// constant term.
std::vector<FourierCoefficient> ComputeFourierCoefficients(const SineTable& table, std::span<const std::int32_t> x,
                                                           std::int32_t sampleRate, std::int32_t count);

// The same over view columns s..e (either order) of channel 1 or 2.
std::vector<FourierCoefficient> ComputeViewFourier(const SineTable& table, const ViewState& view, int channel,
                                                   std::int32_t s, std::int32_t e, std::int32_t sampleRate,
                                                   std::int32_t count);

// The same over frames first..last (either order) of channel 1 or 2 of the sound, read from
// its frames wherever they lie. Empty when fewer than 2 intervals could be read.
std::vector<FourierCoefficient> ComputeFramesFourier(const SineTable& table, const FrameSource& source, int channel,
                                                     std::int64_t first, std::int64_t last, std::int32_t count);

// The harmonics of a checked selection of the view: over its columns at the default mapping,
// over the frames its columns cover at any other.
struct ProgramState;
std::vector<FourierCoefficient> ComputeSelectionFourier(const ProgramState& state, const FourierSelection& selection,
                                                        std::int32_t count);

// A frequency as the exchange file writes it: at most 15 significant digits, no exponent,
// no trailing zeros, decimal comma.
std::string FrequencyText(double x);

// The 3 + 4K lines of the exchange file, without line ends.
std::vector<std::string> FourierExchangeLines(std::int32_t sampleRate, std::int32_t bitsPerSample,
                                              const std::vector<FourierCoefficient>& coefficients);

// ProgramDirectory + "~FOUCOE.TMP".
std::string FourierExchangePath(const ProgramState& state);

// Writes the lines, each ending in CR LF, replacing the file. 0, or 2035 reported.
int WriteFourierExchangeFile(ProgramState& state, const std::string& path, const std::vector<std::string>& lines);

// Reads the exchange file into the document's sampleRate, bitsPerSample and formatCode (for
// its current channel count), the coefficient count and PartialTable entries 1..2K (count is
// left alone). A missing file or line, a text that is not a number, or a count outside
// 0..250 (more than the table holds) gives 2036, reported, with nothing changed.
int ReadFourierExchangeFile(ProgramState& state, const std::string& path, std::int32_t& coefficientCount);
// The same on the file's text; its lines end in CR LF, LF or CR.
int ReadFourierExchangeText(ProgramState& state, std::string_view text, std::int32_t& coefficientCount);

// The format a second instance synthesises the coefficients in: the analysed sound's own
// when it is one of the program's; otherwise the next of the program's rates up (44100 for
// anything above it), 8 bits only for 8, else 16.
FormatCode ResynthesisFormatCode(std::int32_t channels, std::int32_t bitsPerSample, std::int32_t sampleRate);

// The conversions of the exchange file's lines; false when the text is not such a number.
bool ParseExchangeInteger(const std::string& text, std::int32_t& value);
bool ParseExchangeDecimal(const std::string& text, double& value);

}  // namespace tarvelo
