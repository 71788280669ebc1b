#pragma once

#include "program/message_table.h"
#include "program/audio_session.h"
#include "program/sound_document.h"
#include "program/host.h"
#include "program/synth_records.h"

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
  Host* host = nullptr;  // never null while the state is in use

  // Loads the message table and builds the sine table, as the main window's creation does;
  // every record starts as the document's reset leaves it. No working file is chosen.
  explicit ProgramState(Host& h);
  ProgramState(const ProgramState&) = delete;
  ProgramState& operator=(const ProgramState&) = delete;
};

bool IsAudioBusy(const ProgramState& state);

}  // namespace tarvelo
