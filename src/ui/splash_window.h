#pragma once

#include <string>

#include <QImage>
#include <QWidget>

class QLabel;

namespace smb3::ui {

// The window shown while the tables are built: the program's name, its version
// text and a 200 x 13 pixel progress bar for values from 0 to 1,000,000.
class SplashWindow : public QWidget {
public:
    explicit SplashWindow(const std::string& versionText);

    // Draws the bar for the value and shows it at once.
    void setProgress(int progressValue);

    QString titleText() const;
    QString versionText() const;
    const QImage& bar() const { return m_bar; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_title;
    QLabel* m_version;
    QWidget* m_barWidget;
    QImage m_bar;
};

} // namespace smb3::ui
