// tarvelo-cli edit: the window's edits of a sound, for scripts.
#include "cli/cli.h"
#include "edit/edit_commands.h"

namespace tarvelo::cli {

namespace {

// "FIRST,COUNT" as a range of frames.
FrameRange ParseRange(const std::string& text, const std::string& what) {
  // "100,50" gives first 100, count 50 and channel 0. The text is split at the first comma, so in
  // "1,2,3" the rest, "2,3", is refused by ParseInt. The range is not compared with the sound's
  // length here.
  const auto comma = text.find(',');
  if (comma == std::string::npos) throw UsageError{TR_TEXT("Cli", "%1 necesita PRIMERA,CANTIDAD"), {what}};
  return {ParseInt(text.substr(0, comma), what), ParseInt(text.substr(comma + 1), what), 0};
}

// Turns the options into one EditRequest and has WriteEdit produce the result in the output's
// temporary file. Everything that can be refused on the command line is settled before that
// temporary is made.
int RunEdit(const Arguments& args) {
  if (args.positionals().size() != 1) throw UsageError{TR_TEXT("Cli", "hace falta un ARCHIVO")};
  const std::string out = args.require("o");
  static const std::pair<const char*, EditOperation> kRangeOptions[] = {
      {"cut", EditOperation::Delete},      {"trim", EditOperation::Trim},
      {"silence", EditOperation::Silence}, {"fade-in", EditOperation::FadeIn},
      {"fade-out", EditOperation::FadeOut},
  };
  const std::string& in = args.positionals()[0];
  Session session(args);
  ProgramState& state = session.state;
  if (RefusedInput(state, in)) return 1;
  // Files of other formats are edited through a converted copy, as they are shown.
  ScratchWorkFile scratch(state, "tarvelo-edit");
  // Taken now, because insertedCopy and output.Begin later point state.workFile.path at files of
  // their own.
  const std::string copy = state.workFile.path;
  OtherSound sound;
  if (const int opened = sound.Open(state, in, copy); opened != 0) return Fail(state, opened);
  const std::int64_t frames = sound.Frames().Format().frames;

  EditRequest request;
  // Counts the edits that were given. Each one found overwrites the request, so the request is
  // only meaningful when the count ends at exactly 1.
  int chosen = 0;
  const int channel = args.has("channel") ? ParseInt(*args.get("channel"), "--channel") : 0;
  if (channel < 0 || channel > 2) throw UsageError{TR_TEXT("Cli", "--channel debe ser 1 o 2")};
  for (const auto& [name, operation] : kRangeOptions) {
    if (const auto value = args.get(name)) {
      request.operation = operation;
      request.range = ParseRange(*value, std::string("--") + name);
      ++chosen;
    }
  }
  if (const auto db = args.get("gain")) {
    request.operation = EditOperation::Gain;
    request.gainDb = ParseDouble(*db, "--gain");
    // A number outside what the edit takes is a numbered failure with status 1, unlike a word that
    // is no number, which ParseDouble turns into a usage error with status 2.
    if (const int refused = CheckGain(request.gainDb)) return Fail(state, refused);
    ++chosen;
  }
  if (const auto peak = args.get("normalize")) {
    request.operation = EditOperation::Normalize;
    request.peakDbfs = ParseDouble(*peak, "--normalize");
    if (const int refused = CheckPeak(request.peakDbfs)) return Fail(state, refused);
    ++chosen;
  }
  if (args.has("invert")) {
    request.operation = EditOperation::Invert;
    ++chosen;
  }
  // Declared out here and not inside the branch below, because request.pasted points into it and
  // must stay valid until WriteEdit returns.
  OtherSound inserted;
  ScratchWorkFile insertedCopy(state, "tarvelo-insert");
  if (const auto value = args.get("insert")) {
    // Only the first comma separates, so the file name may hold others: "100,a,b.wav" means sample
    // 100 and the file a,b.wav.
    const auto comma = value->find(',');
    if (comma == std::string::npos) throw UsageError{TR_TEXT("Cli", "--insert necesita MUESTRA,OTRO.wav")};
    request.operation = EditOperation::Paste;
    request.range = {ParseInt(value->substr(0, comma), "--insert"), 0, 0};
    const std::string other = value->substr(comma + 1);
    if (RefusedInput(state, other)) return 1;
    // Uses the path insertedCopy has just set, so a conversion of the second sound does not
    // overwrite the working copy of the first.
    if (inserted.Open(state, other, state.workFile.path) != 0) return Fail(state, kMessageClipboardNotRead);
    request.pasted = &inserted.Frames();
    ++chosen;
  }
  if (chosen != 1)
    throw UsageError{TR_TEXT("Cli", "indique exactamente una de --cut --trim --silence --fade-in --fade-out --gain "
                                    "--normalize --invert --insert")};
  // The whole sound unless a range was given.
  if (request.operation == EditOperation::Gain || request.operation == EditOperation::Normalize ||
      request.operation == EditOperation::Invert)
    request.range = {0, frames, 0};
  // Set last, since the assignments above replace the whole range and leave its channel at 0.
  request.range.channel = channel;

  OutputFile output;
  // Begin moves state.workFile.path to the temporary beside the output, which is the path
  // WriteEdit receives next.
  if (const int refused = output.Begin(state, out)) return FailNamed(state, refused, out);
  std::int64_t written = 0;
  int result = WriteEdit(state, sound.Frames(), request, state.workFile.path, &written);
  if (result == 0) result = output.Commit();
  if (result != 0) return Fail(state, result);
  Print("result", "0");
  Print("sampleCount", std::to_string(written));
  // Frames times the bytes of one frame: 1000 frames of 4 bytes give 4000. The product is computed
  // in 64 bits because written is.
  Print("dataSize", std::to_string(written * sound.Frames().Format().blockAlign));
  return 0;
}

// Of the edits only --invert stands alone; the others take the next word as their value.
const Registration edit{{"edit",
                         TR_TEXT("Cli",
                                 "ARCHIVO -o SALIDA (--cut PRIMERA,CANTIDAD | --trim PRIMERA,CANTIDAD | "
                                 "--silence PRIMERA,CANTIDAD | --fade-in PRIMERA,CANTIDAD | "
                                 "--fade-out PRIMERA,CANTIDAD | --gain DB | --normalize DBFS | --invert | "
                                 "--insert MUESTRA,OTRO.wav) [--channel 1|2]"),
                         {"invert"},
                         RunEdit}};

}  // namespace

}  // namespace tarvelo::cli
