#include "document/wave_reader.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <variant>

#include "document/audio_decoder.h"
#include "document/document.h"
#include "document/format_code.h"
#include "document/frame_source.h"
#include "document/summary_pass.h"
#include "document/wave_conversion.h"
#include "program/program_state.h"

namespace tarvelo {

namespace {

constexpr std::uint32_t kWave = FourCC("WAVE");

// The summary pass: every frame once, into the summary at every scale, and the strip's
// columns from it. The progress shows every 5 %, in order.
int SummaryPass(ProgramState& state) {
  SoundDocument& doc = state.document;
  const FrameSource source = FrameSource::Of(doc);
  const std::int64_t step = std::max<std::int64_t>(1, source.Format().frames / 20);
  int percent = 0;
  std::int64_t nextProgress = 0;
  auto progress = [&](std::int64_t framesDone) {
    for (; nextProgress < framesDone; nextProgress += step, percent += 5)
      state.host->SetStatusLine(1, ProgressText(state, kMessageSummaryProgress, percent));
  };
  // A file that ends before its data chunk does holds fewer frames: those it lacks stay out
  // of the summary, as they stay out of the view.
  FrameFormat held = source.Format();
  const std::int64_t fileSize = doc.file.Size();
  if (fileSize >= 0)
    held.frames = std::clamp<std::int64_t>((fileSize - held.dataOffset) / held.blockAlign, 0, held.frames);
  const FrameSource heldSource(doc.file, held);
  const int read = ReadSummary(heldSource, DefaultSummaryReading(held), progress, doc.summary);
  if (read != 0) return kMessageReadFailed;
  progress(source.Format().frames);
  auto strip = std::make_unique<SummaryExtremes>();
  if (!StripExtremes(source, doc.summary, *strip)) return kMessageReadFailed;
  for (std::size_t c = 0; c < kSummaryColumns; ++c)
    state.view.strip[c] = ColumnExtremes{strip->min1[c], strip->max1[c], strip->min2[c], strip->max2[c]};
  return 0;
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
HeaderOutcome ReadHeader(SoundDocument& doc) {
  WaveFileHeader header;
  HeaderOutcome outcome;
  outcome.message = ReadWaveFileHeader(doc.file, header, doc.refusedValue);
  doc.riffChunk = header.riff;
  doc.fmtChunk = header.fmt;
  doc.dataChunk = header.data;
  if (outcome.message != 0) return outcome;
  outcome.format = header.format;
  outcome.convert = !outcome.format.ShownAsItLies();
  return outcome;
}

// Steps 9 to 19 for a file shown as it lies, positioned at its first sample byte.
int ShowOpenedFile(ProgramState& state, const std::string& path, const SourceFormat& format) {
  SoundDocument& doc = state.document;
  ViewState& view = state.view;
  RiffFile& file = doc.file;
  const int result = doc.dataChunk.size == 0 ? kMessageNoSound : 0;
  WaveFormatRecord record;
  record.channels = std::uint16_t(format.channels);
  record.sampleRate = std::uint32_t(format.sampleRate);
  record.bitsPerSample = std::uint16_t(format.bitsPerSample);
  FormatCodeFromHeader(record, doc.channels, doc.sampleRate, doc.bitsPerSample, doc.formatCode);
  doc.blockAlign = (doc.bitsPerSample == 8 ? 1 : 2) * doc.channels;
  doc.sampleCount = std::int32_t(std::min<std::int64_t>(INT32_MAX, doc.dataChunk.size / std::uint32_t(doc.blockAlign)));

  doc.dataOffset = file.Position();

  if (int failed = SummaryPass(state); failed != 0) {
    file.Close();
    return failed;
  }

  view.viewStart = 0;
  LoadView(state, 0, kViewFrames);
  doc.isOpen = true;
  state.host->EnableCommands();
  doc.documentName = path;
  return result;
}

// Shows the copy just written into the working file in the program's own layout under the
// original's name; the copy is what Save As keeps, so the sound is modified.
int ShowWorkingCopy(ProgramState& state, const std::string& path, const std::string& summary) {
  SoundDocument& doc = state.document;
  if (!doc.file.OpenRead(WorkingEntry(state, state.workFile.path))) return kMessageConversionNotWritten;
  const HeaderOutcome copy = ReadHeader(doc);
  if (copy.message != 0 || copy.convert) {
    doc.file.Close();
    return kMessageConversionNotWritten;
  }
  const int result = ShowOpenedFile(state, path, copy.format);
  if (doc.isOpen) {
    doc.modified = true;
    doc.convertedFrom = summary;
  }
  return result;
}

// The reader's refusals that send a file to the decoder: no RIFF WAVE file, or a WAV whose
// encoding the reader does not take.
bool DecoderTakesOver(int readerMessage) {
  return readerMessage == kMessageNotRiff || readerMessage == kMessageNotWave || readerMessage == kMessageUnsupportedSampleSize;
}

int ReadOpenedFile(ProgramState& state, const std::string& path) {
  SoundDocument& doc = state.document;
  const HeaderOutcome header = ReadHeader(doc);
  if (DecoderTakesOver(header.message)) {
    DecodedSource source;
    const int decoded = DecodeToWaveFile(state, doc.file, path, state.workFile.path, source);
    doc.file.Close();
    if (decoded != 0) return DecoderReport(decoded, header.message, path);
    return ShowDecodedCopy(state, path, source);
  }
  if (header.message != 0) {
    doc.file.Close();
    return header.message;
  }
  if (!header.convert) return ShowOpenedFile(state, path, header.format);

  // Shown through a copy of the program's own layout in the working file; the original is
  // only read.
  const int converted = ConvertToWorkFile(state, doc.file, doc.dataChunk.size, header.format, path);
  doc.file.Close();
  if (converted != 0) return converted;
  return ShowWorkingCopy(state, path, ConversionSummary(state, header.format));
}

int ReadWith(ProgramState& state, const std::string& name, bool opened) {
  state.host->SetWaitCursor(true);
  state.document.convertedFrom.clear();
  int result = opened ? ReadOpenedFile(state, name) : kMessageCannotRead;
  state.host->SetWaitCursor(false);
  return result;
}

}  // namespace

int ReaderRefusalForDecoder(const std::string& path) {
  SoundDocument probe;
  if (!probe.file.OpenRead(path)) return 0;  // the reader reports it
  const int message = ReadHeader(probe).message;
  return DecoderTakesOver(message) ? message : 0;
}

int DecoderReport(int decoded, int readerMessage, const std::string& path) {
  if (decoded == kMessageDecodeUnknownFormat || decoded == kMessageDecodeNoDecoder ||
      decoded == kMessageDecodeNoAudio) {
    // A WAV file's own refusal says more than "not a sound": its encoding (2044), or a file
    // that is no RIFF WAVE though it calls itself one.
    if (readerMessage == kMessageUnsupportedSampleSize) return readerMessage;
    const std::string name = path.size() >= 4 ? path.substr(path.size() - 4) : path;
    const bool namedWave = name.size() == 4 && name[0] == '.' && (name[1] | 0x20) == 'w' &&
                           (name[2] | 0x20) == 'a' && (name[3] | 0x20) == 'v';
    if (decoded == kMessageDecodeUnknownFormat && (namedWave || readerMessage == kMessageNotWave)) return readerMessage;
  }
  return decoded;
}

int ShowDecodedCopy(ProgramState& state, const std::string& path, const DecodedSource& source) {
  const int result = ShowWorkingCopy(state, path, DecodingSummary(state, source));
  if (state.document.isOpen) state.document.decodedSource = source.Name();
  return result;
}

int ReadWaveFileHeader(RiffFile& file, WaveFileHeader& header, std::int64_t& refused) {
  if (file.Descend(header.riff, nullptr, DescendMode::Next) != RiffStatus::Ok || header.riff.id != FourCC("RIFF"))
    return kMessageNotRiff;
  if (header.riff.type != kWave) return kMessageNotWave;
  header.fmt.id = FourCC("fmt ");
  if (file.Descend(header.fmt, &header.riff, DescendMode::FindChunk) != RiffStatus::Ok) return kMessageNoFormat;
  // Channels, rate and bits lie in the first 16 bytes; a shorter record would lend the next
  // chunk's name to them.
  if (header.fmt.size < 16) {
    refused = header.fmt.size;
    return kMessageShortFormat;
  }
  // Only a read error refuses the format: a file that ends inside it has no data chunk
  // after it either, which the search below reports. 40 bytes hold an extensible record.
  std::uint8_t formatBytes[40] = {};
  const std::size_t formatSize = std::min<std::size_t>(header.fmt.size, sizeof formatBytes);
  if (file.Read(formatBytes, formatSize) < 0) return kMessageFormatReadFailed;
  file.Ascend(header.fmt);
  header.data.id = FourCC("data");
  if (file.Descend(header.data, &header.riff, DescendMode::FindChunk) != RiffStatus::Ok) return kMessageNoData;
  auto format = ReadSourceFormat({formatBytes, formatSize}, refused);
  if (const int* message = std::get_if<int>(&format)) return *message;
  header.format = std::get<SourceFormat>(format);
  return 0;
}

int ReadWaveFile(ProgramState& state, const std::string& path) {
  return ReadWith(state, path, state.document.file.OpenRead(WorkingEntry(state, path)));
}

int ReadWaveMemory(ProgramState& state, std::span<const std::uint8_t> bytes, const std::string& name) {
  return ReadWith(state, name, state.document.file.OpenMemory(bytes));
}

int LoadView(ProgramState& state, std::int32_t start, std::int32_t count) {
  SoundDocument& doc = state.document;
  ViewState& view = state.view;
  count = std::clamp(count, 0, kViewFrames);
  view.viewCount = count;
  if (doc.blockAlign <= 0) {
    view.viewCount = 0;
    return 0;
  }
  const FrameSource source = FrameSource::Of(doc);
  const std::int64_t startByte = std::int64_t(start) * doc.blockAlign;
  std::fill(doc.viewBuffer.begin(), doc.viewBuffer.end(), 0);
  std::int64_t wanted = std::int64_t(count) * doc.blockAlign;
  const std::int64_t left = std::max<std::int64_t>(0, std::int64_t(doc.dataChunk.size) - startByte);
  if (left < wanted) {
    count = std::int32_t(left / doc.blockAlign);
    view.viewCount = count;
    wanted = left;
  }
  doc.viewBuffer.resize(std::max<std::size_t>(doc.viewBuffer.size(), std::size_t(wanted)));
  const std::int64_t got =
      wanted > 0 ? source.ReadBytes(std::max<std::int64_t>(0, startByte), doc.viewBuffer.data(), std::size_t(wanted))
                 : 0;
  if (got < 0) {
    // Nothing was read: the view shows the zero line, and reads out what it shows.
    std::fill(view.values1.begin(), view.values1.begin() + count, 0);
    std::fill(view.values2.begin(), view.values2.begin() + count, 0);
    return kMessageReadFailed;
  }
  int result = 0;
  if (got < wanted) {
    count = std::int32_t(got / doc.blockAlign);
    view.viewCount = count;
    result = -count;
  }
  std::int32_t frame[2];
  for (std::int32_t f = 0; f < count; ++f) {
    DecodeFrames(source.Format(), doc.viewBuffer.data() + std::size_t(f) * std::size_t(doc.blockAlign), 1, frame);
    view.values1[std::size_t(f)] = frame[0];
    if (doc.channels == 2) view.values2[std::size_t(f)] = frame[1];
  }
  return result;
}

bool ReadDataByte(ProgramState& state, std::int64_t position, std::uint8_t& byte) {
  return FrameSource::Of(state.document).ReadBytes(position, &byte, 1) == 1;
}

bool ReadFrame(ProgramState& state, std::int64_t frame, std::int32_t& value1, std::int32_t& value2) {
  std::int32_t values[2];
  if (FrameSource::Of(state.document).ReadFrames(frame, 1, values) != 1) return false;
  value1 = values[0];
  if (state.document.channels == 2) value2 = values[1];
  return true;
}

}  // namespace tarvelo
