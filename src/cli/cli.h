#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "program/program_state.h"
#include "program/plain_host.h"

namespace tarvelo::cli {

// The arguments of one subcommand: positionals in order and --name value options.
class Arguments {
 public:
  Arguments(std::vector<std::string> words, const std::vector<std::string>& flagsWithoutValue);
  const std::vector<std::string>& positionals() const { return positionals_; }
  const std::vector<std::string>& words() const { return words_; }  // as given, for handing on
  bool has(const std::string& name) const { return options_.count(name) != 0; }
  std::optional<std::string> get(const std::string& name) const;
  std::string require(const std::string& name) const;  // throws UsageError when absent

 private:
  std::vector<std::string> words_;
  std::vector<std::string> positionals_;
  std::map<std::string, std::string> options_;
};

struct UsageError {
  std::string text;
};

// A plain host that also aborts a long task when the user presses Ctrl-C.
class CliHost : public PlainHost {
 public:
  CliHost();
  bool PollAbort() override;
};

// The state a subcommand works on, with the host that stands in for the window.
struct Session {
  CliHost host;
  ProgramState state{host};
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

 private:
  std::string path_;
};

// Prints key=value; numbers through the caller.
void Print(const std::string& key, const std::string& value);
// The failure form every subcommand ends with: result=N, message=TEXT, exit status 1.
int Fail(const ProgramState& state, int result);
// A failure whose text is not a numbered message (a parse error of a score, say).
int FailText(int result, const std::string& text);
// The first box the engine showed, or empty.
std::string FirstBoxText(const PlainHost& host);

int ParseInt(const std::string& text, const std::string& what);
double ParseDouble(const std::string& text, const std::string& what);

struct Command {
  std::string name;
  std::string usage;
  std::vector<std::string> flagsWithoutValue;
  std::function<int(const Arguments&)> run;
};

// Each subcommand's file registers itself with one of these at namespace scope.
struct Registration {
  explicit Registration(Command command);
};

const std::vector<Command>& Commands();

}  // namespace tarvelo::cli
