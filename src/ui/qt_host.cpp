#include "ui/qt_host.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "shell/editor.h"
#include "ui/dialog_window.h"
#include "ui/main_window.h"
#include "ui/map_tool_window.h"
#include "ui/object_palette_window.h"
#include "ui/splash_window.h"
#include "ui/status_line.h"
#include "ui/tool_placement.h"
#include "ui/view_widget.h"

namespace smb3::ui {

namespace {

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

QtHost::~QtHost() {
    delete m_tool.data(); // null when it went with the main window
}

void QtHost::attach(MainWindow& window, shell::Editor& editor) {
    m_main = &window;
    m_view = window.view();
    m_editor = &editor;
}

void QtHost::showMessage(const std::string& title, const std::string& text,
                         shell::MessageIcon icon) {
    QMessageBox box(boxIcon(icon), QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::Ok, m_main);
    box.exec();
}

int QtHost::showMessageWithChoices(const std::string& title, const std::string& text,
                                   shell::MessageIcon icon,
                                   const std::vector<std::string>& choices) {
    QMessageBox box(boxIcon(icon), QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::Ok, m_main);
    std::vector<QPushButton*> buttons;
    for (const std::string& choice : choices)
        buttons.push_back(box.addButton(QString::fromStdString(choice), QMessageBox::ActionRole));
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
    for (size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i])
            return static_cast<int>(i);
    return -1;
}

shell::Answer QtHost::askSaveChanges(const std::string& title, const std::string& text) {
    QMessageBox box(QMessageBox::Question, QString::fromStdString(title),
                    QString::fromStdString(text),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, m_main);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return shell::Answer::Save;
    case QMessageBox::Discard:
        return shell::Answer::Discard;
    default:
        return shell::Answer::Cancel;
    }
}

