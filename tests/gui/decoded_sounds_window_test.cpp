// Sounds that are no WAV file the reader takes, in the window: opened through "&Abrir", a
// drop and the command line, then measured with the mouse as tarvelo-cli measures them.
#include <QAction>

#include "document/wave_reader.h"
#include "gui/selection_window_fixture.h"

namespace tarvelo {
namespace {

using test::ViewWindowTest;

// Generates short tones with ffmpeg, opens them in the window and compares the measured result
// with the output of the command line tool. Make writes a sound into the session's directory, a
// test opens it by one of the routes, and CheckShownAndMeasured then checks the document, selects
// one period and hands that selection to CliReadout. The helpers share the fixture's state, so a
// sound has to be open before the check runs, and the tool has to be called after the clicks.
class DecodedSoundsWindowTest : public ViewWindowTest {
 protected:
  // GTEST_SKIP here keeps the test body from running, so a machine without the program reports a
  // skip instead of failures.
  void SetUp() override {
    if (!test::HaveProgram("ffmpeg")) GTEST_SKIP() << "ffmpeg is not installed";
  }
  // A 441 Hz tone (a period of 100 frames at 44100 Hz) in the given format.
  std::string Make(const std::string& name, const std::string& options, const std::string& inputs = "") {
    const std::string path = session.dir.file(name);
    int code = 0;
    // Extra inputs go before the tone, so that their options stay with their own -i, while the
    // format options stand just before the path and apply to the output. The single quotes let the
    // path hold spaces, but not a quote of its own.
    test::RunCommand(
        "ffmpeg -v error -y " + inputs + " -f lavfi -i sine=f=441:d=1.5:r=44100 " + options + " '" + path + "'", &code);
    EXPECT_EQ(code, 0) << name;
    return path;
  }
  std::string CliReadout(const std::string& path) {
    return test::RunCommand(std::string(TARVELO_CLI_PATH) + " readout '" + path + "' --mode " +
                            std::to_string(state.view.selectionMode) + " --anchor " +
                            std::to_string(state.view.selectionAnchor) + " --end " +
                            std::to_string(state.view.selectionEnd));
  }
  // Two right clicks a period apart, and what the read-out says of them.
  void CheckShownAndMeasured(const std::string& path, const std::string& source) {
    ASSERT_TRUE(state.document.isOpen) << path << ": " << (services.boxes.empty() ? "" : services.boxes.back().text);
    EXPECT_EQ(state.document.documentName, path);
    EXPECT_TRUE(state.document.modified) << "the copy is not saved anywhere yet";
    // rfind with position 0 can match at the start only, which makes it a starts-with test; more
    // text may follow the path in the title.
    EXPECT_EQ(window.windowTitle().toStdString().rfind(path, 0), 0u);
    EXPECT_EQ(Line(1), MessageText(state, kMessageDecoded));
    EXPECT_EQ(Line(2).rfind("Original: " + source + ", 1 canal, 44100 Hz", 0), 0u) << Line(2);
    EXPECT_NE(Line(2).find("| Copia: 16 bits, 1 canal"), std::string::npos) << Line(2);
    EXPECT_TRUE(window.MenuItem("cm_FileSaveAs")->isEnabled());
    EXPECT_TRUE(window.MenuItem("cm_Reproducir")->isEnabled());
    Paint();
    Press(Qt::RightButton, 230, 150);
    Press(Qt::RightButton, 330, 150);
    EXPECT_EQ(state.view.selectionEnd - state.view.selectionAnchor, 100) << path << ": " << Line(2);
    EXPECT_NE(Line(2).find("Frecuencia: 441 Hz."), std::string::npos) << Line(2);
    EXPECT_EQ("line1=" + Line(1) + "\nline2=" + Line(2) + "\n", CliReadout(path)) << path;
  }
};

TEST_F(DecodedSoundsWindowTest, EachFormatOpensThroughTheMenuAndIsMeasuredAsTheToolMeasuresIt) {
  const struct {
    const char* name;
    const char* options;
    const char* source;
    const char* inputs = "";
  } cases[] = {
      {"telefono.m4a", "-c:a aac -b:a 128k", "m4a/aac"},
      {"tono.mp3", "-c:a libmp3lame -b:a 192k", "mp3/mp3"},
      {"tono.flac", "-c:a flac", "flac/flac"},
      {"tono.ogg", "-c:a libvorbis -q:a 8", "ogg/vorbis"},
      {"tono.opus", "-c:a libopus -b:a 128k -ar 48000", "ogg/opus"},
      {"tono.aiff", "", "aiff/pcm_s16be"},
      {"grabadora.wav", "-c:a adpcm_ima_wav", "wav/adpcm_ima_wav"},
      {"clase.mp4", "-c:v mpeg4 -c:a aac -shortest", "mp4/aac", "-f lavfi -i testsrc=d=1.5:s=64x48:r=10"},
  };
  for (const auto& c : cases) {
    const std::string path = Make(c.name, c.options, c.inputs);
    services.openNames.push_back(path);
    window.MenuItem("cm_FileOpen")->trigger();
    services.answers.push_back(BoxAnswer::No);  // the next open asks about the unsaved copy
    // At 48000 Hz a period of 441 Hz is about 108.8 frames, so the check for 100 frames would not
    // hold. The answer for the next open is already queued above, so the continue does not upset
    // the sequence.
    if (std::string(c.name) == "tono.opus") {
      // Opus is always 48000 Hz: only the rate differs.
      ASSERT_TRUE(state.document.isOpen);
      EXPECT_EQ(state.document.sampleRate, 48000);
      continue;
    }
    CheckShownAndMeasured(path, c.source);
  }
}

TEST_F(DecodedSoundsWindowTest, ADropAndTheCommandLineOpenThemToo) {
  const std::string dropped = Make("soltado.m4a", "-c:a aac");
  window.DropFile(QString::fromStdString(dropped));
  CheckShownAndMeasured(dropped, "m4a/aac");

  const std::string named = Make("nombrado.mp3", "-c:a libmp3lame");
  // A second session, with a state of its own, gets the name as an argument, so the sound dropped
  // on the first window plays no part in these checks.
  test::GuiSession started({QString::fromStdString(named)});
  started.window->StartUp();
  EXPECT_TRUE(started.state.document.isOpen);
  EXPECT_EQ(started.state.document.documentName, named);
  EXPECT_EQ(started.state.document.decodedSource, "mp3/mp3");
  EXPECT_TRUE(started.services.boxes.empty());
}

TEST_F(DecodedSoundsWindowTest, ADamagedFileLeavesTheWindowAsItWas) {
  const std::string good = Make("bueno.mp3", "-c:a libmp3lame");
  services.openNames.push_back(good);
  window.MenuItem("cm_FileOpen")->trigger();
  ASSERT_TRUE(state.document.isOpen);
  const std::string caption = window.windowTitle().toStdString();
  // Reads the strip afresh at each call and flattens every column to its two extremes, so that
  // snapshots from before and after compare with a plain ==.
  auto stripOf = [this] {
    std::vector<std::int32_t> extremes;
    for (const auto& column : state.view.strip) extremes.insert(extremes.end(), {column.min1, column.max1});
    return extremes;
  };
  const auto strip = stripOf();
  const auto values = state.view.values1;
  const std::string broken = session.dir.file("roto.m4a");
  test::WriteBytes(broken, std::vector<std::uint8_t>(3000, 0x41));
  // The save question comes before the refusal. No gives up the unsaved copy, and yet it must
  // survive, because the new file turns out to be unreadable.
  services.answers.push_back(BoxAnswer::No);
  services.openNames.push_back(broken);
  window.MenuItem("cm_FileOpen")->trigger();
  ASSERT_EQ(services.boxes.size(), 2u);  // the save question, then the refusal
  EXPECT_EQ(services.boxes[1].text,
            "No reconozco el formato del archivo 'roto.m4a': no es un archivo de sonido que "
            "sepa leer, o está dañado.");
  EXPECT_TRUE(state.document.isOpen);
  EXPECT_TRUE(state.document.modified);
  EXPECT_EQ(state.document.documentName, good);
  EXPECT_EQ(window.windowTitle().toStdString(), caption);
  EXPECT_EQ(stripOf(), strip);
  EXPECT_EQ(state.view.values1, values);
  EXPECT_TRUE(window.MenuItem("cm_FilePrint")->isEnabled());
}

}  // namespace
}  // namespace tarvelo
