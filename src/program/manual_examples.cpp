/*
 * Builds one table of examples and turns it into the HTML of manual pages. The table is filled on
 * first use and then only read, so lookups hand out pointers into it instead of copies. Expanding
 * a page looks for placeholders, finds each id in the table, and writes that example in the form
 * its kind needs: a table row, a captioned text block or a table of its own. What the user would
 * type stays as stored, while titles, format names and results pass through the catalogue as the
 * HTML is made, so one table serves every language.
 */
#include "program/manual_examples.h"

#include <cstdio>

#include "platform/catalogue.h"

namespace tarvelo {

namespace {

// A format code packs three choices, which FormatName takes apart: code / 4 picks the rate, bit 0
// means stereo and bit 1 means 16 bits. Code 10 is 2*4 + 2, so 44100 Hz, mono, 16 bits.
constexpr FormatCode k11025Mono8 = 0;
constexpr FormatCode k44100Mono16 = 10;

// Leaves title, format and duration at their defaults: a Value becomes a bare table row, which
// shows neither a caption nor a format.
ManualExample Value(std::string id, std::string text, double x, std::string result) {
  ManualExample e;
  e.id = std::move(id);
  e.kind = ExampleKind::Value;
  e.text = std::move(text);
  e.x = x;
  e.result = std::move(result);
  return e;
}

// Stores the title's Spanish source, not a translation, because the language is known only when a
// page or a menu asks for it. It has no argument for text2 or inMenu, so an example that needs
// them sets them on the returned object or on the table's last entry.
ManualExample Sound(ExampleKind kind, std::string id, CatalogueText title, std::string text, FormatCode format,
                    std::int32_t durationMs, double expected) {
  ManualExample e;
  e.id = std::move(id);
  e.kind = kind;
  e.title = title.source;
  e.text = std::move(text);
  e.format = format;
  e.durationMs = durationMs;
  e.expected = expected;
  return e;
}

// Serves both ScoreLine and ImportLine, whose examples consist of one typed line and the result
// printed beside it.
ManualExample Line(ExampleKind kind, std::string id, std::string text, std::string result) {
  ManualExample e;
  e.id = std::move(id);
  e.kind = kind;
  e.text = std::move(text);
  e.result = std::move(result);
  return e;
}

// A square wave of period 50 frames (220,5 Hz at 11025 Hz): 25 lines of 100, 25 of -100,
// 220 periods (one second).
std::string SquareWaveLines() {
  // The text comes to 220 * 50 = 11000 lines, which is why the page shows only its beginning.
  std::string text;
  for (int period = 0; period < 220; ++period)
    for (int i = 0; i < 50; ++i) text += i < 25 ? "100\n" : "-100\n";
  return text;
}

std::vector<ManualExample> MakeExamples() {
  // Order matters here: ManualExamplesOf keeps it, and with it the order of a dialog's menu. Ids
  // must stay unique, since FindManualExample returns the first match and a second entry with the
  // same id could not be reached.
  std::vector<ManualExample> v;
  // Sounds from expressions: the ones of the dialog's "Ejemplos" first.
  v.push_back(Sound(ExampleKind::Expression, "tono", TR_TEXT("Ejemplos", "Un tono de 440 Hz (La3)"),
                    "100*SIN(2*PI*440*X/11025)", k11025Mono8, 1000, 440));
  // Three sines of amplitude 40 peak at 120 at most, within the 127 that 8 bits can hold. The
  // expected frequency is 0 because a chord has no single fundamental to measure.
  v.push_back(Sound(ExampleKind::Expression, "acorde", TR_TEXT("Ejemplos", "Un acorde: Do, Mi y Sol"),
                    "40*SIN(2*PI*261,63*X/11025)+40*SIN(2*PI*329,63*X/11025)+40*SIN(2*PI*392*X/11025)", k11025Mono8,
                    2000, 0));
  v.push_back(Sound(ExampleKind::Expression, "batido", TR_TEXT("Ejemplos", "Un batido: 440 Hz y 444 Hz a la vez"),
                    "60*SIN(2*PI*440*X/11025)+60*SIN(2*PI*444*X/11025)", k11025Mono8, 3000, 0));
  // A sine divided by its own absolute value is 1 or -1, which gives the square shape. The phase
  // of 0,1 matters: without it the sine at X = 0 would be 0 and the first frame would divide 0 by
  // 0.
  v.push_back(Sound(ExampleKind::Expression, "cuadrada", TR_TEXT("Ejemplos", "Una onda cuadrada de 220 Hz"),
                    "100*SIN(2*PI*220*X/11025+0,1)/ABS(SIN(2*PI*220*X/11025+0,1))", k11025Mono8, 1000, 220));
  // The exponential falls to 1/e at X = 2000, about 181 ms, so the amplitude there is near 37; at
  // the end of the second it is below 1.
  v.push_back(Sound(ExampleKind::Expression, "amortiguada", TR_TEXT("Ejemplos", "Una nota que se apaga"),
                    "100*EXP(-X/2000)*SIN(2*PI*440*X/11025)", k11025Mono8, 1000, 440));
  {
    // Format 11 is 44100 Hz, stereo, 16 bits. The second channel's expression is added afterwards,
    // and the expected 440 Hz is the pitch of the first channel only.
    ManualExample stereo = Sound(ExampleKind::Expression, "estereo",
                                 TR_TEXT("Ejemplos", "Dos canales: 440 Hz a la izquierda, 660 Hz a la derecha"),
                                 "8000*SIN(2*PI*440*X/44100)", 11, 1000, 440);
    stereo.text2 = "8000*SIN(2*PI*660*X/44100)";
    v.push_back(stereo);
  }
  v.push_back(Sound(ExampleKind::Expression, "desborde",
                    TR_TEXT("Ejemplos", "Un valor que no cabe en 8 bits: 200 se lee como -56"), "200", k11025Mono8, 100,
                    0));
  // Applies to the entry just added, so it must stay directly after that push_back.
  v.back().inMenu = false;

  // Values of the expression language.
  v.push_back(Value("v_potencia", "2^3^2", 0, "64"));
  // The power is taken before the sign, so this is -(2^2) = -4 and not (-2)^2 = 4.
  v.push_back(Value("v_menos", "-2^2", 0, "-4"));
  v.push_back(Value("v_orden", "2+3*4^2", 0, "50"));
  // Equal operators group from the left: (8/2)/2 = 2, where grouping from the right would give 8.
  // The subtraction below shows the same: (2-3)-4 = -5.
  v.push_back(Value("v_division", "8/2/2", 0, "2"));
  v.push_back(Value("v_resta", "2-3-4", 0, "-5"));
  v.push_back(Value("v_pi", "2PI", 0, "6,283186"));
  v.push_back(Value("v_p", "P", 0, "3,141593"));
  v.push_back(Value("v_ne", "NE", 0, "2,718282"));
  v.push_back(Value("v_x", "X*X", 3, "9"));
  v.push_back(Value("v_implicita", "2X", 3, "6"));
  v.push_back(Value("v_parentesis", "2(X+1)", 3, "8"));
  v.push_back(Value("v_coma", "0,5*X", 4, "2"));
  v.push_back(Value("v_punto", "0.5*X", 4, "2"));
  v.push_back(Value("v_apostrofo", "0'5*X", 4, "2"));
  v.push_back(Value("v_parametro", "A+B", 0, "2"));
  // A number before a parameter does not multiply as it does before X: the result is 21, the
  // digits 2 and 1 side by side, which agrees with A+B giving 2 when both are 1.
  v.push_back(Value("v_parametro21", "2A", 0, "21"));
  v.push_back(Value("v_espacio_mal", "SEN (X)", 0, kExampleSyntaxError));
  v.push_back(Value("v_sen", "SEN(PI/2)", 0, "1"));
  v.push_back(Value("v_sin", "SIN(0)", 0, "0"));
  v.push_back(Value("v_sig", "SIG(90)", 0, "1"));
  v.push_back(Value("v_cos", "COS(0)", 0, "1"));
  v.push_back(Value("v_cog", "COG(60)", 0, "0,5"));
  v.push_back(Value("v_tan", "TAN(PI/4)", 0, "1"));
  v.push_back(Value("v_tag", "TAG(45)", 0, "1"));
  v.push_back(Value("v_ase", "ASE(1)", 0, "1,570796"));
  // The exact angle is 30 degrees, but the result keeps the digits the engine shows. Rounding it
  // here would make the table disagree with the program.
  v.push_back(Value("v_asg", "ASG(0,5)", 0, "29,999997"));
  v.push_back(Value("v_aco", "ACO(-1)", 0, "3,141593"));
  v.push_back(Value("v_acg", "ACG(0)", 0, "90"));
  v.push_back(Value("v_ata", "ATA(1)", 0, "0,785398"));
  v.push_back(Value("v_atg", "ATG(1)", 0, "44,999995"));
  v.push_back(Value("v_abs", "ABS(-3)", 0, "3"));
  v.push_back(Value("v_log", "LOG(100)", 0, "2"));
  v.push_back(Value("v_alo", "ALO(2)", 0, "100"));
  v.push_back(Value("v_exp", "EXP(1)", 0, "2,718282"));
  v.push_back(Value("v_ln", "LN(NE)", 0, "1"));
  // An odd root of a negative number has a value, while the square root of -4 further down is a
  // calculation error.
  v.push_back(Value("v_raiz", "(-8)^(1/3)", 0, "-2"));
  v.push_back(Value("v_signos", "2*(-3)", 0, "-6"));
  v.push_back(Value("v_signos_mal", "2*-3", 0, kExampleSyntaxError));
  v.push_back(Value("v_pegados_mal", "(X+1)(X-1)", 2, kExampleSyntaxError));
  v.push_back(Value("v_x2_mal", "X2", 1, kExampleSyntaxError));
  v.push_back(Value("v_reservada_mal", "Y+1", 0, kExampleSyntaxError));
  // The error depends on the X given: at 0 the division fails, while with another X the same text
  // would have a value.
  v.push_back(Value("v_cero_mal", "1/X", 0, kExampleCalculationError));
  v.push_back(Value("v_log_mal", "LOG(0)", 0, kExampleCalculationError));
  v.push_back(Value("v_raiz_mal", "(-4)^0,5", 0, kExampleCalculationError));
  v.push_back(Value("v_grande_mal", "EXP(44)", 0, kExampleCalculationError));

  // Partials tables.
  v.push_back(Sound(ExampleKind::Partials, "sierra",
                    TR_TEXT("Ejemplos", "Diente de sierra de 220 Hz: seis armónicos, amplitud 60/n"),
                    "220\t60\n440\t30\n660\t20\n880\t15\n1100\t12\n1320\t10\n", k11025Mono8, 1000, 220));
  // The amplitudes are 80/n for n = 1, 3, 5, 7 and 9, rounded to three decimals: 80/3 is 26,667
  // and 80/7 is 11,429.
  v.push_back(Sound(ExampleKind::Partials, "cuadrada_armonicos",
                    TR_TEXT("Ejemplos", "Onda cuadrada de 220 Hz: armónicos impares, amplitud 80/n"),
                    "220\t80\n660\t26,667\n1100\t16\n1540\t11,429\n1980\t8,889\n", k11025Mono8, 1000, 220));

  // Scores.
  v.push_back(Sound(ExampleKind::Score, "escala", TR_TEXT("Ejemplos", "La escala de Do mayor"),
                    "// La escala de Do mayor, una negra por nota\n"
                    "1\n"
                    "20000\n"
                    "120\n"
                    "do,negra\nre,negra\nmi,negra\nfa,negra\nsol,negra\nla,negra\nsi,negra\ndo4,blanca\n",
                    k44100Mono16, 0, 8));
  // The expected 12 counts notes as written, so the two tied pairs, mi with mi and sol with sol,
  // count as two notes each.
  v.push_back(Sound(ExampleKind::Score, "melodia", TR_TEXT("Ejemplos", "Una melodía corta con notas ligadas"),
                    "// Forma de onda 2: cada nota se apaga como una cuerda pulsada\n"
                    "2\n"
                    "20000\n"
                    "100\n"
                    "do,corchea.\n"
                    "do,semicorchea\n"
                    "re,negra\n"
                    "do,negra\n"
                    "fa,negra\n"
                    "mi,blanca/ll\n"
                    "mi,negra\n"
                    "// Las dos últimas notas son la misma: ligadas, suenan como una sola\n"
                    "sol,corchea\n"
                    "la,corchea\n"
                    "sol,negra/ll\n"
                    "sol,negra\n"
                    "do4,blanca.\n",
                    k44100Mono16, 0, 12));
  v.push_back(Line(ExampleKind::ScoreLine, "n_la3", "la3,negra", "440 Hz; 16/64"));
  v.push_back(Line(ExampleKind::ScoreLine, "n_la", "la,negra", "440 Hz; 16/64"));
  // Lengths are in 64ths of a whole note: a corchea is 8, and its dot adds half of that, so 12/64.
  v.push_back(Line(ExampleKind::ScoreLine, "n_do4", "do#4,corchea.", "554,37 Hz; 12/64"));
  // A blanca is 32/64, and two thirds of it is 21,333... The final 4 is part of the text the page
  // prints.
  v.push_back(Line(ExampleKind::ScoreLine, "n_tresillo", "sol,blanca2/3", "392 Hz; 21,333334/64"));
  v.push_back(Line(ExampleKind::ScoreLine, "n_ligada", "mi 2 , negra /ll", "164,81 Hz; 16/64; ligada a la siguiente"));
  v.push_back(Line(ExampleKind::ScoreLine, "n_do0", "do0,rodona", "32,7 Hz; 64/64"));
  v.push_back(Line(ExampleKind::ScoreLine, "n_si9", "si9,semifusa", "31608,5 Hz; 1/64"));
  v.push_back(Line(ExampleKind::ScoreLine, "n_mayuscula_mal", "Do3,negra", "mal escrita"));
  v.push_back(Line(ExampleKind::ScoreLine, "n_punto_mal", "la,rodona.", "mal escrita"));
  v.push_back(Line(ExampleKind::ScoreLine, "n_coma_mal", "la3negra", "mal escrita"));

  // Texts of numbers.
  v.push_back(Sound(ExampleKind::Import, "importar_cuadrada",
                    TR_TEXT("Ejemplos", "Una onda cuadrada de 220,5 Hz (periodo de 50 muestras)"), SquareWaveLines(),
                    k11025Mono8, 0, 220.5));
  v.push_back(Line(ExampleKind::ImportLine, "i_entero", "-100", "-100"));
  v.push_back(Line(ExampleKind::ImportLine, "i_blancos", "  12", "12"));
  v.push_back(Line(ExampleKind::ImportLine, "i_signo", "+7", "7"));
  v.push_back(Line(ExampleKind::ImportLine, "i_hex", "$FF", "255"));
  v.push_back(Line(ExampleKind::ImportLine, "i_hex0x", "0x10", "16"));
  // This way of writing zero is accepted, although 0,5 and 1E3 below are refused as malformed.
  v.push_back(Line(ExampleKind::ImportLine, "i_cero", "0,00E+00", "0"));
  v.push_back(Line(ExampleKind::ImportLine, "i_blanco_final_mal", "12 ", kExampleMalformedLine));
  v.push_back(Line(ExampleKind::ImportLine, "i_decimal_mal", "0,5", kExampleMalformedLine));
  v.push_back(Line(ExampleKind::ImportLine, "i_exponente_mal", "1E3", kExampleMalformedLine));
  v.push_back(Line(ExampleKind::ImportLine, "i_dos_mal", "1 2", kExampleMalformedLine));
  v.push_back(Line(ExampleKind::ImportLine, "i_vacia_mal", "", kExampleMalformedLine));
  return v;
}

// The ampersand is handled character by character in the same pass, so the entities written here
// are not escaped a second time. Apostrophes pass unchanged, which suits the element text this is
// used for.
std::string Escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '&': out += "&amp;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string Integer(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.0f", v);
  return buffer;
}

