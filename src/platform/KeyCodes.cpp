/*
 * Turns Qt keys into Windows virtual-key codes, by arithmetic where both sides number keys in a
 * run and by table elsewhere. An event's modifiers are reduced to shift bits first, because the
 * key lookup needs to know whether Shift was down.
 */
#include "platform/KeyCodes.h"

#include <QKeyEvent>

namespace {

struct KeyRow { int qt; int vk; };
// Several Qt keys may share one code: Backtab gives 9 like Tab, and Enter gives 13 like Return.
constexpr KeyRow kKeys[] = {
    {Qt::Key_Backspace, 8},  {Qt::Key_Tab, 9},       {Qt::Key_Backtab, 9},    {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},     {Qt::Key_Shift, 16},    {Qt::Key_Control, 17},   {Qt::Key_Alt, 18},
    {Qt::Key_Pause, 19},     {Qt::Key_CapsLock, 20}, {Qt::Key_Escape, 27},    {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},    {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},       {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},      {Qt::Key_Up, 38},       {Qt::Key_Right, 39},     {Qt::Key_Down, 40},
    {Qt::Key_Insert, 45},    {Qt::Key_Delete, 46},   {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107},
    {Qt::Key_Minus, 189},    {Qt::Key_Period, 190},  {Qt::Key_Comma, 188},    {Qt::Key_Slash, 191},
    {Qt::Key_Semicolon, 186}, {Qt::Key_Equal, 187},  {Qt::Key_QuoteLeft, 192}, {Qt::Key_BracketLeft, 219},
    {Qt::Key_Backslash, 220}, {Qt::Key_BracketRight, 221}, {Qt::Key_Apostrophe, 222},
};
// The shifted digit row of the usual layout: the key under the symbol is the digit.
constexpr KeyRow kShiftedDigits[] = {
    {Qt::Key_ParenRight, '0'}, {Qt::Key_Exclam, '1'}, {Qt::Key_At, '2'},         {Qt::Key_NumberSign, '3'},
    {Qt::Key_Dollar, '4'},     {Qt::Key_Percent, '5'}, {Qt::Key_AsciiCircum, '6'}, {Qt::Key_Ampersand, '7'},
    {Qt::Key_Asterisk, '8'},   {Qt::Key_ParenLeft, '9'},
};

}  // namespace

int VirtualKeyFromQt(int k, bool shifted, bool keypad) {
    // Digit 5 gives 53 from the main row and 101 from the keypad.
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return keypad ? 96 + (k - Qt::Key_0) : '0' + (k - Qt::Key_0);
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 112 + (k - Qt::Key_F1);
    // This must come before the general table, since the asterisk is in both: with Shift on the
    // main row it is the 8 key (56), otherwise 106.
    if (shifted && !keypad)
        for (const auto& r : kShiftedDigits)
            if (r.qt == k) return r.vk;
    for (const auto& r : kKeys)
        if (r.qt == k) return r.vk;
    return 0;
}

int ShiftStateFromQt(Qt::KeyboardModifiers mods) {
    // The bits add up, so Ctrl with Shift gives 3.
    return (mods & Qt::ShiftModifier ? 1 : 0) | (mods & Qt::ControlModifier ? 2 : 0) | (mods & Qt::AltModifier ? 4 : 0);
}

void TranslateKeyEvent(const QKeyEvent& e, int& keyCode, int& shift) {
    shift = ShiftStateFromQt(e.modifiers());
    // Backtab shares code 9 with Tab, so the Shift bit is forced on to tell them apart even if the
    // event's modifiers lack it.
    if (e.key() == Qt::Key_Backtab) shift |= 1;
    keyCode = VirtualKeyFromQt(e.key(), shift & 1, e.modifiers() & Qt::KeypadModifier);
}
