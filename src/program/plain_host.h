#pragma once

#include <deque>
#include <string>
#include <vector>

#include "program/host.h"

namespace tarvelo {

// A host without a window: it keeps the status lines and the boxes that would have been
// shown, answers questions from a queue (Cancel when it is empty) and aborts after a set
// number of polls. The command-line tool and the tests use it.
class PlainHost : public Host {
 public:
  struct Box {
    BoxKind kind;
    std::string title;
    std::string text;
  };

  void SetStatusLine(int line, std::string_view text) override;
  BoxAnswer ShowBox(BoxKind kind, std::string_view title, std::string_view text) override;
  bool PollAbort() override;
  void SetCaption(std::string_view text) override { caption = std::string(text); }
  std::string Caption() const override { return caption; }
  void EnableCommands() override { ++enableCount; }
  void Repaint() override { ++repaintCount; }
  WaveAudio* WaveDevices() override { return waveAudio; }
  void PostWaveNotice(WaveNotice notice) override { waveNotices.push_back(notice); }

  std::string statusLine1, statusLine2;
  std::vector<std::string> statusHistory;  // every text line 1 was given, in order
  std::vector<Box> boxes;
  std::deque<BoxAnswer> answers;
  std::string caption;
  int enableCount = 0;
  int repaintCount = 0;
  // Negative: never abort. Otherwise the poll that makes this count reach 0 aborts.
  long long pollsBeforeAbort = -1;
  bool abortRequested = false;  // set from outside (a signal handler's flag) to abort at the next poll
  long long pollCount = 0;
  WaveAudio* waveAudio = nullptr;       // none: every device open fails
  std::deque<WaveNotice> waveNotices;   // posted and not yet handed to the engine
};

}  // namespace tarvelo
