// The "&Edición" menu in the window: its keys and enabling, edits of a dragged selection,
// the dialogs, the sound clipboard between programs and the selection saved as a file.
#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>

#include "app/qt/edit_menu.h"
#include "edit/edit_commands.h"
#include "gui/selection_window_fixture.h"
#include "support/wav_builder.h"
#include "view/selection.h"

namespace tarvelo::test {
namespace {

class EditMenuTest : public ViewWindowTest {
 protected:
  void Drag(int from, int to, int y = 150) {
    QTest::mousePress(Client(), Qt::LeftButton, {}, QPoint(from, y));
    QTest::mouseMove(Client(), QPoint(to, y));
    QTest::mouseRelease(Client(), Qt::LeftButton, {}, QPoint(to, y));
    Paint();
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    window.activateWindow();
    QTest::keyClick(&window, key, modifiers);
  }
  // The working file's samples, 16-bit mono.
  std::vector<std::int16_t> Samples() const {
    const auto bytes = ReadBytes(state.workFile.path);
    std::vector<std::int16_t> values;
    for (std::size_t i = 134; i + 1 < bytes.size(); i += 2) values.push_back(std::int16_t(Get16(bytes, i)));
    return values;
  }
  static std::int32_t Ramp(std::int32_t n, int) { return std::int32_t(n % 20000) - 10000; }
};

TEST_F(EditMenuTest, EveryItemHasItsKeyAndIsEnabledWithASoundOnly) {
  const std::pair<const char*, QKeySequence> keys[] = {
      {"cm_EditCut", Qt::CTRL | Qt::Key_X},    {"cm_EditCopySound", Qt::CTRL | Qt::SHIFT | Qt::Key_C},
      {"cm_EditPaste", Qt::CTRL | Qt::Key_V},  {"cm_EditDelete", QKeySequence(Qt::Key_Delete)},
      {"cm_EditTrim", Qt::CTRL | Qt::Key_T},   {"cm_EditSilence", Qt::CTRL | Qt::Key_L},
      {"cm_EditFadeIn", {}},                   {"cm_EditFadeOut", {}},
      {"cm_EditGain", {}},                     {"cm_EditNormalize", {}},
      {"cm_EditInvert", {}},                   {"cm_EditSaveSelection", {}},
  };
  for (const auto& [name, key] : keys) {
    QAction* item = window.MenuItem(name);
    ASSERT_NE(item, nullptr) << name;
    EXPECT_EQ(item->shortcut(), key) << name;
    EXPECT_FALSE(item->isEnabled()) << name;
  }
  Open(1, 16, 11025, 5000, Ramp);
  for (const auto& [name, key] : keys) EXPECT_TRUE(window.MenuItem(name)->isEnabled()) << name;
}

TEST_F(EditMenuTest, CutAndPasteByKeysRestoreTheSoundAndSelectWhatChanged) {
  Open(1, 16, 11025, 5000, Ramp);
  const std::string name = state.document.documentName;
  const auto original = ReadBytes(name);
  Drag(100, 200);
  Key(Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(state.document.sampleCount, 4900);
  EXPECT_TRUE(state.document.modified);
  EXPECT_EQ(state.document.documentName, name);
  EXPECT_TRUE(window.windowTitle().startsWith(QString::fromStdString(name)));
  EXPECT_EQ(state.view.selectionMode, 10);
  EXPECT_EQ(state.view.selectionAnchor, 100);
  EXPECT_EQ(state.view.selectionEnd, 100);
  // Offered to other programs as a WAV of the cut frames.
  const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(offered, nullptr);
  EXPECT_EQ(offered->data(gui::kWavMimeType).size(), 134 + 200);

  Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(state.document.sampleCount, 5000);
  EXPECT_EQ(state.view.selectionAnchor, 100);
  EXPECT_EQ(state.view.selectionEnd, 200);
  const auto now = ReadBytes(state.workFile.path);
  EXPECT_TRUE(std::equal(original.begin() + 44, original.end(), now.begin() + 134, now.end()));
  EXPECT_EQ(ReadBytes(name), original);  // the file read where it lies never changes

  // Each edit undone by Ctrl+Z, one at a time, and done again by Ctrl+Y.
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(state.document.sampleCount, 4900);
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(state.document.sampleCount, 5000);
  EXPECT_FALSE(state.document.modified);
  Key(Qt::Key_Y, Qt::ControlModifier);
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(state.document.sampleCount, 5000);
  EXPECT_TRUE(state.document.modified);
  EXPECT_EQ(ReadBytes(state.workFile.path), now);

  // Delete and trim by their keys.
  Drag(0, 1000);
  Key(Qt::Key_Delete);
  EXPECT_EQ(state.document.sampleCount, 4000);
  Drag(10, 20);
  Key(Qt::Key_T, Qt::ControlModifier);
  EXPECT_EQ(state.document.sampleCount, 10);
  EXPECT_EQ(state.view.selectionAnchor, 0);
  EXPECT_EQ(state.view.selectionEnd, 10);
}

// A drag over channel 2 of a stereo sound silences that channel alone; a fade over both.
TEST_F(EditMenuTest, OneChannelOfAStereoSoundIsEditedAlone) {
  Open(2, 16, 22050, 5000, [](std::int32_t n, int c) { return c == 0 ? 1000 + n : -1000 - n; });
  Drag(100, 200, 500);  // below channel 2's zero row
  ASSERT_EQ(state.view.selectionMode, 2);
  Key(Qt::Key_L, Qt::ControlModifier);
  auto frames = [&] {
    const auto bytes = ReadBytes(state.workFile.path);
    std::vector<std::pair<int, int>> out;
    for (std::size_t i = 134; i + 3 < bytes.size(); i += 4)
      out.emplace_back(std::int16_t(Get16(bytes, i)), std::int16_t(Get16(bytes, i + 2)));
    return out;
  };
  auto edited = frames();
  ASSERT_EQ(edited.size(), 5000u);
  EXPECT_EQ(edited[99], std::make_pair(1099, -1099));
  EXPECT_EQ(edited[100], std::make_pair(1100, 0));
  EXPECT_EQ(edited[199], std::make_pair(1199, 0));
  EXPECT_EQ(edited[200], std::make_pair(1200, -1200));
  EXPECT_EQ(state.view.selectionMode, 2);  // still that channel's range

  Drag(0, 4, 300);  // both channels
  ASSERT_EQ(state.view.selectionMode, 20);
  window.MenuItem("cm_EditFadeIn")->trigger();
  edited = frames();
  EXPECT_EQ(edited[0], std::make_pair(0, 0));
  EXPECT_EQ(edited[2], std::make_pair(501, -501));  // 1002 / 2
  EXPECT_EQ(edited[4], std::make_pair(1004, -1004));
}

TEST_F(EditMenuTest, GainAsksItsLevelAndRefusesOneOutOfRange) {
  Open(1, 16, 11025, 5000, [](std::int32_t n, int) { return n % 2 == 0 ? 1000 : 20000; });
  Drag(10, 20);
  WhenModal([](QWidget* dialog) {
    dialog->findChild<QLineEdit*>("EditNivel")->setText("200");
    dialog->findChild<QPushButton*>("ButtonAceptar")->click();
    WhenModal([](QWidget* again) {
      again->findChild<QLineEdit*>("EditNivel")->setText("6,0206");
      again->findChild<QPushButton*>("ButtonAceptar")->click();
    });
  });
  window.MenuItem("cm_EditGain")->trigger();
  ASSERT_EQ(services.boxes.size(), 1u);
  EXPECT_EQ(services.boxes[0].text, MessageText(state, kMessageGainOutOfRange));
  const auto values = Samples();
  ASSERT_EQ(values.size(), 5000u);
  EXPECT_EQ(values[9], 20000);
  EXPECT_EQ(values[10], 2000);
  EXPECT_EQ(values[11], 32767);  // clipped
  EXPECT_EQ(values[20], 1000);
  EXPECT_EQ(state.view.selectionAnchor, 10);
  EXPECT_EQ(state.view.selectionEnd, 20);

  // Without a selection the whole sound; Cancel changes nothing.
  ClearSelection(state);
  WhenModal([](QWidget* dialog) { dialog->findChild<QPushButton*>("ButtonCancelar")->click(); });
  window.MenuItem("cm_EditNormalize")->trigger();
  EXPECT_EQ(Samples(), values);
  window.MenuItem("cm_EditInvert")->trigger();
  EXPECT_EQ(Samples()[0], -1000);
  EXPECT_EQ(Samples()[11], -32767);
}

TEST_F(EditMenuTest, AWavFromAnotherProgramIsPastedConvertedAndTheSelectionSavedAsAFile) {
  Open(1, 16, 11025, 300, Ramp);
  auto* other = new QMimeData;
  other->setData("audio/wav", QByteArray::fromStdString(std::string(
                                  [] {
                                    const auto b = WavBuilder().Format(2, 44100, 8).Data({0, 0, 255, 255}).Bytes();
                                    return std::string(b.begin(), b.end());
                                  }())));
  QGuiApplication::clipboard()->setMimeData(other);
  Drag(50, 60);
  Key(Qt::Key_V, Qt::ControlModifier);  // replaces the selection
  EXPECT_EQ(state.document.sampleCount, 292);
  const auto values = Samples();
  EXPECT_EQ(values[49], Ramp(49, 0));
  EXPECT_EQ(values[50], -32768);
  EXPECT_EQ(values[51], 32512);
  EXPECT_EQ(values[52], Ramp(60, 0));

  Drag(50, 52);
  const std::string saved = session.dir.file("nota");
  services.saveNames.push_back(saved);
  window.MenuItem("cm_EditSaveSelection")->trigger();
  const auto bytes = ReadBytes(saved + ".wav");
  ASSERT_EQ(bytes.size(), 134u + 4u);
  EXPECT_EQ(std::int16_t(Get16(bytes, 134)), -32768);
  EXPECT_EQ(std::int16_t(Get16(bytes, 136)), 32512);
  EXPECT_EQ(state.document.sampleCount, 292);  // the sound stays as it is

  ClearSelection(state);
  window.MenuItem("cm_EditSaveSelection")->trigger();
  EXPECT_EQ(services.boxes.back().text, MessageText(state, kMessageEditEmptyRange));
}

}  // namespace
}  // namespace tarvelo::test
