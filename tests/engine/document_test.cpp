/*
 * Checks the ground a document stands on: the number that encodes a sound format, the choice and
 * removal of working files, the folder they live in, and the message table with the boxes that
 * show it. Working files are tested as a life cycle, in which a session gets its program
 * directory, chooses a free name that is reserved on disk at once, and removes its files at the
 * end. The folder tests steer the choice through environment variables, permissions and marker
 * files inside a temporary directory, so the order of those changes matters. Message boxes are
 * recorded by the test session's host, which also supplies the answers to questions.
 */
#include <gtest/gtest.h>

#include "import/text_import.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "document/document.h"
#include "files/working_files.h"
#include "document/format_code.h"
#include "program/application.h"
#include "support/test_state.h"

namespace tarvelo {
namespace {

TEST(FormatCode, DecodesAndEncodesTheTwelveFormats) {
  const int rates[] = {11025, 22050, 44100};
  for (FormatCode code = 0; code < 12; ++code) {
    const AudioFormat f = DecodeFormatCode(code);
    // The code packs three choices: code / 4 picks the rate, the next bit the sample size and the
    // lowest bit the channels. Code 7 gives 7 / 4 = 1 for 22050 Hz, 3 % 2 = 1 for 16 bits and 7 %
    // 2 = 1 for stereo.
    EXPECT_EQ(f.sampleRate, rates[code / 4]) << code;
    EXPECT_EQ(f.bitsPerSample, (code / 2) % 2 ? 16 : 8) << code;
    EXPECT_EQ(f.channels, code % 2 ? 2 : 1) << code;
    EXPECT_EQ(EncodeFormatCode(f.channels, f.bitsPerSample, f.sampleRate), code);
    WaveFormatRecord r;
    // The return value is the size of one frame in bytes, for example 2 * 16 / 8 = 4 for 16-bit
    // stereo.
    EXPECT_EQ(FillWaveFormat(code, r), f.channels * f.bitsPerSample / 8);
    EXPECT_EQ(r.bytesPerSecond, std::uint32_t(f.sampleRate * f.channels * f.bitsPerSample / 8));
  }
  // A sample size or rate outside the twelve formats encodes as 0, which is also the code of 8-bit
  // mono at 11025 Hz, so the result alone cannot tell the two apart.
  EXPECT_EQ(EncodeFormatCode(2, 12, 22050), 0);
  EXPECT_EQ(EncodeFormatCode(3, 8, 22050), 5);  // any count but 1 is stereo
  EXPECT_EQ(EncodeFormatCode(1, 16, 48000), 0);
}

TEST(FormatCode, HeaderKeepsTheCodeOfUnknownFormats) {
  WaveFormatRecord r;
  r.channels = 2;
  r.sampleRate = 48000;
  r.bitsPerSample = 16;
  std::int32_t channels = 0, rate = 0, bits = 0;
  // 9 is a valid code that differs from anything this header could give, so it shows whether the
  // call left the code alone.
  FormatCode code = 9;
  FormatCodeFromHeader(r, channels, rate, bits, code);
  EXPECT_EQ(code, 9);
  // The separate values are still read from the header when no code fits them.
  EXPECT_EQ(rate, 48000);
  r.sampleRate = 22050;
  FormatCodeFromHeader(r, channels, rate, bits, code);
  // 22050 Hz, 16 bits and stereo make 4 + 2 + 1.
  EXPECT_EQ(code, 7);
}

TEST(ChooseWorkFile, TakesTheFirstFreeNameAndReservesIt) {
  test::TempDir dir;
  test::TestSession first, second;
  first.state.workFile.programDirectory = dir.path().string() + "/";
  // Both sessions must share one directory, or they could not compete for the same name.
  second.state.workFile.programDirectory = first.state.workFile.programDirectory;
  test::WriteBytes(dir.file("~ZARP001.TMP"), {1});
  test::WriteBytes(dir.file("~ZARP002.TMP"), {1});
  ChooseWorkFile(first.state);
  EXPECT_EQ(first.state.workFile.path, dir.file("~ZARP003.TMP"));
  // A second instance started at once must not take the same file.
  ChooseWorkFile(second.state);
  EXPECT_EQ(second.state.workFile.path, dir.file("~ZARP004.TMP"));
  // Both go at a normal end.
  test::WriteBytes(second.state.workFile.path, {1, 2, 3});
  EndWorkingFiles(first.state, false);
  EndWorkingFiles(second.state, false);
  EXPECT_FALSE(std::filesystem::exists(first.state.workFile.path));
  EXPECT_FALSE(std::filesystem::exists(second.state.workFile.path));
}

// An edit, a decoding or a sound clipboard that a dead instance left beside a free name is
// no one's: the instance that takes the name removes them, and a normal end its own.
TEST(ChooseWorkFile, RemovesWhatADeadInstanceLeftBesideTheName) {
  test::TempDir dir;
  test::TestSession s;
  s.state.workFile.programDirectory = dir.path().string() + "/";
  // Three leftovers carry the number that will be taken and one carries the next, which must
  // survive because another instance may own it.
  for (const char* left : {"~ZARP001.EDT", "~ZARP001.CLP", "~ZARP001.DEC", "~ZARP002.CLP"})
    test::WriteBytes(dir.file(left), {1});
  ChooseWorkFile(s.state);
  // Companions do not make a number count as taken; only the .TMP file does.
  ASSERT_EQ(s.state.workFile.path, dir.file("~ZARP001.TMP"));
  for (const char* gone : {"~ZARP001.EDT", "~ZARP001.CLP", "~ZARP001.DEC"})
    EXPECT_FALSE(std::filesystem::exists(dir.file(gone))) << gone;
  EXPECT_TRUE(std::filesystem::exists(dir.file("~ZARP002.CLP"))) << "another name's";
  // The companion takes the work file's name with another ending, here ~ZARP001.CLP, and this time
  // it belongs to the running session.
  test::WriteBytes(BesideWorkFile(s.state, ".CLP"), {2});
  RemoveWorkFileCompanions(s.state);
  EXPECT_FALSE(std::filesystem::exists(dir.file("~ZARP001.CLP")));
  EndWorkingFiles(s.state, false);
}

TEST(ChooseWorkFile, NamesRunToThreeDigitsAndStayEmptyWhenAllAreTaken) {
  test::TempDir dir;
  for (int n = 1; n <= 999; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "~ZARP%03d.TMP", n);
    // The gap at 100 leaves a single free name, found only after 99 taken ones.
    if (n != 100) test::WriteBytes(dir.file(name), {});
  }
  test::TestSession s;
  s.state.workFile.programDirectory = dir.path().string() + "/";
  ChooseWorkFile(s.state);
  EXPECT_EQ(s.state.workFile.path, dir.file("~ZARP100.TMP"));
  // The same session asks again while its own ~ZARP100.TMP still exists. That name counts as taken
  // too, so the path becomes empty instead of staying at the old one.
  ChooseWorkFile(s.state);
  EXPECT_EQ(s.state.workFile.path, "");
}

TEST(ProgramDirectory, EnvironmentOverridesThenWritableExecutableDirectoryThenPerUser) {
  test::TempDir dir;
  const std::string exeDir = dir.file("bin");
  std::filesystem::create_directory(exeDir);
  ::setenv("TARVELO_DIR", dir.file("forced").c_str(), 1);
  // The forced folder does not exist before this call, which creates it. The returned path ends in
  // a slash, so file names can be appended directly.
  EXPECT_EQ(ProgramDirectory(exeDir + "/tarvelo"), dir.file("forced") + "/");
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("forced")));
  ::unsetenv("TARVELO_DIR");
  // Beside the executable only in a folder others cannot even read: a 0755 one would show
  // every recording to them.
  ::chmod(exeDir.c_str(), 0755);
  ::setenv("XDG_DATA_HOME", dir.file("data").c_str(), 1);
  EXPECT_EQ(ProgramDirectory(exeDir + "/tarvelo"), dir.file("data") + "/tarvelo/");
  ::unsetenv("XDG_DATA_HOME");
  ::chmod(exeDir.c_str(), 0700);
  EXPECT_EQ(ProgramDirectory(exeDir + "/tarvelo"), exeDir + "/");
  // Permission bits do not hold root back, so the folder would not be unwritable for it.
  if (::geteuid() != 0) {  // root may write anywhere
    ::chmod(exeDir.c_str(), 0555);
    ::setenv("XDG_DATA_HOME", dir.file("data").c_str(), 1);
    EXPECT_EQ(ProgramDirectory(exeDir + "/tarvelo"), dir.file("data") + "/tarvelo/");
    struct stat info {};
    ASSERT_EQ(::stat(dir.file("data/tarvelo").c_str(), &info), 0);
    // The folder made for the user is open to its owner alone, whatever permissions the
    // executable's folder has.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ::unsetenv("XDG_DATA_HOME");
    ::chmod(exeDir.c_str(), 0700);
  }
}

