#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tarvelo {

// The languages the program speaks. Spanish is the source of every text; the others are
// read from the catalogue (i18n/<code>/*.ts), which the build compiles into a table.
enum class Language { Spanish, English, Catalan };

// "es", "en", "ca".
const char* LanguageCode(Language language);
// The language a code or a locale name speaks: "en", "en_GB.UTF-8", "ca_ES@valencia"...;
// nothing for any other language, "C" and "POSIX".
std::optional<Language> LanguageOfLocaleName(std::string_view name);
// The language the environment asks for, as gettext reads it: each name of LANGUAGE's list
// in turn, then the first set of LC_ALL, LC_MESSAGES and LANG; Spanish where none speaks
// one of the three. getenv reads a variable (nullptr when unset).
Language LanguageOfEnvironment(const char* (*getenv)(const char*));

// A text of the catalogue: the context it belongs to and its Spanish source. lupdate reads
// TR_TEXT as it reads QT_TRANSLATE_NOOP (tools/translations), so every text marked so is
// checked to be translated in every language.
struct CatalogueText {
  const char* context;
  const char* source;
};
#define TR_TEXT(context, source) (::tarvelo::CatalogueText{context, source})

// The text in the language; its Spanish source where the catalogue has no translation.
const char* Translate(Language language, CatalogueText text);

// What separates the decimals of a number shown to the user: a comma in Spanish and
// Catalan, a point in English. Files keep their own format in every language.
char DecimalSeparator(Language language);
// A number's text as the program writes it (with a comma) shown in the language.
std::string ShownNumber(Language language, std::string text);

// One entry of the compiled catalogue.
struct CatalogueEntry {
  const char* context;
  const char* source;
  const char* translation;
};
// The entries of a language, sorted by context then source (byte order); empty for Spanish.
// Defined by the generated table.
std::span<const CatalogueEntry> CatalogueEntries(Language language);

}  // namespace tarvelo
