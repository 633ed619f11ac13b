// Qt key events in the Windows virtual-key codes and shift bits the
// table's keyboard map is written in, translated once here.
#pragma once
#include <Qt>

class QKeyEvent;

// Virtual-key code of a Qt key (0 when it has none). `shifted`: the key
// came with Shift, so the symbols of the shifted digit row count as digits.
int VirtualKeyFromQt(int qtKey, bool shifted = false, bool keypad = false);
// 1 Shift, 2 Ctrl, 4 Alt.
int ShiftStateFromQt(Qt::KeyboardModifiers mods);
// Both at once from an event.
void TranslateKeyEvent(const QKeyEvent& e, int& keyCode, int& shift);
