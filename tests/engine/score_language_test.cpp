#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "score/score_language.h"
#include "support/test_state.h"

namespace tarvelo {
namespace {

TEST(ScoreLanguage, NoteTextsGiveTheirFrequencies) {
  // A note is valid exactly when these give a value; octave 3 when no digit is written.
  const auto la3 = NoteFrequency("la3");
  ASSERT_TRUE(la3);
  EXPECT_LT(*la3, 440.0f);  // the single-precision semitone lands just under 440 Hz
  EXPECT_NEAR(*la3, 8 * 54.999958, 1e-4);
  EXPECT_EQ(NoteFrequency("la"), la3);
  EXPECT_EQ(*NoteFrequency("la4"), 2 * *la3);
  EXPECT_EQ(*NoteFrequency("la0") * 8, *la3);
  EXPECT_NEAR(*NoteFrequency("do0"), 32.7032, 1e-3);
  EXPECT_NEAR(*NoteFrequency("si9") / *NoteFrequency("do9"), 1.8877, 1e-3);
  // Each step up is one single-precision semitone, so the order of the names holds.
  const char* names[] = {"do", "do#", "re", "re#", "mi", "fa", "fa#", "sol", "sol#", "la", "la#", "si"};
  for (int k = 1; k < 12; ++k) EXPECT_GT(*NoteFrequency(names[k]), *NoteFrequency(names[k - 1])) << names[k];

  for (const char* bad : {"", "Do3", "la10", "xa3", "sib", "mi#", "3", "la 3", "LA"})
    EXPECT_FALSE(NoteFrequency(bad)) << bad;
}

TEST(ScoreLanguage, DurationTextsGiveUnitsAndTies) {
  struct Case {
    const char* text;
    std::optional<float> units;
    bool tied;
  } cases[] = {
      {"rodona", 64, false},       {"blanca.", 48, false},        {"negra", 16, false},
      {"negra/ll", 16, true},      {"blanca2/3", 64.0f / 3, false}, {"semifusa.", 1.5f, false},
      {"semicorchea.", 6, false},  {"fusa", 2, false},            {"rodona.", std::nullopt, false},
      {"negr", std::nullopt, false}, {"Negra", std::nullopt, false}, {"negra2/3/ll", std::nullopt, false},
      {"negra/ll2/3", std::nullopt, false}, {"", std::nullopt, false}, {"2/3", std::nullopt, false},
  };
  for (const auto& c : cases) {
    const auto d = ParseDuration(c.text);
    ASSERT_EQ(d.has_value(), c.units.has_value()) << c.text;
    if (!d) continue;
    EXPECT_FLOAT_EQ(d->units, *c.units) << c.text;
    EXPECT_EQ(d->tiedToNext, c.tied) << c.text;
  }
}

TEST(ScoreLanguage, HeaderLinesAreSignedDecimalsWithLeadingBlanksOnly) {
  struct Case {
    const char* line;
    std::optional<std::int32_t> value;
  } cases[] = {
      {"12", 12},        {"   12", 12},      {"+5", 5},          {"-7", -7},
      {"2147483647", 2147483647},         {"-2147483648", INT32_MIN},
      {"2147483648", std::nullopt},        {"12 ", std::nullopt}, {"1.0", std::nullopt},
      {"abc", std::nullopt}, {"", std::nullopt}, {"-", std::nullopt}, {"\t1", std::nullopt},
      {"$10", std::nullopt}, {"1 2", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseHeaderInteger(c.line), c.value) << '"' << c.line << '"';
}

TEST(ScoreLanguage, MemoLinesSplitAtEveryKindOfBreak) {
  struct Case {
    const char* text;
    std::size_t count;
  } cases[] = {{"", 0}, {"a", 1}, {"a\r\nb", 2}, {"a\r\nb\r\n", 2}, {"a\n\nb", 3}, {"a\rb\nc", 3}, {"\n", 1}};
  for (const auto& c : cases) EXPECT_EQ(SplitMemoLines(c.text).size(), c.count) << c.text;
}

struct Parsed {
  std::optional<ScoreError> error;
  ParsedScore score;
};

Parsed Parse(const std::string& text, std::int32_t rate = 44100) {
  test::TestSession s;
  Parsed p;
  p.error = ParseScoreLines(SplitMemoLines(text), rate, p.score, s.state);
  return p;
}

TEST(ScoreLanguage, TheFirstBadLineEndsTheParseWithItsText) {
  using K = ScoreError::Kind;
  struct Case {
    const char* text;
    K kind;
    const char* message;
  } cases[] = {
      {"1\n1000\n60\nDo3,negra\n", K::BadNote, "Nota: 1, Do3, mal escrita"},
      {"1\n1000\n60\nla3,negr\n", K::BadDuration, "Durada: 1, negr, mal escrita"},
      {"1\n1000\n60\nla3,rodona.\n", K::BadDuration, "Durada: 1, rodona., mal escrita"},
      {"1\n1000\n60\nla,negra\n// c\n\n   \nla3negra\n", K::BadNote, "Nota: 2, , mal escrita"},
      {"1\n1000\n60\nla,negra\nla,negra\nla,negra\nxa3,negra\nDo,negr\n", K::BadNote, "Nota: 4, xa3, mal escrita"},
      {"1\nabc\n60\n", K::HeaderNotInteger, "'abc' no es un valor entero válido."},
      {"// comentario\n 1 \n10\n60\n", K::HeaderNotInteger, "' 1 ' no es un valor entero válido."},
      {"3\n1000\n60\nla,negra\n", K::BadWaveform, "La forma de onda de la partitura (primera línea) ha de ser 1 o 2."},
      {"1\n1000\n0\nla,negra\n", K::BadTempo, "El tempo de la partitura (tercera línea) ha de ser mayor que 0."},
      {"2\n1000\n-60\n", K::BadTempo, "El tempo de la partitura (tercera línea) ha de ser mayor que 0."},
  };
  for (const auto& c : cases) {
    const Parsed p = Parse(c.text);
    ASSERT_TRUE(p.error) << c.text;
    EXPECT_EQ(p.error->kind, c.kind) << c.text;
    EXPECT_EQ(p.error->text, c.message) << c.text;
  }
}

TEST(ScoreLanguage, ParsesHeadersNotesTiesAndDurations) {
  const Parsed p = Parse(
      "// una canción\n\n 2\n  -300\n60\nla,negra\nla,negra2/3\nmi 2 , negra /ll\n"
      "// entre notas\nmi2,semifusa.\n");
  ASSERT_FALSE(p.error) << p.error->text;
  EXPECT_EQ(p.score.waveform, 2);
  EXPECT_EQ(p.score.amplitude, -300);
  EXPECT_EQ(p.score.tempo, 60);
  ASSERT_EQ(p.score.notes.size(), 4u);
  EXPECT_EQ(p.score.notes[0].durationSamples, 44100.0f);  // one "negra" at tempo 60 is one second
  EXPECT_FLOAT_EQ(p.score.notes[1].durationSamples, 29400.0f);
  EXPECT_TRUE(p.score.notes[2].tiedToNext);
  EXPECT_FALSE(p.score.notes[3].tiedToNext);
  EXPECT_EQ(p.score.notes[2].frequency, *NoteFrequency("mi2"));
  EXPECT_EQ(p.score.notes[2].noteText, "mi2");
  EXPECT_EQ(p.score.notes[2].durationText, "negra/ll");
  EXPECT_FLOAT_EQ(p.score.notes[3].durationSamples, 44100.0f * 1.5f / 16);

  // The rate is an input of the parse; the tempo scales every duration.
  EXPECT_EQ(Parse("1\n1\n120\nla,negra\n", 11025).score.notes[0].durationSamples, 5512.5f);
}

TEST(ScoreLanguage, HeadersAloneOrManyNotesParse) {
  const Parsed headers = Parse("// sólo cabecera\n1\n\n100\n   \n60\n// fin\n");
  ASSERT_FALSE(headers.error);
  EXPECT_TRUE(headers.score.notes.empty());

  std::string text = "1\n100\n240\n";
  for (int i = 0; i < 1500; ++i) text += "do4,fusa\n";
  const Parsed many = Parse(text);
  ASSERT_FALSE(many.error);
  EXPECT_EQ(many.score.notes.size(), 1500u);
}

TEST(ScoreLanguage, ErrorsAreShownInTheirBoxes) {
  // Note and duration texts in a plain box, a header that is no integer in the conversion
  // error box, the numbered messages of the waveform and the tempo as every numbered error.
  struct Case {
    const char* text;
    BoxKind kind;
    const char* title;
  } cases[] = {{"1\n10\n60\nDo,negra\n", BoxKind::Notice, "Tarvelo"},
               {"x\n10\n60\n", BoxKind::Error, "ERROR"},
               {"9\n10\n60\n", BoxKind::Information, "Tarvelo"},
               {"1\n10\n0\n", BoxKind::Information, "Tarvelo"}};
  for (const auto& c : cases) {
    test::TestSession s;
    ParsedScore score;
    ASSERT_TRUE(ParseScore(s.state, SplitMemoLines(c.text), 44100, score));
    ASSERT_EQ(s.host.boxes.size(), 1u) << c.text;
    EXPECT_EQ(s.host.boxes[0].kind, c.kind) << c.text;
    EXPECT_EQ(s.host.boxes[0].title, c.title) << c.text;
  }
}

}  // namespace
}  // namespace tarvelo

namespace tarvelo {
namespace {

TEST(ScoreLanguage, AFileIsReadLineByLineAsTheMemoSplitsIt) {
  // Over 1 MiB, with breaks of every kind and a CR LF split by the end of a block.
  std::string text;
  for (int i = 0; text.size() < (1u << 20) - 1; ++i) text += i % 3 == 0 ? "la,negra\r\n" : i % 3 == 1 ? "\n" : "// x\r";
  text.resize((1u << 20) - 1);
  text += "\r\nsol,blanca\n\n";
  test::TempDir dir;
  test::WriteBytes(dir.file("s.txt"), std::vector<std::uint8_t>(text.begin(), text.end()));
  FileScoreText file;
  ASSERT_TRUE(file.Open(dir.file("s.txt")));
  MemoryScoreText memory(text);
  for (int pass = 0; pass < 2; ++pass) {
    ASSERT_TRUE(file.Rewind());
    ASSERT_TRUE(memory.Rewind());
    std::vector<std::string> fromFile, fromMemory;
    std::string_view line;
    while (file.NextLine(line)) fromFile.emplace_back(line);
    while (memory.NextLine(line)) fromMemory.emplace_back(line);
    const auto split = SplitMemoLines(text);
    ASSERT_EQ(fromFile.size(), split.size());
    ASSERT_EQ(fromMemory.size(), split.size());
    for (std::size_t i = 0; i < split.size(); ++i) {
      ASSERT_EQ(fromFile[i], split[i]) << i;
      ASSERT_EQ(fromMemory[i], split[i]) << i;
    }
  }
  EXPECT_FALSE(file.Open(dir.path().string()));  // a directory is no score
}

TEST(ScoreLanguage, OneLeadingByteOrderMarkIsSkipped) {
  const std::string bom = "\xEF\xBB\xBF";
  const Parsed p = Parse(bom + "1\n1000\n60\nla,negra\n");
  ASSERT_FALSE(p.error) << p.error->text;
  EXPECT_EQ(p.score.waveform, 1);
  EXPECT_EQ(p.score.notes.size(), 1u);
  // Only one, and only at the start of the text.
  EXPECT_TRUE(Parse(bom + bom + "1\n1000\n60\n").error);
  EXPECT_EQ(Parse("1\n1000\n60\n" + bom + "la,negra\n").error->text, "Nota: 1, " + bom + "la, mal escrita");
}

// A line over the longest one held ends the score with its number, from a file, from memory
// and from the memo's lines alike, and is shown in an information box; one at the limit is
// only a bad note.
TEST(ScoreLanguage, ALineTooLongToHoldIsRefusedWithItsNumber) {
  const std::string head = "1\n1000\n\n60\n";
  const std::string expected =
      "La línea 5 de la partitura es demasiado larga (más de 1048576 caracteres); no puedo leerla.";
  test::TempDir dir;
  for (std::size_t length : {kMaxLineBytes, kMaxLineBytes + 1}) {
    const std::string text = head + std::string(length, 'a') + "\r\nla,negra\n";
    test::WriteBytes(dir.file("s.txt"), std::vector<std::uint8_t>(text.begin(), text.end()));
    FileScoreText file;
    ASSERT_TRUE(file.Open(dir.file("s.txt")));
    MemoryScoreText memory(text);
    test::TestSession s;
    for (ScoreText* source : {static_cast<ScoreText*>(&file), static_cast<ScoreText*>(&memory)}) {
      ScoreReader reader(*source, 44100, s.state);
      ScoreNote note;
      EXPECT_FALSE(reader.Next(note));
      ASSERT_TRUE(reader.Error());
      EXPECT_EQ(reader.Error()->kind,
                length > kMaxLineBytes ? ScoreError::Kind::LineTooLong : ScoreError::Kind::BadNote);
      if (length > kMaxLineBytes) EXPECT_EQ(reader.Error()->text, expected);
    }
    ParsedScore score;
    const auto error = ParseScore(s.state, SplitMemoLines(text), 44100, score);
    ASSERT_TRUE(error);
    if (length > kMaxLineBytes) {
      EXPECT_EQ(error->text, expected);
      ASSERT_EQ(s.host.boxes.size(), 1u);
      EXPECT_EQ(s.host.boxes[0].kind, BoxKind::Information);
      EXPECT_EQ(s.host.boxes[0].text, expected);
    }
  }
}

}  // namespace
}  // namespace tarvelo
