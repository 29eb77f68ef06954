// smb3_chrome_window [bare]
//
// The yardstick of the editor's start-up, written with Qt alone and none of the editor's
// code: a main window with the chrome the editor shows at zoom 2 (its menus and their
// items written out below, a status bar, the four panel labels in Arial 16 pt and a
// 512 x 480 picture), or with `bare` an empty main window. Quits after the window's
// first paint and prints the time since SMB3_BENCH_START_NS and the peak memory
// (bench/first_paint.h); scripts/bench runs it in turn with the editor.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <QApplication>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>

#include "bench/first_paint.h"

namespace {

// A menu item: caption and shortcut; a caption starting with '>' opens a submenu of
// the items up to the one starting with '<'; "-" is a separator; '*' marks a
// checkable item.
constexpr const char* kMenus[][20][2] = {
    {{"&Levels"},
     {"&Save", "Ctrl+S"},
     {"&Open image ...", "Ctrl+O"},
     {">Open &recent"},
     {"demo.nes"},
     {"<"},
     {"-"},
     {"&Go to Map Pointers mode"},
     {"G&o to Map Sprites mode"},
     {"&Move start point on map ..."},
     {"-"},
     {"&Enter level", "Ctrl+E"},
     {"E&nter level from specified offset and object set ...", "Ctrl+L"},
     {"E&xit level", "Ctrl+X"},
     {"-"},
     {"&Test in emulator", "F5"},
     {"E&xport patch ..."},
     {"-"},
     {"&Quit", "Ctrl+Q"}},
    {{"&Edit"},
     {"&Undo", "Ctrl+Z"},
     {"&Redo", "Ctrl+Y"},
     {"-"},
     {"&Delete object", "Del"},
     {"D&uplicate object", "Ctrl+D"},
     {"-"},
     {"Cu&t", "Ctrl+X"},
     {"&Copy", "Ctrl+C"},
     {"&Paste", "Ctrl+V"},
     {"Change to chosen kind", "Ctrl+R"}},
    {{"&Options"},
     {"*&View map sprites when not in Map Sprites mode", "Ctrl+V"},
     {"*View level &background", "Ctrl+B"},
     {"*Use Map Objects &toolbox", "Ctrl+J"},
     {"*Object &palette", "Ctrl+K"},
     {"*&Overview", "Ctrl+W"},
     {"*Ask before discarding unsaved edits"},
     {"-"},
     {">&Zoom"},
     {"*&1x", "Ctrl+1"},
     {"*&2x", "Ctrl+2"},
     {"*&3x", "Ctrl+3"},
     {"*&4x", "Ctrl+4"},
     {"<"},
     {"-"},
     {"&Emulator command ..."}},
    {{"O&ther"},
     {"Edit &color palettes ...", "Ctrl+P"},
     {"Edit starting &time for levels", "Ctrl+T"},
     {"Edit starting &status ...", "Ctrl+A"}},
    {{"&Help"}, {"&Keys ...", "F1"}, {"&About ..."}},
};

void addMenus(QMenuBar& bar) {
    for (const auto& menu : kMenus) {
        QMenu* into = bar.addMenu(menu[0][0]);
        QMenu* top = into;
        for (int i = 1; i < 20 && menu[i][0]; ++i) {
            const std::string caption = menu[i][0];
            if (caption == "-") {
                into->addSeparator();
            } else if (caption[0] == '>') {
                into = into->addMenu(QString::fromStdString(caption.substr(1)));
            } else if (caption[0] == '<') {
                into = top;
            } else {
                const bool checkable = caption[0] == '*';
                QAction* action = into->addAction(
                    QString::fromStdString(checkable ? caption.substr(1) : caption));
                action->setCheckable(checkable);
                if (menu[i][1])
                    action->setShortcut(QKeySequence(menu[i][1]));
            }
        }
    }
}

// A picture painted as it is, without scaling.
class Picture : public QWidget {
public:
    Picture(QSize size, QWidget* parent) : QWidget(parent), m_image(size, QImage::Format_RGB32) {
        m_image.fill(0x5C94FC);
        setFixedSize(size);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, m_image); }

private:
    QImage m_image;
};

// The client area of the editor's window at zoom 2 with the game's 16 x 15 block view.
QWidget* clientArea(QWidget* parent) {
    auto* client = new QWidget(parent);
    client->setFixedSize(818, 510);
    (new Picture(QSize(512, 480), client))->move(12, 16);
    const QRect boxes[] = {
        {544, 16, 258, 32}, {544, 48, 258, 48}, {544, 96, 258, 32}, {544, 128, 258, 290}};
    const char* texts[] = {"Map pointer #00/08", "X: 04  Y: 02", "Object set 1 (Plain)",
                           "Level at 1E010, enemies at C100"};
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(texts[i], client);
        label->setFont(QFont("Arial", 16));
        label->setWordWrap(true);
        label->setGeometry(boxes[i]);
    }
    return client;
}

int showWindow(bool bare) {
    QMainWindow window;
    if (bare) {
        window.resize(409, 280);
    } else {
        addMenus(*window.menuBar());
        for (const char* text : {"demo.nes", "Zoom 2x"})
            window.statusBar()->addPermanentWidget(new QLabel(text, &window));
        window.setCentralWidget(clientArea(&window));
    }
    smb3::bench::QuitAfterFirstPaint quit;
    window.installEventFilter(&quit);
    window.show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::string what = argc > 1 ? argv[1] : "";
    if (argc > 2 || (argc == 2 && what != "bare")) {
        std::fputs("usage: smb3_chrome_window [bare]\n", stderr);
        return 2;
    }
    QApplication app(argc, argv);
    return showWindow(what == "bare");
}
