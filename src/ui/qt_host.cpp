#include "ui/qt_host.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <QCoreApplication>
#include <QInputDialog>
#include <QMessageBox>

#include "ui/splash_window.h"

namespace smb3::ui {

namespace {

constexpr double kTransitionMs = 550.0;

QMessageBox::Icon boxIcon(shell::MessageIcon icon) {
    switch (icon) {
    case shell::MessageIcon::Critical:
        return QMessageBox::Critical;
    case shell::MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case shell::MessageIcon::Information:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

} // namespace

QtHost::QtHost() = default;
QtHost::~QtHost() = default;

void QtHost::attach(QWidget* window, QWidget* view) {
    m_window = window;
    m_view = view;
}

void QtHost::showMessage(const std::string& title, const std::string& text,
                         shell::MessageIcon icon) {
    QMessageBox box(boxIcon(icon), QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::Ok, m_window);
    box.exec();
}

std::optional<std::string> QtHost::inputBox(const std::string& prompt, const std::string& title,
                                            const std::string& defaultText) {
    bool ok = false;
    const QString answer = QInputDialog::getText(m_window, QString::fromStdString(title),
                                                 QString::fromStdString(prompt), QLineEdit::Normal,
                                                 QString::fromStdString(defaultText), &ok);
    if (!ok)
        return std::nullopt;
    return answer.toStdString();
}

void QtHost::splashShow(const std::string& versionText) {
    m_splash = std::make_unique<SplashWindow>(versionText);
    m_splash->show();
    m_splash->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtHost::splashProgress(int progressValue) {
    if (!m_splash)
        return;
    m_splash->setProgress(progressValue);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtHost::splashClose() {
    m_splash.reset();
}

void QtHost::playEntryTransition(const std::function<void(double)>& drawFrame) {
    // Paced by the clock, not by a timer; events other than input keep being
    // handled so that the window never stops painting for longer than a frame.
    using Clock = std::chrono::steady_clock;
    const Clock::time_point t0 = Clock::now();
    double elapsed = 0.0;
    do {
        elapsed = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        drawFrame(std::min(elapsed, kTransitionMs));
        if (m_view)
            m_view->repaint();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (elapsed < kTransitionMs)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (elapsed < kTransitionMs);
}

} // namespace smb3::ui
