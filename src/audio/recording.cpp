#include "audio/recording.h"

#include <algorithm>
#include <new>

#include "audio/listening.h"
#include "audio/playback.h"
#include "document/document.h"
#include "document/format_code.h"
#include "document/number_text.h"
#include "document/open_sound_file.h"
#include "document/wave_writer.h"
#include "program/message_table.h"
#include "program/program_state.h"

namespace tarvelo {

namespace {

// Ascends out of the chunks still open, which writes their sizes, and closes the file.
void CloseRecordingFile(SoundDocument& doc) {
  if (!doc.file.IsOpen()) return;
  if (doc.dataChunk.dirty) doc.file.Ascend(doc.dataChunk);
  if (doc.riffChunk.dirty) doc.file.Ascend(doc.riffChunk);
  doc.file.Close();
}

void CloseInput(AudioSession& a) {
  a.deviceClosed = true;
  if (a.recordingDevice) a.recordingDevice->Reset();
  a.recordingDevice.reset();
}

// "Grabado: 12,4 s | Escrito: 1052,7 kB": the sound recorded so far, in tenths of a second,
// and the recording's file as written, in tenths of a kilobyte.
std::string RecordingProgressText(const ProgramState& state) {
  const SoundDocument& doc = state.document;
  const double bytesPerSecond = double(doc.sampleRate) * doc.channels * (doc.bitsPerSample / 8);
  const double seconds = RoundHalfEven(state.audio.bytesRecorded / bytesPerSecond * 10) / 10;
  const double kilobytes = RoundHalfEven(double(kWrittenDataOffset + state.audio.bytesRecorded) / 1024 * 10) / 10;
  return FillMessage(MessageText(state, kMessageRecordingProgress),
                     {ShownNumberText(state.language, seconds), ShownNumberText(state.language, kilobytes)});
}

void Requeue(AudioSession& a, WaveHeader& header) {
  header.bytesRecorded = 0;
  a.recordingDevice->AddBuffer(header);
}

}  // namespace

void StartRecording(ProgramState& state, std::int32_t channels, std::int32_t bitsPerSample, std::int32_t sampleRate,
                    const std::function<bool()>& saveIfModified) {
  AudioSession& a = state.audio;
  SoundDocument& doc = state.document;
  if (IsAudioBusy(state)) return;
  if (!saveIfModified()) return;
  ResetDocument(state);
  state.host->Repaint();
  // The file shown before is gone from the window; the recording lives in the working file.
  state.host->SetCaption(WindowCaption(state, ""));

  doc.formatCode = EncodeFormatCode(channels, bitsPerSample, sampleRate);
  const AudioFormat format = DecodeFormatCode(doc.formatCode);
  doc.channels = format.channels;
  doc.bitsPerSample = format.bitsPerSample;
  doc.sampleRate = format.sampleRate;
  a.bufferBytes = TransferBufferBytes(doc.channels, doc.bitsPerSample, doc.sampleRate);
  try {
    a.buffer1.assign(std::size_t(a.bufferBytes), 0);
    a.buffer2.assign(std::size_t(a.bufferBytes), 0);
  } catch (const std::bad_alloc&) {
    FinishRecording(state, kMessageNoMemory);
    return;
  }

  // The headers in the writers' order: RIFF/WAVE, LIST/INFO with ICOP, "fmt ", then the
  // open "data" chunk.
  const int headResult = BeginWaveFile(state, kRecordingMessages, kRecordingIcopText);
  if (headResult != 0) {
    FinishRecording(state, headResult);
    return;
  }

  a.header1 = {a.buffer1.data(), a.bufferBytes, 0, 0};
  a.header2 = {a.buffer2.data(), a.bufferBytes, 0, 0};
  a.bytesRecorded = 0;
  a.bytesSinceSizes = 0;
  a.limitReached = false;
  a.deviceFailed = false;

  WaveAudio* devices = state.host->WaveDevices();
  Host* host = state.host;
  const PcmFormat pcm{doc.channels, doc.sampleRate, doc.bitsPerSample};
  if (devices != nullptr)
    a.recordingDevice = devices->OpenInput(pcm, [host](WaveNotice n) { host->PostWaveNotice(n); });
  if (!a.recordingDevice) {
    FinishRecording(state, kMessageNoInputDevice);
    return;
  }
  state.host->EnableCommands();

  a.nextIsFirst = true;
  a.endOfRange = false;
  a.deviceClosed = false;

  state.host->SetWaitCursor(true);
  state.host->SetStatusLine(1, MessageText(state, kMessageRecording));
  state.host->SetStatusLine(2, "");
  Requeue(a, a.header1);
  Requeue(a, a.header2);
  const bool started = a.recordingDevice->Start();
  state.host->SetWaitCursor(false);
  if (!started) {  // the server refused the stream only once asked to start it
    CloseInput(a);
    FinishRecording(state, kMessageNoInputDevice);
  }
}

void OnWaveInData(ProgramState& state) {
  AudioSession& a = state.audio;
  if (a.deviceClosed) {  // a buffer returned by the reset, after the recording was finished
    if (a.limitReached) {
      a.limitReached = false;  // shown once, however many buffers the reset returned
      ShowNotice(state, kMessageLimitReached);
    }
    return;
  }
  if (!a.recordingDevice) return;
  WaveHeader& header = a.nextIsFirst ? a.header1 : a.header2;
  a.nextIsFirst = !a.nextIsFirst;

  bool diskFull = false;
  if (!state.document.file.Write(header.data, std::size_t(header.bytesRecorded))) {
    diskFull = true;
    a.endOfRange = true;
  } else {
    a.bytesRecorded += header.bytesRecorded;
    a.bytesSinceSizes += header.bytesRecorded;
    const std::int64_t halfSecond = std::int64_t(state.document.sampleRate) * state.document.channels *
                                    (state.document.bitsPerSample / 8) / 2;
    if (a.bytesSinceSizes >= std::max<std::int64_t>(1, halfSecond)) {
      // A kill or a power cut leaves a file that reads as what was recorded until now.
      state.document.file.WriteSizesSoFar(state.document.riffChunk, state.document.dataChunk);
      a.bytesSinceSizes = 0;
    }
    if (std::int64_t(a.bytesRecorded) + a.bufferBytes > kRecordingLimitBytes) {
      a.endOfRange = true;
      a.limitReached = true;
    }
  }
  if (!a.endOfRange) {
    Requeue(a, header);
    // Every buffer, about 5 times a second: the user sees that sound is arriving.
    state.host->SetStatusLine(2, RecordingProgressText(state));
    return;
  }
  CloseInput(a);
  // The box's own event loop may hand over further notices: they find the device closed.
  if (diskFull) ReportError(state, kMessageDiskFull);
  FinishRecording(state, 0);
}

void FinishRecording(ProgramState& state, int code) {
  AudioSession& a = state.audio;
  SoundDocument& doc = state.document;
  state.host->SetWaitCursor(false);
  ReportError(state, code);
  ReleaseTransferBuffers(a);
  CloseRecordingFile(doc);
  a.recordingDevice.reset();
  if (code == 0) {
    OpenSoundFile(state, state.workFile.path);
    doc.modified = true;
    if (a.deviceFailed) ShowNotice(state, kMessageRecordingCutShort);
  }
  a.deviceFailed = false;
  state.host->EnableCommands();
}

void OnWaveInFailed(ProgramState& state) {
  AudioSession& a = state.audio;
  if (!a.recordingDevice || a.deviceClosed) return;
  a.deviceFailed = true;
  StopAudio(state);
}

void StopRecordingKeepingTake(ProgramState& state) {
  const bool recording = bool(state.audio.recordingDevice);
  CloseAudioDevicesAtExit(state);
  if (!recording) return;
  OpenSoundFile(state, state.workFile.path);
  state.document.modified = state.document.isOpen && state.document.sampleCount > 0;
  state.host->EnableCommands();
}

void CloseAudioDevicesAtExit(ProgramState& state) {
  AudioSession& a = state.audio;
  SoundDocument& doc = state.document;
  StopListening(state);
  if (a.playbackDevice) StopAudio(state);
  if (!a.recordingDevice) return;
  a.endOfRange = true;
  a.recordingDevice->Stop();
  // The buffers come back in turn: the one due first, then the other; a buffer still
  // queued empty holds no bytes.
  bool writing = true;  // after a failed write nothing later may land in the file
  for (WaveHeader* header : {a.nextIsFirst ? &a.header1 : &a.header2, a.nextIsFirst ? &a.header2 : &a.header1}) {
    if (writing && header->bytesRecorded > 0) {
      writing = doc.file.Write(header->data, std::size_t(header->bytesRecorded));
      if (writing) a.bytesRecorded += header->bytesRecorded;
    }
    header->bytesRecorded = 0;
  }
  CloseInput(a);
  ReleaseTransferBuffers(a);
  CloseRecordingFile(doc);
}

}  // namespace tarvelo
