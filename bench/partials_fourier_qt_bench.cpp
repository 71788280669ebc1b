// The partials dialog showing its 500 rows, a repaint of the coefficient graph with 500
// bars, and the Fourier command from "Aceptar" to the second process started (K = 200 over
// 4096 columns).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QWidget>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "analysis/fourier.h"
#include "analysis/qt/coefficient_graph_window.h"
#include "analysis/qt/fourier_command.h"
#include "program/plain_host.h"
#include "program/program_state.h"
#include "synth/qt/partial_synthesis_flow.h"
#include "synth/qt/partials_table_dialog.h"
#include "qt_bench_application.h"

namespace {

// 500 partials with fractional values, as an analysis gives them.
void FillTable(tarvelo::PartialTable& t) {
  t.count = tarvelo::kMaxPartials;
  for (std::size_t i = 1; i <= tarvelo::kMaxPartials; ++i) {
    t.frequency[i] = 110.25 * double((i + 1) / 2);
    t.amplitude[i] = 8000.0 / double(i) * std::sin(double(i));
  }
}

// The show step (500 rows of NumberText into the grid, the fields) and the first paint.
void BM_PartialsDialogShows500Rows(benchmark::State& run) {
  tarvelo::bench::EnsureQtApplication();
  tarvelo::PlainHost host;
  tarvelo::ProgramState state(host);
  FillTable(state.partials);
  QWidget window;
  tarvelo::gui::TFormTaulaDobleEntrada& dialog = tarvelo::gui::PartialsDialog(state, &window);
  dialog.LoadFromRecords();
  QImage image(dialog.sizeHint(), QImage::Format_RGB32);
  for (auto _ : run) {
    dialog.LoadFromRecords();
    dialog.render(&image);
    benchmark::DoNotOptimize(image.bits());
  }
}
BENCHMARK(BM_PartialsDialogShows500Rows)->Unit(benchmark::kMillisecond);

void BM_GraphRepaint500Bars(benchmark::State& run) {
  tarvelo::bench::EnsureQtApplication();
  tarvelo::PartialTable table;
  table.count = 500;
  for (std::size_t i = 1; i <= 500; ++i) {  // 500 distinct frequencies, none paired
    table.frequency[i] = 10.0 * double(i);
    table.amplitude[i] = 50.0 * std::fabs(std::sin(double(i)));
  }
  QImage image(521, 315, QImage::Format_RGB32);
  for (auto _ : run) {
    image.fill(Qt::white);
    QPainter painter(&image);
    tarvelo::gui::PaintCoefficientGraph(painter, table, 5000, 50);
    painter.end();
    benchmark::DoNotOptimize(image.bits());
  }
}
BENCHMARK(BM_GraphRepaint500Bars)->Unit(benchmark::kMicrosecond);

// The coefficients, the exchange file and a real process start (here /bin/true, so the
// bench starts no window).
void BM_FourierCommandK200(benchmark::State& run) {
  tarvelo::bench::EnsureQtApplication();
  tarvelo::PlainHost host;
  tarvelo::ProgramState state(host);
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tarvelo_fourier_bench";
  std::filesystem::create_directories(dir);
  state.workFile.programDirectory = dir.string() + "/";
  state.document.isOpen = true;
  state.document.sampleRate = 44100;
  state.document.bitsPerSample = 16;
  for (std::size_t i = 0; i < state.view.values1.size(); ++i)
    state.view.values1[i] = std::int32_t(std::lround(20000 * std::sin(2 * std::numbers::pi * double(i) / 97.3)));
  state.view.viewCount = 4096;
  state.fourierCoefficientCount = 200;
  tarvelo::FourierSelection selection;
  selection.channel = 1;
  selection.s = 0;
  selection.e = 4096;
  for (auto _ : run) {
    tarvelo::gui::AnalyseAndStartSecondInstance(state, selection, [](const QString&, const QStringList& arguments) {
      QProcess::startDetached("/bin/true", arguments);
    });
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FourierCommandK200)->Unit(benchmark::kMillisecond);

}  // namespace
