#include <gtest/gtest.h>

#include "engine/selection_test_sound.h"

namespace tarvelo {
namespace {

using test::RunCommand;

TEST(SelectionCli, NoteAndReadout) {
  EXPECT_EQ(RunCommand(std::string(TARVELO_CLI_PATH) + " note 440 4000 10000"),
            "La3: 440 Hz.\nSi7: 3951,07 Hz.\nDo7: 4186,01 Hz.\n");
  test::TempDir dir;
  const std::string path = dir.file("sine.wav");
  test::WriteBytes(path, test::MakeWave(1, 8, 22050, 9000, test::Sine(100, 100)));
  int code = -1;
  const std::string out =
      RunCommand(std::string(TARVELO_CLI_PATH) + " readout " + path + " --view 8000 --mode 10 --anchor 0 --end 100", &code);
  EXPECT_EQ(code, 0);
  const std::string y = std::to_string(test::Sine(100, 100)(8000, 0));
  EXPECT_EQ(out, "line1=Xi: 8000 muestras | Y: " + y + " | Xf: 8100 muestras | Y: " + y +
                     "\nline2=Dx: 100 muestras | Tiempo: 4,54 ms. | Frecuencia: 220,5 Hz. | Frecuencia precisa: "
                     "220,5 Hz. | La2: 220 Hz.\n");
  RunCommand(std::string(TARVELO_CLI_PATH) + " readout " + path + " --mode 20 --anchor 0 --end 1 2>/dev/null", &code);
  EXPECT_NE(code, 0);  // both channels of a mono sound
}

}  // namespace
}  // namespace tarvelo
