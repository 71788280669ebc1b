// The Fourier exchange-file reader on arbitrary text: 0 or 2036; a refused text changes
// nothing; an accepted one sets a format that matches its lines and at most 500 entries; and
// the same text with CR alone as every line end reads the same.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "analysis/fourier.h"
#include "document/format_code.h"
#include "program/plain_host.h"
#include "program/program_state.h"

namespace {

constexpr double kUntouched = -12345.5;
constexpr std::int32_t kNoCount = -7;

struct Outcome {
  int result = 0;
  std::int32_t count = kNoCount;
  std::unique_ptr<tarvelo::PlainHost> host = std::make_unique<tarvelo::PlainHost>();
  std::unique_ptr<tarvelo::ProgramState> state = std::make_unique<tarvelo::ProgramState>(*host);
};

// The states are made once (their message table is costly) and reset before each reading.
void Read(Outcome& o, const std::string& text) {
  o.host->boxes.clear();
  o.count = kNoCount;
  o.state->partials.frequency.fill(kUntouched);
  o.state->partials.amplitude.fill(kUntouched);
  o.state->document.sampleRate = 1;
  o.state->document.bitsPerSample = 2;
  o.state->document.formatCode = 3;
  o.result = tarvelo::ReadFourierExchangeText(*o.state, text, o.count);
}

std::string WithCarriageReturns(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;  // CR LF: the LF becomes the CR
    out += text[i] == '\n' ? '\r' : text[i];
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarvelo;
  if (size > 65536) return -1;
  const std::string text(reinterpret_cast<const char*>(data), size);
  static Outcome o;
  Read(o, text);
  const SoundDocument& doc = o.state->document;
  const PartialTable& table = o.state->partials;
  if (o.result != 0 && o.result != kMessageExchangeNotRead) std::abort();
  if (o.result != 0) {
    if (o.count != kNoCount || doc.sampleRate != 1 || doc.bitsPerSample != 2 || doc.formatCode != 3) std::abort();
    for (std::size_t j = 0; j <= kMaxPartials; ++j)
      if (table.frequency[j] != kUntouched || table.amplitude[j] != kUntouched) std::abort();
    if (o.host->boxes.size() != 1) std::abort();  // reported once
  } else {
    if (o.count < 0 || 2 * o.count > kMaxPartials || !o.host->boxes.empty()) std::abort();
    if (doc.formatCode != ResynthesisFormatCode(doc.channels, doc.bitsPerSample, doc.sampleRate)) std::abort();
    // Always one of the program's formats, mono for a new instance's single channel.
    if (doc.formatCode < 0 || doc.formatCode > 11 || (doc.channels == 1 && doc.formatCode % 2 != 0)) std::abort();
    for (std::size_t j = 1; j <= kMaxPartials; ++j) {
      const bool read = j <= 2 * std::size_t(o.count);
      if (read != (table.frequency[j] != kUntouched) || read != (table.amplitude[j] != kUntouched)) std::abort();
      if (read && (!std::isfinite(table.frequency[j]) || !std::isfinite(table.amplitude[j]))) std::abort();
    }
  }
  static Outcome cr;
  Read(cr, WithCarriageReturns(text));
  if (cr.result != o.result || cr.count != o.count || cr.state->document.sampleRate != doc.sampleRate ||
      cr.state->document.bitsPerSample != doc.bitsPerSample)
    std::abort();
  for (std::size_t j = 0; j <= kMaxPartials; ++j)
    if (cr.state->partials.frequency[j] != table.frequency[j] || cr.state->partials.amplitude[j] != table.amplitude[j])
      std::abort();
  return 0;
}