bool QtHost::confirmWrite(const std::string& title, const std::string& text) {
    QMessageBox box(QMessageBox::Warning, QString::fromStdString(title),
                    QString::fromStdString(text), QMessageBox::NoButton, m_main);
    QPushButton* write = box.addButton("&Write anyway", QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == write;
}

void QtHost::statusMessage(const std::string& text) {
    if (m_main)
        m_main->statusLine()->note(text);
}

std::optional<std::string> QtHost::inputBox(const std::string& prompt, const std::string& title,
                                            const std::string& defaultText) {
    bool ok = false;
    const QString answer =
        QInputDialog::getText(m_main, QString::fromStdString(title), QString::fromStdString(prompt),
                              QLineEdit::Normal, QString::fromStdString(defaultText), &ok);
    if (!ok)
        return std::nullopt;
    return answer.toStdString();
}

void QtHost::showAbout(const std::string& title, const std::string& text) {
    const std::string qt = std::string("Qt ") + qVersion() + " (built with Qt " QT_VERSION_STR ")";
    showMessage(title, text + "\n\n" + qt, shell::MessageIcon::Information);
}

void QtHost::splashShow(const std::string& versionText) {
    m_splash = std::make_unique<SplashWindow>(versionText);
    m_splash->show();
    m_splash->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    m_splashShown = std::chrono::steady_clock::now();
}

void QtHost::splashProgress(int progressValue) {
    if (!m_splash)
        return;
    m_splash->setProgress(progressValue);
    // The bar is shown again once a frame (and when full), not for every step: the
    // steps come faster than a screen shows them.
    using Clock = std::chrono::steady_clock;
    const Clock::time_point now = Clock::now();
    if (progressValue < 1000000 && now - m_splashShown < std::chrono::milliseconds(16))
        return;
    m_splashShown = now;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtHost::splashClose() {
    m_splash.reset();
}

void QtHost::playEntryTransition(double durationMs, const std::function<void(double)>& drawFrame) {
    // Paced by the clock, not by a timer; events other than input keep being
    // handled so that the window never stops painting for longer than a frame.
    using Clock = std::chrono::steady_clock;
    const Clock::time_point t0 = Clock::now();
    double elapsed = 0.0;
    do {
        elapsed = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        drawFrame(std::min(elapsed, durationMs));
        if (m_view)
            m_view->repaint();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (elapsed < durationMs)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (elapsed < durationMs);
}

void QtHost::runDialog(window::DialogModel& dialog) {
    if (dialog.finished())
        return;
    {
        DialogWindow window(dialog, m_main);
        window.exec();
    }
    // OK may have changed the view, the level or the colours of the map tiles. The
    // keys go back to the main window, not to the tool window beside it.
    if (m_main) {
        m_main->refresh();
        m_main->activateWindow();
    }
    if (m_tool)
        m_tool->refresh();
}

std::optional<std::string> QtHost::chooseFile(const FileChoice& choice) {
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent)
        parent = m_main;
    const QString title = QString::fromStdString(choice.title);
    const QString start = QString::fromStdString(choice.startPath);
    const QString filter = QString::fromStdString(choice.filter);
    const QString picked = choice.forSaving
                               ? QFileDialog::getSaveFileName(parent, title, start, filter)
                               : QFileDialog::getOpenFileName(parent, title, start, filter);
    if (picked.isEmpty())
        return std::nullopt;
    return picked.toStdString();
}

MapToolWindow* QtHost::mapToolWindow() const {
    return m_tool;
}

void QtHost::mapToolChanged() {
    dialogs::MapToolModel* model = m_editor ? m_editor->mapToolWindow() : nullptr;
    const int zoom = model ? mapToolZoom(*model) : 1;
    // A window of another zoom is made again: its every widget is laid out by the zoom.
    if (m_tool && (m_tool->model() != model || m_tool->zoom() != zoom))
        dropMapTool();
    if (!model)
        return;
    if (!m_tool) {
        m_tool = new MapToolWindow(
            *model, zoom, [this] { mapToolCloseBox(); }, m_main);
        m_tool->onUse([this] {
            if (m_main)
                m_main->takeKeys();
        });
        m_tool->show();
    }
    m_tool->refresh();
}

// The tool window follows the main window's zoom, as far as its screen has room.
int QtHost::mapToolZoom(const window::DialogModel& model) const {
    const int zoom = m_editor ? m_editor->zoom() : 1;
    if (!m_main || !m_main->screen())
        return zoom;
    const QRect area = m_main->screen()->availableGeometry();
    const int title = m_main->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const shell::WindowRoom room{
        area.width(), area.height(), model.clientWidth(), model.clientHeight(), 0, title};
    return std::min(zoom, shell::largestFittingZoom(room));
}

// The editor has already let go of the model. This may run inside the window's own
// close event, so the window is deleted once that event is over.
std::string QtHost::clipboardText() {
    return QGuiApplication::clipboard()->text().toStdString();
}

void QtHost::setClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    m_clipboardKnown = false;
}

bool QtHost::clipboardHasText() {
    if (!m_clipboardKnown) {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        m_clipboardHasText = data && data->hasText();
        m_clipboardKnown = true;
    }
    return m_clipboardHasText;
}

ObjectPaletteWindow* QtHost::objectPaletteWindow() const {
    return m_palette;
}

void QtHost::placeObjectPalette() {
    if (m_palette && m_main && m_palette->isVisible())
        placeToolBeside(*m_palette, *m_main);
}

// Shown beside the main window while the editor has a palette, made on first need.
void QtHost::objectPaletteChanged() {
    const bool shown = m_editor && m_editor->objectPalette();
    if (!shown) {
        if (m_palette)
            m_palette->hide();
        return;
    }
    if (!m_palette) {
        m_palette = new ObjectPaletteWindow(
            *m_editor,
            [this] {
                if (m_main)
                    m_main->refresh();
            },
            m_main);
        // As a click in the Map objects window does.
        m_palette->onKeysBack([this] {
            if (m_main)
                m_main->takeKeys();
        });
        if (m_main)
            placeToolBeside(*m_palette, *m_main);
    }
    m_palette->refresh();
    if (!m_palette->isVisible()) {
        m_palette->show();
        if (m_main)
            placeToolBeside(*m_palette, *m_main); // its frame is known now
    }
}

void QtHost::dropMapTool() {
    m_tool->detach();
    m_tool->hide();
    m_tool->deleteLater();
    m_tool = nullptr;
}

void QtHost::mapToolCloseBox() {
    if (!m_editor)
        return;
    m_editor->closeMapToolWindow();
    if (m_main)
        m_main->refresh(); // the check mark of the menu item goes
}

// Positions are given relative to the available area of the main window's screen,
// so that the placement rule works on any screen of several.
std::optional<shell::Host::ScreenPlacement> QtHost::screenPlacement() {
    if (!m_main || !m_main->screen())
        return std::nullopt;
    const QScreen& screen = *m_main->screen();
    const QRect area = screen.availableGeometry();
    const QRect frame = m_main->frameGeometry();
    ScreenPlacement where;
    where.mainLeft = frame.left() - area.left();
    where.mainTop = frame.top() - area.top();
    where.mainWidth = frame.width();
    where.screenWidth = area.width();
    where.toolLeft = m_tool ? m_tool->frameGeometry().left() - area.left() : 0;
    where.logicalDpi = screen.logicalDotsPerInch();
    return where;
}

std::optional<shell::WindowRoom> QtHost::windowRoom() {
    if (!m_main || !m_main->screen())
        return std::nullopt;
    return m_main->roomOnScreen();
}

void QtHost::moveMapTool(int left, int top) {
    if (!m_tool || !m_main || !m_main->screen())
        return;
    const QPoint origin = m_main->screen()->availableGeometry().topLeft();
    m_tool->move(origin + QPoint(left, top)); // the frame's position, for a window
}

} // namespace smb3::ui
