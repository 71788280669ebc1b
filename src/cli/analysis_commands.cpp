// tarvelo-cli spectrum, spectrogram and pitch: the analyses the window's "Espectro", its
// spectrogram pane and its pitch line show, on a whole file.
#include <iostream>

#include "analysis/analysis_frames.h"
#include "analysis/picture_file.h"
#include "analysis/pitch.h"
#include "analysis/png_writer.h"
#include "analysis/spectrogram.h"
#include "analysis/spectrogram_picture.h"
#include "analysis/spectrum.h"
#include "analysis/spectrum_view.h"
#include "cli/cli.h"
#include "document/document.h"
#include "document/number_text.h"
#include "document/wave_reader.h"
#include "platform/worker_pool.h"
#include "program/message_table.h"

namespace tarvelo::cli {

namespace {

const auto Rounded = RoundedNumberText;

// Gives Hann when --window is absent. A word that ParseWindowFunction doesn't know throws
// UsageError, so a misspelt window never falls back to the default.
WindowFunction WindowOption(const Arguments& args) {
  const auto word = args.get("window");
  if (!word) return WindowFunction::Hann;
  const auto window = ParseWindowFunction(*word);
  if (!window) throw UsageError{TR_TEXT("Cli", "--window debe ser hann, rect, hamming o blackman-harris")};
  return *window;
}

// An absent --size returns the caller's value without the power-of-2 check, which lets RunSpectrum
// pass 0 for "not given". A size that is given must be a transform size: 1024 passes, 1000 throws.
int SizeOption(const Arguments& args, int otherwise) {
  const auto word = args.get("size");
  if (!word) return otherwise;
  const int size = ParseInt(*word, "--size");
  if (!IsTransformSize(size)) throw UsageError{TR_TEXT("Cli", "--size debe ser una potencia de 2 entre 256 y 65536")};
  return size;
}

// Returns 0 when no channel is asked for, otherwise 1 or 2; a typed 0 is refused. It compares with
// doc.channels, so call it only after OpenSound has read the file.
int ChannelOption(const Arguments& args, const SoundDocument& doc) {
  const auto word = args.get("channel");
  if (!word) return 0;
  const int channel = ParseInt(*word, "--channel");
  if (channel != 1 && channel != 2) throw UsageError{TR_TEXT("Cli", "--channel debe ser 1 o 2")};
  if (channel == 2 && doc.channels != 2) throw UsageError{TR_TEXT("Cli", "el sonido tiene un solo canal")};
  return channel;
}

// The sound of the command's FILE, read as the window reads it (converted when it must be).
struct OpenedSound {
  // The session is declared first because OpenSound makes the working copy from its state: members
  // are destroyed in reverse order, so source and copy go before the session they were made from.
  explicit OpenedSound(const Arguments& args) : session(args) {}
  Session session;
  std::unique_ptr<ScratchWorkFile> copy;
  AnalysisFrames source;
  int result = 0;
};

// False when FILE is no regular file, once that is printed.
bool OpenSound(const Arguments& args, OpenedSound& sound) {
  // A wrong number of files is a usage error and throws. Read and analysis failures don't: they
  // are left in sound.result, and true is still returned, so callers must test both.
  if (args.positionals().size() != 1) throw UsageError{TR_TEXT("Cli", "hace falta un ARCHIVO")};
  ProgramState& state = sound.session.state;
  if (RefusedInput(state, args.positionals()[0])) return false;
  // The scratch file is set up before the reset and the read, so that the state already has it
  // when ReadWaveFile runs.
  sound.copy = std::make_unique<ScratchWorkFile>(state);
  ResetDocument(state);
  sound.result = ReadWaveFile(state, args.positionals()[0]);
  if (sound.result == kMessageNoSound) sound.result = 0;  // no frames: nothing to analyse, nothing wrong
  // Opened only after a good read, so an earlier error code is kept rather than replaced by this
  // one.
  if (sound.result == 0 && !sound.source.Open(state.document)) sound.result = kMessageAnalysisNotRead;
  sound.copy->Unlink();  // read through descriptors from here on
  return true;
}

// The threads of an analysis, by the pool's rule; the callers split the work themselves.
unsigned Threads() { return std::max(1u, WorkerPool::WorkersFor(WorkerPool::kMostWorkers)); }

int RunSpectrum(const Arguments& args) {
  OpenedSound sound(args);
  if (!OpenSound(args, sound)) return 1;
  ProgramState& state = sound.session.state;
  if (sound.result != 0) return Fail(state, sound.result);
  SpectrumRequest request;
  // Both options are required. The range may end exactly at the last frame: with 1000 frames,
  // --from 998 --count 2 passes (998 + 2 = 1000) and --from 999 --count 2 throws.
  request.first = ParseInt(args.require("from"), "--from");
  request.count = ParseInt(args.require("count"), "--count");
  const std::int64_t frames = sound.source.frameCount();
  if (request.first < 0 || request.count < 2 || request.first + request.count > frames)
    throw UsageError{TR_TEXT("Cli", "--from y --count deben dar al menos 2 muestras de las %1 del sonido"),
                     {std::to_string(frames)}};
  request.size = SizeOption(args, 0);
  request.window = WindowOption(args);
  request.channel = ChannelOption(args, state.document);
  const Spectrum spectrum = ComputeSpectrum(sound.source, request);
  // The range was checked above to hold at least 2 frames, so an empty result is reported as a
  // failed read.
  if (spectrum.amplitude.empty()) return Fail(state, kMessageAnalysisNotRead);
  for (const SpectrumPeak& peak : FindSpectrumPeaks(spectrum))
    std::cout << "frequency=" << Rounded(peak.frequency, 3) << " level=" << Rounded(peak.level, 2)
              << " note=" << NoteName(peak.frequency) << '\n';
  // The bins come after the peak lines, in rising order from bin 0, with the same rounding: 3
  // decimals for the frequency and 2 for the level.
  if (args.has("all")) {
    for (std::size_t k = 0; k < spectrum.amplitude.size(); ++k)
      std::cout << "bin=" << k << " frequency=" << Rounded(spectrum.BinFrequency(double(k)), 3)
                << " level=" << Rounded(AmplitudeDecibels(spectrum.amplitude[k]), 2) << '\n';
  }
  return 0;
}

int RunSpectrogram(const Arguments& args) {
  // Asked for before the sound is opened, so a missing -o is reported without reading the file.
  const std::string out = args.require("o");
  OpenedSound sound(args);
  if (!OpenSound(args, sound)) return 1;
  ProgramState& state = sound.session.state;
  if (sound.result != 0) return Fail(state, sound.result);
  SpectrogramParameters parameters;
  parameters.size = SizeOption(args, 1024);
  // Without --hop, neighbouring transforms overlap by half: size 1024 gives a hop of 512. The
  // default depends on the size, which must therefore be read first, and it passes through the
  // same range check as a typed value.
  parameters.hop = args.get("hop") ? ParseInt(*args.get("hop"), "--hop") : parameters.size / 2;
  if (parameters.hop < 1 || parameters.hop > kMaxSpectrogramHop)
    throw UsageError{TR_TEXT("Cli", "--hop debe estar entre 1 y %1"), {std::to_string(kMaxSpectrogramHop)}};
  if (auto top = args.get("top")) {
    parameters.top = ParseDouble(*top, "--top");
    // Written as a negation so that NaN, for which every comparison is false, is refused along
    // with 0 and negative values.
    if (!(parameters.top > 0)) throw UsageError{TR_TEXT("Cli", "--top debe ser mayor que 0 Hz")};
  }
  parameters.window = WindowOption(args);
  parameters.channel = ChannelOption(args, state.document);
  // OpenSound lets a sound without frames through as a success, so it is stopped here; further
  // down an empty image is taken for a failed read.
  if (sound.source.frameCount() == 0) return Fail(state, 2017);  // no picture of nothing
  const SpectrogramImage image = ComputeSpectrogramImage(sound.source, parameters, Threads());
  if (image.indices.empty()) return Fail(state, kMessageAnalysisNotRead);
  std::vector<std::string> png;
  if (args.has("axes")) {
    // The framed picture brings its own size and palette, so all of them must come from it and not
    // from the image when encoding.
    const SpectrogramPicture picture =
        FrameSpectrogram(image, parameters, sound.source.sampleRate(), sound.source.frameCount());
    png = EncodeIndexedPng(picture.indices, picture.width, picture.height, picture.palette, Threads());
  } else {
    png = EncodeIndexedPng(image.indices, image.width, image.height, SpectrogramPalette(), Threads());
  }
  if (png.empty()) return Fail(state, kMessagePictureNotWritten);
  // The writer's own code goes to Fail, and nothing is printed on standard output unless the file
  // was written.
  if (const int written = WritePictureFile(out, png); written != 0) return Fail(state, written);
  Print("result", "0");
  // Width and height are those of the spectrogram itself, with or without --axes, and not those of
  // the framed picture.
  Print("width", std::to_string(image.width));
  Print("height", std::to_string(image.height));
  return 0;
}

int RunPitch(const Arguments& args) {
  OpenedSound sound(args);
  if (!OpenSound(args, sound)) return 1;
  ProgramState& state = sound.session.state;
  if (sound.result != 0) return Fail(state, sound.result);
  PitchParameters parameters;
  if (auto hop = args.get("hop")) {
    const double ms = ParseDouble(*hop, "--hop");
    if (!(ms > 0) || ms > 10000) throw UsageError{TR_TEXT("Cli", "--hop debe ser mayor que 0 y como mucho 10000 ms")};
    // --hop is in milliseconds here, unlike the spectrogram's whole-number hop: 10 becomes 0.01
    // seconds. Without the option the default of PitchParameters stays.
    parameters.hopSeconds = ms / 1000.0;
  }
  parameters.channel = ChannelOption(args, state.document);
  const auto points = EstimatePitch(sound.source, parameters, Threads());
  // No points is an error only when there were frames to analyse; an empty sound prints nothing
  // and returns 0.
  if (points.empty() && sound.source.frameCount() > 0) return Fail(state, kMessageAnalysisNotRead);
  std::string text;
  // A point whose frequency is not above 0 still gets its line, with "-" in place of a note, so
  // the times stay complete.
  for (const PitchPoint& p : points) {
    text += "time=" + Rounded(p.time, 6) + " frequency=" + Rounded(p.frequency, 3) + " note=" +
            (p.frequency > 0 ? NoteName(p.frequency) : std::string("-")) + '\n';
  }
  std::cout << text;
  return 0;
}

// The third field lists the options that take no value: --all here and --axes below, which the
// commands test with has() instead of get(). A new option of that kind must be added there as well
// as to the usage text.
const Registration spectrum{{"spectrum",
                             TR_TEXT("Cli",
                                     "ARCHIVO --from MUESTRA --count N [--size T] "
                                     "[--window hann|rect|hamming|blackman-harris] [--channel 1|2] [--all]"),
                             {"all"},
                             RunSpectrum}};
const Registration spectrogram{{"spectrogram",
                                TR_TEXT("Cli",
                                        "ARCHIVO -o SALIDA.png [--size T] [--hop P] [--top HZ] [--window V] "
                                        "[--channel 1|2] [--axes]"),
                                {"axes"},
                                RunSpectrogram}};
const Registration pitch{{"pitch", TR_TEXT("Cli", "ARCHIVO [--hop MS] [--channel 1|2]"), {}, RunPitch}};

}  // namespace

}  // namespace tarvelo::cli
