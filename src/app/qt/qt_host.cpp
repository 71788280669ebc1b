#include "app/qt/qt_host.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

#include "app/qt/form_principal.h"
#include "app/qt/window_services.h"
#include "platform/qt/qt_wave_audio.h"

namespace tarvelo::gui {

namespace {

// Eats user input while a long task lets the event loop run, noting an abort request.
class AbortFilter : public QObject {
 public:
  bool aborted = false;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) aborted = true;
        return true;
      case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) aborted = true;
        return true;
      case QEvent::KeyRelease:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::Wheel:
      case QEvent::Shortcut:
      case QEvent::ShortcutOverride:
      case QEvent::Drop:
      case QEvent::Close:
        return true;
      default:
        return false;
    }
  }
};

}  // namespace

void QtHost::SetStatusLine(int line, std::string_view text) {
  if (window_ != nullptr) window_->SetStatusLine(line, QString::fromUtf8(text.data(), qsizetype(text.size())));
}

BoxAnswer QtHost::ShowBox(BoxKind kind, std::string_view title, std::string_view text) {
  return services_.ShowBox(kind, title, text);
}

bool QtHost::PollAbort() {
  if (window_ == nullptr) return false;
  // Running the event loop costs far more than a step of the caller: every 40 ms is enough.
  const auto now = std::chrono::steady_clock::now();
  if (now - lastEvents_ < std::chrono::milliseconds(40)) return false;
  lastEvents_ = now;
  AbortFilter filter;
  qApp->installEventFilter(&filter);
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  qApp->removeEventFilter(&filter);
  return filter.aborted;
}

void QtHost::SetWaitCursor(bool on) {
  if (on == waitCursor_ || qApp == nullptr) return;
  waitCursor_ = on;
  if (on)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

void QtHost::Repaint() {
  if (window_ != nullptr) window_->RepaintView();
}

void QtHost::EnableCommands() {
  if (window_ != nullptr) window_->EnableCommands();
}

void QtHost::SetCaption(std::string_view text) {
  if (window_ != nullptr) window_->setWindowTitle(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

WaveAudio* QtHost::WaveDevices() {
  if (waveDevices_ != nullptr) return waveDevices_;
  if (!systemDevices_) systemDevices_ = std::make_unique<QtWaveAudio>();
  return systemDevices_.get();
}

void QtHost::PostWaveNotice(WaveNotice notice) {
  if (window_ == nullptr) return;
  QPointer<TFormPrincipal> window(window_);
  QMetaObject::invokeMethod(
      window_, [window, notice] { if (window) window->WaveNoticeArrived(notice); }, Qt::QueuedConnection);
}

}  // namespace tarvelo::gui
