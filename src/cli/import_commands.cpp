// tarvelo-cli import: a text file of sample values as the new sound, read as a stream.
#include "cli/cli.h"
#include "import/text_import.h"

namespace tarvelo::cli {

namespace {

// "No puedo abrir el archivo origen del sonido a importar."
constexpr int kMessageImportSourceNotOpened = 2029;

int RunImport(const Arguments& args) {
  const int code = ParseInt(args.require("format"), "--format");
  if (code < 0 || code > 11) throw UsageError{"--format must be 0..11"};
  FileTextSource source;
  const std::string textPath = args.require("text");
  Session session;
  ProgramState& state = session.state;
  if (!source.Open(textPath)) return Fail(state, kMessageImportSourceNotOpened);
  state.workFile.path = args.require("o");
  const ImportResult outcome = ImportSoundFromText(state, code, source);
  if (outcome.badLine != 0) {
    // The notice has no message number of its own.
    const int status = FailText(-1, FirstBoxText(session.host));
    Print("line", std::to_string(outcome.badLine));
    return status;
  }
  if (outcome.result != 0) return Fail(state, outcome.result);
  const AudioFormat format = DecodeFormatCode(code);
  Print("result", "0");
  Print("sampleCount", std::to_string(outcome.dataBytes / (format.channels * (format.bitsPerSample / 8))));
  Print("dataSize", std::to_string(outcome.dataBytes));
  return 0;
}

const Registration import{{"import", "--format CODE --text FILE -o OUT", {}, RunImport}};

}  // namespace

}  // namespace tarvelo::cli
