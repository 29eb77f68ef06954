#include "ui/splash_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>

#include "ui/scaling.h"

namespace smb3::ui {

namespace {

constexpr int kBarWidth = 200;
constexpr int kBarHeight = 13;

// Shows the splash window's bar.
class BarWidget : public QWidget {
public:
    explicit BarWidget(SplashWindow& splash) : QWidget(&splash), m_splash(splash) {
        setFixedSize(kBarWidth, kBarHeight);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, m_splash.bar()); }

private:
    const SplashWindow& m_splash;
};

// Both texts are in the regular face of the panel's Arial, the version at the panel's
// own size: the fonts the window loads for its labels anyway (another face or size
// costs a visible part of the start-up).
QLabel* arialLabel(const QString& text, int zoom, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(scaledFont(editorFont(), zoom));
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

SplashWindow::SplashWindow(const std::string& versionText)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint),
      m_bar(kBarWidth, kBarHeight, QImage::Format_RGB32) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_title = arialLabel("The SMB3 Level Vintrope", 2, this);
    m_version = arialLabel(QString::fromStdString(versionText), 1, this);
    m_barWidget = new BarWidget(*this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 18);
    layout->setSpacing(10);
    layout->addWidget(m_title);
    layout->addWidget(m_version);
    layout->addWidget(m_barWidget, 0, Qt::AlignHCenter);
    setProgress(0);
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void SplashWindow::setProgress(int progressValue) {
    m_progress = progressValue;
    m_barWidget->update(); // painted with the next events the host lets through
}

const QImage& SplashWindow::bar() const {
    if (m_barProgress != m_progress) {
        QPainter painter(&m_bar);
        painter.fillRect(QRect(0, 0, kBarWidth, kBarHeight), QColor(192, 192, 255));
        painter.fillRect(QRect(0, 0, m_progress / 5000, kBarHeight), QColor(0, 0, 128));
        m_barProgress = m_progress;
    }
    return m_bar;
}

void SplashWindow::paintEvent(QPaintEvent*) {
    // Without a title bar the window needs an edge of its own.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // A one-pixel outline reaches one pixel past the rectangle's right and bottom, hence the
    // smaller rectangle.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

QString SplashWindow::titleText() const {
    return m_title->text();
}
QString SplashWindow::versionText() const {
    return m_version->text();
}

} // namespace smb3::ui