// X as the pages write it: a whole number, or one with a decimal comma.
std::string XText(double x) {
  if (x == double(std::int64_t(x))) return Integer(x);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", x);
  std::string text = buffer;
  for (char& c : text)
    if (c == '.') c = ',';
  return text;
}

// The last line counts even without a line end: "a\nb" gives 2, "a\n" gives 1 and an empty text
// gives 0.
std::size_t LineCount(std::string_view text) {
  std::size_t lines = 0;
  for (char c : text) lines += c == '\n';
  return lines + (!text.empty() && text.back() != '\n');
}

// A result as the page prints it: its words in the language, its decimals with the
// language's separator.
std::string ResultText(Language language, const std::string& result) {
  static constexpr CatalogueText kResultWords[] = {
      TR_TEXT("Ejemplos", "error de sintaxis"), TR_TEXT("Ejemplos", "error de cálculo"),
      TR_TEXT("Ejemplos", "mal formada"), TR_TEXT("Ejemplos", "mal escrita"),
      TR_TEXT("Ejemplos", "ligada a la siguiente")};
  // The words searched for below are the Spanish ones stored in the table, and they must match
  // them letter for letter. A result text missing from the list stays in Spanish in every
  // language.
  std::string text = ShownNumber(language, result);
  for (const CatalogueText& words : kResultWords)
    if (const std::size_t at = text.find(words.source); at != std::string::npos)
      text.replace(at, std::string_view(words.source).size(), Translate(language, words));
  return text;
}

