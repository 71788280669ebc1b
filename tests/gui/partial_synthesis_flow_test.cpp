// The partial synthesis flow through the menu command: the save question, the dialog, the
// writer and what the window shows before and after it.
#include <gtest/gtest.h>

#include <memory>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <cmath>

#include "engine/selection_test_sound.h"
#include "gui_session.h"
#include "modal_helpers.h"
#include "synth/qt/partial_synthesis_flow.h"
#include "synth/qt/partials_table_dialog.h"
#include "support/idle_devices.h"

namespace tarvelo::test {
namespace {

using gui::TFormTaulaDobleEntrada;

// Runs the synthesis command end to end in a fresh GuiSession, then checks the document, the view
// samples and the message boxes. The command blocks while its dialog is open, so a test queues the
// OnModal handler and the box answers before calling it. The handler plays the user: it fills
// cells and fields, then clicks a button. The wave built here serves as the sound already open
// when the question or the dialog is cancelled.
std::vector<std::uint8_t> Tone() { return MakeWave(1, 8, 11025, 3000, Sine(50, 100)); }

TEST(PartialSynthesisFlow, FirstRowTerminatorGivesSilenceOfTheDuration) {
  GuiSession s;
  OnModal<TFormTaulaDobleEntrada>([](TFormTaulaDobleEntrada* d) {
    // The cells keep their "0", so row 1 already ends the table. The uniform box is ticked by
    // default, so this time alone sets the length: 250 * 11025 / 1000 = 2756.25, cut to 2756
    // frames.
    d->EditTiempo->setText("250");
    d->BitBtnDAcord->click();
  });
  s.window->cm_SintetizarNoArmonicosClick();
  const SoundDocument& doc = s.state.document;
  ASSERT_TRUE(doc.isOpen);
  EXPECT_TRUE(doc.modified);
  EXPECT_EQ(doc.documentName, s.state.workFile.path);
  EXPECT_EQ(doc.sampleCount, 2756);  // 250 ms at 11025 Hz
  EXPECT_EQ(s.state.partials.count, 0);
  for (int i = 0; i < 2756 && i < 4096; ++i) ASSERT_EQ(s.state.view.values1[std::size_t(i)], 0) << i;
  EXPECT_TRUE(s.services.boxes.empty());
  EXPECT_FALSE(gui::PartialsDialog(s.state, s.window.get()).accepted) << "cleared after the synthesis";
  EXPECT_EQ(s.window->windowTitle().toStdString(), MessageText(s.state, 2505));
}

TEST(PartialSynthesisFlow, PartialsWithAnEnvelopeInTheChosenFormat) {
  GuiSession s;
  OnModal<TFormTaulaDobleEntrada>([](TFormTaulaDobleEntrada* d) {
    d->SetCellText(1, 1, "441");
    d->SetCellText(1, 2, "10000");
    d->SetCellText(2, 1, "0");
    d->SetCellText(2, 2, "0");
    d->ListBoxFormato->setCurrentRow(10);  // 44100 Hz, mono, 16 bits
    d->CheckBoxSonidoUniforme->setChecked(false);
    // With the uniform box off, the length comes from these times: 10 + 0 + 89 + 0, plus 1, gives
    // 100 ms.
    d->EditAttack->setText("10");
    d->EditSustain->setText("89");
    d->BitBtnDAcord->click();
  });
  s.window->cm_SintetizarNoArmonicosClick();
  const SoundDocument& doc = s.state.document;
  ASSERT_TRUE(doc.isOpen);
  EXPECT_EQ(doc.formatCode, 10);
  EXPECT_EQ(doc.bitsPerSample, 16);
  EXPECT_EQ(doc.sampleRate, 44100);
  EXPECT_EQ(s.state.envelope.durationMs, 100) << "the four times plus 1 ms";
  EXPECT_EQ(doc.sampleCount, 4410);
  // 441 Hz at 44100 Hz: a period of 100 frames, rising from 0 over the attack.
  EXPECT_EQ(s.state.view.values1[0], 0);
  // The attack ends at frame 441. Frame 1025 is 10.25 periods in, at a crest of the sine, and
  // frame 1125 is one period later at the same level.
  EXPECT_GT(s.state.view.values1[1025], 9000);
  EXPECT_LT(std::abs(s.state.view.values1[1025] - s.state.view.values1[1125]), 2);
}

TEST(PartialSynthesisFlow, CancelledQuestionOrDialogKeepsTheSound) {
  for (bool cancelDialog : {false, true}) {
    GuiSession s;
    s.Produce(Tone());
    const std::int32_t frames = s.state.document.sampleCount;
    if (cancelDialog) {
      // Answering No does not drop the sound by itself; the dialog can still be cancelled with the
      // document unchanged.
      s.services.answers = {BoxAnswer::No};  // do not save, go on
      OnModal<TFormTaulaDobleEntrada>([](TFormTaulaDobleEntrada* d) { d->BitBtnCancel->click(); });
    } else {
      s.services.answers = {BoxAnswer::Cancel};  // no dialog at all
    }
    s.window->cm_SintetizarNoArmonicosClick();
    ASSERT_EQ(s.services.boxes.size(), 1u);
    EXPECT_EQ(s.services.boxes[0].text, MessageText(s.state, 2999));
    EXPECT_TRUE(s.state.document.isOpen) << cancelDialog;
    EXPECT_TRUE(s.state.document.modified);
    EXPECT_EQ(s.state.document.sampleCount, frames);
  }
}

TEST(PartialSynthesisFlow, NothingWhileAudioRuns) {
  GuiSession s;
  // A playback device in the state is enough to make the command return before any question.
  s.state.audio.playbackDevice = std::make_unique<IdleOutput>();
  s.window->cm_SintetizarNoArmonicosClick();  // a dialog here would never close
  EXPECT_TRUE(s.services.boxes.empty());
  EXPECT_FALSE(s.state.document.isOpen);
}

}  // namespace
}  // namespace tarvelo::test
