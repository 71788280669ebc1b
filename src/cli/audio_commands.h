#pragma once

#include "platform/catalogue.h"

// play and record use the sound devices through Qt Multimedia, whose libraries take longer to
// load than most subcommands take to run. They live in a program of their own,
// tarvelo-cli-audio, which tarvelo-cli runs for them with the same words.
namespace tarvelo::cli {

inline constexpr CatalogueText kPlayUsage =
    TR_TEXT("Cli", "ARCHIVO [--mode all|view|summary|loop] [--view INICIO] [--summary DESDE,HASTA] [--loop DESDE,HASTA [--ms N]]");
inline constexpr CatalogueText kRecordUsage = TR_TEXT("Cli", "--format CÓDIGO --ms N -o SALIDA [--listen]");
inline constexpr CatalogueText kListenUsage = TR_TEXT("Cli", "[--format CÓDIGO] --ms N");
inline constexpr const char* kAudioProgram = "tarvelo-cli-audio";

}  // namespace tarvelo::cli
