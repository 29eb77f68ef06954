#pragma once

#include <memory>

#include "shell/host.h"

class QWidget;

namespace smb3::ui {

class SplashWindow;

// The editor's outside world in the Qt program: message boxes, the input box, the
// splash window and the entry transition on the main window's view. The main
// window attaches itself once it exists; before that, boxes have no parent.
class QtHost : public shell::Host {
public:
    QtHost();
    ~QtHost() override;

    void attach(QWidget* window, QWidget* view);

    void showMessage(const std::string& title, const std::string& text,
                     shell::MessageIcon icon) override;
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;

    void splashShow(const std::string& versionText) override;
    void splashProgress(int progressValue) override;
    void splashClose() override;
    const SplashWindow* splash() const { return m_splash.get(); }

    void playEntryTransition(const std::function<void(double)>& drawFrame) override;

private:
    QWidget* m_window = nullptr;
    QWidget* m_view = nullptr;
    std::unique_ptr<SplashWindow> m_splash;
};

} // namespace smb3::ui
