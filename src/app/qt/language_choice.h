#pragma once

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
