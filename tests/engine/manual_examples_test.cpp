// Every example of the manual and of the dialogs' "Ejemplos" menus, run through the engine:
// values evaluated as the pages print them, sounds written and measured, lines converted;
// and the pages themselves, in every language: every placeholder names an example, every
// example is shown, no example is written into a page by hand, every link leads to a page,
// and each language's page shows the examples and links of the Spanish one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "document/number_text.h"
#include "expression/expression.h"
#include "import/text_import.h"
#include "program/manual_examples.h"
#include "score/score_language.h"
#include "score/song_writer.h"
#include "support/test_state.h"
#include "synth/synthesis_writer.h"

namespace tarvelo {
namespace {

constexpr std::size_t kData = 134;  // first sample byte of a file the producers write

// What a producer reported and what it left in the document and the work file, so tests can
// compare the two.
struct Written {
  int result = -1;
  bool opened = false;
  std::int32_t sampleCount = 0;
  std::vector<double> channel1;  // signed sample values
};

// One example's own session and folder. The members are destroyed in reverse order, so the session
// is gone before the directory that holds its work file is removed.
struct Producer {
  test::TempDir dir;
  test::TestSession s;
  Producer() { s.state.workFile.path = dir.file("~ZARP001.TMP"); }

  // Reads the work file back after a producer has run. Taking the result as an argument lets the
  // producer be called inside the call to Collect: it has finished before the file is opened.
  Written Collect(int result) {
    Written w;
    w.result = result;
    w.opened = s.state.document.isOpen;
    w.sampleCount = s.state.document.sampleCount;
    const std::vector<std::uint8_t> bytes = test::ReadBytes(s.state.workFile.path);
    const int channels = s.state.document.channels, bits = s.state.document.bitsPerSample;
    const std::size_t block = std::size_t(channels * bits / 8);
    // Steps over whole frames and reads the sample at the start of each, which is channel 1. The
    // test on block stops the loop from standing still when the document has no format, and a
    // partial frame at the end is left out.
    for (std::size_t at = kData; block > 0 && at + block <= bytes.size(); at += block)
      w.channel1.push_back(bits == 8 ? double(bytes[at]) - 128 : double(std::int16_t(test::Get16(bytes, at))));
    return w;
  }
};

// Rising zero crossings per second over the first quarter of the sound (a decaying note
// has fallen to 0 near its end).
double MeasuredFrequency(const std::vector<double>& v, double rate) {
  // One second at 11025 Hz gives 2756 samples, a quarter of a second. A 440 Hz tone crosses about
  // 110 times there, and 110 * 11025 / 2756 is 440.04. One crossing more or less moves the result
  // by 4 Hz. An empty sound gives 0/0, which no EXPECT_NEAR accepts.
  const std::size_t n = v.size() / 4;
  int rising = 0;
  // Zero counts as risen, so a sample lying exactly on zero is counted once, on arrival.
  for (std::size_t i = 1; i < n; ++i) rising += v[i - 1] < 0 && v[i] >= 0;
  return rising * rate / double(n);
}

// The rate changes every four codes: 0 to 3, 4 to 7, and from 8 on, so code 11 is 44100 Hz.
double RateOf(FormatCode code) { return code / 4 == 0 ? 11025 : code / 4 == 1 ? 22050 : 44100; }
double PeakOf(FormatCode code) { return code & 2 ? 32767 : 127; }

// Evaluates a text as the pages show it. Failing to compile and failing to calculate give
// different words, so an example may have either error as its expected result.
std::string ValueResult(const std::string& text, double x) {
  CompiledExpression expr;
  if (ParseExpression(expr, text) != 0) return kExampleSyntaxError;
  double value = 0;
  if (EvaluateExpression(expr, x, value) != 0) return kExampleCalculationError;
  return NumberText(value);
}

TEST(ManualExamples, ValuesAreWhatThePagesPrint) {
  for (const ManualExample* e : ManualExamplesOf(ExampleKind::Value))
    EXPECT_EQ(ValueResult(e->text, e->x), e->result) << e->id << ": " << e->text;
}

TEST(ManualExamples, ExpressionSoundsAreWrittenAndMeasured) {
  for (const ManualExample* e : ManualExamplesOf(ExampleKind::Expression)) {
    SCOPED_TRACE(e->id);
    Producer p;
    p.s.state.document.formatCode = e->format;
    p.s.state.envelope.durationMs = e->durationMs;
    p.s.state.expressionTexts = {e->text, e->text2};
    // The format, duration and texts must be in the state before this call, since the writer takes
    // them from there.
    const Written w = p.Collect(WriteSynthesis(p.s.state, kSynthesisExpressions));
    EXPECT_EQ(w.result, 0);
    EXPECT_TRUE(w.opened);
    EXPECT_TRUE(p.s.host.boxes.empty());
    const double rate = RateOf(e->format);
    // A half frame goes to the even neighbour: 500 ms at 11025 Hz is 5512.5 frames and gives 5512.
    EXPECT_EQ(w.sampleCount, std::int32_t(RoundHalfEven(e->durationMs * rate / 1000)));
    // An expected value of 0 means there is no frequency to measure. The 2 percent allow 8.8 Hz at
    // 440 Hz, more than the 4 Hz one crossing is worth in a one-second sound.
    if (e->expected > 0) EXPECT_NEAR(MeasuredFrequency(w.channel1, rate), e->expected, e->expected * 0.02);
    // Each channel's values fit the sample size, so the sound is what the formula says,
    // except in the example that shows the wrap.
    for (const std::string& text : {e->text, e->text2}) {
      if (text.empty()) continue;
      CompiledExpression expr;
      ASSERT_EQ(ParseExpression(expr, text), 0);
      double peak = 0, value = 0;
      // The formula is evaluated again for every frame, X being the frame number. The file would
      // not do: a stored sample always fits its size, so it cannot show that the value was too
      // large.
      for (std::int32_t x = 0; x < w.sampleCount; ++x) {
        ASSERT_EQ(EvaluateExpression(expr, x, value), 0);
        peak = std::max(peak, std::abs(value));
      }
      if (e->id == "desborde") {
        // A value past the range comes out on the other side: in 8 bits, for instance, 200 becomes
        // 200 - 256 = -56.
        EXPECT_EQ(w.channel1.at(0), -56);
      } else {
        EXPECT_LE(peak, PeakOf(e->format)) << text;
      }
    }
  }
}

// Fills the table from the example's text as a user would, writes the sound and measures it, then
// sums the partials separately to see how much of the range they use.
TEST(ManualExamples, PartialTablesAreValidAndSoundTheirFundamental) {
  for (const ManualExample* e : ManualExamplesOf(ExampleKind::Partials)) {
    SCOPED_TRACE(e->id);
    Producer p;
    PartialTable& table = p.s.state.partials;
    std::istringstream lines(e->text);
    std::string line;
    CompiledExpression expr;
    ParameterTable params;
    while (std::getline(lines, line)) {
      const std::size_t tab = line.find('\t');
      // Must stop here when there is no tab: npos + 1 is 0, and the amplitude would be read from
      // the whole line.
      ASSERT_NE(tab, std::string::npos) << line;
      float f = 0, a = 0;
      ASSERT_EQ(EvaluateText(expr, params, line.substr(0, tab), f), 0) << line;
      ASSERT_EQ(EvaluateText(expr, params, line.substr(tab + 1), a), 0) << line;
      // Counted before storing, so the first row goes into entry 1 and entry 0 stays unused.
      ++table.count;
      table.frequency[std::size_t(table.count)] = f;
      table.amplitude[std::size_t(table.count)] = a;
    }
    p.s.state.document.formatCode = e->format;
    p.s.state.envelope.durationMs = e->durationMs;
    const Written w = p.Collect(WriteSynthesis(p.s.state, kSynthesisPartials));
    EXPECT_EQ(w.result, 0);
    EXPECT_TRUE(w.opened);
    const double rate = RateOf(e->format);
    EXPECT_NEAR(MeasuredFrequency(w.channel1, rate), e->expected, e->expected * 0.02);
    // One sum per frame, kept as a double so that a peak beyond the sample range is seen and not
    // cut or wrapped.
    std::vector<double> sums(std::size_t(w.sampleCount));
    const std::int32_t block = e->format & 2 ? 2 : 1;
    // The rate and the step are both multiplied by the bytes of a sample, which leaves their ratio
    // at one frame: 2 in 22050 is the same as 1 in 11025.
    SumPartials(table, p.s.state.sineTable, std::int32_t(rate) * block, 0, block, sums);
    double peak = 0;
    for (double v : sums) peak = std::max(peak, std::abs(v));
    EXPECT_LE(peak, PeakOf(e->format));
    // For 8 bits the peak must lie above 63.5 and reach 127 at most.
    EXPECT_GT(peak, PeakOf(e->format) / 2);  // loud enough to be seen and heard
  }
}

TEST(ManualExamples, ScoresParseAndBecomeSongs) {
  for (const ManualExample* e : ManualExamplesOf(ExampleKind::Score)) {
    SCOPED_TRACE(e->id);
    Producer p;
    const SongRun run = SynthesizeSong(p.s.state, e->format, e->text);
    EXPECT_TRUE(run.parsed);
    // For scores the expected value is the number of notes, not a frequency.
    EXPECT_EQ(run.noteCount, std::size_t(e->expected));
    EXPECT_EQ(run.write.result, 0);
    EXPECT_TRUE(p.s.state.document.isOpen);
    EXPECT_TRUE(p.s.host.boxes.empty());
  }
}

// Reads one score line as "note,duration" with the engine's own two parsers and prints it as the
// pages do. Spaces are dropped first, so "do, negra" reads like "do,negra".
std::string ScoreLineResult(std::string line) {
  line.erase(std::remove(line.begin(), line.end(), ' '), line.end());
  // The first comma divides the line and any later one stays in the duration. Without a comma both
  // parts are empty, and the parsers decide.
  const std::size_t comma = line.find(',');
  const std::string note = comma == std::string::npos ? std::string() : line.substr(0, comma);
  const std::string duration = comma == std::string::npos ? std::string() : line.substr(comma + 1);
  const std::optional<float> f = NoteFrequency(note);
  const std::optional<DurationValue> d = ParseDuration(duration);
  // One unreadable part is enough to refuse the line. The inline fragment test below compares
  // against these same words.
  if (!f || !d) return "mal escrita";
  // Rounded to hundredths of a hertz: 554.365 becomes 55436.5 and then 554,37. The float is
  // widened to double before it is multiplied.
  return NumberText(RoundHalfEven(double(*f) * 100) / 100) + " Hz; " + NumberText(d->units) + "/64" +
         (d->tiedToNext ? "; ligada a la siguiente" : "");
}

TEST(ManualExamples, ScoreLinesReadAsThePagesSay) {
  for (const ManualExample* e : ManualExamplesOf(ExampleKind::ScoreLine))
    EXPECT_EQ(ScoreLineResult(e->text), e->result) << e->id << ": " << e->text;
}

TEST(ManualExamples, ImportTextsBecomeSounds) {
  for (const ManualExample* e : ManualExamplesOf(ExampleKind::Import)) {
    SCOPED_TRACE(e->id);
    Producer p;
    MemoryTextSource source(e->text);
    const ImportResult r = ImportSoundFromText(p.s.state, e->format, source);
    const Written w = p.Collect(r.result);
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.badLine, 0);
    // Every line break stands for one sample, so an example's last line must end with one too, and
    // blank lines would upset the count.
    EXPECT_EQ(w.sampleCount, std::count(e->text.begin(), e->text.end(), '\n'));
    EXPECT_NEAR(MeasuredFrequency(w.channel1, RateOf(e->format)), e->expected, e->expected * 0.02);
  }
}

TEST(ManualExamples, ImportLinesConvertAsThePagesSay) {
  for (const ManualExample* e : ManualExamplesOf(ExampleKind::ImportLine)) {
    const std::optional<std::int32_t> v = ConvertImportLine(e->text);
    // No value means the line was refused, which the pages show in words instead of a number.
    EXPECT_EQ(v ? NumberText(*v) : std::string(kExampleMalformedLine), e->result) << e->id;
  }
}

// Folder name and language. The page tests loop over this table, so a language added here is held
// to all of them.
const std::pair<const char*, Language> kLanguages[] = {
    {"es", Language::Spanish}, {"en", Language::English}, {"ca", Language::Catalan}};

// A language's pages as they lie in the source tree.
std::vector<std::filesystem::path> Pages(const char* language) {
  std::vector<std::filesystem::path> pages;
  // The pages are read from the source tree, so these tests need it present at the path given when
  // they were built.
  const std::filesystem::path folder = std::filesystem::path(TARVELO_SOURCE_DIR) / "data/help" / language;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().extension() == ".html") pages.push_back(entry.path());
  // A directory is listed in no fixed order. Sorting puts the same page at the same index in each
  // language, which the comparison with the Spanish pages relies on.
  std::sort(pages.begin(), pages.end());
  return pages;
}

