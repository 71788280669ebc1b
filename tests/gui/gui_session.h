#pragma once

// A main window over a state of its own, with services that record what would have been
// shown and answer from lists instead of opening modal windows.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QPixmap>
#include <QStringList>

#include "program/program_state.h"
#include "app/qt/form_principal.h"
#include "app/qt/qt_host.h"
#include "app/qt/window_services.h"
#include "document/open_sound_file.h"
#include "support/tools/scripted_wave_audio.h"
#include "support/test_state.h"

namespace tarvelo::test {

class RecordingServices : public gui::WindowServices {
 public:
  struct Box {
    BoxKind kind;
    std::string title;
    std::string text;
  };

  BoxAnswer ShowBox(BoxKind kind, std::string_view title, std::string_view text) override {
    boxes.push_back({kind, std::string(title), std::string(text)});
    if (onBox) onBox();
    if (kind != BoxKind::Question && kind != BoxKind::YesNo) return BoxAnswer::Ok;
    if (answers.empty()) return kind == BoxKind::YesNo ? BoxAnswer::No : BoxAnswer::Cancel;
    const BoxAnswer a = answers.front();
    answers.pop_front();
    return a;
  }
  // "about", or "about after a sound was opened" when the order is wrong.
  void ShowAbout() override {
    events.push_back(state != nullptr && state->document.isOpen ? "about after a sound was opened" : "about");
  }
  void ShowHelp(const QString& page) override { events.push_back("help " + page.toStdString()); }
  std::optional<std::string> ChooseSoundToOpen() override { return Next(openNames, "open dialog"); }
  std::optional<std::string> ChooseSaveName() override { return Next(saveNames, "save dialog"); }
  std::optional<std::string> ChooseTextToImport() override { return Next(importNames, "import dialog"); }
  std::optional<FormatCode> ChooseRecordingFormat() override {
    events.push_back("recording format dialog");
    if (recordingFormats.empty()) return std::nullopt;
    const auto code = recordingFormats.front();
    recordingFormats.pop_front();
    return code;
  }
  void Print(const QPixmap& picture) override {
    printed = picture;
    events.push_back("print");
  }
  void StartProcess(const QString& program, const QStringList& arguments) override {
    events.push_back("start " + program.toStdString() + " " + arguments.join(' ').toStdString());
  }

  const ProgramState* state = nullptr;
  std::function<void()> onBox;  // runs while a box would be up
  std::vector<Box> boxes;
  std::deque<BoxAnswer> answers;
  // nullopt entries answer as a cancelled dialog; an empty list too.
  std::deque<std::optional<std::string>> openNames, saveNames, importNames;
  std::deque<std::optional<FormatCode>> recordingFormats;
  std::vector<std::string> events;
  QPixmap printed;

 private:
  std::optional<std::string> Next(std::deque<std::optional<std::string>>& names, const char* event) {
    events.push_back(event);
    if (names.empty()) return std::nullopt;
    auto name = names.front();
    names.pop_front();
    return name;
  }
};

// The program body up to the message loop, in a directory of its own.
struct GuiSession {
  explicit GuiSession(const QStringList& arguments = {"NOABOUT"}, Language language = Language::Spanish)
      : language(language) {
    services.state = &state;
    host.SetWaveDevices(&audio);  // never the sound server: a test plays only what it scripts
    window = std::make_unique<gui::TFormPrincipal>(state, services, arguments, dir.file("tarvelo"));
    host.Attach(window.get());
    window->EnableCommands();
  }
  ~GuiSession() { host.Attach(nullptr); }

  // Writes a WAV file into the working file and opens it as a producer would: modified.
  void Produce(const std::vector<std::uint8_t>& wave) {
    WriteBytes(state.workFile.path, wave);
    OpenSoundFile(state, state.workFile.path);
    state.document.modified = true;
  }

  Language language;  // the engine's; the window's texts need gui::WindowTranslations too
  TempDir dir;
  RecordingServices services;
  ScriptedWaveAudio audio;
  gui::QtHost host{services};
  ProgramState state{host, language};
  std::unique_ptr<gui::TFormPrincipal> window;
};

}  // namespace tarvelo::test
