// tarvelo-cli import: a text file of sample values as the new sound, read as a stream.
#include <sys/stat.h>

#include "cli/cli.h"
#include "import/text_import.h"
#include "program/message_numbers.h"

namespace tarvelo::cli {

namespace {

// "No puedo abrir el archivo origen del sonido a importar."

// The output would replace the text while it is read: the same file under any name.
bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa {}, sb {};
  if (::stat(a.c_str(), &sa) != 0 || ::stat(b.c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// The numbered message a failed reading of the new sound showed, found by its text.
int ShownMessage(const ProgramState& state, const std::string& text) {
  for (int n = 2001; n <= 2999; ++n)
    if (!MessageText(state, n).empty() && ErrorText(state, n) == text) return n;
  return -1;
}

int RunImport(const Arguments& args) {
  const int code = ParseInt(args.require("format"), "--format");
  if (code < 0 || code > 11) throw UsageError{TR_TEXT("Cli", "--format debe ser 0..11")};
  FileTextSource source;
  const std::string textPath = args.require("text");
  const std::string outPath = args.require("o");
  Session session(args);
  ProgramState& state = session.state;
  if (RefusedInput(state, textPath)) return 1;
  if (!source.Open(textPath)) return Fail(state, kMessageImportSourceNotOpened);
  if (SameFile(textPath, outPath)) throw UsageError{TR_TEXT("Cli", "-o nombra el texto que se importa")};
  OutputFile out;
  if (const int refused = out.Begin(state, outPath)) return FailNamed(state, refused, outPath);
  ImportResult outcome = ImportSoundFromText(state, code, source);
  // A text without lines is written as a sound without samples, which opening reports.
  if (outcome.result == 0 && outcome.badLine == 0) outcome.result = out.Commit();
  if (outcome.badLine != 0) {
    // The notice has no message number of its own.
    const int status = FailText(-1, FirstBoxText(session.host));
    Print("line", std::to_string(outcome.badLine));
    return status;
  }
  if (outcome.result != 0) return Fail(state, outcome.result);
  // The sound is written, but reading it back showed a message (an empty text gives 2017),
  // as the window shows it.
  if (!session.host.boxes.empty()) {
    const std::string shown = FirstBoxText(session.host);
    return FailText(ShownMessage(state, shown), shown);
  }
  const AudioFormat format = DecodeFormatCode(code);
  Print("result", "0");
  Print("sampleCount", std::to_string(outcome.dataBytes / (format.channels * (format.bitsPerSample / 8))));
  Print("dataSize", std::to_string(outcome.dataBytes));
  return 0;
}

const Registration import{{"import", TR_TEXT("Cli", "--format CÓDIGO --text ARCHIVO -o SALIDA"), {}, RunImport}};

}  // namespace

}  // namespace tarvelo::cli
