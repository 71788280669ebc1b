#pragma once
// The one application object of the benchmark binary, made by whichever Qt benchmark runs
// first: a widget application (the dialog benchmarks need one), on Qt's offscreen platform
// unless QT_QPA_PLATFORM names another.
#include <QApplication>

namespace tarvelo::bench {

inline void EnsureQtApplication() {
  static int argc = 1;
  static char name[] = "tarvelo_bench";
  static char* argv[] = {name, nullptr};
  if (QCoreApplication::instance() == nullptr) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
  }
}

}  // namespace tarvelo::bench
