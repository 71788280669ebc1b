#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <unistd.h>

// The window tests need a QApplication; they run on Qt's offscreen platform.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Spanish whatever the machine's locale, for the windows and the programs the tests start;
  // a test of another language sets its own. Settings in a folder of the run's own.
  qputenv("LANGUAGE", "es");
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
  QApplication app(argc, argv);
  QApplication::setApplicationName("Tarvelo");
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  // Qt 6.4's sound-server backend can hang in its own teardown at the end of a process that
  // played for real: once every result is written, the process ends without it.
  config.remove();
  std::fflush(nullptr);
  ::_exit(result);
}
