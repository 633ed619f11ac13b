/*
 * Builds a fixed-size window of captioned figures and keeps it in step with the chosen span and
 * seats. The constructor creates the labels, hooks up painting and ends in Form_Load, which
 * applies the table's colours and marks the comp basis. From then on ShowSummary does the work: it
 * asks FigureSummary for one set of figures and copies them into the labels. Refresh and
 * SpanChanged both lead to it. Form_Paint draws the frames around the four blocks of labels,
 * taking their places from the labels themselves.
 */
#include "stats/ui/frmSummary.h"

#include <QComboBox>
#include <QMenuBar>
#include <QPainter>

#include "state/Globals.h"
#include "platform/QtSurface.h"
#include "platform/Text.h"
#include "platform/WindowHelpers.h"
#include "stats/StatWindowTexts.h"
#include "stats/SummaryFigures.h"

namespace {
constexpr Color kBlue = RGB(0, 0, 255), kWhite = RGB(255, 255, 255), kCyan = RGB(0, 255, 255);
constexpr Color kValueBack = RGB(230, 230, 230), kValueFore = RGB(0, 0, 192);
}  // namespace

// The base class receives the addresses of fields in g.stats, not their values, so what it reads
// and writes there is the shared state. Every label pointer declared in the class must be set in
// this body before Form_Load runs at its end.
frmSummary::frmSummary(QWidget* owner)
    : StatsFamilyWindow({&g.stats.SummarySpan, &g.stats.SummaryPlayerMask, &g.stats.SummaryWindowLeft,
                         &g.stats.SummaryWindowTop, &g.stats.SummaryWindowOpen, 305, ScreenId::Summary},
                        owner) {
    setWindowTitle("Summary");
    setObjectName("frmSummary");
    QWidget* s = surface;
    cmbHand->setGeometry(Px(4848), Px(210), Px(2316), cmbHand->sizeHint().height());
    auto caption = [&](const char* text, double l, double t, double w = 2316) {
        return MakeLabel(s, text, l, t, w, 270, kBlue, kWhite);
    };
    auto value = [&](double l, double t) { return MakeLabel(s, "", l, t, 1548, 270, kValueBack, kValueFore, true, 9.6); };
    lblTableTitle = MakeLabel(s, "Table", 3312, 630, 1548, 270, kValueBack, 0, false);
    lblPlayerTitle = MakeLabel(s, "Player(s)", 7152, 630, 1548, 270, kValueBack, 0, false);
    lblPercent = MakeLabel(s, "100%", 8775, 975, 825, 270, kValueBack, 0, false, 10.2, false);
    const char* upper[4] = {"Total rolls", "Rolls / hour", "Sim hours", "Total hands"};
    // Addresses of the member pointers, so that the loop below can store each new label straight
    // into its member. The order must match the captions in `upper`, since one row number indexes
    // all three arrays.
    QLabel** table[4] = {&lblTotalRollsTable, &lblRollsPerHourTable, &lblSimHoursTable, &lblTotalHandsTable};
    QLabel** player[4] = {&lblTotalRollsPlayer, &lblRollsPerHourPlayer, &lblSimHoursPlayer, &lblTotalHandsPlayer};
    for (int r = 0; r < 4; ++r) {
        // Rows are 255 units apart but the labels are 270 high, so neighbours overlap by 15 and
        // leave no gap: row 0 covers 960 to 1230 and row 1 starts at 1215.
        lblSummary[size_t(r)] = caption(upper[r], 4848, 960 + 255 * r);
        *table[r] = value(3312, 960 + 255 * r);
        *player[r] = value(7152, 960 + 255 * r);
    }
    // The entries stand in screen order, while `index` is the slot in lblSummary. The two differ:
    // slot 7, the low mark, is the third row and slot 6, the current bankroll, is the last.
    // ShowSummary rewrites the caption in slot 6, so the slot numbers must stay as they are even
    // if rows are moved.
    const struct { int index; const char* text; QLabel** label; } bankroll[5] = {
        {4, "Beginning bankroll", &lblBankrollBeginning}, {5, "High bankroll", &lblBankrollHigh},
        {7, "Low bankroll", &lblBankrollLow}, {8, "Average bankroll", &lblBankrollAverage},
        {6, "Current bankroll", &lblBankrollCurrent}};
    for (int r = 0; r < 5; ++r) {
        lblSummary[size_t(bankroll[r].index)] = caption(bankroll[r].text, 4848, 2280 + 255 * r);
        *bankroll[r].label = value(7152, 2280 + 255 * r);
    }
    // Captions go into Label39 by `index`, values into lblCompdata by row. The vig caption, for
    // example, is Label39[3] but stands in row 4 beside lblCompdata[4]. Form_Load finds the
    // captions it stars by slot, and ShowSummary finds the values by row.
    const struct { int index; const char* text; } comps[7] = {
        {0, "Total comp action $"}, {1, "Total # comp bets"}, {2, "Avg comp action $"}, {4, "Avg action x time $"},
        {3, "Theoretical vig $"}, {5, "Comp rate %"}, {9, "Total comp value $"}};
    for (int r = 0; r < 7; ++r) {
        Label39[size_t(comps[r].index)] = caption(comps[r].text, 4848, 3855 + 255 * r);
        lblCompdata[size_t(r)] = value(7152, 3855 + 255 * r);
    }
    const double lefts[6] = {240, 1776, 3312, 4848, 6384, 7920};
    const struct { int index; const char* text; } heads[6] = {
        {9, "Resolved"}, {13, "Wagers"}, {14, "Wins"}, {15, "Losses"}, {16, "Net"}, {19, "Net %"}};
    for (int c = 0; c < 6; ++c) lblSummary[size_t(heads[c].index)] = caption(heads[c].text, lefts[c], 5940, 1548);
    SetLabelFore(lblSummary[9], kCyan);
    lblSummary[10] = caption("Total #", 240, 6195, 1548);
    lblSummary[11] = caption("Total $", 240, 6450, 1548);
    QLabel** nums[5] = {&lblNumBetsDecided, &lblNumBetsWon, &lblNumBetsLost, &lblNumBetsNet, &lblNumBetsNetPercentage};
    QLabel** amounts[5] = {&lblAmountBetsMade, &lblAmountBetsWon, &lblAmountBetsLost, &lblAmountBetsNet,
                           &lblAmountBetsNetPercentage};
    // Column 0 holds the two row captions, so value column c stands under heading c + 1: the first
    // value, the bets decided, is at left 1776 under "Wagers".
    for (int c = 0; c < 5; ++c) {
        *nums[c] = value(lefts[c + 1], 6195);
        *amounts[c] = value(lefts[c + 1], 6450);
    }
    lblPlayer->setGeometry(Px(240), Px(240), Px(2175), Px(285));
    lstPlayer->setGeometry(Px(240), Px(720), Px(2175), Px(1968));
    // The callback holds a bare `this`, so the surface must not paint once the window is gone.
    surface->onPaint = [this](QPainter& p) { Form_Paint(p); };
    // The layout itself is 6960 units high; the menu bar's height is added so that it does not
    // take room from the bottom rows.
    setFixedSize(Px(9708), Px(6960) + menuBar()->sizeHint().height());
    // This has to come last, because Form_Load uses the labels made above. Called from a
    // constructor, it runs this class's own Form_Load even if a further derived class overrides
    // it.
    Form_Load();
}

