// tarvelo-cli's language: --lang or the environment chooses the language of what it tells
// people, never of what scripts read.
#include <gtest/gtest.h>

#include "engine/selection_test_sound.h"
#include "program/message_numbers.h"
#include "support/test_state.h"

namespace tarvelo {
namespace {

using test::RunCommand;

// Each test runs the built program through the shell and compares its exact output and exit code.
// Usage errors, failure messages and help must follow --lang, or the environment when the option
// is not given, while results and written files must stay byte for byte the same in every
// language. Because the variables of whoever runs the tests could change the outcome, the commands
// set LANGUAGE or clear the locale variables wherever the environment matters.
const std::string kCli = TARVELO_CLI_PATH;
// The tests' own environment speaks Spanish; each case sets the variables it means.
const std::string kNoLocale = "env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG ";

// The audio subcommands are optional in a build, and the help lists only what is there. The line
// break and two spaces match the entry in the list, not the word inside a sentence.
bool CliPlays() { return RunCommand(kCli + " --help 2>&1").find("\n  play ") != std::string::npos; }

// Takes the expected text from the message table itself, so a reworded message does not break the
// tests.
std::string MessageIn(Language language, int n) {
  PlainHost host;
  ProgramState state(host, language);
  return MessageText(state, n);
}

TEST(CliLanguage, LangOrEnvironmentChoosesUsageErrorsAndMessages) {
  // Indexed by the number of the language, so the order must be that of Language: Spanish,
  // English, Catalan.
  const std::string usage[] = {
      "tarvelo-cli info: hace falta un ARCHIVO\nuso: tarvelo-cli info ARCHIVO [--summary] [--view INICIO]\n",
      "tarvelo-cli info: one FILE is needed\nusage: tarvelo-cli info FILE [--summary] [--view START]\n",
      "tarvelo-cli info: cal un FITXER\nús: tarvelo-cli info FITXER [--summary] [--view INICI]\n",
  };
  const struct {
    std::string before;  // the environment and the options before the subcommand
    Language language;
  } cases[] = {
      {kNoLocale, Language::Spanish},
      {kNoLocale + "LANG=C.UTF-8 ", Language::Spanish},
      {kNoLocale + "LANG=en_US.UTF-8 ", Language::English},
      {kNoLocale + "LANGUAGE=ca LANG=en_US.UTF-8 ", Language::Catalan},
      {kNoLocale + "LC_ALL=en_GB.UTF-8 LANG=ca_ES.UTF-8 ", Language::English},
      {kNoLocale + "LC_MESSAGES=ca_ES.UTF-8 ", Language::Catalan},
      {"LANGUAGE=es ", Language::Spanish},
      {"LANGUAGE=ca " + kCli + " --lang en", Language::English},
      {"LANGUAGE=en " + kCli + " --lang=ca", Language::Catalan},
      {"LANGUAGE=en " + kCli + " --lang es", Language::Spanish},
  };
  for (const auto& c : cases) {
    // Rows that test --lang already hold the program's path, because the option goes after it; to
    // the others, which only set variables, the path is added.
    const std::string cli = c.before.find(kCli) != std::string::npos ? c.before : c.before + kCli;
    int code = 0;
    // The order of the redirections matters: errors go to the pipe first, then normal output is
    // thrown away. So only what was written as an error is compared.
    EXPECT_EQ(RunCommand(cli + " info 2>&1 >/dev/null", &code), usage[int(c.language)]) << c.before;
    // 2 is the code for a wrong command line; a command that was understood but failed, as with
    // the missing file below, gives 1.
    EXPECT_EQ(code, 2) << c.before;
    // A failure of the message table's, in the same language.
    EXPECT_EQ(RunCommand(cli + " info /nonexistent/tarvelo.wav 2>&1", &code),
              "result=2007\nmessage=" + MessageIn(c.language, kMessageCannotRead) + '\n')
        << c.before;
    EXPECT_EQ(code, 1) << c.before;
  }
  // The help names --lang in every language, the English one as it always read.
  EXPECT_EQ(RunCommand(kCli + " --lang en --help").rfind("Usage: tarvelo-cli SUBCOMMAND [ARGUMENTS...]\n", 0), 0u);
  for (const char* language : {"es", "en", "ca"})
    EXPECT_NE(RunCommand(kCli + " --lang " + language + " --help").find("\n  --lang L  "), std::string::npos);
}

TEST(CliLanguage, AWrongLanguageOptionIsAUsageError) {
  // Besides unknown names the rows try an empty value, no value at all and the option after the
  // subcommand. "en_US" is refused too: the option takes only the bare codes, unlike the
  // environment variables.
  const struct {
    std::string words;
    std::string printed;
  } cases[] = {
      {"--lang xx info", "tarvelo-cli: 'xx' no es un idioma de --lang: es, en o ca\n"},
      {"--lang=fr --help", "tarvelo-cli: 'fr' no es un idioma de --lang: es, en o ca\n"},
      {"--lang= info", "tarvelo-cli: '' no es un idioma de --lang: es, en o ca\n"},
      {"--lang en_US info", "tarvelo-cli: 'en_US' no es un idioma de --lang: es, en o ca\n"},
      {"--lang", "tarvelo-cli: --lang necesita un idioma: es, en o ca\n"},
      {"info a.wav --lang=en",
       "tarvelo-cli info: --lang va antes de la orden\nuso: tarvelo-cli info ARCHIVO [--summary] [--view INICIO]\n"},
  };
  for (const auto& c : cases) {
    int code = 0;
    // The option cannot choose the language of its own error, so LANGUAGE fixes it for the
    // comparison.
    EXPECT_EQ(RunCommand("LANGUAGE=es " + kCli + " " + c.words + " 2>&1", &code), c.printed) << c.words;
    EXPECT_EQ(code, 2) << c.words;
  }
  // Told in the environment's language, which is all there is then.
  EXPECT_EQ(RunCommand("LANGUAGE=en " + kCli + " --lang xx info 2>&1"),
            "tarvelo-cli: 'xx' is not a language of --lang: es, en or ca\n");
}

TEST(CliLanguage, WhatScriptsReadIsTheSameInEveryLanguage) {
  test::TempDir dir;
  const std::string sound = dir.file("tono.wav");
  test::WriteBytes(sound, test::MakeWave(2, 16, 8000, 4000, test::Sine(40, 9000)));
  const std::string score = dir.file("partitura.txt");
  const std::string notes = "1\n9\n60\nla,negra\ndo,blanca/ll\n";
  test::WriteBytes(score, std::vector<std::uint8_t>(notes.begin(), notes.end()));
  // These commands print or read numbers, with both point and comma as decimal mark, which is
  // where a language would show first.
  const std::string commands[] = {
      "info " + sound + " --summary --view 100",
      "readout " + sound + " --view 8 --mode 1 --anchor 0 --end 40",
      "readout " + sound + " --mode 20 --anchor 3 --end 83",
      "fourier " + sound + " --view 0 --channel 2 --from 0 --to 79 --K 3",
      "spectrum " + sound + " --from 0 --count 1024 --size 1024",
      "pitch " + sound + " --hop 100",
      "score --rate 8000 " + score,
      "note 440 27.5",
      "number 0.5 1234567.25",
      "eval-text 1,5*2",
  };
  for (const auto& words : commands) {
    int code = 0;
    // The Spanish output is the reference. It must succeed and hold something, or three equal
    // failures would pass for equal results.
    const std::string spanish = RunCommand(kCli + " --lang es " + words, &code);
    EXPECT_EQ(code, 0) << words << '\n' << spanish;
    EXPECT_FALSE(spanish.empty()) << words;
    for (const char* language : {"en", "ca"})
      EXPECT_EQ(RunCommand(kCli + " --lang " + language + ' ' + words), spanish) << words << " in " << language;
  }
  // The numbers of a file written keep the file's format.
  std::vector<std::uint8_t> exchange[3];
  for (int k = 0; const char* language : {"es", "en", "ca"}) {
    // One file for each language, so that a run which writes nothing cannot be covered by the file
    // of the run before.
    const std::string out = dir.file(std::string("fourier-") + language + ".txt");
    RunCommand(kCli + " --lang " + language + " fourier " + sound + " --view 0 --channel 1 --from 0 --to 79 --K 3 -o " +
               out);
    exchange[k++] = test::ReadBytes(out);
  }
  // Three empty results would be equal as well, so the first must have content.
  EXPECT_FALSE(exchange[0].empty());
  EXPECT_EQ(exchange[1], exchange[0]);
  EXPECT_EQ(exchange[2], exchange[0]);
}

TEST(CliLanguage, PlayAndRecordKeepTheLanguage) {
  if (!CliPlays()) GTEST_SKIP() << "built without the audio subcommands";
  int code = 0;
  // The variable and the option disagree on purpose: the subcommand must answer in the option's
  // language.
  EXPECT_EQ(RunCommand("LANGUAGE=es " + kCli + " --lang en play 2>&1", &code),
            "tarvelo-cli play: one FILE is needed\n"
            "usage: tarvelo-cli play FILE [--mode all|view|summary|loop] [--view START] [--summary FROM,TO] "
            "[--loop FROM,TO [--ms N]]\n");
  EXPECT_EQ(code, 2);
  // 12 is the first value past the range 0..11, so this command ends as a usage error, with code
  // 2.
  EXPECT_EQ(RunCommand("LANGUAGE=en " + kCli + " --lang=ca record --format 12 --ms 1 -o x.wav 2>&1", &code),
            "tarvelo-cli record: --format ha de ser 0..11\nús: tarvelo-cli record --format CODI --ms N -o SORTIDA "
            "[--listen]\n");
  EXPECT_EQ(code, 2);
}

}  // namespace
}  // namespace tarvelo
