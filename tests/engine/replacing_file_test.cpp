// A user's file is written whole or not at all, never through a link: Save As and the
// recording's hand-over (CopyWorkFile) under links, long names, size limits, kills at random
// moments and the temporaries earlier runs left behind.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <set>
#include <thread>

#include "document/document.h"
#include "document/wave_reader.h"
#include "files/file_commands.h"
#include "platform/own_files.h"
#include "platform/replacing_file.h"
#include "support/file_size_limit.h"
#include "support/test_state.h"
#include "selection_test_sound.h"

namespace tarvelo {
namespace {

using test::ReadBytes;
using test::WriteBytes;

std::set<std::string> Names(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

std::set<std::string> Temporaries(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& name : Names(folder))
    if (name.rfind(kReplacingFilePrefix, 0) == 0) names.insert(name);
  return names;
}

// A working file holding a sound of the program's own layout.
struct SaveFixture {
  explicit SaveFixture(std::int32_t frames = 20000) {
    s.state.workFile.path = dir.file("~ZARP001.TMP");
    sound = test::MakeWave(1, 16, 44100, frames, [](std::int32_t n, int) { return (n * 37) % 20000 - 10000; });
    WriteBytes(s.state.workFile.path, sound);
    s.state.document.modified = true;
  }
  test::TempDir dir;
  test::TestSession s;
  std::vector<std::uint8_t> sound;
};

TEST(SaveAs, ALinkIsRefusedAndTheFileItNamesKeepsItsBytes) {
  SaveFixture f;
  const std::string victim = f.dir.file("notes.txt");
  const std::vector<std::uint8_t> precious{'m', 'i', 'o'};
  WriteBytes(victim, precious);
  // A link to a file, a dangling link, a link to a folder: each refused, none followed.
  const std::string targets[] = {victim, f.dir.file("gone.wav"), f.dir.path().string()};
  for (const std::string& target : targets) {
    const std::string link = f.dir.file("x.wav");
    std::filesystem::remove(link);
    std::filesystem::create_symlink(target, link);
    f.s.host.boxes.clear();
    EXPECT_EQ(CopyWorkFile(f.s.state, link), kCopyLink) << target;
    ASSERT_EQ(f.s.host.boxes.size(), 1u) << target;
    EXPECT_EQ(f.s.host.boxes[0].text, FillMessage(MessageText(f.s.state, kMessageLinkRefused), {link}));
    EXPECT_NE(f.s.host.boxes[0].text.find(link), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_symlink(link)) << target;
    EXPECT_TRUE(f.s.state.document.modified);
  }
  EXPECT_EQ(ReadBytes(victim), precious);
  EXPECT_FALSE(std::filesystem::exists(f.dir.file("gone.wav")));
  EXPECT_TRUE(Temporaries(f.dir.path()).empty());
}

using test::FileSizeLimit;

// The longest name the folder takes: the temporary's own short name still fits beside it, so
// a failure midway leaves the old file whole instead of an emptied one.
TEST(SaveAs, TheLongestNameIsWrittenThroughATemporaryFile) {
  SaveFixture f(60000);
  const std::string destination = f.dir.file(std::string(251, 'n') + ".wav");
  const std::vector<std::uint8_t> old{'o', 'l', 'd'};
  WriteBytes(destination, old);
  {
    FileSizeLimit guard(50000);
    EXPECT_EQ(CopyWorkFile(f.s.state, destination), kCopyFailedMidway);
  }
  EXPECT_EQ(ReadBytes(destination), old);
  EXPECT_TRUE(Temporaries(f.dir.path()).empty());
  EXPECT_EQ(CopyWorkFile(f.s.state, destination), kCopyDone);
  EXPECT_EQ(ReadBytes(destination), f.sound);
}

// A Save As killed at any moment leaves the old file or the whole new one, and a temporary
// it left behind never reads as a sound unless it is whole; the next Save As into that
// folder removes it.
TEST(SaveAs, KilledAtRandomMomentsItLeavesTheOldFileOrTheNewOne) {
  SaveFixture f(12'000'000);  // 24 MB: long enough to be caught in the middle
  const std::string destination = f.dir.file("old.wav");
  const std::vector<std::uint8_t> old = test::MakeWave(1, 8, 11025, 100, [](std::int32_t n, int) { return n; });
  auto saveInChild = [&] {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(CopyWorkFile(f.s.state, destination));
    return child;
  };
  // How long one takes at the fastest, to spread the kills over it.
  auto took = std::chrono::steady_clock::duration::max();
  int status = 0;
  for (int run = 0; run < 3; ++run) {
    WriteBytes(destination, old);
    const auto start = std::chrono::steady_clock::now();
    ::waitpid(saveInChild(), &status, 0);
    took = std::min(took, std::chrono::steady_clock::now() - start);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kCopyDone);
    ASSERT_EQ(ReadBytes(destination), f.sound);
  }

