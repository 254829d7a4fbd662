/*
 * Turns Qt key and mouse events into the numbers the windows' handlers take: virtual key codes,
 * the Shift/Ctrl/Alt bit mask, mouse button codes and Windows-1252 character codes. VirtualKeyCode
 * tries the keypad first, then the letter, digit and F-key ranges, then the kKeys table. KeyAscii
 * weeds out keys that type nothing before passing the event's text through AnsiFromChar.
 * AnsiFromChar and CharFromAnsi read the same kAnsiHigh table in opposite directions. The
 * functions keep no state.
 */
#include "platform/ui/Keys.h"

#include <QKeyEvent>
#include <array>

namespace ui
{

namespace
{

// Windows-1252 codes 128-159; 0 marks the five codes with no character.
constexpr std::array<char16_t, 32> kAnsiHigh = {
    0x20AC,
    0,
    0x201A,
    0x0192,
    0x201E,
    0x2026,
    0x2020,
    0x2021,
    0x02C6,
    0x2030,
    0x0160,
    0x2039,
    0x0152,
    0,
    0x017D,
    0,
    0,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,
    0x02DC,
    0x2122,
    0x0161,
    0x203A,
    0x0153,
    0,
    0x017E,
    0x0178,
};

// One row of kKeys. Several Qt keys may share a code: Tab and Backtab both give 9, Return and
// Enter both give 13.
struct KeyPair {
    int qt;
    int vk;
};

// Keys whose codes lie in no contiguous range, searched in order. Key_Minus here (189) is the main
// row's minus only, because a keypad minus has already returned 109.
constexpr KeyPair kKeys[] = {
    { Qt::Key_Backspace, 8 },
    { Qt::Key_Tab, 9 },
    { Qt::Key_Backtab, 9 },
    { Qt::Key_Return, 13 },
    { Qt::Key_Enter, 13 },
    { Qt::Key_Shift, 16 },
    { Qt::Key_Control, 17 },
    { Qt::Key_Alt, 18 },
    { Qt::Key_Pause, 19 },
    { Qt::Key_CapsLock, 20 },
    { Qt::Key_Escape, 27 },
    { Qt::Key_Space, 32 },
    { Qt::Key_PageUp, 33 },
    { Qt::Key_PageDown, 34 },
    { Qt::Key_End, 35 },
    { Qt::Key_Home, 36 },
    { Qt::Key_Left, 37 },
    { Qt::Key_Up, 38 },
    { Qt::Key_Right, 39 },
    { Qt::Key_Down, 40 },
    { Qt::Key_Insert, 45 },
    { Qt::Key_Delete, 46 },
    { Qt::Key_Menu, 93 },
    { Qt::Key_Semicolon, 186 },
    { Qt::Key_Equal, 187 },
    { Qt::Key_Comma, 188 },
    { Qt::Key_Minus, 189 },
    { Qt::Key_Period, 190 },
    { Qt::Key_Slash, 191 },
    { Qt::Key_QuoteLeft, 192 },
    { Qt::Key_BracketLeft, 219 },
    { Qt::Key_Backslash, 220 },
    { Qt::Key_BracketRight, 221 },
    { Qt::Key_Apostrophe, 222 },
};

} // namespace

int VirtualKeyCode(const QKeyEvent* e)
{
    const int key = e->key();
    const bool keypad = e->modifiers() & Qt::KeypadModifier;
    // The keypad test must come first: keypad 5 gives 96 + 5 = 101, while the same Qt key from the
    // main row gives 48 + 5 = 53.
    if (keypad && key >= Qt::Key_0 && key <= Qt::Key_9)
        return 96 + (key - Qt::Key_0);
    if (keypad) {
        switch (key) {
        case Qt::Key_Asterisk:
            return 106;
        case Qt::Key_Plus:
            return 107;
        case Qt::Key_Minus:
            return 109;
        case Qt::Key_Period:
            return 110;
        case Qt::Key_Slash:
            return 111;
        default:
            break;
        }
    }
    // Qt codes a letter key by its capital whatever Shift does, so both "q" and "Q" give 65 + 16 =
    // 81.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return 65 + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return 48 + (key - Qt::Key_0);
    // F1 gives 112, F12 gives 123 and F24 gives 135.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 112 + (key - Qt::Key_F1);
    for (const KeyPair& p : kKeys)
        if (p.qt == key)
            return p.vk;
    return 0;
}

int ShiftState(Qt::KeyboardModifiers m)
{
    // Each modifier adds its own bit: Ctrl+Shift gives 1 | 2 = 3, and Alt alone gives 4.
    return ((m & Qt::ShiftModifier) ? vbShiftMask : 0) | ((m & Qt::ControlModifier) ? vbCtrlMask : 0)
        | ((m & Qt::AltModifier) ? vbAltMask : 0);
}

int MouseButtonCode(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton:
        return vbLeftButton;
    case Qt::RightButton:
        return vbRightButton;
    case Qt::MiddleButton:
        return vbMiddleButton;
    // Any other button, such as a side button, gives 0.
    default:
        return 0;
    }
}

int AnsiFromChar(QChar c)
{
    const char16_t u = c.unicode();
    // Below 128 and from 160 to 255, Windows-1252 and Unicode agree, so the code is the code point
    // itself.
    if (u < 128 || (u >= 160 && u < 256))
        return u;
    // A table hit at index i stands for code 128 + i. A character found neither here nor above, a
    // C1 control among them, becomes '?'.
    for (size_t i = 0; i < kAnsiHigh.size(); ++i)
        if (kAnsiHigh[i] == u && u != 0)
            return int(128 + i);
    return '?';
}

QChar CharFromAnsi(int code)
{
    // Only the low byte counts: 300 (0x12C) becomes 44, a comma.
    code &= 0xFF;
    if (code >= 128 && code < 160)
        return kAnsiHigh[code - 128] ? QChar(kAnsiHigh[code - 128]) : QChar(code);
    return QChar(code);
}

int KeyAscii(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    default:
        break;
    }
    // Only character keys reach KeyPress: Tab, Delete, the arrows, Home, End, the F-keys and
    // the other function keys do not, whatever text the desktop gives them (X11 sends Delete
    // with the character 0x7F).
    if (e->key() >= Qt::Key_Escape && e->key() <= Qt::Key_unknown)
        return 0;
    // Ctrl+A selects all, as in every edit box of the desktop: no key filter may refuse it.
    if (e->matches(QKeySequence::SelectAll))
        return 0;
    // Ctrl with a letter types the control character (Ctrl+V is 22), as the key filters expect.
    if ((e->modifiers() & Qt::ControlModifier) && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
        return 1 + (e->key() - Qt::Key_A);
    // Only the first character of the event's text counts.
    const QString t = e->text();
    if (t.isEmpty())
        return 0;
    const QChar c = t.at(0);
    // A control character survives only with Ctrl held. DEL (0x7F) is always dropped.
    if ((c.unicode() < 32 && !(e->modifiers() & Qt::ControlModifier)) || c.unicode() == 0x7F)
        return 0;
    return AnsiFromChar(c);
}

bool EntradaPorTeclado(Qt::FocusReason reason)
{
    // Mouse, window activation, popup and other focus reasons give false.
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
        || reason == Qt::ShortcutFocusReason;
}

} // namespace ui
