// tarvelo-cli render: a picture of the waveform drawn with the view's own geometry.
#include <algorithm>

#include "analysis/picture_file.h"
#include "analysis/png_writer.h"
#include "cli/cli.h"
#include "document/document.h"
#include "document/frame_source.h"
#include "document/wave_reader.h"
#include "program/message_table.h"
#include "view/wave_picture.h"

namespace tarvelo::cli {

namespace {

// Takes the option's bare name and adds the dashes itself, for the parser and for the error text
// alike. Both sides pass through here, so RasterPicture is never asked for a side below 1 or above
// kMostPictureSide.
int Side(const Arguments& args, const std::string& name) {
  const int v = ParseInt(args.require(name), "--" + name);
  if (v < 1 || v > kMostPictureSide)
    throw UsageError{TR_TEXT("Cli", "%1 debe ser de 1 a %2"), {"--" + name, std::to_string(kMostPictureSide)}};
  return v;
}

// Checks what it can of the options before the session exists; only the upper limit of --from has
// to wait for the sound's length. The output path is first used in the last step, so a refusal or
// a failed read leaves that file untouched.
int RunRender(const Arguments& args) {
  if (args.positionals().size() != 1) throw UsageError{TR_TEXT("Cli", "hace falta un ARCHIVO")};
  const std::string out = args.require("o");
  WavePictureRequest request;
  request.width = Side(args, "width");
  request.height = Side(args, "height");
  const int from = ParseInt(args.require("from"), "--from");
  const int count = ParseInt(args.require("count"), "--count");
  if (from < 0) throw UsageError{TR_TEXT("Cli", "--from debe ser una muestra, 0 o más")};
  if (count < 1) throw UsageError{TR_TEXT("Cli", "--count debe ser 1 o más")};
  if (auto v = args.get("vzoom")) {
    request.verticalZoom = ParseInt(*v, "--vzoom");
    if (request.verticalZoom < 1 || request.verticalZoom > 64) throw UsageError{TR_TEXT("Cli", "--vzoom debe ser de 1 a 64")};
  }
  request.lines = args.has("lines");
  request.first = from;
  // The count is not compared with the sound's length: a range that starts inside the sound and
  // runs past its end goes to DrawWavePicture as it is.
  request.count = count;
  Session session(args);
  ProgramState& state = session.state;
  // Declared after the session, so it is destroyed first, while the state it was given still
  // exists.
  ScratchWorkFile copy(state);
  ResetDocument(state);
  const int result = ReadWaveFile(state, args.positionals()[0]);
  // kMessageNoSound does not end the command. With a sampleCount of 0, --from 0 goes on to the
  // drawing, while --from 5 is refused below with the range "0 a 0".
  if (result != 0 && result != kMessageNoSound) return Fail(state, result);
  // A range wholly past the end would be a blank picture that looks like silence.
  if (from > 0 && from >= state.document.sampleCount)
    throw UsageError{TR_TEXT("Cli", "--from debe ser una muestra del sonido, de 0 a %1"),
                     {std::to_string(std::max(0, state.document.sampleCount - 1))}};
  RasterPicture picture(request.width, request.height);
  if (!DrawWavePicture(FrameSource::Of(state.document), state.document.summary, request, picture))
    return Fail(state, kMessageReadFailed);
  std::array<Rgb, 256> palette{};
  // The picture's pixels are indices into this table. Entries from kPictureColours up keep their
  // initial value.
  for (int i = 0; i < kPictureColours; ++i)
    palette[std::size_t(i)] = {kPicturePalette[i].r, kPicturePalette[i].g, kPicturePalette[i].b};
  const std::vector<std::string> png =
      EncodeIndexedPng(picture.pixels(), picture.width(), picture.height(), palette, 1);
  // Tested before WritePictureFile, so a failed encoding does not reach the output path.
  if (png.empty()) return Fail(state, kMessagePictureNotWritten);
  if (const int written = WritePictureFile(out, png); written != 0) return Fail(state, written);
  Print("result", "0");
  Print("width", std::to_string(request.width));
  Print("height", std::to_string(request.height));
  return 0;
}

const Registration render{{"render",
                           TR_TEXT("Cli",
                                   "ARCHIVO --from MUESTRA --count N --width ANCHO --height ALTO [--vzoom V] [--lines] "
                                   "-o SALIDA.png"),
                           {"lines"},
                           RunRender}};

}  // namespace

}  // namespace tarvelo::cli
