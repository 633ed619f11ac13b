/*
 * Shows what the selected bets did as a grid of thirteen rows by six columns, with a small
 * Tendered block above it and a multiple-selection list of bets. The constructor creates the
 * labels at starting places, Form_Resize gives the grid its final geometry, and Form_Load fills
 * the list, restores the stored selection and sets the colours. A mouse or key release in the list
 * ends in lstBets_MouseUp, which saves the selection in g.stats and calls ShowBetResults. That
 * method passes span, seats and bets to FigureBetResults and writes the returned figures into the
 * labels.
 */
#include "stats/ui/frmBetResults.h"

#include <QComboBox>
#include <QEvent>
#include <QMenuBar>
#include <QPainter>

#include "state/Globals.h"
#include "platform/QtSurface.h"
#include "platform/Text.h"
#include "platform/WindowHelpers.h"
#include "stats/StatWindowTexts.h"

namespace {
constexpr Color kBlue = RGB(0, 0, 255), kWhite = RGB(255, 255, 255), kCyan = RGB(0, 255, 255);
constexpr Color kValueBack = RGB(230, 230, 230), kValueFore = RGB(0, 0, 192), kLossFore = RGB(230, 0, 0);
constexpr double kCellW = 1560, kCellH = 276;
const char* const kRowNames[kBetResultsRows] = {
    "Resolved", "Total #", "Total $", "High $", "Low $", "Average $", "Last $", "# rolls since last",
    "Last roll #", "Last roll $", "Avg # / hour", "Avg $ / hour", "Expected value $"};
}  // namespace

frmBetResults::frmBetResults(QWidget* owner)
    : StatsFamilyWindow({&g.stats.BetResultsSpan, &g.stats.BetResultsPlayerMask, &g.stats.BetResultsWindowLeft,
                         &g.stats.BetResultsWindowTop, &g.stats.BetResultsWindowOpen, 322, ScreenId::BetResults},
                        owner) {
    setWindowTitle("Bet Results");
    setObjectName("frmBetResults");
    QWidget* s = surface;
    lblPlayer->setGeometry(Px(240), Px(240), Px(2292), Px(285));
    lstPlayer->setGeometry(Px(240), Px(720), Px(2292), Px(2184));
    cmbHand->setGeometry(Px(3960), Px(210), Px(1875), cmbHand->sizeHint().height());
    lblBets = MakeLabel(s, "No bets selected", 7248, 240, 2292, 252, kBlue, kWhite);
    lblBets->setObjectName("lblBets");
    lblBets->installEventFilter(this);
    lstBets = new QListWidget(s);
    lstBets->setObjectName("lstBets");
    lstBets->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstBets->setGeometry(Px(7248), Px(720), Px(2295), Px(2184));
    // A list view receives mouse events through its viewport but key events itself, so the filter
    // has to sit on both objects.
    lstBets->viewport()->installEventFilter(this);
    lstBets->installEventFilter(this);

    lblLeftSide[13] = MakeLabel(s, "Tendered", 3336, 1716, kCellW, kCellH, kBlue, kCyan);
    Label7 = MakeLabel(s, "Wagers", 4884, 1716, kCellW, kCellH, kBlue, kWhite);
    const char* tendered[4] = {"Current #", "Current $", "Prior roll #", "Prior roll $"};
    QLabel** values[4] = {&lblCurrentNum, &lblCurrentDollar, &lblLastRollNum, &lblLastRollDollar};
    for (int r = 0; r < 4; ++r) {
        // The four captions start at 1980, 2244, 2508 and 2772. The step of 264 is 12 less than
        // the cell height, so neighbours overlap. Indexes 0 to 12 of the same array belong to the
        // grid, 13 to 17 to this block.
        lblLeftSide[size_t(14 + r)] = MakeLabel(s, tendered[r], 3336, 1980 + 264 * r, kCellW, kCellH, kBlue, kWhite);
        *values[r] = MakeLabel(s, "0", 4884, 1980 + 264 * r, kCellW, kCellH, kValueBack, kValueFore, true, 9.6);
    }
    lblLeftSide[0] = MakeLabel(s, kRowNames[0], 240, 3300, kCellW, kCellH, kBlue, kCyan);
    for (int row = 1; row < kBetResultsRows; ++row)
        lblLeftSide[size_t(row)] = MakeLabel(s, kRowNames[row], 240, 3300 + 264 * row, kCellW, kCellH, kBlue, kWhite);
    const char* heads[5] = {"Wagers", "Wins", "Losses", "Net", "Net %"};
    const double lefts[5] = {1788, 3336, 4884, 6432, 7980};
    auto cols = Columns();
    for (int c = 0; c < 5; ++c) {
        // Heading c belongs to column c + 1, because column 0 holds the row captions.
        auto& col = *cols[size_t(c + 1)];
        col[0] = MakeLabel(s, heads[c], lefts[c], 3300, kCellW, kCellH, kBlue, kWhite);
        for (int row = 1; row < kBetResultsRows; ++row) {
            // Some cells start as dashes instead of a zero: the expected value row under Wagers,
            // Wins and Losses, and the rolls-since-last row under Net and Net %.
            const bool dash = (row == kRowExpected && c < 3) || (row == kRowRollsSince && c >= 3);
            col[size_t(row)] = MakeLabel(s, dash ? "---" : "0", lefts[c], 3300 + 264 * row, kCellW, kCellH, kValueBack,
                                         c == 2 ? kLossFore : kValueFore, true, 9.6);
        }
    }
    surface->onPaint = [this](QPainter& p) { Form_Paint(p); };
    setFixedSize(Px(9780), Px(7008) + menuBar()->sizeHint().height());
    // Form_Load works out the list's height from the position of the Net % heading, so the grid
    // must be laid out first. Form_Load then changes the list's bottom edge, from which the
    // Tendered block is placed, hence the second layout pass.
    Form_Resize();
    Form_Load();
    Form_Resize();  // the Tendered block ends with the bet list
}

