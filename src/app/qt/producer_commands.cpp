#include "app/qt/producer_commands.h"

#include <QWidget>
#include <memory>
#include <optional>
#include <string>

#include "app/qt/audio_commands.h"
#include "app/qt/window_services.h"
#include "document/qt/format_radio_groups.h"
#include "files/file_commands.h"
#include "import/qt/text_import_dialog.h"
#include "import/text_import.h"
#include "program/message_table.h"
#include "program/program_state.h"
#include "score/qt/score_import_dialog.h"
#include "score/score_language.h"
#include "score/song_writer.h"
#include "synth/expression_synthesis_flow.h"
#include "synth/qt/expression_synthesis_dialog.h"

namespace tarvelo::gui {

namespace {

template <class Dialog, class Make>
Dialog& OwnedDialog(QWidget* window, Make make) {
  if (auto* found = window->findChild<Dialog*>(QString(), Qt::FindDirectChildrenOnly)) return *found;
  return *make();
}

FormatTextDialog::ChooseText TextChooser(WindowServices& services) {
  return [&services] { return services.ChooseTextToImport(); };
}

// The New command's steps as the window runs them; the answer to its question is not
// asked for: the producer goes on either way.
void NewCommandSteps(CommandContext& context) {
  NewSound(context.state, context.services);
  context.state.host->Repaint();
  context.state.host->EnableCommands();
}

}  // namespace

TFormSintetizar& FormSintetizar(ProgramState& state, QWidget* window) {
  return OwnedDialog<TFormSintetizar>(window, [&] { return new TFormSintetizar(state, window); });
}

TFormFormatoRadioImportarSonido& FormFormatoRadioImportarSonido(ProgramState& state, QWidget* window,
                                                                WindowServices& services) {
  return OwnedDialog<TFormFormatoRadioImportarSonido>(
      window, [&] { return new TFormFormatoRadioImportarSonido(state, TextChooser(services), window); });
}

TFormFormatoRadioImportarPartitura& FormFormatoRadioImportarPartitura(ProgramState& state, QWidget* window,
                                                                      WindowServices& services) {
  return OwnedDialog<TFormFormatoRadioImportarPartitura>(
      window, [&] { return new TFormFormatoRadioImportarPartitura(state, TextChooser(services), window); });
}

void ExpressionSynthesisCommand(CommandContext& context) {
  ProgramState& state = context.state;
  if (IsAudioBusy(state)) StopCommand(context);
  if (!SaveIfModified(state, context.services)) return;
  TFormSintetizar& dialog = FormSintetizar(state, context.window);
  dialog.accepted = false;
  dialog.exec();
  if (!dialog.accepted) return;
  SynthesizeFromExpressions(state);
}

void SongSynthesisCommand(CommandContext& context) {
  ProgramState& state = context.state;
  if (IsAudioBusy(state)) return;
  TFormFormatoRadioImportarPartitura& dialog = FormFormatoRadioImportarPartitura(state, context.window, context.services);
  dialog.accepted = false;
  dialog.exec();
  if (!dialog.accepted) return;
  const FormatCode code = dialog.Formats->Code();
  if (!dialog.LargeFile().empty()) {
    // The box shows only the start of a large file: the score is the file itself, read
    // from the disk as the song needs it, so that its length costs no memory.
    FileScoreText file;
    if (!file.Open(dialog.LargeFile())) {
      ReportError(state, kMessageTextNotRead);  // nothing has changed yet: the sound stays
      return;
    }
    NewCommandSteps(context);
    if (SynthesizeSong(state, code, file).readFailed) ReportError(state, kMessageTextNotRead);
    state.document.modified = true;
    return;
  }
  const std::string score = dialog.Text();
  NewCommandSteps(context);
  SynthesizeSong(state, code, score);
  state.document.modified = true;
}

void ImportTextFileCommand(CommandContext& context) {
  ProgramState& state = context.state;
  if (IsAudioBusy(state)) return;
  TFormFormatoRadioImportarSonido& dialog = FormFormatoRadioImportarSonido(state, context.window, context.services);
  dialog.accepted = false;
  dialog.exec();
  if (!dialog.accepted) return;
  const FormatCode code = dialog.Formats->Code();
  // A large file is read from disk as the import goes; anything else is the box's text.
  std::string text;
  std::unique_ptr<ImportTextSource> source;
  if (!dialog.LargeFile().empty()) {
    auto file = std::make_unique<FileTextSource>();
    if (!file->Open(dialog.LargeFile())) {
      // Nothing has changed yet: the current sound stays.
      ReportError(state, kMessageImportSourceNotOpened);
      return;
    }
    source = std::move(file);
  } else {
    text = dialog.Text();
    source = std::make_unique<MemoryTextSource>(text);
  }
  NewCommandSteps(context);
  ImportSoundFromText(state, code, *source);
  state.document.modified = true;
}

}  // namespace tarvelo::gui
