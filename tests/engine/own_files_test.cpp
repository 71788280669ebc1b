// The working folder is the user's own, its files are never reached through a symbolic
// link, and a write that fails for lack of room ends with a message and a whole file.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>

#include "analysis/fourier.h"
#include "document/document.h"
#include "document/wave_writer.h"
#include "files/file_commands.h"
#include "files/working_files.h"
#include "platform/own_files.h"
#include "support/file_size_limit.h"
#include "support/test_state.h"
#include "synth/synthesis_writer.h"

namespace tarvelo {
namespace {

using test::ReadBytes;
using test::WriteBytes;

constexpr uid_t kOtherUser = 65534;

// An environment variable set for one scope and put back afterwards.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

mode_t Mode(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

TEST(WorkingFolder, PerUserFolderIsMadePrivateAndRefusedWhenShared) {
  test::TempDir dir;
  // An executable folder others may write to is not used; the per-user folder is.
  const std::string exeDir = dir.file("bin");
  std::filesystem::create_directory(exeDir);
  ::chmod(exeDir.c_str(), 0777);
  ScopedEnv forced("TARVELO_DIR", nullptr);
  {
    ScopedEnv data("XDG_DATA_HOME", dir.file("data").c_str());
    const WorkingFolder chosen = ChooseProgramDirectory(exeDir + "/tarvelo");
    EXPECT_EQ(chosen.message, 0);
    EXPECT_EQ(chosen.directory, dir.file("data") + "/tarvelo/");
    EXPECT_EQ(Mode(dir.file("data/tarvelo")), 0700u);

    // The same folder, now writable by others, is refused with its name.
    ::chmod(dir.file("data/tarvelo").c_str(), 0777);
    const WorkingFolder refused = ChooseProgramDirectory(exeDir + "/tarvelo");
    EXPECT_EQ(refused.directory, "");
    EXPECT_EQ(refused.message, kMessageWorkingFolderNotOwn);
    EXPECT_EQ(refused.folder, dir.file("data") + "/tarvelo");
    ::chmod(dir.file("data/tarvelo").c_str(), 0700);

    if (::geteuid() == 0) {  // only root can give a folder to another user or group
      ::chown(dir.file("data/tarvelo").c_str(), kOtherUser, kOtherUser);
      EXPECT_EQ(ChooseProgramDirectory(exeDir + "/tarvelo").message, kMessageWorkingFolderNotOwn);
      // The user's own, but writable by a group of other users.
      ::chown(dir.file("data/tarvelo").c_str(), 0, kOtherUser);
      ::chmod(dir.file("data/tarvelo").c_str(), 0770);
      EXPECT_EQ(ChooseProgramDirectory(exeDir + "/tarvelo").message, kMessageWorkingFolderNotOwn);
      ::chown(dir.file("data/tarvelo").c_str(), 0, 0);
      ::chmod(dir.file("data/tarvelo").c_str(), 0700);
    }
  }
  // Without HOME (and without a data home) the runtime folder holds it.
  {
    ScopedEnv data("XDG_DATA_HOME", nullptr);
    ScopedEnv home("HOME", nullptr);
    std::filesystem::create_directory(dir.file("run"));
    ScopedEnv runtime("XDG_RUNTIME_DIR", dir.file("run").c_str());
    EXPECT_EQ(ChooseProgramDirectory(exeDir + "/tarvelo").directory, dir.file("run") + "/tarvelo/");
    EXPECT_EQ(Mode(dir.file("run/tarvelo")), 0700u);
    ScopedEnv noRuntime("XDG_RUNTIME_DIR", nullptr);
    const WorkingFolder none = ChooseProgramDirectory(exeDir + "/tarvelo");
    EXPECT_EQ(none.directory, "");
    EXPECT_EQ(none.message, kMessageWorkingFolderNotMade);
  }
  // A forced folder is checked too; one that cannot be made is refused.
  {
    ::chmod(dir.file("data/tarvelo").c_str(), 0757);
    ScopedEnv shared("TARVELO_DIR", dir.file("data/tarvelo").c_str());
    EXPECT_EQ(ChooseProgramDirectory(exeDir + "/tarvelo").message, kMessageWorkingFolderNotOwn);
    ScopedEnv missing("TARVELO_DIR", dir.file("no/such/folder").c_str());
    EXPECT_EQ(ChooseProgramDirectory(exeDir + "/tarvelo").message, kMessageWorkingFolderNotMade);
  }
  test::TestSession s;
  EXPECT_FALSE(MessageText(s.state, kMessageWorkingFolderNotOwn).empty());
  EXPECT_FALSE(MessageText(s.state, kMessageWorkingFolderNotMade).empty());
}

TEST(WorkingFolder, NoFolderMeansNoWorkingFile) {
  // The working files a program run from the build folder left there stay; none is added.
  auto workingFilesHere = [] {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator("."))
      if (entry.path().filename().string().rfind("~ZARP", 0) == 0) names.insert(entry.path().filename().string());
    return names;
  };
  const std::set<std::string> before = workingFilesHere();
  test::TestSession s;
  s.state.workFile.programDirectory = "";
  ChooseWorkFile(s.state);
  EXPECT_EQ(s.state.workFile.path, "");
  EXPECT_EQ(workingFilesHere(), before) << "nothing in the current directory";
}

TEST(OwnFiles, SymbolicLinksAreNeverFollowed) {
  test::TempDir dir;
  const std::string victim = dir.file("victim.txt");
  const std::vector<std::uint8_t> precious{'m', 'i', 'o'};
  WriteBytes(victim, precious);

  // The working file: a link in its place makes the producer fail, the target keeps its bytes.
  test::TestSession s;
  s.state.workFile.path = dir.file("~ZARP001.TMP");
  std::filesystem::create_symlink(victim, s.state.workFile.path);
  s.state.document.formatCode = 0;
  const int result = BeginWaveFile(s.state, kSynthesisMessages, kSynthesisIcopText);
  EXPECT_EQ(result, 2018);
  FinishWaveFile(s.state, result);
  EXPECT_EQ(ReadBytes(victim), precious);
  // ChooseWorkFile passes over a link, as over any taken name.
  s.state.workFile.programDirectory = dir.path().string() + "/";
  ChooseWorkFile(s.state);
  EXPECT_EQ(s.state.workFile.path, dir.file("~ZARP002.TMP"));

  // The exchange file, both ways. It is written beside its name and renamed over it: a link
  // in place of the partial file refuses the write, a link in place of the file itself is
  // replaced, never written through; a link is never read.
  const std::string exchange = dir.file("~FOUCOE.TMP");
  std::filesystem::create_symlink(victim, exchange + ".part");
  EXPECT_EQ(WriteFourierExchangeFile(s.state, exchange, {"11025", "8", "0"}), kMessageExchangeNotWritten);
  EXPECT_EQ(ReadBytes(victim), precious);
  std::filesystem::remove(exchange + ".part");
  std::filesystem::create_symlink(victim, exchange);
  EXPECT_EQ(WriteFourierExchangeFile(s.state, exchange, {"11025", "8", "0"}), 0);
  EXPECT_EQ(ReadBytes(victim), precious);
  EXPECT_FALSE(std::filesystem::is_symlink(exchange));
  std::filesystem::remove(exchange);
  std::filesystem::create_symlink(victim, exchange);
  WriteBytes(victim, {'1', '1', '0', '2', '5', '\n', '8', '\n', '0', '\n'});
  std::int32_t count = -1;
  EXPECT_EQ(ReadFourierExchangeFile(s.state, exchange, count), kMessageExchangeNotRead);
  EXPECT_EQ(count, -1);
}

// The folder as the window takes it at start-up: chosen, opened once, its descriptor kept.
void TakeFolder(test::TestSession& s, const WorkingFolder& folder) {
  s.state.workFile.programDirectory = folder.directory;
  s.state.workFile.folderFd = folder.folderFd;
}

TEST(WorkingFolder, EveryFileTheProgramMakesIsTheUsersAlone) {
  test::TempDir dir;
  // A folder named by TARVELO_DIR that others may read is made private.
  std::filesystem::create_directory(dir.file("work"));
  ::chmod(dir.file("work").c_str(), 0755);
  ScopedEnv forced("TARVELO_DIR", dir.file("work").c_str());
  test::TestSession s;
  TakeFolder(s, ChooseProgramDirectory("/nowhere/tarvelo"));
  ASSERT_EQ(s.state.workFile.programDirectory, dir.file("work") + "/");
  EXPECT_EQ(Mode(dir.file("work")), 0700u);
  ChooseWorkFile(s.state);
  EXPECT_EQ(Mode(s.state.workFile.path), 0600u) << "the reserved working file";
  ::unlink(s.state.workFile.path.c_str());
  s.state.document.formatCode = 0;
  FinishWaveFile(s.state, BeginWaveFile(s.state, kSynthesisMessages, kSynthesisIcopText));
  EXPECT_EQ(Mode(s.state.workFile.path), 0600u) << "a working file made anew by a producer";
  const std::string exchange = FourierExchangePath(s.state);
  ASSERT_EQ(WriteFourierExchangeFile(s.state, exchange, {"11025", "8", "0"}), 0);
  EXPECT_EQ(Mode(exchange), 0600u) << "the exchange file";
  EndWorkingFiles(s.state, false);
  ::close(s.state.workFile.folderFd);
}

TEST(WorkingFolder, AFolderSwappedAfterStartUpIsNeverWrittenTo) {
  test::TempDir dir;
  std::filesystem::create_directory(dir.file("work"));
  ScopedEnv forced("TARVELO_DIR", dir.file("work").c_str());
  test::TestSession s;
  TakeFolder(s, ChooseProgramDirectory("/nowhere/tarvelo"));
  ChooseWorkFile(s.state);
  // Someone who may write to the parent moves the folder away and puts one of theirs there.
  std::filesystem::rename(dir.file("work"), dir.file("moved"));
  std::filesystem::create_directory(dir.file("work"));
  s.state.document.formatCode = 0;
  s.state.envelope.durationMs = 10;
  s.state.expressionTexts.channel1 = "100";
  WriteSynthesis(s.state, kSynthesisExpressions);
  EXPECT_TRUE(s.state.document.isOpen);
  EXPECT_TRUE(std::filesystem::is_empty(dir.file("work"))) << "nothing in the folder put in its place";
  EXPECT_GT(std::filesystem::file_size(dir.file("moved/~ZARP001.TMP")), 134u);
  ResetDocument(s.state);
  EndWorkingFiles(s.state, false);
  ::close(s.state.workFile.folderFd);
}

TEST(WorkingFolder, AForcedFolderUnderAParentOthersMayChangeIsRefused) {
  test::TempDir dir;
  const std::string parent = dir.file("shared");
  std::filesystem::create_directory(parent);
  const std::string work = parent + "/work";
  struct Case {
    mode_t parentMode;
    int message;
  } cases[] = {{0777, kMessageWorkingFolderParentShared},
               {01777, 0},                                 // sticky, as /tmp: no one renames it
               {0755, 0}};
  for (const Case& c : cases) {
    ::chmod(parent.c_str(), c.parentMode);
    ScopedEnv forced("TARVELO_DIR", work.c_str());
    const WorkingFolder folder = ChooseProgramDirectory("/nowhere/tarvelo");
    EXPECT_EQ(folder.message, c.message) << std::oct << c.parentMode;
    if (c.message != 0) EXPECT_EQ(folder.folder, work);
    if (folder.folderFd >= 0) ::close(folder.folderFd);
    // A link to the folder is judged by where it really lies.
    std::filesystem::create_directory_symlink(work, dir.file("link"));
    ScopedEnv linked("TARVELO_DIR", dir.file("link").c_str());
    const WorkingFolder throughLink = ChooseProgramDirectory("/nowhere/tarvelo");
    EXPECT_EQ(throughLink.message, c.message) << "through a link, " << std::oct << c.parentMode;
    if (throughLink.folderFd >= 0) ::close(throughLink.folderFd);
    std::filesystem::remove(dir.file("link"));
  }
  test::TestSession s;
  EXPECT_FALSE(MessageText(s.state, kMessageWorkingFolderParentShared).empty());
}

TEST(OwnFiles, AWorkingFileThatWentIsMadeAnew) {
  test::TempDir dir;
  const std::string path = dir.file("~ZARP001.TMP");
  for (bool existed : {false, true}) {
    if (existed) WriteBytes(path, std::vector<std::uint8_t>(100, 9));
    const int fd = OpenOwnFileForWriting(path);
    ASSERT_GE(fd, 0) << existed;
    ::close(fd);
    EXPECT_EQ(std::filesystem::file_size(path), 0u) << existed << ": truncated";
  }
}

TEST(ExchangeFile, CarriageReturnAloneEndsALine) {
  for (const char* ending : {"\r\n", "\n", "\r"}) {
    test::TestSession s;
    std::string text;
    for (const char* line : {"22050", "16", "1", "440", "1000", "440", "0"}) text += std::string(line) + ending;
    std::int32_t count = 0;
    ASSERT_EQ(ReadFourierExchangeText(s.state, text, count), 0) << int(ending[0]) << int(ending[1]);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(s.state.document.sampleRate, 22050);
    EXPECT_EQ(s.state.partials.frequency[1], 440);
    EXPECT_EQ(s.state.partials.amplitude[1], 1000);
  }
}

using test::FileSizeLimit;

// A producer writes over the working file it replaces: whatever the old file held, the new
// one has the bytes of one written where there was none, finished, aborted or cut short by
// a size limit.
TEST(OwnFiles, AFileWrittenOverEndsWhereTheWritingEnds) {
  struct Old {
    const char* what;
    std::size_t bytes;
  } olds[] = {{"none", 0}, {"shorter", 10}, {"as long", 65670}, {"longer", 2 << 20},
              {"beyond the size written over", std::size_t(kRewrittenInPlaceBytes) + 1}};
  struct Run {
    const char* what;
    long long pollsBeforeAbort;
    rlim_t sizeLimit;  // 0: none
  } runs[] = {{"finished", -1, 0}, {"aborted", 3, 0}, {"cut short", -1, 50001}};
  for (const Run& run : runs) {
    std::vector<std::uint8_t> expected;
    for (const Old& old : olds) {
      test::TempDir dir;
      test::TestSession s;
      s.state.workFile.path = dir.file("~ZARP001.TMP");
      if (old.bytes > 0) WriteBytes(s.state.workFile.path, std::vector<std::uint8_t>(old.bytes, 0xEE));
      s.state.document.formatCode = 10;
      s.state.envelope.durationMs = 1000;
      s.state.expressionTexts.channel1 = "1000*SIN(X/7)";
      s.host.pollsBeforeAbort = run.pollsBeforeAbort;
      {
        std::optional<FileSizeLimit> guard;
        if (run.sizeLimit != 0) guard.emplace(run.sizeLimit);
        WriteSynthesis(s.state, kSynthesisExpressions);
      }
      ResetDocument(s.state);
      const auto bytes = ReadBytes(s.state.workFile.path);
      if (expected.empty()) {
        ASSERT_GE(bytes.size(), 134u) << run.what;
        expected = bytes;
      } else {
        EXPECT_EQ(bytes, expected) << run.what << " over an old file " << old.what;
      }
    }
  }
}

TEST(FullDisk, AWriteCutShortEndsWithTheMessageAndAWholeFile) {
  // Limits that cut a 32,768-byte block, fall between blocks and fall on a block's end.
  for (rlim_t limit : {50001u, 65670u, 32902u}) {
    test::TempDir dir;
    test::TestSession s;
    s.state.workFile.path = dir.file("~ZARP001.TMP");
    s.state.document.formatCode = 0;
    s.state.envelope.durationMs = 10000;
    s.state.expressionTexts.channel1 = "100*SIN(X/7)";
    int result = 0;
    {
      FileSizeLimit guard(limit);
      result = WriteSynthesis(s.state, kSynthesisExpressions);
    }
    EXPECT_EQ(result, 2021) << limit;
    ASSERT_FALSE(s.host.boxes.empty());
    EXPECT_EQ(s.host.boxes[0].text, MessageText(s.state, 2021));
    const auto b = ReadBytes(s.state.workFile.path);
    ASSERT_GE(b.size(), 134u) << limit;
    EXPECT_EQ(test::Get32(b, 4), b.size() - 8) << limit << ": nothing past the RIFF chunk";
    EXPECT_EQ(134u + test::Get32(b, 130), b.size()) << limit << ": the data chunk ends the file";
    EXPECT_EQ((b.size() - 134) % 32768, 0u) << limit << ": whole blocks only";
    EXPECT_FALSE(s.state.document.isOpen);
  }
}

TEST(FullDisk, SaveAsLeavesNoTemporaryFileAndTheOldFileWhole) {
  test::TempDir dir;
  test::TestSession s;
  s.state.workFile.path = dir.file("~ZARP001.TMP");
  WriteBytes(s.state.workFile.path, std::vector<std::uint8_t>(200000, 5));
  const std::string destination = dir.file("old.wav");
  WriteBytes(destination, {'o', 'l', 'd'});
  s.state.document.modified = true;
  int result = 0;
  {
    FileSizeLimit guard(100000);
    result = CopyWorkFile(s.state, destination);
  }
  EXPECT_EQ(result, kCopyFailedMidway);
  EXPECT_EQ(ReadBytes(destination), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
  EXPECT_TRUE(s.state.document.modified);
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) ++files;
  EXPECT_EQ(files, 2u) << "no temporary file left";
}

// Save As onto a writable file whose folder takes no new file (checked as another user when
// run as root, since root may write anywhere): refused with its own message, and the old
// file keeps its bytes, since writing it in place would destroy it on any failure midway.
TEST(SaveAs, AFolderThatTakesNoNewFileLeavesTheOldFileAsItWas) {
  test::TempDir dir;
  const std::string work = dir.file("~ZARP001.TMP");
  WriteBytes(work, std::vector<std::uint8_t>(70000, 3));
  const std::string folder = dir.file("locked");
  std::filesystem::create_directory(folder);
  const std::string destination = folder + "/old.wav";
  WriteBytes(destination, {'o', 'l', 'd'});
  ::chmod(dir.path().c_str(), 0755);
  ::chmod(work.c_str(), 0644);
  ::chmod(destination.c_str(), 0666);
  ::chmod(folder.c_str(), 0555);
  const bool root = ::geteuid() == 0;
  const pid_t child = root ? ::fork() : 0;
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (root && (::setgid(kOtherUser) != 0 || ::setuid(kOtherUser) != 0)) ::_exit(100);
    test::TestSession s;
    s.state.workFile.path = work;
    s.state.document.modified = true;
    const int result = CopyWorkFile(s.state, destination);
    const bool told = s.host.boxes.size() == 1 &&
                      s.host.boxes[0].text == FillMessage(MessageText(s.state, kMessageNoTemporaryFile), {destination});
    if (!root) {
      EXPECT_EQ(result, kCopyNoTemporary);
      EXPECT_TRUE(told);
      EXPECT_TRUE(s.state.document.modified);
    } else {
      ::_exit(result * 10 + (told ? 1 : 0));
    }
  } else {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), kCopyNoTemporary * 10 + 1);
  }
  EXPECT_EQ(ReadBytes(destination), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
  EXPECT_EQ(Mode(destination), 0666u);
  ::chmod(folder.c_str(), 0755);
}

// The command-line tool under a file-size limit: the message, not the signal's death, and
// the file -o names keeps what it held.
TEST(FullDisk, FileSizeLimitGivesTheMessageInsteadOfKillingTheTool) {
  test::TempDir dir;
  const std::vector<std::uint8_t> old{'o', 'l', 'd'};
  WriteBytes(dir.file("o.wav"), old);
  int code = -1;
  const std::string out = test::RunCommand("ulimit -f 40; " + std::string(TARVELO_CLI_PATH) +
                                               " synth-expr --format 0 --ms 10000 --c1 'X' -o " + dir.file("o.wav") +
                                               " 2>&1",
                                           &code);
  EXPECT_EQ(code, 1) << out;
  EXPECT_EQ(out.substr(0, out.find('\n')), "result=2021");
  EXPECT_EQ(ReadBytes(dir.file("o.wav")), old);
  std::size_t files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) ++files;
  EXPECT_EQ(files, 1u) << "no temporary file left";
}

}  // namespace
}  // namespace tarvelo
