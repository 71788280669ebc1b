#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include <malloc.h>
#include <sys/stat.h>

#include "cli/cli.h"
#include "document/wave_writer.h"
#include "files/file_commands.h"
#include "program/application.h"
#include "program/message_numbers.h"
#include "platform/own_files.h"

namespace tarvelo::cli {

namespace {

volatile std::sig_atomic_t interrupted = 0;


void OnInterrupt(int) { interrupted = 1; }

std::vector<Command>& Registry() {
  static std::vector<Command> commands;
  return commands;
}

}  // namespace

CliHost::CliHost() { std::signal(SIGINT, OnInterrupt); }

void CliHost::CatchTermination() { std::signal(SIGTERM, OnInterrupt); }

bool CliHost::Interrupted() { return interrupted != 0; }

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

int OutputFile::Commit() {
  if (CliHost::Interrupted()) return kMessageAborted;
  return file_.Commit() ? 0 : kMessageCannotSave;
}

bool RefusedInput(const ProgramState& state, const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode) || S_ISDIR(info.st_mode)) return false;
  FailNamed(state, kMessageInputNotRegular, path);
  return true;
}

bool RefusedOutputName(const ProgramState& state, const std::string& path) {
  const ReplaceRefusal refusal = CheckReplaceable(path);
  if (refusal != ReplaceRefusal::Link && refusal != ReplaceRefusal::NotRegular) return false;
  FailNamed(state, refusal == ReplaceRefusal::Link ? kMessageLinkRefused : kMessageOutputNotRegular, path);
  return true;
}

bool CliHost::PollAbort() {
  if (interrupted != 0) {
    interrupted = 0;
    return true;
  }
  return PlainHost::PollAbort();
}

Registration::Registration(Command command) { Registry().push_back(std::move(command)); }

const std::vector<Command>& Commands() { return Registry(); }

Arguments::Arguments(std::vector<std::string> words, const std::vector<std::string>& flagsWithoutValue)
    : words_(words) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& w = words[i];
    if (w == "--") {  // the end of the options: what follows is taken as it is
      positionals_.insert(positionals_.end(), words.begin() + std::ptrdiff_t(i) + 1, words.end());
      break;
    }
    if (w.size() > 2 && w.rfind("--", 0) == 0) {
      std::string name = w.substr(2);
      bool bare = false;
      for (const auto& f : flagsWithoutValue) bare = bare || f == name;
      if (bare) {
        options_[name] = "";
      } else {
        if (i + 1 >= words.size()) throw UsageError{"--" + name + " needs a value"};
        options_[name] = words[++i];
      }
    } else if (w == "-o") {
      if (i + 1 >= words.size()) throw UsageError{"-o needs a file name"};
      options_["o"] = words[++i];
    } else {
      positionals_.push_back(w);
    }
  }
}

std::optional<std::string> Arguments::get(const std::string& name) const {
  auto it = options_.find(name);
  if (it == options_.end()) return std::nullopt;
  return it->second;
}

std::string Arguments::require(const std::string& name) const {
  auto v = get(name);
  if (!v) throw UsageError{(name == "o" ? "-o" : "--" + name) + " is required"};
  return *v;
}

void Print(const std::string& key, const std::string& value) { std::cout << key << '=' << value << '\n'; }

int Fail(const ProgramState& state, int result) {
  Print("result", std::to_string(result));
  Print("message", ErrorText(state, result));
  return 1;
}

int FailNamed(const ProgramState& state, int result, const std::string& name) {
  return FailText(result, FillMessage(MessageText(state, result), {name}));
}

int FailText(int result, const std::string& text) {
  Print("result", std::to_string(result));
  Print("message", text);
  return 1;
}

std::string FirstBoxText(const PlainHost& host) { return host.boxes.empty() ? std::string() : host.boxes.front().text; }

int ParseInt(const std::string& text, const std::string& what) {
  char* end = nullptr;
  errno = 0;
  long v = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || errno != 0 || v < INT32_MIN || v > INT32_MAX)
    throw UsageError{what + " must be a whole number: " + text};
  return int(v);
}

double ParseDouble(const std::string& text, const std::string& what) {
  char* end = nullptr;
  double v = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0') throw UsageError{what + " must be a number: " + text};
  return v;
}

}  // namespace tarvelo::cli

namespace {

// Also the source of the manual page, which help2man makes from it at build time.
void PrintHelp(std::ostream& out) {
  out << "Usage: tarvelo-cli SUBCOMMAND [ARGUMENTS...]\n"
         "The engine of Tarvelo for scripts. Output is key=value lines;\n"
         "a failure prints result=N and message=TEXT and exits 1; a wrong command line exits 2.\n\n"
         "Subcommands:\n";
  // A column of names, so that each subcommand becomes one item of the manual page.
  std::size_t width = 0;
  for (const auto& c : tarvelo::cli::Commands()) width = std::max(width, c.name.size());
  for (const auto& c : tarvelo::cli::Commands())
    out << "  " << c.name << std::string(width + 2 - c.name.size(), ' ') << c.usage << '\n';
  out << "\nOptions:\n"
         "  --help     print this help and exit\n"
         "  --version  print the version and exit\n";
}

}  // namespace

int main(int argc, char** argv) {
  // Blocks of up to 8 MiB come from the heap, and freed ones stay in it: handing pages back
  // (unmapping or trimming) flushes the address translations of every processor that ran a
  // worker thread of this short-lived process, which costs more than keeping the pages.
  mallopt(M_MMAP_THRESHOLD, 8 << 20);
  mallopt(M_TRIM_THRESHOLD, 32 << 20);
  std::ios::sync_with_stdio(false);
  tarvelo::IgnoreFileSizeSignal();
  if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
    PrintHelp(argc < 2 ? std::cerr : std::cout);
    return argc < 2 ? 2 : 0;
  }
  if (std::strcmp(argv[1], "--version") == 0) {
    std::cout << "tarvelo-cli " << tarvelo::kProgramVersion << '\n';
    return 0;
  }
  const std::string name = argv[1];
  for (const auto& c : tarvelo::cli::Commands()) {
    if (c.name != name) continue;
    try {
      tarvelo::cli::Arguments args(std::vector<std::string>(argv + 2, argv + argc), c.flagsWithoutValue);
      return c.run(args);
    } catch (const tarvelo::cli::UsageError& e) {
      std::cerr << "tarvelo-cli " << name << ": " << e.text << "\nusage: tarvelo-cli " << name << ' ' << c.usage
                << '\n';
      return 2;
    }
  }
  std::cerr << "tarvelo-cli: unknown subcommand '" << name << "'\n";
  PrintHelp(std::cerr);
  return 2;
}
