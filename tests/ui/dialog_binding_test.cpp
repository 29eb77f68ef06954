/*
 * Checks how a window::DialogModel is tied to Qt widgets, without the editor or an image.
 * ProbeDialog is a model that records the calls it gets, and DialogWindow or a bare ControlPanel
 * builds widgets for its controls. The tests act on the widgets with simulated input and then read
 * the recorded calls, the model's control values and the widgets themselves. Data runs both ways:
 * a user's change is stored in the control and reported through changed(), and what the model
 * alters in reply appears in the widgets.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "ui/control_panel.h"
#include "ui/dialog_window.h"
#include "ui/scaling.h"
#include "ui/view_widget.h"
#include "window/dialog_model.h"

namespace smb3::ui {
namespace {

using window::ControlKind;

// Fields not set here, such as the range of a scroll bar, keep the defaults of Control and are
// filled in through the reference that add() returns.
window::Control placed(const char* name, ControlKind kind, QRect box, const char* text = "") {
    window::Control c;
    c.name = name, c.kind = kind, c.text = text;
    c.x = box.x(), c.y = box.y(), c.width = box.width(), c.height = box.height();
    return c;
}

// A dialog with one control of every kind that notes every call. Changing the check
// box moves the scroll bar, as a dialog's own rules do; Cancel is refused and the
// close box works only the second time.
class ProbeDialog : public window::DialogModel {
public:
    static constexpr gfx::Rgb kRed = gfx::rgb(255, 0, 0);

    ProbeDialog() {
        setSize(200, 150);
        add(placed("frame", ControlKind::Group, {2, 2, 196, 60}, "Frame"));
        add(placed("label", ControlKind::Label, {8, 10, 80, 17}, "Hello"));
        add(placed("text", ControlKind::TextBox, {90, 8, 60, 21}, "AB"));
        // The returned reference is used up before the next add(), so nothing here relies on it
        // staying valid when controls are added.
        window::Control& list = add(placed("list", ControlKind::List, {8, 30, 80, 30}));
        list.items = {"zero", "one", "two"};
        list.value = 1;
        window::Control& bar = add(placed("bar", ControlKind::ScrollBar, {90, 32, 100, 17}));
        bar.minimum = 2, bar.maximum = 20, bar.largeStep = 5, bar.value = 4;
        add(placed("check", ControlKind::CheckBox, {8, 66, 80, 17}, "Check"));
        add(placed("surf", ControlKind::Surface, {100, 66, 10, 8})).surface = &m_surface;
        add(placed("line", ControlKind::Line, {8, 90, 180, 1}));
        add(placed("Other", ControlKind::Button, {8, 100, 50, 21}, "Other")).background = kRed;
        add(placed("OK", ControlKind::Button, {70, 120, 50, 21}, "OK"));
        add(placed("Cancel", ControlKind::Button, {130, 120, 50, 21}, "Cancel"));
    }

    std::string title() const override { return "Probe"; }
    // Rewriting the label on each change gives the tests something to see in a widget the user did
    // not touch. The 7 differs from the bar's first value 4 and from the 11 a test sets.
    void changed(const std::string& name) override {
        calls.push_back("changed " + name);
        control("label").text = name + " changed";
        if (name == "check")
            control("bar").value = 7;
    }
    // A stream prints 2.5 as "2.5" without trailing zeros, which keeps the expected strings short.
    void mouse(const std::string& surface, int button, double x, double y, bool press) override {
        std::ostringstream call;
        call << "mouse " << surface << " " << button << " " << x << " " << y
             << (press ? " press" : " move");
        calls.push_back(call.str());
    }
    // finish() is what lets the window close; cancel() below leaves it out, so the window must
    // stay open.
    void ok() override {
        calls.push_back("ok");
        finish();
    }
    void cancel() override { calls.push_back("cancel"); }
    void closeBox() override {
        calls.push_back("closeBox");
        // The first try only counts; from the second on the dialog finishes.
        if (++m_closeTries > 1)
            finish();
    }

    std::vector<std::string> calls;

private:
    // As large as the box of "surf" in layout units, so at zoom 1 a surface pixel is a widget
    // pixel. The control keeps only a pointer to it.
    gfx::Surface m_surface{10, 8};
    int m_closeTries = 0;
};

// Finds a widget by its object name, which has to be the control's name, at any depth below the
// window. It throws when there is none of that type, so a test fails with the name in the message
// and no null reference is used.
template <typename W> W& widget(QWidget& window, const char* name) {
    W* w = window.findChild<W*>(name);
    if (!w)
        throw std::runtime_error(std::string("no widget ") + name);
    return *w;
}

// The model is declared first because the window refers to it: it is built before the window and
// destroyed after it.
struct Probe {
    ProbeDialog model;
    DialogWindow window{model, nullptr};
    Probe() { window.show(); }
};

// The probe's controls on a panel of their own at zoom 2, as the map tool window
// builds its panel at the main window's zoom.
struct ZoomedProbe {
    // The order matters here too: the panel needs the model and the window. It is a child of the
    // window, which deletes it.
    ProbeDialog model;
    QWidget window;
    ControlPanel* panel = new ControlPanel(model, 2, &window);
    ZoomedProbe() {
        window.resize(panel->size());
        window.show();
    }
};

TEST(DialogBinding, ADialogKeepsItsLayoutAtZoomOneInTheLayoutsFont) {
    Probe p;
    EXPECT_EQ(p.window.windowTitle().toStdString(), "Probe");
    EXPECT_EQ(p.window.size(), QSize(200, 150));
    EXPECT_EQ(p.window.panel()->zoom(), 1);
    // Points are compared as floating-point sizes, since a font size need not be a whole number.
    EXPECT_DOUBLE_EQ(p.window.panel()->font().pointSizeF(), editorFont().pointSizeF());
    EXPECT_EQ(widget<QLabel>(p.window, "label").geometry(), QRect(8, 10, 80, 17));
    EXPECT_EQ(widget<QScrollBar>(p.window, "bar").geometry(), QRect(90, 32, 100, 17));
}

TEST(DialogBinding, BuildsEveryControlAtItsPlaceTimesThePanelsZoom) {
    ZoomedProbe p;
    QWidget& w = p.window;
    // Positions, sizes and the font grow by the same factor: the label's box 8, 10, 80, 17 becomes
    // 16, 20, 160, 34. Ranges, steps and values of the scroll bar are data and stay as they are.
    EXPECT_EQ(p.panel->size(), QSize(400, 300));
    EXPECT_DOUBLE_EQ(p.panel->font().pointSizeF(), 2 * editorFont().pointSizeF());

    EXPECT_EQ(widget<QGroupBox>(w, "frame").geometry(), QRect(4, 4, 392, 120));
    EXPECT_EQ(widget<QGroupBox>(w, "frame").title().toStdString(), "Frame");
    auto& label = widget<QLabel>(w, "label");
    EXPECT_EQ(label.geometry(), QRect(16, 20, 160, 34));
    EXPECT_EQ(label.text().toStdString(), "Hello");
    EXPECT_TRUE(label.wordWrap());
    // Plain text keeps Qt from taking a label with angle brackets for markup.
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
    EXPECT_EQ(widget<QLineEdit>(w, "text").text().toStdString(), "AB");

    auto& list = widget<QListWidget>(w, "list");
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.item(2)->text().toStdString(), "two");
    EXPECT_EQ(list.currentRow(), 1);

    auto& bar = widget<QScrollBar>(w, "bar");
    EXPECT_EQ(bar.orientation(), Qt::Horizontal);
    EXPECT_EQ(bar.geometry(), QRect(180, 64, 200, 34));
    EXPECT_EQ(bar.minimum(), 2);
    EXPECT_EQ(bar.maximum(), 20);
    EXPECT_EQ(bar.pageStep(), 5);
    EXPECT_EQ(bar.value(), 4);

    EXPECT_EQ(widget<QCheckBox>(w, "check").text().toStdString(), "Check");
    EXPECT_FALSE(widget<QCheckBox>(w, "check").isChecked());
    EXPECT_EQ(widget<ViewWidget>(w, "surf").geometry(), QRect(200, 132, 20, 16));
    EXPECT_EQ(widget<QFrame>(w, "line").frameShape(), QFrame::HLine);

    // Only a button with a colour of its own gets one.
    const QColor plain = widget<QPushButton>(w, "OK").palette().color(QPalette::Button);
    EXPECT_EQ(widget<QPushButton>(w, "Other").palette().color(QPalette::Button),
              QColor::fromRgb(ProbeDialog::kRed));
    // Makes sure the red of "Other" is not simply the colour buttons have anyway.
    EXPECT_NE(plain, QColor::fromRgb(ProbeDialog::kRed));
    EXPECT_FALSE(widget<QPushButton>(w, "OK").autoDefault());
}

TEST(DialogBinding, ChangesReachTheModelAndEveryWidgetIsShownAgain) {
    Probe p;
    QWidget& w = p.window;
    auto& edit = widget<QLineEdit>(w, "text");
    edit.setFocus();
    // Puts the cursor behind "AB" without selecting, so the typed C is appended and replaces
    // nothing.
    edit.end(false);
    QTest::keyClicks(&edit, "C");
    EXPECT_EQ(p.model.find("text")->text, "ABC");
    EXPECT_EQ(widget<QLabel>(w, "label").text().toStdString(), "text changed");

    // Setting the row or value in code sends the same Qt signals as a user's action, so the model
    // hears of it.
    widget<QListWidget>(w, "list").setCurrentRow(2);
    EXPECT_EQ(p.model.find("list")->value, 2);
    widget<QScrollBar>(w, "bar").setValue(11);
    EXPECT_EQ(p.model.find("bar")->value, 11);
    QTest::mouseClick(&widget<QCheckBox>(w, "check"), Qt::LeftButton);
    EXPECT_EQ(p.model.find("check")->value, 1);
    // The dialog moved the scroll bar; showing that is not a change by the user.
    EXPECT_EQ(widget<QScrollBar>(w, "bar").value(), 7);
    QTest::mouseClick(&widget<QPushButton>(w, "Other"), Qt::LeftButton);
    QTest::mouseClick(&widget<QPushButton>(w, "Cancel"), Qt::LeftButton);
    EXPECT_TRUE(w.isVisible()); // the dialog refused

    // The list has "changed bar" once, from setting 11. The later move to 7 came from the model; a
    // second entry would mean that showing a value is reported back as a change.
    const std::vector<std::string> expected = {"changed text",  "changed list",  "changed bar",
                                               "changed check", "changed Other", "cancel"};
    EXPECT_EQ(p.model.calls, expected);
}

TEST(DialogBinding, SurfaceMouseComesInSurfacePixels) {
    ZoomedProbe p;
    auto& surface = widget<ViewWidget>(p.window, "surf");
    // At zoom 2 the widget point 5, 7 is the surface point 2.5, 3.5; fractions are kept and not
    // rounded. The right button is reported as 2.
    QTest::mousePress(&surface, Qt::RightButton, {}, QPoint(5, 7));
    const QPoint to(9, 3);
    // Built by hand to choose the held buttons directly. A move reports them as a sum, left 1 plus
    // right 2 making 3, while the move without buttons and the release must add no call.
    QMouseEvent held(QEvent::MouseMove, to, surface.mapToGlobal(to), Qt::NoButton,
                     Qt::LeftButton | Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(&surface, &held);
    QMouseEvent free(QEvent::MouseMove, to, surface.mapToGlobal(to), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&surface, &free);
    QTest::mouseRelease(&surface, Qt::RightButton, {}, QPoint(5, 7));
    const std::vector<std::string> expected = {"mouse surf 2 2.5 3.5 press",
                                               "mouse surf 3 4.5 1.5 move"};
    EXPECT_EQ(p.model.calls, expected);
}

TEST(DialogBinding, CloseBoxAndEscapeAskTheModelAndOkCloses) {
    {
        Probe p;
        // Escape has to arrive as closeBox, not as cancel, and so counts as the first try. close()
        // is then the second, which the model accepts.
        QTest::keyClick(&p.window, Qt::Key_Escape);
        EXPECT_TRUE(p.window.isVisible()); // refused the first time
        p.window.close();
        EXPECT_FALSE(p.window.isVisible());
        EXPECT_EQ(p.model.calls, (std::vector<std::string>{"closeBox", "closeBox"}));
    }
    Probe p;
    QTest::mouseClick(&widget<QPushButton>(p.window, "OK"), Qt::LeftButton);
    EXPECT_FALSE(p.window.isVisible());
    EXPECT_EQ(p.model.calls, std::vector<std::string>{"ok"});
}

} // namespace
} // namespace smb3::ui
