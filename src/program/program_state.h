#pragma once

#include <cstdint>

#include "program/message_table.h"
#include "program/audio_session.h"
#include "program/sound_document.h"
#include "program/host.h"
#include "program/synth_records.h"
#include "program/undo_records.h"

namespace tarvelo {

// Everything the program knows, owned in one place; every procedure receives it by
// reference, so each test builds its own.
struct ProgramState {
  MessageTable messages;
  SoundDocument document;
  ViewState view;
  WorkFile workFile;
  AudioSession audio;
  SineTable sineTable;
  PartialTable partials;
  SynthEnvelope envelope;
  ExpressionTexts expressionTexts;
  ParameterTable parameters;
  UndoRecords undo;
  // K: the count typed in the Fourier dialog, or the one read from the exchange file.
  std::int32_t fourierCoefficientCount = 0;
  // The coefficient graph's axes: amplitude at the top, frequency at the tenth grid line.
  double graphMaxY = 50.0;
  double graphMaxX = 5000.0;
  Host* host = nullptr;  // never null while the state is in use
  // The language of every text the engine makes; chosen once, at the start.
  Language language = Language::Spanish;

  // Loads the message table and builds the sine table, as the main window's creation does;
  // every record starts as the document's reset leaves it. No working file is chosen.
  explicit ProgramState(Host& h, Language l = Language::Spanish);
  ProgramState(const ProgramState&) = delete;
  ProgramState& operator=(const ProgramState&) = delete;
};

// A recording or a playback runs: one of the two devices is open.
bool IsAudioBusy(const ProgramState& state);

}  // namespace tarvelo
