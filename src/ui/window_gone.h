#pragma once

#include <functional>

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>
#include <QWindow>

class QWidget;

namespace smb3::ui {

// Tells once when a shown window's native window goes without a close event: the
// X window destroyed by another program (its DestroyNotify, as the xcb platform
// hands it over), or the platform window destroyed and not made again. Nothing can
// be asked in such a window any more.
class WindowGoneWatch : public QObject, public QAbstractNativeEventFilter {
public:
    WindowGoneWatch(QWidget& window, std::function<void()> gone);
    ~WindowGoneWatch() override;
    WindowGoneWatch(const WindowGoneWatch&) = delete;
    WindowGoneWatch& operator=(const WindowGoneWatch&) = delete;

    // Watches the native window the widget has now; called again once it has one.
    void watch();
    // The window closes the ordinary way from now on: nothing more is told.
    void stop() { m_stopped = true; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void checkGone();
    void tellGone();

    QWidget& m_window;
    std::function<void()> m_gone;
    QPointer<QWindow> m_watched;
    bool m_stopped = false;
};

} // namespace smb3::ui
