/*
 * Notices the loss of a native window by two routes that meet in tellGone(). The application-wide
 * native filter is installed on construction but ignores X events until watch() has found a window
 * handle; that call also puts the Qt event filter on the handle.
 */
#include "ui/window_gone.h"

#include <QCoreApplication>
#include <QPlatformSurfaceEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <xcb/xproto.h>

namespace smb3::ui {

WindowGoneWatch::WindowGoneWatch(QWidget& window, std::function<void()> gone)
    : QObject(&window), m_window(window), m_gone(std::move(gone)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowGoneWatch::~WindowGoneWatch() {
    // The application object may be gone before this one is; instance() is then null.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
}

void WindowGoneWatch::watch() {
    QWindow* native = m_window.windowHandle();
    if (!native || native == m_watched)
        return;
    m_watched = native;
    native->installEventFilter(this);
}

bool WindowGoneWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (m_stopped || eventType != "xcb_generic_event_t" || !m_watched)
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by another client, so 0x91 counts as 0x11 (17,
    // DestroyNotify) too.
    if ((event->response_type & 0x7F) != XCB_DESTROY_NOTIFY)
        return false;
    const auto* destroyed = static_cast<const xcb_destroy_notify_event_t*>(message);
    if (destroyed->window == m_window.effectiveWinId())
        tellGone();
    // False even for a match, so Qt still handles the event itself.
    return false;
}

bool WindowGoneWatch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_watched && event->type() == QEvent::PlatformSurface &&
        static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
            QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed) {
        // Qt destroys the platform window also to make it again (another screen, other
        // window flags): only one that stays gone counts.
        QTimer::singleShot(0, this, [this] { checkGone(); });
    }
    return false;
}

void WindowGoneWatch::checkGone() {
    const QWindow* native = m_window.windowHandle();
    // A QWindow can outlive its platform window, so handle() is tested as well.
    if (native && native->handle()) {
        watch();
        return;
    }
    tellGone();
}

void WindowGoneWatch::tellGone() {
    if (m_stopped)
        return;
    // Set before the callback, so that a call made from inside it ends at the check above.
    m_stopped = true;
    m_gone();
}

} // namespace smb3::ui
