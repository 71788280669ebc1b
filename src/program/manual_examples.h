#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/catalogue.h"
#include "program/sound_document.h"

namespace tarvelo {

// The examples of the manual and of the producers' "Ejemplos" menus, in one table that the
// pages, the dialogs and the tests share: a page names an example by its id in a
// placeholder (<!--ejemplo:ID-->), a dialog fills its box from it, and a test runs every
// one through the engine and checks what it shows.
enum class ExampleKind {
  Expression,  // text (and text2 for stereo): a synthesis of format and durationMs
  Value,       // text: one expression evaluated at X = x; result is what the page shows
  Partials,    // text: lines "frequency<TAB>amplitude" for the partials table
  Score,       // text: a whole score
  ScoreLine,   // text: one note line; result: its frequency and length as the page shows
  Import,      // text: sample values, one per line
  ImportLine,  // text: one line of an import text; result: the value, or the refusal
};

struct ManualExample {
  std::string id;
  ExampleKind kind = ExampleKind::Value;
  std::string title;  // Spanish: the menu item and the caption above it in a page (ManualExampleTitle)
  std::string text;
  std::string text2;  // channel 2 of a stereo expression
  FormatCode format = 0;
  std::int32_t durationMs = 0;
  double x = 0;
  // Value, ScoreLine, ImportLine: what the page prints as the result.
  std::string result;
  // Expression, Partials, Import: the fundamental a measure of the sound must find (Hz,
  // 0 = not measured); Score: the number of notes.
  double expected = 0;
  bool inMenu = true;  // offered by the dialog's "Ejemplos" (not the page's illustrations)
};

// The texts a result of an expression shows when it has none.
inline constexpr const char* kExampleSyntaxError = "error de sintaxis";
inline constexpr const char* kExampleCalculationError = "error de cálculo";
inline constexpr const char* kExampleMalformedLine = "mal formada";

const std::vector<ManualExample>& ManualExamples();
// The example of that id, or null.
const ManualExample* FindManualExample(std::string_view id);
// The examples of a kind, in table order (the order of a dialog's menu).
std::vector<const ManualExample*> ManualExamplesOf(ExampleKind kind);

// The example's title in the language, from the catalogue.
std::string ManualExampleTitle(const ManualExample& example, Language language);

// "11025 Hz, Mono, 8 bits", as the partials dialog lists formats.
std::string FormatName(FormatCode code, Language language = Language::Spanish);

// A page with every placeholder replaced by the example's HTML, its captions and results in
// the page's language. The ids of placeholders that name no example go into unknown (and
// stay in the page as they were).
std::string ExpandManualExamples(std::string_view page, std::vector<std::string>* unknown = nullptr,
                                 Language language = Language::Spanish);
// The ids the placeholders of a page name, in page order.
std::vector<std::string> ManualExampleIds(std::string_view page);

}  // namespace tarvelo
