#pragma once

#include <cstdint>
#include <functional>

namespace tarvelo {

struct ProgramState;

// Records from the first input device into the working file, in the format given.
// saveIfModified is the question before the current sound is discarded; false keeps
// everything as it was. Does nothing while a device is open.
void StartRecording(ProgramState& state, std::int32_t channels, std::int32_t bitsPerSample, std::int32_t sampleRate,
                    const std::function<bool()>& saveIfModified);
// The handler of the input's data notice: appends the buffer and queues it again, or
// closes the device and ends the recording.
void OnWaveInData(ProgramState& state);
// Ends recording: reports code, releases the buffers, closes the chunks and the file and,
// for 0, opens the recording as the new, modified sound.
void FinishRecording(ProgramState& state, int code);
// The input device stopped working: the recording ends as by Stop with everything it
// holds, and message 2065 follows once the sound is open.
void OnWaveInFailed(ProgramState& state);

// The main window closes: a playback is silenced; a recording's device is stopped, what
// it returns is appended and the file gets its chunk sizes, so the recording stays a valid
// WAV file. Nothing is asked and nothing is opened: the program is ending.
void CloseAudioDevicesAtExit(ProgramState& state);
// The same, and the take then becomes the current sound, modified (an empty take is none),
// so that closing asks about it and a program ended by a signal keeps its file.
void StopRecordingKeepingTake(ProgramState& state);

}  // namespace tarvelo