TEST(ProgramDirectory, AnInstalledProgramKeepsItsWorkingFilesPerUserEvenWhereItMayWrite) {
  test::TempDir dir;
  const std::string bin = dir.file("usr/bin");
  std::filesystem::create_directories(bin);
  // With owner-only permissions the folder would qualify for working files, so the marker file
  // added below is the only thing that changes the answer.
  std::filesystem::permissions(bin, std::filesystem::perms::owner_all);
  std::filesystem::create_directories(dir.file("usr/share/metainfo"));
  ::unsetenv("TARVELO_DIR");
  ::setenv("XDG_DATA_HOME", dir.file("data").c_str(), 1);
  // Another program's metainfo file in the same tree does not count as an installation of this
  // one.
  std::ofstream(dir.file("usr/share/metainfo/other.program.metainfo.xml")).put('\n');
  EXPECT_EQ(ProgramDirectory(bin + "/tarvelo"), bin + "/");  // a program copied into a folder
  std::ofstream(dir.file("usr/share/metainfo/") + kApplicationId + ".metainfo.xml").put('\n');
  EXPECT_EQ(ProgramDirectory(bin + "/tarvelo"), dir.file("data") + "/tarvelo/");
  ::unsetenv("XDG_DATA_HOME");
}

// Whole texts with numbered places: each place takes its value, a place without one and a
// lone % stay as written, and the filled texts read as the program always showed them.
TEST(MessageTable, PlacesAreFilledWithTheirValues) {
  // Values are matched by number, not by the order of the places, and one value may fill several
  // places.
  EXPECT_EQ(FillMessage("%2 y %1, %1", {"a", "b"}), "b y a, a");
  EXPECT_EQ(FillMessage("%3 al 100% %", {"a"}), "%3 al 100% %");
  // A value that itself looks like a place comes out as written.
  EXPECT_EQ(FillMessage("%1", {"%2"}), "%2");
  test::TestSession s;
  EXPECT_EQ(MalformedLineText(s.state, 12), "En la entrada, 12 hay un número mal formateado.");
  EXPECT_EQ(FillMessage(MessageText(s.state, kMessageBadNote), {"3", "xx"}), "Nota: 3, xx, mal escrita");
  EXPECT_EQ(FillMessage(MessageText(s.state, kMessageBadDuration), {"4", "yy"}), "Durada: 4, yy, mal escrita");
  EXPECT_EQ(FillMessage(MessageText(s.state, kMessageWorkingFolderNotMade), {"/x"}),
            "No puedo crear la carpeta de trabajo. Indique una con TARVELO_DIR: /x");
}

