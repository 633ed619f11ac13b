// The "Font" submenu the log and checkstack windows share: Italic and Bold
// kept in two of the game's flags, then Smaller, Normal and Larger, also
// reached by Ctrl -, Ctrl 0 and Ctrl +.
#pragma once
#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <functional>

#include "core/Types.h"

struct FontMenu {
    QAction* italic = nullptr;
    QAction* bold = nullptr;
    QAction* size[3] = {};
};

// Fills `menu`; a change of a flag marks the game changed and calls
// relayout, a size item calls sizeItem with its index.
FontMenu AddFontMenu(QMenu* menu, Flag& italicFlag, Flag& boldFlag, std::function<void()> relayout,
                     std::function<void(int)> sizeItem);
// Marks exactly one size item: Normal at 9 points, Larger above, Smaller below.
void MarkFontSize(const FontMenu& m, double points);
// 0, 1 or 2 for Ctrl -, Ctrl 0 and Ctrl +; -1 for any other key.
int FontSizeKeyItem(const QKeyEvent* e);
