/*
 * Holds the entry point of tarvelo-cli and the helpers its subcommands share. main settles the
 * language, answers --help and --version itself, then finds the subcommand by name in the
 * registry, builds its Arguments from the words after the name and returns what its run function
 * returns. Registration objects at namespace scope fill that registry. A wrong command line
 * travels as a UsageError up to main and ends with status 2, while a failure of the work is
 * printed as result= and message= and ends with 1. The signal handler, the host's polling and
 * OutputFile::Commit share one interruption flag.
 */
#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string_view>

#include <malloc.h>
#include <sys/stat.h>

#include "cli/cli.h"
#include "document/wave_writer.h"
#include "files/file_commands.h"
#include "program/application.h"
#include "program/message_numbers.h"
#include "program/message_table.h"
#include "platform/own_files.h"

namespace tarvelo::cli {

namespace {

// The only thing the signal handler touches: a volatile sig_atomic_t is what a handler may
// portably write. PollAbort clears it, whereas Interrupted only looks.
volatile std::sig_atomic_t interrupted = 0;


void OnInterrupt(int) { interrupted = 1; }

// The vector is a local static, built on the first call, so Registration objects in different
// source files can add to it in whatever order their initializers run. A namespace-scope vector
// could be used before it was constructed.
std::vector<Command>& Registry() {
  static std::vector<Command> commands;
  return commands;
}

}  // namespace

// Ctrl-C ends the process in the default way until the first host exists; SIGTERM does so until
// CatchTermination is called.
CliHost::CliHost() { std::signal(SIGINT, OnInterrupt); }

void CliHost::CatchTermination() { std::signal(SIGTERM, OnInterrupt); }

bool CliHost::Interrupted() { return interrupted != 0; }

// Call it before the job starts: it points state.workFile.path at the temporary, which is where
// the job has to write. The signal handler is installed before the temporary is made, so no moment
// remains in which SIGTERM would kill the process and leave that file behind.
int OutputFile::Begin(ProgramState& state, const std::string& path) {
  path_ = path;
  CliHost::CatchTermination();  // a job stopped by SIGTERM removes its temporary file too
  const ReplaceRefusal refusal = file_.Begin(path);
  if (refusal == ReplaceRefusal::None) {
    state.workFile.path = file_.temporary();
    return 0;
  }
  // A read-only file or a missing folder: the producers' own message for an unopened file.
  const int message = CopyResultMessage(CopyResultOf(refusal));
  return message == kMessageCannotSave ? kSynthesisMessages.fileNotOpened : message;
}

// Reads the flag without clearing it. An interruption that PollAbort already took no longer shows
// here, so callers look at the job's own result first and commit only when it is 0.
int OutputFile::Commit() {
  if (CliHost::Interrupted()) return kMessageAborted;
  return file_.Commit() ? 0 : kMessageCannotSave;
}

// stat follows symbolic links, so a link to a regular file passes. A name that cannot be examined,
// such as a missing file, also gives false, and the command's own opening then reports it.
bool RefusedInput(const ProgramState& state, const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode) || S_ISDIR(info.st_mode)) return false;
  FailNamed(state, kMessageInputNotRegular, path);
  return true;
}

// Only the two refusals named here are printed. Any other one gives false, as None does, and is
// left to the writer that puts the file in place.
bool RefusedOutputName(const ProgramState& state, const std::string& path) {
  const ReplaceRefusal refusal = CheckReplaceable(path);
  if (refusal != ReplaceRefusal::Link && refusal != ReplaceRefusal::NotRegular) return false;
  FailNamed(state, refusal == ReplaceRefusal::Link ? kMessageLinkRefused : kMessageOutputNotRegular, path);
  return true;
}

// Taking the interruption resets the flag, so one Ctrl-C aborts one task. With none pending, the
// plain host decides.
bool CliHost::PollAbort() {
  if (interrupted != 0) {
    interrupted = 0;
    return true;
  }
  return PlainHost::PollAbort();
}

Registration::Registration(Command command) { Registry().push_back(std::move(command)); }

const std::vector<Command>& Commands() { return Registry(); }