TEST(MessageTable, SlotsHoldTheirExactTexts) {
  test::TestSession s;
  // A slot without a text gives an empty string rather than an error.
  EXPECT_EQ(MessageText(s.state, 36), "");
  EXPECT_EQ(MessageText(s.state, 0), "");
  EXPECT_EQ(MessageText(s.state, 3000), "Questions YES NO CANCEL");
  EXPECT_EQ(MessageText(s.state, 10), MessageText(s.state, 86));
  EXPECT_EQ(MessageText(s.state, 45), "ERROR");
  EXPECT_EQ(MessageText(s.state, 1998), "ERROR");
  EXPECT_EQ(MessageText(s.state, 1999), "Error número: ");
  EXPECT_EQ(MessageText(s.state, 84),
            "Al pegar los datos del portapapeles se perderán los actuales  ¿Continuar?");
  EXPECT_EQ(MessageText(s.state, 2505), "ZARPEL: Tarvelo - https://tarvelo.example.org");
  EXPECT_EQ(MessageText(s.state, 2512), " muestras | Y: ");
  int filled = 0;
  // Adding or emptying a slot outside the skipped range changes this total, even where no text
  // above is compared.
  for (int n = 0; n <= 3000; ++n)
    if (n < 2044 || n >= 2500) filled += !MessageText(s.state, n).empty();  // 2044-2499: this program's own
  EXPECT_EQ(filled, 125);
}

TEST(MessageBoxes, EachRoutineShowsItsKindTitleAndText) {
  test::TestSession s;
  ReportError(s.state, 0);
  // Code 0 means success, so reporting it shows nothing and callers may pass on any result.
  EXPECT_TRUE(s.host.boxes.empty());
  ReportError(s.state, 2016);
  ShowNotice(s.state, 2502);
  ShowErrorNumber(s.state, 2023);
  // One answer is queued for two questions: the first takes No, and the second finds the queue
  // empty and returns Cancel.
  s.host.answers = {BoxAnswer::No};
  EXPECT_EQ(AskYesNoCancel(s.state, 2999), BoxAnswer::No);
  EXPECT_EQ(AskYesNoCancel(s.state, 2999), BoxAnswer::Cancel);  // closed without a button
  // Three messages and two questions make five; the report of code 0 added none.
  ASSERT_EQ(s.host.boxes.size(), 5u);
  EXPECT_EQ(s.host.boxes[0].kind, BoxKind::Information);
  EXPECT_EQ(s.host.boxes[0].title, "Tarvelo");
  EXPECT_EQ(s.host.boxes[0].text, "No puedo guardar el archivo.");
  EXPECT_EQ(s.host.boxes[1].kind, BoxKind::Notice);
  EXPECT_EQ(s.host.boxes[1].text, " - Es necessaria la presencia de un archivo el cual guardar");
  EXPECT_EQ(s.host.boxes[2].kind, BoxKind::Error);
  EXPECT_EQ(s.host.boxes[2].title, "ERROR");
  EXPECT_EQ(s.host.boxes[2].text, "El tiempo de síntesis debe de ser mayor que 0.");
  EXPECT_EQ(s.host.boxes[3].kind, BoxKind::Question);
  EXPECT_EQ(IntegerConversionText(s.state, "abc"), "'abc' no es un valor entero válido.");
}

}  // namespace
}  // namespace tarvelo
