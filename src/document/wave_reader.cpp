#include "document/wave_reader.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <variant>

#include "document/format_code.h"
#include "document/number_text.h"
#include "document/summary_pass.h"
#include "document/wave_conversion.h"
#include "program/program_state.h"

namespace tarvelo {

namespace {

constexpr std::uint32_t kWave = FourCC("WAVE");

inline std::int32_t Sample16(const std::uint8_t* p) { return std::int16_t(std::uint16_t(p[0] | p[1] << 8)); }

// Fills block k of the data into the transfer buffer. A short read keeps what the buffer
// held past the bytes read; only a read error fails.
bool LoadBlock(SoundDocument& doc, std::int64_t k, bool sequential) {
  if (!sequential && doc.file.Seek(doc.dataOffset + k * kTransferBufferBytes) < 0) return false;
  if (doc.file.Read(doc.transferBuffer.data(), kTransferBufferBytes) < 0) return false;
  doc.cachedBlock = k;
  return true;
}

// The summary pass through the 32768-byte block cache, for a file that ends before its
// data chunk does: the missing bytes come from whatever the cache block holds.
int CachedSummaryPass(ProgramState& state, const SummaryShape& shape, const std::function<void(std::int64_t)>& progress,
                      SummaryExtremes& extremes) {
  SoundDocument& doc = state.document;
  const std::int64_t n = shape.frames;
  const std::int64_t framesPerBlock = kTransferBufferBytes / doc.blockAlign;
  for (std::int64_t block = 0, first = 0; first < n; ++block, first += framesPerBlock) {
    if (block > 0 && !LoadBlock(doc, block, true)) return 2014;
    const std::int64_t last = std::min(n, first + framesPerBlock);
    FoldFrames(shape, doc.transferBuffer.data(), first, last, extremes);
    progress(last);
  }
  return 0;
}

// The summary pass: every frame once. A column holds the largest value above 0 and the
// smallest at or below 0 of its frames (the other extreme stays 0); frames past column 4095
// fold into the last column. The progress shows every 5 %, in order.
int SummaryPass(ProgramState& state) {
  SoundDocument& doc = state.document;
  ViewState& view = state.view;
  SummaryShape shape;
  shape.frames = doc.sampleCount;
  shape.width = std::max<std::int64_t>(1, RoundToInt64(double(shape.frames) / kSummaryColumns));
  shape.blockAlign = doc.blockAlign;
  shape.wide = doc.bitsPerSample != 8;
  shape.stereo = doc.channels == 2;
  const std::int64_t step = std::max<std::int64_t>(1, shape.frames / 20);
  const std::string progressText = MessageText(state, 2528) + " ";
  int percent = 0;
  std::int64_t nextProgress = 0;
  auto progress = [&](std::int64_t framesDone) {
    for (; nextProgress < framesDone; nextProgress += step, percent += 5)
      state.host->SetStatusLine(1, progressText + NumberText(percent) + " %");
  };

  auto extremes = std::make_unique<SummaryExtremes>();
  const std::int64_t dataEnd = doc.dataOffset + shape.frames * shape.blockAlign;
  const std::int64_t fileSize = doc.file.Size();
  int result = 0;
  if (fileSize >= dataEnd) {
    result = ReadSummary(doc.file, doc.dataOffset, shape, DefaultSummaryReading(shape), progress, *extremes);
  } else {
    doc.transferBuffer.assign(kTransferBufferBytes, 0);
    result = doc.file.Seek(doc.dataOffset) < 0 || !LoadBlock(doc, 0, true) ? 2014
                                                                           : CachedSummaryPass(state, shape, progress, *extremes);
    doc.transferBuffer = {};
    doc.cachedBlock = -1;
  }
  view.summaryMax1 = extremes->max1;
  view.summaryMin1 = extremes->min1;
  view.summaryMax2 = extremes->max2;
  view.summaryMin2 = extremes->min2;
  return result;
}

// What the header parse found: a sound to show as it lies, one to convert first, or the
// message that refuses the file.
struct HeaderOutcome {
  int message = 0;
  bool convert = false;
  SourceFormat format;
};

// Steps 2 to 8 of the reader: the RIFF structure, the format and the data chunk; the file
// is left at the first sample byte.
HeaderOutcome ReadHeader(ProgramState& state) {
  SoundDocument& doc = state.document;
  RiffFile& file = doc.file;
  HeaderOutcome outcome;
  auto refuse = [&](int message) {
    outcome.message = message;
    return outcome;
  };
  if (file.Descend(doc.riffChunk, nullptr, DescendMode::Next) != RiffStatus::Ok ||
      doc.riffChunk.id != FourCC("RIFF"))
    return refuse(2008);
  if (doc.riffChunk.type != kWave) return refuse(2009);
  doc.fmtChunk.id = FourCC("fmt ");
  if (file.Descend(doc.fmtChunk, &doc.riffChunk, DescendMode::FindChunk) != RiffStatus::Ok) return refuse(2010);
  // Channels, rate and bits lie in the first 16 bytes; a shorter record would lend the next
  // chunk's name to them.
  if (doc.fmtChunk.size < 16) {
    doc.refusedValue = doc.fmtChunk.size;
    return refuse(kMessageShortFormat);
  }
  // Only a read error refuses the format: a file that ends inside it has no data chunk
  // after it either, which the search below reports. 40 bytes hold an extensible record.
  std::uint8_t formatBytes[40] = {};
  const std::size_t formatSize = std::min<std::size_t>(doc.fmtChunk.size, sizeof formatBytes);
  if (file.Read(formatBytes, formatSize) < 0) return refuse(2011);
  file.Ascend(doc.fmtChunk);
  doc.dataChunk.id = FourCC("data");
  if (file.Descend(doc.dataChunk, &doc.riffChunk, DescendMode::FindChunk) != RiffStatus::Ok) return refuse(2012);

  auto format = ReadSourceFormat({formatBytes, formatSize}, doc.refusedValue);
  if (const int* message = std::get_if<int>(&format)) return refuse(*message);
  outcome.format = std::get<SourceFormat>(format);
  outcome.convert = !outcome.format.ShownAsItLies();
  return outcome;
}

// Steps 9 to 19 for a file shown as it lies, positioned at its first sample byte.
int ShowOpenedFile(ProgramState& state, const std::string& path, const SourceFormat& format) {
  SoundDocument& doc = state.document;
  ViewState& view = state.view;
  RiffFile& file = doc.file;
  const int result = doc.dataChunk.size == 0 ? 2017 : 0;
  WaveFormatRecord record;
  record.channels = std::uint16_t(format.channels);
  record.sampleRate = std::uint32_t(format.sampleRate);
  record.bitsPerSample = std::uint16_t(format.bitsPerSample);
  FormatCodeFromHeader(record, doc.channels, doc.sampleRate, doc.bitsPerSample, doc.formatCode);
  doc.blockAlign = (doc.bitsPerSample == 8 ? 1 : 2) * doc.channels;
  doc.sampleCount = std::int32_t(std::min<std::int64_t>(INT32_MAX, doc.dataChunk.size / std::uint32_t(doc.blockAlign)));

  if (doc.channels == 1) {
    view.summaryScale8 = 1.0 / 16;
    view.summaryScale16 = 1.0 / 4096;
    if (view.showSummary) view.summaryZero1 = 16;
  } else {
    view.summaryScale8 = 1.0 / 32;
    view.summaryScale16 = 1.0 / 8192;
    if (view.showSummary) {
      view.summaryZero1 = 8;
      view.summaryZero2 = 24;
    }
  }
  doc.dataOffset = file.Position();

  if (int failed = SummaryPass(state); failed != 0) {
    file.Close();
    return failed;
  }

  const double s = doc.bitsPerSample == 8 ? view.summaryScale8 : view.summaryScale16;
  for (std::size_t c = 0; c < kSummaryColumns; ++c) {
    view.summaryMax1[c] = std::int32_t(RoundToInt64(view.summaryMax1[c] * s)) + view.summaryZero1;
    view.summaryMin1[c] = std::int32_t(RoundToInt64(view.summaryMin1[c] * s)) + view.summaryZero1;
    view.summaryMax2[c] = std::int32_t(RoundToInt64(view.summaryMax2[c] * s)) + view.summaryZero2;
    view.summaryMin2[c] = std::int32_t(RoundToInt64(view.summaryMin2[c] * s)) + view.summaryZero2;
  }

  view.viewStart = 0;
  LoadView(state, 0, kViewFrames);
  doc.isOpen = true;
  state.host->EnableCommands();
  doc.documentName = path;
  return result;
}

int ReadOpenedFile(ProgramState& state, const std::string& path) {
  SoundDocument& doc = state.document;
  const HeaderOutcome header = ReadHeader(state);
  if (header.message != 0) {
    doc.file.Close();
    return header.message;
  }
  if (!header.convert) return ShowOpenedFile(state, path, header.format);

  // Shown through a copy of the program's own layout in the working file; the original is
  // only read, and the copy is what Save As keeps.
  const int converted = ConvertToWorkFile(state, doc.file, doc.dataChunk.size, header.format, path);
  doc.file.Close();
  if (converted != 0) return converted;
  if (!doc.file.OpenRead(state.workFile.path)) return kMessageConversionNotWritten;
  const HeaderOutcome copy = ReadHeader(state);
  if (copy.message != 0 || copy.convert) {
    doc.file.Close();
    return kMessageConversionNotWritten;
  }
  const int result = ShowOpenedFile(state, path, copy.format);
  if (doc.isOpen) {
    doc.modified = true;
    doc.convertedFrom = ConversionSummary(header.format);
  }
  return result;
}

int ReadWith(ProgramState& state, const std::string& name, bool opened) {
  state.host->SetWaitCursor(true);
  state.document.convertedFrom.clear();
  int result = opened ? ReadOpenedFile(state, name) : 2007;
  state.host->SetWaitCursor(false);
  return result;
}

}  // namespace

int ReadWaveFile(ProgramState& state, const std::string& path) {
  return ReadWith(state, path, state.document.file.OpenRead(path));
}

int ReadWaveMemory(ProgramState& state, std::span<const std::uint8_t> bytes, const std::string& name) {
  return ReadWith(state, name, state.document.file.OpenMemory(bytes));
}

int LoadView(ProgramState& state, std::int32_t start, std::int32_t count) {
  SoundDocument& doc = state.document;
  ViewState& view = state.view;
  count = std::clamp(count, 0, kViewFrames);
  view.viewCount = count;
  std::fill(view.rows1.begin(), view.rows1.begin() + count, view.baseZero1);
  std::fill(view.rows2.begin(), view.rows2.begin() + count, view.baseZero2);
  if (doc.blockAlign <= 0) {
    view.viewCount = 0;
    return 0;
  }
  const std::int64_t startByte = std::int64_t(start) * doc.blockAlign;
  doc.file.Seek(doc.dataOffset + std::max<std::int64_t>(0, startByte));
  std::fill(doc.viewBuffer.begin(), doc.viewBuffer.end(), 0);
  std::int64_t wanted = std::int64_t(count) * doc.blockAlign;
  const std::int64_t left = std::max<std::int64_t>(0, std::int64_t(doc.dataChunk.size) - startByte);
  if (left < wanted) {
    count = std::int32_t(left / doc.blockAlign);
    view.viewCount = count;
    wanted = left;
  }
  const std::int64_t got = doc.file.Read(doc.viewBuffer.data(), std::size_t(wanted));
  if (got < 0) return 2014;
  int result = 0;
  if (got < wanted) {
    count = std::int32_t(got / doc.blockAlign);
    view.viewCount = count;
    result = -count;
  }
  const double scale = doc.bitsPerSample == 8 ? view.scale8 : view.scale16;
  const std::uint8_t* p = doc.viewBuffer.data();
  const bool wide = doc.bitsPerSample != 8;
  for (std::int32_t f = 0; f < count; ++f, p += doc.blockAlign) {
    const auto i = std::size_t(f);
    view.values1[i] = wide ? Sample16(p) : std::int32_t(p[0]) - 128;
    view.rows1[i] = view.baseZero1 - std::int32_t(RoundToInt64(view.values1[i] * scale));
    if (doc.channels == 2) {
      view.values2[i] = wide ? Sample16(p + 2) : std::int32_t(p[1]) - 128;
      view.rows2[i] = view.baseZero2 - std::int32_t(RoundToInt64(view.values2[i] * scale));
    }
  }
  return result;
}

bool ReadDataByte(ProgramState& state, std::int64_t position, std::uint8_t& byte) {
  SoundDocument& doc = state.document;
  if (doc.transferBuffer.size() != std::size_t(kTransferBufferBytes)) doc.transferBuffer.assign(kTransferBufferBytes, 0);
  const std::int64_t k = position / kTransferBufferBytes;
  if (k != doc.cachedBlock && !LoadBlock(doc, k, false)) return false;
  byte = doc.transferBuffer[std::size_t(position % kTransferBufferBytes)];
  return true;
}

bool ReadFrame(ProgramState& state, std::int64_t frame, std::int32_t& value1, std::int32_t& value2) {
  const SoundDocument& doc = state.document;
  const std::int64_t q = frame * doc.blockAlign;
  std::uint8_t b[4];
  const int bytes = doc.bitsPerSample == 8 ? 1 : 2;
  for (int j = 0; j < bytes * (doc.channels == 2 ? 2 : 1); ++j)
    if (!ReadDataByte(state, q + j, b[j])) return false;
  value1 = bytes == 1 ? std::int32_t(b[0]) - 128 : Sample16(b);
  if (doc.channels == 2) value2 = bytes == 1 ? std::int32_t(b[1]) - 128 : Sample16(b + 2);
  return true;
}

}  // namespace tarvelo
