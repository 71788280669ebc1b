#include "document/wave_writer.h"

#include "document/format_code.h"
#include "program/program_state.h"
#include "document/open_sound_file.h"

namespace tarvelo {

static_assert(kSynthesisIcopText.size() == 67 && kRecordingIcopText.size() == 67);

int BeginWaveFile(ProgramState& state, const ProducerMessages& messages, std::string_view icopText) {
  SoundDocument& doc = state.document;
  RiffFile& file = doc.file;
  if (state.workFile.path.empty() || !file.Create(state.workFile.path)) return messages.fileNotOpened;
  doc.riffChunk = {};
  doc.riffChunk.type = FourCC("WAVE");
  if (file.CreateChunk(doc.riffChunk, CreateMode::Riff) != RiffStatus::Ok) return messages.icopNotWritten;
  doc.listChunk = {};
  doc.listChunk.type = FourCC("INFO");
  if (file.CreateChunk(doc.listChunk, CreateMode::List) != RiffStatus::Ok) return messages.icopNotWritten;
  doc.icopChunk = {};
  doc.icopChunk.id = FourCC("ICOP");
  if (file.CreateChunk(doc.icopChunk, CreateMode::Plain) != RiffStatus::Ok ||
      !file.Write(icopText.data(), icopText.size()))
    return messages.icopNotWritten;
  if (file.Ascend(doc.icopChunk) != RiffStatus::Ok || file.Ascend(doc.listChunk) != RiffStatus::Ok)
    return messages.icopNotWritten;

  doc.fmtChunk = {};
  doc.fmtChunk.id = FourCC("fmt ");
  WaveFormatRecord record;
  FillWaveFormat(doc.formatCode, record);
  const auto bytes = record.Bytes();
  if (file.CreateChunk(doc.fmtChunk, CreateMode::Plain) != RiffStatus::Ok || !file.Write(bytes.data(), bytes.size()))
    return messages.formatNotWritten;
  if (file.Ascend(doc.fmtChunk) != RiffStatus::Ok) return messages.formatNotWritten;

  doc.dataChunk = {};
  doc.dataChunk.id = FourCC("data");
  if (file.CreateChunk(doc.dataChunk, CreateMode::Plain) != RiffStatus::Ok) return messages.dataNotWritten;
  return 0;
}

void FinishWaveFile(ProgramState& state, int result) {
  SoundDocument& doc = state.document;
  ReportError(state, result);
  if (doc.file.IsOpen()) {
    if (doc.dataChunk.dirty) doc.file.Ascend(doc.dataChunk);
    if (doc.riffChunk.dirty) doc.file.Ascend(doc.riffChunk);
    doc.file.Close();
  }
  if (result != 0) return;
  OpenSoundFile(state, state.workFile.path);
  doc.modified = true;
}

}  // namespace tarvelo
