#pragma once

#include <string>

#include <QImage>
#include <QWidget>

class QLabel;

namespace smb3::ui {

// The window shown while the tables are built: the program's name, its version
// text and a 200 x 13 pixel progress bar for values from 0 to 1,000,000. The bar's
// picture is drawn when it is painted or asked for, not at every step of the value.
class SplashWindow : public QWidget {
public:
    explicit SplashWindow(const std::string& versionText);

    // Shows the bar for the value with the next paint.
    void setProgress(int progressValue);

    QString titleText() const;
    QString versionText() const;
    const QImage& bar() const; // the bar's picture for the value now

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_title;
    QLabel* m_version;
    QWidget* m_barWidget;
    int m_progress = 0;
    mutable QImage m_bar;
    mutable int m_barProgress = -1; // the value m_bar shows
};

} // namespace smb3::ui
