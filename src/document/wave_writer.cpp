/*
 * Writes WAV files in one fixed layout for the code that produces sound. BeginWaveFile creates the
 * working file and leaves the document's file open inside its data chunk; the producer then writes
 * its samples there, and FinishWaveFile ends the work whether or not it succeeded, closing the
 * file and reopening it as the current sound. WriteWaveHead lays out the chunks without touching
 * the document, so it also serves a writer that has a file of its own.
 */
#include "document/wave_writer.h"

#include "document/format_code.h"
#include "program/message_table.h"
#include "program/program_state.h"
#include "document/document.h"
#include "document/open_sound_file.h"

namespace tarvelo {

// The length fixes where the samples start: 12 bytes for RIFF and WAVE, 12 for LIST and INFO, 8
// for the head of ICOP, the 67 of text and a pad byte make 100, where the format chunk begins.
static_assert(kSynthesisIcopText.size() == 67 && kRecordingIcopText.size() == 67);

int WriteWaveHead(RiffFile& file, WaveChunks& chunks, const WaveFormatRecord& record,
                  const ProducerMessages& messages, std::string_view icopText) {
  chunks.riff = {};
  chunks.riff.type = FourCC("WAVE");
  if (file.CreateChunk(chunks.riff, CreateMode::Riff) != RiffStatus::Ok) return messages.icopNotWritten;
  chunks.list = {};
  chunks.list.type = FourCC("INFO");
  if (file.CreateChunk(chunks.list, CreateMode::List) != RiffStatus::Ok) return messages.icopNotWritten;
  chunks.icop = {};
  chunks.icop.id = FourCC("ICOP");
  if (file.CreateChunk(chunks.icop, CreateMode::Plain) != RiffStatus::Ok ||
      !file.Write(icopText.data(), icopText.size()))
    return messages.icopNotWritten;
  if (file.Ascend(chunks.icop) != RiffStatus::Ok || file.Ascend(chunks.list) != RiffStatus::Ok)
    return messages.icopNotWritten;

  chunks.fmt = {};
  chunks.fmt.id = FourCC("fmt ");
  const auto bytes = record.Bytes();
  if (file.CreateChunk(chunks.fmt, CreateMode::Plain) != RiffStatus::Ok || !file.Write(bytes.data(), bytes.size()))
    return messages.formatNotWritten;
  if (file.Ascend(chunks.fmt) != RiffStatus::Ok) return messages.formatNotWritten;

  chunks.data = {};
  chunks.data.id = FourCC("data");
  if (file.CreateChunk(chunks.data, CreateMode::Plain) != RiffStatus::Ok) return messages.dataNotWritten;
  return 0;
}

int BeginWaveFile(ProgramState& state, const ProducerMessages& messages, std::string_view icopText) {
  SoundDocument& doc = state.document;
  if (state.workFile.path.empty() || !doc.file.Create(WorkingEntry(state, state.workFile.path))) return messages.fileNotOpened;
  WaveFormatRecord record;
  FillWaveFormat(doc.formatCode, record);
  WaveChunks chunks;
  const int result = WriteWaveHead(doc.file, chunks, record, messages, icopText);
  // Copied after a failure too: FinishWaveFile looks at the data and RIFF chunks here to see which
  // of them are still to be closed.
  doc.riffChunk = chunks.riff;
  doc.listChunk = chunks.list;
  doc.icopChunk = chunks.icop;
  doc.fmtChunk = chunks.fmt;
  doc.dataChunk = chunks.data;
  return result;
}

void ShowLengthLimited(ProgramState& state, std::int64_t milliseconds) {
  std::string text = MessageText(state, kMessageLengthLimited);
  if (const auto at = text.find("%1"); at != std::string::npos) text.replace(at, 2, std::to_string(milliseconds));
  state.host->SetStatusLine(2, text);
}

void FinishWaveFile(ProgramState& state, int result) {
  SoundDocument& doc = state.document;
  ReportError(state, result);
  if (doc.file.IsOpen()) {
    // The inner chunk goes first, because the size of the RIFF chunk includes the data chunk.
    if (doc.dataChunk.dirty) doc.file.Ascend(doc.dataChunk);
    if (doc.riffChunk.dirty) doc.file.Ascend(doc.riffChunk);
    doc.file.Close();
  }
  if (result != 0) return;
  OpenSoundFile(state, state.workFile.path);
  doc.modified = true;
}

}  // namespace tarvelo
