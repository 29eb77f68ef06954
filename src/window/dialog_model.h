#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "gfx/surface.h"

namespace smb3::window {

enum class ControlKind { Label, TextBox, List, ScrollBar, CheckBox, Button, Surface, Group, Line };

// One control of a dialog: where it stands (client pixels at zoom 1), what it shows
// and its value. Names follow the dialog's own (`ad0`, `List5`, `HScroll1_2`,
// `Check1_3`, `t16`, `pals0`); array members are written name + index, with an
// underscore when the name ends in a digit.
struct Control {
    std::string name;
    ControlKind kind = ControlKind::Label;
    int x = 0, y = 0, width = 0, height = 0;
    std::string text;               // label, text box, caption of check box/button/group
    std::vector<std::string> items; // list items
    int value = 0;                  // list selection, scroll value, check state 0/1
    int minimum = 0, maximum = 0;   // scroll range
    int largeStep = 1;              // scroll bar page step
    const gfx::Surface* surface = nullptr;
    gfx::Rgb background = 0xFFFFFFFF; // buttons: a colour, or 0xFFFFFFFF for the default
    // Text boxes: what the user may type in the window (`replay`'s `dialog set` puts any
    // text, as if pasted).
    bool hexOnly = false;
    int maxLength = 0; // characters; 0 for no limit
    std::string toolTip;
};

// The text a text box holds once the user has typed `typed` into it in the window:
// hex digits in upper case in a hex-only box; nullopt when the box refuses it (a
// character that is no hex digit, or more than maxLength characters).
std::optional<std::string> typedText(const Control& box, const std::string& typed);

// One row of a dialog's layout table: a control's name, kind, place and text.
struct LayoutRow {
    const char* name;
    ControlKind kind;
    int x, y, width, height;
    const char* text;
};

// The logic of a modal dialog, kept in the core: the front end builds widgets from
// `controls()`, writes what the user changes into them, and calls changed(),
// mouse(), ok(), cancel() or closeBox(); afterwards it refreshes every widget from
// the controls again. `finished()` says the dialog is to close.
class DialogModel {
public:
    virtual ~DialogModel() = default;

    virtual std::string title() const = 0;
    int clientWidth() const { return m_width; }
    int clientHeight() const { return m_height; }
    std::vector<Control>& controls() { return m_controls; }
    const std::vector<Control>& controls() const { return m_controls; }
    Control* find(const std::string& name);
    const Control* find(const std::string& name) const;

    // A control's text or value was changed by the user.
    virtual void changed(const std::string& name) { (void)name; }
    // Mouse on a surface control, X and Y in its pixels; press or move with buttons held.
    virtual void mouse(const std::string& surface, int button, double x, double y, bool press) {
        (void)surface, (void)button, (void)x, (void)y, (void)press;
    }
    virtual void ok() { m_finished = true; }
    virtual void cancel() { m_finished = true; }
    // The window's close box or Esc: by default the same as Cancel.
    virtual void closeBox() { cancel(); }

    bool finished() const { return m_finished; }

protected:
    void setSize(int width, int height) { m_width = width, m_height = height; }
    Control& add(Control c) {
        m_controls.push_back(std::move(c));
        return m_controls.back();
    }
    Control& control(const std::string& name) { return *find(name); }
    // Adds a control for every row of a layout table, in order.
    void addLayout(std::span<const LayoutRow> rows);
    void finish() { m_finished = true; }

private:
    std::vector<Control> m_controls;
    int m_width = 0, m_height = 0;
    bool m_finished = false;
};

} // namespace smb3::window
