#include "app/qt/qt_host.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>
#include <QPointer>
#include <chrono>
#include <ctime>

#include "app/qt/form_principal.h"
#include "app/qt/window_services.h"
#include "platform/qt/qt_wave_audio.h"

namespace tarvelo::gui {

namespace {

// Eats user input while a long task lets the event loop run, noting an abort request: an
// Escape key press or a left button press in the main window. Everything else the user
// does meanwhile is dropped, so no command starts inside another.
class AbortFilter : public QObject {
 public:
  explicit AbortFilter(QWidget* mainWindow) : mainWindow_(mainWindow) {}
  bool aborted = false;

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && InMainWindow(receiver)) aborted = true;
        return true;
      case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && InMainWindow(receiver)) aborted = true;
        return true;
      case QEvent::ShortcutOverride:
        // Taken as overridden, so no shortcut or menu mnemonic fires; the key press that
        // follows is then seen and dropped here.
        event->accept();
        return true;
      case QEvent::KeyRelease:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::NonClientAreaMouseButtonPress:
      case QEvent::NonClientAreaMouseButtonDblClick:
      case QEvent::Wheel:
      case QEvent::ContextMenu:
      case QEvent::InputMethod:
      case QEvent::Shortcut:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd:
      case QEvent::TabletPress:
      case QEvent::TabletMove:
      case QEvent::TabletRelease:
      case QEvent::DragEnter:
      case QEvent::DragMove:
      case QEvent::Drop:
      case QEvent::Close:
        return true;
      default:
        return false;
    }
  }

 private:
  // The main window itself, any widget in it, or its window on the screen.
  bool InMainWindow(QObject* receiver) const {
    if (auto* widget = qobject_cast<QWidget*>(receiver)) return widget->window() == mainWindow_;
    if (auto* window = qobject_cast<QWindow*>(receiver)) return window == mainWindow_->windowHandle();
    return false;
  }

  QWidget* mainWindow_;
};

}  // namespace

void QtHost::SetStatusLine(int line, std::string_view text) {
  if (window_ != nullptr) window_->SetStatusLine(line, QString::fromUtf8(text.data(), qsizetype(text.size())));
}

BoxAnswer QtHost::ShowBox(BoxKind kind, std::string_view title, std::string_view text) {
  // A box that waits for the user shows the normal pointer, even inside a long task.
  const bool wait = waitCursor_;
  if (wait) SetWaitCursor(false);
  const BoxAnswer answer = services_.ShowBox(kind, title, text);
  if (wait) SetWaitCursor(true);
  return answer;
}

namespace {

// Milliseconds of a clock that costs a few nanoseconds to read (a 1 to 4 ms resolution is
// plenty for a 40 ms period).
std::int64_t CoarseMilliseconds() {
#ifdef CLOCK_MONOTONIC_COARSE
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  return std::int64_t(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
#else
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
#endif
}

}  // namespace

bool QtHost::PollAbort() {
  // Callers look every 4096 frames (the synthesis and song writers, the threaded import) or
  // after every line (the import of the box's text): the clock alone decides, so that every
  // look may find the event loop due, and it is cheap enough to ask on every call.
  if (window_ == nullptr) return false;
  const std::int64_t now = CoarseMilliseconds();
  if (now - lastEventsMs_ < 40) return false;  // the event loop runs every 40 ms at most
  lastEventsMs_ = now;
  return PollEvents();
}

bool QtHost::PollEvents() {
  AbortFilter filter(window_);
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

std::string QtHost::Caption() const { return window_ != nullptr ? window_->windowTitle().toStdString() : std::string(); }

WaveAudio* QtHost::WaveDevices() {
  if (waveDevices_ != nullptr) return waveDevices_;
  if (!systemDevices_) systemDevices_ = std::make_unique<QtWaveAudio>();
  return systemDevices_.get();
}

void QtHost::LiveInputChanged() {
  if (window_ != nullptr) window_->LiveInputChanged();
}

void QtHost::PostWaveNotice(WaveNotice notice) {
  if (window_ == nullptr) return;
  QPointer<TFormPrincipal> window(window_);
  QMetaObject::invokeMethod(
      window_, [window, notice] { if (window) window->WaveNoticeArrived(notice); }, Qt::QueuedConnection);
}

}  // namespace tarvelo::gui
