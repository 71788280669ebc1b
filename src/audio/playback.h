#pragma once

#include <cstdint>

#include "platform/wave_audio.h"

namespace tarvelo {

struct AudioSession;
struct ProgramState;

// The stretch to play.
enum PlaybackMode : int {
  PlayAll = 1,               // the whole data chunk
  PlaySummarySelection = 2,  // previewStart .. previewEnd of the summary strip
  PlayFromView = 3,          // from the first frame of the view to the end
};

// Bytes of each transfer buffer: 2048 frames per 11025 samples per second of rate, about
// 186 ms of sound.
std::int32_t TransferBufferBytes(std::int32_t channels, std::int32_t bitsPerSample, std::int32_t sampleRate);
// Frees both transfer buffers and empties the headers that point into them.
void ReleaseTransferBuffers(AudioSession& a);

// Starts streaming the range of mode from the open sound file to the first output device;
// the device's done notices advance it. Does nothing without a sound or while a device is
// open.
void StartPlayback(ProgramState& state, PlaybackMode mode);
// "Reproducir en bucle": plays frames [first, first + count) again and again until Stop, each
// buffer filled across the joint so that the device receives the range without a gap.
void StartLoopPlayback(ProgramState& state, std::int64_t first, std::int64_t count);
// The frame being heard, from the device's played position, or the one to be heard
// aheadFrames later (round a loop, never past the end of a range); -1 when nothing plays or
// the device cannot tell.
std::int64_t PlayingFrame(const ProgramState& state, std::int64_t aheadFrames = 0);
// The handler of the output's done notice.
void OnWaveOutDone(ProgramState& state);
// One step of the stream: refills the buffer that came back, or drains and closes.
void ContinuePlayback(ProgramState& state);
// Ends playback: reports code (nothing for 0), releases the buffers, re-enables commands.
void FinishPlayback(ProgramState& state, int code);
// "Parar": breaks off playback at once, or asks the recording to stop; ends the listening.
void StopAudio(ProgramState& state);
// The output device stopped working: playback ends as by Stop and reports 2013.
void OnWaveOutFailed(ProgramState& state);

// Hands a device's notice to its handler; the hosts call it from the engine's thread.
void OnWaveNotice(ProgramState& state, WaveNotice notice);

}  // namespace tarvelo
