#include <QApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

#include "program/program_state.h"
#include "app/qt/form_principal.h"
#include "app/qt/producer_commands.h"
#include "app/qt/qt_host.h"
#include "app/qt/window_services.h"
#include "document/document.h"

// The program body: the state with its message table, the application, the windows, the
// enabled commands, the start-up step and, unless a second instance's resynthesis failed,
// the message loop. The working file is released at the end.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Tarvelo");
  // The interface is Spanish: Qt's own dialogs and buttons too, where the translation is installed.
  QTranslator qtTexts;
  if (qtTexts.load(QLocale(QLocale::Spanish), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtTexts);

  tarvelo::gui::QtWindowServices services;
  tarvelo::gui::QtHost host(services);
  tarvelo::ProgramState state(host);

  QStringList arguments = QApplication::arguments();
  if (!arguments.isEmpty()) arguments.removeFirst();
  tarvelo::gui::TFormPrincipal window(state, services, arguments, QApplication::applicationFilePath().toStdString());
  host.Attach(&window);
  services.Attach(&window);
  // The dialogs, in the program body's order (the About box came with the services).
  tarvelo::gui::FormSintetizar(state, &window);
  tarvelo::gui::FormFormatoRadioImportarSonido(state, &window, services);
  tarvelo::gui::FormFormatoRadioImportarPartitura(state, &window, services);

  window.EnableCommands();
  window.show();
  window.StartUp();
  int result = 0;
  if (window.RunMessageLoop()) result = QApplication::exec();
  tarvelo::ReleaseWorkFile(state);
  return result;
}
