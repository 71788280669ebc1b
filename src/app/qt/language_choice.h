#pragma once

#include <optional>

#include "platform/catalogue.h"

class QApplication;

namespace tarvelo::gui {

// The language chosen in "Idioma" and remembered in the settings; nothing when the program
// follows the system's.
std::optional<Language> RememberedLanguage();
void RememberLanguage(std::optional<Language> language);
// The remembered language, else the environment's.
Language ChosenLanguage();
// The window's texts and Qt's own dialogs and buttons in the language, for the program's
// whole run. Spanish needs only Qt's.
void InstallTranslations(QApplication& app, Language language);

}  // namespace tarvelo::gui