std::string ReadText(const std::filesystem::path& path) {
  // Binary mode keeps the line ends as they are stored.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ManualPages, ExamplesComeOnlyFromTheTableAndAllAreShown) {
  const std::vector<std::filesystem::path> pages = Pages("es");
  // Without a minimum, an empty folder would pass the checks inside the loop.
  ASSERT_GE(pages.size(), 10u);
  std::set<std::string> shown;
  for (const auto& path : pages) {
    SCOPED_TRACE(path.filename().string());
    const std::string page = ReadText(path);
    std::vector<std::string> unknown;
    // Only the list of unknown names is wanted here; the expanded page is dropped.
    ExpandManualExamples(page, &unknown);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(unknown.empty()) << unknown.front();
    // An example typed into a page would escape the tests: pages show code only through
    // placeholders (inline <code> names a single symbol, never a whole example).
    EXPECT_EQ(page.find("<pre"), std::string::npos);
    for (const std::string& id : ManualExampleIds(page)) shown.insert(id);
  }
  // The other direction: each example in the table must have turned up on some page.
  for (const ManualExample& e : ManualExamples()) EXPECT_TRUE(shown.count(e.id)) << e.id << " is on no page";
}

// A translated page is the Spanish one in other words: the same pages, and in each the same
// examples, links and anchors in the same order, and no example typed in by hand.
TEST(ManualPages, EveryLanguageHasEveryPageWithTheSameExamplesLinksAndAnchors) {
  // The raw string needs its own delimiter because the pattern contains a closing bracket followed
  // by a quote, which would end a plain one.
  const std::regex marks(R"re((href|id)="([^"]*)")re");
  const auto marksOf = [&](const std::string& page) {
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), marks); it != std::sregex_iterator(); ++it)
      found.push_back((*it)[0].str());
    return found;
  };
  const std::vector<std::filesystem::path> spanish = Pages("es");
  for (const auto& [code, language] : kLanguages) {
    const std::vector<std::filesystem::path> pages = Pages(code);
    // Equal counts are required before the loop uses one index for both lists.
    ASSERT_EQ(pages.size(), spanish.size()) << code;
    for (std::size_t i = 0; i < pages.size(); ++i) {
      SCOPED_TRACE(pages[i].string());
      ASSERT_EQ(pages[i].filename(), spanish[i].filename());
      const std::string page = ReadText(pages[i]), source = ReadText(spanish[i]);
      EXPECT_EQ(ManualExampleIds(page), ManualExampleIds(source));
      EXPECT_EQ(marksOf(page), marksOf(source));
      EXPECT_EQ(page.find("<pre"), std::string::npos);
      EXPECT_NE(page.find("<title>"), std::string::npos);
    }
  }
}

