#pragma once

#include <QChar>
#include <Qt>

class QKeyEvent;

namespace ui
{

// Key codes and shift states as the windows' key handlers receive them.
enum ShiftMask { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };
enum MouseButton { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };
enum KeyCodeConstant {
    vbKeyBack = 8,
    vbKeyTab = 9,
    vbKeyReturn = 13,
    vbKeyShift = 16,
    vbKeyControl = 17,
    vbKeyMenu = 18,
    vbKeyEscape = 27,
    vbKeySpace = 32,
    vbKeyPageUp = 33,
    vbKeyPageDown = 34,
    vbKeyEnd = 35,
    vbKeyHome = 36,
    vbKeyLeft = 37,
    vbKeyUp = 38,
    vbKeyRight = 39,
    vbKeyDown = 40,
    vbKeyInsert = 45,
    vbKeyDelete = 46,
    vbKeyContextMenu = 93,
    vbKeyF1 = 112,
};

// The virtual key code of a Qt key event (letters 65-90, digits 48-57, F1 112 ...); 0 when unknown.
int VirtualKeyCode(const QKeyEvent* e);
// Shift, Ctrl and Alt as the bits 1, 2 and 4.
int ShiftState(Qt::KeyboardModifiers m);
int MouseButtonCode(Qt::MouseButton b);
// The character code a key press carries (Windows-1252), 0 when the key types nothing.
// Backspace gives 8, Enter 13, Escape 27, Ctrl with a letter 1 to 26 except Ctrl+A; Tab,
// Delete, the arrows, Home, End, the F-keys and Ctrl+A (select all) give 0 (they are not
// character keys).
int KeyAscii(const QKeyEvent* e);
// True for the focus reasons of a keyboard entry: Tab, Shift+Tab (Enter's move is a Tab) and
// an access key.
bool EntradaPorTeclado(Qt::FocusReason reason);
// The character of a Windows-1252 code (used when a handler replaces a typed key).
QChar CharFromAnsi(int code);
int AnsiFromChar(QChar c);

} // namespace ui
