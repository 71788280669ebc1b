#pragma once

#include <QString>
#include <QTranslator>

#include <optional>

#include "platform/catalogue.h"

namespace tarvelo::gui {

// The language chosen in "Idioma" and remembered in the settings; nothing when the program
// follows the system's.
std::optional<Language> RememberedLanguage();
void RememberLanguage(std::optional<Language> language);
// The remembered language, else the environment's.
Language ChosenLanguage();
// A text of the window's catalogue in the language where no application exists yet (the
// window's --help): read from the built-in translations directly; the source where they
// have none.
QString TranslateWithoutApplication(Language language, const char* context, const char* source);
// The window's texts and Qt's own dialogs and buttons in the language while it lives (the
// program's whole run; a test's scope). Spanish needs only Qt's.
class WindowTranslations {
 public:
  explicit WindowTranslations(Language language);
  ~WindowTranslations();
  WindowTranslations(const WindowTranslations&) = delete;
  WindowTranslations& operator=(const WindowTranslations&) = delete;

 private:
  QTranslator qtTexts_;
  QTranslator ownTexts_;
};

}  // namespace tarvelo::gui