// The title is escaped here but extra goes in as it is, so callers must pass text that is already
// fit for HTML.
std::string Caption(const ManualExample& e, Language language, const std::string& extra) {
  return "<p class=\"ejemplo\"><b>" + Escaped(ManualExampleTitle(e, language)) + "</b> &mdash; " +
         FormatName(e.format, language) + extra + "</p>\n";
}

// The captions and results are in the page's language; what the user types (expressions,
// scores, lines of numbers) stays as it is in every language.
std::string ExampleHtml(const ManualExample& e, Language language) {
  switch (e.kind) {
    case ExampleKind::Value:
      // This kind and the two line kinds give only a row, so the page must have its table open
      // around the placeholder.
      return "<tr><td><code>" + Escaped(e.text) + "</code></td><td>" + ShownNumber(language, XText(e.x)) + "</td><td>" +
             Escaped(ResultText(language, e.result)) + "</td></tr>\n";
    case ExampleKind::ScoreLine:
      return "<tr><td><code>" + Escaped(e.text) + "</code></td><td>" + Escaped(ResultText(language, e.result)) +
             "</td></tr>\n";
    case ExampleKind::ImportLine:
      return "<tr><td><code>&laquo;" + Escaped(e.text) + "&raquo;</code></td><td>" +
             Escaped(ResultText(language, e.result)) + "</td></tr>\n";
    case ExampleKind::Expression: {
      std::string html = Caption(e, language, ", " + Integer(e.durationMs) + " ms");
      if (e.text2.empty()) return html + "<pre>" + Escaped(e.text) + "</pre>\n";
      const std::string channel = Translate(language, TR_TEXT("Ejemplos", "Canal"));
      return html + "<pre>" + channel + " 1: " + Escaped(e.text) + "\n" + channel + " 2: " + Escaped(e.text2) +
             "</pre>\n";
    }
    case ExampleKind::Partials: {
      std::string html =
          Caption(e, language,
                  ", " + Integer(e.durationMs) + " ms, " + Translate(language, TR_TEXT("Ejemplos", "sonido uniforme")));
      html += std::string("<table class=\"datos\"><tr><th>") + Translate(language, TR_TEXT("Ejemplos", "Frecuencia")) +
              "</th><th>" + Translate(language, TR_TEXT("Ejemplos", "Amplitud")) + "</th></tr>\n";
      std::string_view rest = e.text;
      while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        const std::size_t tab = line.find('\t');
        html +=
            "<tr><td>" + Escaped(line.substr(0, tab)) + "</td><td>" + Escaped(line.substr(tab + 1)) + "</td></tr>\n";
        // A final line end leaves rest empty, so the loop stops without adding a blank row.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
      }
      return html + "</table>\n";
    }
    case ExampleKind::Score: return Caption(e, language, "") + "<pre>" + Escaped(e.text) + "</pre>\n";
    case ExampleKind::Import: {
      // Only the first lines: the whole text has thousands.
      std::string_view rest = e.text;
      std::size_t shown = 0, at = 0;
      while (shown < 30 && at < rest.size()) {
        // After each turn, at is one past a line end. A last line without one leaves it one past
        // the text, which the std::min below brings back into range.
        at = rest.find('\n', at);
        if (at == std::string_view::npos) at = rest.size();
        ++at;
        ++shown;
      }
      return Caption(
                 e, language,
                 ", " + Integer(double(LineCount(e.text))) + " " + Translate(language, TR_TEXT("Ejemplos", "líneas"))) +
             "<pre>" + Escaped(rest.substr(0, std::min(at, rest.size()))) + "&hellip;</pre>\n";
    }
  }
  return {};
}

