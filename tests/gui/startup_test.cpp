// Start-up: the command line, the About box, the exchange file of a second instance.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/selection_test_sound.h"
#include "gui_session.h"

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
  };
  const Case cases[] = {
      {"NOABOUT only", {"NOABOUT"}, false, nullptr},
      {"no arguments", {}, true, nullptr},
      {"a file", {"$/tone.wav"}, true, "tone.wav"},
      {"two parameters joined without a blank", {"$/a", "b.wav"}, true, "ab.wav"},
      {"NOABOUT with a file is a file name", {"NOABOUT", "x.wav"}, true, nullptr},
  };
  for (const Case& c : cases) {
    TempDir files;
    WriteBytes(files.file("tone.wav"), Silence8());
    WriteBytes(files.file("ab.wav"), Silence8());
    QStringList arguments;
    for (const std::string& a : c.arguments)
      arguments << QString::fromStdString(a[0] == '$' ? files.path().string() + a.substr(1) : a);
    GuiSession s(arguments);
    s.window->StartUp();
    EXPECT_TRUE(s.window->RunMessageLoop()) << c.name;
    EXPECT_EQ(!s.services.events.empty() && s.services.events.front() == "about", c.about) << c.name;
    if (c.opened != nullptr) {
      EXPECT_TRUE(s.state.document.isOpen) << c.name;
      EXPECT_EQ(s.state.document.documentName, files.file(c.opened)) << c.name;
      EXPECT_EQ(s.window->windowTitle().toStdString(), WindowCaption(s.state, files.file(c.opened))) << c.name;
      EXPECT_TRUE(s.services.boxes.empty()) << c.name;
    } else {
      EXPECT_FALSE(s.state.document.isOpen) << c.name;
      EXPECT_EQ(s.window->windowTitle().toStdString(), kBaseCaption + AboutCaption()) << c.name;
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

TEST(StartUp, MissingExchangeFileEndsTheSecondInstance) {
  GuiSession s({"~FOUCOE.TMP"});
  s.window->StartUp();
  EXPECT_FALSE(s.window->RunMessageLoop());
  EXPECT_TRUE(s.services.events.empty()) << "no About box in a second instance";
  ASSERT_EQ(s.services.boxes.size(), 1u);
  EXPECT_EQ(s.services.boxes[0].kind, BoxKind::Information);
  EXPECT_EQ(s.services.boxes[0].title, "Tarvelo");
  EXPECT_EQ(s.services.boxes[0].text, MessageText(s.state, 2036));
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
  EXPECT_EQ(s.services.events[0], "start " + s.dir.file("tarvelo") + " NOABOUT");
}

}  // namespace
}  // namespace tarvelo::test
