#include "platform/qt/qt_wave_audio_reconnect.h"

#include <dlfcn.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaObject>
#include <QObject>
#include <cstring>
#include <map>

// The backend keeps its connection objects private (one for the device lists, one for the
// streams). The program sees them by standing in for three calls of the server's client
// library that the backend makes, and passing each on: the state callback names the
// backend object that owns a connection, a disconnect tells a connection lost in use (the
// backend retries it 3 s later), and the release of the connection object tells it is gone.
namespace {

struct pa_context;
using StateCallback = void (*)(pa_context*, void*);

struct BackendConnection {
  pa_context* context = nullptr;  // its current connection object, null when gone
  bool retryDue = false;          // lost in use: the backend connects again by itself
  QElapsedTimer since;            // since the connection went
};

// By backend object. Touched from the backend's calls, which all come from the thread
// that runs the devices.
std::map<void*, BackendConnection>& Connections() {
  static std::map<void*, BackendConnection> connections;
  return connections;
}

// Only the calls of Qt's own multimedia library are taken note of; the client library
// also lets go of references of its own.
bool FromQtMultimedia(void* returnAddress) {
  Dl_info info{};
  return dladdr(returnAddress, &info) != 0 && info.dli_fname != nullptr &&
         std::strstr(info.dli_fname, "libQt6Multimedia") != nullptr;
}

BackendConnection* OwnerOf(pa_context* context) {
  for (auto& [backend, c] : Connections())
    if (c.context == context) return &c;
  return nullptr;
}

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

void pa_context_set_state_callback(pa_context* context, StateCallback callback, void* user) {
  static const auto next = Next<void (*)(pa_context*, StateCallback, void*)>("pa_context_set_state_callback");
  if (user != nullptr && context != nullptr && FromQtMultimedia(__builtin_return_address(0))) {
    BackendConnection& c = Connections()[user];
    c.context = context;
    c.retryDue = false;
  }
  next(context, callback, user);
}

void pa_context_disconnect(pa_context* context) {
  static const auto next = Next<void (*)(pa_context*)>("pa_context_disconnect");
  if (context != nullptr && FromQtMultimedia(__builtin_return_address(0)))
    if (BackendConnection* c = OwnerOf(context)) c->retryDue = true;
  next(context);
}

void pa_context_unref(pa_context* context) {
  static const auto next = Next<void (*)(pa_context*)>("pa_context_unref");
  if (context != nullptr && FromQtMultimedia(__builtin_return_address(0)))
    if (BackendConnection* c = OwnerOf(context)) {
      c->context = nullptr;
      c->since.start();
    }
  next(context);
}

}  // extern "C"

namespace tarvelo::gui {

namespace {

constexpr qint64 kBackendRetryMs = 3000;  // the backend's own retry, after a loss in use
constexpr qint64 kRetryGraceMs = 300;

bool AnyRetryDue() {
  for (auto& [backend, c] : Connections())
    if (c.context == nullptr && c.retryDue && c.since.elapsed() < kBackendRetryMs + kRetryGraceMs) return true;
  return false;
}

}  // namespace

bool ReviveSoundServerConnection() {
  // The backend's own retries first, so that it never connects twice over.
  while (AnyRetryDue()) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
  bool connected = true;
  for (auto& [backend, c] : Connections()) {
    if (c.context != nullptr) continue;
    auto* object = static_cast<QObject*>(backend);
    if (QByteArray(object->metaObject()->className()) != "QPulseAudioEngine") continue;
    c.retryDue = false;
    // Connects at once, or fails at once while the server is still away.
    QMetaObject::invokeMethod(object, "prepare", Qt::DirectConnection);
    connected = connected && c.context != nullptr;
  }
  return connected;
}

}  // namespace tarvelo::gui
