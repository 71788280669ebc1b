// tarvelo-cli info and number: the reader as the open-by-name step runs it, and NumberText.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "cli/cli.h"
#include "document/audio_decoder.h"
#include "document/document.h"
#include "document/number_text.h"
#include "document/wave_reader.h"
#include "platform/file_reading.h"
#include "view/layout.h"

namespace tarvelo::cli {

ScratchWorkFile::ScratchWorkFile(ProgramState& state, const std::string& prefix) {
  const char* dir = std::getenv("TMPDIR");
  std::string name = std::string(dir != nullptr && *dir != '\0' ? dir : "/tmp") + "/" + prefix + "-XXXXXX";
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return;
  ::close(fd);
  path_ = name;
  state.workFile.path = path_;
}

ScratchWorkFile::~ScratchWorkFile() { Unlink(); }

// Clearing path_ makes a second call harmless, so the destructor does nothing after an explicit
// Unlink and cannot remove a later file that took the same name.
void ScratchWorkFile::Unlink() {
  if (!path_.empty()) ::unlink(path_.c_str());
  path_.clear();
}

namespace {

// A sound without samples is not cut short like other failures: its header values are still
// printed, and the message and status 1 come at the end.
int RunInfo(const Arguments& args) {
  if (args.positionals().size() != 1) throw UsageError{TR_TEXT("Cli", "hace falta un ARCHIVO")};
  Session session(args);
  ProgramState& state = session.state;
  if (RefusedInput(state, args.positionals()[0])) return 1;
  ScratchWorkFile copy(state);
  ResetDocument(state);
  const int result = ReadWaveFile(state, args.positionals()[0]);
  copy.Unlink();
  if (result != 0 && result != kMessageNoSound) return Fail(state, result);
  const SoundDocument& doc = state.document;
  const ViewState& view = state.view;
  // The frames that fall to one summary column, rounded. A sound with fewer frames than half the
  // columns would round to 0, so 1 is the least.
  const auto width = std::max<std::int64_t>(1, RoundToInt64(double(doc.sampleCount) / kSummaryColumns));
  Print("result", std::to_string(result));
  Print("formatCode", std::to_string(doc.formatCode));
  Print("channels", std::to_string(doc.channels));
  Print("bitsPerSample", std::to_string(doc.bitsPerSample));
  Print("sampleRate", std::to_string(doc.sampleRate));
  Print("blockAlign", std::to_string(doc.blockAlign));
  Print("sampleCount", std::to_string(doc.sampleCount));
  Print("dataOffset", std::to_string(doc.dataOffset));
  Print("dataSize", std::to_string(doc.dataChunk.size));
  Print("columnWidth", std::to_string(width));
  // Loaded before viewCount is printed, so that the count and the view lines below describe the
  // view that was asked for.
  if (auto start = args.get("view")) LoadView(state, ParseInt(*start, "--view"), kViewFrames);
  Print("viewCount", std::to_string(view.viewCount));
  if (!doc.convertedFrom.empty()) Print("converted", doc.convertedFrom);
  if (!doc.decodedSource.empty()) Print("source", doc.decodedSource);
  if (args.has("summary")) {
    const StripRows strip = SummaryStripRows(view, doc.channels, doc.bitsPerSample);
    // Each line holds the column, then the highest and lowest row of channel 1, then those of
    // channel 2.
    for (std::size_t c = 0; c < kSummaryColumns; ++c)
      Print("summary", std::to_string(c) + ' ' + std::to_string(strip.max1[c]) + ' ' + std::to_string(strip.min1[c]) +
                           ' ' + std::to_string(strip.max2[c]) + ' ' + std::to_string(strip.min2[c]));
  }
  if (args.has("view")) {
    const ViewLayout layout = LayoutRows(kSummaryHeight, doc.channels);
    const auto rows1 = WaveRows(view, layout, 1, doc.bitsPerSample),
               rows2 = WaveRows(view, layout, 2, doc.bitsPerSample);
    // Each line holds the position counted from 0 within the view, the values of both channels,
    // and the rows these take in a drawing kSummaryHeight high.
    for (std::size_t f = 0; f < std::size_t(view.viewCount); ++f)
      Print("view", std::to_string(f) + ' ' + std::to_string(view.values1[f]) + ' ' + std::to_string(view.values2[f]) +
                        ' ' + std::to_string(rows1[f]) + ' ' + std::to_string(rows2[f]));
  }
  // Fail would print a second result line, so only the message is added here.
  if (result == kMessageNoSound) {
    Print("message", ErrorText(state, result));
    return 1;
  }
  return 0;
}

// The working copy the window would show for FILE, written as a WAV file; the file is never
// replaced by its own copy.
int RunDecode(const Arguments& args) {
  if (args.positionals().size() != 1) throw UsageError{TR_TEXT("Cli", "hace falta un ARCHIVO")};
  const std::string& input = args.positionals()[0];
  const std::string output = args.require("o");
  if (SameFile(input, output)) throw UsageError{TR_TEXT("Cli", "-o nombra el archivo que se decodifica")};
  Session session(args);
  ProgramState& state = session.state;
  if (RefusedInput(state, input)) return 1;
  RiffFile file;
  // The input is opened before the output is begun, so one that cannot be read causes no temporary
  // file to be made.
  if (!file.OpenRead(input)) return Fail(state, kMessageCannotRead);
  // Decoded into a temporary file beside OUT, which replaces it only when complete: a
  // refused or interrupted decoding leaves the old OUT as it was.
  OutputFile out;
  if (const int refused = out.Begin(state, output)) return FailNamed(state, refused, output);
  DecodedSource source;
  int result = DecodeToWaveFile(state, file, input, state.workFile.path, source);
  // Put in place only after a complete decoding; otherwise the decoder's own result is the one
  // reported.
  if (result == 0) result = out.Commit();
  if (result != 0) return Fail(state, result);
  Print("result", "0");
  Print("source", source.Name());
  // At most two channels are reported: a source with six prints channels=2.
  Print("channels", std::to_string(std::min(2, source.channels)));
  Print("sampleRate", std::to_string(source.sampleRate));
  Print("sampleCount", std::to_string(source.frames));
  Print("converted", DecodingSummary(state, source));
  return 0;
}

// Prints one line per word, so a wrong word stops the command after the lines of those before it.
// Negative numbers arrive as positionals, since a single dash does not start an option.
int RunNumber(const Arguments& args) {
  for (const auto& word : args.positionals()) std::cout << NumberText(ParseDouble(word, "X")) << '\n';
  return 0;
}

// Listing summary as a flag keeps it from swallowing the next word; --view is not listed and takes
// its start from there.
const Registration info{{"info", TR_TEXT("Cli", "ARCHIVO [--summary] [--view INICIO]"), {"summary"}, RunInfo}};
const Registration decode{{"decode", TR_TEXT("Cli", "ARCHIVO -o SALIDA.wav"), {}, RunDecode}};
const Registration number{{"number", TR_TEXT("Cli", "X ..."), {}, RunNumber}};

}  // namespace

}  // namespace tarvelo::cli
