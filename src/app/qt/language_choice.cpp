/*
 * Decides the interface language and supplies its translations. A choice stored in the settings
 * comes before the environment, and Spanish, the language of the source texts, needs no catalogue
 * of the program's own. Texts can be looked up directly before an application exists, or installed
 * for as long as a WindowTranslations object lives.
 */
#include "app/qt/language_choice.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>

#include <cstdlib>

namespace tarvelo::gui {

namespace {

constexpr const char* kLanguageKey = "idioma";

const char* Environment(const char* name) { return std::getenv(name); }

QLocale LocaleOf(Language language) {
  switch (language) {
    case Language::English:
      return QLocale(QLocale::English);
    case Language::Catalan:
      return QLocale(QLocale::Catalan);
    case Language::Spanish:
      break;
  }
  return QLocale(QLocale::Spanish);
}

// The window's compiled catalogue of a language other than Spanish.
QString CatalogueFile(Language language) { return QString(":/i18n/tarvelo_%1.qm").arg(LanguageCode(language)); }

}  // namespace

std::optional<Language> RememberedLanguage() {
  // The names are given explicitly because main asks for the language before it has set any
  // application name.
  const QSettings settings("Tarvelo", "tarvelo");
  return LanguageOfLocaleName(settings.value(kLanguageKey).toString().toStdString());
}

void RememberLanguage(std::optional<Language> language) {
  QSettings settings("Tarvelo", "tarvelo");
  if (language)
    settings.setValue(kLanguageKey, QString::fromLatin1(LanguageCode(*language)));
  else
    settings.remove(kLanguageKey);
}

Language ChosenLanguage() { return RememberedLanguage().value_or(LanguageOfEnvironment(Environment)); }

QString TranslateWithoutApplication(Language language, const char* context, const char* source) {
  QTranslator translator;
  QString text;
  if (language != Language::Spanish && translator.load(CatalogueFile(language)))
    text = translator.translate(context, source);
  // An empty result covers Spanish, a catalogue that did not load and a text without a
  // translation.
  return text.isEmpty() ? QString::fromUtf8(source) : text;
}

// Needs the application object to exist already. Qt asks the translator installed last first, so
// the program's own texts take precedence over Qt's.
WindowTranslations::WindowTranslations(Language language) {
  if (qtTexts_.load(LocaleOf(language), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&qtTexts_);
  if (language != Language::Spanish && ownTexts_.load(CatalogueFile(language)))
    QCoreApplication::installTranslator(&ownTexts_);
}

WindowTranslations::~WindowTranslations() {
  // Removing a translator that was never installed does nothing, so the destructor need not know
  // which loads succeeded.
  QCoreApplication::removeTranslator(&ownTexts_);
  QCoreApplication::removeTranslator(&qtTexts_);
}

}  // namespace tarvelo::gui
