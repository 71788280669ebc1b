// Start-up: the command line, the About box, the exchange file of a second instance.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "engine/selection_test_sound.h"
#include "gui_session.h"
#include "modal_helpers.h"
#include "synth/qt/partials_table_dialog.h"

#include <QPushButton>

namespace tarvelo::test {
namespace {

std::vector<std::uint8_t> Silence8(int frames = 100) {
  return MakeWave(1, 8, 11025, frames, [](std::int32_t, int) { return 0; });
}

const char* const kBaseCaption = "Tarvelo - Zarpel 96 -  ";

TEST(StartUp, CommandLineWords) {
  struct Case {
    const char* name;
    std::vector<std::string> arguments;  // "$" stands for the session's directory
    bool about;
    const char* opened;  // file name opened in the session's directory, or null
    bool triedToOpen;    // a refused open leaves the caption of an empty document, as New does
  };
  const Case cases[] = {
      {"NOABOUT only", {"NOABOUT"}, false, nullptr, false},
      {"no arguments", {}, true, nullptr, false},
      {"a file", {"$/tone.wav"}, true, "tone.wav", true},
      {"two parameters joined without a blank", {"$/a", "b.wav"}, true, "ab.wav", true},
      {"NOABOUT with a file is a file name", {"NOABOUT", "x.wav"}, true, nullptr, true},
  };
  for (const Case& c : cases) {
    // The files get a directory of their own, made before the session, because the arguments
    // passed to the session's constructor already contain their paths.
    TempDir files;
    WriteBytes(files.file("tone.wav"), Silence8());
    WriteBytes(files.file("ab.wav"), Silence8());
    QStringList arguments;
    for (const std::string& a : c.arguments)
      arguments << QString::fromStdString(a[0] == '$' ? files.path().string() + a.substr(1) : a);
    GuiSession s(arguments);
    s.window->StartUp();
    EXPECT_TRUE(s.window->RunMessageLoop()) << c.name;
    // When the About box is expected it must be the very first event; the check for emptiness
    // guards front(), which is undefined on an empty vector.
    EXPECT_EQ(!s.services.events.empty() && s.services.events.front() == "about", c.about) << c.name;
    if (c.opened != nullptr) {
      EXPECT_TRUE(s.state.document.isOpen) << c.name;
      EXPECT_EQ(s.state.document.documentName, files.file(c.opened)) << c.name;
      EXPECT_EQ(s.window->windowTitle().toStdString(), WindowCaption(s.state, files.file(c.opened))) << c.name;
      EXPECT_TRUE(s.services.boxes.empty()) << c.name;
    } else {
      // NOABOUT followed by x.wav names no existing file, so nothing opens, but the attempt alone
      // replaces the start-up caption with that of an empty document.
      EXPECT_FALSE(s.state.document.isOpen) << c.name;
      EXPECT_EQ(s.window->windowTitle().toStdString(),
                c.triedToOpen ? WindowCaption(s.state, "") : kBaseCaption + AboutCaption())
          << c.name;
    }
  }
}

TEST(StartUp, MissingFileOnTheCommandLineIsReportedAfterTheAboutBox) {
  GuiSession s({"/no/such/dir/x.wav"});
  s.window->StartUp();
  ASSERT_EQ(s.services.events.front(), "about");
  ASSERT_EQ(s.services.boxes.size(), 1u);
  EXPECT_EQ(s.services.boxes[0].text, MessageText(s.state, 2007));
  EXPECT_FALSE(s.state.document.isOpen);
  EXPECT_TRUE(s.window->RunMessageLoop());
}

TEST(StartUp, NameLongerThan255CharactersIsOpenedWhole) {
  TempDir files;
  // The whole path must pass 255 characters while each folder name stays at 60, since Linux file
  // systems commonly limit a single name to 255 bytes. Each round adds 61 characters with the
  // slash: a 20-character start gives 203 after three rounds and 264 after four, which ends the
  // loop.
  std::filesystem::path dir = files.path();
  while (dir.string().size() < 260) dir /= std::string(60, 'd');
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "largo.wav").string();
  WriteBytes(path, Silence8());
  GuiSession s({QString::fromStdString(path)});
  s.window->StartUp();
  EXPECT_TRUE(s.state.document.isOpen);
  EXPECT_TRUE(s.services.boxes.empty());
}

TEST(StartUp, ExchangeFileOfASecondInstance) {
  struct Case {
    const char* name;
    const char* content;  // null: no exchange file
    bool runsLoop;
  };
  const Case cases[] = {
      {"missing", nullptr, false},
      {"a line that is not a number", "22050\r\nabc\r\n0\r\n", false},
      {"one coefficient", "22050\r\n16\r\n1\r\n440\r\n1000\r\n440\r\n0\r\n", true},
  };
  for (const Case& c : cases) {
    GuiSession s({"~FOUCOE.TMP"});
    // The program directory is known only once the session exists, so the file is written after
    // that and before StartUp looks for it. The directory ends in a slash, so the name can simply
    // be appended.
    const std::string exchange = s.state.workFile.programDirectory + "~FOUCOE.TMP";
    if (c.content != nullptr) WriteBytes(exchange, std::vector<std::uint8_t>(c.content, c.content + std::strlen(c.content)));
    // Only the readable file leads to the dialog, so the other cases queue no answer.
    if (c.runsLoop)
      OnModal<gui::TFormTaulaDobleEntrada>([](gui::TFormTaulaDobleEntrada* d) { d->BitBtnDAcord->click(); });
    s.window->StartUp();
    EXPECT_EQ(s.window->RunMessageLoop(), c.runsLoop) << c.name;
    EXPECT_TRUE(s.services.events.empty()) << c.name << ": no About box in a second instance";
    if (c.runsLoop) {
      EXPECT_TRUE(s.services.boxes.empty()) << c.name;
      // The rate and the bit depth come from the first two lines of the exchange file.
      EXPECT_EQ(s.state.document.sampleRate, 22050) << c.name;
      EXPECT_EQ(s.state.document.bitsPerSample, 16) << c.name;
      EXPECT_FALSE(std::filesystem::exists(exchange)) << c.name << ": deleted after the synthesis";
    } else {
      ASSERT_EQ(s.services.boxes.size(), 1u) << c.name;
      EXPECT_EQ(s.services.boxes[0].kind, BoxKind::Information) << c.name;
      EXPECT_EQ(s.services.boxes[0].title, "Tarvelo") << c.name;
      EXPECT_EQ(s.services.boxes[0].text, MessageText(s.state, 2036)) << c.name;
      // A file that cannot be read stays on disk, and a missing one is not created.
      EXPECT_EQ(std::filesystem::exists(exchange), c.content != nullptr) << c.name << ": left in place";
    }
  }
}

TEST(StartUp, WindowCreationChoosesTheWorkingFileBesideTheExecutable) {
  GuiSession s;
  EXPECT_EQ(s.state.workFile.programDirectory, s.dir.path().string() + "/");
  EXPECT_EQ(s.state.workFile.path, s.dir.file("~ZARP001.TMP"));
  EXPECT_EQ(s.window->Client()->size(), QSize(1024, 725));
}

TEST(StartUp, RunNewInstanceStartsOwnExecutableWithNoAbout) {
  GuiSession s;
  s.window->MenuEjecutarNuevoTVLClick();
  ASSERT_EQ(s.services.events.size(), 1u);
  // The services record the start as an event. NOABOUT is the only argument, which is the form
  // that keeps the About box away in the new instance.
  EXPECT_EQ(s.services.events[0], "start " + s.dir.file("tarvelo") + " NOABOUT");
}

}  // namespace
}  // namespace tarvelo::test