// Around the examples a page speaks its language; what the user types stays as typed.
TEST(ManualPages, ExamplesAreCaptionedInThePageLanguage) {
  // A page of nothing but placeholders, one for each example, so every caption and result appears
  // in the expanded text.
  std::string page;
  for (const ManualExample& e : ManualExamples()) page += "<!--ejemplo:" + e.id + "-->";
  const std::string spanish = ExpandManualExamples(page);
  EXPECT_EQ(ExpandManualExamples(page, nullptr, Language::Spanish), spanish);
  for (const char* words :
       {"Un tono de 440 Hz (La3)", "Canal 2: 8000*SIN(2*PI*660*X/44100)", "Frecuencia", "sonido uniforme", "Estéreo",
        "554,37 Hz", "error de sintaxis", "mal escrita", "mal formada", "ligada a la siguiente", "6,283186"})
    EXPECT_NE(spanish.find(words), std::string::npos) << words;
  // English turns the decimal comma of results into a point, 554.37, but leaves it in what the
  // user types, 261,63. Catalan keeps the comma. Its "error de sintaxi<" includes the start of the
  // next tag because the Spanish "error de sintaxis" begins with the same letters and would match
  // without it.
  const struct {
    Language language;
    std::vector<const char*> shown, absent;
  } cases[] = {
      {Language::English,
       {"A 440 Hz tone (La3)", "Channel 2: 8000*SIN(2*PI*660*X/44100)", "Frequency", "uniform sound", "Stereo",
        "554.37 Hz", "syntax error", "badly written", "tied to the next", "6.283186", "11000 lines",
        "40*SIN(2*PI*261,63*X/11025)", "&laquo;0,5&raquo;"},
       {"Canal", "Frecuencia", "Estéreo", "líneas", "error de", "mal ", "6,283186", "554,37"}},
      {Language::Catalan,
       {"Un to de 440 Hz (La3)", "Canal 2: 8000*SIN(2*PI*660*X/44100)", "Freqüència", "so uniforme", "Estèreo",
        "554,37 Hz", "error de sintaxi<", "lligada a la següent", "6,283186", "do,negra"},
       {"Frecuencia", "Estéreo", "líneas", "sonido", "ligada a la siguiente", "error de cálculo"}},
  };
  for (const auto& c : cases) {
    const std::string html = ExpandManualExamples(page, nullptr, c.language);
    for (const char* words : c.shown) EXPECT_NE(html.find(words), std::string::npos) << words;
    for (const char* words : c.absent) EXPECT_EQ(html.find(words), std::string::npos) << words;
    // A title that comes back equal to the Spanish one counts as untranslated; examples without a
    // title are passed over.
    for (const ManualExample& e : ManualExamples())
      if (!e.title.empty()) EXPECT_NE(ManualExampleTitle(e, c.language), e.title) << e.id << " is not translated";
  }
}

