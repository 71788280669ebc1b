#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "document/document.h"
#include "import/text_import.h"
#include "support/test_state.h"

namespace tarvelo {
namespace {

using test::Get32;

constexpr std::size_t kData = 134;

// Hands a text over in pieces of a few bytes, so every line and break crosses a block end.
class PieceSource : public ImportTextSource {
 public:
  PieceSource(std::string text, std::size_t piece) : text_(std::move(text)), piece_(piece) {}
  std::string_view NextBlock() override {
    const std::string_view rest = std::string_view(text_).substr(std::min(at_, text_.size()));
    const std::string_view block = rest.substr(0, piece_);
    at_ += block.size();
    return block;
  }

 private:
  std::string text_;
  std::size_t piece_, at_ = 0;
};

// A text on a grid of blocks that can also be read at any offset, as a regular file can;
// the block failBlock (if any) cannot be read either way.
class GridSource : public ImportTextSource {
 public:
  GridSource(std::string text, std::size_t first, std::size_t size, std::int64_t failBlock = -1)
      : text_(std::move(text)), first_(first), size_(size), failBlock_(failBlock) {}
  std::string_view NextBlock() override {
    if (failed_ || at_ >= text_.size()) return {};
    if (block_ == failBlock_) {
      failed_ = true;
      return {};
    }
    const std::size_t length = block_ == 0 ? first_ : size_;
    const std::string_view block = std::string_view(text_).substr(at_, length);
    at_ += block.size();
    ++block_;
    return block;
  }
  bool Failed() const override { return failed_; }
  bool ReadsAtOffsets() const override { return true; }
  std::int64_t ReadAt(std::int64_t offset, char* out, std::size_t size) override {
    const std::int64_t block = offset < std::int64_t(first_) ? 0 : (offset - std::int64_t(first_)) / std::int64_t(size_) + 1;
    if (block == failBlock_) return -1;
    const std::string_view piece = std::string_view(text_).substr(std::min<std::size_t>(std::size_t(offset), text_.size()), size);
    std::copy(piece.begin(), piece.end(), out);
    return std::int64_t(piece.size());
  }
  std::size_t BlockBytes() const override { return size_; }
  std::size_t FirstBlockBytes() const override { return first_; }

