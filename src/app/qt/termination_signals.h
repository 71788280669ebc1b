#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace tarvelo::gui {

// SIGTERM, SIGINT and SIGHUP (a logout, Ctrl+C, the terminal closed) reach the main thread
// as a call of onSignal from the event loop, through a socket pair that the handler writes
// one byte to.
// One instance at a time; the default handlers return when it goes.
class TerminationSignals : public QObject {
  Q_OBJECT

 public:
  explicit TerminationSignals(std::function<void()> onSignal, QObject* parent = nullptr);
  ~TerminationSignals() override;

 private:
  void Received();

  std::function<void()> onSignal_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace tarvelo::gui
