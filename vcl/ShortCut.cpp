#include "vcl/ShortCut.h"

#include <QKeySequence>

namespace {

// Virtual key codes of the classic desktop that have a Qt key of their own.
int QtKeyFor(int code) {
    if (code >= 0x70 && code <= 0x7B) { // F1 to F12
        return Qt::Key_F1 + (code - 0x70);
    }
    if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z')) {
        return code; // Qt uses the same codes for digits and letters
    }
    switch (code) {
    case 0xBB: // the key with '=' and '+'
        return Qt::Key_Plus;
    case 0xBD: // the key with '-' and '_'
        return Qt::Key_Minus;
    case 0x08:
        return Qt::Key_Backspace;
    case 0x0D:
        return Qt::Key_Return;
    case 0x1B:
        return Qt::Key_Escape;
    case 0x2D:
        return Qt::Key_Insert;
    case 0x2E:
        return Qt::Key_Delete;
    default:
        return 0;
    }
}

} // namespace

QKeySequence Key_Sequence_Of(TShortCut value) {
    const int key = QtKeyFor(value & 0xFF);
    if (key == 0) {
        return {};
    }
    int modifiers = 0;
    if (value & scShift) {
        modifiers |= Qt::SHIFT;
    }
    if (value & scCtrl) {
        modifiers |= Qt::CTRL;
    }
    if (value & scAlt) {
        modifiers |= Qt::ALT;
    }
    return QKeySequence(key | modifiers);
}
