#include <gtest/gtest.h>

#include <QApplication>

// The window tests need a QApplication; they run on Qt's offscreen platform.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setApplicationName("Tarvelo");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