// Gathers the 30 labels that show figures, so Form_Load can give them one background. The two
// column titles and lblPercent are left out because they take the form's background instead. A new
// value label has to be added here or it keeps the grey set by the constructor.
std::vector<QLabel*> frmSummary::ValueLabels() const {
    std::vector<QLabel*> v = {lblTotalRollsTable, lblTotalRollsPlayer, lblRollsPerHourTable, lblRollsPerHourPlayer,
                              lblSimHoursTable, lblSimHoursPlayer, lblTotalHandsTable, lblTotalHandsPlayer,
                              lblBankrollBeginning, lblBankrollHigh, lblBankrollLow, lblBankrollAverage,
                              lblBankrollCurrent, lblNumBetsDecided, lblAmountBetsMade, lblNumBetsWon,
                              lblAmountBetsWon, lblNumBetsLost, lblAmountBetsLost, lblNumBetsNet, lblAmountBetsNet,
                              lblNumBetsNetPercentage, lblAmountBetsNetPercentage};
    v.insert(v.end(), lblCompdata.begin(), lblCompdata.end());
    return v;
}

void frmSummary::Form_Load() {
    FillFamily(true);
    // BaseComps picks the one caption that gets a star: 0 the theoretical vig, 1 the total comp
    // action, 2 the average action x time. With another value none is starred. Each caption is set
    // whole, starred or plain, so loading again moves the star instead of adding a second one.
    const int32_t base = g.config.BaseComps;
    Label39[3]->setText(base == 0 ? "* Theoretical vig $" : "Theoretical vig $");
    Label39[0]->setText(base == 1 ? "* Total comp action $" : "Total comp action $");
    Label39[4]->setText(base == 2 ? "* Avg action x time $" : "Avg action x time $");
    QPalette pal = surface->palette();
    pal.setColor(QPalette::Window, ToQColor(g.table.TableColors[43]));
    surface->setPalette(pal);
    for (QLabel* l : {lblTableTitle, lblPlayerTitle, lblPercent})
        SetLabelColors(l, g.table.TableColors[43], g.table.FormsBg1TextColor);
    for (QLabel* l : ValueLabels()) SetLabelBack(l, g.table.TableColors[44]);
    surface->update();
    MarkOpen();
}