// Slot 0 is null because the caption column lives in lblLeftSide, an array of another length.
// Loops over the result must start at 1 or treat column 0 apart, as Form_Resize does.
std::array<std::array<QLabel*, kBetResultsRows>*, 6> frmBetResults::Columns() {
    return {nullptr, &lblWagers, &lblWins, &lblLosses, &lblNet, &lblNetPct};
}

// Can run again on an existing window: the list is emptied and refilled, and the selection comes
// back from g.stats rather than from the old items.
void frmBetResults::Form_Load() {
    filling_ = true;
    lstBets->clear();
    for (int bet = 1; bet <= kLastBet; ++bet) lstBets->addItem(ToQt(g.bets.BetName[size_t(bet)]));
    filling_ = false;
    // Ends the list one heading height above the grid, which leaves a gap between the two.
    lstBets->setFixedHeight(lblNetPct[0]->y() - lstBets->y() - lblNetPct[0]->height());
    FillFamily(false);
    lblBets->setFixedHeight(cmbHand->height() - 4);
    // Selecting items from code does not pass through lstBets_MouseUp, so restoring the selection
    // leaves the stored text untouched. Bet numbers start at 1 and list rows at 0.
    for (int bet = 1; bet <= kLastBet; ++bet)
        lstBets->item(bet - 1)->setSelected(BetSelected(g.stats.BetResultsSelection, bet));
    SetSelectedBetsLabel();
    QPalette pal = surface->palette();
    pal.setColor(QPalette::Window, ToQColor(g.table.TableColors[43]));
    surface->setPalette(pal);
    for (QLabel* l : {lblCurrentNum, lblCurrentDollar, lblLastRollNum, lblLastRollDollar})
        SetLabelBack(l, g.table.TableColors[44]);
    auto cols = Columns();
    // Row 0 is left out so that the headings keep their blue background.
    for (int c = 1; c < 6; ++c)
        for (int row = 1; row < kBetResultsRows; ++row) SetLabelBack((*cols[size_t(c)])[size_t(row)], g.table.TableColors[44]);
    ShowBetResults();
    MarkOpen();
    surface->update();
}

// With no player in the mask the figures on screen stay as they are.
void frmBetResults::SpanChanged() {
    if (*m_.mask > 0) ShowBetResults();
}

// Returns bet numbers in ascending order, row 0 being bet 1. The result is empty when nothing is
// selected.
std::vector<int> frmBetResults::SelectedBets() const {
    std::vector<int> bets;
    for (int i = 0; i < lstBets->count(); ++i)
        if (lstBets->item(i)->isSelected()) bets.push_back(i + 1);
    return bets;
}

void frmBetResults::SetSelectedBetsLabel() {
    lblBets->setText(ToQt(SelectedBetsText(int(SelectedBets().size()), lstBets->count())));
}

// The selection is stored before the figures are redrawn, so the next Form_Load finds the same
// choice. Entry 0 of the vector stands for bet 1.
void frmBetResults::lstBets_MouseUp() {
    SetSelectedBetsLabel();
    std::vector<bool> chosen;
    for (int i = 0; i < lstBets->count(); ++i) chosen.push_back(lstBets->item(i)->isSelected());
    g.stats.BetResultsSelection = BetSelectionText(chosen);
    ShowBetResults();
}

