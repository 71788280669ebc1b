#include "import/parallel_import.h"

#include <algorithm>
#include <vector>

#include "document/wave_writer.h"
#include "import/import_parser.h"
#include "platform/worker_pool.h"
#include "program/message_numbers.h"
#include "program/program_state.h"

namespace tarvelo {

// The import on worker threads: each converts whole blocks of the text, read at their
// offsets; this thread writes the frames in order and ends as the line-by-line loop would,
// with the same file writes, results and line numbers. It looks for an abort after every
// kImportPollLines lines, just before whatever comes next (the next frames, or the end with
// its final write), which is where the line-by-line loop looks after such a line.
int WriteInParallel(ProgramState& state, ImportTextSource& source, BufferedSampleWriter& writer, ImportResult& outcome,
                    const ImportOptions& options, const AudioFormat& format, unsigned workers) {
  const std::int32_t bytesPerSample = format.bitsPerSample / 8;
  const std::int64_t frame = std::int64_t(format.channels) * bytesPerSample;
  const std::int64_t maxLines = options.limitBytes / frame;
  const BlockGrid grid{std::int64_t(source.FirstBlockBytes()), std::int64_t(source.BlockBytes())};
  const ImportJobFunction runJob = ImportJobFor(bytesPerSample, format.channels);
  std::vector<ImportJob> jobs(workers + 2);
  WorkerJobs pool(workers, [&](std::size_t s) { runJob(source, grid, jobs[s]); });
  std::int64_t nextBlock = 0;
  auto submit = [&](std::size_t s) {
    jobs[s].start = grid.Start(nextBlock);
    jobs[s].end = grid.Start(nextBlock + 1);
    ++nextBlock;
    pool.Submit(s);
  };
  for (std::size_t s = 0; s < jobs.size(); ++s) submit(s);

  Host& host = *state.host;
  std::int64_t lines = 0, position = 0;
  bool lookPending = false;   // a look for an abort is due before anything else happens
  bool emptyPending = false;  // the last line seen was empty: malformed unless only breaks follow
  bool failed = false;
  // No line follows: the final write, then the look that followed the last line.
  auto end = [&]() -> int {
    if (position > 0 && writer.WriteRest(std::int32_t(position))) return kSynthesisMessages.dataNotWritten;
    if (lookPending && host.PollAbort()) return kMessageAborted;
    return failed ? kSynthesisMessages.dataNotWritten : 0;
  };
  auto malformed = [&]() -> int {
    if (lookPending && host.PollAbort()) return kMessageAborted;
    outcome.badLine = lines + 1;
    return 0;
  };
  for (std::int64_t k = 0;; ++k) {
    const std::size_t s = std::size_t(k) % jobs.size();
    pool.Wait(s);
    const ImportJob& job = jobs[s];
    if (job.textEnd <= job.start) {
      failed = job.failed;
      return end();
    }
    if (emptyPending) {
      if (!job.allBreaks) return malformed();
      if (job.textEnd <= job.end) {
        failed = job.failed;
        return end();
      }
      submit(s);
      continue;
    }
    for (std::int64_t done = 0; done < job.lines;) {
      if (lookPending) {
        lookPending = false;
        if (host.PollAbort()) return kMessageAborted;
      }
      const std::int64_t take =
          std::min({job.lines - done, kImportPollLines - lines % kImportPollLines, maxLines - lines});
      if (writer.PutBytes(job.bytes.get() + done * frame, std::size_t(take * frame), std::int32_t(position), false))
        return kSynthesisMessages.dataNotWritten;
      position += take * frame;
      lines += take;
      done += take;
      outcome.dataBytes = position;
      lookPending = lines % kImportPollLines == 0;
      if (lines == maxLines) {
        // Lines are left out unless the text ends here (or only its final breaks follow).
        const bool textEnds = job.ending == ImportJob::Ending::TextEnd ||
                              (job.ending == ImportJob::Ending::EmptyLine && job.breaksToEnd && job.textEnd <= job.end);
        const int ended = end();
        outcome.shortened = ended == 0 && (done < job.lines || !textEnds);
        return ended;
      }
    }
    switch (job.ending) {
      case ImportJob::Ending::Block: submit(s); continue;
      case ImportJob::Ending::TextEnd: failed = job.failed; return end();
      case ImportJob::Ending::Malformed: return malformed();
      case ImportJob::Ending::EmptyLine:
        if (!job.breaksToEnd) return malformed();
        if (job.textEnd <= job.end) {
          failed = job.failed;
          return end();
        }
        emptyPending = true;
        submit(s);
        continue;
    }
  }
}

}  // namespace tarvelo
