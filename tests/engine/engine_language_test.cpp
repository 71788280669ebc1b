// The engine's texts in English and Catalan: the message table translated slot by slot, the
// read-out and the status lines as whole sentences with the language's decimal separator,
// and the files the engine writes the same in every language.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "analysis/fourier.h"
#include "analysis/spectrogram_view.h"
#include "document/wave_conversion.h"
#include "engine/selection_test_sound.h"
#include "program/manual_examples.h"
#include "program/message_table.h"
#include "synth/synthesis_writer.h"
#include "view/note_text.h"
#include "view/readout.h"

namespace tarvelo {
namespace {

// A test session whose state speaks a language.
struct Speaking {
  explicit Speaking(Language language) : state(host, language) {}
  // The host has to be declared before the state: members are built in the order of their
  // declaration, and the state is given the host when it is built.
  PlainHost host;
  ProgramState state;
};

TEST(EngineLanguage, EveryMessageOfTheTableIsTranslated) {
  MessageTable spanish, english, catalan;
  LoadMessageTable(spanish);
  LoadMessageTable(english, Language::English);
  LoadMessageTable(catalan, Language::Catalan);
  // Equal on purpose: names, "ERROR", an English caption of the Spanish texts, and texts
  // whose Catalan is the Spanish (the table's few Catalan captions among them).
  const std::set<int> sameInEnglish = {kMessageErrorTitle, kMessageErrorCaption, 2501, kMessageCaption, 3000};
  const std::set<int> sameInCatalan = {
      kMessageErrorTitle,  kMessageErrorCaption, 1999, 2501, kMessageCaption, kMessageBadNote,
      kMessageBadDuration, kMessageProgress};
  int filled = 0;
  for (int n = 0; n < int(spanish.slots.size()); ++n) {
    const std::string& source = MessageText(spanish, n);
    // The three tables must have the same empty slots, so a text missing from a translation fails,
    // and so does one that exists only there.
    EXPECT_EQ(MessageText(english, n).empty(), source.empty()) << n;
    if (source.empty()) continue;
    ++filled;
    // The comparison works both ways: a text left in Spanish fails unless it is listed, and a
    // listed text fails once it gets a translation of its own.
    EXPECT_EQ(MessageText(english, n) == source, sameInEnglish.count(n) == 1) << n << ": " << source;
    EXPECT_EQ(MessageText(catalan, n) == source, sameInCatalan.count(n) == 1) << n << ": " << source;
  }
  // The loop would pass without comparing anything if the Spanish table came out empty, so a
  // minimum number of texts is required.
  EXPECT_GT(filled, 200);
}

TEST(EngineLanguage, MessagesReadInTheLanguage) {
  // The samples include texts with numbered places and texts with blanks at their ends, which a
  // translation has to keep because they are joined to other values.
  const struct {
    int n;
    const char* english;
    const char* catalan;
  } cases[] = {
      {kMessageSaveQuestion, "There have been changes. Do you want to save the file?",
       "Hi ha hagut modificacions. Vol desar el fitxer?"},
      {kMessageNotRiff, "This is not a RIFF file.", "Aquest no és un fitxer RIFF."},
      {2000, "Disk and memory errors", "Errors de disc i memòria"},
      {kMessageReplaceQuestion, "A file named %1 already exists. Do you want to replace it?",
       "Ja existeix un fitxer anomenat %1. Vol reemplaçar-lo?"},
      {kMessageRecordingProgress, "Recorded: %1 s | Written: %2 kB", "Enregistrat: %1 s | Escrit: %2 kB"},
      {kMessageReadoutY, " samples | Y: ", " mostres | Y: "},
      {1302, "Play the sound", "Reprodueix el so"},  // a hint
  };
  MessageTable english, catalan;
  LoadMessageTable(english, Language::English);
  LoadMessageTable(catalan, Language::Catalan);
  for (const auto& c : cases) {
    EXPECT_EQ(MessageText(english, c.n), c.english) << c.n;
    EXPECT_EQ(MessageText(catalan, c.n), c.catalan) << c.n;
  }
}

// The read-out of the view of the Spanish tests: frames 1010 to 1110 at 11025 Hz.
std::pair<std::string, std::string> Readout(Language language, int mode, bool crossed) {
  Speaking s(language);
  ViewState& view = s.state.view;
  s.state.document.channels = 2;
  // Selection positions count from the start of the view, so 10 and 110 stand for frames 1010 and
  // 1110.
  view.viewStart = 1000;
  view.viewCount = 200;
  view.values1[10] = 0;
  view.values1[110] = -10;
  // The sample after the selection's end decides whether a precise frequency can be given. From
  // -10 to 30 the wave crosses zero a quarter of the way on, so the period is 100.25 frames and
  // 11025 / 100.25 is 109.98 Hz. From -10 to -20 there is no crossing, and that part of the line
  // is left out.
  view.values1[111] = crossed ? 30 : -20;
  view.selectionMode = mode;
  view.selectionAnchor = 10;
  view.selectionEnd = 110;
  return SelectionReadout(s.state);
}

TEST(EngineLanguage, TheReadOutIsWholeSentencesWithTheLanguagesDecimals) {
  // Mode 1 shows the sample values at both ends, while mode 20 leaves out Y. The plain figures
  // come from the distance of 100 frames: 100 / 11025 is 9.07 ms, and 11025 / 100 is 110.25 Hz.
  const struct {
    Language language;
    int mode;
    bool crossed;
    const char* line1;
    const char* line2;
  } cases[] = {
      {Language::English, 1, true, "Xi: 1010 samples | Y: 0 | Xf: 1110 samples | Y: -10",
       "Dx: 100 samples | Time: 9.07 ms. | Frequency: 110.25 Hz. | Precise frequency: 109.98 Hz. | La1: 110 Hz."},
      {Language::Catalan, 1, true, "Xi: 1010 mostres | Y: 0 | Xf: 1110 mostres | Y: -10",
       "Dx: 100 mostres | Temps: 9,07 ms. | Freqüència: 110,25 Hz. | Freqüència precisa: 109,98 Hz. | La1: 110 Hz."},
      {Language::English, 1, false, "Xi: 1010 samples | Y: 0 | Xf: 1110 samples | Y: -10",
       "Dx: 100 samples | Time: 9.07 ms. | Frequency: 110.25 Hz. | La1: 110 Hz."},
      {Language::English, 20, false, "Xi: 1010 samples | Xf: 1110 samples",
       "Dx: 100 samples | Time: 9.07 ms. | Frequency: 110.25 Hz. | La1: 110 Hz."},
      {Language::Catalan, 20, false, "Xi: 1010 mostres | Xf: 1110 mostres",
       "Dx: 100 mostres | Temps: 9,07 ms. | Freqüència: 110,25 Hz. | La1: 110 Hz."},
  };
  for (const auto& c : cases) {
    const auto [line1, line2] = Readout(c.language, c.mode, c.crossed);
    // The language code and the mode are printed on failure because several rows expect nearly the
    // same line.
    EXPECT_EQ(line1, c.line1) << LanguageCode(c.language) << c.mode;
    EXPECT_EQ(line2, c.line2) << LanguageCode(c.language) << c.mode;
  }
  // Spanish is the read-out of today, byte for byte.
  EXPECT_EQ(Readout(Language::Spanish, 1, true).second,
            "Dx: 100 muestras | Tiempo: 9,07 ms. | Frecuencia: 110,25 Hz. | Frecuencia precisa: 109,98 Hz. | "
            "La1: 110 Hz.");
}

TEST(EngineLanguage, StatusLinesAndLabelsInTheLanguage) {
  Speaking english(Language::English), catalan(Language::Catalan);
  // The last number selects the channels that are named: 3 gives both, and 1 below gives a single
  // one.
  EXPECT_EQ(CopySummary(english.state, "mp3, 2 channels, 44100 Hz", 16, 3),
            "Original: mp3, 2 channels, 44100 Hz | Copy: 16 bits, channels 1 and 2");
  EXPECT_EQ(CopySummary(catalan.state, "x", 16, 1), "Original: x | Còpia: 16 bits, 1 canal");
  EXPECT_EQ(ProgressText(english.state, kMessageEditProgress, 45), "Editing the sound 45%");
  // Catalan puts a space before the percent sign and English does not, so the sign belongs to the
  // translated text.
  EXPECT_EQ(ProgressText(catalan.state, kMessageEditProgress, 45), "S'està editant el so 45 %");
  EXPECT_EQ(NoteText(261.63, Language::English), "Do3: 261.63 Hz.");  // the score's note names
  EXPECT_EQ(NoteText(261.63, Language::Catalan), "Do3: 261,63 Hz.");
  // Frequency and level are rounded for display, 440.04 to 440 and -20.04 to -20, while the time
  // keeps its decimals. A pitch of 0 is shown as none.
  EXPECT_EQ(PanePointerText(1.25, 440.04, -20.04, 0, true, Language::English),
            "Time: 1.25 s | Frequency: 440 Hz | Level: -20 dB | La3: 440 Hz. | Pitch: none");
  const ManualExample* tone = FindManualExample("tono");
  // The example is dereferenced on the next line, so a failed lookup must end the test here.
  ASSERT_NE(tone, nullptr);
  EXPECT_EQ(ManualExampleTitle(*tone, Language::English), "A 440 Hz tone (La3)");
  EXPECT_EQ(ManualExampleTitle(*tone, Language::Spanish), tone->title);
  // A page's example: its result in the language, what the user types as it is.
  EXPECT_EQ(ExpandManualExamples("<!--ejemplo:v_exp-->", nullptr, Language::English),
            "<tr><td><code>EXP(1)</code></td><td>0</td><td>2.718282</td></tr>\n");
  // The root of a negative number has no real value, so the result column holds the translated
  // error. The expression keeps its comma.
  EXPECT_EQ(ExpandManualExamples("<!--ejemplo:v_raiz_mal-->", nullptr, Language::Catalan),
            "<tr><td><code>(-4)^0,5</code></td><td>0</td><td>error de càlcul</td></tr>\n");
}

// What a session in the language writes: the Fourier exchange file of a selection, and the
// sound synthesized from its coefficients.
std::vector<std::uint8_t> Written(Language language, const test::TempDir& dir) {
  Speaking s(language);
  // The language code starts both file names, so the sessions can share one directory without
  // overwriting each other's files.
  const std::string name = std::string(LanguageCode(language));
  const test::SampleFunction sine = test::Sine(100, 9000.5);
  std::vector<std::int32_t> wave;
  // Both ends are included, which makes 301 values.
  for (std::int32_t n = 0; n <= 300; ++n) wave.push_back(sine(n, 0));
  s.state.workFile.path = dir.file(name + "~ZARP001.TMP");
  // Code 10 is 16-bit mono at 44100 Hz, matching the rate and sample size handed to the Fourier
  // calls below.
  s.state.document.formatCode = 10;
  ResetDocument(s.state);
  s.state.envelope.durationMs = 50;
  s.state.envelope.uniform = true;
  const std::vector<FourierCoefficient> c = ComputeFourierCoefficients(s.state.sineTable, wave, 44100, 5);
  const std::string exchange = dir.file(name + "~FOUCOE.TMP");
  EXPECT_EQ(WriteFourierExchangeFile(s.state, exchange, FourierExchangeLines(44100, 16, c)), 0);
  std::int32_t count = 0;
  // Reading the file back puts its coefficients into the session, where the synthesis below finds
  // them. The steps must keep this order, and a decimal separator that changed with the language
  // would show up in the file or in the sound.
  EXPECT_EQ(ReadFourierExchangeFile(s.state, exchange, count), 0);
  EXPECT_EQ(WriteSynthesis(s.state, kSynthesisPartials), 0);
  std::vector<std::uint8_t> bytes = test::ReadBytes(exchange);
  const std::vector<std::uint8_t> sound = test::ReadBytes(s.state.workFile.path);
  // The sound is appended to the exchange file's bytes, so one comparison covers both.
  bytes.insert(bytes.end(), sound.begin(), sound.end());
  return bytes;
}

TEST(EngineLanguage, FilesAreTheSameInEveryLanguage) {
  test::TempDir dir;
  const std::vector<std::uint8_t> spanish = Written(Language::Spanish, dir);
  // Two empty results would be equal as well, so the Spanish bytes must first prove to hold
  // something.
  ASSERT_GT(spanish.size(), 200u);
  EXPECT_EQ(Written(Language::English, dir), spanish);
  EXPECT_EQ(Written(Language::Catalan, dir), spanish);
}

}  // namespace
}  // namespace tarvelo
