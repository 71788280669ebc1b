#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/format_code.h"
#include "platform/line_reader.h"

namespace tarvelo {

struct ProgramState;

// The most data bytes an import writes; later lines are ignored.
inline constexpr std::int64_t kImportLimitBytes = 536'870'912;
// A line longer than this is not held and counts as malformed (no integer needs more than a
// few characters; only absurd runs of leading blanks or zeros come near it).
inline constexpr std::size_t kImportMaxLineBytes = kMaxLineBytes;

// The text being imported, handed over one block at a time so that a large file is never
// held whole. A text that starts with a UTF-8 byte-order mark is handed over without it.
class ImportTextSource : public TextBlocks {
 public:
  // A text that can also be read at any offset (a regular file) is converted by several
  // threads at once. Its blocks then lie on a fixed grid: the first holds FirstBlockBytes(),
  // every later one BlockBytes(), as NextBlock would give them.
  virtual bool ReadsAtOffsets() const { return false; }
  // Up to size bytes of the text from offset, within one block of the grid; the count, which
  // is short only at the end of the text, or -1 after a read error.
  virtual std::int64_t ReadAt(std::int64_t /*offset*/, char* /*out*/, std::size_t /*size*/) { return -1; }
  virtual std::size_t BlockBytes() const { return 1 << 20; }
  virtual std::size_t FirstBlockBytes() const { return BlockBytes(); }
  // The text's length as far as it is known beforehand (0 when it is not).
  virtual std::int64_t SizeHint() const { return 0; }
};

// A text already in memory (the dialog's text box).
class MemoryTextSource : public ImportTextSource {
 public:
  explicit MemoryTextSource(std::string_view text);
  std::string_view NextBlock() override { return text_.NextBlock(); }
  bool AtEnd() const override { return text_.AtEnd(); }

 private:
  MemoryTextBlocks text_;
};

// A text file read in blocks of 1 MiB.
class FileTextSource : public ImportTextSource {
 public:
  // False when the file cannot be opened for reading or is a directory.
  bool Open(const std::string& path);
  std::string_view NextBlock() override;
  bool Failed() const override { return file_.Failed(); }
  bool ReadsAtOffsets() const override { return regular_; }
  std::int64_t ReadAt(std::int64_t offset, char* out, std::size_t size) override;
  std::size_t FirstBlockBytes() const override { return BlockBytes() - skip_; }
  std::int64_t SizeHint() const override { return size_; }

 private:
  FileTextBlocks file_;
  bool first_ = true;
  bool regular_ = false;
  std::size_t skip_ = 0;  // the byte-order mark's bytes at the start of the file
  std::int64_t size_ = 0;
};

// The conversion of one line (without its line break): leading blanks, an optional sign,
// decimal digits or hexadecimal ones after "$", "x" or "0x", within 32 bits, nothing after;
// the line "0,00E+00" is 0. Nothing for a malformed line.
std::optional<std::int32_t> ConvertImportLine(std::string_view line);

// The lines of a text as the import reads them, each converted: the lines of LineReader,
// less the empty ones that only line breaks follow to the end of the text (so line breaks
// at the very end end it, and an empty line anywhere before them is a malformed line). A
// line longer than kImportMaxLineBytes is malformed.
class ImportLineReader {
 public:
  explicit ImportLineReader(TextBlocks& text) : lines_(text, kImportMaxLineBytes) {}
  // The next line's conversion; false when no line is left.
  bool Next(std::optional<std::int32_t>& value);

 private:
  LineReader lines_;
  std::int64_t pendingEmpty_ = 0;      // empty lines still to give before the one held
  std::optional<std::int32_t> after_;  // the line that followed them
  bool haveAfter_ = false;
};

// How a text is imported; the defaults are the program's.
struct ImportOptions {
  std::int64_t limitBytes = kImportLimitBytes;
  // -1: several threads for a long text that can be read at any offset, when the machine
  // has more than one processor; 0: line by line on the calling thread; more: that many
  // worker threads (for a text that can be read at any offset).
  int workers = -1;
};

// With worker threads, the calling thread writes the converted lines in order and looks for
// an abort after every 4096 lines instead of after every line.
inline constexpr std::int64_t kImportPollLines = 4096;

struct ImportResult {
  int result = 0;              // the finishing code; 0 also after a malformed line's notice
  std::int64_t badLine = 0;    // the malformed line's number from 1, or 0
  std::int64_t dataBytes = 0;  // sample bytes passed to the file
  bool shortened = false;      // lines were left out at the size limit
};

// Writes the lines of source as the new sound in the working file for the document's
// format, one frame per line, and ends through the common finishing step. A malformed line
// shows its notice, and the unfinished file is closed without being opened.
ImportResult WriteImportedSound(ProgramState& state, ImportTextSource& source, const ImportOptions& options = {});

// The import command after its dialog: sets the format, resets the document and writes the
// text. The caller marks the document modified afterwards, whatever happened.
ImportResult ImportSoundFromText(ProgramState& state, FormatCode formatCode, ImportTextSource& source);

// "En la entrada, N hay un número mal formateado."
std::string MalformedLineText(const ProgramState& state, std::int64_t lineNumber);

}  // namespace tarvelo
