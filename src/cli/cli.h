#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/catalogue.h"
#include "program/program_state.h"
#include "program/plain_host.h"
#include "platform/replacing_file.h"

namespace tarvelo::cli {

// The arguments of one subcommand: positionals in order and --name value options.
class Arguments {
 public:
  Arguments(std::vector<std::string> words, const std::vector<std::string>& flagsWithoutValue,
            Language language = Language::Spanish);
  // The language of every text the command shows (--lang or the environment's).
  Language language() const { return language_; }
  const std::vector<std::string>& positionals() const { return positionals_; }
  const std::vector<std::string>& words() const { return words_; }  // as given, for handing on
  bool has(const std::string& name) const { return options_.count(name) != 0; }
  std::optional<std::string> get(const std::string& name) const;
  std::string require(const std::string& name) const;  // throws UsageError when absent

 private:
  std::vector<std::string> words_;
  std::vector<std::string> positionals_;
  std::map<std::string, std::string> options_;
  Language language_;
};

// A wrong command line: a text of the catalogue, shown in the command's language with its
// values for %1, %2 and %3.
struct UsageError {
  CatalogueText text;
  std::array<std::string, 3> values{};
};

// A plain host that also aborts a long task when the user presses Ctrl-C.
class CliHost : public PlainHost {
 public:
  CliHost();
  bool PollAbort() override;
  // SIGTERM then stops the task as Ctrl-C does, so that it ends through its normal path
  // (a recording keeps what arrived, a job leaves no temporary file).
  static void CatchTermination();
  // An interruption came that no poll has taken yet.
  static bool Interrupted();
};

// The state a subcommand works on, with the host that stands in for the window.
struct Session {
  explicit Session(Language language) : state(host, language) {}
  explicit Session(const Arguments& args) : Session(args.language()) {}
  CliHost host;
  ProgramState state;
};

// A working file of the command's own, in the temporary directory, for a sound that has to
// be converted before it can be shown or for a recording; removed when the command ends.
class ScratchWorkFile {
 public:
  explicit ScratchWorkFile(ProgramState& state, const std::string& prefix = "tarvelo-copy");
  ~ScratchWorkFile();
  ScratchWorkFile(const ScratchWorkFile&) = delete;
  ScratchWorkFile& operator=(const ScratchWorkFile&) = delete;
  bool created() const { return !path_.empty(); }
  // Removes the name once the copy is open: the open file stays readable, and a command
  // killed from now on (a closed pipe, SIGTERM) leaves nothing in the temporary folder.
  void Unlink();

 private:
  std::string path_;
};

// The file -o names. The job writes a temporary file in its folder (the working file points
// there), which replaces the file only once the job is complete and uninterrupted: a
// refused input, a failure, Ctrl-C or a kill leaves the old file as it was.
class OutputFile {
 public:
  // Checks the name and makes the temporary; from then on SIGTERM stops the job as Ctrl-C
  // does. 0, or the message it is refused with: a symbolic link, a name that is no regular
  // file, a folder that takes no new file, or the producers' 2018.
  int Begin(ProgramState& state, const std::string& path);
  // 0 once the file is in place; 2043 when an interruption came meanwhile, 2016 when it
  // could not be put in place (the old file stays then).
  int Commit();
  const std::string& path() const { return path_; }

 private:
  ReplacingFile file_;
  std::string path_;
};

// An input that is not a regular file (a pipe would block, /dev/zero never end) is refused
// before anything is opened or written: true when it was, once the failure is printed. A
// folder goes on to its command's own refusal.
bool RefusedInput(const ProgramState& state, const std::string& path);

// For an -o whose own writer puts it in place through a temporary file (the Fourier exchange
// file): a symbolic link or a name held by no regular file is refused with the
// message every -o gives it. True when it was, once the failure is printed.
bool RefusedOutputName(const ProgramState& state, const std::string& path);

// Prints key=value; numbers through the caller.
void Print(const std::string& key, const std::string& value);
// The failure form every subcommand ends with: result=N, message=TEXT, exit status 1.
int Fail(const ProgramState& state, int result);
// The failure form for a message whose text names a file (%1).
int FailNamed(const ProgramState& state, int result, const std::string& name);
// A failure whose text is not a numbered message (a parse error of a score, say).
int FailText(int result, const std::string& text);
// The first box the engine showed, or empty.
std::string FirstBoxText(const PlainHost& host);

int ParseInt(const std::string& text, const std::string& what);
double ParseDouble(const std::string& text, const std::string& what);

struct Command {
  std::string name;
  CatalogueText usage;  // the arguments after the name
  std::vector<std::string> flagsWithoutValue;
  std::function<int(const Arguments&)> run;
};

// Each subcommand's file registers itself with one of these at namespace scope.
struct Registration {
  explicit Registration(Command command);
};

const std::vector<Command>& Commands();

}  // namespace tarvelo::cli