constexpr std::string_view kOpen = "<!--ejemplo:";
constexpr std::string_view kClose = "-->";

}  // namespace

const std::vector<ManualExample>& ManualExamples() {
  // Built on the first call and never changed afterwards, so pointers to its entries stay valid
  // until the program ends.
  static const std::vector<ManualExample> examples = MakeExamples();
  return examples;
}

const ManualExample* FindManualExample(std::string_view id) {
  for (const ManualExample& e : ManualExamples())
    if (e.id == id) return &e;
  return nullptr;
}

std::vector<const ManualExample*> ManualExamplesOf(ExampleKind kind) {
  std::vector<const ManualExample*> out;
  for (const ManualExample& e : ManualExamples())
    if (e.kind == kind) out.push_back(&e);
  return out;
}

std::string ManualExampleTitle(const ManualExample& e, Language language) {
  // The stored Spanish title is the catalogue key, so it must stay identical to the TR_TEXT
  // literal it came from.
  return Translate(language, {"Ejemplos", e.title.c_str()});
}

std::string FormatName(FormatCode code, Language language) {
  static const char* const kRates[] = {"11025", "22050", "44100"};
  // Twelve codes exist, three rates by four layouts. Another code gives an empty name and never
  // reaches the rate array.
  if (code < 0 || code > 11) return {};
  return std::string(kRates[code / 4]) + " Hz, " +
         (code & 1 ? Translate(language, TR_TEXT("Ejemplos", "Estéreo")) : "Mono") + ", " + (code & 2 ? "16" : "8") +
         " bits";
}

