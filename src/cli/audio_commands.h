#pragma once

// play and record use the sound devices through Qt Multimedia, whose libraries take longer to
// load than most subcommands take to run. They live in a program of their own,
// tarvelo-cli-audio, which tarvelo-cli runs for them with the same words.
namespace tarvelo::cli {

inline constexpr const char* kPlayUsage = "FILE [--mode all|view|summary] [--view START] [--summary FROM,TO]";
inline constexpr const char* kRecordUsage = "--format CODE --ms N -o OUT [--listen]";
inline constexpr const char* kListenUsage = "[--format CODE] --ms N";
inline constexpr const char* kAudioProgram = "tarvelo-cli-audio";

}  // namespace tarvelo::cli
