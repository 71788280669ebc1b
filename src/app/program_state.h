#pragma once

#include "app/message_table.h"
#include "audio/audio_session.h"
#include "document/sound_document.h"
#include "expression/expression.h"
#include "platform/host.h"
#include "synth/synth_records.h"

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
  CompiledExpression compiled;  // the one compiled expression of the single-instance callers
  ParameterTable parameters;
  Host* host = nullptr;  // never null while the state is in use

  // Loads the message table, builds the sine table and resets the document, as the main
  // window's creation does; no working file is chosen.
  explicit ProgramState(Host& h);
  ProgramState(const ProgramState&) = delete;
  ProgramState& operator=(const ProgramState&) = delete;
};

bool IsAudioBusy(const ProgramState& state);

}  // namespace tarvelo
