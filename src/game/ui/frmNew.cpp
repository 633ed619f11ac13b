/*
 * Collects what a new session keeps and hands it over as one NewSessionChoices when OK is pressed;
 * Cancel only records its answer and closes. The constructor lays everything out in twips turned
 * into pixels, and its shape depends on whether a dice roll file is in use: with one, the last
 * option's caption and the preset choice follow the recorder's state; without one, those controls
 * are hidden and the dialog is shorter.
 */
#include "game/ui/frmNew.h"

#include <QCheckBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "state/Globals.h"
#include "core/Numeric.h"
#include "core/Ports.h"
#include "game/NewSession.h"
#include "platform/Text.h"
#include "platform/WindowHelpers.h"

namespace {

// At 15 twips a pixel the left edge of 360 becomes 24 pixels. The same 15 stands in for a scale
// not yet set, which also avoids dividing by zero.
int Px(double twips) { return int(CLng(twips / (g.core.TwipsPerPixelX > 0 ? g.core.TwipsPerPixelX : 15))); }
int Py(double twips) { return int(CLng(twips / (g.core.TwipsPerPixelY > 0 ? g.core.TwipsPerPixelY : 15))); }

QColor ToQColor(Color c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

// Design places in twips.
constexpr double kLeft = 360, kWidth = 3564, kRowHeight = 300, kFirstTop = 240, kRowStep = 372;
// Three buttons and two gaps fill the width of the boxes exactly: 3 * 1104 + 2 * 126 = 3564. A
// change to one of these figures has to be balanced in the others.
constexpr double kButtonTop = 3060, kButtonHeight = 375, kButtonWidth = 1104, kButtonGap = 126;
// Both follow from the places above: 360 + 3564 + 360 = 4284 across, and 3060 + 375 + 360 = 3795
// down.
constexpr double kFormWidth = 4284, kClientHeight = 3795;

}  // namespace

frmNew::frmNew(QWidget* owner) : QDialog(owner) {
    setObjectName("frmNew");
    setWindowTitle("New Session");
    // Naming the hints one by one gives a title bar without a system menu or close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QFont f = ArialFont(9);
    setFont(f);

    // Row 0 starts at 240 twips and row 4 at 240 + 4 * 372 = 1728. The dialog is the parent of
    // each box and deletes it.
    auto check = [this](const char* name, const char* caption, int row, bool checked) {
        auto* c = new QCheckBox(caption, this);
        c->setObjectName(name);
        c->setChecked(checked);
        c->setGeometry(Px(kLeft), Py(kFirstTop + row * kRowStep), Px(kWidth), Py(kRowHeight));
        return c;
    };
    chkPreserveCheckstacks = check("chkPreserveCheckstacks", " Preserve checkstacks", 0, false);
    chkPreserveGames = check("chkPreserveGames", " Preserve previous sessions data", 1, true);
    chkPreserveSessionsLogs = check("chkPreserveSessionsLogs", " Preserve sessions logs", 2, true);
    chkPreserveAutoBets = check("chkPreserveAutoBets", " Preserve auto-bet scripts", 3, true);
    chkPreserveDiceRollFile = check("chkPreserveDiceRollFile", " Preserve dice roll file", 4, true);
    const char* optCaptions[2] = {" Rewind and playback", " Continue "};
    for (int i = 0; i < 2; ++i) {
        // The two options take rows 5 and 6, set in by 360 and narrower by the same amount, so
        // their right edge lines up with the boxes. Sharing a parent makes them exclude each
        // other.
        optRewind[i] = new QRadioButton(optCaptions[i], this);
        optRewind[i]->setObjectName(QString("optRewind%1").arg(i));
        optRewind[i]->setGeometry(Px(kLeft + 360), Py(kFirstTop + (5 + i) * kRowStep), Px(kWidth - 360), Py(kRowHeight));
    }
    optRewind[0]->setChecked(true);

    auto button = [this](const char* name, const char* caption, int col) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setGeometry(Px(kLeft + col * (kButtonWidth + kButtonGap)), Py(kButtonTop), Px(kButtonWidth), Py(kButtonHeight));
        return b;
    };
    cmdOK = button("cmdOK", "&OK", 0);
    cmdCancel = button("cmdCancel", "&Cancel", 1);
    cmdHelp = button("cmdHelp", "&Help", 2);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [] { Help().ShowTopic(105); });

    double clientHeight = kClientHeight;
    const auto& rf = g.rollfiles;
    if (!rf.DiceRollFilePath.empty()) {
        // State 2 names playback and 1 recording, and rewinding stays chosen for both. In another
        // state continuing is chosen instead, which clears the first option by itself.
        if (rf.RecorderState == 2) optRewind[1]->setText(" Continue playback as is");
        else if (rf.RecorderState == 1) optRewind[1]->setText(" Continue recording as is");
        else {
            optRewind[1]->setText(" Continue inactive");
            optRewind[1]->setChecked(true);
        }
    } else {
        // No dice roll file: the file box and its options go, the buttons
        // move up to the middle of the box's place and the window shrinks
        // to leave below them the buttons' distance from the left edge.
        chkPreserveDiceRollFile->setChecked(false);
        // Hiding a box doesn't change its state, and cmdOK_Click reads it all the same, so it has
        // to be cleared as well as hidden.
        chkPreserveDiceRollFile->hide();
        optRewind[0]->hide();
        optRewind[1]->hide();
        // 240 + 1488 + 150 puts the buttons at 1878 twips, and the height becomes 1878 + 375 + 360
        // = 2613 in place of 3795.
        const double top = kFirstTop + 4 * kRowStep + kRowHeight / 2;
        for (QPushButton* b : {cmdOK, cmdCancel, cmdHelp}) b->move(b->x(), Py(top));
        clientHeight = top + kButtonHeight + kLeft;
    }
    // Set only now that the height is settled, and before the dialog is fitted to its owner, which
    // needs the final size.
    setFixedSize(Px(kFormWidth), Py(clientHeight));

    const QColor back = ToQColor(g.table.TableColors[43]);
    const QColor text = ToQColor(g.table.FormsBg1TextColor);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::WindowText, text);
    setPalette(pal);
    setAutoFillBackground(true);
    for (QWidget* w : std::initializer_list<QWidget*>{chkPreserveCheckstacks, chkPreserveGames, chkPreserveSessionsLogs,
                                                      chkPreserveAutoBets, chkPreserveDiceRollFile, optRewind[0],
                                                      optRewind[1]}) {
        // Starting from the control's own palette changes just these three roles and keeps the
        // rest, such as the colours of the check marks.
        QPalette wp = w->palette();
        wp.setColor(QPalette::Window, back);
        wp.setColor(QPalette::Button, back);
        wp.setColor(QPalette::WindowText, text);
        w->setPalette(wp);
    }
    if (owner) FitFormToWorkArea(this, 2, owner);
}

void frmNew::paintEvent(QPaintEvent*) {
    QPainter p(this);
    DrawFormBorder(p, width(), height());
}

// The session is started before accept, so it has been set up by the time the dialog reports that
// it was accepted.
void frmNew::cmdOK_Click() {
    NewSessionChoices c;
    c.preserveCheckstacks = chkPreserveCheckstacks->isChecked();
    c.preserveGames = chkPreserveGames->isChecked();
    c.preserveSessionsLogs = chkPreserveSessionsLogs->isChecked();
    c.preserveAutoBets = chkPreserveAutoBets->isChecked();
    c.preserveDiceRollFile = chkPreserveDiceRollFile->isChecked();
    c.rewind = optRewind[0]->isChecked();
    StartNewSessionFromDialog(c);
    accept();
}

void frmNew::cmdCancel_Click() {
    // The answer is stored before the dialog closes, so code that runs on its closing already
    // finds it.
    g.core.MsgResult = kAnswerCancel;
    reject();
}
