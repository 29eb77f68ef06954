/*
 * Plays script lines against an open dialog in place of a user. run fetches a line, command picks
 * the handler by its second word, and the handler changes the dialog model or prints from it. Each
 * handler returns false through fail on a bad line, which makes run report the line and leave. The
 * failed mark stays set for the life of the driver, so one bad line in one dialog still shows
 * after later ones.
 */
#include "cli/dialog_driver.h"

#include <ostream>

#include "cli/script_numbers.h"
#include "gfx/png_writer.h"
#include "rom/short_text.h"

namespace smb3::cli {

using window::ControlKind;

// Returns false in every case, so that a handler can report and leave in one statement.
bool DialogDriver::fail(const std::string& message) {
    m_err << "smb3cli replay: " << message << "\n";
    m_failed = true;
    return false;
}

void DialogDriver::print(const window::DialogModel& dialog) {
    for (const auto& c : dialog.controls()) {
        // Text controls show their text and the others their number; a kind not listed, such as a
        // button or drawing surface, prints nothing.
        switch (c.kind) {
        case ControlKind::Label:
        case ControlKind::TextBox:
            m_out << c.name << ": " << c.text << "\n";
            break;
        case ControlKind::List:
        case ControlKind::ScrollBar:
        case ControlKind::CheckBox:
            m_out << c.name << ": " << c.value << "\n";
            break;
        default:
            break;
        }
    }
}

bool DialogDriver::command(window::DialogModel& dialog, const std::vector<std::string>& w) {
    // The size test comes first because w[0] and w[1] are read without further checks from here
    // on.
    if (w.size() < 2 || w[0] != "dialog")
        return fail("a dialog is open: only dialog commands are possible");
    const std::string& what = w[1];
    if (what == "ok")
        dialog.ok();
    else if (what == "cancel")
        dialog.cancel();
    else if (what == "close")
        dialog.closeBox();
    else if (what == "print")
        print(dialog);
    else if (what == "set")
        return set(dialog, w);
    else if (what == "down" || what == "move")
        return mouse(dialog, w);
    else if (what == "press")
        return press(dialog, w);
    else if (what == "shot")
        return shot(dialog, w);
    else
        return fail("unknown dialog command '" + rom::shortened(what) + "'");
    return true;
}

// dialog set CONTROL VALUE: text for a text box (the rest of the line), a number for
// the others, within the items of a list and the range of a scroll bar.
bool DialogDriver::set(window::DialogModel& dialog, const std::vector<std::string>& w) {
    if (w.size() < 3)
        return fail("dialog set needs CONTROL VALUE");
    window::Control* c = dialog.find(w[2]);
    if (!c)
        return fail("the dialog has no control '" + rom::shortened(w[2]) + "'");
    std::string value;
    // Joins the words again with single spaces: "dialog set Name a b" gives "a b". With no word
    // after the control the value is empty, which clears a text box but is refused as a number.
    for (size_t k = 3; k < w.size(); ++k)
        value += (k > 3 ? " " : "") + w[k];
    if (c->kind == ControlKind::TextBox) {
        c->text = value;
    } else {
        try {
            c->value = std::stoi(value);
        } catch (...) {
            return fail("dialog set " + w[2] + ": '" + rom::shortened(value) + "' is not a number");
        }
        // Items count from 0, so a list of three takes 0 to 2 and an empty list takes nothing.
        if (c->kind == ControlKind::List &&
            (c->value < 0 || c->value >= static_cast<int>(c->items.size())))
            return fail("dialog set " + w[2] + ": no item " + value);
        if (c->kind == ControlKind::ScrollBar && (c->value < c->minimum || c->value > c->maximum))
            return fail("dialog set " + w[2] + ": " + value + " is out of range");
    }
    // Reached only by an accepted value, and after it is stored, so the dialog finds the new value
    // in the control when it reacts.
    dialog.changed(w[2]);
    return true;
}

bool DialogDriver::mouse(window::DialogModel& dialog, const std::vector<std::string>& w) {
    const std::string& what = w[1];
    long long button = 0;
    double x = 0, y = 0;
    std::string why;
    // The six words are "dialog", the action, surface, button, X and Y. The size is tested before
    // w[3] is read.
    if (w.size() != 6 || !parseInt(w[3], button))
        return fail("dialog " + what + " needs SURFACE BUTTON X Y");
    if (!parseCoordinate(w[4], x, why) || !parseCoordinate(w[5], y, why))
        return fail("dialog " + what + ": " + why);
    // The last argument is true for "down" and false for "move", the two actions that command
    // sends here.
    dialog.mouse(w[2], static_cast<int>(button), x, y, what == "down");
    return true;
}

// dialog press BUTTON: a click on a button of the dialog, as the window gives it.
bool DialogDriver::press(window::DialogModel& dialog, const std::vector<std::string>& w) {
    if (w.size() != 3)
        return fail("dialog press needs BUTTON");
    const window::Control* c = dialog.find(w[2]);
    if (!c || c->kind != ControlKind::Button)
        return fail("the dialog has no button '" + rom::shortened(w[2]) + "'");
    // These two names end in the same calls as "dialog ok" and "dialog cancel"; other buttons are
    // reported as a changed control.
    if (w[2] == "OK")
        dialog.ok();
    else if (w[2] == "Cancel")
        dialog.cancel();
    else
        dialog.changed(w[2]);
    return true;
}

bool DialogDriver::shot(const window::DialogModel& dialog, const std::vector<std::string>& w) {
    if (w.size() != 3 && w.size() != 4)
        return fail("dialog shot needs [SURFACE] FILE");
    const window::Control* surface = nullptr;
    // With three words the first surface serves; with four, w[2] must name it. The file is the
    // last word either way.
    for (const auto& c : dialog.controls())
        if (c.kind == ControlKind::Surface && (w.size() == 3 || c.name == w[2])) {
            surface = &c;
            break;
        }
    // A surface control may be found and still hold no image, so both pointers are tested before
    // the image is written.
    if (!surface || !surface->surface)
        return fail("the dialog has no such drawing surface");
    std::string why;
    if (!gfx::writeImageFile(*surface->surface, w.back(), &why))
        return fail("can't write '" + w.back() + "': " + why);
    return true;
}

void DialogDriver::run(window::DialogModel& dialog) {
    m_out << "dialog: " << dialog.title() << "\n";
    std::vector<std::string> w;
    std::string line;
    int number = 0;
    // Tested before each read, so the lines after the one that finishes the dialog stay in the
    // source for whoever reads it next.
    while (!dialog.finished()) {
        if (!m_next(w, line, number)) {
            dialog.closeBox(); // the script ended with the dialog open
            return;
        }
        if (!command(dialog, w)) {
            m_err << "smb3cli replay: at line " << number << ": " << rom::shortened(line) << "\n";
            if (!dialog.finished())
                dialog.closeBox();
            return;
        }
    }
}

} // namespace smb3::cli