// With "summary" as a flag, the words a.wav --summary --view 100 give the positional a.wav and the
// options summary="" and view="100". An option's value is taken whatever it looks like, so --gain
// -6 works, and a repeated option keeps its last value. A word with a single dash, other than -o,
// is a positional.
Arguments::Arguments(std::vector<std::string> words, const std::vector<std::string>& flagsWithoutValue,
                     Language language)
    : words_(words), language_(language) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& w = words[i];
    if (w == "--") {  // the end of the options: what follows is taken as it is
      // For example, -- -o x gives the two positionals -o and x.
      positionals_.insert(positionals_.end(), words.begin() + std::ptrdiff_t(i) + 1, words.end());
      break;
    }
    if (w.size() > 2 && w.rfind("--", 0) == 0) {
      std::string name = w.substr(2);
      // Read before the subcommand only: here it would be taken for nothing.
      if (name == "lang" || name.rfind("lang=", 0) == 0) throw UsageError{TR_TEXT("Cli", "--lang va antes de la orden")};
      bool bare = false;
      for (const auto& f : flagsWithoutValue) bare = bare || f == name;
      if (bare) {
        options_[name] = "";
      } else {
        if (i + 1 >= words.size()) throw UsageError{TR_TEXT("Cli", "--%1 necesita un valor"), {name}};
        // Advancing i here consumes the value, so the loop does not meet it again as a positional.
        options_[name] = words[++i];
      }
    } else if (w == "-o") {
      if (i + 1 >= words.size()) throw UsageError{TR_TEXT("Cli", "-o necesita un nombre de archivo")};
      options_["o"] = words[++i];
    } else {
      positionals_.push_back(w);
    }
  }
}

// An absent option gives nullopt, while a flag that was given holds an empty string; the two must
// not be confused.
std::optional<std::string> Arguments::get(const std::string& name) const {
  auto it = options_.find(name);
  if (it == options_.end()) return std::nullopt;
  return it->second;
}

// Options are stored without their dashes, so the message puts them back: -o for "o", --format for
// "format".
std::string Arguments::require(const std::string& name) const {
  auto v = get(name);
  if (!v) throw UsageError{TR_TEXT("Cli", "%1 es obligatoria"), {name == "o" ? "-o" : "--" + name}};
  return *v;
}

void Print(const std::string& key, const std::string& value) { std::cout << key << '=' << value << '\n'; }

// Returns the exit status, so that a command can end with "return Fail(...)".
int Fail(const ProgramState& state, int result) {
  Print("result", std::to_string(result));
  Print("message", ErrorText(state, result));
  return 1;
}

// Starts from MessageText, whose %1 is still open, and fills it with the name.
int FailNamed(const ProgramState& state, int result, const std::string& name) {
  return FailText(result, FillMessage(MessageText(state, result), {name}));
}

int FailText(int result, const std::string& text) {
  Print("result", std::to_string(result));
  Print("message", text);
  return 1;
}

std::string FirstBoxText(const PlainHost& host) { return host.boxes.empty() ? std::string() : host.boxes.front().text; }

// The whole word must be a decimal number: "12x" leaves end at the x and is refused. Empty text
// needs its own test, because there end already stands at the terminator. errno is cleared first
// since strtol sets it only on failure. Where long has 64 bits, 3000000000 converts without an
// error, and only the INT32_MAX test stops it from being cut down to an int.
int ParseInt(const std::string& text, const std::string& what) {
  char* end = nullptr;
  errno = 0;
  long v = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || errno != 0 || v < INT32_MIN || v > INT32_MAX)
    throw UsageError{TR_TEXT("Cli", "%1 debe ser un número entero: %2"), {what, text}};
  return int(v);
}

// Whatever strtod reads to the end is accepted, including 1e3, inf and nan, so a caller that needs
// a finite number or a range has to check it itself.
double ParseDouble(const std::string& text, const std::string& what) {
  char* end = nullptr;
  double v = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0') throw UsageError{TR_TEXT("Cli", "%1 debe ser un número: %2"), {what, text}};
  return v;
}

}  // namespace tarvelo::cli

