// The import's line reader on arbitrary text handed over in random blocks, against a plain
// splitter (lines at CR LF, CR or LF, breaks at the very end dropped, each line converted
// alone); then the whole import on worker threads against the line-by-line one over a random
// grid of blocks (for one input in four): the same result, malformed line and file. The first
// bytes steer the splits.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "document/document.h"
#include "import/text_import.h"
#include "program/plain_host.h"
#include "program/program_state.h"

namespace {

using namespace tarvelo;

std::vector<std::optional<std::int32_t>> PlainLines(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
  std::vector<std::optional<std::int32_t>> lines;
  if (text.empty()) return lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != '\n' && text[i] != '\r') continue;
    const std::string_view line = text.substr(start, i - start);
    lines.push_back(line.empty() ? std::nullopt : ConvertImportLine(line));
    if (i < text.size() && text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  return lines;
}

// Blocks of the lengths the seed gives, from 1 to 16 bytes.
class RandomBlocks : public ImportTextSource {
 public:
  RandomBlocks(std::string_view text, std::uint32_t seed) : text_(text), seed_(seed) {}
  std::string_view NextBlock() override {
    seed_ = seed_ * 1103515245 + 12345;
    const std::string_view block = text_.substr(at_, 1 + (seed_ >> 16) % 16);
    at_ += block.size();
    return block;
  }

 private:
  std::string_view text_;
  std::uint32_t seed_;
  std::size_t at_ = 0;
};

// A grid of blocks that can be read at any offset, as a regular file can.
class Grid : public ImportTextSource {
 public:
  Grid(std::string_view text, std::size_t first, std::size_t size) : text_(text), first_(first), size_(size) {}
  std::string_view NextBlock() override {
    const std::string_view block = text_.substr(at_, at_ == 0 ? first_ : size_);
    at_ += block.size();
    return block;
  }
  bool ReadsAtOffsets() const override { return true; }
  std::int64_t ReadAt(std::int64_t offset, char* out, std::size_t size) override {
    const std::string_view piece = text_.substr(std::min(std::size_t(offset), text_.size()), size);
    std::copy(piece.begin(), piece.end(), out);
    return std::int64_t(piece.size());
  }
  std::size_t BlockBytes() const override { return size_; }
  std::size_t FirstBlockBytes() const override { return first_; }

 private:
  std::string_view text_;
  std::size_t first_, size_, at_ = 0;
};

struct Outcome {
  ImportResult result;
  std::vector<std::string> boxes;
  std::string file;
};

Outcome Import(ImportTextSource& source, FormatCode code, int workers, const std::string& path) {
  PlainHost host;
  auto state = std::make_unique<ProgramState>(host);
  state->workFile.path = path;
  state->document.formatCode = code;
  ResetDocument(*state);
  Outcome o;
  o.result = WriteImportedSound(*state, source, {kImportLimitBytes, workers});
  CloseSoundFile(*state);
  for (const auto& box : host.boxes) o.boxes.push_back(box.text);
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) o.file.append(buffer, n);
    std::fclose(f);
  }
  return o;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  const std::uint32_t seed = data[0] | (std::uint32_t(data[1]) << 8);
  const std::size_t first = 1 + data[2] % 32, blocks = 1 + data[3] % 32;
  const std::string_view text(reinterpret_cast<const char*>(data + 4), size - 4);

  const auto expected = PlainLines(text);
  RandomBlocks source(text, seed);
  ImportLineReader reader(source);
  std::optional<std::int32_t> value;
  std::size_t count = 0;
  while (reader.Next(value)) {
    if (count >= expected.size() || value != expected[count]) std::abort();
    ++count;
  }
  if (count != expected.size()) std::abort();
  // The whole import writes two files: only for one input in four, so that the reader above
  // sees many more.
  if (data[1] % 4 != 0) return 0;

  // One folder for the run's two files, removed at the end (a plain array: it outlives
  // every destructor that runs at exit).
  static char folder[] = "/tmp/tarvelo-import-fuzz.XXXXXX";
  static const bool made = [] {
    if (::mkdtemp(folder) == nullptr) std::abort();
    std::atexit([] {
      ::unlink((std::string(folder) + "/plain.wav").c_str());
      ::unlink((std::string(folder) + "/threaded.wav").c_str());
      ::rmdir(folder);
    });
    return true;
  }();
  (void)made;
  const std::string directory = folder;
  const FormatCode code = FormatCode(data[0] % 12);
  Grid plainGrid(text, first, blocks), threadedGrid(text, first, blocks);
  const Outcome plain = Import(plainGrid, code, 0, directory + "/plain.wav");
  const Outcome threaded = Import(threadedGrid, code, 2, directory + "/threaded.wav");
  if (plain.result.result != threaded.result.result || plain.result.badLine != threaded.result.badLine ||
      plain.result.dataBytes != threaded.result.dataBytes || plain.boxes != threaded.boxes || plain.file != threaded.file)
    std::abort();
  return 0;
}