// update() only queues a repaint, so the new figures are in the labels by the time the surface is
// painted.
void frmSummary::SpanChanged() {
    surface->update();
    ShowSummary();
}

void frmSummary::PlayersLabelSet(int selected) { lblPlayerTitle->setText(ToQt(PlayerTitleText(selected))); }

void frmSummary::ShowSummary() {
    // All figures come from this single call, so the labels describe the same span and the same
    // seats.
    const SummaryFigures f = FigureSummary(Span(), SelectedSeats());
    SetFigure(lblTotalRollsTable, f.totalRollsTable);
    SetFigure(lblTotalRollsPlayer, f.totalRollsPlayer);
    // When no percentage was worked out, the label keeps its earlier text, which is "100%" until
    // the first one is written.
    if (f.percentWritten) lblPercent->setText(ToQt(f.percent.text));
    SetFigure(lblRollsPerHourTable, f.rollsPerHourTable);
    SetFigure(lblRollsPerHourPlayer, f.rollsPerHourPlayer);
    SetFigure(lblSimHoursTable, f.simHoursTable);
    SetFigure(lblSimHoursPlayer, f.simHoursPlayer);
    SetFigure(lblTotalHandsTable, f.totalHandsTable);
    SetFigure(lblTotalHandsPlayer, f.totalHandsPlayer);
    // This caption comes with the figures and replaces the "Current bankroll" set in the
    // constructor.
    lblSummary[6]->setText(ToQt(f.currentCaption));
    SetFigure(lblBankrollBeginning, f.bankrollBeginning);
    SetFigure(lblBankrollHigh, f.bankrollHigh);
    SetFigure(lblBankrollLow, f.bankrollLow);
    SetFigure(lblBankrollAverage, f.bankrollAverage);
    SetFigure(lblBankrollCurrent, f.bankrollCurrent);
    // compdata runs in screen order from top to bottom, so element 6 lands beside "Total comp
    // value $", although that caption is Label39[9].
    for (size_t i = 0; i < 7; ++i) SetFigure(lblCompdata[i], f.compdata[i]);
    SetFigure(lblNumBetsDecided, f.numBetsDecided);
    SetFigure(lblAmountBetsMade, f.amountBetsMade);
    SetFigure(lblNumBetsWon, f.numBetsWon);
    SetFigure(lblAmountBetsWon, f.amountBetsWon);
    SetFigure(lblNumBetsLost, f.numBetsLost);
    SetFigure(lblAmountBetsLost, f.amountBetsLost);
    SetFigure(lblNumBetsNet, f.numBetsNet);
    SetFigure(lblAmountBetsNet, f.amountBetsNet);
    SetFigure(lblNumBetsNetPercentage, f.numBetsNetPercentage);
    SetFigure(lblAmountBetsNetPercentage, f.amountBetsNetPercentage);
}

void frmSummary::Form_Paint(QPainter& p) {
    // The shared painting goes first so that the frames end up on top of it.
    PaintFamily(p);
    FrameBlock(p, lblTotalRollsTable, lblTotalHandsPlayer, lblTotalHandsPlayer);
    FrameBlock(p, lblSummary[4], lblBankrollBeginning, lblBankrollCurrent);
    FrameBlock(p, Label39[0], lblCompdata[0], lblCompdata[6]);
    FrameBlock(p, lblSummary[9], lblSummary[19], lblAmountBetsNetPercentage);
}
