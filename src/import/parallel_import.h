#pragma once

#include "document/buffered_sample_writer.h"
#include "document/format_code.h"
#include "import/text_import.h"

namespace tarvelo {

struct ProgramState;

// The import on worker threads: each converts whole blocks of the text, read at their
// offsets; this thread writes the frames in order and ends as the line-by-line loop would,
// with the same file writes, results and line numbers. It looks for an abort after every
// kImportPollLines lines, just before whatever comes next (the next frames, or the end with
// its final write), which is where the line-by-line loop looks after such a line.
int WriteInParallel(ProgramState& state, ImportTextSource& source, BufferedSampleWriter& writer, ImportResult& outcome,
                    const ImportOptions& options, const AudioFormat& format, unsigned workers);

}  // namespace tarvelo
