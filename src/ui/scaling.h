#pragma once

#include <QFont>
#include <QRect>

namespace smb3::ui {

// Layouts are given in client pixels at zoom 1; a zoomed window multiplies every
// position, size and font size by the integer zoom.
inline QRect scaledRect(int x, int y, int width, int height, int zoom) {
    return QRect(x * zoom, y * zoom, width * zoom, height * zoom);
}

inline QFont scaledFont(const QFont& base, int zoom) {
    QFont font = base;
    if (base.pointSizeF() > 0)
        font.setPointSizeF(base.pointSizeF() * zoom);
    else
        font.setPixelSize(base.pixelSize() * zoom);
    return font;
}

// The texts of the main window's panel and of the dialogs at zoom 1: Arial 8 pt is as
// narrow as the panel needs ("Object #001/060 (3 bytes)" fits its 129 pixels) and
// the dialog layouts are made for it.
inline QFont editorFont() {
    return QFont("Arial", 8);
}

} // namespace smb3::ui