TEST(ManualPages, LinksLeadToPagesAndAnchorsThatExist) {
  std::vector<std::filesystem::path> pages;
  for (const auto& [code, language] : kLanguages)
    for (const auto& path : Pages(code)) pages.push_back(path);
  // Group 1 is the page and group 3 the anchor. Only plain page names match: an address with a
  // colon or a slash, or a link with an anchor alone, is not looked at.
  const std::regex link(R"re(href="([a-z0-9_]+\.html)(#([a-z0-9_-]+))?")re");
  for (const auto& path : pages) {
    const std::string page = ReadText(path);
    for (auto it = std::sregex_iterator(page.begin(), page.end(), link); it != std::sregex_iterator(); ++it) {
      // Resolved against the linking page's own folder, so a page must find its target in its own
      // language.
      const std::filesystem::path target = path.parent_path() / (*it)[1].str();
      ASSERT_TRUE(std::filesystem::exists(target)) << path.filename() << " links to " << (*it)[1];
      if ((*it)[3].matched) {
        EXPECT_NE(ReadText(target).find("id=\"" + (*it)[3].str() + "\""), std::string::npos)
            << path.filename() << " links to " << (*it)[0];
      }
    }
  }
}

// The fragments the prose quotes in <code> are checked too: a formula written inline
// (one with X or a digit) compiles, a note line reads, a cell of the partials table evaluates.
TEST(ManualPages, InlineFormulasNotesAndCellsAreValid) {
  // Matches only fragments with no tag inside.
  const std::regex code("<code>([^<]*)</code>");
  for (const auto& [language, unused] : kLanguages) {
    int checked = 0;
    for (const auto& path : Pages(language)) {
      const std::string name = path.filename().string();
      const std::string page = ReadText(path);
      for (auto it = std::sregex_iterator(page.begin(), page.end(), code); it != std::sregex_iterator(); ++it) {
        std::string text = (*it)[1].str();
        // "&amp;" is replaced last, so "&amp;lt;" becomes the text "&lt;" and not "<". Each
        // replacement shortens the text, so the inner loop ends.
        for (auto [from, to] : {std::pair<std::string, std::string>{"&gt;", ">"}, {"&lt;", "<"}, {"&amp;", "&"}})
          for (std::size_t at; (at = text.find(from)) != std::string::npos;) text.replace(at, from.size(), to);
        // Single symbols and function names ("+", "SIN(", "EXP") are no formulas.
        const bool formula =
            text.size() > 1 && text.find_first_of("0123456789()*+-/^") != std::string::npos && text.back() != '(';
        // The page name chooses the check, because the same fragment means different things on
        // different pages. On the score pages a comma marks a note line.
        if ((name == "partitura.html" || name == "leccion3.html") && text.find(',') != std::string::npos) {
          EXPECT_NE(ScoreLineResult(text), "mal escrita") << name << ": " << text;
          ++checked;
        } else if (name == "parciales.html" && formula) {
          CompiledExpression expr;
          float value = 0;
          EXPECT_EQ(EvaluateText(expr, ParameterTable{}, text, value), 0) << name << ": " << text;
          ++checked;
        } else if ((name == "expresiones.html" || name == "leccion1.html") && formula) {
          CompiledExpression expr;
          // Compiled but not evaluated, as a fragment in the prose gives no value for X.
          EXPECT_EQ(ParseExpression(expr, text), 0) << name << ": " << text;
          ++checked;
        }
      }
    }
    // Guards against a renamed page or a changed markup leaving nothing to check, which would
    // otherwise pass.
    EXPECT_GE(checked, 15) << language;
  }
}

TEST(ManualPages, PlaceholdersExpandIntoTheExampleText) {
  const std::string page = "<p>a</p><!--ejemplo:tono--><table><!--ejemplo:v_potencia--></table><!--ejemplo:nada-->";
  std::vector<std::string> unknown;
  const std::string html = ExpandManualExamples(page, &unknown);
  EXPECT_NE(html.find("<pre>100*SIN(2*PI*440*X/11025)</pre>"), std::string::npos) << html;
  EXPECT_NE(html.find("11025 Hz, Mono, 8 bits, 1000 ms"), std::string::npos) << html;
  // Powers are taken from left to right: (2^3)^2 is 64, where right to left would give 512.
  EXPECT_NE(html.find("<tr><td><code>2^3^2</code></td><td>0</td><td>64</td></tr>"), std::string::npos) << html;
  EXPECT_EQ(unknown, std::vector<std::string>{"nada"});
  // A name that is not in the table is reported and its placeholder stays in the page as written.
  EXPECT_NE(html.find("<!--ejemplo:nada-->"), std::string::npos);
}

}  // namespace
}  // namespace tarvelo
