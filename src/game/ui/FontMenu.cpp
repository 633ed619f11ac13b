/*
 * Builds checkable style items bound straight to the caller's flags, and size items whose marks
 * the window sets through MarkFontSize once it has settled on a size.
 */
#include "game/ui/FontMenu.h"

#include "state/Globals.h"

FontMenu AddFontMenu(QMenu* menu, Flag& italicFlag, Flag& boldFlag, std::function<void()> relayout,
                     std::function<void(int)> sizeItem) {
    FontMenu m;
    m.italic = menu->addAction("&Italic");
    m.bold = menu->addAction("&Bold");
    for (auto [a, flag] : {std::pair{m.italic, &italicFlag}, std::pair{m.bold, &boldFlag}}) {
        if (*flag != kOn) *flag = kOff;
        a->setCheckable(true);
        a->setChecked(*flag == kOn);
        // triggered comes from a user's choice and not from setChecked, so syncing a mark does not
        // mark the game changed. The flag's address is kept, so the flag must outlive the menu.
        QObject::connect(a, &QAction::triggered, menu, [flag = flag, relayout](bool on) {
            *flag = ToFlag(on);
            g.files.GameModified = kOn;
            relayout();
        });
    }
    menu->addSeparator();
    const char* sizes[3] = {"&Smaller\tCtrl -", "&Normal\tCtrl 0", "&Larger\tCtrl +"};
    for (int i = 0; i < 3; ++i) {
        m.size[i] = menu->addAction(sizes[i], menu, [sizeItem, i] { sizeItem(i); });
        m.size[i]->setCheckable(true);
    }
    return m;
}

void MarkFontSize(const FontMenu& m, double points) {
    m.size[0]->setChecked(points < 9);
    m.size[1]->setChecked(points == 9);
    m.size[2]->setChecked(points > 9);
}

int FontSizeKeyItem(const QKeyEvent* e) {
    if (e->modifiers() != Qt::ControlModifier) return -1;
    switch (e->key()) {
    case Qt::Key_Minus: return 0;
    case Qt::Key_0: return 1;
    case Qt::Key_Plus:
    // Ctrl with Shift fails the exact modifier test above, so = serves keyboards where + needs
    // Shift.
    case Qt::Key_Equal: return 2;
    default: return -1;
    }
}