 private:
  std::string text_;
  std::size_t first_, size_;
  std::int64_t failBlock_;
  std::size_t at_ = 0;
  std::int64_t block_ = 0;
  bool failed_ = false;
};

struct Imported {
  ImportResult outcome;
  std::vector<std::uint8_t> file, data;
  std::vector<PlainHost::Box> boxes;
  bool opened = false, modified = false;
  std::string status2;
};

Imported Import(ImportTextSource& source, FormatCode code, long long pollsBeforeAbort = -1,
                const ImportOptions& options = {}) {
  test::TempDir dir;
  test::TestSession s;
  s.state.workFile.path = dir.file("~ZARP002.TMP");
  s.host.pollsBeforeAbort = pollsBeforeAbort;
  Imported r;
  s.state.document.formatCode = code;
  ResetDocument(s.state);
  r.outcome = WriteImportedSound(s.state, source, options);
  r.file = test::ReadBytes(s.state.workFile.path);
  if (r.file.size() >= kData) r.data.assign(r.file.begin() + kData, r.file.begin() + kData + Get32(r.file, kData - 4));
  r.boxes = s.host.boxes;
  r.opened = s.state.document.isOpen;
  r.modified = s.state.document.modified;
  r.status2 = s.host.statusLine2;
  return r;
}

TEST(TextImport, LinesBecomeFramesAtEverySampleSize) {
  struct Case {
    const char* text;
    FormatCode code;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"0\r\n127\r\n-128\r\n", 0, {128, 255, 0}},
      {"0\r\n127\r\n-128\r\n", 2, {0x00, 0x00, 0x7F, 0x00, 0x80, 0xFF}},
      {"300\n-129\n2147483647\n-2147483648", 0, {172, 255, 127, 128}},
      {"40000\n-32769\n65536", 6, {0x40, 0x9C, 0xFF, 0x7F, 0x00, 0x00}},
      {"1\n2\n3", 3, {1, 0, 1, 0, 2, 0, 2, 0, 3, 0, 3, 0}},
      {"-1\n5", 1, {127, 127, 133, 133}},
      {"0,00E+00\n 12\n+3", 0, {128, 140, 131}},
      {"$10\nx10\n0x10\n-$10\n$fF\n0xA", 0, {144, 144, 144, 112, 127, 138}},
      {"1\r2\n3\r\n4", 0, {129, 130, 131, 132}},
      {"5\n\n\r\n\r", 0, {133}},  // line breaks at the very end of the text are no lines
      {"", 0, {}},
      {"\n\n", 0, {}},
  };
  for (const auto& c : cases) {
    // The whole text at once and in pieces of 1, 2 and 3 bytes write the same file.
    for (std::size_t piece : {std::size_t(0), std::size_t(1), std::size_t(2), std::size_t(3)}) {
      MemoryTextSource whole(c.text);
      PieceSource pieces(c.text, piece);
      ImportTextSource& source = piece == 0 ? static_cast<ImportTextSource&>(whole) : pieces;
      const Imported r = Import(source, c.code);
      EXPECT_EQ(r.outcome.result, 0) << c.text;
      EXPECT_EQ(r.data, c.bytes) << '"' << c.text << "\" in pieces of " << piece;
      EXPECT_TRUE(r.opened) << c.text;
      // A sound without samples is open all the same, with the reader's notice 2017.
      EXPECT_EQ(r.boxes.size(), c.bytes.empty() ? 1u : 0u) << c.text;
    }
  }
}

TEST(TextImport, AMalformedLineStopsTheImportWithItsNumber) {
  struct Case {
    const char* text;
    std::int64_t line;
  } cases[] = {
      {"1\n0,0\n", 2}, {"1E3", 1},    {"12 ", 1},     {"1\n\n2", 2},  {"\n1", 1},
      {"0x", 1},       {"+", 1},      {"$", 1},       {"2147483648", 1}, {"-2147483649", 1},
      {"$80000000", 1}, {"\t1", 1},   {"1,5", 1},     {"1 2", 1},     {"0X10", 1},
      {"5\n6\n0,00E+00 \n", 3},       {"- 1", 1},     {"0g", 1},      {"1\r\n\r\nx", 2},
  };
  for (const auto& c : cases) {
    for (std::size_t piece : {std::size_t(1), std::size_t(64)}) {
      PieceSource source(c.text, piece);
      const Imported r = Import(source, 2);
      EXPECT_EQ(r.outcome.badLine, c.line) << c.text;
      ASSERT_EQ(r.boxes.size(), 1u) << c.text;
      EXPECT_EQ(r.boxes[0].kind, BoxKind::Notice);
      EXPECT_EQ(r.boxes[0].text, "En la entrada, " + std::to_string(c.line) + " hay un número mal formateado.");
      // The unfinished file is closed with its sizes set and is not opened.
      EXPECT_FALSE(r.opened) << c.text;
      EXPECT_FALSE(r.modified) << c.text;
      EXPECT_EQ(r.file.size(), kData) << c.text;
      EXPECT_EQ(Get32(r.file, 4), kData - 8) << c.text;
    }
  }
}

TEST(TextImport, AMalformedLineKeepsTheFullBuffersBeforeIt) {
  std::string text;
  for (int i = 0; i < 40000; ++i) text += std::to_string(i % 200 - 100) + "\r\n";
  text += "oops\r\n1\r\n";
  MemoryTextSource source(text);
  const Imported r = Import(source, 0);
  EXPECT_EQ(r.outcome.badLine, 40001);
  ASSERT_EQ(r.data.size(), 32768u);
  EXPECT_EQ(r.data[0], 28);
  EXPECT_EQ(r.data[32767], std::uint8_t(32767 % 200 - 100 + 128));
}

TEST(TextImport, TheReaderAgreesWithTheLineConversionOnEveryKindOfLine) {
  // Short decimals take a quicker road than the rest; both must read every line alike,
  // whatever the block ends and line breaks around them.
  const char* forms[] = {"7",     "-7",     "+7",     "1234567", "-123456", "12345678", "-1234567", "0000012",
                         "00",    "-",      "+",      " 5",      "5 ",      "$1F",     "x1f",      "0x1F",
                         "0,00E+00", "1E3", "",       "99999999999", "-2147483648", "12a", "a12", "--1"};
  const char* breaks[] = {"\n", "\r\n", "\r"};
  std::string text;
  std::vector<std::optional<std::int32_t>> expected;
  std::uint32_t seed = 12345;
  auto next = [&seed] { return (seed = seed * 1103515245 + 12345) >> 8; };
  for (int i = 0; i < 20000; ++i) {
    const char* form = forms[next() % std::size(forms)];
    std::string lineBreak = breaks[next() % std::size(breaks)];
    // An LF right after a CR would join it; the empty line then ends with a CR of its own.
    if (*form == '\0' && lineBreak == "\n" && !text.empty() && text.back() == '\r') lineBreak = "\r";
    text += form;
    text += lineBreak;
    expected.push_back(ConvertImportLine(form));
  }
  text += "42";  // the last line without a break
  expected.push_back(42);
  for (std::size_t piece : {std::size_t(3), std::size_t(1000), text.size()}) {
    PieceSource source(text, piece);
    ImportLineReader reader(source);
    std::vector<std::optional<std::int32_t>> read;
    std::optional<std::int32_t> value;
    while (reader.Next(value)) read.push_back(value);
    ASSERT_EQ(read.size(), expected.size()) << piece;
    for (std::size_t i = 0; i < read.size(); ++i) ASSERT_EQ(read[i], expected[i]) << "line " << i + 1 << ", pieces of " << piece;
  }
}

TEST(TextImport, AnOverlongLineIsMalformedAndLongBlanksAreNot) {
  PieceSource longBlanks(std::string(100000, ' ') + "77\n", 4096);
  EXPECT_EQ(Import(longBlanks, 0).data, std::vector<std::uint8_t>{205});
  PieceSource overlong(std::string(kImportMaxLineBytes + 1, ' ') + "77\n8\n", 65536);
  EXPECT_EQ(Import(overlong, 0).outcome.badLine, 1);
}

TEST(TextImport, ConversionRange) {
  struct Case {
    const char* line;
    std::optional<std::int32_t> value;
  } cases[] = {
      {"2147483647", INT32_MAX}, {"-2147483648", INT32_MIN}, {"$7FFFFFFF", INT32_MAX},
      {"-$80000000", INT32_MIN}, {"-0x80000000", INT32_MIN}, {"000000000000000000012", 12},
      {"0", 0},                  {"-0", 0},                  {"0,00E+00", 0},
      {"0,00e+00", std::nullopt}, {"0,00E+000", std::nullopt}, {"99999999999999999999", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ConvertImportLine(c.line), c.value) << c.line;
}

TEST(TextImport, AnAbortStopsAfterTheLineItFollows) {
  std::string text;
  for (int i = 0; i < 50000; ++i) text += "1000\n";
  MemoryTextSource source(text);
  const Imported r = Import(source, 2, 20000);
  EXPECT_EQ(r.outcome.result, 2043);
  EXPECT_FALSE(r.opened);
  ASSERT_EQ(r.boxes.size(), 1u);
  EXPECT_EQ(r.boxes[0].text, "Proceso de síntesis interrumpido por el usuario");
  EXPECT_EQ(r.data.size(), 32768u);  // 40000 bytes were put; one full buffer reached the file
}

TEST(TextImport, AFileIsReadAsAStreamAcrossItsBlocks) {
  // Over 1 MiB of CR LF lines, so lines and breaks cross the file's block ends.
  test::TempDir dir;
  std::string text;
  std::vector<std::uint8_t> expected;
  for (int i = 0; text.size() < 3 * (1u << 20); ++i) {
    const int value = int((std::int64_t(i) * 7919) % 65536) - 32768;
    text += std::to_string(value) + (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n" : "\r");
    expected.push_back(std::uint8_t(value));
    expected.push_back(std::uint8_t(std::uint16_t(value) >> 8));
  }
  test::WriteBytes(dir.file("in.txt"), std::vector<std::uint8_t>(text.begin(), text.end()));
  FileTextSource source;
  ASSERT_TRUE(source.Open(dir.file("in.txt")));
  const Imported r = Import(source, 10);
  EXPECT_EQ(r.outcome.result, 0);
  EXPECT_TRUE(r.opened);
  EXPECT_EQ(r.data, expected);
}

TEST(TextImport, AWorkingFileThatCannotBeCreatedLeavesTheDocumentEmpty) {
  test::TempDir dir;
  test::TestSession s;
  s.state.workFile.path = dir.file("missing/~ZARP003.TMP");
  MemoryTextSource source("1\n2\n");
  const ImportResult r = ImportSoundFromText(s.state, 0, source);
  EXPECT_EQ(r.result, 2018);
  EXPECT_FALSE(s.state.document.isOpen);
  ASSERT_EQ(s.host.boxes.size(), 1u);
  EXPECT_EQ(s.host.boxes[0].text, "No puedo abrir el archivo donde guardar el sonido sintetizado.");
}

TEST(TextImport, TheCommandLineReportsTheBadLine) {
  test::TempDir dir;
  test::WriteBytes(dir.file("t.txt"), {'1', '\n', '2', '\n', 'x', 'y', '\n'});
  int status = -1;
  const std::string out = test::RunCommand(std::string(TARVELO_CLI_PATH) + " import --format 0 --text " +
                                               dir.file("t.txt") + " -o " + dir.file("t.wav"),
                                           &status);
  EXPECT_EQ(out, "result=-1\nmessage=En la entrada, 3 hay un número mal formateado.\nline=3\n");
  EXPECT_NE(status, 0);
}

}  // namespace
}  // namespace tarvelo

namespace tarvelo {
namespace {

// A text of many kinds of lines: short and long decimals, hexadecimals, the zero form,
// blanks and every line break, each line valid.
std::string MixedText(int lines, std::uint32_t seed) {
  const char* forms[] = {"7", "-7", "+7", "1234567", "-123456", "12345678", "0000012", "-32768",
                         "32767", " 5", "$1F", "x1f", "0x1F", "0,00E+00", "-2147483648", "40000"};
  const char* breaks[] = {"\n", "\r\n", "\r", "\r\n", "\r\n"};
  auto next = [&seed] { return (seed = seed * 1103515245 + 12345) >> 8; };
  std::string text;
  for (int i = 0; i < lines; ++i) {
    text += forms[next() % std::size(forms)];
    // An LF after a lone CR would join it into one break.
    std::string lineBreak = breaks[next() % std::size(breaks)];
    text += lineBreak;
  }
  return text;
}

bool SameImport(const Imported& a, const Imported& b, const std::string& what) {
  EXPECT_EQ(a.outcome.result, b.outcome.result) << what;
  EXPECT_EQ(a.outcome.badLine, b.outcome.badLine) << what;
  EXPECT_EQ(a.outcome.dataBytes, b.outcome.dataBytes) << what;
  EXPECT_EQ(a.outcome.shortened, b.outcome.shortened) << what;
  EXPECT_EQ(a.status2, b.status2) << what;
  EXPECT_EQ(a.file, b.file) << what;
  EXPECT_EQ(a.opened, b.opened) << what;
  EXPECT_EQ(a.boxes.size(), b.boxes.size()) << what;
  for (std::size_t i = 0; i < std::min(a.boxes.size(), b.boxes.size()); ++i)
    EXPECT_EQ(a.boxes[i].text, b.boxes[i].text) << what;
  return a.file == b.file && a.outcome.result == b.outcome.result && a.outcome.badLine == b.outcome.badLine;
}

TEST(TextImport, TheThreadedImportEqualsTheLineByLineOneAtItsEdges) {
  std::vector<std::string> texts = {
      "0\r\n127\r\n-128\r\n", "300\n-129\n2147483647\n-2147483648", "$10\nx10\n0x10\n-$10\n$fF\n0xA",
      "1\r2\n3\r\n4", "5\n\n\r\n\r", "", "\n\n", "\n1", "1\n\n2", "1\r\n\r\nx", "5\n6\n0,00E+00 \n",
      "12 ", "1E3", "\r\n\r\n\r\n7",
      std::string(300, ' ') + "77\r\n" + std::string(200, '0') + "5\n8",  // lines longer than blocks
      MixedText(3000, 1), MixedText(3000, 2) + "\r\n\r\n\n\r",          // breaks that end the text
      MixedText(2000, 3) + "\n" + std::string(150, '\n') + "9\n",              // an empty line far from the next
      MixedText(2000, 4) + "oops\n1\n", MixedText(1000, 5) + std::string(150, '\r'),
  };
  const struct {
    std::size_t first, size;
  } grids[] = {{1, 1}, {2, 2}, {3, 3}, {7, 5}, {61, 64}, {64, 64}, {4093, 4096}};
  const FormatCode codes[] = {0, 3, 10, 11, 1};
  int n = 0;
  for (const std::string& text : texts) {
    for (const auto& grid : grids) {
      if (grid.size < 7 && text.size() > 5000) continue;  // one-byte blocks of long texts only take time
      const FormatCode code = codes[n++ % std::size(codes)];
      GridSource serialSource(text, grid.first, grid.size);
      const Imported plain = Import(serialSource, code, -1, {kImportLimitBytes, 0});
      for (int workers : {1, 3}) {
        GridSource source(text, grid.first, grid.size);
        const Imported threaded = Import(source, code, -1, {kImportLimitBytes, workers});
        if (!SameImport(threaded, plain,
                        "text of " + std::to_string(text.size()) + " bytes, blocks " + std::to_string(grid.first) +
                            "/" + std::to_string(grid.size) + ", " + std::to_string(workers) + " workers"))
          return;
      }
    }
  }
}

TEST(TextImport, TheThreadedImportAbortsCapsAndFailsAsTheLineByLineOne) {
  const std::string mixed = MixedText(10000, 7);
  std::string exact;  // 8192 lines: the second look comes after the last one
  for (int i = 0; i < 8192; ++i) exact += std::to_string(i % 300 - 150) + "\r\n";
  struct Case {
    std::string text;
    long long pollsBeforeAbort;  // of the threaded import; the plain one looks after every line
    std::int64_t limitBytes;
    std::int64_t failBlock;
    FormatCode code;
  } cases[] = {
      {mixed, 1, kImportLimitBytes, -1, 10},   {mixed, 2, kImportLimitBytes, -1, 1},
      {exact, 2, kImportLimitBytes, -1, 0},    {exact + "x\n", 2, kImportLimitBytes, -1, 0},
      {exact + "\n\n", 2, kImportLimitBytes, -1, 11},
      {mixed, -1, 1000, -1, 10},               {mixed + "bad\n", -1, 4 * 4096, -1, 11},
      {exact, 1, 2 * 4096, -1, 1},             {exact, -1, 8192 * 4, -1, 3},
      {mixed, -1, kImportLimitBytes, 3, 10},   {mixed, -1, kImportLimitBytes, 0, 0},
      {mixed, -1, kImportLimitBytes, 9, 2},    {exact, 1, kImportLimitBytes, 20, 10},
  };
  for (const auto& c : cases) {
    for (std::size_t block : {std::size_t(4096), std::size_t(1000)}) {
      const std::string what = std::to_string(c.text.size()) + " bytes, abort " + std::to_string(c.pollsBeforeAbort) +
                               ", limit " + std::to_string(c.limitBytes) + ", failing block " +
                               std::to_string(c.failBlock) + ", blocks of " + std::to_string(block);
      GridSource serialSource(c.text, block, block, c.failBlock);
      const Imported plain = Import(serialSource, c.code, c.pollsBeforeAbort < 0 ? -1 : c.pollsBeforeAbort * kImportPollLines,
                                    {c.limitBytes, 0});
      GridSource source(c.text, block, block, c.failBlock);
      const Imported threaded = Import(source, c.code, c.pollsBeforeAbort, {c.limitBytes, 3});
      SameImport(threaded, plain, what);
      if (c.pollsBeforeAbort > 0) EXPECT_EQ(threaded.outcome.result, 2043) << what;
      // A text cut by a failed read ends with 2021, unless its cut line is malformed.
      if (c.failBlock >= 0 && c.pollsBeforeAbort < 0)
        EXPECT_TRUE(threaded.outcome.result == 2021 || threaded.outcome.badLine > 0) << what;
    }
  }
  // A line longer than the longest the import holds is malformed on both roads.
  const std::string overlong = "1\n" + std::string(kImportMaxLineBytes + 1, ' ') + "77\n8\n";
  GridSource serialSource(overlong, 65536, 65536);
  GridSource source(overlong, 65536, 65536);
  SameImport(Import(source, 0, -1, {kImportLimitBytes, 2}), Import(serialSource, 0, -1, {kImportLimitBytes, 0}),
             "overlong line");
}

}  // namespace
}  // namespace tarvelo

namespace tarvelo {
namespace {

TEST(TextImport, OneLeadingByteOrderMarkIsSkipped) {
  // What common editors save: the mark, then the text. Only one mark at the very start.
  const std::string bom = "\xEF\xBB\xBF";
  test::TempDir dir;
  struct Case {
    std::string text;
    std::int64_t badLine;
    std::vector<std::uint8_t> bytes;
  } cases[] = {{bom + "1\r\n2\r\n", 0, {129, 130}}, {bom + bom + "1\n", 1, {}}, {"1\n" + bom + "2\n", 2, {}}};
  for (const auto& c : cases) {
    MemoryTextSource memory(c.text);
    const Imported fromMemory = Import(memory, 0);
    EXPECT_EQ(fromMemory.outcome.badLine, c.badLine) << c.text;
    EXPECT_EQ(fromMemory.data, c.bytes) << c.text;
    test::WriteBytes(dir.file("bom.txt"), std::vector<std::uint8_t>(c.text.begin(), c.text.end()));
    for (int workers : {0, 2}) {
      FileTextSource file;
      ASSERT_TRUE(file.Open(dir.file("bom.txt")));
      const Imported fromFile = Import(file, 0, -1, {kImportLimitBytes, workers});
      EXPECT_EQ(fromFile.outcome.badLine, c.badLine) << c.text;
      EXPECT_EQ(fromFile.data, c.bytes) << c.text;
    }
  }
  // A file of several blocks read at its offsets: the blocks keep their places in the file.
  std::string text = bom;
  std::vector<std::uint8_t> expected;
  for (int i = 0; text.size() < 3 * (1u << 20) + 5; ++i) {
    text += std::to_string(i % 251 - 125) + "\r\n";
    expected.push_back(std::uint8_t(i % 251 - 125 + 128));
  }
  test::WriteBytes(dir.file("long.txt"), std::vector<std::uint8_t>(text.begin(), text.end()));
  FileTextSource file;
  ASSERT_TRUE(file.Open(dir.file("long.txt")));
  EXPECT_EQ(Import(file, 0, -1, {kImportLimitBytes, 3}).data, expected);
}

TEST(TextImport, TheCommandLineRefusesADirectoryItsOwnInputAndShowsAnEmptyResult) {
  test::TempDir dir;
  const std::string cli = std::string(TARVELO_CLI_PATH) + " import --format 0 --text ";
  int status = -1;
  // A directory holds no text: the source message, not a failed write.
  EXPECT_EQ(test::RunCommand(cli + dir.path().string() + " -o " + dir.file("d.wav"), &status),
            "result=2029\nmessage=No puedo abrir el archivo origen del sonido a importar.\n");
  EXPECT_NE(status, 0);
  // The output may not be the text itself, under any name: the text stays as it was.
  test::WriteBytes(dir.file("t.txt"), {'1', '\n'});
  test::RunCommand(cli + dir.file("t.txt") + " -o " + dir.path().string() + "/./t.txt 2>/dev/null", &status);
  EXPECT_EQ(status, 2);
  EXPECT_EQ(test::ReadBytes(dir.file("t.txt")), (std::vector<std::uint8_t>{'1', '\n'}));
  // An empty text writes a sound without samples, which opening reports as the window does.
  test::WriteBytes(dir.file("e.txt"), {});
  EXPECT_EQ(test::RunCommand(cli + dir.file("e.txt") + " -o " + dir.file("e.wav"), &status),
            "result=2017\nmessage=Este archivo no contiene información de sonido.\n");
  EXPECT_NE(status, 0);
}

}  // namespace
}  // namespace tarvelo
