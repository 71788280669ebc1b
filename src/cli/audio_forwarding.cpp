// tarvelo-cli play and record: handed on, with the same words, to tarvelo-cli-audio, which
// lies beside tarvelo-cli in the build and in the program's library folder once installed.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "cli/audio_commands.h"
#include "cli/cli.h"
#include "program/message_table.h"

namespace tarvelo::cli {

namespace {

// The folder of the running program, with its final "/"; empty when unknown.
std::string OwnFolder() {
  std::string path(4096, '\0');
  const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
  if (n <= 0 || std::size_t(n) >= path.size()) return "";
  path.resize(std::size_t(n));
  return path.substr(0, path.rfind('/') + 1);
}

int HandOn(const std::string& name, const Arguments& args) {
  // The language goes along, so that the other program speaks as this one was told to.
  std::vector<std::string> words{kAudioProgram, std::string("--lang=") + LanguageCode(args.language()), name};
  words.insert(words.end(), args.words().begin(), args.words().end());
  std::vector<char*> argv;
  for (auto& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  const std::string folder = OwnFolder();
  int error = ENOENT;
  for (const std::string& place : {folder, folder + TARVELO_AUDIO_PROGRAM_FOLDER "/"}) {
    if (folder.empty()) break;
    const std::string program = place + kAudioProgram;
    ::execv(program.c_str(), argv.data());
    if (errno != ENOENT) error = errno;  // the most telling reason why it did not run
  }
  std::cerr << FillMessage(Translate(args.language(), TR_TEXT("Cli", "tarvelo-cli %1: no puedo ejecutar %2: %3")),
                           {name, kAudioProgram, std::strerror(error)})
            << '\n';
  return 1;
}

const Registration play{{"play", kPlayUsage, {}, [](const Arguments& args) { return HandOn("play", args); }}};
const Registration record{{"record", kRecordUsage, {"listen"}, [](const Arguments& args) { return HandOn("record", args); }}};
const Registration listen{{"listen", kListenUsage, {}, [](const Arguments& args) { return HandOn("listen", args); }}};

}  // namespace

}  // namespace tarvelo::cli