std::vector<std::string> ManualExampleIds(std::string_view page) {
  std::vector<std::string> ids;
  for (std::size_t at = page.find(kOpen); at != std::string_view::npos; at = page.find(kOpen, at + 1)) {
    const std::size_t start = at + kOpen.size();
    const std::size_t end = page.find(kClose, start);
    if (end == std::string_view::npos) break;
    // Ids are taken exactly as written, spaces included, and are neither checked against the table
    // nor freed of repeats.
    ids.emplace_back(page.substr(start, end - start));
  }
  return ids;
}

std::string ExpandManualExamples(std::string_view page, std::vector<std::string>* unknown, Language language) {
  std::string out;
  std::size_t from = 0;
  for (std::size_t at = page.find(kOpen); at != std::string_view::npos; at = page.find(kOpen, from)) {
    const std::size_t start = at + kOpen.size();
    const std::size_t end = page.find(kClose, start);
    if (end == std::string_view::npos) break;
    out.append(page.substr(from, at - from));
    const std::string_view id = page.substr(start, end - start);
    // Everything before from has been dealt with. The search resumes there in the page, not in the
    // output, so inserted HTML is not scanned for placeholders.
    from = end + kClose.size();
    if (const ManualExample* e = FindManualExample(id)) {
      out += ExampleHtml(*e, language);
    } else {
      if (unknown != nullptr) unknown->emplace_back(id);
      // Copies the whole placeholder, marks included. It is an HTML comment, so a browser does not
      // display it.
      out.append(page.substr(at, from - at));
    }
  }
  // Adds what follows the last placeholder, or the whole page when it has none. An opening mark
  // that is never closed is kept here too.
  out.append(page.substr(from));
  return out;
}

}  // namespace tarvelo