  std::mt19937 random(20);
  int caughtMidway = 0;
  for (int round = 0; round < 16; ++round) {
    WriteBytes(destination, old);
    const auto delay = std::chrono::duration_cast<std::chrono::microseconds>(took) *
                       std::uniform_real_distribution<double>(0.0, 1.0)(random);
    const pid_t child = saveInChild();
    // The first kill comes as soon as the copy has begun, the others at random.
    for (int look = 0; round == 0 && look < 100000 && Temporaries(f.dir.path()).empty(); ++look)
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    std::this_thread::sleep_for(round == 0 ? std::chrono::microseconds(0) : delay);
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    const auto bytes = ReadBytes(destination);
    EXPECT_TRUE(bytes == old || bytes == f.sound) << round << ": " << bytes.size() << " bytes";
    for (const std::string& left : Temporaries(f.dir.path())) {
      ++caughtMidway;
      // Killed while flushing the finished copy it is whole; before that it is no sound.
      test::TestSession reader;
      const bool reads = ReadWaveFile(reader.state, f.dir.file(left)) == 0;
      ResetDocument(reader.state);
      if (reads) EXPECT_EQ(ReadBytes(f.dir.file(left)), f.sound) << left << " reads as a sound but is cut short";
    }
  }
  EXPECT_GT(caughtMidway, 0) << "no kill came during a copy";
  EXPECT_EQ(CopyWorkFile(f.s.state, destination), kCopyDone);
  EXPECT_EQ(Names(f.dir.path()), (std::set<std::string>{"~ZARP001.TMP", "old.wav"}));
}

// Only temporaries of our name that no running save holds, and only this user's, go.
TEST(SaveAs, TemporariesLeftBehindGoAtTheNextSaveIntoTheFolder) {
  SaveFixture f;
  const std::string abandoned = f.dir.file(std::string(kReplacingFilePrefix) + "a1B2c3");
  const std::string held = f.dir.file(std::string(kReplacingFilePrefix) + "d4E5f6");
  const std::string other = f.dir.file(std::string(kReplacingFilePrefix) + "notes.txt");
  for (const auto& path : {abandoned, held, other}) WriteBytes(path, {1, 2, 3});
  const int holder = ::open(held.c_str(), O_RDONLY);
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);  // as a save running in another program holds it
  EXPECT_EQ(CopyWorkFile(f.s.state, f.dir.file("nuevo.wav")), kCopyDone);
  EXPECT_FALSE(std::filesystem::exists(abandoned));
  EXPECT_TRUE(std::filesystem::exists(held));
  EXPECT_TRUE(std::filesystem::exists(other));
  ::close(holder);
  // A link of our name is never followed nor taken for a temporary.
  const std::string link = f.dir.file(std::string(kReplacingFilePrefix) + "g7H8i9");
  std::filesystem::create_symlink(other, link);
  EXPECT_EQ(RemoveLeftOverTemporaries(f.dir.path().string()), 1);  // the one no longer held
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_TRUE(std::filesystem::exists(other));
}

// The rename replaces the file without changing who may read it.
TEST(SaveAs, TheReplacedFileKeepsItsPermissionsAndANewOneIsTheUsersAlone) {
  SaveFixture f;
  const std::string kept = f.dir.file("compartido.wav");
  WriteBytes(kept, {'o', 'l', 'd'});
  ::chmod(kept.c_str(), 0644);
  EXPECT_EQ(CopyWorkFile(f.s.state, kept), kCopyDone);
  EXPECT_EQ(std::filesystem::status(kept).permissions(), std::filesystem::perms(0644));
  // Whatever the umask lets through, a new file is readable by its owner only.
  const struct {
    mode_t umask;
    unsigned mode;
  } cases[] = {{022, 0600}, {0, 0600}, {027, 0600}, {0277, 0400}};
  for (const auto& c : cases) {
    const std::string name = f.dir.file("nuevo" + std::to_string(c.umask) + ".wav");
    const mode_t mask = ::umask(c.umask);
    EXPECT_EQ(CopyWorkFile(f.s.state, name), kCopyDone);
    ::umask(mask);
    EXPECT_EQ(std::filesystem::status(name).permissions(), std::filesystem::perms(c.mode)) << c.umask;
    EXPECT_EQ(ReadBytes(name), f.sound);
  }
}

TEST(SaveAs, ANameHeldByAFolderOrADeviceIsNotReplaced) {
  SaveFixture f;
  std::filesystem::create_directory(f.dir.file("carpeta.wav"));
  EXPECT_EQ(CopyWorkFile(f.s.state, f.dir.file("carpeta.wav")), kCopyNotRegular);
  EXPECT_EQ(f.s.host.boxes.back().text, FillMessage(MessageText(f.s.state, kMessageOutputNotRegular), {f.dir.file("carpeta.wav")}));
  EXPECT_TRUE(std::filesystem::is_directory(f.dir.file("carpeta.wav")));
  EXPECT_EQ(CheckReplaceable("/dev/null"), ReplaceRefusal::NotRegular);
}

}  // namespace
}  // namespace tarvelo
