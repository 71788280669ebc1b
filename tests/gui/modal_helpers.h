#pragma once

// Driving modal windows from a test: the action runs once the window is up.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <utility>

namespace tarvelo::test {

// Runs act on the active modal window once there is one (and, with a type, one of that type).
// The wait ends with context: a wait whose window never comes must not run into a later test.
template <typename Window = QWidget>
void OnModal(std::function<void(Window*)> act, QObject* context = qApp) {
  QTimer::singleShot(0, context, [act, context] {
    auto* modal = qobject_cast<Window*>(QApplication::activeModalWidget());
    if (modal == nullptr) {
      OnModal<Window>(act, context);
      return;
    }
    act(modal);
  });
}

// Runs act on the active modal window, whichever it is, once there is one.
inline void WhenModal(std::function<void(QWidget*)> act, QObject* context = qApp) {
  OnModal<QWidget>(std::move(act), context);
}

}  // namespace tarvelo::test
