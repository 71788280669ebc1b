/*
 * Streams a stretch of the open sound to an output device through two buffers that take turns.
 * StartPlayback or StartLoopPlayback opens the device and queues the first pieces; from then on
 * the done notices reach ContinuePlayback, which refills the buffer that came back. At the end of
 * a range endOfRange stops the reading and drainArmed marks that the next notice closes the
 * device, so the last queued sound is still heard. ClosePlayback and FinishPlayback undo what
 * OpenPlayback set up, and Stop goes the same way with both flags set at once.
 */
#include "audio/playback.h"

#include <algorithm>
#include <new>

#include "audio/listening.h"
#include "audio/recording.h"
#include "document/frame_source.h"
#include "program/message_table.h"
#include "program/program_state.h"

namespace tarvelo {

namespace {

// The size of the read that makes piece k (1-based) of the range: whole buffers, then a
// last piece that leaves out the range's last frame. A remainder of one frame or none
// would make that last read empty or negative; the piece before it then ends the range,
// still one frame short of it.
std::int32_t PieceBytes(const ProgramState& state, std::int32_t piece) {
  const AudioSession& a = state.audio;
  if (piece < a.piecesNeeded) return a.bufferBytes;
  const std::int32_t frame = state.document.blockAlign;
  // With 2048-byte buffers and 1-byte frames, a range of 5000 bytes leaves 904, so its last piece
  // is 903 bytes; a range of 4096 leaves 0, and its second piece is cut to 2047.
  if (a.remainderBytes > frame) return a.remainderBytes - frame;
  return a.bufferBytes - (frame - a.remainderBytes);
}

// Reads the next piece into header's buffer and queues it. False when the read failed.
bool QueuePiece(ProgramState& state, WaveHeader& header, std::int32_t asked, bool& shortRead) {
  AudioSession& a = state.audio;
  const std::int64_t got =
      asked > 0 ? FrameSource::Of(state.document).ReadBytes(a.playbackOffset, header.data, std::size_t(asked)) : 0;
  if (got < 0) return false;
  a.playbackOffset += got;
  header.bufferLength = std::int32_t(got);
  header.bytesRecorded = 0;
  shortRead = got < asked;
  a.playbackDevice->Write(header);
  ++a.piecesQueued;
  return true;
}

// A loop's piece: a whole buffer read from the range, starting again at its first byte
// whenever it reaches its end. False when the read failed or the range gave nothing.
bool QueueLoopPiece(ProgramState& state, WaveHeader& header) {
  AudioSession& a = state.audio;
  const FrameSource source = FrameSource::Of(state.document);
  const std::int64_t end = a.rangeFirst + a.rangeBytes;
  std::int64_t filled = 0;
  while (filled < a.bufferBytes) {
    if (a.playbackOffset >= end) a.playbackOffset = a.rangeFirst;
    // Each read stops at the buffer's end or the range's end, whichever comes first. A range of
    // 3000 bytes with 2048-byte buffers fills the second one with the last 952 bytes and then 1096
    // from the start.
    const std::int64_t asked = std::min<std::int64_t>(a.bufferBytes - filled, end - a.playbackOffset);
    const std::int64_t got = source.ReadBytes(a.playbackOffset, header.data + filled, std::size_t(asked));
    // Zero counts as failure here, or an unreadable range would keep this loop turning without
    // filling anything.
    if (got <= 0) return false;
    a.playbackOffset += got;
    filled += got;
    if (got < asked) a.playbackOffset = end;  // the file ends early: round again from the start
  }
  header.bufferLength = std::int32_t(filled);
  header.bytesRecorded = 0;
  a.playbackDevice->Write(header);
  ++a.piecesQueued;
  return true;
}

// Silences and closes the output; the notices its reset returns are stale.
void ClosePlayback(ProgramState& state, int code) {
  AudioSession& a = state.audio;
  // Set before the reset, so that a done notice it causes is recognised in OnWaveOutDone as
  // belonging to a closed device.
  a.deviceClosed = true;
  if (a.playbackDevice) a.playbackDevice->Reset();
  a.playbackDevice.reset();
  FinishPlayback(state, code);
}

}  // namespace

void ReleaseTransferBuffers(AudioSession& a) {
  a.buffer1 = {};
  a.buffer2 = {};
  a.header1 = {};
  a.header2 = {};
}

std::int32_t TransferBufferBytes(std::int32_t channels, std::int32_t bitsPerSample, std::int32_t sampleRate) {
  std::int32_t bytes = 2048;
  if (channels == 2) bytes *= 2;
  if (bitsPerSample == 16) bytes *= 2;
  if (sampleRate == 22050) bytes *= 2;
  if (sampleRate == 44100) bytes *= 4;
  return bytes;
}

namespace {

// Allocates the buffers and opens the output; false (reported) when either fails.
bool OpenPlayback(ProgramState& state) {
  SoundDocument& doc = state.document;
  AudioSession& a = state.audio;

  a.bufferBytes = TransferBufferBytes(doc.channels, doc.bitsPerSample, doc.sampleRate);
  try {
    a.buffer1.assign(std::size_t(a.bufferBytes), 0);
    a.buffer2.assign(std::size_t(a.bufferBytes), 0);
  } catch (const std::bad_alloc&) {
    FinishPlayback(state, kMessageNoMemory);
    return false;
  }

  a.nextIsFirst = true;
  WaveAudio* devices = state.host->WaveDevices();
  const PcmFormat format{doc.channels, doc.sampleRate, doc.bitsPerSample};
  // The callback captures the host and merely posts the notice, so it touches none of the stream's
  // state itself.
  Host* host = state.host;
  if (devices != nullptr)
    a.playbackDevice = devices->OpenOutput(format, [host](WaveNotice n) { host->PostWaveNotice(n); });
  if (!a.playbackDevice) {
    FinishPlayback(state, kMessageNoOutputDevice);
    return false;
  }

  state.host->EnableCommands();

  // The headers point into the vectors' memory, so neither buffer may be resized or freed while
  // the device holds its header.
  a.header1 = {a.buffer1.data(), 0, 0, 0};
  a.header2 = {a.buffer2.data(), 0, 0, 0};
  a.endOfRange = false;
  a.drainArmed = false;
  a.looping = false;
  return true;
}

}  // namespace

void StartPlayback(ProgramState& state, PlaybackMode mode) {
  SoundDocument& doc = state.document;
  AudioSession& a = state.audio;
  if (!doc.isOpen || IsAudioBusy(state)) return;
  if (!OpenPlayback(state)) return;

  std::int64_t first = 0;  // from the first byte of the data
  std::int64_t size = doc.dataChunk.size;
  if (mode == PlaySummarySelection) {
    first += std::int64_t(state.view.previewStart) * doc.blockAlign;
    size = (std::int64_t(state.view.previewEnd) - state.view.previewStart + 1) * doc.blockAlign;
  } else if (mode == PlayFromView) {
    first += std::int64_t(state.view.viewStart) * doc.blockAlign;
    // One frame more than remains from viewStart on, which makes up for the frame PieceBytes
    // leaves out: with 100 frames and the view at 40, size covers 61 and 60 are played.
    size = (std::int64_t(doc.sampleCount) - state.view.viewStart + 1) * doc.blockAlign;
  }
  if (size < 0) size = 0;
  // 5000 bytes in 2048-byte buffers need 5000 / 2048 + 1 = 3 pieces. 4096 bytes also give 3 at
  // first, but the remainder of 0 takes one off, leaving 2.
  a.piecesNeeded = std::int32_t(size / a.bufferBytes + 1);
  a.remainderBytes = std::int32_t(size % a.bufferBytes);
  if (a.remainderBytes <= doc.blockAlign) --a.piecesNeeded;
  a.piecesQueued = 0;

  state.host->SetStatusLine(1, MessageText(state, kMessagePlaying));
  state.host->SetStatusLine(2, "");

  if (a.piecesNeeded <= 0) {  // a range of one frame or none: nothing to play
    a.endOfRange = true;
    ClosePlayback(state, 0);
    return;
  }
  a.playbackOffset = first;
  a.rangeFirst = first;
  a.rangeBytes = size;

  bool shortRead = false;
  if (!QueuePiece(state, a.header1, PieceBytes(state, 1), shortRead)) {
    ClosePlayback(state, kMessageReadFailed);
    return;
  }
  // Just one buffer is out, so the first done notice is also the last: draining is armed now and
  // that notice closes the device. With two buffers out, the first notice arms it and the second
  // closes.
  if (shortRead || a.piecesNeeded == 1) {
    a.endOfRange = true;
    a.drainArmed = true;
    return;
  }
  if (!QueuePiece(state, a.header2, PieceBytes(state, 2), shortRead)) {
    ClosePlayback(state, kMessageReadFailed);
    return;
  }
  if (shortRead || a.piecesNeeded == 2) a.endOfRange = true;
}

void StartLoopPlayback(ProgramState& state, std::int64_t first, std::int64_t count) {
  SoundDocument& doc = state.document;
  AudioSession& a = state.audio;
  if (!doc.isOpen || IsAudioBusy(state)) return;
  first = std::clamp<std::int64_t>(first, 0, doc.sampleCount);
  count = std::clamp<std::int64_t>(count, 0, doc.sampleCount - first);
  if (count <= 0) return;
  if (!OpenPlayback(state)) return;
  a.looping = true;
  a.rangeFirst = a.playbackOffset = first * doc.blockAlign;
  a.rangeBytes = count * doc.blockAlign;
  a.piecesNeeded = a.piecesQueued = 0;
  state.host->SetStatusLine(1, MessageText(state, kMessagePlaying));
  state.host->SetStatusLine(2, "");
  if (!QueueLoopPiece(state, a.header1) || !QueueLoopPiece(state, a.header2)) ClosePlayback(state, kMessageReadFailed);
}

std::int64_t PlayingFrame(const ProgramState& state, std::int64_t aheadFrames) {
  const AudioSession& a = state.audio;
  const std::int32_t align = state.document.blockAlign;
  if (!a.playbackDevice || align <= 0 || a.rangeBytes <= 0) return -1;
  std::int64_t played = a.playbackDevice->PlayedBytes();
  if (played < 0) return -1;
  played += std::max<std::int64_t>(0, aheadFrames) * align;
  // In a loop of 3000 bytes, 7000 played bytes lie at 7000 % 3000 = 1000. Without a loop the
  // position stops at the range's last byte, and the division below turns that into its frame.
  const std::int64_t offset = a.looping ? played % a.rangeBytes : std::min(played, a.rangeBytes - 1);
  return (a.rangeFirst + offset) / align;
}

void ContinuePlayback(ProgramState& state) {
  AudioSession& a = state.audio;
  // StopAudio sets endOfRange, which takes a loop past this branch to the drain below; it would
  // otherwise go on refilling.
  if (a.looping && !a.endOfRange) {
    // Buffers come back in the order they were queued, header1 first, so one flip of nextIsFirst
    // per notice is enough to know which is free.
    WaveHeader& header = a.nextIsFirst ? a.header1 : a.header2;
    a.nextIsFirst = !a.nextIsFirst;
    if (!QueueLoopPiece(state, header)) ClosePlayback(state, kMessageReadFailed);
    return;
  }
  const std::int32_t asked = PieceBytes(state, a.piecesQueued + 1);
  WaveHeader& header = a.nextIsFirst ? a.header1 : a.header2;
  a.nextIsFirst = !a.nextIsFirst;
  if (a.endOfRange) {
    if (a.drainArmed)
      ClosePlayback(state, 0);
    else
      a.drainArmed = true;
    return;
  }
  bool shortRead = false;
  if (!QueuePiece(state, header, asked, shortRead)) {
    ClosePlayback(state, kMessageReadFailed);
    return;
  }
  if (shortRead || a.piecesQueued == a.piecesNeeded) a.endOfRange = true;
}

void OnWaveOutDone(ProgramState& state) {
  AudioSession& a = state.audio;
  // deviceClosed without stopRequested comes from a run that ended by itself or failed to read,
  // and it must not swallow a notice of the current run.
  if (!a.stopRequested && a.deviceClosed) a.deviceClosed = false;  // left over from an earlier run
  if (a.deviceClosed) {                                            // a buffer returned by the reset of a Stop
    a.deviceClosed = false;
    a.stopRequested = false;
    return;
  }
  if (!a.playbackDevice) return;  // a further buffer of that reset
  ContinuePlayback(state);
}

void FinishPlayback(ProgramState& state, int code) {
  AudioSession& a = state.audio;
  state.host->SetWaitCursor(false);
  ReportError(state, code);
  // ClosePlayback has already reset and destroyed the device by now, so no queued header still
  // points into the buffers freed here.
  ReleaseTransferBuffers(a);
  a.playbackDevice.reset();
  state.host->EnableCommands();
}

void StopAudio(ProgramState& state) {
  AudioSession& a = state.audio;
  a.endOfRange = true;
  StopListening(state);
  if (a.recordingDevice) a.recordingDevice->Stop();
  if (a.playbackDevice) {
    a.stopRequested = true;
    // With endOfRange and drainArmed both set, the ContinuePlayback call closes the device at once
    // instead of waiting for a notice.
    a.drainArmed = true;
    ContinuePlayback(state);
  }
}

void OnWaveOutFailed(ProgramState& state) {
  AudioSession& a = state.audio;
  if (!a.playbackDevice) return;
  a.endOfRange = true;
  a.stopRequested = true;
  a.drainArmed = true;
  ClosePlayback(state, kMessageNoOutputDevice);
}

void OnWaveNotice(ProgramState& state, WaveNotice notice) {
  switch (notice) {
    case WaveNotice::OutputDone: OnWaveOutDone(state); break;
    case WaveNotice::InputData: OnWaveInData(state); break;
    case WaveNotice::OutputFailed: OnWaveOutFailed(state); break;
    case WaveNotice::InputFailed: OnWaveInFailed(state); break;
    case WaveNotice::ListeningData: OnListeningData(state); break;
    case WaveNotice::ListeningFailed: OnListeningFailed(state); break;
  }
}

}  // namespace tarvelo