bool frmBetResults::eventFilter(QObject* watched, QEvent* e) {
    // Double-clicking the caption selects every bet. No release event from the list is involved,
    // so the handler is called directly.
    if (watched == lblBets && e->type() == QEvent::MouseButtonDblClick) {
        lstBets->selectAll();
        lstBets_MouseUp();
        return true;
    }
    // The filter runs before the list has handled the event itself. Queuing the call lets the list
    // update its selection first; a direct call could read the old one.
    if ((watched == lstBets->viewport() && e->type() == QEvent::MouseButtonRelease) ||
        (watched == lstBets && e->type() == QEvent::KeyRelease))
        QMetaObject::invokeMethod(this, [this] { lstBets_MouseUp(); }, Qt::QueuedConnection);
    return StatsFamilyWindow::eventFilter(watched, e);
}

void frmBetResults::ShowBetResults() {
    const BetResultsFigures f = FigureBetResults(Span(), SelectedSeats(), SelectedBets());
    SetFigure(lblCurrentNum, f.currentNum);
    SetFigure(lblCurrentDollar, f.currentDollar);
    SetFigure(lblLastRollNum, f.lastRollNum);
    SetFigure(lblLastRollDollar, f.lastRollDollar);
    const std::array<Figure, kBetResultsRows>* figures[6] = {nullptr, &f.wagers, &f.wins, &f.losses, &f.net, &f.netPct};
    auto cols = Columns();
    // Row 0 holds headings, so figures are written from row 1 down.
    for (int c = 1; c < 6; ++c)
        for (int row = 1; row < kBetResultsRows; ++row) SetFigure((*cols[size_t(c)])[size_t(row)], (*figures[c])[size_t(row)]);
}

// Lays out everything from a few anchors: the player caption gives the margin, the first grid
// caption the top and left edge, and the bet list's bottom edge the end of the Tendered block.
void frmBetResults::Form_Resize() {
    const int m = lblPlayer->x();
    const int gridTop = lblLeftSide[0]->y();
    const int clientW = width(), clientH = height() - menuBar()->sizeHint().height();
    // The extra 1 makes up for the shared border pixel and the 0.5 rounds. With 260 pixels of
    // height, 260 / 13 + 1.5 is cut to 21, and thirteen rows stepping by 20 cover 261 pixels.
    const int h = int((clientH - gridTop - m) / 13.0 + 1 + 0.5), w = int((clientW - 2 * m) / 6.0 + 1 + 0.5);
    // Cells step by their size less one, so a size below 2 would stack them all on one spot.
    if (h < 2 || w < 2) return;
    cmbHand->move((clientW - cmbHand->width()) / 2, cmbHand->y());
    lblBets->move(clientW - m - lblBets->width(), lblBets->y());
    lstBets->move(lblBets->x(), lstBets->y());
    // Thirteen rows and six columns fill the space below the grid's top;
    // neighbours overlap by a pixel so that their borders coincide.
    auto cols = Columns();
    auto cell = [&](int c, int row) -> QLabel* { return c == 0 ? lblLeftSide[size_t(row)] : (*cols[size_t(c)])[size_t(row)]; };
    for (int c = 0; c < 6; ++c) {
        // Each column takes its place from the one to its left, so columns must be placed in
        // ascending order.
        const int left = c == 0 ? lblLeftSide[0]->x() : cell(c - 1, 0)->x() + w - 1;
        cell(c, 0)->setGeometry(left, gridTop, w, h);
        for (int row = 1; row < kBetResultsRows; ++row) {
            const QRect above = cell(c, row - 1)->geometry();
            cell(c, row)->setGeometry(above.x(), above.y() + above.height() - 1, w, h);
        }
    }
    QLabel* captions[5] = {lblLeftSide[13], lblLeftSide[14], lblLeftSide[15], lblLeftSide[16], lblLeftSide[17]};
    QLabel* values[5] = {Label7, lblCurrentNum, lblCurrentDollar, lblLastRollNum, lblLastRollDollar};
    // The block is built from the bottom up: the last row ends level with the bet list, and each
    // row above starts h - 1 pixels higher. It borrows its x positions from the Wins and Losses
    // columns, which must already be placed.
    int top = lstBets->y() + lstBets->height() - h;
    for (int r = 4; r >= 0; --r, top -= h - 1) {
        captions[r]->setGeometry(lblWins[0]->x(), top, w, h);
        values[r]->setGeometry(lblLosses[0]->x(), top, w, h);
    }
    surface->update();
}

void frmBetResults::Form_Paint(QPainter& p) {
    PaintFamily(p);
    FrameAround(p, lblBets);
    FrameAround(p, lstBets);
    // A block is described by its top left, top right and bottom right cells, so the frames follow
    // whatever Form_Resize laid out.
    FrameBlock(p, lblLeftSide[13], Label7, lblLastRollDollar);
    FrameBlock(p, lblLeftSide[0], lblNetPct[0], lblNetPct[kRowExpected]);
    DrawGroove(p, lblPlayer, cmbHand->geometry().right() + 1, lblBets->x() - 3);
}
