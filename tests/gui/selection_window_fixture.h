#pragma once

// The main window on the offscreen platform with a sound open, for the view's window tests.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "engine/selection_test_sound.h"
#include "document/open_sound_file.h"
#include "gui/gui_session.h"
#include "gui/modal_helpers.h"

namespace tarvelo::test {

class ViewWindowTest : public ::testing::Test {
 protected:
  ViewWindowTest() {
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  // Writes the sound, opens it as the window's open command would and paints it once.
  void Open(int channels, int bits, int rate, std::int32_t frames, const SampleFunction& sample) {
    const std::string path = session.dir.file("sound.wav");
    WriteBytes(path, MakeWave(channels, bits, rate, frames, sample));
    OpenSoundFile(state, path);
    ASSERT_TRUE(state.document.isOpen);
    Paint();
  }
  void Paint() { window.Client()->repaint(); }

  QWidget* Client() { return window.Client(); }
  void Press(Qt::MouseButton button, int x, int y) {
    QTest::mousePress(Client(), button, {}, QPoint(x, y));
    QTest::mouseRelease(Client(), button, {}, QPoint(x, y));
    Paint();
  }
  std::string Line(int n) const {
    auto* label = window.findChild<QLabel*>(n == 1 ? "LabelStringPerStatusBar" : "LabelStringPerStatusBar2");
    return label ? label->text().toStdString() : "<no label>";
  }

  // Runs `act` on the modal dialog once it is shown by the command that follows.
  static void WhenModal(std::function<void(QWidget*)> act) { test::WhenModal(std::move(act)); }

  GuiSession session;
  ProgramState& state = session.state;
  RecordingServices& services = session.services;
  gui::TFormPrincipal& window = *session.window;
};

}  // namespace tarvelo::test
