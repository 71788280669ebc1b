// The three producers through the main window, timed from the dialog's "Aceptar" to the
// new sound drawn in the window: the largest expression synthesis, a song of 26,460,000
// samples and the import of a 100 MB text file chosen with "&Abrir..." (whose showing in
// the dialog is timed too, as dialog_shows_file_s). Each repetition is one run; the "min"
// aggregate is the fastest. bench/producers_window_bench.sh runs
// them against the command-line tool doing the same work.
//
// Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise. TARVELO_BENCH_TEXT names
// the text file to import; without it one of 100 MB is written into a temporary directory.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <vector>

#include "app/qt/form_principal.h"
#include "app/qt/producer_commands.h"
#include "app/qt/qt_host.h"
#include "app/qt/window_services.h"
#include "document/qt/format_radio_groups.h"
#include "import/qt/text_import_dialog.h"
#include "program/program_state.h"
#include "score/qt/score_import_dialog.h"
#include "qt_bench_application.h"
#include "synth/qt/expression_synthesis_dialog.h"

namespace {

using Clock = std::chrono::steady_clock;

// The window's modal needs answered without windows: no boxes, the text file from a list.
class BenchServices : public tarvelo::gui::WindowServices {
 public:
  tarvelo::BoxAnswer ShowBox(tarvelo::BoxKind, std::string_view, std::string_view text) override {
    lastBox = std::string(text);
    return tarvelo::BoxAnswer::No;
  }
  void ShowAbout() override {}
  std::optional<std::string> ChooseSoundToOpen() override { return std::nullopt; }
  std::optional<std::string> ChooseSaveName() override { return std::nullopt; }
  std::optional<std::string> ChooseTextToImport() override { return textToImport; }
  std::optional<tarvelo::FormatCode> ChooseRecordingFormat() override { return std::nullopt; }
  void Print(const QPixmap&) override {}
  void StartProcess(const QString&, const QStringList&) override {}

  std::optional<std::string> textToImport;
  std::string lastBox;
};

std::string TempDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tarvelo-producers-bench.XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  return pattern;
}

// The program body up to its message loop, in a directory of its own.
struct Window {
  Window() : directory(TempDirectory()) {
    window = std::make_unique<tarvelo::gui::TFormPrincipal>(state, services, QStringList{"NOABOUT"},
                                                            directory + "/tarvelo");
    host.Attach(window.get());
    window->EnableCommands();
    window->show();
    QCoreApplication::processEvents();
  }
  ~Window() {
    host.Attach(nullptr);
    window.reset();
    std::filesystem::remove_all(directory);
  }
  // The drawn result: the client area painted now.
  void Draw() { window->Client()->repaint(); }

  std::string directory;
  BenchServices services;
  tarvelo::gui::QtHost host{services};
  tarvelo::ProgramState state{host};
  std::unique_ptr<tarvelo::gui::TFormPrincipal> window;
};

// Runs act on the modal dialog once it is up.
template <class Dialog>
void WhenDialog(std::function<void(Dialog&)> act) {
  QTimer::singleShot(0, [act] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
      WhenDialog(act);
      return;
    }
    act(*dialog);
  });
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The machine is shared: the fastest repetition is the figure compared with the fastest
// command-line run.
double Fastest(const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); }

void BM_WindowLargestExpressionSynthesis(benchmark::State& run) {
  tarvelo::bench::EnsureQtApplication();
  Window w;
  for (auto _ : run) {
    Clock::time_point start;
    WhenDialog<tarvelo::gui::TFormSintetizar>([&](tarvelo::gui::TFormSintetizar& d) {
      d.Formats->SetCode(10);  // 44100 Hz, 16 bits, mono: 524,288 samples at the cap
      d.EditTiempo->setText("20000");
      d.EditFuncioC1->setText("100*SIN(2*PI*440*X/44100)");
      start = Clock::now();
      d.BitBtnAceptar->click();
    });
    w.window->cm_SintetizarClick();
    w.Draw();
    run.SetIterationTime(Seconds(Clock::now() - start));
    if (w.state.document.sampleCount != 524288) run.SkipWithError("the synthesis did not make 524288 samples");
    w.state.document.modified = false;  // no save question next time
  }
}
BENCHMARK(BM_WindowLargestExpressionSynthesis)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(9)
    ->ComputeStatistics("min", Fastest);

void BM_WindowSong26MillionSamples(benchmark::State& run) {
  tarvelo::bench::EnsureQtApplication();
  Window w;
  std::string score = "1\n10000\n4\n";  // ten whole notes at tempo 4: ten minutes at 44100 Hz
  for (int i = 0; i < 10; ++i) score += "la3,rodona\n";
  for (auto _ : run) {
    Clock::time_point start;
    WhenDialog<tarvelo::gui::TFormFormatoRadioImportarPartitura>(
        [&](tarvelo::gui::TFormFormatoRadioImportarPartitura& d) {
          d.Formats->SetCode(10);
          d.MemoImportar->setPlainText(QString::fromStdString(score));
          start = Clock::now();
          d.BitBtnAceptar->click();
        });
    w.window->MenuSintetitzarCansoClick();
    w.Draw();
    run.SetIterationTime(Seconds(Clock::now() - start));
    if (w.state.document.sampleCount != 26460000) run.SkipWithError("the song did not make 26460000 samples");
    w.state.document.modified = false;
  }
}
BENCHMARK(BM_WindowSong26MillionSamples)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ComputeStatistics("min", Fastest);

// Random 16-bit values, one per CR LF line, until the text holds 100 MB.
std::string MakeText(const std::string& directory) {
  const std::string path = directory + "/samples.txt";
  std::ofstream out(path, std::ios::binary);
  std::mt19937 random(96);
  std::uniform_int_distribution<int> value(-32768, 32767);
  std::string chunk;
  std::int64_t written = 0;
  while (written < 100'000'000) {
    chunk.clear();
    for (int i = 0; i < 100000; ++i) chunk += std::to_string(value(random)) + "\r\n";
    out << chunk;
    written += std::int64_t(chunk.size());
  }
  return path;
}

void BM_WindowImportLargeTextFile(benchmark::State& run) {
  tarvelo::bench::EnsureQtApplication();
  Window w;
  const char* given = std::getenv("TARVELO_BENCH_TEXT");
  const std::string text = given != nullptr ? std::string(given) : MakeText(w.directory);
  w.services.textToImport = text;
  double shown = 0;
  for (auto _ : run) {
    Clock::time_point start;
    WhenDialog<tarvelo::gui::TFormFormatoRadioImportarSonido>([&](tarvelo::gui::TFormFormatoRadioImportarSonido& d) {
      d.Formats->SetCode(10);
      const Clock::time_point open = Clock::now();
      d.BitBtnEstandar->click();  // the open dialog answers at once with the file
      d.MemoImportar->repaint();
      shown = std::max(shown, Seconds(Clock::now() - open));
      start = Clock::now();
      d.BitBtnAceptar->click();
    });
    w.window->cm_FileOpenNoWaveClick();
    w.Draw();
    run.SetIterationTime(Seconds(Clock::now() - start));
    if (!w.state.document.isOpen) run.SkipWithError(("the import failed: " + w.services.lastBox).c_str());
    w.state.document.modified = false;
  }
  run.counters["dialog_shows_file_s"] = shown;
  run.counters["lines"] = double(w.state.document.sampleCount);
}
BENCHMARK(BM_WindowImportLargeTextFile)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ComputeStatistics("min", Fastest);

}  // namespace