namespace {

using tarvelo::Language;
using tarvelo::Translate;

const char* Environment(const char* name) { return std::getenv(name); }

std::string Text(Language language, tarvelo::CatalogueText text, std::initializer_list<std::string_view> values = {}) {
  return tarvelo::FillMessage(Translate(language, text), values);
}

// Also the source of the manual page, which help2man makes from it at build time.
void PrintHelp(std::ostream& out, Language language) {
  out << Translate(language, TR_TEXT("Cli",
                                     "Uso: tarvelo-cli ORDEN [ARGUMENTOS...]\n"
                                     "El motor de Tarvelo para guiones. La salida son líneas clave=valor;\n"
                                     "un fallo escribe result=N y message=TEXTO y termina con 1; una línea de "
                                     "órdenes errónea termina con 2.\n\n"
                                     "Órdenes:\n"));
  // A column of names, so that each subcommand becomes one item of the manual page.
  std::size_t width = 0;
  // With the names play and eval-text the width is 9, and play is followed by 9 + 2 - 4 = 7
  // spaces. As width is the longest name, the unsigned subtraction below cannot wrap.
  for (const auto& c : tarvelo::cli::Commands()) width = std::max(width, c.name.size());
  for (const auto& c : tarvelo::cli::Commands())
    out << "  " << c.name << std::string(width + 2 - c.name.size(), ' ') << Translate(language, c.usage) << '\n';
  out << Translate(language, TR_TEXT("Cli",
                                     "\nOpciones:\n"
                                     "  --help     muestra esta ayuda y termina\n"
                                     "  --version  muestra la versión y termina\n"
                                     "  --lang L   el idioma de los textos, es, en o ca (el del sistema si no se da);\n"
                                     "             va antes de ORDEN\n"));
}

// The language of the texts: --lang CODE or --lang=CODE before the subcommand, or the
// environment's. first moves past the option; a wrong code is printed and gives nothing.
std::optional<Language> LanguageOfCommandLine(int argc, char** argv, int& first) {
  // Needed even when --lang is given: complaints about --lang itself have no chosen language yet
  // and are shown in this one.
  const Language environment = tarvelo::LanguageOfEnvironment(Environment);
  if (first >= argc) return environment;
  const std::string_view word = argv[first];
  std::string_view code;
  if (word == "--lang") {
    if (first + 1 >= argc) {
      std::cerr << Translate(environment, TR_TEXT("Cli", "tarvelo-cli: --lang necesita un idioma: es, en o ca"))
                << '\n';
      return std::nullopt;
    }
    code = argv[first + 1];
    first += 2;
  } else if (word.rfind("--lang=", 0) == 0) {
    // 7 is the length of "--lang=".
    code = word.substr(7);
    first += 1;
  } else {
    return environment;
  }
  for (const Language language : {Language::Spanish, Language::English, Language::Catalan})
    if (code == tarvelo::LanguageCode(language)) return language;
  std::cerr << Text(environment, TR_TEXT("Cli", "tarvelo-cli: '%1' no es un idioma de --lang: es, en o ca"), {code})
            << '\n';
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  // Blocks of up to 8 MiB come from the heap, and freed ones stay in it: handing pages back
  // (unmapping or trimming) flushes the address translations of every processor that ran a
  // worker thread of this short-lived process, which costs more than keeping the pages.
  mallopt(M_MMAP_THRESHOLD, 8 << 20);
  mallopt(M_TRIM_THRESHOLD, 32 << 20);
  // Must come before any output. From here std::cout and C stdio keep separate buffers, so mixing
  // the two on one stream could change the order of the lines.
  std::ios::sync_with_stdio(false);
  tarvelo::IgnoreFileSizeSignal();
  int first = 1;
  const std::optional<Language> chosen = LanguageOfCommandLine(argc, argv, first);
  // LanguageOfCommandLine has already printed the reason.
  if (!chosen) return 2;
  const Language language = *chosen;
  // Help that was asked for goes to the standard output with status 0. A command line without a
  // subcommand is an error: the same text goes to the standard error, with status 2.
  if (first >= argc || std::strcmp(argv[first], "--help") == 0 || std::strcmp(argv[first], "-h") == 0) {
    PrintHelp(first >= argc ? std::cerr : std::cout, language);
    return first >= argc ? 2 : 0;
  }
  if (std::strcmp(argv[first], "--version") == 0) {
    std::cout << "tarvelo-cli " << tarvelo::kProgramVersion << '\n';
    return 0;
  }
  const std::string name = argv[first];
  for (const auto& c : tarvelo::cli::Commands()) {
    if (c.name != name) continue;
    try {
      // For tarvelo-cli --lang en info a.wav, first is 3, so the name is info and the only word is
      // a.wav. Arguments is built inside the try because its constructor throws UsageError just as
      // the commands do.
      tarvelo::cli::Arguments args(std::vector<std::string>(argv + first + 1, argv + argc), c.flagsWithoutValue,
                                   language);
      return c.run(args);
    } catch (const tarvelo::cli::UsageError& e) {
      // Filled in two steps: the error's own %1 to %3 first, then the finished sentence becomes %2
      // of the usage message, whose numbers mean other things.
      const std::string problem = Text(language, e.text, {e.values[0], e.values[1], e.values[2]});
      std::cerr << Text(language, TR_TEXT("Cli", "tarvelo-cli %1: %2\nuso: tarvelo-cli %1 %3"),
                        {name, problem, Translate(language, c.usage)})
                << '\n';
      return 2;
    }
  }
  std::cerr << Text(language, TR_TEXT("Cli", "tarvelo-cli: orden desconocida '%1'"), {name}) << '\n';
  PrintHelp(std::cerr, language);
  return 2;
}
