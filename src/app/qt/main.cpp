#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QStringList>

#include <cstdio>
#include <cstring>

#include "program/application.h"
#include "program/program_state.h"
#include "app/qt/form_principal.h"
#include "app/qt/language_choice.h"
#include "app/qt/producer_commands.h"
#include "app/qt/qt_host.h"
#include "app/qt/termination_signals.h"
#include "app/qt/window_services.h"
#include "document/document.h"
#include "files/working_files.h"
#include "platform/own_files.h"

namespace {

// The icon's pictures built into the program, so that the window shows it wherever the
// program runs from; the installed icon theme only when they are missing.
QIcon ProgramIcon() {
  QIcon icon;
  for (const char* size : {"48", "256"}) {
    const QString file = QString(":/icons/%1/%2.png").arg(size, tarvelo::kApplicationId);
    if (QFile::exists(file)) icon.addFile(file);
  }
  return icon.isNull() ? QIcon::fromTheme(tarvelo::kApplicationId) : icon;
}

}  // namespace

// The program body: the state with its message table, the application, the windows, the
// enabled commands, the start-up step and, unless a second instance's resynthesis failed,
// the message loop. The working file is released at the end.
int main(int argc, char** argv) {
  // Answered before the application exists, so that it needs no display.
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
    std::printf("tarvelo %s\n", tarvelo::kProgramVersion);
    return 0;
  }
  // In the user's language as the window would be, from the environment and the remembered
  // choice, which both read without an application.
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    const QString help = tarvelo::gui::TranslateWithoutApplication(
        tarvelo::gui::ChosenLanguage(), "main",
        QT_TRANSLATE_NOOP("main",
                          "Uso: tarvelo [ARCHIVO.wav | NOABOUT | --manual]\n"
                          "La ventana del programa para enseñar el sonido (su interfaz está en español, inglés o "
                          "catalán).\n\n"
                          "  ARCHIVO.wav  abre este sonido tras el cuadro Acerca de\n"
                          "  NOABOUT      arranca sin el cuadro Acerca de\n"
                          "  --manual     arranca con el manual abierto (como lo abre F1)\n"
                          "  --version    escribe la versión y termina\n\n"
                          "tarvelo-cli ejecuta el mismo motor desde scripts; véase tarvelo-cli --help.\n"));
    std::fputs(help.toUtf8().constData(), stdout);
    return 0;
  }
  tarvelo::IgnoreFileSizeSignal();
  // Named before the application exists, so that the window class and the desktop entry
  // that the desktop matches the window with are Tarvelo's.
  QApplication::setApplicationName("Tarvelo");
  QGuiApplication::setDesktopFileName(tarvelo::kApplicationId);
  QApplication app(argc, argv);
  QApplication::setWindowIcon(ProgramIcon());
  // The user's language (Spanish unless the settings or the locale ask for English or
  // Catalan): the window's texts and Qt's own dialogs and buttons, where Qt's translation is installed.
  const tarvelo::Language language = tarvelo::gui::ChosenLanguage();
  const tarvelo::gui::WindowTranslations translations(language);

  // A logout or Ctrl+C ends the program as its own Exit does, without a question. Caught from
  // here on; the event loop hands it to the window once there is one.
  tarvelo::gui::TFormPrincipal* mainWindow = nullptr;
  tarvelo::gui::TerminationSignals termination([&mainWindow] {
    if (mainWindow != nullptr) mainWindow->QuitWithoutQuestion();
  });

  tarvelo::gui::QtWindowServices services(language);
  tarvelo::gui::QtHost host(services);
  tarvelo::ProgramState state(host, language);

  QStringList arguments = QApplication::arguments();
  if (!arguments.isEmpty()) arguments.removeFirst();
  // The desktop entry's "Manual" action: the window without the About box, the manual open.
  const bool openManual = arguments == QStringList{"--manual"};
  if (openManual) arguments = QStringList{"NOABOUT"};
  tarvelo::gui::TFormPrincipal window(state, services, arguments, QApplication::applicationFilePath().toStdString());
  host.Attach(&window);
  services.Attach(&window);
  mainWindow = &window;
  // The dialogs, in the program body's order (the About box came with the services).
  tarvelo::gui::FormSintetizar(state, &window);
  tarvelo::gui::FormFormatoRadioImportarSonido(state, &window, services);
  tarvelo::gui::FormFormatoRadioImportarPartitura(state, &window, services);

  window.EnableCommands();
  window.PlaceOnScreen();
  window.show();
  window.StartUp();
  if (openManual && window.RunMessageLoop()) window.MenuManualClick();
  int result = 0;
  if (window.RunMessageLoop()) result = QApplication::exec();
  // After the close question the working files go; ended by a signal, an unsaved sound's stay.
  tarvelo::EndWorkingFiles(state, window.EndedWithoutQuestion());
  mainWindow = nullptr;
  host.Attach(nullptr);
  services.Detach();
  return result;
}
