#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "demo/demo_description.h"
#include "shell/editor.h"
#include "support/temp_file.h"
#include "ui/dialog_window.h"
#include "ui/main_window.h"
#include "ui/qt_host.h"

namespace smb3::ui {

// Message boxes and the input box would wait for a user; here they are noted. The
// dialogs and the map tool window are the real ones.
class RecordingHost : public QtHost {
public:
    void showMessage(const std::string& title, const std::string& text,
                     shell::MessageIcon) override {
        messages.push_back(title + " | " + text);
    }
    std::optional<std::string> inputBox(const std::string&, const std::string&,
                                        const std::string&) override {
        return std::nullopt;
    }
    // A file dialog answers `chosenFile` at once.
    std::optional<std::string> chooseFile(const FileChoice& choice) override {
        fileChoices.push_back(choice);
        return chosenFile;
    }
    std::vector<std::string> messages;
    std::vector<FileChoice> fileChoices;
    std::optional<std::string> chosenFile;
};

// One run of the program on a fresh demo image, with the settings in a temporary
// folder of its own.
struct Session {
    test::TempDir dir;
    demo::DemoBuild demo = demo::buildDemo();
    RecordingHost host;
    shell::Editor editor{host, dir.path() + "/"};
    std::unique_ptr<MainWindow> window;
    bool quitCalled = false;

    std::string romPath() const { return dir.file("demo.nes"); }
    std::string settingsPath() const { return dir.file("Tarnek.ini"); }
    const demo::DemoDescription& description() const { return demo.description; }

    bool open() {
        test::writeFile(romPath(), demo.image);
        if (!editor.startup(romPath()))
            return false;
        window = std::make_unique<MainWindow>(editor, host);
        window->onQuit([this] { quitCalled = true; });
        window->show();
        return true;
    }
    std::vector<uint8_t> image() const { return test::readFile(romPath()); }
    long long value(const std::string& name, const std::vector<int>& index = {}) const {
        return editor.stateValue(name, index).value();
    }
    QString label(int i) const { return window->panelLabel(i)->text(); }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(window->focusWidget(), key, modifiers);
    }
    // Menu shortcuts (Ctrl+letter) work only in the active window.
    bool activate() {
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get());
    }
};

// A test on a session opened before it starts.
class SessionTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(s.open()); }
    Session s;
};

// A test on a session whose window is active, as the menu shortcuts need.
class ActiveSessionTest : public SessionTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(SessionTest::SetUp());
        ASSERT_TRUE(s.activate());
    }
};

// Whether the keys go to the window (or come to it within the wait): a tool window
// counts as active together with its main window, so it is the focus window that tells.
inline bool keysGoTo(const QWidget& window) {
    return QTest::qWaitFor(
        [&window] { return QGuiApplication::focusWindow() == window.windowHandle(); });
}

// Runs `act` on the modal dialog once its exec() has started: a dialog blocks the
// caller until it closes. When `act` leaves the dialog open it is closed by force
// and the test fails, so that a broken binding cannot hang the run.
inline void whenDialogOpens(std::function<void(DialogWindow&)> act) {
    QTimer::singleShot(0, [act = std::move(act)] {
        auto* dialog = dynamic_cast<DialogWindow*>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "no dialog is open";
            return;
        }
        try {
            act(*dialog);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the dialog stayed open";
            dialog->done(QDialog::Rejected);
        }
    });
}

// The widget of the control `name`; throws when there is none, which fails the test.
template <typename W> W& controlWidget(QWidget& window, const char* name) {
    W* widget = window.findChild<W*>(name);
    if (!widget)
        throw std::runtime_error(std::string("no widget for the control ") + name);
    return *widget;
}

} // namespace smb3::ui
