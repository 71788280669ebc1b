#include <QApplication>
#include <QLabel>

// The window program; the main window replaces this placeholder.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel label("Tarvelo");
  label.show();
  return app.exec();
}
