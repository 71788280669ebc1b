#include "platform/catalogue.h"

#include <algorithm>
#include <cstring>

namespace tarvelo {

const char* LanguageCode(Language language) {
  switch (language) {
    case Language::English:
      return "en";
    case Language::Catalan:
      return "ca";
    case Language::Spanish:
      break;
  }
  return "es";
}

std::optional<Language> LanguageOfLocaleName(std::string_view name) {
  // The language is the part before the territory, the codeset and the modifier.
  const std::size_t end = name.find_first_of("_.@-");
  const std::string_view code = name.substr(0, end);
  if (code == "es") return Language::Spanish;
  if (code == "en") return Language::English;
  if (code == "ca") return Language::Catalan;
  return std::nullopt;
}

Language LanguageOfEnvironment(const char* (*getenv)(const char*)) {
  if (const char* list = getenv("LANGUAGE"); list != nullptr) {
    std::string_view rest(list);
    while (!rest.empty()) {
      const std::size_t colon = rest.find(':');
      if (auto language = LanguageOfLocaleName(rest.substr(0, colon))) return *language;
      if (colon == std::string_view::npos) break;
      rest.remove_prefix(colon + 1);
    }
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = getenv(name);
    if (value == nullptr || *value == '\0') continue;
    return LanguageOfLocaleName(value).value_or(Language::Spanish);
  }
  return Language::Spanish;
}

const char* Translate(Language language, CatalogueText text) {
  const auto entries = CatalogueEntries(language);
  const auto before = [](const CatalogueEntry& e, const CatalogueText& t) {
    const int c = std::strcmp(e.context, t.context);
    return c < 0 || (c == 0 && std::strcmp(e.source, t.source) < 0);
  };
  const auto it = std::lower_bound(entries.begin(), entries.end(), text, before);
  if (it != entries.end() && std::strcmp(it->context, text.context) == 0 && std::strcmp(it->source, text.source) == 0)
    return it->translation;
  return text.source;
}

char DecimalSeparator(Language language) { return language == Language::English ? '.' : ','; }

std::string ShownNumber(Language language, std::string text) {
  if (DecimalSeparator(language) != ',') std::replace(text.begin(), text.end(), ',', DecimalSeparator(language));
  return text;
}

}  // namespace tarvelo
