// The language the environment asks for, and the compiled catalogue the engine reads.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/catalogue.h"
#include "program/message_table.h"

namespace tarvelo {
namespace {

// The tests pin how a language is chosen from environment variables, how a text is looked up in
// the compiled catalogue, and how shown numbers are written. LanguageOfEnvironment takes its
// variables through a function, so FakeGetenv can serve this map instead of the real environment.
// Spanish is both the source language of the texts and the fallback wherever nothing else matches.
std::map<std::string, std::string> gEnvironment;
// Like getenv it returns null for a variable that is not set, which differs from one set to an
// empty text. The pointer leads into the map and holds only until the map is next assigned.
const char* FakeGetenv(const char* name) {
  const auto it = gEnvironment.find(name);
  return it == gEnvironment.end() ? nullptr : it->second.c_str();
}

TEST(Catalogue, LanguageOfEnvironmentReadsTheVariablesInGettextsOrder) {
  struct Case {
    std::map<std::string, std::string> environment;
    Language expected;
  };
  // An empty variable counts as not set: with LC_ALL empty, LC_MESSAGES=ca_ES decides. A set one
  // of a fourth language does decide, so de_DE gives Spanish although LANG says English. The
  // language code must stand alone before any "_", "." or "@", so "english" is not English.
  const Case cases[] = {
      {{}, Language::Spanish},
      {{{"LANG", "C.UTF-8"}}, Language::Spanish},
      {{{"LANG", "en_GB.UTF-8"}}, Language::English},
      {{{"LANG", "ca_ES.UTF-8@valencia"}}, Language::Catalan},
      {{{"LANG", "fr_FR.UTF-8"}}, Language::Spanish},
      // LC_ALL, then LC_MESSAGES, then LANG: the first set decides, even for a fourth language.
      {{{"LC_ALL", "en_US.UTF-8"}, {"LC_MESSAGES", "ca_ES"}, {"LANG", "es_ES"}}, Language::English},
      {{{"LC_ALL", ""}, {"LC_MESSAGES", "ca_ES"}, {"LANG", "en_US"}}, Language::Catalan},
      {{{"LC_MESSAGES", "de_DE"}, {"LANG", "en_US"}}, Language::Spanish},
      // LANGUAGE's list first, each name in turn; one naming none of the three leaves it to the others.
      {{{"LANGUAGE", "fr:ca:en"}, {"LANG", "en_US"}}, Language::Catalan},
      {{{"LANGUAGE", "de:fr"}, {"LANG", "en_US"}}, Language::English},
      {{{"LANGUAGE", ""}, {"LANG", "ca"}}, Language::Catalan},
      {{{"LANGUAGE", "en_AU:"}}, Language::English},
      {{{"LANG", "english"}}, Language::Spanish},
  };
  for (const Case& c : cases) {
    // Replaces the whole map, so no variable of the case before remains.
    gEnvironment = c.environment;
    EXPECT_EQ(LanguageOfEnvironment(FakeGetenv), c.expected) << testing::PrintToString(c.environment);
  }
}

TEST(Catalogue, TranslatesFromTheCompiledTableAndKeepsTheSourceOtherwise) {
  const CatalogueText warning = TR_TEXT("Mensajes", "ATENCIÓN");
  EXPECT_STREQ(Translate(Language::Spanish, warning), "ATENCIÓN");
  EXPECT_STREQ(Translate(Language::English, warning), "WARNING");
  EXPECT_STREQ(Translate(Language::Catalan, warning), "ATENCIÓ");
  // A text the catalogue does not have, or has in another context, stays Spanish.
  EXPECT_STREQ(Translate(Language::English, {"Mensajes", "no está"}), "no está");
  // The context is part of the key: the same source text under "Otro" finds nothing and comes back
  // unchanged.
  EXPECT_STREQ(Translate(Language::English, {"Otro", "ATENCIÓN"}), "ATENCIÓN");

  MessageTable english, spanish;
  LoadMessageTable(english, Language::English);
  LoadMessageTable(spanish);
  // FillMessage puts the value in place of %1, the mark still seen in the unfilled Spanish text
  // below.
  EXPECT_EQ(FillMessage(MessageText(english, kMessageNotAnInteger), {"x"}), "'x' is not a valid integer.");
  EXPECT_EQ(MessageText(spanish, kMessageNotAnInteger), "'%1' no es un valor entero válido.");
}

TEST(Catalogue, CatalogueEntriesAreSortedForTheLookUp) {
  for (Language language : {Language::English, Language::Catalan}) {
    const auto entries = CatalogueEntries(language);
    for (std::size_t i = 1; i < entries.size(); ++i) {
      const int c = std::string(entries[i - 1].context).compare(entries[i].context);
      // Entries are ordered by context, then by source. Both comparisons are strict, so a repeated
      // pair fails as well as a misplaced one; a search that relies on the order could miss
      // either.
      EXPECT_TRUE(c < 0 || (c == 0 && std::string(entries[i - 1].source) < entries[i].source)) << entries[i].source;
    }
  }
  // The Spanish texts are the sources themselves, so that language has no entries.
  EXPECT_TRUE(CatalogueEntries(Language::Spanish).empty());
}

TEST(Catalogue, ShownNumbersUseTheLanguagesDecimalSeparator) {
  EXPECT_EQ(ShownNumber(Language::Spanish, "440,5"), "440,5");
  EXPECT_EQ(ShownNumber(Language::Catalan, "440,5"), "440,5");
  // Numbers arrive with a decimal comma, and only English changes it, to a point; the sign and the
  // digits stay as they are.
  EXPECT_EQ(ShownNumber(Language::English, "440,5"), "440.5");
  EXPECT_EQ(ShownNumber(Language::English, "-0,001"), "-0.001");
}

}  // namespace
}  // namespace tarvelo
